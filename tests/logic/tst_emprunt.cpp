// Loan arithmetic: monthly rate, payment, yearly totals and the first-year schedule.
// Every expected figure below was worked by hand (a calculator with 4-decimal rounding, halves to
// even, at each step the program rounds); the working is written next to each case.
#include "TestSupport.h"
#include "balance/logic/Emprunt.h"
#include "shell/logic/Simulation.h"
#include "storage/VG.h"

using namespace Emprunt;

Q_DECLARE_METATYPE(Emprunt::Pret)

class TstEmprunt : public QObject {
    Q_OBJECT
private slots:
    void tauxMensuel_data();
    void tauxMensuel();
    void puissance();
    void mensualite_data();
    void mensualite();
    void moisParAnnee_data();
    void moisParAnnee();
    void capitalRestantSousUnEuro();
    void totaux_data();
    void totaux();
    void tableauPretCourtEnFinDAnnee();
    void tableauPremiereAnnee();
    void tableauRembourseAvantLaFin();
    void echeancierComplet();
    void mtInteretTotalDepuisLaBase();
};

void TstEmprunt::tauxMensuel_data()
{
    QTest::addColumn<double>("taux");
    QTest::addColumn<double>("assurance");
    QTest::addColumn<Currency>("attendu");
    // 5,36 / 100 / 12 = 0,00446666... -> 0,0045 (4 decimals)
    QTest::newRow("5 + 0,36") << 5.0 << 0.36 << c("0.0045");
    // 4 / 1200 = 0,00333... -> 0,0033
    QTest::newRow("4") << 4.0 << 0.0 << c("0.0033");
    // 4,5 / 1200 = 0,00375: a half, to the even neighbour 0,0038
    QTest::newRow("4,2 + 0,3") << 4.2 << 0.3 << c("0.0038");
    // 7,5 / 1200 = 0,00625: a half, to the even neighbour 0,0062
    QTest::newRow("7 + 0,5") << 7.0 << 0.5 << c("0.0062");
    // 0,06 / 1200 = 0,00005: a half, to 0 (even); such a loan is then worked without interest
    QTest::newRow("0,06") << 0.06 << 0.0 << c("0");
    QTest::newRow("0") << 0.0 << 0.0 << c("0");
    // 4,9 / 1200 = 0,0040833... -> 0,0041: the insurance is added before the rate is cut
    QTest::newRow("4,5 + 0,4") << 4.5 << 0.4 << c("0.0041");
}

void TstEmprunt::tauxMensuel()
{
    QFETCH(double, taux);
    QFETCH(double, assurance);
    QFETCH(Currency, attendu);
    QCOMPARE(Emprunt::tauxMensuel(taux, assurance), attendu);
    QCOMPARE(Emprunt::tauxMensuel(Currency::fromDouble(taux), Currency::fromDouble(assurance)), attendu);
}

void TstEmprunt::puissance()
{
    // 1,0045 multiplied twelve times, each product cut to 4 decimals:
    // 1,0045 1,0090 1,0135 1,0181 1,0227 1,0273 1,0319 1,0365 1,0412 1,0459 1,0506 1,0553
    // (for instance 1,0135 x 1,0045 = 1,01806075 -> 1,0181). The exact power is 1,05537...
    QCOMPARE(TabAmortPuissance(c("1.0045"), 12), c("1.0553"));
    QCOMPARE(TabAmortPuissance(c("1.0045"), 2), c("1.009"));
    QCOMPARE(TabAmortPuissance(c("1.0045"), 0), c("1"));
    // 1,0033^60, step by step to 4 decimals, ends at 1,2186 (exact: 1,21856...)
    QCOMPARE(TabAmortPuissance(c("1.0033"), 60), c("1.2186"));
    // 1,0041^30 and 1,005^6: worked with the totals below
    QCOMPARE(TabAmortPuissance(c("1.0041"), 30), c("1.1306"));
    QCOMPARE(TabAmortPuissance(c("1.005"), 6), c("1.0303"));
}

void TstEmprunt::mensualite_data()
{
    QTest::addColumn<Currency>("montant");
    QTest::addColumn<Currency>("r");
    QTest::addColumn<int>("duree");
    QTest::addColumn<Currency>("attendu");
    // 10 000 x 0,0045 = 45; 45 / (1 - 1 / 1,0553) = 45 / 0,052402160... = 858,7432 -> 858,74
    QTest::newRow("10000 a 0,0045 sur 12") << c("10000") << c("0.0045") << 12 << c("858.74");
    // 20 000 x 0,0033 = 66; 66 / (1 - 1 / 1,2186) = 66 / 0,179386... = 367,9213 -> 367,92
    QTest::newRow("20000 a 0,0033 sur 60") << c("20000") << c("0.0033") << 60 << c("367.92");
    // 15 000 x 0,0041 = 61,5; 61,5 / (1 - 1 / 1,1306) = 61,5 / 0,1155138... = 532,4035 -> 532,40
    QTest::newRow("15000 a 0,0041 sur 30") << c("15000") << c("0.0041") << 30 << c("532.40");
    // no interest: 12 000 / 12 = 1000
    QTest::newRow("12000 sans interet") << c("12000") << c("0") << 12 << c("1000");
    // no interest: 1000 / 7 = 142,857142... -> 142,8571 (4 decimals, not cut to cents)
    QTest::newRow("1000 sans interet sur 7") << c("1000") << c("0") << 7 << c("142.8571");
    // a loan of no month has no payment (the entry refuses it; the computation never divides by 0)
    QTest::newRow("zero mois") << c("1000") << c("0.0045") << 0 << c("0");
    QTest::newRow("zero mois sans interet") << c("1000") << c("0") << 0 << c("0");
}

void TstEmprunt::mensualite()
{
    QFETCH(Currency, montant);
    QFETCH(Currency, r);
    QFETCH(int, duree);
    QFETCH(Currency, attendu);
    QCOMPARE(Emprunt::mensualite(montant, r, duree), attendu);
}

void TstEmprunt::moisParAnnee_data()
{
    QTest::addColumn<int>("mois");
    QTest::addColumn<int>("duree");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("y2");
    QTest::addColumn<int>("y3");
    QTest::newRow("janvier, 12 mois") << 1 << 12 << 12 << 0 << 0;
    // October: October, November, December in year 1; 60 - 3 = 57 left, 12 and 12, 33 ignored
    QTest::newRow("octobre, 60 mois") << 10 << 60 << 3 << 12 << 12;
    QTest::newRow("decembre, 1 mois") << 12 << 1 << 1 << 0 << 0;
    // March to December is 10 months
    QTest::newRow("mars, 10 mois") << 3 << 10 << 10 << 0 << 0;
    QTest::newRow("mars, 11 mois") << 3 << 11 << 10 << 1 << 0;
    // July: 6 months, then 12, then 20 - 18 = 2
    QTest::newRow("juillet, 20 mois") << 7 << 20 << 6 << 12 << 2;
    QTest::newRow("janvier, 99 mois") << 1 << 99 << 12 << 12 << 12;
    QTest::newRow("aucun mois") << 5 << 0 << 0 << 0 << 0;
}

void TstEmprunt::moisParAnnee()
{
    QFETCH(int, mois);
    QFETCH(int, duree);
    const MoisParAnnee m = Emprunt::moisParAnnee(mois, duree);
    QTEST(m.Y1, "y1");
    QTEST(m.Y2, "y2");
    QTEST(m.Y3, "y3");
}

void TstEmprunt::capitalRestantSousUnEuro()
{
    QCOMPARE(TabAmortCalcKrest(c("1000"), c("999.0001")), c("0"));      // 0,9999 left: repaid
    QCOMPARE(TabAmortCalcKrest(c("1000"), c("999")), c("1"));            // exactly 1 stays
    QCOMPARE(TabAmortCalcKrest(c("844.7158"), c("854.9388")), c("0"));  // over-repaid: 0, never negative
    QCOMPARE(TabAmortCalcInt(c("7547.7781"), c("0.0045")), c("33.965"));  // 33,96500145 -> 33,9650
    QCOMPARE(TabAmortCalcAmort(c("858.74"), c("33.965")), c("824.775"));
}

// Yearly totals of payments (MtAnnuiteTot1..3) and interest (MtA1Tot..3) of the loans of a row.
// The working of each row:
//
// "12000 sans interet": 12 000 at 0 % over 12 months from January: 12 payments of 1000 in year 1,
// no interest.
//
// "10000 a 5 + 0,36": 10 000 at 5 % + 0,36 % from January over 12 months: r = 0,0045,
// M = 858,74. Payments: 12 x 858,74 = 10 304,88.
// Interest month by month (K x 0,0045 to 4 decimals, K reduced by M - i):
//  45,0000 41,3382 37,6599 33,9650 30,2535 26,5253 22,7804 19,0185 15,2398 11,4440 7,6312 3,8012
//  sum 294,6570 -> 294,66
//
// "20000 a 4 depuis octobre": 20 000 at 4 % from October over 60 months: r = 0,0033, M = 367,92;
// 3 / 12 / 12 months. Payments: 3 x 367,92 = 1103,76; 12 x 367,92 = 4415,04 (twice); the 33
// later months ignored. Interest, K running on from year to year:
//  year 1: 66,0000 + 65,0037 + 64,0040 = 195,0077 -> 195,01 (K: 19 698,08, 19 395,1637, ...)
//  year 2: 688,8660 -> 688,87; year 3: 538,6015 -> 538,60
//
// "6000 sans interet depuis octobre": 6000 over 60 months from October: M = 100; 300 / 1200 / 1200.
//
// "deux emprunts arrondis une fois": the two loans above at 5 % + 0,36 % and 4 % together.
// Year-1 interest is 294,6570 + 195,0077 = 489,6647 -> 489,66, where adding the rounded figures
// would give 294,66 + 195,01 = 489,67. Payments: 10 304,88 + 1103,76 = 11 408,64; years 2 and 3
// are those of the 4 % loan alone.
//
// "sans mois ni date": a loan of no month or without a start date counts for nothing.
//
// "15000 depuis avril avec assurance": 15 000 at 4,5 % plus 0,4 % of insurance from April over
// 30 months (ends in September of year 3). r = 4,9 / 100 / 12 = 0,0040833... -> 0,0041 (the
// insurance is added before the rate is cut to 4 decimals). q = 1,0041^30, each product to
// 4 decimals: 1,0041 1,0082 1,0123 1,0165 ... 1,1306. a = 15 000 x 0,0041 = 61,5;
// M = 61,5 / (1 - 1 / 1,1306) = 61,5 / 0,1155138... = 532,4035 -> 532,40.
// Months: 13 - 4 = 9 in year 1, then 12, then 30 - 21 = 9.
// Interest (K x 0,0041 to 4 decimals, K reduced by 532,40 - i):
//  year 1: 61,5000 59,5693 57,6307 55,6842 53,7296 51,7671 49,7965 47,8178 45,8310
//          = 483,3262 -> 483,33; K at the end of the year 10 691,7262
//  year 2: 43,8361 41,8330 39,8216 37,8021 35,7742 33,7381 31,6935 29,6406 27,5793 25,5096
//          23,4313 21,3445 = 392,0039 -> 392,00; K 4694,9301
//  year 3: 19,2492 17,1453 15,0328 12,9115 10,7816 8,6430 6,4956 4,3394 2,1743
//          = 96,7727 -> 96,77; the last month leaves 530,3285 - 530,2257 = 0,1028 < 1 -> 0
// Payments: 9 x 532,40 = 4791,60; 12 x 532,40 = 6388,80; 9 x 532,40 = 4791,60.
//
// "2900 depuis novembre": 2900 at 6 % from November over 6 months: r = 6 / 1200 = 0,005.
// q = 1,005^6: 1,005; 1,010025 -> 1,0100; 1,01505 -> 1,0150 (a half, to the even neighbour);
// 1,020075 -> 1,0201; 1,0252005 -> 1,0252; 1,030326 -> 1,0303.
// a = 2900 x 0,005 = 14,5; M = 14,5 / (1 - 1 / 1,0303) = 14,5 / 0,0294088... = 493,0479 -> 493,05.
// Months: November and December in year 1, the 4 others in year 2, none in year 3.
//  month 1: i = 14,5000, a = 478,55, K = 2421,45
//  month 2: i = 2421,45 x 0,005 = 12,10725 -> 12,1072 (a half, to even); K = 1940,5072
//  year 1 interest 26,6072 -> 26,61; year 2: 9,7025 + 7,2858 + 4,8570 + 2,4160 = 24,2613
//  -> 24,26, the last month leaving 483,2025 - 490,6340 < 1 -> 0.
// Payments 2 x 493,05 = 986,10 and 4 x 493,05 = 1972,20.
//
// "assurance et pret court additionnes": the two loans above together; interest is added with
// its 4 decimals and rounded once.
//  year 1: 483,3262 + 26,6072 = 509,9334 -> 509,93 (the rounded figures would give 509,94)
//  year 2: 392,0039 + 24,2613 = 416,2652 -> 416,27 (the rounded figures would give 416,26)
//  year 3: 96,7727 -> 96,77
// Payments: 4791,60 + 986,10 = 5777,70; 6388,80 + 1972,20 = 8361,00; 4791,60.
void TstEmprunt::totaux_data()
{
    QTest::addColumn<QList<Pret>>("prets");
    QTest::addColumn<QList<Currency>>("annuites");    // MtAnnuiteTot1..3
    QTest::addColumn<QList<Currency>>("interets");    // MtA1Tot..3
    using L = QList<Currency>;
    const Pret a = pret("10000", "5", "0.36", 12, QDate(2026, 1, 2));
    const Pret b = pret("20000", "4", "0", 60, QDate(2026, 10, 1));
    const Pret avril = pret("15000", "4.5", "0.4", 30, QDate(2026, 4, 10));
    const Pret court = pret("2900", "6", "0", 6, QDate(2026, 11, 3));
    QTest::newRow("12000 sans interet") << QList<Pret>{pret("12000", "0", "0", 12, QDate(2026, 1, 15))}
                                        << L{c("12000"), c("0"), c("0")} << L{c("0"), c("0"), c("0")};
    QTest::newRow("10000 a 5 + 0,36") << QList<Pret>{a} << L{c("10304.88"), c("0"), c("0")}
                                      << L{c("294.66"), c("0"), c("0")};
    QTest::newRow("20000 a 4 depuis octobre") << QList<Pret>{b} << L{c("1103.76"), c("4415.04"), c("4415.04")}
                                              << L{c("195.01"), c("688.87"), c("538.60")};
    QTest::newRow("6000 sans interet depuis octobre") << QList<Pret>{pret("6000", "0", "0", 60, QDate(2026, 10, 20))}
                                                      << L{c("300"), c("1200"), c("1200")} << L{c("0"), c("0"), c("0")};
    QTest::newRow("deux emprunts arrondis une fois") << QList<Pret>{a, b} << L{c("11408.64"), c("4415.04"), c("4415.04")}
                                                     << L{c("489.66"), c("688.87"), c("538.60")};
    QTest::newRow("sans mois ni date")
        << QList<Pret>{pret("5000", "5", "0", 0, QDate(2026, 1, 1)), pret("5000", "5", "0", 12, QDate())}
        << L{c("0"), c("0"), c("0")} << L{c("0"), c("0"), c("0")};
    QTest::newRow("15000 depuis avril avec assurance") << QList<Pret>{avril} << L{c("4791.60"), c("6388.80"), c("4791.60")}
                                                       << L{c("483.33"), c("392.00"), c("96.77")};
    QTest::newRow("2900 depuis novembre") << QList<Pret>{court} << L{c("986.10"), c("1972.20"), c("0")}
                                          << L{c("26.61"), c("24.26"), c("0")};
    QTest::newRow("assurance et pret court additionnes") << QList<Pret>{avril, court}
                                                         << L{c("5777.70"), c("8361.00"), c("4791.60")}
                                                         << L{c("509.93"), c("416.27"), c("96.77")};
}

void TstEmprunt::totaux()
{
    QFETCH(QList<Pret>, prets);
    QFETCH(QList<Currency>, annuites);
    QFETCH(QList<Currency>, interets);
    const Totaux t = Emprunt::totaux(std::vector<Pret>(prets.begin(), prets.end()));
    QCOMPARE(t.MtAnnuiteTot1, annuites[0]);
    QCOMPARE(t.MtAnnuiteTot2, annuites[1]);
    QCOMPARE(t.MtAnnuiteTot3, annuites[2]);
    QCOMPARE(t.MtA1Tot, interets[0]);
    QCOMPARE(t.MtA2Tot, interets[1]);
    QCOMPARE(t.MtA3Tot, interets[2]);
}

// The schedule of the 2900 at 6 % from November in the table above, as the dialog shows it
// (principal as shown taken off K): 493,05 / 14,50 / 478,55 / 2421,45 and
// 493,05 / 12,11 / 480,94 (493,05 - 12,1072 = 480,9428) / 1940,51; totals 986,10, 26,61, 959,49.
void TstEmprunt::tableauPretCourtEnFinDAnnee()
{
    const Tableau e = Emprunt::tableauPremiereAnnee(c("2900"), c("0.005"), 6, 11);
    QCOMPARE(int(e.lignes.size()), 2);
    QCOMPARE(e.lignes[0].mensualite, c("493.05"));
    QCOMPARE(e.lignes[0].interet, c("14.50"));
    QCOMPARE(e.lignes[0].amortissement, c("478.55"));
    QCOMPARE(e.lignes[0].capitalRestant, c("2421.45"));
    QCOMPARE(e.lignes[1].interet, c("12.11"));
    QCOMPARE(e.lignes[1].amortissement, c("480.94"));
    QCOMPARE(e.lignes[1].capitalRestant, c("1940.51"));
    QCOMPARE(e.totalMensualites, c("986.10"));
    QCOMPARE(e.totalInterets, c("26.61"));
    QCOMPARE(e.totalAmortissements, c("959.49"));
}

void TstEmprunt::tableauPremiereAnnee()
{
    // The same 10 000 at 0,0045 over 12 months from January, as the dialog shows it: figures
    // rounded to cents, and K reduced by the principal as shown.
    //  month 1: i = 45,00, a = 813,74, K = 9186,26
    //  month 2: i = 9186,26 x 0,0045 = 41,33817 -> 41,3382 shown 41,34; a = 817,4018 shown 817,40; K = 8368,86
    //  month 4: K = 7547,78, i = 33,96501 -> 33,9650 shown 33,96 (half to even); a = 824,775 shown 824,78
    //  month 12: i = 3,80 a = 854,94, K = 844,71 - 854,94 < 1 -> 0
    //  totals: payments 12 x 858,74 = 10 304,88; interest 294,65 (not 294,66 as in the yearly
    //  totals, which add the unrounded interest); principal 10 010,23
    const Tableau t = Emprunt::tableauPremiereAnnee(c("10000"), c("0.0045"), 12, 1);
    QCOMPARE(int(t.lignes.size()), 12);
    QCOMPARE(t.lignes[0].interet, c("45"));
    QCOMPARE(t.lignes[0].amortissement, c("813.74"));
    QCOMPARE(t.lignes[0].capitalRestant, c("9186.26"));
    QCOMPARE(t.lignes[1].interet, c("41.34"));
    QCOMPARE(t.lignes[1].amortissement, c("817.40"));
    QCOMPARE(t.lignes[1].capitalRestant, c("8368.86"));
    QCOMPARE(t.lignes[3].interet, c("33.96"));
    QCOMPARE(t.lignes[3].amortissement, c("824.78"));
    QCOMPARE(t.lignes[3].capitalRestant, c("6723"));
    QCOMPARE(t.lignes[10].capitalRestant, c("844.71"));
    QCOMPARE(t.lignes[11].interet, c("3.80"));
    QCOMPARE(t.lignes[11].capitalRestant, c("0"));
    QCOMPARE(t.lignes[11].mensualite, c("858.74"));
    QCOMPARE(t.totalMensualites, c("10304.88"));
    QCOMPARE(t.totalInterets, c("294.65"));
    QCOMPARE(t.totalAmortissements, c("10010.23"));

    // From October only three lines.
    QCOMPARE(int(Emprunt::tableauPremiereAnnee(c("20000"), c("0.0033"), 60, 10).lignes.size()), 3);
}

void TstEmprunt::tableauRembourseAvantLaFin()
{
    // 2000 without interest over 3 months from November: M = 666,6667 (2000 / 3, 4 decimals),
    // shown 666,67 each month. K: 2000 - 666,67 = 1333,33; - 666,67 = 666,66; the third month
    // falls in year 2. Two lines, totals 1333,34.
    const Tableau t = Emprunt::tableauPremiereAnnee(c("2000"), c("0"), 3, 11);
    QCOMPARE(int(t.lignes.size()), 2);
    QCOMPARE(t.lignes[0].mensualite, c("666.67"));
    QCOMPARE(t.lignes[1].capitalRestant, c("666.66"));
    QCOMPARE(t.totalMensualites, c("1333.34"));
    QCOMPARE(t.totalInterets, c("0"));

    // 1500 without interest over 2 months from January: 750 a month; the capital reaches 0 after
    // the second month and stays there.
    const Tableau u = Emprunt::tableauPremiereAnnee(c("1500"), c("0"), 2, 1);
    QCOMPARE(int(u.lignes.size()), 2);
    QCOMPARE(u.lignes[1].capitalRestant, c("0"));
}

void TstEmprunt::echeancierComplet()
{
    // 2000 without interest over 3 months from November: the two lines of year 1 above, then the
    // third, in year 2: 666,67 paid, K = 666,66 - 666,67 < 1 -> 0. Year 1: 1333,34; year 2:
    // 666,67; the whole loan 2000,01 paid and 2000,01 of principal.
    const Echeancier e = Emprunt::echeancier(c("2000"), c("0"), 3, 11);
    QCOMPARE(int(e.lignes.size()), 3);
    QCOMPARE(e.lignes[2].mensualite, c("666.67"));
    QCOMPARE(e.lignes[2].capitalRestant, c("0"));
    QCOMPARE(int(e.annees.size()), 2);
    QCOMPARE(e.annees[0].annee, 1);
    QCOMPARE(e.annees[0].premiere, 0);
    QCOMPARE(e.annees[0].derniere, 1);
    QCOMPARE(e.annees[0].totalMensualites, c("1333.34"));
    QCOMPARE(e.annees[1].annee, 2);
    QCOMPARE(e.annees[1].premiere, 2);
    QCOMPARE(e.annees[1].derniere, 2);
    QCOMPARE(e.annees[1].totalMensualites, c("666.67"));
    QCOMPARE(e.totalMensualites, c("2000.01"));
    QCOMPARE(e.totalAmortissements, c("2000.01"));

    // 10 000 at 0,0045 over 40 months from July: 6 months in year 1, 12 in years 2 and 3, the last
    // 10 in year 4; its first lines are the dialog's first-year schedule, the capital is 0 after the
    // last payment, and each year adds its own lines: year 4 is 10 payments of the same amount.
    const Echeancier f = Emprunt::echeancier(c("10000"), c("0.0045"), 40, 7);
    const Tableau t = Emprunt::tableauPremiereAnnee(c("10000"), c("0.0045"), 40, 7);
    QCOMPARE(int(f.lignes.size()), 40);
    QCOMPARE(int(f.annees.size()), 4);
    const int mois[] = {6, 12, 12, 10};
    for (int a = 0; a < 4; ++a) {
        QCOMPARE(f.annees[size_t(a)].annee, a + 1);
        QCOMPARE(f.annees[size_t(a)].derniere - f.annees[size_t(a)].premiere + 1, mois[a]);
    }
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(f.lignes[size_t(k)].interet, t.lignes[size_t(k)].interet);
        QCOMPARE(f.lignes[size_t(k)].capitalRestant, t.lignes[size_t(k)].capitalRestant);
    }
    QCOMPARE(f.annees[0].totalInterets, t.totalInterets);
    QCOMPARE(f.lignes.back().capitalRestant, c("0"));
    QCOMPARE(f.annees[3].totalMensualites, f.lignes[0].mensualite * 10);
    QCOMPARE(f.totalMensualites, f.lignes[0].mensualite * 40);
    Currency parAnnee;
    for (const AnneeEcheancier &a : f.annees)
        parAnnee += a.totalMensualites;
    QCOMPARE(parAnnee, f.totalMensualites);

    QVERIFY(Emprunt::echeancier(c("1000"), c("0.004"), 12, 0).lignes.empty());
}

void TstEmprunt::mtInteretTotalDepuisLaBase()
{
    BaseTemporaire base;
    QVERIFY(base.ouverture.reussie());
    Simulation::Identifiants ids;
    Simulation::Identifiants autre;
    VERIFIER_SQL(ids = Simulation::creer(QStringLiteral("Essai"), QDate(2026, 1, 1)));
    VERIFIER_SQL(autre = Simulation::creer(QStringLiteral("Autre"), QDate(2026, 1, 1)));
    Outils::simulationCourante(ids);

    // No loan at all: six zeros.
    Currency a1 = c("9"), a2 = c("9"), a3 = c("9"), i1 = c("9"), i2 = c("9"), i3 = c("9");
    VERIFIER_SQL(MtInteretTotal(ids.BIL_id, a1, a2, a3, i1, i2, i3));
    QCOMPARE(a1, c("0"));
    QCOMPARE(a3, c("0"));
    QCOMPARE(i1, c("0"));
    QCOMPARE(i3, c("0"));

    // The two loans of the test above, written and read back, plus a loan of another simulation
    // that must not count.
    VERIFIER_SQL(ajouter(ids.BIL_id, pret("10000", "5", "0.36", 12, QDate(2026, 1, 2))));
    VERIFIER_SQL(ajouter(ids.BIL_id, pret("20000", "4", "0", 60, QDate(2026, 10, 1))));
    VERIFIER_SQL(ajouter(autre.BIL_id, pret("99000", "3", "0", 24, QDate(2026, 3, 1))));
    std::vector<Pret> prets;
    VERIFIER_SQL(prets = lister(ids.BIL_id));
    QCOMPARE(int(prets.size()), 2);
    QCOMPARE(prets[0].taux, c("5"));
    QCOMPARE(prets[0].assurance, c("0.36"));
    QCOMPARE(prets[1].depart, QDate(2026, 10, 1));
    QCOMPARE(prets[1].duree, 60);
    QCOMPARE(totalEmprunte(ids.BIL_id), c("30000"));

    VERIFIER_SQL(MtInteretTotal(ids.BIL_id, a1, a2, a3, i1, i2, i3));
    QCOMPARE(a1, c("11408.64"));
    QCOMPARE(a2, c("4415.04"));
    QCOMPARE(a3, c("4415.04"));
    QCOMPARE(i1, c("489.66"));
    QCOMPARE(i2, c("688.87"));
    QCOMPARE(i3, c("538.60"));

    // Modified and deleted by id, within the balance sheet only.
    Pret p = prets[1];
    p.montant = c("6000");
    p.taux = c("0");
    VERIFIER_SQL(modifier(ids.BIL_id, p));
    VERIFIER_SQL(supprimer(autre.BIL_id, prets[0].id));   // another balance sheet: nothing
    QCOMPARE(Outils::compter(QStringLiteral("emprunt")), 3);
    VERIFIER_SQL(supprimer(ids.BIL_id, prets[0].id));
    VERIFIER_SQL(MtInteretTotal(ids.BIL_id, a1, a2, a3, i1, i2, i3));
    QCOMPARE(a1, c("300"));
    QCOMPARE(a2, c("1200"));
    QCOMPARE(i1, c("0"));
}

QTEST_GUILESS_MAIN(TstEmprunt)
#include "tst_emprunt.moc"
