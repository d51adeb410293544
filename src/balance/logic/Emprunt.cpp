/*
 * Loan arithmetic and storage for a balance sheet. tauxMensuel merges the borrowing and insurance
 * rates into one monthly rate, and mensualite gives the constant payment. Each month then takes
 * interest from the capital still due (TabAmortCalcInt), the rest of the payment as principal
 * (TabAmortCalcAmort), and reduces the capital (TabAmortCalcKrest). totaux runs that chain over
 * years 1 to 3 of every loan with unrounded principal. lignesEcheancier runs it with the principal
 * rounded as shown, for the dialog tables. The remaining functions read and write emprunt rows,
 * check a start date, and test whether a loan's figures fit in a Currency.
 */
#include "balance/logic/Emprunt.h"
#include "core/Arrondi.h"
#include "storage/Base.h"

#include <QSqlQuery>
#include <algorithm>

namespace Emprunt {

Currency tauxMensuel(double tauxAnnuel, double tauxAssurance)
{
    // The sum and both divisions are done in double. Only the final monthly rate is rounded to 4
    // decimals.
    return Currency::fromDouble((tauxAnnuel + tauxAssurance) / 100.0 / 12.0);
}

Currency tauxMensuel(Currency tauxAnnuel, Currency tauxAssurance)
{
    return tauxMensuel(tauxAnnuel.toDouble(), tauxAssurance.toDouble());
}

Currency TabAmortPuissance(Currency x, int n)
{
    // Example: 1,0045 squared is 1,00902025, kept as 1,0090. Times 1,0045 again gives 1,0135. A
    // zero or negative n returns 1.
    Currency p = Currency::fromInt(1);
    for (int k = 0; k < n; ++k)
        p = p * x;
    return p;
}

Currency TabAmortCalcMens(Currency montant, Currency r, int n)
{
    if (n < 1 || r.isZero())
        return {};
    // The power is worked in Currency, so q carries the 4-decimal rounding of each product. Only
    // the final division is done in double. With n = 1 the payment is montant x (1 + r), for
    // example 1000 at 0,0045 gives 1004,50.
    const Currency q = TabAmortPuissance(Currency::fromInt(1) + r, n);
    const double a = (montant * r).toDouble();
    const double m = a / (1.0 - 1.0 / q.toDouble());
    return Currency::fromDouble(Arrondi::arrondir(m, 2));
}

Currency TabAmortCalcInt(Currency K, Currency r) { return K * r; }

Currency TabAmortCalcAmort(Currency M, Currency i) { return M - i; }

Currency TabAmortCalcKrest(Currency K, Currency a)
{
    const Currency reste = K - a;
    // Any residue under 1, including a negative one after the last payment, becomes 0. The
    // schedule therefore ends at exactly zero despite the rounded payment.
    return reste < Currency::fromInt(1) ? Currency() : reste;
}

Currency mensualite(Currency montant, Currency r, int n)
{
    if (n < 1)
        return {};
    // At a zero rate the payment is a plain share. For example 1200 over 12 months gives 100.
    if (r.isZero())
        return montant / Currency::fromInt(n);
    return TabAmortCalcMens(montant, r, n);
}

MoisParAnnee moisParAnnee(int moisDepart, int duree)
{
    MoisParAnnee m;
    if (duree < 1 || moisDepart < 1 || moisDepart > 12)
        return m;
    // Year 1 runs from the start month through December. Example: a start in month 10 over 30
    // months gives Y1 = 3 and a remainder of 27, so Y2 = 12 and Y3 = 12; the last 3 months are not
    // counted.
    m.Y1 = std::min(13 - moisDepart, duree);
    const int reste = duree - m.Y1;
    m.Y2 = std::min(reste, 12);
    m.Y3 = reste <= 12 ? 0 : std::min(reste - 12, 12);
    return m;
}

namespace {

Pret lirePret(const QSqlQuery &q)
{
    Pret p;
    // The column indexes follow the SELECT in lister.
    p.id = q.value(0).toInt();
    p.banque = q.value(1).toString();
    p.depart = Base::date(q.value(2));
    p.montant = Base::monnaie(q.value(3));
    p.taux = Base::monnaie(q.value(4));
    p.duree = q.value(5).toInt();
    p.assurance = Base::monnaie(q.value(6));
    return p;
}

QVariantList valeurs(const Pret &p)
{
    // The order matches the column lists of the INSERT in ajouter and the UPDATE in modifier. Each
    // caller appends its key values after these.
    return {p.banque, Base::enBase(p.depart), Base::enBase(p.montant), Base::enBase(p.taux), p.duree,
            Base::enBase(p.assurance)};
}

} // namespace

std::vector<Pret> lister(int BIL_id)
{
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT EMT_id, EMT_banque, EMT_DateDep, EMT_montant, EMT_taux, EMT_duree, "
                                               "EMT_assurance FROM emprunt WHERE EMT_BIL_id = ? ORDER BY EMT_id;"),
                                {BIL_id});
    std::vector<Pret> prets;
    while (q.next())
        prets.push_back(lirePret(q));
    return prets;
}

Currency totalEmprunte(int BIL_id)
{
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT EMT_montant FROM emprunt WHERE EMT_BIL_id = ?;"), {BIL_id});
    Currency total;
    while (q.next())
        total += Base::monnaie(q.value(0));
    return total;
}

int ajouter(int BIL_id, const Pret &p)
{
    QVariantList v = valeurs(p);
    v << BIL_id;
    return Sql::inserer(QStringLiteral("INSERT INTO emprunt (EMT_banque, EMT_DateDep, EMT_montant, EMT_taux, EMT_duree, "
                                       "EMT_assurance, EMT_BIL_id) VALUES (?, ?, ?, ?, ?, ?, ?);"),
                        v);
}

void modifier(int BIL_id, const Pret &p)
{
    QVariantList v = valeurs(p);
    v << p.id << BIL_id;
    // Matching on EMT_BIL_id as well leaves a loan of another balance sheet untouched, even when
    // its id is given.
    Sql::executer(QStringLiteral("UPDATE emprunt SET EMT_banque = ?, EMT_DateDep = ?, EMT_montant = ?, EMT_taux = ?, "
                                 "EMT_duree = ?, EMT_assurance = ? WHERE EMT_id = ? AND EMT_BIL_id = ?;"),
                  v);
}

void supprimer(int BIL_id, int EMT_id)
{
    Sql::executer(QStringLiteral("DELETE FROM emprunt WHERE EMT_id = ? AND EMT_BIL_id = ?;"), {EMT_id, BIL_id});
}

Totaux totaux(const std::vector<Pret> &prets)
{
    Currency annuite[3], interet[3];
    for (const Pret &p : prets) {
        // A loan without months, or without a valid start month, has no year split, so it adds
        // nothing.
        if (p.duree < 1 || !p.depart.isValid())
            continue;
        const Currency r = tauxMensuel(p.taux, p.assurance);
        const MoisParAnnee mois = moisParAnnee(p.depart.month(), p.duree);
        const int parAnnee[3] = {mois.Y1, mois.Y2, mois.Y3};
        const Currency M = mensualite(p.montant, r, p.duree);
        Currency K = p.montant;
        // K carries over from one year to the next. Months after year 3 are not worked, since the
        // year 3 count stops at 12.
        for (int annee = 0; annee < 3; ++annee) {
            for (int k = 0; k < parAnnee[annee]; ++k) {
                const Currency i = TabAmortCalcInt(K, r);
                const Currency a = TabAmortCalcAmort(M, i);
                K = TabAmortCalcKrest(K, a);
                interet[annee] += i;
                // Every figure is added with its 4 decimals, for all loans, and rounded to cents
                // only below.
                annuite[annee] += M;
            }
        }
    }
    Totaux t;
    t.MtAnnuiteTot1 = annuite[0].roundedToCents();
    t.MtAnnuiteTot2 = annuite[1].roundedToCents();
    t.MtAnnuiteTot3 = annuite[2].roundedToCents();
    t.MtA1Tot = interet[0].roundedToCents();
    t.MtA2Tot = interet[1].roundedToCents();
    t.MtA3Tot = interet[2].roundedToCents();
    return t;
}

Totaux totaux(int BIL_id) { return totaux(lister(BIL_id)); }

namespace {

// The first `nombre` lines of a loan's schedule: each figure rounded to cents, the capital still
// due reduced by the principal as shown.
std::vector<LigneTableau> lignesEcheancier(Currency montant, Currency r, int duree, int nombre)
{
    std::vector<LigneTableau> lignes;
    if (nombre < 1 || duree < 1)
        return lignes;
    lignes.reserve(size_t(nombre));
    const Currency M = mensualite(montant, r, duree);
    Currency K = montant;
    for (int k = 0; k < nombre; ++k) {
        LigneTableau l;
        l.mensualite = M.roundedToCents();
        const Currency i = TabAmortCalcInt(K, r);
        l.interet = i.roundedToCents();
        l.amortissement = TabAmortCalcAmort(M, i).roundedToCents();
        // The capital is reduced by the rounded principal, as the dialog shows it. totaux reduces
        // it by the unrounded principal, so the two can drift apart by fractions of a cent.
        K = TabAmortCalcKrest(K, l.amortissement);
        l.capitalRestant = K;
        lignes.push_back(l);
    }
    return lignes;
}

} // namespace

Tableau tableauPremiereAnnee(Currency montant, Currency r, int duree, int moisDepart)
{
    Tableau t;
    // An invalid start month (0 from an invalid date) gives Y1 = 0, so the table is empty and its
    // totals stay zero.
    t.lignes = lignesEcheancier(montant, r, duree, moisParAnnee(moisDepart, duree).Y1);
    for (const LigneTableau &l : t.lignes) {
        t.totalMensualites += l.mensualite;
        t.totalInterets += l.interet;
        t.totalAmortissements += l.amortissement;
    }
    return t;
}

Echeancier echeancier(Currency montant, Currency r, int duree, int moisDepart)
{
    Echeancier e;
    const int Y1 = moisParAnnee(moisDepart, duree).Y1;
    // A zero Y1 means the start month or duration is unusable, and an empty schedule is returned.
    if (Y1 < 1)
        return e;
    e.lignes = lignesEcheancier(montant, r, duree, duree);
    for (int k = 0; k < int(e.lignes.size()); ++k) {
        const int annee = k < Y1 ? 1 : 2 + (k - Y1) / 12;
        if (e.annees.empty() || e.annees.back().annee != annee)
            e.annees.push_back(AnneeEcheancier{annee, k, k, {}, {}, {}});
        AnneeEcheancier &a = e.annees.back();
        const LigneTableau &l = e.lignes[size_t(k)];
        a.derniere = k;
        a.totalMensualites += l.mensualite;
        a.totalInterets += l.interet;
        a.totalAmortissements += l.amortissement;
        e.totalMensualites += l.mensualite;
        e.totalInterets += l.interet;
        e.totalAmortissements += l.amortissement;
    }
    return e;
}

std::optional<QDate> dateSociete(int PJT_id)
{
    const QVariant v = Sql::valeur(QStringLiteral("SELECT PJT_date_societe FROM projet WHERE PJT_id = ?;"), {PJT_id});
    // An invalid QVariant, as Sql::valeur gives when no row is found, yields nothing. Otherwise
    // Base::date converts the stored value.
    if (!v.isValid())
        return std::nullopt;
    return Base::date(v);
}

bool departAcceptable(const QDate &depart, const QDate &dateSociete)
{
    // Example: for a company created in March, a start in November of the same year is accepted. A
    // start in February of that year, or in January of the next year, is refused.
    return dateSociete.isValid() && depart >= dateSociete && depart.year() == dateSociete.year();
}

bool remboursementsCalculables(const Pret &p)
{
    try {
        // Both computations are run only to see whether they throw; their results are discarded.
        // Only CurrencyOverflow is caught.
        totaux(std::vector<Pret>{p});
        tableauPremiereAnnee(p.montant, tauxMensuel(p.taux, p.assurance), p.duree, p.depart.month());
    } catch (const CurrencyOverflow &) {
        return false;
    }
    return true;
}

} // namespace Emprunt

void MtInteretTotal(int BIL_id, Currency &MtAnnuiteTot1, Currency &MtAnnuiteTot2, Currency &MtAnnuiteTot3,
                    Currency &MtA1Tot, Currency &MtA2Tot, Currency &MtA3Tot)
{
    // This wrapper serves callers that take the six totals as output parameters. It reads the
    // loans from the database, so it can throw ErreurSql.
    const Emprunt::Totaux t = Emprunt::totaux(BIL_id);
    MtAnnuiteTot1 = t.MtAnnuiteTot1;
    MtAnnuiteTot2 = t.MtAnnuiteTot2;
    MtAnnuiteTot3 = t.MtAnnuiteTot3;
    MtA1Tot = t.MtA1Tot;
    MtA2Tot = t.MtA2Tot;
    MtA3Tot = t.MtA3Tot;
}
