#pragma once

#include "core/Currency.h"

#include <QString>
#include <optional>
#include <vector>

// Straight-line depreciation of the fixed assets of the opening balance sheet: a period in whole
// years per asset, and the yearly total stored as the year-1 depreciation charge.
// Every function reading or writing the database throws ErreurSql when it fails.
namespace Amortissements {

// The seven depreciable kinds, by the exact names of the standard asset lines.
const std::vector<QString> &natures();

struct Bien {
    int IMO_id = 0;
    QString nom;          // IMO_nom
    Currency montant;     // IMO_montantht
    int periode = 1;      // IMO_taux, years (a stored period below 1 reads as 1)
};

// The depreciable assets of the balance sheet with an amount other than 0, in the order written.
std::vector<Bien> lister(int BIL_id);

// A typed period: whole years, at least 1. Nothing for 0, an empty box or anything else.
std::optional<int> lirePeriode(const QString &texte);

// Yearly depreciation of one asset as the row shows it: amount / period, unrounded (general
// number format, at most 15 significant digits).
double annuite(Currency montant, int periode);

// Sum of the yearly depreciations, worked from the unrounded quotients and rounded once to four
// decimals (10000 over 3 years gives 10000, not 9999,9999).
Currency total(const std::vector<Bien> &biens);

struct Validation {
    Currency total;           // stored in the depreciation line
    Currency totalAffiche;    // the same, rounded to cents as the summary shows it
};
// Stores the period of each asset of `biens` (found by IMO_id within the balance sheet; a period
// below 1 is not stored) and the yearly total into the year-1 depreciation line, in one
// transaction. The total is worked from the assets as stored with the new periods.
Validation valider(int BIL_id, int CDR_id, const std::vector<Bien> &biens);

} // namespace Amortissements
