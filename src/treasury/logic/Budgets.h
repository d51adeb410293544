#pragma once

#include "core/Currency.h"
#include "shell/logic/Simulation.h"

#include <QString>
#include <array>

// The three budgets of the last steps, years N, N+1 and N+2: receipts, purchases, investments and
// VAT (step 9), disbursements (step 10) and treasury carried from year to year (step 11). Every
// amount is as its cell shows it, rounded to cents, unless said otherwise. Every function reading or
// writing the database throws ErreurSql when it fails.
namespace Budgets {

using Annees = std::array<Currency, 3>;

// Capital row kind holding the investments incl. VAT typed on step 9 ('invTTC').
inline constexpr int TypeInvestissements = 4;

// Step 9.
struct Encaissements {
    Annees CA;            // turnover incl. VAT plus the subsidies
    Annees Cr;            // purchases of goods incl. VAT
    // The products have a cost but the purchases cannot be carried over the years: the turnover of
    // year N or N+1 is not positive. The row then stays 0.
    bool achatsIndetermines = false;
    Annees INV;           // investments incl. VAT typed for each year, as stored
    Annees Inv;           // opening investments still owed to suppliers, paid in year N (others 0)
    Annees TVAC;          // VAT collected
    Annees TVAD;          // VAT deductible
    Annees TVAP;          // VAT to pay, 0 when the deductible VAT is larger (no credit is carried)
};

// Step 10.
struct Decaissements {
    Annees Chtva;         // fixed charges subject to VAT, incl. VAT
    Annees ChNtva;        // fixed charges not subject to VAT (loan interest and depreciation left out)
    Annees Emp;           // loan payments, interest and insurance included
    Annees AR;            // repayable subsidies
    Annees CCA;           // associates' current accounts
    Currency G2, G3;      // growth of the total charges, CH2 / CH1 and CH3 / CH1, 4 decimals; 0 when CH1 is 0
};

// Step 11.
struct Tresorerie {
    Annees Tdepart;       // opening treasury; years N+1 and N+2 carry the final treasury of the year before
    Annees CA;            // receipts
    Annees Cr;            // purchases incl. VAT: twelve months at the month's cost incl. VAT (4 decimals)
    bool achatsIndetermines = false;
    Annees ch;            // fixed charges incl. VAT
    Annees tva;           // VAT to pay
    Annees Inv;           // investments incl. VAT
    Annees EAC;           // loans, repayable subsidies and current accounts
    Annees Tfinale;       // final treasury
    bool equilibre = false;     // every final treasury above 0
    bool troisMois = false;     // balanced, and year N ends with more than three months of fixed charges
    QString conclusion;
};

// The sentences of step 11.
QString texteDesequilibre();
QString texteEquilibre();
QString texteTroisMois();
// The note shown instead of purchases that cannot be worked out.
QString texteAchatsIndetermines();

// Step 9 on opening: creates the simulation's investments row when it has none (five years at 0,
// in one transaction), then computes.
Encaissements RemplirBudgets(const Simulation::Identifiants &ids);
// Step 9 computed from what is stored, writing nothing.
Encaissements encaissements(const Simulation::Identifiants &ids);
// Stores the investment incl. VAT of year `annee` (1 to 3) as typed, into every row of the kind,
// creating the row first should there be none.
void enregistrerInvestissement(int BIL_id, int annee, Currency montant);

// Step 10.
Decaissements RemplirDecaissements(const Simulation::Identifiants &ids);

// Step 11.
Tresorerie RemplirTresorerie(const Simulation::Identifiants &ids);

} // namespace Budgets
