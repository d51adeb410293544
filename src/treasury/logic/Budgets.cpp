#include "treasury/logic/Budgets.h"
#include "balance/logic/Emprunt.h"
#include "balance/logic/Passif.h"
#include "income/logic/Exercices.h"
#include "income/logic/Taux.h"
#include "core/Decimal.h"
#include "storage/Base.h"

#include <QSqlQuery>

namespace Budgets {

namespace {

// Months of fixed charges a comfortable treasury covers at the end of year N.
constexpr int MoisDeReserve = 3;

const Currency TauxTtc = Taux::Cent + Taux::Tva;   // 119,6: an amount excl. VAT is x 119,6 / 100

// Amount incl. VAT of an amount excl. VAT, 4 decimals.
Currency ttc(Currency ht) { return Currency::mulDiv(ht, TauxTtc, Taux::Cent); }
// VAT of an amount excl. VAT (x 0,196), to `decimales` decimals.
Currency tvaSurHt(Currency ht, int decimales = 4) { return Currency::mulDiv(ht, Taux::Tva, Taux::Cent, decimales); }
// VAT inside an amount incl. VAT (x 0,196 / 1,196), 4 decimals.
Currency tvaDansTtc(Currency montant) { return Currency::mulDiv(montant, Taux::Tva, TauxTtc); }
Currency cts(Currency c) { return c.roundedToCents(); }

// VAT deductible of a year, its terms added exactly and the sum rounded once to cents: `ht` x 0,196
// x `num` / `den` (amounts excl. VAT following a growth) + `ttc` x 0,196 / 1,196 (amounts incl. VAT).
Currency tvaDeductible(Currency ht, Currency num, Currency den, Currency ttc)
{
    // In ten-thousandths: 196 x (ht x num x 1196 + ttc x 1000 x den) / (1196000 x den), in cents.
    __int128 a = 0, b = 0, n = 0;
    if (__builtin_mul_overflow(__int128(ht.raw()) * num.raw(), 1196, &a)
        || __builtin_mul_overflow(__int128(ttc.raw()) * den.raw(), 1000, &b) || __builtin_add_overflow(a, b, &n)
        || __builtin_mul_overflow(n, 196, &n))
        throw CurrencyOverflow();
    const __int128 centimes = Decimal::divRoundEven(n, __int128(den.raw()) * 1196000 * 100);
    if (centimes > INT64_MAX / 100 || centimes < INT64_MIN / 100)
        throw CurrencyOverflow();
    return Currency::fromRaw(int64_t(centimes) * 100);
}
Currency positif(Currency c) { return c > Currency() ? c : Currency(); }

// What the three budgets read from the earlier steps.
struct Donnees {
    std::array<Exercices::Exercice, 3> annees{};
    Currency coutMensuel;        // sum of quantity x unit cost over the year-1 products, excl. VAT
    Currency chargesTva;         // year-1 charges subject to VAT: sum of the amounts excl. VAT
    Currency chargesTvaTtc;      // the same lines, each amount x its stored coefficient
    Currency chargesSansTva;     // year-1 charges not subject to VAT, loan interest and depreciation left out
    Currency immosTvaHt;         // opening intangible and tangible assets bought with VAT, excl. VAT
    Annees investissements;      // typed on step 9
    Currency tresorerieDepart;   // the treasury line of the assets
    Passif::Plan plan;
    Emprunt::Totaux emprunts;
};

Currency somme(const QString &sql, const QVariantList &valeurs)
{
    QSqlQuery q = Sql::executer(sql, valeurs);
    Currency s;
    while (q.next())
        s += Base::monnaie(q.value(0));
    return s;
}

Annees lireInvestissements(int BIL_id)
{
    // Should there be several rows of the kind, the last one is read (the boxes write them all).
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT CAP_annee1, CAP_annee2, CAP_annee3 FROM capital "
                                               "WHERE CAP_BIL_id = ? AND CAP_TCA_id = ? ORDER BY CAP_id DESC LIMIT 1;"),
                                {BIL_id, TypeInvestissements});
    Annees a{};
    if (q.next())
        for (int k = 0; k < 3; ++k)
            a[size_t(k)] = Base::monnaie(q.value(k));
    return a;
}

Donnees lire(const Simulation::Identifiants &ids)
{
    Donnees d;
    d.annees = Exercices::lire(ids.PJT_id);
    {
        QSqlQuery q = Sql::executer(QStringLiteral("SELECT PDT_cout_de_revient, PDT_nb FROM produit WHERE PDT_CDR_id = ? "
                                                   "ORDER BY PDT_id;"),
                                    {ids.CDR_id});
        while (q.next())
            d.coutMensuel += Base::monnaie(q.value(0)) * q.value(1).toLongLong();
    }
    {
        // A line subject to VAT holds its coefficient 1,196 in CHA_taxe, the others 1.
        QSqlQuery q = Sql::executer(QStringLiteral("SELECT CHA_montant, CHA_taxe FROM charge WHERE CHA_CDR_id = ? "
                                                   "AND CHA_taxe <> 1 ORDER BY CHA_id;"),
                                    {ids.CDR_id});
        while (q.next()) {
            const Currency montant = Base::monnaie(q.value(0));
            d.chargesTva += montant;
            d.chargesTvaTtc += montant * Currency::fromDouble(q.value(1).toDouble());
        }
    }
    d.chargesSansTva = somme(QStringLiteral("SELECT CHA_montant FROM charge WHERE CHA_CDR_id = ? AND CHA_taxe = 1 "
                                            "AND CHA_nom <> 'CHA_emprunt' AND CHA_nom <> 'CHA_dotationAmortissement' "
                                            "ORDER BY CHA_id;"),
                             {ids.CDR_id});
    // As the assets screens read a line: no VAT mark yet counts as bought with VAT.
    d.immosTvaHt = somme(QStringLiteral("SELECT IMO_montantht FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id IN (1, 2) "
                                        "AND (IMO_tva IS NULL OR IMO_tva = 1) ORDER BY IMO_id;"),
                         {ids.BIL_id});
    d.investissements = lireInvestissements(ids.BIL_id);
    d.tresorerieDepart = Base::monnaie(Sql::valeur(QStringLiteral("SELECT IMO_montantttc FROM immo WHERE IMO_BIL_id = ? "
                                                                  "AND IMO_TIM_id = 4 ORDER BY IMO_id DESC LIMIT 1;"),
                                                   {ids.BIL_id}));
    d.plan = Passif::plan(ids.BIL_id);
    d.emprunts = Emprunt::totaux(ids.BIL_id);
    return d;
}

Currency CA(const Donnees &d, int k) { return d.annees[size_t(k)].chiffreAffaires; }
Currency CH(const Donnees &d, int k) { return d.annees[size_t(k)].totalCharges; }

// Receipts of each year: turnover incl. VAT (4 decimals) plus the subsidies, which bear no VAT.
Annees recettes(const Donnees &d)
{
    Annees r;
    for (int k = 0; k < 3; ++k)
        r[size_t(k)] = cts(ttc(CA(d, k)) + d.annees[size_t(k)].subvention);
    return r;
}

// Purchases incl. VAT: `annuel`, twelve months of the year-1 products' cost, in year N, then
// following the turnover. Without a positive turnover in years N and N+1 there is no ratio to follow.
struct Achats {
    Annees Cr{};
    bool indetermines = false;
};
Achats achats(const Donnees &d, Currency annuel)
{
    Achats a;
    if (CA(d, 0) > Currency() && CA(d, 1) > Currency()) {
        a.Cr[0] = cts(annuel);
        a.Cr[1] = Currency::mulDiv(annuel, CA(d, 1), CA(d, 0), 2);
        a.Cr[2] = Currency::mulDiv(a.Cr[1], CA(d, 2), CA(d, 1), 2);
    } else {
        a.indetermines = d.coutMensuel > Currency();
    }
    return a;
}

// Growth of the total charges of year k + 1 over year 1 (k = 1, 2), 4 decimals; 0 when year 1 has none.
Currency croissance(const Donnees &d, int k)
{
    if (CH(d, 0).isZero())
        return Currency();
    return Currency::mulDiv(Currency::fromInt(1), CH(d, k), CH(d, 0));
}

Encaissements calculerEncaissements(const Donnees &d)
{
    Encaissements e;
    e.CA = recettes(d);
    // The year's cost grossed up at once (4 decimals).
    const Achats a = achats(d, ttc(d.coutMensuel * int64_t(12)));
    e.Cr = a.Cr;
    e.achatsIndetermines = a.indetermines;
    e.INV = d.investissements;
    e.Inv[0] = cts(d.plan.MtFrnImmo);
    const Currency un = Currency::fromInt(1);
    for (int k = 0; k < 3; ++k) {
        const size_t i = size_t(k);
        e.TVAC[i] = tvaSurHt(CA(d, k), 2);
        // Year N deducts the VAT of its charges and of the opening assets; the VAT on charges of
        // the later years follows the total charges, and with no charges in year 1 there is
        // nothing to follow. Purchases and investments as shown, incl. VAT.
        Currency ht = d.chargesTva, num = un, den = un;
        Currency ttc = e.Cr[i] + e.INV[i];
        if (k == 0) {
            ht += d.immosTvaHt;
            ttc += e.Inv[0];
        } else if (CH(d, 0).isZero()) {
            ht = Currency();
        } else {
            num = CH(d, k);
            den = CH(d, 0);
        }
        e.TVAD[i] = tvaDeductible(ht, num, den, ttc);
        e.TVAP[i] = positif(e.TVAC[i] - e.TVAD[i]);
    }
    return e;
}

} // namespace

// The sentences are the program's own, word for word (the blanks inside the first one included).
QString texteDesequilibre()
{
    return QStringLiteral("Attention votre trésorerie présente un déséquilibre sur une ou  ")
           + QStringLiteral(" plusieurs années. Il faudrait revoir le chiffre d'affaires ou la trésorerie de départ à la "
                            "hausse ou bien les charges à la baisses.");
}

QString texteEquilibre()
{
    return QStringLiteral("Félicitation, votre trésorerie ne présente aucun déséquilibre et peut vous permettre "
                          "d'effectuer des placements financiers");
}

QString texteTroisMois() { return QStringLiteral(" De plus votre trésorerie vous permet de couvrir 3 mois de frais fixe."); }

QString texteAchatsIndetermines()
{
    return QStringLiteral("Les achats ne peuvent pas être estimés : il faut un chiffre d'affaires positif en année N et "
                          "en année N+1.");
}

Encaissements encaissements(const Simulation::Identifiants &ids) { return calculerEncaissements(lire(ids)); }

namespace {

// The row of the investments incl. VAT, five years at 0, when the balance sheet has none.
void creerInvestissementsSiAbsents(int BIL_id)
{
    if (Sql::valeur(QStringLiteral("SELECT 1 FROM capital WHERE CAP_BIL_id = ? AND CAP_TCA_id = ? LIMIT 1;"),
                    {BIL_id, TypeInvestissements})
            .isValid())
        return;
    const QVariant zero = Base::enBase(Currency());
    Sql::executer(QStringLiteral("INSERT INTO capital (CAP_annee1, CAP_annee2, CAP_annee3, CAP_annee4, CAP_annee5, "
                                 "CAP_BIL_id, CAP_TCA_id) VALUES (?, ?, ?, ?, ?, ?, ?);"),
                  {zero, zero, zero, zero, zero, BIL_id, TypeInvestissements});
}

} // namespace

Encaissements RemplirBudgets(const Simulation::Identifiants &ids)
{
    Transaction t;
    creerInvestissementsSiAbsents(ids.BIL_id);
    t.valider();
    return encaissements(ids);
}

void enregistrerInvestissement(int BIL_id, int annee, Currency montant)
{
    static const char *const colonnes[3] = {"CAP_annee1", "CAP_annee2", "CAP_annee3"};
    if (annee < 1 || annee > 3)
        return;
    // Should the row have gone since the screen was filled, the amount typed is not lost.
    Transaction t;
    creerInvestissementsSiAbsents(BIL_id);
    Sql::executer(QStringLiteral("UPDATE capital SET %1 = ? WHERE CAP_BIL_id = ? AND CAP_TCA_id = ?;")
                      .arg(QLatin1String(colonnes[annee - 1])),
                  {Base::enBase(montant), BIL_id, TypeInvestissements});
    t.valider();
}

Decaissements RemplirDecaissements(const Simulation::Identifiants &ids)
{
    const Donnees d = lire(ids);
    Decaissements r;
    r.G2 = croissance(d, 1);
    r.G3 = croissance(d, 2);
    const Annees emp = {d.emprunts.MtAnnuiteTot1, d.emprunts.MtAnnuiteTot2, d.emprunts.MtAnnuiteTot3};
    const Annees ar = {d.plan.Mt1Aide, d.plan.Mt2Aide, d.plan.Mt3Aide};
    const Annees cca = {d.plan.Mt1CCA, d.plan.Mt2CCA, d.plan.Mt3CCA};
    const Currency g[3] = {Currency::fromInt(1), r.G2, r.G3};
    for (size_t i = 0; i < 3; ++i) {
        r.Emp[i] = cts(emp[i]);
        r.AR[i] = cts(ar[i]);
        r.CCA[i] = cts(cca[i]);
        // Year N as it is; the later years follow the growth held to 4 decimals (product to 4
        // decimals, then cents).
        r.Chtva[i] = cts(d.chargesTvaTtc * g[i]);
        r.ChNtva[i] = cts(d.chargesSansTva * g[i]);
    }
    return r;
}

Tresorerie RemplirTresorerie(const Simulation::Identifiants &ids)
{
    const Donnees d = lire(ids);
    const Encaissements e = calculerEncaissements(d);
    Tresorerie t;
    const Currency G[3] = {Currency::fromInt(1), croissance(d, 1), croissance(d, 2)};
    const Currency TD = d.tresorerieDepart;
    t.Tdepart[0] = cts(TD);
    t.CA = e.CA;
    // The treasury pays twelve times the month's purchases incl. VAT, the month held to 4 decimals:
    // a cent away from step 9's figure at times (1,52 a month: 12 x 1,8179 = 21,81 against 21,82).
    const Achats achatsTtc = achats(d, ttc(d.coutMensuel) * int64_t(12));
    t.Cr = achatsTtc.Cr;
    t.achatsIndetermines = achatsTtc.indetermines;

    const Currency fixes = d.chargesSansTva + d.chargesTvaTtc;   // N + V, year 1
    const Currency DI = tvaSurHt(d.immosTvaHt);
    const Currency DC = tvaSurHt(d.chargesTva);
    const Annees eac = {d.plan.Mt1CCA + d.emprunts.MtAnnuiteTot1 + d.plan.Mt1Aide,
                        d.plan.Mt2CCA + d.emprunts.MtAnnuiteTot2 + d.plan.Mt2Aide,
                        d.plan.Mt3CCA + d.emprunts.MtAnnuiteTot3 + d.plan.Mt3Aide};
    for (size_t i = 0; i < 3; ++i) {
        t.ch[i] = i == 0 ? cts(fixes) : cts(G[i] * fixes);
        // VAT collected less VAT deductible, each term to 4 decimals; a credit is not carried.
        Currency ded = (i == 0 ? DC : DC * G[i]) + tvaDansTtc(d.investissements[i]) + tvaDansTtc(t.Cr[i]);
        if (i == 0)
            ded += DI + tvaDansTtc(d.plan.MtFrnImmo);
        t.tva[i] = positif(cts(tvaSurHt(CA(d, int(i))) - ded));
        t.Inv[i] = cts(d.investissements[i] + (i == 0 ? d.plan.MtFrnImmo : Currency()));
        t.EAC[i] = cts(eac[i]);
    }

    // Year N starts from the treasury as stored and pays its fixed charges before rounding; the
    // later years start from the final treasury of the year before and pay their shown charges.
    t.Tfinale[0] = cts((TD + t.CA[0]) - (t.Cr[0] + fixes + t.tva[0] + t.Inv[0] + t.EAC[0]));
    for (size_t i = 1; i < 3; ++i) {
        t.Tdepart[i] = t.Tfinale[i - 1];
        t.Tfinale[i] = cts((t.Tdepart[i] + t.CA[i]) - (t.Cr[i] + t.ch[i] + t.tva[i] + t.Inv[i] + t.EAC[i]));
    }

    t.equilibre = t.Tfinale[0] > Currency() && t.Tfinale[1] > Currency() && t.Tfinale[2] > Currency();
    if (!t.equilibre) {
        t.conclusion = texteDesequilibre();
    } else {
        // More than three months of the year-N fixed charges: Tfinale1 > ch1 x 3 / 12.
        t.troisMois = t.Tfinale[0] * int64_t(12) > t.ch[0] * int64_t(MoisDeReserve);
        t.conclusion = texteEquilibre() + (t.troisMois ? texteTroisMois() : QString());
    }
    return t;
}

} // namespace Budgets
