#pragma once

#include "report/logic/Etat.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Pages made from a flow of titles, sentences, tables and charts, for the pages of the business
// plan that follow the dossier: the flow is cut into A4 pages (Page::Largeur x Page::Hauteur), a
// title never stays alone at the foot of a page, and a table that goes on over the next page has
// its section's title, the heading of its block (a loan, a year) and its column headings written
// again at the top. The pages are the
// dossier's own (bands of labels), drawn by the same renderer.
namespace Rapport {

// Height in millimetres that a label's caption takes once wrapped in the width of its box, as the
// renderer will draw it (the tests give an estimate).
using Mesure = std::function<double(const Libelle &)>;

struct Colonne {
    QString entete;
    double largeur = 0; // mm
    Alignement alignement = Alignement::Droite;
};

struct LigneTableau {
    QStringList cellules; // one per column
    bool gras = false;
    bool traitAvant = false; // a rule over the row (totals)
    bool titre = false;      // a heading inside the table: its first cell across the whole width
};

struct Tableau {
    QList<Colonne> colonnes;
    QList<LigneTableau> lignes;
};

// Where a section starts: its title and the page (from 0, within the pages made).
struct Entree {
    QString titre;
    int page = 0;
};

// A place left for a chart: its name, on which page (from 0) and where in that page's detail band.
struct Emplacement {
    QString nom;
    int page = 0;
    QRectF cadre; // mm within the detail band (Section1)
};

class Composition {
public:
    explicit Composition(Mesure mesure);

    // A section, its title listed in the contents: on a new page, or under what the page holds
    // when its title and `suite` mm of what follows still fit there.
    void section(const QString &titre, bool nouvelle = true, double suite = 0);
    // A heading within a section.
    void sousTitre(const QString &texte);
    // A paragraph, never cut between two pages.
    void texte(const QString &texte, bool gras = false, bool italique = false);
    void tableau(const Tableau &tableau);
    // Leaves a place of that height for the chart `nom`, across the width of the page.
    void graphique(const QString &nom, double hauteur);
    void espace(double mm);

    // Closes the last page and hands over the pages, the contents and the charts' places.
    QList<Page> pages();
    const QList<Entree> &sommaire() const { return m_sommaire; }
    const QList<Emplacement> &emplacements() const { return m_emplacements; }

    static constexpr double PointsSection = 18;
    static constexpr double PointsSousTitre = 10.5;
    static constexpr double PointsTexte = 9;
    static constexpr double PointsTableau = 8.25;

private:
    Page &page();
    void nouvellePage();
    // Whether `hauteur` mm still fit under what the page holds.
    bool tient(double hauteur) const;
    Libelle libelle(const QString &texte, const QRectF &cadre, double points, bool gras,
                    Alignement alignement = Alignement::Gauche);
    void poser(const Libelle &l);
    double hauteurLigne(const Tableau &t, const LigneTableau &ligne);
    void poserLigne(const Tableau &t, const LigneTableau &ligne, double hauteur);
    void poserTitreSection(bool suite);
    // On a new page within a block: the section's title and the block's heading, both "(suite)".
    void poserSuite();

    Mesure m_mesure;
    QList<Page> m_pages;
    bool m_ouverte = false; // the last page takes more
    double m_y = 0;         // mm used in the open page's detail band
    int m_noms = 0;         // labels named so far
    QString m_section;
    QString m_sousTitre;    // the heading of the block being laid out, written again over its continuation
    QList<Entree> m_sommaire;
    QList<Emplacement> m_emplacements;
};

} // namespace Rapport
