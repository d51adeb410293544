// Break-even point of each year and the three-year income statement, against figures worked by
// hand from what steps 2 to 6 store.
#include "SimulationRentable.h"
#include "TestSupport.h"
#include "analysis/logic/Rentabilite.h"
#include "core/Nombres.h"
#include "storage/VG.h"

using Rentabilite::Case;
using Rentabilite::Donnees;

namespace {

using Trois = std::array<Currency, 3>;

Trois trois(const char *a, const char *b, const char *d) { return {c(a), c(b), c(d)}; }

// The cells of a row, all amounts.
Trois montants(const std::array<Case, 3> &ligne)
{
    Trois t;
    for (int k = 0; k < 3; ++k) {
        if (!ligne[k].estMontant())
            qFatal("case %d sans montant: %s", k, qPrintable(ligne[k].texte()));
        t[k] = ligne[k].valeur;
    }
    return t;
}

// A plain year, worked once by hand and varied by the cases below:
//   turnover 100000, 110000, 121000; no subsidy; products cost 40000 a year (40 %);
//   year-1 lines: purchases 5000, external services 10000, other external services 5000,
//   professional tax 1000, staff 20000, loan line 1000, depreciation 3000; interest 1000, 800, 600;
//   CH1 = 45000 (the lines) and charges net of interest grown by 10 % a year:
//   CH2 = 800 + 44000 x 1,1 = 49200, CH3 = 600 + 44000 x 1,21 = 53840;
//   CHX = 45000 - 1000 - 3000 = 41000; one asset of 9000 over 3 years: DOT2 = DOT3 = 3000.
Donnees simple()
{
    Donnees d;
    d.exercicesLus = 3;
    d.CA = trois("100000", "110000", "121000");
    d.CV = c("40000");
    d.R[0] = c("5000");
    d.R[5] = c("10000");
    d.R[12] = c("5000");
    d.R[20] = c("1000");
    d.R[22] = c("20000");
    d.R[23] = c("1000");
    d.R[24] = c("3000");
    d.INT = trois("1000", "800", "600");
    d.CH = trois("45000", "49200", "53840");
    d.ALLCH = c("45000");
    d.CHX = c("41000");
    d.DOT2 = d.DOT3 = c("3000");
    return d;
}

} // namespace

class TstRentabilite : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void simulationComplete();
    void seuilCas_data();
    void seuilCas();
    void seuilCAnulGardeLeReste();
    void dotations_data();
    void dotations();
    void compteSimple();
    void compteCas_data();
    void compteCas();
    void croissanceGardee();

private:
    BaseTemporaire *m_base = nullptr;
    Simulation::Identifiants m_ids;
};

void TstRentabilite::init()
{
    m_base = new BaseTemporaire;
    QVERIFY(m_base->ouverture.reussie());
    VERIFIER_SQL(m_ids = Simulation::creer(QStringLiteral("Essai"), QDate(2026, 1, 1)));
}

void TstRentabilite::cleanup()
{
    delete m_base;
    m_base = nullptr;
}

// The full simulation of tests/support/SimulationRentable.h, worked by hand:
//   turnover: 12 x (100 x 50 + 50 x 30 + 20 x 40) = 12 x 7300 = 87600; x 1,10 = 96360; x 1,05 = 101178.
//   products cost CV = 12 x (100 x 20 + 50 x 12) = 31200.
//   loan 18000 at 0,5 % a month over 36 months from July: payment 90 / (1 - 1 / 1,1967) = 547,55
//   (1,005^36 = 1,1967 with each product held to 4 decimals); interest of the 6, 12 and 12 months:
//   505,45, 755,01, 396,32 (each month's interest on the capital still due, held to 4 decimals).
//   depreciation: 12000 / 5 + 15000 / 3 + 1000 / 3 + 3000 / 2 = 2400 + 5000 + 333,3333 + 1500
//   = 9233,3333 (year-1 line); DOT2 = 9233,3333; DOT3 = 7733,3333 (the 2-year asset stops).
//   summary S5 = 2800 + 15100 + 1200 + 30000 + 9233,33 = 58333,33; profit for the tax
//   87600 + 3000 - 58333,33 - 31200 = 1066,67; tax x 34,33 % = 366,188 -> 366,19.
//   CH1 = 58333,33 + 505,45 + 366,19 = 59204,97; fixed part 58699,52 grown 3 %: 60460,5056 and
//   62274,320768 -> 62274,3208; CH2 = 61215,5156, CH3 = 62670,6408.
//   ALLCH = 2800 + 15100 + 1200 + 30000 + 505,45 + 9233,3333 + 366,19 = 59204,9733;
//   CHX = ALLCH - 505,45 - 9233,3333 = 49466,19.
void TstRentabilite::simulationComplete()
{
    VERIFIER_SQL({
        SimulationRentable::remplir(m_ids);
        const Donnees d = Rentabilite::lire(m_ids.PJT_id, m_ids.BIL_id, m_ids.CDR_id);
        QCOMPARE(d.exercicesLus, 3);
        QCOMPARE(d.CA, trois("87600", "96360", "101178"));
        QCOMPARE(d.SUB, trois("3000", "1000", "0"));
        QCOMPARE(d.INT, trois("505,45", "755,01", "396,32"));
        QCOMPARE(d.CH, trois("59204,97", "61215,5156", "62670,6408"));
        QCOMPARE(d.CV, c("31200"));
        QCOMPARE(d.ALLCH, c("59204,9733"));
        QCOMPARE(d.CHX, c("49466,19"));
        QCOMPARE(d.DOT2, c("9233,3333"));
        QCOMPARE(d.DOT3, c("7733,3333"));
        // Lines by position: 21 professional tax, 22 other taxes, 23 staff, 25 depreciation, 26 tax.
        QCOMPARE(d.R[20], c("900"));
        QCOMPARE(d.R[21], c("300"));
        QCOMPARE(d.R[22], c("30000"));
        QCOMPARE(d.R[24], c("9233,3333"));
        QCOMPARE(d.R[25], c("366,19"));

        // Year 1: Cf = 59204,97 - 3000 = 56204,97; share of CV 31200 / 87600 = 35,6164 -> 35,62,
        //   margin 56400 and 64,38 %; Cf 64,1609 -> 64,16 %; result 195,03 and 0,22 %;
        //   SR = 56204,97 / 0,6438 = 87301,909 -> 87301,91.
        // Year 2: CV = 31200 x 96360 / 87600 = 34320; RC2 = 60460,5056 / 58699,52 = 1,03;
        //   Cf = 49466,19 x 1,03 + 9233,3333 + 755,01 - 1000 = 59938,519 -> 59938,52; 62,2027 -> 62,20 %;
        //   margin 62040; result 2101,48, 2,18 %; SR = 59938,52 / 0,6438 = 93101,149 -> 93101,15.
        // Year 3: CV = 31200 x 101178 / 87600 = 36036; RC3 = 62274,3208 / 58699,52 = 1,060900000545;
        //   49466,19 x 62274,3208 / 58699,52 = 52478,680998; Cf = 52478,680998 + 7733,3333 + 396,32 - 0
        //   = 60608,334298 -> 60608,33; 59,9027 -> 59,90 %; margin 65142; result 4533,67, 4,48 %;
        //   SR = 60608,33 / 0,6438 = 94141,5502 -> 94141,55.
        struct Attendu {
            const char *ca, *cv, *m, *cf, *res, *pcv, *pm, *pcf, *pres, *sr;
        };
        const Attendu attendus[3] = {
            {"87600", "31200", "56400", "56204,97", "195,03", "35,62", "64,38", "64,16", "0,22", "87301,91"},
            {"96360", "34320", "62040", "59938,52", "2101,48", "35,62", "64,38", "62,20", "2,18", "93101,15"},
            {"101178", "36036", "65142", "60608,33", "4533,67", "35,62", "64,38", "59,90", "4,48", "94141,55"},
        };
        for (int annee = 1; annee <= 3; ++annee) {
            const Attendu &a = attendus[annee - 1];
            const Rentabilite::Seuil s = Rentabilite::CalculSeuil(d, annee);
            QVERIFY(s.complet);
            QCOMPARE(s.CA, Case::montant(c(a.ca)));
            QCOMPARE(s.CV, Case::montant(c(a.cv)));
            QCOMPARE(s.M, Case::montant(c(a.m)));
            QCOMPARE(s.Cf, Case::montant(c(a.cf)));
            QCOMPARE(s.Res, Case::montant(c(a.res)));
            QCOMPARE(s.PCV, Case::montant(c(a.pcv)));
            QCOMPARE(s.PM, Case::montant(c(a.pm)));
            QCOMPARE(s.PCf, Case::montant(c(a.pcf)));
            QCOMPARE(s.PRes, Case::montant(c(a.pres)));
            QVERIFY(s.aSeuil);
            QCOMPARE(s.SR, c(a.sr));
        }
        QCOMPARE(Rentabilite::CalculSeuil(d, 1).phrase,
                 QStringLiteral("Le SR est le CA minimum à accomplir pour couvrir l'ensemble des charges. "
                                "C'est à dire, à partir d'un CA de 87\u202f301,91 euros par an, vous commencez à "
                                "faire du bénéfice"));

        // Income statement. Growth of charges net of interest: tx1 = 1,03, tx2 = 1,060900000545.
        //   purchases 31200; 31200 x 96360 / 87600 = 34320; 34320 x 101178 / 96360 = 36036.
        //   purchases divers 2800 -> 2884 -> 2970,52 -> 2971; services 9000 -> 9270 -> 9548,1 -> 9548;
        //   other services 6100 -> 6283 -> 6471,49 -> 6471; taxes 1200, 300 x 1,03 + 900 = 1209,
        //   300 x 1,0609 + 900 = 1218,27 -> 1218; staff 30000 -> 30900 -> 31827; interest 505, 755, 396;
        //   depreciation 9233, 9233,33, 7733,33; tax 366 -> 376,98 -> 377 -> 388,29 -> 388.
        //   totals: 31200 + 2800 + 9000 + 6100 + 1200 + 30000 + 505 + 9233 + 366 = 90404;
        //   34320 + 2884 + 9270 + 6283 + 1209 + 30900 + 755 + 9233,33 + 377 = 95231,33 -> 95231;
        //   36036 + 2971 + 9548 + 6471 + 1218 + 31827 + 396 + 7733,33 + 388 = 96588,33 -> 96588.
        //   results: 87600 + 3000 - 90404 = 196; 96360 + 1000 - 95231,33 = 2128,67 -> 2129;
        //   101178 - 96588,33 = 4589,67 -> 4590. Totals 90404 + 196 = 90600 = 87600 + 3000;
        //   95231 + 2129 = 97360; 96588 + 4590 = 101178.
        //   SR: m = 100 - 31200 / 87600 x 100 = 64,3836 -> 64,38; F = 59204,9733 - 3000 -> 56204,97;
        //   SR = 56204,97 / 0,6438 = 87301,91; margin 87600 - 87301,91 = 298,09.
        Rentabilite::Croissance g;
        VG.SeuilCA = 0;
        const Rentabilite::CompteResultat r = Rentabilite::etablir(d, g);
        QCOMPARE(montants(r.achat), trois("31200", "34320", "36036"));
        QCOMPARE(montants(r.achDiv), trois("2800", "2884", "2971"));
        QCOMPARE(montants(r.se), trois("9000", "9270", "9548"));
        QCOMPARE(montants(r.ase), trois("6100", "6283", "6471"));
        QCOMPARE(montants(r.impT), trois("1200", "1209", "1218"));
        QCOMPARE(montants(r.pers), trois("30000", "30900", "31827"));
        QCOMPARE(montants(r.fi), trois("505", "755", "396"));
        QCOMPARE(montants(r.dap), trois("9233", "9233,33", "7733,33"));
        QCOMPARE(montants(r.impSoc), trois("366", "377", "388"));
        QCOMPARE(montants(r.ttlCh), trois("90404", "95231", "96588"));
        QCOMPARE(montants(r.benef), trois("196", "2129", "4590"));
        QCOMPARE(montants(r.perte), trois("0", "0", "0"));
        QCOMPARE(montants(r.totInt), trois("90600", "97360", "101178"));
        QCOMPARE(montants(r.ca), trois("87600", "96360", "101178"));
        QCOMPARE(montants(r.sub), trois("3000", "1000", "0"));
        QCOMPARE(montants(r.ttlPdt), trois("90600", "97360", "101178"));
        QVERIFY(r.rentable);
        QVERIFY(r.aSeuil);
        QCOMPARE(r.SR, c("87301,91"));
        QCOMPARE(VG.SeuilCA, 87301.91);
        QCOMPARE(r.margeSecurite, c("298,09"));
        QCOMPARE(r.conclusion,
                 QStringLiteral("Félicitation votre entreprise est rentable puisqu'elle degage un resultat de "
                                "196,00 . De plus, votre CA previsionnel ( 87\u202f600) est plus important que votre "
                                "SR (CA minimum de 87\u202f301,91). Ce qui vous laisse une marge de sécurité de "
                                "(298,09) euros de CA."));
    });
}

// Break-even cases on the plain year (simple()), worked by hand:
//   year 1: CV 40000 (40 %), margin 60000 (60 %), Cf 45000 (45 %), result 15000 (15 %),
//   SR 45000 / 0,6 = 75000.
void TstRentabilite::seuilCas_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<int>("annee");
    QTest::addColumn<QString>("cv");
    QTest::addColumn<QString>("cf");
    QTest::addColumn<QString>("res");
    QTest::addColumn<QString>("pcf");
    QTest::addColumn<QString>("pres");
    QTest::addColumn<QString>("phrase");   // the SR, or the sentence itself when it is not one

    QTest::newRow("annee 1") << "" << 1 << "40 000,00" << "45 000,00" << "15 000,00" << "45,00" << "15,00" << "75 000";
    // CV 40000 x 1,1 = 44000; Cf 41000 x 1,1 + 3000 + 800 = 48900, 44,4545 -> 44,45 %;
    // result 66000 - 48900 = 17100, 60 - 44,45 = 15,55 %; SR 48900 / 0,6 = 81500.
    QTest::newRow("annee 2") << "" << 2 << "44 000,00" << "48 900,00" << "17 100,00" << "44,45" << "15,55" << "81 500";
    // CV 40000 x 1,21 = 48400; Cf 41000 x 1,21 + 3000 + 600 = 53210, 43,9752 -> 43,98 %;
    // result 72600 - 53210 = 19390, 16,02 %; SR 53210 / 0,6 = 88683,333 -> 88683,33.
    QTest::newRow("annee 3") << "" << 3 << "48 400,00" << "53 210,00" << "19 390,00" << "43,98" << "16,02" << "88 683,33";
    // No interest net charges in year 1 (CH1 = INT1): RC2 = 1, Cf = 41000 + 3000 + 800 = 44800.
    QTest::newRow("CH1 = INT1") << "CH1=INT1" << 2 << "44 000,00" << "44 800,00" << "21 200,00" << "40,73" << "19,27" << "74 666,67";
    // CH1 = 0: likewise RC2 = 1.
    QTest::newRow("CH1 = 0") << "CH1=0" << 2 << "44 000,00" << "44 800,00" << "21 200,00" << "40,73" << "19,27" << "74 666,67";
    // Fixed charges 70000 (70 %) above the margin (60 %): both shares " - ", the loss shown;
    // SR 70000 / 0,6 = 116666,67.
    QTest::newRow("charges fixes au-dessus de la marge")
        << "Cf70000" << 1 << "40 000,00" << "70 000,00" << "-10 000,00" << " - " << " - " << "116 666,67";
    // Costs 120000 for a turnover of 100000: margin -20 %, SR 45000 / -0,2 = -225000.
    QTest::newRow("marge negative") << "CV120000" << 1 << "120 000,00" << "45 000,00" << "-65 000,00" << " - " << " - "
                                    << "-225 000";
    // Costs equal to the turnover: margin 0 %, no SR.
    QTest::newRow("marge nulle") << "CV100000" << 1 << "100 000,00" << "45 000,00" << "-45 000,00" << " - " << " - "
                                 << "Le seuil de rentabilité ne peut pas être calculé : la marge sur coûts variables "
                                    "est nulle.";
    // No fixed charge: the sentence is a blank.
    QTest::newRow("sans charges fixes") << "CH0SUB0" << 1 << "40 000,00" << "0,00" << "60 000,00" << "0,00" << "60,00" << " ";
    // No turnover in year 1: the variable costs of year 2 are 0 (no growth to scale them by), so the
    // margin is 100 % and SR = 48900 / 1 = 48900.
    QTest::newRow("sans CA en annee 1") << "CA1=0" << 2 << "0,00" << "48 900,00" << "61 100,00" << "44,45" << "55,55"
                                        << "48 900";
    // No turnover in year 2 but some in year 3: year 3's costs cannot be scaled.
    QTest::newRow("sans CA en annee 2") << "CA2=0" << 3 << "—" << "53 210,00" << "—" << "43,98" << "—"
                                        << "Le seuil de rentabilité ne peut pas être calculé : aucun chiffre "
                                           "d'affaires en année 2.";
    // An asset with a period of 0: no depreciation for years 2 and 3.
    QTest::newRow("duree nulle") << "duree0" << 2 << "44 000,00" << "—" << "—" << "—" << "—"
                                 << "Le seuil de rentabilité ne peut pas être calculé : une immobilisation a une durée "
                                    "d'amortissement nulle.";
    QTest::newRow("duree nulle, annee 1") << "duree0" << 1 << "40 000,00" << "45 000,00" << "15 000,00" << "45,00"
                                          << "15,00" << "75 000";
}

void TstRentabilite::seuilCas()
{
    QFETCH(QString, cas);
    QFETCH(int, annee);
    Donnees d = simple();
    if (cas == "CH1=INT1")
        d.CH[0] = d.INT[0];
    else if (cas == "CH1=0")
        d.CH[0] = Currency();
    else if (cas == "Cf70000")
        d.CH[0] = c("70000");
    else if (cas == "CV120000")
        d.CV = c("120000");
    else if (cas == "CV100000")
        d.CV = c("100000");
    else if (cas == "CH0SUB0")
        d.CH[0] = Currency();
    else if (cas == "CA1=0")
        d.CA[0] = Currency();
    else if (cas == "CA2=0")
        d.CA[1] = Currency();
    else if (cas == "duree0")
        d.dureeNulle = true;

    const Rentabilite::Seuil s = Rentabilite::CalculSeuil(d, annee);
    QVERIFY(s.complet);
    auto lisible = [](const Case &k) { return k.texte().replace(QChar(0x202F), QLatin1Char(' ')); };
    QTEST(lisible(s.CV), "cv");
    QTEST(lisible(s.Cf), "cf");
    QTEST(lisible(s.Res), "res");
    QTEST(lisible(s.PCf), "pcf");
    QTEST(lisible(s.PRes), "pres");
    QFETCH(QString, phrase);
    if (s.aSeuil) {
        QCOMPARE(Case::montant(s.SR).texte(), Case::montant(*Nombres::lireMontant(phrase)).texte());
        QVERIFY(s.phrase.contains(phrase.replace(QLatin1Char(' '), QChar(0x202F))));
    } else
        QCOMPARE(s.phrase, phrase);
}

// A year with no turnover refreshes its turnover, costs and fixed charges only; the screen keeps
// the rest as it was.
void TstRentabilite::seuilCAnulGardeLeReste()
{
    Donnees d = simple();
    d.CA[2] = Currency();
    const Rentabilite::Seuil s = Rentabilite::CalculSeuil(d, 3);
    QVERIFY(!s.complet);
    QCOMPARE(s.CA, Case::montant(Currency()));
    // CA1 is not 0: 40000 x 0 / 100000 = 0; Cf 53210 as in year 3 above.
    QCOMPARE(s.CV, Case::montant(Currency()));
    QCOMPARE(s.Cf, Case::montant(c("53210")));
    QVERIFY(s.phrase.isEmpty());
}

// Depreciation of later years from the stored periods (the standard lines have period 1 and do
// not count).
void TstRentabilite::dotations_data()
{
    QTest::addColumn<QStringList>("biens");   // "amount/period"
    QTest::addColumn<QString>("dot2");
    QTest::addColumn<QString>("dot3");
    QTest::addColumn<bool>("nulle");

    QTest::newRow("aucun") << QStringList{} << "0" << "0" << false;
    // 3000 / 2 = 1500 in year 2 only; 1000 / 3 = 333,3333 in both.
    QTest::newRow("2 ans puis 3 ans") << QStringList{"3000/2", "1000/3"} << "1833.3333" << "333.3333" << false;
    // Twenty-one assets of 300 over 3 years: the first 20 count, 20 x 100.
    QStringList vingtEtUn;
    for (int i = 0; i < 21; ++i)
        vingtEtUn << "300/3";
    QTest::newRow("vingt et un") << vingtEtUn << "2000" << "2000" << false;
    // The 21st is a 2-year asset of 1000: it does not count either.
    QStringList vingtPuisAutre = QStringList(vingtEtUn.mid(0, 20)) << "1000/2";
    QTest::newRow("le 21e ne compte pas") << vingtPuisAutre << "2000" << "2000" << false;
    QTest::newRow("duree 0") << QStringList{"3000/0", "1000/3"} << "333.3333" << "333.3333" << true;
    QTest::newRow("duree 0 sans montant") << QStringList{"0/0", "1000/3"} << "333.3333" << "333.3333" << false;
}

void TstRentabilite::dotations()
{
    QFETCH(QStringList, biens);
    VERIFIER_SQL({
        for (const QString &b : biens) {
            const QStringList p = b.split(QLatin1Char('/'));
            Sql::executer(QStringLiteral("INSERT INTO immo (IMO_nom, IMO_montantht, IMO_taux, IMO_BIL_id, IMO_TIM_id) "
                                         "VALUES ('Bien', ?, ?, ?, 2);"),
                          {Base::enBase(c(p[0])), p[1].toInt(), m_ids.BIL_id});
        }
        const Rentabilite::Dotations d = Rentabilite::dotations(m_ids.BIL_id);
        QTEST(d.DOT2.toPlainString(), "dot2");
        QTEST(d.DOT3.toPlainString(), "dot3");
        QTEST(d.dureeNulle, "nulle");
    });
}

// The plain year's income statement, by hand:
//   year 1: 40000 + 5000 + 10000 + 5000 + 1000 + 20000 + 1000 + 3000 = 85000, profit 15000.
//   year 2 (x 1,1): 44000 + 5500 + 11000 + 5500 + 1000 (tax stays) + 22000 + 800 + 3000 = 92800,
//   profit 17200. year 3 (x 1,21): 48400 + 6050 + 12100 + 6050 + 1000 + 24200 + 600 + 3000 = 101400,
//   profit 19600. SR: m = 60, F = 45000, SR = 75000, margin 25000.
void TstRentabilite::compteSimple()
{
    Rentabilite::Croissance g;
    const Rentabilite::CompteResultat r = Rentabilite::etablir(simple(), g);
    QCOMPARE(montants(r.achat), trois("40000", "44000", "48400"));
    QCOMPARE(montants(r.impT), trois("1000", "1000", "1000"));
    QCOMPARE(montants(r.ttlCh), trois("85000", "92800", "101400"));
    QCOMPARE(montants(r.benef), trois("15000", "17200", "19600"));
    QCOMPARE(montants(r.totInt), trois("100000", "110000", "121000"));
    QCOMPARE(montants(r.ttlPdt), trois("100000", "110000", "121000"));
    QCOMPARE(r.SR, c("75000"));
    QCOMPARE(r.margeSecurite, c("25000"));
}

void TstRentabilite::compteCas_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("benef");   // three cells
    QTest::addColumn<QString>("perte");
    QTest::addColumn<QString>("total");   // charges side; the products side is the same
    QTest::addColumn<QString>("achats");
    QTest::addColumn<QString>("conclusion");

    const QString attention = QStringLiteral("Attention votre entreprise présente un déséquilibre sur une ou  plusieurs "
                                             "années. Il faudrait revoir soit le chiffre d'affaires à la hausse soit les "
                                             "charges à la baisses.");
    // Interest of year 2 at 18000 (CH2 = 18000 + 48400): charges 92800 - 800 + 18000 = 110000, a
    // result of exactly 0 on the loss side.
    QTest::newRow("resultat nul") << "INT2=18000" << "15 000,00|0,00|19 600,00" << "0,00|0,00|0,00"
                                  << "100 000,00|110 000,00|121 000,00" << "40 000,00|44 000,00|48 400,00" << attention;
    // Interest of year 2 at 20000: a loss of 2000 in year 2, a profit in year 3.
    QTest::newRow("perte en annee 2") << "INT2=20000" << "15 000,00|0,00|19 600,00" << "0,00|2 000,00|0,00"
                                      << "100 000,00|112 000,00|121 000,00" << "40 000,00|44 000,00|48 400,00" << attention;
    // The loan line of year 1 stored at 21000 while the loans now give 1000 of interest: the
    // statement uses the loans (profit unchanged), SR takes every stored line:
    // F = 65000, SR = 65000 / 0,6 = 108333,33, margin 100000 - 108333,33 = -8333,33.
    QTest::newRow("SR au-dessus du CA") << "R24=21000" << "15 000,00|17 200,00|19 600,00" << "0,00|0,00|0,00"
                                        << "100 000,00|110 000,00|121 000,00" << "40 000,00|44 000,00|48 400,00"
                                        << "Votre entreprise dégage un résultat de 15\u202f000,00 € en année 1, mais "
                                           "votre CA prévisionnel (100\u202f000 €) ne dépasse pas votre SR (CA minimum "
                                           "de 108\u202f333,33 €) : votre marge de sécurité est de -8\u202f333,33 € de CA.";
    // Profit from subsidies alone (50000 a year, staff 20000 the only charge): no turnover to
    // measure a break-even point against.
    QTest::newRow("sans CA, subventions") << "CA0SUB" << "30 000,00|30 000,00|30 000,00" << "0,00|0,00|0,00"
                                          << "50 000,00|50 000,00|50 000,00" << "0,00|0,00|0,00"
                                          << "Votre entreprise dégage un bénéfice chacune des trois années, mais le "
                                             "seuil de rentabilité ne peut pas être calculé : aucun chiffre d'affaires "
                                             "en année 1.";
    // Purchases equal to the turnover, profit from a subsidy of 100000 a year; the other lines as in
    // the plain year (45000, 48800, 53000):
    //   year 1: 100000 + 45000 = 145000 of charges, profit 200000 - 145000 = 55000;
    //   year 2: 110000 + 48800 = 158800, profit 51200; year 3: 121000 + 53000 = 174000, profit 47000.
    //   Margin rate 100 - 100000 / 100000 x 100 = 0.
    QTest::newRow("marge nulle") << "CV=CA,SUB" << "55 000,00|51 200,00|47 000,00" << "0,00|0,00|0,00"
                                 << "200 000,00|210 000,00|221 000,00" << "100 000,00|110 000,00|121 000,00"
                                 << "Votre entreprise dégage un bénéfice chacune des trois années, mais le seuil de "
                                    "rentabilité ne peut pas être calculé : la marge sur coûts variables est nulle.";
    // No turnover in year 2 (growth of -100 %): year 1 still buys its 40000, year 2 buys nothing,
    // and year 3 (121000 of turnover) cannot be scaled from year 2.
    QTest::newRow("sans CA en annee 2") << "CA2=0" << "15 000,00|0,00|—" << "0,00|48 800,00|—"
                                        << "100 000,00|48 800,00|—" << "40 000,00|0,00|—"
                                        << "Le résultat ne peut pas être calculé pour chacune des trois années : aucun "
                                           "chiffre d'affaires en année 2.";
    // No depreciable asset: depreciation of years 2 and 3 is 0, year 1 keeps its stored line.
    QTest::newRow("sans immobilisation") << "DOT0" << "15 000,00|20 200,00|22 600,00" << "0,00|0,00|0,00"
                                         << "100 000,00|110 000,00|121 000,00" << "40 000,00|44 000,00|48 400,00"
                                         << "Félicitation votre entreprise est rentable puisqu'elle degage un "
                                            "resultat de 15\u202f000,00 . De plus, votre CA previsionnel ( 100\u202f000) "
                                            "est plus important que votre SR (CA minimum de 75\u202f000). Ce qui vous "
                                            "laisse une marge de sécurité de (25\u202f000) euros de CA.";
    QTest::newRow("duree nulle") << "duree0" << "15 000,00|—|—" << "0,00|—|—" << "100 000,00|—|—"
                                 << "40 000,00|44 000,00|48 400,00"
                                 << "Le résultat ne peut pas être calculé pour chacune des trois années : une "
                                    "immobilisation a une durée d'amortissement nulle.";
}

void TstRentabilite::compteCas()
{
    QFETCH(QString, cas);
    Donnees d = simple();
    if (cas == "INT2=18000") {
        d.INT[1] = c("18000");
        d.CH[1] = c("66400");
    } else if (cas == "INT2=20000") {
        d.INT[1] = c("20000");
        d.CH[1] = c("68400");
    } else if (cas == "R24=21000") {
        d.R[23] = c("21000");
        d.ALLCH = c("65000");
    } else if (cas == "CA0SUB") {
        d = Donnees();
        d.exercicesLus = 3;
        d.SUB = trois("50000", "50000", "50000");
        d.R[22] = c("20000");
        d.CH = trois("20000", "20000", "20000");
        d.ALLCH = d.CHX = c("20000");
    } else if (cas == "CV=CA,SUB") {
        d.CV = c("100000");
        d.SUB = trois("100000", "100000", "100000");
    } else if (cas == "CA2=0")
        d.CA[1] = Currency();
    else if (cas == "DOT0")
        d.DOT2 = d.DOT3 = Currency();
    else if (cas == "duree0")
        d.dureeNulle = true;

    Rentabilite::Croissance g;
    const Rentabilite::CompteResultat r = Rentabilite::etablir(d, g);
    auto textes = [](const std::array<Case, 3> &l) {
        return l[0].texte() + "|" + l[1].texte() + "|" + l[2].texte();
    };
    auto lisible = [](QString s) { return s.replace(QChar(0x202F), QLatin1Char(' ')); };
    QTEST(lisible(textes(r.benef)), "benef");
    QTEST(lisible(textes(r.perte)), "perte");
    QTEST(lisible(textes(r.totInt)), "total");
    QTEST(lisible(textes(r.ttlPdt)), "total");
    QTEST(lisible(textes(r.achat)), "achats");
    QTEST(r.conclusion, "conclusion");
}

// The growth of charges is worked out only when year 1 has charges net of interest; otherwise the
// factors last worked out stay (none yet: 0, so projected lines are 0).
void TstRentabilite::croissanceGardee()
{
    Donnees sansCharges = simple();
    sansCharges.CH[0] = sansCharges.INT[0];   // CH1 = INT1

    Rentabilite::Croissance neuve;
    Rentabilite::CompteResultat r = Rentabilite::etablir(sansCharges, neuve);
    QCOMPARE(montants(r.pers), trois("20000", "0", "0"));
    // Tax: 0 x 0 + 1000 stays.
    QCOMPARE(montants(r.impT), trois("1000", "1000", "1000"));

    Rentabilite::Croissance g;
    Rentabilite::etablir(simple(), g);   // 1,1 and 1,21
    r = Rentabilite::etablir(sansCharges, g);
    QCOMPARE(montants(r.pers), trois("20000", "22000", "24200"));
}

QTEST_GUILESS_MAIN(TstRentabilite)
#include "tst_rentabilite.moc"
