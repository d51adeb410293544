#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Small pieces shared by the liabilities screens and dialogs: controls named as the screens
// name them, placed at absolute positions (pixels).
namespace OutilsPassif {

QLabel *label(QWidget *parent, const char *nom, const QString &texte, int x, int y, int largeur, int hauteur = 20);
// An amount caption: right-aligned, followed by a " €" label.
QLabel *montant(QWidget *parent, const char *nom, int x, int y, int largeur, const QString &texte = QStringLiteral("0"));
QLineEdit *zone(QWidget *parent, const char *nom, int x, int y, int largeur, int longueurMax = 0);
// An amount box: decimal comma and at most 10 characters, typed or pasted.
QLineEdit *zoneMontant(QWidget *parent, const char *nom, int x, int y, int largeur, int longueurMax = 10);
QPushButton *bouton(QWidget *parent, const char *nom, const QString &texte, int x, int y, int largeur, int hauteur = 26);
QFrame *cadre(QWidget *parent, const char *nom, int x, int y, int largeur, int hauteur);
// An editable list whose text is a name: apostrophes typed become blanks, blanks at both ends
// are trimmed when it loses the focus, at most `longueurMax` characters.
QComboBox *listeNoms(QWidget *parent, const char *nom, int x, int y, int largeur, int longueurMax);
// The information picture beside advice texts.
QLabel *pictoInfo(QWidget *parent, const char *nom, int x, int y);

void gras(QWidget *w, double points = 0);

// The name of a screen's control array element: "TxtVerse(2)".
QByteArray nomIndice(const char *nom, int i);

} // namespace OutilsPassif
