#pragma once

#include "core/Currency.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

// Pricing of the assets of the opening balance sheet: the price computations of the entry
// dialogs and the reading and writing of their lines. Every write is one transaction, and is
// refused (CurrencyOverflow, nothing kept) when it would leave asset totals too large to add.
namespace Actif {

// ---- Fixed assets (immo rows of kind 1, intangible, and 2, tangible) ----

// Price including VAT (the normal rate, Taux::Tva) from the price excluding VAT, and back, rounded to cents (halves to
// even) as the boxes show them. Without VAT both prices are equal (rounded to cents).
// Throw CurrencyOverflow when the result does not fit.
Currency ttcDepuisHt(Currency ht, bool tva);
Currency htDepuisTtc(Currency ttc, bool tva);

struct LigneImmo {
    QString nom;
    Currency ht;
    Currency ttc;
    bool tva = true;     // a line never priced (IMO_tva empty) reads as bearing VAT
};

// The lines of one kind, in the order they were written.
std::vector<LigneImmo> lireImmos(int BIL_id, int TIM_id);

// Replaces the lines of one kind by `lignes`, in their order. A line keeps the depreciation
// period (IMO_taux) of the stored line of the same name (matched in order when names repeat);
// a new name takes the default period. All or nothing; throws ErreurSql.
void enregistrerImmos(int BIL_id, int TIM_id, const std::vector<LigneImmo> &lignes);

// ---- Financial assets (the two kind-3 lines) and safety treasury (kind 4) ----

struct Financieres {
    Currency actions;    // "Titres de participation (actions)", the first kind-3 line
    Currency caution;    // "Caution pour local", the second
};
Financieres lireFinancieres(int BIL_id);
// Updates the TTC amounts of the two lines in place (a missing line is created with its
// standard name). Other columns are left as they are.
void enregistrerFinancieres(int BIL_id, const Financieres &f);

// TTC amount of the first treasury line (0 when there is none).
Currency lireTresorerie(int BIL_id);
// Leaves exactly one treasury line, "Trésorerie de sécurité", with this amount.
void enregistrerTresorerie(int BIL_id, Currency montant);

// ---- Opening stocks (stock rows of type "1", raw materials, and "2", goods and products) ----

// Line total including VAT: quantity x (unit price x (rate / 100 + 1)), to four decimals.
Currency totalStock(Currency prixUnitaire, qint64 quantite, Currency taux);
// Unit price excluding VAT from the line total: total / (rate / 100 + 1) / quantity, rounded to
// cents. Nothing when the quantity is 0 or the rate is -100 % or less.
std::optional<Currency> prixUnitaireStock(Currency total, qint64 quantite, Currency taux);

struct LigneStock {
    QString nom;
    Currency prixht;     // unit price excluding VAT
    Currency total;      // line total including VAT
    qint64 quantite = 0;
    QVariant taux;       // rate in percent (double), null when the row has none
};

std::vector<LigneStock> lireStocks(int BIL_id, const QString &type);
// Replaces the lines of one type by `lignes`, in their order. All or nothing; throws ErreurSql.
void enregistrerStocks(int BIL_id, const QString &type, const std::vector<LigneStock> &lignes);

} // namespace Actif
