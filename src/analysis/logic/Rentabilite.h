#pragma once

#include "core/Currency.h"

#include <QString>
#include <array>

// The two analyses of a simulation's profitability, worked from what steps 2 to 6 stored: the
// break-even point of one year (step 7) and the income statement of the three years with its
// conclusion (step 8). Nothing here is written to the database. Reading throws ErreurSql.
namespace Rentabilite {

// Depreciable assets counted for years 2 and 3: the first ones of the balance sheet, in the order
// they were written.
inline constexpr int ImmosComptees = 20;

// The rows both analyses read, once per computation.
struct Donnees {
    int exercicesLus = 0;                  // compte_resultat rows found (3 in a sound file)
    std::array<Currency, 3> CA{};          // turnover of years 1, 2, 3
    std::array<Currency, 3> SUB{};         // operating subsidies
    std::array<Currency, 3> CH{};          // total charges as step 6 stored them
    std::array<Currency, 3> INT{};         // loan interest, insurance included
    Currency CV;                           // yearly cost of the products of year 1 (12 x sum of quantity x cost)
    std::array<Currency, 26> R{};          // the year-1 charge lines by position (creation order)
    Currency ALLCH;                        // every year-1 charge line
    Currency CHX;                          // year-1 charge lines but loan interest and depreciation
    Currency DOT2, DOT3;                   // depreciation of years 2 and 3
    bool dureeNulle = false;               // a counted asset has a period of 0 (or below)
};
Donnees lire(int PJT_id, int BIL_id, int CDR_id);

// Depreciation of years 2 and 3 from the stored periods (first ImmosComptees assets whose period is
// not 1): amount / period to the ten-thousandth each; a period of 2 counts in year 2 only.
struct Dotations {
    Currency DOT2, DOT3;
    bool dureeNulle = false;   // an asset with an amount and a period of 0 or less: not computable
};
Dotations dotations(int BIL_id);

// One cell of the analyses: an amount, " - " (a share that means nothing) or a figure that cannot
// be worked out from what was typed, shown "—".
struct Case {
    enum class Genre { Montant, Tiret, Indefini };
    Genre genre = Genre::Montant;
    Currency valeur;

    static Case montant(Currency v) { return {Genre::Montant, v}; }
    static Case tiret() { return {Genre::Tiret, Currency()}; }
    static Case indefini() { return {Genre::Indefini, Currency()}; }
    bool estMontant() const { return genre == Genre::Montant; }
    // "1 234,50", " - " or "—".
    QString texte() const;
    friend bool operator==(const Case &a, const Case &b) = default;
};

// ---- Step 7: break-even point of one year ----

struct Seuil {
    int annee = 1;
    // Always refreshed: turnover, variable costs, fixed charges of the year, and "100,00".
    Case CA, CV, Cf;
    // False when the year's turnover is 0: the cells below and the sentence keep what they showed.
    bool complet = false;
    Case PCV, M, PM, PCf, Res, PRes;
    bool aSeuil = false;    // SR was worked out
    Currency SR;            // the break-even turnover of the year, to the cent
    QString phrase;         // the sentence under the table
};
// annee: 1, 2 or 3.
Seuil CalculSeuil(const Donnees &d, int annee);

// ---- Step 8: income statement of years 1 to 3 ----

// Growth of the charges net of loan interest, year 2 over year 1 and year 3 over year 1, kept as
// exact fractions. Worked out only when year 1 has charges other than interest; otherwise the last
// factors worked out stay (none yet: 0). The screen keeps them for the program's run.
struct Croissance {
    Currency num1, num2;
    Currency den = Currency::fromInt(1);
};

struct CompteResultat {
    // Charges, years 1 to 3.
    std::array<Case, 3> achat, achDiv, se, ase, impT, pers, fi, dap, impSoc, ttlCh, benef, totInt;
    // Products, years 1 to 3.
    std::array<Case, 3> ca, sub, perte, ttlPdt;
    bool rentable = false;     // a profit shown in each of the three years
    bool aSeuil = false;       // SR worked out (profitable, turnover and margin not 0)
    Currency SR;               // break-even turnover of year 1, to the cent
    Currency margeSecurite;    // CA1 - SR
    QString conclusion;
};
// Sets VG.SeuilCA when SR is worked out.
CompteResultat etablir(const Donnees &d, Croissance &croissance);
// The growth last worked out during the program's run, which step 8 and the printed income
// statement both use.
Croissance &croissanceRetenue();

} // namespace Rentabilite
