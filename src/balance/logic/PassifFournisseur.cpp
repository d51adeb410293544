/*
 * Reads and writes the supplier debts of a balance sheet in the dette_fourn table. dettes is the
 * single reader; totalDettes, trouverExact and trouver each scan its list in id order. Every write
 * rounds both amounts to cents and filters on the balance sheet, so an id from another sheet
 * changes nothing.
 */
#include "balance/logic/PassifFournisseur.h"
#include "storage/Base.h"

#include <QSqlQuery>

namespace PassifFournisseur {

namespace {
// Kind of debt (typeDette row) of a supplier debt.
constexpr int TypeDetteFournisseur = 1;
}

std::vector<Dette> dettes(int BIL_id)
{
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT DFO_id, DFO_nom, DFO_mtImmo, DFO_mtStock FROM dette_fourn "
                                               "WHERE DFO_BIL_id = ? ORDER BY DFO_id;"),
                                {BIL_id});
    std::vector<Dette> l;
    while (q.next())
        l.push_back({q.value(0).toInt(), q.value(1).toString(), Base::monnaie(q.value(2)), Base::monnaie(q.value(3))});
    return l;
}

Currency totalDettes(int BIL_id)
{
    Currency total;
    for (const Dette &d : dettes(BIL_id))
        total += d.immo + d.stock;
    return total;
}

std::optional<Dette> trouverExact(int BIL_id, const QString &nom)
{
    // The first row with exactly that name wins, case counting, so a later duplicate is never
    // returned.
    for (const Dette &d : dettes(BIL_id))
        if (d.nom == nom)
            return d;
    return std::nullopt;
}

std::optional<Dette> trouver(int BIL_id, const QString &nom, int idChoisi)
{
    const std::vector<Dette> l = dettes(BIL_id);
    // Three passes run in order: the chosen id still bearing the exact name, then the first exact
    // name, then the first case-insensitive match. An idChoisi of 0 skips the first pass.
    for (const Dette &d : l)
        if (idChoisi != 0 && d.id == idChoisi && d.nom == nom)
            return d;
    for (const Dette &d : l)
        if (d.nom == nom)
            return d;
    for (const Dette &d : l)
        if (d.nom.compare(nom, Qt::CaseInsensitive) == 0)
            return d;
    return std::nullopt;
}

int ajouter(int BIL_id, const QString &nom, Currency immo, Currency stock)
{
    // Each new row is stamped with kind TypeDetteFournisseur, and modifier only updates rows of
    // that kind.
    return Sql::inserer(QStringLiteral("INSERT INTO dette_fourn (DFO_nom, DFO_mtImmo, DFO_mtStock, DFO_BIL_id, DFO_TDF_id) "
                                       "VALUES (?, ?, ?, ?, ?);"),
                        {nom, Base::enBase(immo.roundedToCents()), Base::enBase(stock.roundedToCents()), BIL_id,
                         TypeDetteFournisseur});
}

void modifier(int BIL_id, int DFO_id, const QString &nom, Currency immo, Currency stock)
{
    Sql::executer(QStringLiteral("UPDATE dette_fourn SET DFO_nom = ?, DFO_mtImmo = ?, DFO_mtStock = ? "
                                 "WHERE DFO_id = ? AND DFO_BIL_id = ? AND DFO_TDF_id = ?;"),
                  {nom, Base::enBase(immo.roundedToCents()), Base::enBase(stock.roundedToCents()), DFO_id, BIL_id,
                   TypeDetteFournisseur});
}

void supprimer(int BIL_id, int DFO_id)
{
    // Deletion matches the id and the balance sheet only, whatever the kind.
    Sql::executer(QStringLiteral("DELETE FROM dette_fourn WHERE DFO_id = ? AND DFO_BIL_id = ?;"), {DFO_id, BIL_id});
}

} // namespace PassifFournisseur
