/*
 * Builds the step-8 income statement screen: two amount grids side by side, charges on the left
 * and products on the right, each with columns for years 1 to 3, plus headings, rules and a framed
 * conclusion underneath. The constructor stores each row's index in m_ch or m_pr as it adds the
 * row. charger reads the project's data and has Rentabilite::etablir work out the statement with
 * the kept growth of charges. afficher then uses the stored indices to write every year's cell
 * through poser. cellule finds a cell by its object name.
 */
#include "analysis/g4_FrmCpteResConc2.h"
#include "analysis/logic/Rentabilite.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "storage/VG.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <tuple>

namespace {

constexpr int Haut = 52;   // top of the two sides

// The products' captions are shorter than the charges': the two sides fit side by side at 125 %.
Controles::MesuresGrille mesures(int largeurLegende)
{
    // Only the caption width differs between the two sides. Year columns are 80 pixels wide and
    // rows 22 pixels high.
    return {.largeurLegende = largeurLegende, .largeurColonne = 80, .hauteurLigne = 22};
}

// A sunken vertical rule 2 pixels wide, used to divide the two sides.
void separer(QWidget *parent, int x, int y, int hauteur)
{
    auto *f = new QFrame(parent);
    f->setFrameShape(QFrame::VLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(x, y, 2, hauteur);
}

// A sunken horizontal rule 2 pixels high, placed in window coordinates.
void trait(QWidget *parent, int x, int y, int largeur)
{
    auto *f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(x, y, largeur, 2);
}

// Renames the three cells of a row whose cells carry names of their own.
void nommer(Controles::GrilleMontants *g, int ligne, const char *an1, const char *an2, const char *an3)
{
    // After renaming, these cells can no longer be found by cellule under the row's own name.
    g->montant(ligne, 0)->setObjectName(QString::fromLatin1(an1));
    g->montant(ligne, 1)->setObjectName(QString::fromLatin1(an2));
    g->montant(ligne, 2)->setObjectName(QString::fromLatin1(an3));
}

} // namespace

// Step number 7 belongs to the previous screen; this one passes 8 to EcranEtape.
g4_FrmCpteResConc2::g4_FrmCpteResConc2(QWidget *parent) : EcranEtape(8, parent)
{
    setObjectName(QStringLiteral("g4_FrmCpteResConc2"));
    setWindowTitle(QStringLiteral("Compte de Résultat sur 3 années"));
    Label41 = titre(QStringLiteral("Compte de Résultat sur 3 années"), 20, 10, 600);
    Label41->setObjectName(QStringLiteral("Label41"));
    Imprimer->setToolTip(QStringLiteral("Imprimer le compte de résultat"));

    // Side widths are the caption plus three 80-pixel columns: charges 186 + 240 = 426 and
    // products 156 + 240 = 396.
    const Controles::MesuresGrille mc = mesures(186), mp = mesures(156);
    const int largeurCharges = mc.largeurLegende + 3 * mc.largeurColonne;
    const int largeurProduits = mp.largeurLegende + 3 * mp.largeurColonne;
    const int ecart = 16;
    const QStringList annees = {QStringLiteral("An 1"), QStringLiteral("An 2"), QStringLiteral("An 3")};

    // Each ajouterLigne returns the row's index, which afficher later needs to reach its cells.
    Charges = new Controles::GrilleMontants(this, "Charges", 20, Haut, mc);
    Charges->entetes(annees);
    Charges->ajouterTitre(QStringLiteral("Charges d'exploitation :"));
    Charges->ajouterTitre(QStringLiteral("Achats"));
    m_ch.achat = Charges->ajouterLigne("lblAchat", QStringLiteral("Matières premières"));
    m_ch.achDiv = Charges->ajouterLigne("lblAchDiv", QStringLiteral("Achats divers"));
    m_ch.se = Charges->ajouterLigne("lblSE", QStringLiteral("Services extérieurs"));
    m_ch.ase = Charges->ajouterLigne("lblASE", QStringLiteral("Autres services extérieurs"));
    m_ch.impT = Charges->ajouterLigne("lblImpT", QStringLiteral("Impôts et taxes"));
    m_ch.pers = Charges->ajouterLigne("lblPers", QStringLiteral("Charges de personnel"));
    Charges->ajouterTitre(QStringLiteral("Charges financières :"));
    m_ch.fi = Charges->ajouterLigne("lblFi", QStringLiteral("Charges d'intèrêts"));
    m_ch.dap = Charges->ajouterLigne("lbldap", QStringLiteral("Dotation aux amortissemnts"));
    m_ch.exc = Charges->ajouterLigne("lblExc", QStringLiteral("Charges exceptionnelles"));
    nommer(Charges, m_ch.exc, "Label34", "Label33", "Label32");
    m_ch.impSoc = Charges->ajouterLigne("lblImpSoc", QStringLiteral("Impôt sur les sociétés"));
    m_ch.ttlCh = Charges->ajouterLigne("ttlCh", QStringLiteral("Total Charges"), true);
    m_ch.benef = Charges->ajouterLigne("lblBenef", QStringLiteral("Bénéfice"));
    m_ch.totInt = Charges->ajouterLigne("lblTotInt", QStringLiteral("TOTAL"), true);

    // The products grid starts after the charges and a 16-pixel gap: 20 + 426 + 16 = 462.
    Produits = new Controles::GrilleMontants(this, "Produits", 20 + largeurCharges + ecart, Haut, mp);
    Produits->entetes(annees);
    Produits->ajouterTitre(QStringLiteral("Produits d'exploitation"));
    m_pr.ca = Produits->ajouterLigne("CA", QStringLiteral("Chiffre d'affaires"));
    m_pr.sub = Produits->ajouterLigne("lblSub", QStringLiteral("Subventions"));
    m_pr.fin = Produits->ajouterLigne("lblFin", QStringLiteral("Produits financiers"));
    nommer(Produits, m_pr.fin, "Label40", "Label39", "Label38");
    m_pr.exc = Produits->ajouterLigne("lblExcP", QStringLiteral("Produits exceptionnels"));
    nommer(Produits, m_pr.exc, "Label37", "Label36", "Label35");
    // The loss stands level with the profit, and the two totals level with each other.
    while (Produits->lignes() < m_ch.benef)
        Produits->ajouterTitre(QString());
    // After the blank rows above, the loss row sits at the profit row's height in the charges
    // grid.
    m_pr.perte = Produits->ajouterLigne("lblPerte", QStringLiteral("Perte"));
    m_pr.ttlPdt = Produits->ajouterLigne("ttlPdt", QStringLiteral("TOTAL"), true);

    // Each side's heading over its captions, lines over the totals, and one between the sides.
    for (auto [g, texte, largeur] : {std::tuple{Charges, QStringLiteral("Charges"), largeurCharges},
                                     std::tuple{Produits, QStringLiteral("Produits"), largeurProduits}}) {
        // The heading sits in the caption column of the grid's first row, at Haut, and is as wide
        // as that side's captions.
        QLabel *l = Controles::libelle(this, nullptr, texte, g->x(), Haut, g == Charges ? mc.largeurLegende : mp.largeurLegende,
                                       mc.hauteurLigne);
        Controles::gras(l, 11);
        // The rule under the header row spans the whole side.
        trait(this, g->x(), Haut + mc.hauteurLigne, largeur);
    }
    // A caption's y is measured inside its grid, so Haut is added to place the rule over the total
    // row in window coordinates.
    for (int ligne : {m_ch.ttlCh, m_ch.totInt})
        trait(this, Charges->x(), Haut + Charges->legende(ligne)->y(), largeurCharges);
    trait(this, Produits->x(), Haut + Produits->legende(m_pr.ttlPdt)->y(), largeurProduits);
    // The divider sits in the middle of the 16-pixel gap (one pixel left for its own width) and is
    // as tall as the charges grid.
    separer(this, Produits->x() - ecart / 2 - 1, Haut, Charges->height());

    // The conclusion starts 14 pixels below the charges grid and spans both sides: 426 + 16 + 396
    // = 838 pixels.
    lblConclusion = Controles::libelle(this, "lblConclusion", QString(), 20, Haut + Charges->height() + 14,
                                       largeurCharges + ecart + largeurProduits, 84);
    lblConclusion->setWordWrap(true);
    lblConclusion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblConclusion->setFrameShape(QFrame::StyledPanel);
    lblConclusion->setMargin(6);
}

QLabel *g4_FrmCpteResConc2::cellule(const char *ligne, int annee) const
{
    // The cell's object name is the row's name followed by the year, as in "lblBenef2". The call
    // returns null when no child has that name.
    return findChild<QLabel *>(QString::fromLatin1(ligne) + QString::number(annee));
}

void g4_FrmCpteResConc2::charger()
{
    // Runs each time the screen opens, so the statement reflects the data as currently stored.
    Action::executer(this, [&] {
        const Rentabilite::Donnees d = Rentabilite::lire(VG.PJT_id, VG.BIL_id, VG.CDR_id);
        // The growth of charges last worked out is kept for the program's run: a simulation whose
        // year 1 has no charge but loan interest has none of its own.
        afficher(Rentabilite::etablir(d, Rentabilite::croissanceRetenue()));
    });
}

void g4_FrmCpteResConc2::poser(Controles::GrilleMontants *g, int ligne, const std::array<Rentabilite::Case, 3> &cases)
{
    // Year k of the result goes into column k of the row, using the text of its Case (an amount, a
    // dash or an undefined mark).
    for (int k = 0; k < 3; ++k)
        g->montant(ligne, k)->setText(cases[size_t(k)].texte());
}

void g4_FrmCpteResConc2::afficher(const Rentabilite::CompteResultat &r)
{
    poser(Charges, m_ch.achat, r.achat);
    poser(Charges, m_ch.achDiv, r.achDiv);
    poser(Charges, m_ch.se, r.se);
    poser(Charges, m_ch.ase, r.ase);
    poser(Charges, m_ch.impT, r.impT);
    poser(Charges, m_ch.pers, r.pers);
    poser(Charges, m_ch.fi, r.fi);
    poser(Charges, m_ch.dap, r.dap);
    poser(Charges, m_ch.impSoc, r.impSoc);
    poser(Charges, m_ch.ttlCh, r.ttlCh);
    poser(Charges, m_ch.benef, r.benef);
    poser(Charges, m_ch.totInt, r.totInt);
    poser(Produits, m_pr.ca, r.ca);
    poser(Produits, m_pr.sub, r.sub);
    poser(Produits, m_pr.perte, r.perte);
    poser(Produits, m_pr.ttlPdt, r.ttlPdt);
    // The conclusion is always set, including when some years cannot be worked out.
    lblConclusion->setText(r.conclusion);
}
