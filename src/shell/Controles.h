#pragma once

#include "core/Currency.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <vector>

#include "shell/ClassesQt.h"

class QKeyEvent;
class QWheelEvent;

// The controls every screen and dialog is built from, placed at absolute positions (pixels) and
// named as the screens name them, so that tests and readers find each one by its objectName.
namespace Controles {

// The name of element i of a control array: "TxtVerse(2)".
QByteArray nomIndice(const char *nom, int i);

// The program's font: Verdana, DejaVu Sans where Verdana is missing. 0 points keeps the size of
// the application's font.
QFont police(double points = 0, bool gras = false);
// Bold, and at this size when given; an amount's " €" follows it.
void gras(QWidget *w, double points = 0);

// A caption. `nom` may be null for a caption nothing refers to.
QLabel *libelle(QWidget *parent, const char *nom, const QString &texte, int x, int y, int largeur, int hauteur = 20);
// An amount caption: right-aligned, followed by a " €" label.
QLabel *montant(QWidget *parent, const char *nom, int x, int y, int largeur, const QString &texte = QStringLiteral("0"));
// A computed amount in a sunken panel, right-aligned: it looks read-only.
QLabel *caseMontant(QWidget *parent, const char *nom, int x, int y, int largeur, int hauteur = 24,
                    const QString &texte = QStringLiteral("0,00"));
QLineEdit *zone(QWidget *parent, const char *nom, int x, int y, int largeur, int longueurMax = 0);
// An amount box: right-aligned, decimal comma and at most `longueurMax` characters, typed or pasted.
QLineEdit *zoneMontant(QWidget *parent, const char *nom, int x, int y, int largeur, int longueurMax = 10);
// A button that Space and Enter activate when it has the focus, never the dialog's default.
QPushButton *bouton(QWidget *parent, const char *nom, const QString &texte, int x, int y, int largeur, int hauteur = 26);
QFrame *cadre(QWidget *parent, const char *nom, int x, int y, int largeur, int hauteur);

// A caption and its amount on one line: the caption from x, the amount (with its " €") right-
// aligned in the next `largeurMontant` pixels.
struct LegendeMontant {
    QLabel *legende;
    QLabel *montant;
    void afficher(Currency valeur) const;   // two decimals
};
LegendeMontant legendeEtMontant(QWidget *parent, const char *nomLegende, const QString &texte, const char *nomMontant,
                                int x, int y, int largeurLegende, int largeurMontant);

// A grid of amounts: one row per caption, one column per year, each amount a label aligned right
// showing two decimals. A row's amounts are named after the row as the screen names them:
// "lblCA" gives lblCA1, lblCA2, lblCA3 (Nommage::Annee) or lblCA(0), lblCA(1), lblCA(2)
// (Nommage::Indice). The grid is a child widget placed at (x, y) that sizes itself to its rows.
//
//     auto *g = new Controles::GrilleMontants(this, "GrilleResultat", 40, 120);
//     g->entetes({"Année 1", "Année 2", "Année 3"});
//     const int ca = g->ajouterLigne("lblCA", "Chiffre d'affaires");
//     g->remplir(ca, {r.ca[0], r.ca[1], r.ca[2]});
struct MesuresGrille {
    int largeurLegende = 260;   // the captions' column
    int largeurColonne = 110;   // each year's column
    int hauteurLigne = 24;
    int annees = 3;
};

class GrilleMontants : public QWidget {
    Q_OBJECT
public:
    enum class Nommage { Annee, Indice };
    using Mesures = MesuresGrille;

    GrilleMontants(QWidget *parent, const char *nom, int x, int y, Mesures mesures = Mesures(),
                   Nommage nommage = Nommage::Annee);

    // The captions above the columns, one per year.
    void entetes(const QStringList &textes);
    // Adds a row (every amount 0,00) and returns its number. `nom` names its amounts; the caption
    // is named `nom` followed by "Legende". A total row is bold.
    int ajouterLigne(const char *nom, const QString &legende, bool total = false);
    // Adds a row of a caption alone (a heading over the rows below it, or an empty row that keeps
    // two grids level) and returns its number; it has no amounts: montant() gives null.
    int ajouterTitre(const QString &texte);

    int lignes() const { return int(m_legendes.size()); }
    int annees() const { return m_mesures.annees; }
    QLabel *legende(int ligne) const { return m_legendes[ligne]; }
    QLabel *montant(int ligne, int annee) const
    {
        return annee < m_montants[ligne].size() ? m_montants[ligne][annee] : nullptr;
    }

    void remplir(int ligne, int annee, Currency valeur);
    // One value per year, from the first; years without a value are left as they are.
    void remplir(int ligne, const std::vector<Currency> &valeurs);
    // Every amount back to 0,00.
    void vider();

private:
    void placer();
    Mesures m_mesures;
    Nommage m_nommage;
    QVector<QLabel *> m_entetes;
    QVector<QLabel *> m_legendes;
    QVector<QVector<QLabel *>> m_montants;
};

// A page read through a scroll bar of its own: Page Up/Down, the arrows, Home and End move the bar
// as its own keys would; returns false for any other key, which the window then handles.
bool defilerAuClavier(QScrollBar *barre, QKeyEvent *event);
// The wheel over the page scrolls it like the bar: three small steps a notch (120), and a
// touchpad's finer steps in proportion.
void defilerALaMolette(QScrollBar *barre, QWheelEvent *event);

} // namespace Controles
