#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// Building blocks of the two profile screens: captions, entry boxes and the apostrophe filter of
// the multi-line boxes. Positions and sizes are in pixels.
namespace Formulaire {

QLineEdit *ligne(QWidget *parent, const char *nom, int x, int y, int largeur);
QPlainTextEdit *zone(QWidget *parent, const char *nom, int x, int y, int largeur, int hauteur);
// Text of a multi-line box, trimmed.
QString texte(const QPlainTextEdit *z);
// Subtitle below a screen's title (Verdana 12 points).
QLabel *sousTitre(QWidget *parent, const QString &texte, int x, int y, int largeur);

// Typed apostrophes become blanks in a multi-line box (pasted text is left as it is).
void poserApostrophe(QPlainTextEdit *z);

} // namespace Formulaire
