// The budgets of steps 9 to 11 on a simulation whose every figure is worked out by hand (see
// BudgetsFixture.h for its rows), and the cases where a year has nothing to follow.
#include "BudgetsFixture.h"
#include "TestSupport.h"
#include "treasury/logic/Budgets.h"

using Budgets::Annees;

namespace {

Annees a(const char *x, const char *y, const char *z) { return {c(x), c(y), c(z)}; }

void investir(int BIL_id, const char *i1, const char *i2, const char *i3)
{
    Budgets::enregistrerInvestissement(BIL_id, 1, c(i1));
    Budgets::enregistrerInvestissement(BIL_id, 2, c(i2));
    Budgets::enregistrerInvestissement(BIL_id, 3, c(i3));
}

} // namespace

class TstBudgets : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void encaissements();
    void decaissements();
    void tresorerie();
    void conclusions_data();
    void conclusions();
    void ligneInvestissementsCreeeUneFois();
    void chargeTvaEtCroissanceDUnTiers();
    void tvaDeductibleSuperieure();
    void sansTresorerieDeDepart();
    void achatsSansChiffreAnneeN();
    void achatsSansChiffreAnneeN2();
    void achatsDuMoisArrondis();
    void tvaDeductibleArrondieUneFois();
    void sansChargesAnneeN();

private:
    BaseTemporaire *m_base = nullptr;
    Simulation::Identifiants m_ids;
};

void TstBudgets::init()
{
    m_base = new BaseTemporaire;
    QVERIFY(m_base->ouverture.reussie());
    VERIFIER_SQL(m_ids = Simulation::creer(QStringLiteral("Budgets"), QDate(2026, 1, 1)));
    VERIFIER_SQL(BudgetsFixture::remplir(m_ids));
}

void TstBudgets::cleanup()
{
    delete m_base;
    m_base = nullptr;
}

void TstBudgets::encaissements()
{
    Budgets::Encaissements e;
    VERIFIER_SQL(e = Budgets::RemplirBudgets(m_ids); investir(m_ids.BIL_id, "2392", "0", "5980");
                 e = Budgets::encaissements(m_ids));
    // Receipts: 60000 x 1,196 + 2000 = 73760; 72000 x 1,196 = 86112; 90000 x 1,196 = 107640.
    QCOMPARE(e.CA, a("73760", "86112", "107640"));
    // Purchases: 1500 x 12 x 1,196 = 21528; x 72000 / 60000 = 25833,60; x 90000 / 72000 = 32292.
    QCOMPARE(e.Cr, a("21528", "25833.60", "32292"));
    QVERIFY(!e.achatsIndetermines);
    QCOMPARE(e.INV, a("2392", "0", "5980"));
    // The supplier debt on assets is paid in year N.
    QCOMPARE(e.Inv, a("1196", "0", "0"));
    // Collected: x 0,196.
    QCOMPARE(e.TVAC, a("11760", "14112", "17640"));
    // Deductible, year N: charges 4500 x 0,196 = 882, assets 7000 x 0,196 = 1372, purchases
    // 21528 / 1,196 x 0,196 = 3528, investments 2392 -> 392, supplier debt 1196 -> 196: 6370.
    // N+1: 882 x 44000 / 40000 = 970,20 + 25833,60 -> 4233,60 = 5203,80.
    // N+2: 882 x 50000 / 40000 = 1102,50 + 32292 -> 5292 + 5980 -> 980 = 7374,50.
    QCOMPARE(e.TVAD, a("6370", "5203.80", "7374.50"));
    QCOMPARE(e.TVAP, a("5390", "8908.20", "10265.50"));
}

void TstBudgets::decaissements()
{
    Budgets::Decaissements d;
    VERIFIER_SQL(d = Budgets::RemplirDecaissements(m_ids));
    QCOMPARE(d.G2, c("1.1"));
    QCOMPARE(d.G3, c("1.25"));
    // With VAT: 4500 x 1,196 = 5382; x 1,1 = 5920,20; x 1,25 = 6727,50.
    QCOMPARE(d.Chtva, a("5382", "5920.20", "6727.50"));
    // Without VAT, loan interest and depreciation left out: 27200; 29920; 34000.
    QCOMPARE(d.ChNtva, a("27200", "29920", "34000"));
    // 200 a month over 3, 12 and 12 months.
    QCOMPARE(d.Emp, a("600", "2400", "2400"));
    QCOMPARE(d.AR, a("0", "1000", "1000"));
    QCOMPARE(d.CCA, a("500", "500", "0"));
}

void TstBudgets::tresorerie()
{
    Budgets::Tresorerie t;
    VERIFIER_SQL(Budgets::RemplirBudgets(m_ids); investir(m_ids.BIL_id, "2392", "0", "5980");
                 t = Budgets::RemplirTresorerie(m_ids));
    QCOMPARE(t.CA, a("73760", "86112", "107640"));
    QCOMPARE(t.Cr, a("21528", "25833.60", "32292"));
    // Fixed charges: 27200 + 5382 = 32582; x 1,1 = 35840,20; x 1,25 = 40727,50.
    QCOMPARE(t.ch, a("32582", "35840.20", "40727.50"));
    // VAT to pay, as on step 9: 11760 - 6370; 14112 - 5203,80; 17640 - 7374,50.
    QCOMPARE(t.tva, a("5390", "8908.20", "10265.50"));
    // Investments: 1196 + 2392; 0; 5980.
    QCOMPARE(t.Inv, a("3588", "0", "5980"));
    // Current accounts + loans + subsidies: 500 + 600 + 0; 500 + 2400 + 1000; 0 + 2400 + 1000.
    QCOMPARE(t.EAC, a("1100", "3900", "3400"));
    // N: 8000 + 73760 - (21528 + 32582 + 5390 + 3588 + 1100) = 81760 - 64188 = 17572.
    // N+1: 17572 + 86112 - (25833,60 + 35840,20 + 8908,20 + 0 + 3900) = 103684 - 74482 = 29202.
    // N+2: 29202 + 107640 - (32292 + 40727,50 + 10265,50 + 5980 + 3400) = 136842 - 92665 = 44177.
    QCOMPARE(t.Tfinale, a("17572", "29202", "44177"));
    QCOMPARE(t.Tdepart, a("8000", "17572", "29202"));
    // 17572 is more than three months of 32582 (8145,50).
    QVERIFY(t.equilibre);
    QVERIFY(t.troisMois);
    QCOMPARE(t.conclusion, QStringLiteral("Félicitation, votre trésorerie ne présente aucun déséquilibre et peut vous "
                                          "permettre d'effectuer des placements financiers De plus votre trésorerie "
                                          "vous permet de couvrir 3 mois de frais fixe."));
}

void TstBudgets::conclusions_data()
{
    QTest::addColumn<QString>("inv1");
    QTest::addColumn<QString>("inv2");
    QTest::addColumn<Annees>("finale");
    QTest::addColumn<QString>("conclusion");
    const QString equilibre = Budgets::texteEquilibre();
    // Each euro of investment incl. VAT costs 1 / 1,196 once its VAT is deducted.
    // 13666,094 more than 2392 by 11274,094 = 9426,50 x 1,196: VAT 11760 - (882 + 1372 + 3528 +
    // 196 + 2239,594) = 3542,41; investments 1196 + 13666,094 = 14862,09; N: 81760 - (21528 +
    // 32582 + 3542,41 + 14862,09 + 1100) = 8145,50, exactly three months of 32582: not more.
    // N+1: 8145,50 + 103684 - 17572 - 74482 = 19775,50; N+2: + 107640 - 92665 = 34750,50.
    QTest::newRow("trois mois tout juste") << "13666.094" << "0" << a("8145.50", "19775.50", "34750.50") << equilibre;
    // 23408,112 = 2392 + 17572 x 1,196: VAT 5390 - 3444,112 = 1945,89; investments 24604,11;
    // N: 81760 - (21528 + 32582 + 1945,89 + 24604,11 + 1100) = 0. N+1: 86112 - 74482 = 11630.
    QTest::newRow("zéro en N") << "23408.112" << "0" << a("0", "11630", "26605") << Budgets::texteDesequilibre();
    // 40000 in N+1: VAT 14112 - (970,20 + 6555,1839 + 4233,60) = 2353,02; N+1: 103684 - (25833,60 +
    // 35840,20 + 2353,02 + 40000 + 3900) = -4242,82; N+2: -4242,82 + 107640 - 92665 = 10732,18.
    QTest::newRow("négatif en N+1 seulement") << "2392" << "40000" << a("17572", "-4242.82", "10732.18")
                                              << Budgets::texteDesequilibre();
}

void TstBudgets::conclusions()
{
    QFETCH(QString, inv1);
    QFETCH(QString, inv2);
    QFETCH(Annees, finale);
    QFETCH(QString, conclusion);
    Budgets::Tresorerie t;
    VERIFIER_SQL(Budgets::RemplirBudgets(m_ids); investir(m_ids.BIL_id, qPrintable(inv1), qPrintable(inv2), "5980");
                 t = Budgets::RemplirTresorerie(m_ids));
    QCOMPARE(t.Tfinale, finale);
    // Each year starts from the final treasury of the year before, to the cent.
    QCOMPARE(t.Tdepart[1], t.Tfinale[0]);
    QCOMPARE(t.Tdepart[2], t.Tfinale[1]);
    QCOMPARE(t.conclusion, conclusion);
}

void TstBudgets::ligneInvestissementsCreeeUneFois()
{
    const auto lignes = [this] { return Outils::compter(QStringLiteral("capital"), QStringLiteral("CAP_BIL_id"), m_ids.BIL_id); };
    const int avant = lignes();
    Budgets::Encaissements e;
    VERIFIER_SQL(e = Budgets::RemplirBudgets(m_ids));
    QCOMPARE(lignes(), avant + 1);
    QCOMPARE(e.INV, a("0", "0", "0"));
    VERIFIER_SQL(Budgets::enregistrerInvestissement(m_ids.BIL_id, 2, c("1234.5")); e = Budgets::RemplirBudgets(m_ids));
    QCOMPARE(lignes(), avant + 1);
    QCOMPARE(e.INV, a("0", "1234.5", "0"));
    QCOMPARE(Base::monnaie(Sql::valeur(QStringLiteral("SELECT CAP_annee4 + CAP_annee5 FROM capital WHERE CAP_BIL_id = ? "
                                                      "AND CAP_TCA_id = 4;"),
                                       {m_ids.BIL_id})),
             Currency());
    // The row gone since the screen was filled: the amount typed is kept all the same.
    VERIFIER_SQL(Sql::executer(QStringLiteral("DELETE FROM capital WHERE CAP_TCA_id = 4;"));
                 Budgets::enregistrerInvestissement(m_ids.BIL_id, 3, c("99.99")); e = Budgets::encaissements(m_ids));
    QCOMPARE(lignes(), avant + 1);
    QCOMPARE(e.INV, a("0", "0", "99.99"));
}

void TstBudgets::chargeTvaEtCroissanceDUnTiers()
{
    // One charge of 1000 with VAT, none without; total charges 30000, 40000, 30000.
    VERIFIER_SQL(Sql::executer(QStringLiteral("UPDATE charge SET CHA_montant = 0 WHERE CHA_CDR_id = ?;"), {m_ids.CDR_id});
                 BudgetsFixture::charge(m_ids, "CHA_eau", "1000");
                 BudgetsFixture::chiffres(m_ids, 1, "60000", "2000", "30000");
                 BudgetsFixture::chiffres(m_ids, 2, "72000", "0", "40000");
                 BudgetsFixture::chiffres(m_ids, 3, "90000", "0", "30000"));
    Budgets::Decaissements d;
    VERIFIER_SQL(d = Budgets::RemplirDecaissements(m_ids));
    // Growth of one third held as 1,3333: 1196 x 1,3333 = 1594,6268, shown 1594,63 (not 1594,67).
    QCOMPARE(d.G2, c("1.3333"));
    QCOMPARE(d.Chtva, a("1196", "1594.63", "1196"));
    QCOMPARE(d.ChNtva, a("0", "0", "0"));
    Budgets::Tresorerie t;
    VERIFIER_SQL(t = Budgets::RemplirTresorerie(m_ids));
    QCOMPARE(t.ch, a("1196", "1594.63", "1196"));
}

void TstBudgets::tvaDeductibleSuperieure()
{
    // Turnover 1000 a year, nothing sold at a cost: collected 196; deductible in N is
    // 882 + 1372 + 196 = 2450, in N+1 970,20: nothing to pay, and no credit lowers the disbursements.
    VERIFIER_SQL(Sql::executer(QStringLiteral("DELETE FROM produit WHERE PDT_CDR_id = ?;"), {m_ids.CDR_id});
                 BudgetsFixture::chiffres(m_ids, 1, "1000", "0", "40000");
                 BudgetsFixture::chiffres(m_ids, 2, "1000", "0", "44000");
                 BudgetsFixture::chiffres(m_ids, 3, "10000", "0", "50000"));
    Budgets::Encaissements e;
    Budgets::Tresorerie t;
    VERIFIER_SQL(e = Budgets::RemplirBudgets(m_ids); t = Budgets::RemplirTresorerie(m_ids));
    QCOMPARE(e.TVAC, a("196", "196", "1960"));
    QCOMPARE(e.TVAD, a("2450", "970.20", "1102.50"));
    // N+2: 1960 - 1102,50 = 857,50.
    QCOMPARE(e.TVAP, a("0", "0", "857.50"));
    QCOMPARE(t.tva, a("0", "0", "857.50"));
    // N: 8000 + 1196 - (0 + 32582 + 0 + 1196 + 1100) = -25682.
    QCOMPARE(t.Tfinale[0], c("-25682"));
    QCOMPARE(t.conclusion, QStringLiteral("Attention votre trésorerie présente un déséquilibre sur une ou   plusieurs "
                                          "années. Il faudrait revoir le chiffre d'affaires ou la trésorerie de départ "
                                          "à la hausse ou bien les charges à la baisses."));
}

void TstBudgets::sansTresorerieDeDepart()
{
    VERIFIER_SQL(Sql::executer(QStringLiteral("DELETE FROM immo WHERE IMO_TIM_id = 4 AND IMO_BIL_id = ?;"), {m_ids.BIL_id});
                 Budgets::RemplirBudgets(m_ids));
    Budgets::Tresorerie t;
    VERIFIER_SQL(investir(m_ids.BIL_id, "2392", "0", "5980"); t = Budgets::RemplirTresorerie(m_ids));
    // 17572 less the 8000 that are no longer there.
    QCOMPARE(t.Tdepart[0], Currency());
    QCOMPARE(t.Tfinale[0], c("9572"));
}

void TstBudgets::achatsSansChiffreAnneeN()
{
    VERIFIER_SQL(BudgetsFixture::chiffres(m_ids, 1, "0", "2000", "40000"));
    Budgets::Encaissements e;
    Budgets::Tresorerie t;
    VERIFIER_SQL(e = Budgets::RemplirBudgets(m_ids); t = Budgets::RemplirTresorerie(m_ids));
    QCOMPARE(e.Cr, a("0", "0", "0"));
    QVERIFY(e.achatsIndetermines);
    QCOMPARE(t.Cr, a("0", "0", "0"));
    QVERIFY(t.achatsIndetermines);
    // No purchases, so no VAT on them: N deducts 882 + 1372 + 196 = 2450 from nothing collected.
    QCOMPARE(e.TVAD[0], c("2450"));
    // Without products there is nothing to tell.
    VERIFIER_SQL(Sql::executer(QStringLiteral("DELETE FROM produit WHERE PDT_CDR_id = ?;"), {m_ids.CDR_id});
                 e = Budgets::encaissements(m_ids));
    QVERIFY(!e.achatsIndetermines);
}

void TstBudgets::achatsSansChiffreAnneeN2()
{
    // Nothing sold in N+2: the goods bought in N and N+1 are still paid, on both budgets.
    VERIFIER_SQL(BudgetsFixture::chiffres(m_ids, 3, "0", "0", "50000"));
    Budgets::Encaissements e;
    Budgets::Tresorerie t;
    VERIFIER_SQL(e = Budgets::RemplirBudgets(m_ids); t = Budgets::RemplirTresorerie(m_ids));
    QCOMPARE(e.Cr, a("21528", "25833.60", "0"));
    QCOMPARE(t.Cr, e.Cr);
    QVERIFY(!t.achatsIndetermines);
}

void TstBudgets::achatsDuMoisArrondis()
{
    // One product costing 1,52 a month. Step 9 grosses up the year: 18,24 x 1,196 = 21,81504 ->
    // 21,8150 -> 21,82; x 72000 / 60000 = 26,178 -> 26,18; x 90000 / 72000 = 32,725 -> 32,72.
    // The treasury grosses up the month: 1,52 x 1,196 = 1,81792 -> 1,8179, x 12 = 21,8148 -> 21,81;
    // x 1,2 = 26,17776 -> 26,18; then 32,72 again.
    VERIFIER_SQL(Sql::executer(QStringLiteral("DELETE FROM produit WHERE PDT_CDR_id = ?;"), {m_ids.CDR_id});
                 BudgetsFixture::produit(m_ids, "Article C", 1, "1.52"));
    Budgets::Encaissements e;
    Budgets::Tresorerie t;
    VERIFIER_SQL(e = Budgets::RemplirBudgets(m_ids); t = Budgets::RemplirTresorerie(m_ids));
    QCOMPARE(e.Cr, a("21.82", "26.18", "32.72"));
    QCOMPARE(t.Cr, a("21.81", "26.18", "32.72"));
}

void TstBudgets::tvaDeductibleArrondieUneFois()
{
    // 1,80 invested in N and in N+1: its VAT 1,80 x 0,196 / 1,196 = 0,294983... Step 9 adds it as it
    // is: N 882 + 1372 + 3528 + 196 + 0,294983 = 5978,29; N+1 970,20 + 4233,60 + 0,294983 = 5204,09
    // (held first at 0,2950 they would give 5978,30 and 5204,10). To pay: 11760 - 5978,29 = 5781,71;
    // 14112 - 5204,09 = 8907,91. The treasury holds each term at 4 decimals before subtracting:
    // 11760 - 5978,2950 = 5781,7050 -> 5781,70; 14112 - 5204,0950 = 8907,9050 -> 8907,90.
    Budgets::Encaissements e;
    Budgets::Tresorerie t;
    VERIFIER_SQL(Budgets::RemplirBudgets(m_ids); investir(m_ids.BIL_id, "1.80", "1.80", "0");
                 e = Budgets::encaissements(m_ids); t = Budgets::RemplirTresorerie(m_ids));
    QCOMPARE(e.TVAD, a("5978.29", "5204.09", "6394.50"));
    QCOMPARE(e.TVAP, a("5781.71", "8907.91", "11245.50"));
    QCOMPARE(t.tva, a("5781.70", "8907.90", "11245.50"));
}

void TstBudgets::sansChargesAnneeN()
{
    VERIFIER_SQL(BudgetsFixture::chiffres(m_ids, 1, "60000", "2000", "0"));
    Budgets::Encaissements e;
    Budgets::Decaissements d;
    Budgets::Tresorerie t;
    VERIFIER_SQL(e = Budgets::RemplirBudgets(m_ids); d = Budgets::RemplirDecaissements(m_ids);
                 t = Budgets::RemplirTresorerie(m_ids));
    QCOMPARE(d.Chtva, a("5382", "0", "0"));
    QCOMPARE(t.ch, a("32582", "0", "0"));
    // Only the purchases are deducted in the later years: 4233,60 and 5292.
    QCOMPARE(e.TVAD[1], c("4233.60"));
    QCOMPARE(e.TVAD[2], c("5292"));
}

QTEST_GUILESS_MAIN(TstBudgets)
#include "tst_budgets.moc"
