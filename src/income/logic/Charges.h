#pragma once

#include "core/Currency.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The yearly charges of a simulation (step 6 and its dialogs): the 26 charge lines of year 1,
// their category totals, the tax or social charge on the profit and the charge totals of the
// three years. Every function reading or writing the database throws ErreurSql when it fails.
namespace Charges {

// CHA_taxe of a charge line bearing VAT (1 + the VAT rate, 1,196) and of one that does not.
double facteurAvecTva();
inline constexpr double FacteurSansTva = 1.0;

enum Categorie {
    Achats = 1,
    ServicesExterieurs = 2,
    ImpotsTaxes = 3,
    Personnel = 4,
    Emprunts = 5,
    Amortissements = 6,
    ApresBenefice = 7,
};

struct Ligne {
    const char *nom;      // CHA_nom, exactly as stored
    bool tva;             // CHA_taxe 1,196 when true, 1 otherwise
    int categorie;        // CHA_CCH_id
};
// The 26 lines of year 1, in creation order.
const std::vector<Ligne> &lignes();

// Names of two lines the step writes itself, and of the depreciation line.
QString nomLigneEmprunt();
QString nomLigneApresBenefice();
QString nomLigneAmortissements();

// Creates the 26 lines of the year-1 income statement when it has none, in one transaction.
// True when it created them.
bool CreerLignesCharges(int CDR_id);
// The same within the caller's transaction.
bool creerLignesSiAbsentes(int CDR_id);

// Amount of one line (0 when missing).
Currency montantLigne(int CDR_id, const QString &nom);

// Sum of the lines of a category, rounded to cents as the summary shows it.
Currency totalCategorie(int CDR_id, int categorie);

// The five amounts of the summary that the dialogs fill, each rounded to cents as shown.
struct Resume {
    Currency achats;            // category 1
    Currency services;          // category 2
    Currency impots;            // category 3
    Currency personnel;         // the staff line
    Currency amortissements;    // category 6
    Currency total() const { return achats + services + impots + personnel + amortissements; }
};
Resume resume(int CDR_id);

// Yearly cost of the products sold: 12 x sum of cost x quantity over the year-1 products.
Currency coutProduits(int CDR_id);

// Stores the year-1 loan interest in the loan line.
void enregistrerInterets(int CDR_id, Currency interetAnnee1);

// ---- Legal form ----

enum class Regime {
    ImpotSocietes,      // "SARL", "SNC", "SA", "SAS"
    ChargesSociales,    // "Entreprise individuelle", "Profession libérale"
    Aucun,              // any other form ("EURL")
};
Regime regime(const QString &forme);
QString lireForme(int PJT_id);

// ---- Growth rate of the fixed charges ----

// The rate box: an empty box is 0; a number is applied as a whole number, halves to even (2,5
// gives 2). Nothing for a text that is not a number, a fall beyond -100 % or a rate that does
// not fit the column.
std::optional<int> lireTauxCroissance(const QString &texte);

// Stores the growth rate (whole percent) in the year-1 row CDR_id.
void enregistrerTaux(int CDR_id, int taux);

// ---- Leaving the step forward ----

struct Cloture {
    Currency S5;                 // the five amounts of the summary (loan interest excluded)
    Currency coutProduits;       // yearly cost of the products sold
    Currency benefice;           // year-1 profit, 0 when it is a loss
    Regime regime = Regime::Aucun;
    Currency apresBenefice;      // stored in the after-profit line: the tax (to cents), the
                                 // social charges (to the ten-thousandth) or 0
    double chargesSociales = 0;  // the owner's social charges unrounded, as the notice tells them
    Currency S6;                 // S5 + year-1 interest + after-profit charge
    int taux = 0;                // growth rate applied, whole percent
    std::array<Currency, 3> interets;
    std::array<Currency, 3> totaux;   // CDR_total_charge of years 1, 2, 3
};

// The figures of leaving forward, from what is stored and the loan totals given, writing nothing.
Cloture calculerCloture(int PJT_id, int CDR_id, int taux, const std::array<Currency, 3> &interets);

// Computes as above with the loans of the balance sheet BIL_id and stores, in one transaction,
// the growth rate (year 1), the after-profit line (0 for a form without such a charge) and the
// three yearly charge totals.
Cloture cloturer(int PJT_id, int BIL_id, int CDR_id, int taux);

// ---- The three charge dialogs ----

enum class Dialogue { Achats, Services, Impots };
int categorie(Dialogue d);
// Names of the lines of a dialog, in the order of its boxes.
std::vector<QString> lignesDialogue(Dialogue d);
// Their amounts, in the same order.
std::vector<Currency> lireDialogue(int CDR_id, Dialogue d);
// The largest yearly amount a charge line takes, 999 999 999,99 €: a figure beyond is taken for a
// typing error rather than carried into every total of the later steps.
inline constexpr Currency MontantMaximum = Currency::fromRaw(int64_t(99'999'999'999) * 100);
// The amount of one box: a non-negative amount up to MontantMaximum, an empty box being 0.
std::optional<Currency> lireSaisie(const QString &texte);
// Index of the first box whose text lireSaisie refuses, or -1; `montants` receives the amounts read.
int lireSaisies(const std::vector<QString> &textes, std::vector<Currency> &montants);
// Why the text typed in a box is refused; `ou` names the box ("Eau").
QString messageRefus(const QString &texte, const QString &ou);
// Stores the amounts (in box order) into the lines, in one transaction, and returns the category
// total rounded to cents as the summary shows it.
Currency validerDialogue(int CDR_id, Dialogue d, const std::vector<Currency> &montants);

} // namespace Charges
