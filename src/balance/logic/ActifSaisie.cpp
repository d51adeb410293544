/*
 * Reads and rewrites one balance sheet's asset lines in the immo and stock tables, and converts
 * prices between excluding and including VAT. The immo rows are split by IMO_TIM_id: 1 and 2 are
 * fixed assets, 3 financial and 4 treasury. Stock rows are split by STK_type. Each of the four
 * writers opens a Transaction, changes the rows, then runs verifierTotaux before valider, so a
 * CurrencyOverflow thrown while adding the totals leaves the stored rows as they were. The price
 * helpers each round once, through Currency::mulDiv.
 */
#include "balance/logic/ActifSaisie.h"
#include "balance/logic/ActifTotaux.h"
#include "income/logic/Taux.h"
#include "storage/Base.h"

#include <QHash>
#include <QSqlQuery>

namespace Actif {

namespace {

// Without VAT both prices are this same rounded figure, so 12,345 HT gives 12,34 TTC (halves to
// even).
Currency enCentimes(Currency c) { return c.roundedToCents(); }

// Inside a write, before it is validated: the screens that show the asset totals must be able to
// add them. Throws CurrencyOverflow otherwise, and the write is rolled back.
void verifierTotaux(int BIL_id)
{
    // Each screen rounds at different labels, so the three modes can reach different running
    // figures. All three are added up here so that no screen meets an overflow later.
    for (Libelles l : {Libelles::EtapeActif, Libelles::BilanDepart, Libelles::SansFormat})
        RemplirTotaux(BIL_id, l);
}

} // namespace

Currency ttcDepuisHt(Currency ht, bool tva)
{
    // Example with VAT: 100,00 HT gives 100,00 x 119,6 / 100 = 119,60 TTC.
    if (!tva)
        return enCentimes(ht);
    // ht x (100 + 19,6) / 100, rounded once, to cents.
    return Currency::mulDiv(ht, Taux::Cent + Taux::Tva, Taux::Cent, 2);
}

Currency htDepuisTtc(Currency ttc, bool tva)
{
    // Example with VAT: 119,60 TTC gives 119,60 x 100 / 119,6 = 100,00 HT.
    if (!tva)
        return enCentimes(ttc);
    // ttc x 100 / (100 + 19,6), rounded once, to cents.
    return Currency::mulDiv(ttc, Taux::Cent, Taux::Cent + Taux::Tva, 2);
}

std::vector<LigneImmo> lireImmos(int BIL_id, int TIM_id)
{
    std::vector<LigneImmo> lignes;
    QSqlQuery q = Sql::executer(
        QStringLiteral("SELECT IMO_nom, IMO_montantht, IMO_montantttc, IMO_tva FROM immo "
                       "WHERE IMO_BIL_id = ? AND IMO_TIM_id = ? ORDER BY IMO_id;"),
        {BIL_id, TIM_id});
    while (q.next()) {
        LigneImmo l;
        l.nom = q.value(0).toString();
        l.ht = Base::monnaie(q.value(1));
        l.ttc = Base::monnaie(q.value(2));
        // A null IMO_tva reads as true, so the dialog offers such a line with VAT. RemplirTotaux
        // instead counts no VAT for a null. enregistrerImmos always writes 0 or 1, so the two
        // readings agree once the lines have been saved from here.
        l.tva = q.value(3).isNull() || q.value(3).toDouble() == 1.0;
        lignes.push_back(l);
    }
    return lignes;
}

void enregistrerImmos(int BIL_id, int TIM_id, const std::vector<LigneImmo> &lignes)
{
    // The read of the periods, the delete, the inserts and the total check all run inside this
    // transaction. A throw before valider keeps none of them.
    Transaction t;
    // Depreciation periods set on the depreciation step, by line name, in order.
    QHash<QString, QList<QVariant>> periodes;
    {
        // The periods are read before the DELETE below removes the rows that hold them.
        QSqlQuery q = Sql::executer(
            QStringLiteral("SELECT IMO_nom, IMO_taux FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = ? ORDER BY IMO_id;"),
            {BIL_id, TIM_id});
        while (q.next())
            periodes[q.value(0).toString()].append(q.value(1));
    }
    Sql::executer(QStringLiteral("DELETE FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = ?;"), {BIL_id, TIM_id});
    for (const LigneImmo &l : lignes) {
        // takeFirst consumes the periods of a repeated name in order. With stored "PC" (36) and
        // "PC" (60), new lines "PC", "PC", "PC" get 36, then 60, then no IMO_taux, which leaves
        // the column to its default.
        QList<QVariant> &p = periodes[l.nom];
        if (p.isEmpty()) {
            Sql::executer(QStringLiteral("INSERT INTO immo (IMO_nom,IMO_montantht,IMO_montantttc,IMO_tva,IMO_BIL_id,IMO_TIM_id) "
                                         "values (?,?,?,?,?,?);"),
                          {l.nom, Base::enBase(l.ht), Base::enBase(l.ttc), l.tva ? 1 : 0, BIL_id, TIM_id});
        } else {
            Sql::executer(QStringLiteral("INSERT INTO immo (IMO_nom,IMO_montantht,IMO_montantttc,IMO_tva,IMO_taux,IMO_BIL_id,IMO_TIM_id) "
                                         "values (?,?,?,?,?,?,?);"),
                          {l.nom, Base::enBase(l.ht), Base::enBase(l.ttc), l.tva ? 1 : 0, p.takeFirst(), BIL_id, TIM_id});
        }
    }
    // This check runs after every insert and before valider, so an overflow throws while the rows
    // can still be rolled back.
    verifierTotaux(BIL_id);
    t.valider();
}

Financieres lireFinancieres(int BIL_id)
{
    Financieres f;
    QSqlQuery q = Sql::executer(
        QStringLiteral("SELECT IMO_montantttc FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = 3 ORDER BY IMO_id LIMIT 2;"),
        {BIL_id});
    // A kind-3 line that does not exist leaves its field at its default (zero). A third or later
    // kind-3 line is not read.
    if (q.next())
        f.actions = Base::monnaie(q.value(0));
    if (q.next())
        f.caution = Base::monnaie(q.value(0));
    return f;
}

void enregistrerFinancieres(int BIL_id, const Financieres &f)
{
    Transaction t;
    QList<int> ids;
    {
        QSqlQuery q = Sql::executer(
            QStringLiteral("SELECT IMO_id FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = 3 ORDER BY IMO_id LIMIT 2;"), {BIL_id});
        while (q.next())
            ids.append(q.value(0).toInt());
    }
    const QString noms[2] = {QStringLiteral("Titres de participation (actions)"), QStringLiteral("Caution pour local")};
    const Currency montants[2] = {f.actions, f.caution};
    for (int i = 0; i < 2; ++i) {
        // The existing rows are matched by id order. With one stored line, actions updates that
        // line and the caution line is inserted with its standard name.
        if (i < ids.size())
            Sql::executer(QStringLiteral("UPDATE immo SET IMO_montantttc = ? WHERE IMO_id = ?;"),
                          {Base::enBase(montants[i]), ids[i]});
        else
            Sql::executer(QStringLiteral("INSERT INTO immo (IMO_nom,IMO_montantttc,IMO_BIL_id,IMO_TIM_id) values (?,?,?,3);"),
                          {noms[i], Base::enBase(montants[i]), BIL_id});
    }
    verifierTotaux(BIL_id);
    t.valider();
}

Currency lireTresorerie(int BIL_id)
{
    // Only the first kind-4 line by id is read. enregistrerTresorerie keeps exactly one.
    return Base::monnaie(Sql::valeur(
        QStringLiteral("SELECT IMO_montantttc FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = 4 ORDER BY IMO_id LIMIT 1;"),
        {BIL_id}));
}

void enregistrerTresorerie(int BIL_id, Currency montant)
{
    Transaction t;
    // Deleting every kind-4 line first leaves exactly one after the insert.
    Sql::executer(QStringLiteral("DELETE FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = 4;"), {BIL_id});
    Sql::executer(QStringLiteral("INSERT INTO immo (IMO_nom,IMO_montantttc,IMO_BIL_id,IMO_TIM_id) values (?,?,?,4);"),
                  {QStringLiteral("Trésorerie de sécurité"), Base::enBase(montant), BIL_id});
    verifierTotaux(BIL_id);
    t.valider();
}

Currency totalStock(Currency prixUnitaire, qint64 quantite, Currency taux)
{
    // quantity x unit price x (100 + rate) / 100, rounded once. With a rate of 0 or more the total
    // is at least quantity x unit price, so that product overflows only when the total would.
    return Currency::mulDiv(prixUnitaire * quantite, Taux::Cent + taux, Taux::Cent);
}

std::optional<Currency> prixUnitaireStock(Currency total, qint64 quantite, Currency taux)
{
    const Currency facteur = Taux::Cent + taux;
    // A zero quantity or a factor at or below zero (rate at or below -100) would divide by zero or
    // give a negative price, so no price is returned.
    if (quantite == 0 || facteur <= Currency())
        return std::nullopt;
    // total x 100 / ((100 + rate) x quantity), rounded once, to cents.
    return Currency::mulDiv(total, Taux::Cent, facteur * quantite, 2);
}

std::vector<LigneStock> lireStocks(int BIL_id, const QString &type)
{
    std::vector<LigneStock> lignes;
    QSqlQuery q = Sql::executer(
        QStringLiteral("SELECT STK_nom, STK_montantht, STK_montantttc, STK_quantite, STK_tva FROM stock "
                       "WHERE STK_BIL_id = ? AND STK_type = ? ORDER BY STK_id;"),
        {BIL_id, type});
    while (q.next()) {
        LigneStock l;
        l.nom = q.value(0).toString();
        l.prixht = Base::monnaie(q.value(1));
        l.total = Base::monnaie(q.value(2));
        l.quantite = q.value(3).toLongLong();
        // A null rate stays a null QVariant, so enregistrerStocks writes it back as null rather
        // than as 0.
        l.taux = q.value(4).isNull() ? QVariant() : QVariant(q.value(4).toDouble());
        lignes.push_back(l);
    }
    return lignes;
}

void enregistrerStocks(int BIL_id, const QString &type, const std::vector<LigneStock> &lignes)
{
    Transaction t;
    // The lines of this type are replaced wholesale, in the given order, so their ids follow that
    // order for the ORDER BY of the readers.
    Sql::executer(QStringLiteral("DELETE FROM stock WHERE STK_BIL_id = ? AND STK_type = ?;"), {BIL_id, type});
    for (const LigneStock &l : lignes)
        Sql::executer(QStringLiteral("INSERT INTO stock (STK_type,STK_nom,STK_montantht,STK_montantttc,STK_quantite,STK_tva,STK_BIL_id) "
                                     "values (?,?,?,?,?,?,?);"),
                      {type, l.nom, Base::enBase(l.prixht), Base::enBase(l.total), l.quantite, l.taux, BIL_id});
    verifierTotaux(BIL_id);
    t.valider();
}

} // namespace Actif
