#pragma once

#include "core/Currency.h"

#include <QString>
#include <optional>
#include <vector>

// Supplier debts of the opening balance sheet (dette_fourn rows, all of kind 1 "Fournisseur"):
// per supplier, what is owed on fixed assets and on stock, VAT included.
namespace PassifFournisseur {

struct Dette {
    int id = 0;
    QString nom;
    Currency immo;    // owed on fixed assets
    Currency stock;   // owed on stock
};

// The suppliers of a balance sheet, in id order.
std::vector<Dette> dettes(int BIL_id);
// Sum of both amounts over every supplier.
Currency totalDettes(int BIL_id);

// The supplier whose name is exactly `nom` (case counts): the one a save updates.
std::optional<Dette> trouverExact(int BIL_id, const QString &nom);
// The supplier a name designates, case not counting: the one chosen in the list (`idChoisi`)
// when it still bears exactly that name, otherwise the one of exactly that name, otherwise the first
// whose name differs only in case.
std::optional<Dette> trouver(int BIL_id, const QString &nom, int idChoisi = 0);

// Amounts are written rounded to cents.
int ajouter(int BIL_id, const QString &nom, Currency immo, Currency stock);
void modifier(int BIL_id, int DFO_id, const QString &nom, Currency immo, Currency stock);
void supprimer(int BIL_id, int DFO_id);

} // namespace PassifFournisseur
