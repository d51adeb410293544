#include "balance/logic/ActifSaisie.h"
#include "core/Decimal.h"
#include "storage/Base.h"

#include <QHash>
#include <QSqlQuery>
#include <limits>

namespace Actif {

namespace {

// n / d rounded half to even, as raw ten-thousandths; CurrencyOverflow when it does not fit.
Currency quotient(__int128 n, __int128 d)
{
    const __int128 q = Decimal::divRoundEven(n, d);
    if (q > std::numeric_limits<int64_t>::max() || q < std::numeric_limits<int64_t>::min())
        throw CurrencyOverflow();
    return Currency::fromRaw(static_cast<int64_t>(q));
}

Currency enCentimes(Currency c) { return c.roundedToCents(); }

// 1 + rate / 100 as a fraction over one million: the rate is in ten-thousandths of a percent.
constexpr int64_t Million = 1000000;

} // namespace

Currency facteurTva() { return Currency::fromRaw(11960); }

Currency ttcDepuisHt(Currency ht, bool tva)
{
    if (!tva)
        return enCentimes(ht);
    // ht.raw x 1,196 ten-thousandths, then to cents: ht.raw x 1196 / 100000 cents.
    return quotient(static_cast<__int128>(ht.raw()) * 1196, 100000) * 100;
}

Currency htDepuisTtc(Currency ttc, bool tva)
{
    if (!tva)
        return enCentimes(ttc);
    // ttc.raw / 1,196 ten-thousandths, then to cents: ttc.raw x 10 / 1196 cents.
    return quotient(static_cast<__int128>(ttc.raw()) * 10, 1196) * 100;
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
        l.tva = q.value(3).isNull() || q.value(3).toDouble() == 1.0;
        lignes.push_back(l);
    }
    return lignes;
}

void enregistrerImmos(int BIL_id, int TIM_id, const std::vector<LigneImmo> &lignes)
{
    Transaction t;
    // Depreciation periods set on the depreciation step, by line name, in order.
    QHash<QString, QList<QVariant>> periodes;
    {
        QSqlQuery q = Sql::executer(
            QStringLiteral("SELECT IMO_nom, IMO_taux FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = ? ORDER BY IMO_id;"),
            {BIL_id, TIM_id});
        while (q.next())
            periodes[q.value(0).toString()].append(q.value(1));
    }
    Sql::executer(QStringLiteral("DELETE FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = ?;"), {BIL_id, TIM_id});
    for (const LigneImmo &l : lignes) {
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
    t.valider();
}

Financieres lireFinancieres(int BIL_id)
{
    Financieres f;
    QSqlQuery q = Sql::executer(
        QStringLiteral("SELECT IMO_montantttc FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = 3 ORDER BY IMO_id LIMIT 2;"),
        {BIL_id});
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
        if (i < ids.size())
            Sql::executer(QStringLiteral("UPDATE immo SET IMO_montantttc = ? WHERE IMO_id = ?;"),
                          {Base::enBase(montants[i]), ids[i]});
        else
            Sql::executer(QStringLiteral("INSERT INTO immo (IMO_nom,IMO_montantttc,IMO_BIL_id,IMO_TIM_id) values (?,?,?,3);"),
                          {noms[i], Base::enBase(montants[i]), BIL_id});
    }
    t.valider();
}

Currency lireTresorerie(int BIL_id)
{
    return Base::monnaie(Sql::valeur(
        QStringLiteral("SELECT IMO_montantttc FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = 4 ORDER BY IMO_id LIMIT 1;"),
        {BIL_id}));
}

void enregistrerTresorerie(int BIL_id, Currency montant)
{
    Transaction t;
    Sql::executer(QStringLiteral("DELETE FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = 4;"), {BIL_id});
    Sql::executer(QStringLiteral("INSERT INTO immo (IMO_nom,IMO_montantttc,IMO_BIL_id,IMO_TIM_id) values (?,?,?,4);"),
                  {QStringLiteral("Trésorerie de sécurité"), Base::enBase(montant), BIL_id});
    t.valider();
}

Currency totalStock(Currency prixUnitaire, qint64 quantite, Currency taux)
{
    // quantity x unit price.raw x (1000000 + rate.raw) / 1000000
    return quotient(static_cast<__int128>(quantite) * prixUnitaire.raw() * (Million + taux.raw()), Million);
}

std::optional<Currency> prixUnitaireStock(Currency total, qint64 quantite, Currency taux)
{
    const __int128 facteur = static_cast<__int128>(Million) + taux.raw();
    if (quantite == 0 || facteur <= 0)
        return std::nullopt;
    // total.raw x 100 / ((1000000 + rate.raw) x quantity) units, so x 10000 for cents.
    return quotient(static_cast<__int128>(total.raw()) * 10000, facteur * quantite) * 100;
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
        l.taux = q.value(4).isNull() ? QVariant() : QVariant(q.value(4).toDouble());
        lignes.push_back(l);
    }
    return lignes;
}

void enregistrerStocks(int BIL_id, const QString &type, const std::vector<LigneStock> &lignes)
{
    Transaction t;
    Sql::executer(QStringLiteral("DELETE FROM stock WHERE STK_BIL_id = ? AND STK_type = ?;"), {BIL_id, type});
    for (const LigneStock &l : lignes)
        Sql::executer(QStringLiteral("INSERT INTO stock (STK_type,STK_nom,STK_montantht,STK_montantttc,STK_quantite,STK_tva,STK_BIL_id) "
                                     "values (?,?,?,?,?,?,?);"),
                      {type, l.nom, Base::enBase(l.prixht), Base::enBase(l.total), l.quantite, l.taux, BIL_id});
    t.valider();
}

} // namespace Actif
