/*
 * Lays out the last budget step as three amount grids (opening treasury and receipts,
 * disbursements, final treasury), an italic note, a bold conclusion, two dossier buttons and a
 * chart, then fills them on each load. `charger` computes one `Budgets::Tresorerie` from the
 * simulation ids held in `VG` and pours each three-year row into a grid row by its index. The
 * order of the `ajouterLigne` calls in the constructor must therefore match the indexes passed to
 * `remplir`. The same `Tresorerie` also supplies the note's visibility, the conclusion sentence
 * and the chart's data.
 */
#include "treasury/h3_FrmplanTresorerie.h"
#include "report/Dossier.h"
#include "report/Graphiques.h"
#include "report/DossierComplet.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "storage/VG.h"
#include "treasury/h_Budget.h"
#include "treasury/logic/Budgets.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace Controles;

namespace {

// Left edge shared by every control, so the grids, labels, buttons and chart line up.
constexpr int X = 40;
// Width of the captions column; with the 140-pixel year columns from `BudgetEcran::mesures`,
// `largeur` below comes to 400 + 3 x 140 = 820.
constexpr int Legende = 400;

// Copies the three years into the vector form that `GrilleMontants::remplir` takes.
std::vector<Currency> v(const Budgets::Annees &a) { return {a[0], a[1], a[2]}; }

} // namespace

h3_FrmplanTresorerie::h3_FrmplanTresorerie(QWidget *parent) : EcranEtape(11, parent)
{
    setObjectName(QStringLiteral("h3_FrmplanTresorerie"));
    setWindowTitle(QStringLiteral("Plan de trésorerie"));
    Label27 = titre(QStringLiteral("Plan de trésorerie"), X, 12, 600);
    Label27->setObjectName(QStringLiteral("Label27"));
    // The three grids share these measures, so their year columns fall one under the other.
    const MesuresGrille m = BudgetEcran::mesures(Legende);
    const int largeur = Legende + 3 * m.largeurColonne;

    GrilleDepart = new GrilleMontants(this, "GrilleDepart", X, 60, m);
    GrilleDepart->entetes(BudgetEcran::annees());
    // Row 0 of this grid, filled with `t.Tdepart`; row 1 is filled with `t.CA`.
    GrilleDepart->ajouterLigne("lblTdepart", QStringLiteral("Trésorerie de départ"), true);
    GrilleDepart->ajouterLigne("lblCA", QStringLiteral("Encaissements"));

    BudgetEcran::entete(this, "Label3", QStringLiteral("Décaissements"), X, 144, largeur);
    GrilleDecaissements = new GrilleMontants(this, "GrilleDecaissements", X, 168, m);
    // Rows 0 to 4 of this grid are filled in this order with `Cr`, `ch`, `tva`, `Inv` and `EAC`.
    GrilleDecaissements->ajouterLigne("lblCr", QStringLiteral("Achats TTC"));
    GrilleDecaissements->ajouterLigne("lblch", QStringLiteral("Charges fixes TTC"));
    GrilleDecaissements->ajouterLigne("lbltva", QStringLiteral("TVA"));
    GrilleDecaissements->ajouterLigne("lblInv", QStringLiteral("Investissements TTC"));
    GrilleDecaissements->ajouterLigne("lblEAC", QStringLiteral("Emprunts,aides remboursables et compte courant associé TTC"));

    GrilleFinale = new GrilleMontants(this, "GrilleFinale", X, 312, m);
    GrilleFinale->ajouterLigne("Tfinale", QStringLiteral("Trésorerie finale"), true);

    // Stays hidden until `charger` finds purchases that cannot be estimated.
    lblAchatsIndetermines = BudgetEcran::note(this, "lblAchatsIndetermines", X, 344, largeur);
    lblConclusion = libelle(this, "lblConclusion", QString(), X, 372, largeur, 66);
    lblConclusion->setWordWrap(true);
    lblConclusion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    gras(lblConclusion);

    Imprimer2 = bouton(this, "Imprimer2", QStringLiteral("Imprimer le dossier"), X, 452, 220, 30);
    Imprimer2->setToolTip(QStringLiteral("Imprimer le dossier entier"));
    connect(Imprimer2, &QPushButton::clicked, this, &h3_FrmplanTresorerie::Imprimer2_Click);
    // A qualified name before `::` only looks up namespaces and types, so
    // `DossierComplet::libelleAction()` reaches those functions and not the member pointer of the
    // same name.
    DossierComplet = bouton(this, "DossierComplet", DossierComplet::libelleAction(), X + 236, 452, 240, 30);
    DossierComplet->setToolTip(QStringLiteral("Enregistrer le plan entier, du seuil de rentabilité aux tableaux "
                                              "d'amortissement, dans un fichier PDF"));
    connect(DossierComplet, &QPushButton::clicked, this, &h3_FrmplanTresorerie::DossierComplet_Click);

    // Right of the dossier buttons, under the sentence, within the height of the screen at 125 %.
    GraphiqueTresorerie = new Graphiques::Vue(this, "GraphiqueTresorerie");
    // x = 40 + 820 - 330 = 530, so the chart's right edge lines up with the grids' right edge at
    // 860.
    GraphiqueTresorerie->setGeometry(X + largeur - 330, 440, 330, 148);

    // The inherited print and next-step controls are not used here; `Imprimer2` stands in for
    // printing.
    Imprimer->hide();
    PctApres->hide();
}

void h3_FrmplanTresorerie::charger()
{
    Action::executer(this, [this] {
        // Reads the stored simulation and computes all three years; nothing is written to the
        // database.
        const Budgets::Tresorerie t = Budgets::RemplirTresorerie({VG.PJT_id, VG.BIL_id, VG.CDR_id});
        GrilleDepart->remplir(0, v(t.Tdepart));
        GrilleDepart->remplir(1, v(t.CA));
        GrilleDecaissements->remplir(0, v(t.Cr));
        GrilleDecaissements->remplir(1, v(t.ch));
        GrilleDecaissements->remplir(2, v(t.tva));
        GrilleDecaissements->remplir(3, v(t.Inv));
        GrilleDecaissements->remplir(4, v(t.EAC));
        GrilleFinale->remplir(0, v(t.Tfinale));
        // The text is set on every load, but it is only shown when the purchases row stayed at 0
        // for lack of a positive turnover.
        lblAchatsIndetermines->setText(Budgets::texteAchatsIndetermines());
        lblAchatsIndetermines->setVisible(t.achatsIndetermines);
        lblConclusion->setText(t.conclusion);
        GraphiqueTresorerie->afficher(Graphiques::donneesTresorerie(t));
    });
}

void h3_FrmplanTresorerie::Imprimer2_Click() { imprimerDossier(); }

void h3_FrmplanTresorerie::DossierComplet_Click() { DossierComplet::enregistrer(this); }

// The only caller is `Imprimer2_Click`.
void h3_FrmplanTresorerie::imprimerDossier()
{
    // The screen stays open while the dossier is shown.
    Dossier::imprimer(this);
}
