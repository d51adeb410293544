/*
 * Lays out a flow of section titles, headings, paragraphs, tables and chart places in the detail
 * band (Section1) of successive pages, with m_y holding the millimetres used in the page still
 * open. Each placing method builds its labels, measures them with the injected Mesure, and asks
 * tient whether they fit under m_y. When a block does not fit, a new page is opened and the
 * section title is written again with "(suite)", and for paragraphs and tables the block's heading
 * too. Closing a page, in nouvellePage or in pages(), records m_y as that page's band height.
 */
#include "report/logic/Composition.h"

#include <algorithm>

namespace Rapport {

namespace {

constexpr double EcartSection = 6;    // under a section's title and its rule
constexpr double EcartBloc = 3;       // between two blocks
constexpr double MargeCellule = 1.2;  // above and below the text of a table row
constexpr double RetraitCellule = 1.5; // between a column's edge and its text
constexpr double Suite = 15;          // what must fit under a heading for it to stay on its page

} // namespace

Composition::Composition(Mesure mesure) : m_mesure(std::move(mesure)) {}

Page &Composition::page()
{
    // Pages are opened only when something is placed, so a composition never starts with an empty
    // page.
    if (!m_ouverte)
        nouvellePage();
    return m_pages.last();
}

void Composition::nouvellePage()
{
    // The page being left gets its detail band height set to what was used on it.
    if (m_ouverte)
        m_pages.last().hauteur(QString::fromLatin1(Section1), m_y);
    // Pages are named Plan1, Plan2 and so on, numbered from 1 by the count before this one is
    // added.
    m_pages.append(Page(QStringLiteral("Plan%1").arg(m_pages.size() + 1), m_section));
    m_ouverte = true;
    m_y = 0;
}

// False while no page is open, so the first block always opens one. The 1e-9 lets a block ending
// exactly at Page::Hauteur fit despite rounding in the sums of millimetres.
bool Composition::tient(double hauteur) const { return m_ouverte && m_y + hauteur <= Page::Hauteur + 1e-9; }

Libelle Composition::libelle(const QString &texte, const QRectF &cadre, double points, bool gras,
                             Alignement alignement)
{
    // Names L1, L2 and so on, unique across the whole composition because the counter is bumped
    // before use.
    return Rapport::libelle(QStringLiteral("L%1").arg(++m_noms), texte, cadre, points, gras, alignement);
}

void Composition::poser(const Libelle &l) { page().ajouter(QString::fromLatin1(Section1), l); }

void Composition::poserTitreSection(bool suite)
{
    const QString texte = suite ? m_section + QStringLiteral(" (suite)") : m_section;
    // The 1 mm height is only for measuring; the measured height replaces it before the label is
    // placed.
    Libelle l = libelle(texte, QRectF(0, m_y, Page::Largeur, 1), suite ? PointsSousTitre : PointsSection, true,
                        suite ? Alignement::Gauche : Alignement::Centre);
    const double h = m_mesure(l);
    l.cadre.setHeight(h);
    poser(l);
    // 1.5 mm between the title and its rule, then EcartSection under the rule.
    m_y += h + 1.5;
    page().tracer(QString::fromLatin1(Section1), QLineF(0, m_y, Page::Largeur, m_y), suite ? 0.3 : 0.5);
    m_y += EcartSection;
}

void Composition::poserSuite()
{
    poserTitreSection(true);
    if (m_sousTitre.isEmpty())
        return;
    Libelle l = libelle(m_sousTitre + QStringLiteral(" (suite)"), QRectF(0, m_y, Page::Largeur, 1), PointsSousTitre,
                        true);
    const double h = m_mesure(l);
    l.cadre.setHeight(h);
    poser(l);
    m_y += h + 2;
}

void Composition::section(const QString &titre, bool nouvelle, double suite)
{
    m_section = titre;
    m_sousTitre.clear();
    Libelle l = libelle(titre, QRectF(0, 0, Page::Largeur, 1), PointsSection, true, Alignement::Centre);
    // This label is built only to measure the title; giving its number back lets the title placed
    // by poserTitreSection take it, so the names skip no number.
    --m_noms;
    // With Page::Hauteur at 257 mm, a page at m_y = 200 keeps a title measured at 8 mm followed by
    // suite = 30: 200 + 18 + 8 + 30 = 256 fits.
    if (nouvelle || !tient(3 * EcartSection + m_mesure(l) + suite))
        nouvellePage();
    else
        m_y += 2 * EcartSection;
    // The entry points at the last page, which is the new one when a page was just opened.
    m_sommaire.append(Entree{titre, int(m_pages.size()) - 1});
    poserTitreSection(false);
}

void Composition::sousTitre(const QString &texte)
{
    Libelle l = libelle(texte, QRectF(0, 0, Page::Largeur, 1), PointsSousTitre, true);
    const double h = m_mesure(l);
    // The heading must leave Suite mm below it, so it is never the last thing at the foot of a
    // page. Only the section title is repeated: the new heading follows it.
    if (!tient(EcartBloc + h + Suite)) {
        nouvellePage();
        poserTitreSection(true);
    } else if (m_y > 0) {
        m_y += EcartBloc;
    }
    l.cadre = QRectF(0, m_y, Page::Largeur, h);
    poser(l);
    m_y += h + 2;
    // Remembered so that poserSuite can write it again over the block's continuation.
    m_sousTitre = texte;
}

void Composition::texte(const QString &texte, bool gras, bool italique)
{
    // A paragraph of blanks only places nothing and takes no room.
    if (texte.trimmed().isEmpty())
        return;
    Libelle l = libelle(texte, QRectF(0, 0, Page::Largeur, 1), PointsTexte, gras);
    l.italique = italique;
    const double h = m_mesure(l);
    if (!tient(h)) {
        nouvellePage();
        // The paragraph goes whole to the new page, under the section title and block heading
        // repeated.
        poserSuite();
    }
    l.cadre = QRectF(0, m_y, Page::Largeur, h);
    poser(l);
    m_y += h + EcartBloc;
}

double Composition::hauteurLigne(const Tableau &t, const LigneTableau &ligne)
{
    double h = 0;
    double x = 0;
    for (int k = 0; k < t.colonnes.size() && k < ligne.cellules.size(); ++k) {
        // A heading row is measured on its first cell only, across the full page width.
        const double largeur = ligne.titre ? Page::Largeur : t.colonnes[k].largeur;
        Libelle l;
        l.legende = ligne.cellules[k];
        l.cadre = QRectF(x, 0, largeur - 2 * RetraitCellule, 1);
        l.points = PointsTableau;
        l.gras = ligne.gras || ligne.titre;
        // Empty cells are not measured: a row of empty cells is 2 × MargeCellule = 2.4 mm high.
        if (!l.legende.isEmpty())
            h = std::max(h, m_mesure(l));
        x += largeur;
        if (ligne.titre)
            break;
    }
    // A row whose tallest cell measures 3.5 mm is 3.5 + 2.4 = 5.9 mm high.
    return h + 2 * MargeCellule;
}

void Composition::poserLigne(const Tableau &t, const LigneTableau &ligne, double hauteur)
{
    double largeurTotale = 0;
    for (const Colonne &c : t.colonnes)
        largeurTotale += c.largeur;
    if (ligne.traitAvant)
        page().tracer(QString::fromLatin1(Section1), QLineF(0, m_y, largeurTotale, m_y), 0.3);
    double x = 0;
    for (int k = 0; k < t.colonnes.size() && k < ligne.cellules.size(); ++k) {
        const Colonne &c = t.colonnes[k];
        const double largeur = ligne.titre ? largeurTotale : c.largeur;
        // Empty cells get no label and so use no name.
        if (!ligne.cellules[k].isEmpty())
            poser(libelle(ligne.cellules[k],
                          QRectF(x + RetraitCellule, m_y + MargeCellule, largeur - 2 * RetraitCellule,
                                 hauteur - 2 * MargeCellule),
                          PointsTableau, ligne.gras || ligne.titre, ligne.titre ? Alignement::Gauche : c.alignement));
        x += largeur;
        if (ligne.titre)
            break;
    }
    m_y += hauteur;
}

void Composition::tableau(const Tableau &t)
{
    LigneTableau entete;
    bool aEntete = false;
    for (const Colonne &c : t.colonnes) {
        entete.cellules.append(c.entete);
        aEntete = aEntete || !c.entete.isEmpty();
    }
    entete.gras = true;
    double largeurTotale = 0;
    for (const Colonne &c : t.colonnes)
        largeurTotale += c.largeur;
    // The 0.8 mm is the room under the column headings' rule; poserEntete draws the row 0.8 mm
    // shorter and adds it back after the rule.
    const double hEntete = aEntete ? hauteurLigne(t, entete) + 0.8 : 0;
    auto poserEntete = [&] {
        if (!aEntete)
            return;
        poserLigne(t, entete, hEntete - 0.8);
        page().tracer(QString::fromLatin1(Section1), QLineF(0, m_y, largeurTotale, m_y), 0.3);
        m_y += 0.8;
    };

    const double premiere = t.lignes.isEmpty() ? 0 : hauteurLigne(t, t.lignes.first());
    // The column headings and the first row must fit together, so the headings never stand alone
    // at the foot of a page.
    if (!tient(hEntete + premiere)) {
        nouvellePage();
        poserSuite();
    }
    poserEntete();
    for (int i = 0; i < t.lignes.size(); ++i) {
        const LigneTableau &ligne = t.lignes[i];
        const double h = i == 0 ? premiere : hauteurLigne(t, ligne);
        // A heading row keeps the row under it on its page, and neither a total (a row with a rule
        // over it) nor the table's last row ever begins a page: the row before it goes over with it.
        const bool garder = i + 1 < t.lignes.size()
                            && (ligne.titre || i + 2 == t.lignes.size() || t.lignes[i + 1].traitAvant);
        // With five rows, row 3 is the one before the last (i + 2 == 5), so it is placed only if
        // row 4 fits under it too.
        const double suivante = garder ? hauteurLigne(t, t.lignes[i + 1]) : 0;
        // On a break the section title, the block heading and the column headings are written
        // again before the row.
        if (!tient(h + suivante)) {
            nouvellePage();
            poserSuite();
            poserEntete();
        }
        poserLigne(t, ligne, h);
    }
    m_y += EcartBloc;
}

void Composition::graphique(const QString &nom, double hauteur)
{
    // A chart place that does not fit starts a new page under the section title only.
    if (!tient(hauteur)) {
        nouvellePage();
        poserTitreSection(true);
    }
    m_emplacements.append(Emplacement{nom, int(m_pages.size()) - 1, QRectF(0, m_y, Page::Largeur, hauteur)});
    m_y += hauteur + EcartBloc;
}

void Composition::espace(double mm)
{
    // Clamped to the page height, so the next block fails tient and opens a new page; with no page
    // open nothing happens, so no space is ever left at the top of the first page.
    if (m_ouverte)
        m_y = std::min(m_y + mm, Page::Hauteur);
}

QList<Page> Composition::pages()
{
    // After this the next placement would open a new page.
    if (m_ouverte)
        m_pages.last().hauteur(QString::fromLatin1(Section1), m_y);
    m_ouverte = false;
    return m_pages;
}

} // namespace Rapport
