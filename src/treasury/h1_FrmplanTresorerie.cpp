/*
 * Shows the receipts, purchases, investment and VAT budgets of three years in read-only grids,
 * with one box per year for the investment made during that year. charger fills everything from
 * Budgets::RemplirBudgets and keeps the result in m_budgets. Each edit of a box is parsed, written
 * through Budgets::enregistrerInvestissement, then the budgets are reread and every grid is
 * redrawn. m_budgets also holds the amount a box falls back to when its text is refused or the
 * write fails, and m_charge keeps edits from acting before a load has run.
 */
#include "treasury/h1_FrmplanTresorerie.h"
#include "balance/logic/Passif.h"
#include "core/Nombres.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "shell/Messages.h"
#include "storage/VG.h"
#include "treasury/h_Budget.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace Controles;

namespace {

constexpr int X = 40;
constexpr int Legende = 340;

// Copies the three yearly amounts, first year first, into the row form a grid takes.
std::vector<Currency> v(const Budgets::Annees &a) { return {a[0], a[1], a[2]}; }

// The open simulation's project, balance-sheet and first income-statement ids, as held in VG.
Simulation::Identifiants simulation() { return {VG.PJT_id, VG.BIL_id, VG.CDR_id}; }

// An investment box as it is being typed: the lone decimal comma (the user typing ",5") counts as 0
// until the digits come; an emptied box is 0.
std::optional<Currency> lireInvestissement(const QString &texte)
{
    const QString t = texte.trimmed();
    // The comparison is made after trimming, while the parse below gets the text as typed.
    if (t == QLatin1String(",") || t == QLatin1String("."))
        return Currency();
    return Nombres::lireMontantPositifOuZero(texte);
}

} // namespace

h1_FrmplanTresorerie::h1_FrmplanTresorerie(QWidget *parent) : EcranEtape(9, parent)
{
    setObjectName(QStringLiteral("h1_FrmplanTresorerie"));
    setWindowTitle(QStringLiteral("Plan de tresorerie"));
    Label2 = titre(QStringLiteral("Plan de tresorerie"), X, 12, 600);
    Label2->setObjectName(QStringLiteral("Label2"));
    const MesuresGrille m = BudgetEcran::mesures(Legende);

    BudgetEcran::entete(this, "Label3", QStringLiteral("Budget des encaissements"), X, 56, 600);
    GrilleEncaissements = new GrilleMontants(this, "GrilleEncaissements", X, 80, m);
    GrilleEncaissements->entetes(BudgetEcran::annees());
    GrilleEncaissements->ajouterLigne("lblCA", QStringLiteral("CA TTC"));

    BudgetEcran::entete(this, "Label4", QStringLiteral("Budget des achats"), X, 146, 600);
    GrilleAchats = new GrilleMontants(this, "GrilleAchats", X, 170, m);
    GrilleAchats->ajouterLigne("lblCr", QStringLiteral("Coût de revient TTC"));
    lblAchatsIndetermines = BudgetEcran::note(this, "lblAchatsIndetermines", X, 198, Legende + 3 * m.largeurColonne);

    BudgetEcran::entete(this, "Label5", QStringLiteral("Budget des investissements"), X, 228, 600);
    libelle(this, "Label6", QStringLiteral("Investissemnt TTC en cours d'exercice"), X, 256, Legende, 24);
    for (int k = 0; k < 3; ++k) {
        // Box k sits under grid column k. With a 100-wide column, box 2 starts at 40 + 340 + 200 +
        // 20 = 600 and is 80 wide.
        const int x = X + Legende + k * m.largeurColonne;
        txtGetInv[k] = zoneMontant(this, QByteArray("txtGetInv" + QByteArray::number(k + 1)).constData(), x + 20, 255,
                                   m.largeurColonne - 20, 10);
        txtGetInv[k]->setText(QStringLiteral("0"));
        // textEdited is emitted only for the user's typing, not for setText, so filling the boxes
        // in charger writes nothing. k + 1 turns the index into the year number 1 to 3.
        connect(txtGetInv[k], &QLineEdit::textEdited, this, [this, k] { investissementModifie(k + 1); });
    }
    GrilleInvestissements = new GrilleMontants(this, "GrilleInvestissements", X, 284, m);
    GrilleInvestissements->ajouterLigne("lblInv", QStringLiteral("Investissement TTC de départ"));

    BudgetEcran::entete(this, "Label7", QStringLiteral("Budget de TVA"), X, 324, 600);
    GrilleTva = new GrilleMontants(this, "GrilleTva", X, 348, m);
    GrilleTva->ajouterLigne("lblTVAC", QStringLiteral("TVA collectée"));
    GrilleTva->ajouterLigne("lblTVAD", QStringLiteral("TVA déductible"));
    GrilleTva->ajouterLigne("lblTVAP", QStringLiteral("TVA à payer"), true);

    Imprimer->hide();
}

void h1_FrmplanTresorerie::charger()
{
    // Edits are ignored while the boxes are refilled, and the flag is set back whether or not the
    // action completes.
    m_charge = false;
    Action::executer(this, [this] {
        m_budgets = Budgets::RemplirBudgets(simulation());
        for (int k = 0; k < 3; ++k)
            txtGetInv[k]->setText(Nombres::saisie(m_budgets.INV[size_t(k)]));
        afficher(m_budgets);
    });
    m_charge = true;
}

void h1_FrmplanTresorerie::afficher(const Budgets::Encaissements &e)
{
    GrilleEncaissements->remplir(0, v(e.CA));
    GrilleAchats->remplir(0, v(e.Cr));
    // The note's text is set on each display, but the note is shown only when e.achatsIndetermines
    // is set.
    lblAchatsIndetermines->setText(Budgets::texteAchatsIndetermines());
    lblAchatsIndetermines->setVisible(e.achatsIndetermines);
    GrilleInvestissements->remplir(0, v(e.Inv));
    GrilleTva->remplir(0, v(e.TVAC));
    GrilleTva->remplir(1, v(e.TVAD));
    GrilleTva->remplir(2, v(e.TVAP));
}

void h1_FrmplanTresorerie::investissementModifie(int annee)
{
    // Edits that arrive before the first load, or during one, are ignored.
    if (!m_charge)
        return;
    QLineEdit *z = txtGetInv[annee - 1];
    const std::optional<Currency> montant = lireInvestissement(z->text());
    if (!montant) {
        // Nothing is written: the box gets back the amount stored.
        Messages::information(this, QStringLiteral("Message"), Passif::messageMontantInvalide(z->text()));
        z->setText(Nombres::saisie(m_budgets.INV[size_t(annee - 1)]));
        return;
    }
    const bool fait = Action::executer(this, [&] {
        Budgets::enregistrerInvestissement(VG.BIL_id, annee, *montant);
        // The budgets are reread after the write, so every grid shows its figures with the new
        // amount.
        m_budgets = Budgets::encaissements(simulation());
        afficher(m_budgets);
    });
    // On failure the box shows the amount held in m_budgets again instead of the typed text.
    if (!fait)
        z->setText(Nombres::saisie(m_budgets.INV[size_t(annee - 1)]));
}
