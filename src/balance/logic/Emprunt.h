#pragma once

#include "core/Currency.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// Bank loans of the opening balance sheet: constant monthly payments, the borrowing rate and the
// insurance rate added into one monthly rate. Every amount is a Currency (4 decimals) and so is
// the monthly rate itself (5 % + 0,36 % gives 0,0045, not 0,00446667): each step below inherits
// that rounding, which is how the figures shown to the user are made.
namespace Emprunt {

// (annual rate + annual insurance rate) / 100 / 12, worked in floating point, then held as a
// Currency (4 decimals, halves to even).
Currency tauxMensuel(double tauxAnnuel, double tauxAssurance);
Currency tauxMensuel(Currency tauxAnnuel, Currency tauxAssurance);

// x to the power n, each product rounded to 4 decimals; n = 0 gives 1.
Currency TabAmortPuissance(Currency x, int n);
// Constant monthly payment of `montant` over n months at monthly rate r (r not 0):
// montant x r / (1 - 1 / (1 + r)^n), rounded to 2 decimals (halves to even).
Currency TabAmortCalcMens(Currency montant, Currency r, int n);
// Interest of one month on the capital still due: K x r (4 decimals).
Currency TabAmortCalcInt(Currency K, Currency r);
// Principal repaid by one payment: M - i.
Currency TabAmortCalcAmort(Currency M, Currency i);
// Capital still due after repaying a; below 1 euro it counts as repaid (0).
Currency TabAmortCalcKrest(Currency K, Currency a);

// The payment as the schedule uses it: TabAmortCalcMens when r is not 0, otherwise
// montant / n (4 decimals, not rounded to cents). n must be at least 1.
Currency mensualite(Currency montant, Currency r, int n);

// Months of the loan falling in years 1, 2 and 3; year 1 is the calendar year of the start,
// counted from the start month inclusive. Months beyond year 3 are not counted.
struct MoisParAnnee {
    int Y1 = 0, Y2 = 0, Y3 = 0;
};
MoisParAnnee moisParAnnee(int moisDepart, int duree);

// Longest loan the dialog takes, in months (thirty years): three digits in the duration box.
constexpr int DureeMaxMois = 360;

// One stored loan (an emprunt row).
struct Pret {
    int id = 0;
    QString banque;
    QDate depart;
    Currency montant;
    Currency taux;        // annual borrowing rate, in percent
    int duree = 0;        // months
    Currency assurance;   // annual insurance rate, in percent
};

// The loans of a balance sheet, in id order (their numbers 1..N on screen).
std::vector<Pret> lister(int BIL_id);
// Sum of the amounts borrowed.
Currency totalEmprunte(int BIL_id);
// Writes a new loan and returns its id; rewrites an existing one (found by id and balance sheet).
int ajouter(int BIL_id, const Pret &p);
void modifier(int BIL_id, const Pret &p);
void supprimer(int BIL_id, int EMT_id);

// The company's creation date (step 1), invalid when not given; nothing when the simulation row
// cannot be found.
std::optional<QDate> dateSociete(int PJT_id);
// A loan starts in the company's first calendar year, on or after its creation date.
bool departAcceptable(const QDate &depart, const QDate &dateSociete);
// Whether the yearly totals and the first-year schedule of this loan can be worked out (false
// when an amount would not fit); a loan that cannot must not be stored, as every later step
// adds its repayments.
bool remboursementsCalculables(const Pret &p);

// Yearly totals of all the loans of a balance sheet, years 1 to 3: payments (insurance
// included) and interest (insurance included). Interest and payments are accumulated with
// their 4 decimals over all loans and rounded to cents once at the end.
struct Totaux {
    Currency MtAnnuiteTot1, MtAnnuiteTot2, MtAnnuiteTot3;
    Currency MtA1Tot, MtA2Tot, MtA3Tot;
};
// The totals of a list of loans (a loan with no month or no valid start counts for nothing).
Totaux totaux(const std::vector<Pret> &prets);
Totaux totaux(int BIL_id);

// The first-year schedule shown in the loan dialog: one line per month of year 1. Each line
// shows its figures rounded to cents, and the capital still due is reduced by the principal as
// shown (rounded), unlike totaux() which carries the unrounded principal.
struct LigneTableau {
    Currency mensualite, interet, amortissement;   // rounded to cents
    Currency capitalRestant;                       // 4 decimals; 0 once below 1 euro
};
struct Tableau {
    std::vector<LigneTableau> lignes;              // Y1 lines (at most 12)
    Currency totalMensualites, totalInterets, totalAmortissements;
};
Tableau tableauPremiereAnnee(Currency montant, Currency r, int duree, int moisDepart);

// The whole schedule of a loan, month by month to its last payment, each line worked exactly as
// the dialog's first-year schedule works it (the first-year schedule is its first lines), with the
// totals of each year of the loan: year 1 is the calendar year of the start, as in moisParAnnee.
struct AnneeEcheancier {
    int annee = 1;                                 // 1 for the start's calendar year
    int premiere = 0, derniere = 0;                // its lines, indexes into lignes (inclusive)
    Currency totalMensualites, totalInterets, totalAmortissements;
};
struct Echeancier {
    std::vector<LigneTableau> lignes;              // one per month, `duree` lines
    std::vector<AnneeEcheancier> annees;
    Currency totalMensualites, totalInterets, totalAmortissements;
};
Echeancier echeancier(Currency montant, Currency r, int duree, int moisDepart);

} // namespace Emprunt

// Yearly loan totals of a balance sheet, for the charges, break-even, income statement and budget
// steps. Throws ErreurSql when the loans cannot be read.
void MtInteretTotal(int BIL_id, Currency &MtAnnuiteTot1, Currency &MtAnnuiteTot2, Currency &MtAnnuiteTot3,
                    Currency &MtA1Tot, Currency &MtA2Tot, Currency &MtA3Tot);
