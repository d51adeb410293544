/*
 * Shows two read-only grids for three years: the fixed charges to pay, split by whether VAT
 * applies, and the repayments of loans, repayable aid and CCA. The constructor lays the grids out
 * once. Each time charger runs, it reads Budgets::RemplirDecaissements for the open simulation's
 * ids and refills every row, and no state is kept between loads.
 */
#include "treasury/h2_FrmplanTresorerie.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "storage/VG.h"
#include "treasury/h_Budget.h"
#include "treasury/logic/Budgets.h"

#include <QLabel>
#include <QToolButton>

using namespace Controles;

namespace {

constexpr int X = 40;
constexpr int Legende = 340;

std::vector<Currency> v(const Budgets::Annees &a) { return {a[0], a[1], a[2]}; }

} // namespace

h2_FrmplanTresorerie::h2_FrmplanTresorerie(QWidget *parent) : EcranEtape(10, parent)
{
    setObjectName(QStringLiteral("h2_FrmplanTresorerie"));
    setWindowTitle(QStringLiteral("Plan de trésorerie"));
    Label2 = titre(QStringLiteral("Plan de trésorerie"), X, 12, 600);
    Label2->setObjectName(QStringLiteral("Label2"));
    const MesuresGrille m = BudgetEcran::mesures(Legende);
    // The headings span the legend plus the three year columns, so long titles line up with the
    // grid below.
    const int largeur = Legende + 3 * m.largeurColonne;

    BudgetEcran::entete(this, "Label3", QStringLiteral("Budget des décaissements des charges fixes annuelles"), X, 56,
                        largeur);
    GrilleCharges = new GrilleMontants(this, "GrilleCharges", X, 80, m);
    GrilleCharges->entetes(BudgetEcran::annees());
    GrilleCharges->ajouterLigne("lblChtva", QStringLiteral("Total charges soumises à TVA"));
    GrilleCharges->ajouterLigne("lblChNtva", QStringLiteral("Total charges non soumises à TVA"));

    BudgetEcran::entete(this, "Label4",
                        QStringLiteral("Budget des décaissements des emprunts, aides remboursables et comptes courants "
                                       "associés"),
                        X, 176, largeur);
    GrilleFinancements = new GrilleMontants(this, "GrilleFinancements", X, 200, m);
    GrilleFinancements->entetes(BudgetEcran::annees());
    GrilleFinancements->ajouterLigne("lblEmp", QStringLiteral("Annuités d'emprunts"));
    GrilleFinancements->ajouterLigne("lblAR", QStringLiteral("Aides remboursables"));
    GrilleFinancements->ajouterLigne("lblCCA", QStringLiteral("CCA"));

    // The inherited Imprimer button is hidden on this screen.
    Imprimer->hide();
}

void h2_FrmplanTresorerie::charger()
{
    Action::executer(this, [this] {
        // The project, balance-sheet and first income-statement ids of the open simulation are
        // taken from VG at each load.
        const Budgets::Decaissements d = Budgets::RemplirDecaissements({VG.PJT_id, VG.BIL_id, VG.CDR_id});
        // Row indexes follow the order of ajouterLigne in the constructor: charges with VAT, then
        // charges without it, then loans, repayable aid and CCA.
        GrilleCharges->remplir(0, v(d.Chtva));
        GrilleCharges->remplir(1, v(d.ChNtva));
        GrilleFinancements->remplir(0, v(d.Emp));
        GrilleFinancements->remplir(1, v(d.AR));
        GrilleFinancements->remplir(2, v(d.CCA));
    });
}
