#pragma once

#include "core/Currency.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The liabilities of the opening balance sheet: the capital rows of kinds 1 to 3, the figures
// of the liabilities summary and the yearly repayments the treasury budgets need.
namespace Passif {

// Kinds of capital row (typeCAP ids).
enum TypeCapital { CapitalPersonnel = 1, Subventions = 2, ComptesCourants = 3 };

// One capital row. Kind 1: amounts paid up in years 1 to 5. Kinds 2 and 3: repayments of
// years 1 to 3 in annee[0..2], the total received in annee[3], annee[4] always 0.
struct LigneCapital {
    int id = 0;
    Currency annee[5];
    Currency somme() const { return annee[0] + annee[1] + annee[2] + annee[3] + annee[4]; }
};

// The row of that kind of the balance sheet (the first one should there be several).
std::optional<LigneCapital> lireCapital(int BIL_id, int TCA_id);
// Creates an empty row of that kind and returns its id.
int creerCapital(int BIL_id, int TCA_id);
// Kind 1: writes the five yearly amounts, each rounded to cents.
void ecrireVersements(int CAP_id, int BIL_id, const Currency (&annees)[5]);
// Kinds 2 and 3: writes the repayment plan and the total (rounded to cents) into the row of
// that kind, creating it when there is none; never a second row of the kind.
void enregistrerPlan(int BIL_id, int TCA_id, Currency y1, Currency y2, Currency y3, Currency total);
// Deletes one capital row of any kind (the liabilities dialogs); its associates go with it.
void supprimerCapital(int CAP_id);

// A plan of yearly amounts typed into boxes (repayments of subsidies or current accounts, capital
// paid up over five years), read and checked as it will be stored: every year and the total
// rounded to cents, an empty box 0, a year left at 0 kept as 0 whatever year it is.
enum class RegleSomme {
    AuPlusLeTotal,    // repayments: no more than the total received
    EgaleAuTotal,     // capital: the years make up the total exactly
};
struct PlanSaisi {
    std::vector<Currency> annees;            // as stored, one per box
    Currency total;                          // as stored
    Currency somme;                          // of the years as stored
    std::optional<QString> montantInvalide;  // the first box holding no usable amount, as typed
    bool sommeRefusee = false;               // the years do not add up as the rule asks
    bool accepte() const { return !montantInvalide && !sommeRefusee; }
};
PlanSaisi lirePlan(const QStringList &annees, Currency total, RegleSomme regle);

// The amounts of the liabilities summary, each rounded to cents as shown.
struct Montants {
    Currency K1;      // capital paid up in year 1
    Currency K;       // capital over the five years
    Currency Sub;     // repayable subsidies received
    Currency Emp;     // amount borrowed
    Currency Fourn;   // supplier debts (fixed assets and stock)
    Currency CCA;     // associates' current accounts
    // At creation: capital of year 1, subsidies, loans, suppliers and current accounts, each as
    // shown. The capital of the later years does not count.
    Currency Total;
};
Montants montants(int BIL_id);

// Yearly repayments for the treasury budgets: current accounts and repayable subsidies in
// years 1 to 3, and the supplier debts on fixed assets. 0 where there is no row.
struct Plan {
    Currency Mt1CCA, Mt2CCA, Mt3CCA;
    Currency Mt1Aide, Mt2Aide, Mt3Aide;
    Currency MtFrnImmo;
};
Plan plan(int BIL_id);

// Verdict of the opening balance sheet on its two totals (compared to the cent).
enum class Verdict {
    Vide,               // both totals 0: nothing entered yet
    Equilibre,          // equal and not 0
    PassifSuperieur,    // the liabilities over-cover the assets
    PassifInferieur,    // the assets are not covered: the project cannot start
};
Verdict verdict(Currency passif, Currency actif);
// The text shown for a verdict, one line per line of the message.
QString texteVerdict(Verdict v);

// The message for an entry box that does not hold a usable amount.
QString messageMontantInvalide(const QString &texte);

} // namespace Passif

// Yearly repayments of a balance sheet, through its seven outputs. Throws ErreurSql when the
// rows cannot be read.
void PlanTresPassif(int BIL_id, Currency &Mt1CCA, Currency &Mt2CCA, Currency &Mt3CCA, Currency &Mt1Aide, Currency &Mt2Aide,
                    Currency &Mt3Aide, Currency &MtFrnImmo);
