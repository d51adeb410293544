/*
 * Reads the depreciable asset lines of a balance sheet from the immo table and works out their
 * yearly straight-line depreciation. lister returns only lines whose name is in natures() and
 * whose amount is not 0. It reads each period from IMO_taux and falls back to 1 for missing or
 * invalid values. total adds the amount/period quotients and rounds once. valider stores the new
 * periods, lists the assets again and computes the total, then writes it to the depreciation
 * charge line, all in one transaction.
 */
#include "income/logic/Amortissements.h"
#include "core/Decimal.h"
#include "core/Nombres.h"
#include "income/logic/Charges.h"
#include "storage/Base.h"

#include <QSqlQuery>
#include <limits>
#include <numeric>

namespace Amortissements {

namespace {

// Sum of a_i / p_i over the assets, exact when the common denominator stays small, otherwise
// with each quotient held to 12 decimals; rounded once to four decimals.
__int128 sommeExacteEnDixMilliemes(const std::vector<Bien> &biens)
{
    // Least common multiple of the periods. For periods 3 and 4 it is 12, so each amount becomes a
    // whole fraction of twelfths.
    __int128 denominateur = 1;
    bool exact = true;
    for (const Bien &b : biens) {
        const long long p = b.periode;
        const long long g = std::gcd(static_cast<long long>(denominateur), p);
        denominateur = denominateur / g * p;
        // Above 10^15 the exact method is dropped. Under this cap, a raw amount times the
        // multiplier stays well inside __int128.
        if (denominateur > static_cast<__int128>(1000000000000000LL)) {
            exact = false;
            break;
        }
    }
    if (exact) {
        __int128 numerateur = 0;
        for (const Bien &b : biens)
            numerateur += static_cast<__int128>(b.montant.raw()) * (denominateur / b.periode);
        return Decimal::divRoundEven(numerateur, denominateur);
    }
    // Each quotient is kept to twelve decimals, the sum is divided back, and it is rounded once,
    // half to even.
    constexpr __int128 Precision = 100000000;   // eight more decimals
    __int128 somme = 0;
    for (const Bien &b : biens)
        somme += Decimal::divRoundEven(static_cast<__int128>(b.montant.raw()) * Precision, b.periode);
    return Decimal::divRoundEven(somme, Precision);
}

} // namespace

const std::vector<QString> &natures()
{
    // "Frais d établissement" with a blank, "Materiel" without accent: the names of the lines
    // created with every simulation. The vehicle line is renamed after the kind of vehicle the
    // user picks in the tangible-assets dialog, and stays depreciable under either name.
    static const std::vector<QString> n = {
        QStringLiteral("Frais d établissement"), QStringLiteral("Terrain"),  QStringLiteral("Constructions"),
        QStringLiteral("Materiel"),              QStringLiteral("Mobilier"), QStringLiteral("Materiel informatique"),
        QStringLiteral("Véhicule"),              QStringLiteral("Véhicule de tourisme"),
        QStringLiteral("Véhicule utilitaire"),
    };
    return n;
}

std::vector<Bien> lister(int BIL_id)
{
    // One "?" per name, so the names are bound as values. BIL_id is appended last, to match the
    // final placeholder.
    QVariantList valeurs;
    QStringList marques;
    for (const QString &nom : natures()) {
        valeurs << nom;
        marques << QStringLiteral("?");
    }
    valeurs << BIL_id;
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT IMO_id, IMO_nom, IMO_montantht, IMO_taux FROM immo "
                                               "WHERE IMO_nom IN (%1) AND IMO_montantht <> 0 "
                                               "AND IMO_BIL_id = ? ORDER BY IMO_id;")
                                    .arg(marques.join(QStringLiteral(", "))),
                                valeurs);
    std::vector<Bien> l;
    while (q.next()) {
        Bien b;
        b.IMO_id = q.value(0).toInt();
        b.nom = q.value(1).toString();
        b.montant = Base::monnaie(q.value(2));
        // A null or out-of-range period reads as 1, so later divisions never use 0 or a value
        // outside an int.
        const qlonglong p = q.value(3).isNull() ? 1 : q.value(3).toLongLong();
        b.periode = (p < 1 || p > std::numeric_limits<int>::max()) ? 1 : int(p);
        l.push_back(b);
    }
    return l;
}

std::optional<int> lirePeriode(const QString &texte)
{
    // Example: "5" gives 5. "0", "-2" and anything lireEntier rejects give nothing.
    const std::optional<qint64> n = Nombres::lireEntier(texte);
    if (!n || *n < 1 || *n > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*n);
}

double annuite(Currency montant, int periode)
{
    // A double quotient, for display only: 1000 over 3 gives 333.333… The stored total is worked
    // separately by total().
    return montant.toDouble() / double(periode < 1 ? 1 : periode);
}

Currency total(const std::vector<Bien> &biens)
{
    const __int128 r = sommeExacteEnDixMilliemes(biens);
    // The exact sum may exceed what Currency's 64-bit raw value can hold. In that case
    // CurrencyOverflow is thrown instead of truncating.
    if (r > std::numeric_limits<int64_t>::max() || r < std::numeric_limits<int64_t>::min())
        throw CurrencyOverflow();
    return Currency::fromRaw(static_cast<int64_t>(r));
}

Validation valider(int BIL_id, int CDR_id, const std::vector<Bien> &biens)
{
    Transaction t;
    // An asset whose period is below 1 keeps its stored period.
    for (const Bien &b : biens)
        if (b.periode >= 1)
            Sql::executer(QStringLiteral("UPDATE immo SET IMO_taux = ? WHERE IMO_id = ? AND IMO_BIL_id = ?;"),
                          {b.periode, b.IMO_id, BIL_id});
    Validation v;
    // The total is read back from the database, so it covers every listed asset of the balance
    // sheet, including those absent from biens.
    v.total = total(lister(BIL_id));
    v.totalAffiche = v.total.roundedToCents();
    // The depreciation line must exist before the UPDATE below. An UPDATE that matches no row
    // changes nothing.
    Charges::creerLignesSiAbsentes(CDR_id);
    Sql::executer(QStringLiteral("UPDATE charge SET CHA_montant = ? WHERE CHA_nom = ? AND CHA_CDR_id = ?;"),
                  {Base::enBase(v.total), Charges::nomLigneAmortissements(), CDR_id});
    t.valider();
    return v;
}

} // namespace Amortissements
