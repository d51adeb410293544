// Checking the lines typed in the assets dialogs before they are stored.
#include "TestSupport.h"
#include "balance/logic/ActifLignes.h"

using namespace Actif;

class TstActifLignes : public QObject {
    Q_OBJECT
private slots:
    void ligneSansNom_data();
    void ligneSansNom();
    void lignesGardees();
};

// A line with an amount and no name is counted in the totals on screen: it is refused, by its
// number (the first one), instead of being dropped. Without an amount it is simply left out.
void TstActifLignes::ligneSansNom_data()
{
    QTest::addColumn<bool>("stock");
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<QStringList>("prix");      // price excluding VAT (unit price for stocks)
    QTest::addColumn<QStringList>("totaux");    // price including VAT (line total for stocks)
    QTest::addColumn<int>("refusee");           // line number shown, 0 when nothing is refused
    QTest::addColumn<int>("gardees");
    QTest::newRow("immo HT") << false << QStringList{"Brevet", "", "Site"} << QStringList{"50", "70", "30"}
                             << QStringList{"59,8", "83,72", "30"} << 2 << 0;
    QTest::newRow("immo TTC seul") << false << QStringList{"", "A"} << QStringList{"0", "1"} << QStringList{"12", "1,2"} << 1 << 0;
    QTest::newRow("immo illisible") << false << QStringList{"A", ""} << QStringList{"1", "3x"} << QStringList{"1", "0"} << 2 << 0;
    QTest::newRow("immo nom blanc") << false << QStringList{"   "} << QStringList{"5"} << QStringList{"5,98"} << 1 << 0;
    QTest::newRow("immo la première") << false << QStringList{"A", "", ""} << QStringList{"1", "0", "2"}
                                      << QStringList{"1", "4", "2"} << 2 << 0;
    QTest::newRow("immo zéros") << false << QStringList{"A", "", "B"} << QStringList{"1", "0", "2"}
                                << QStringList{"1", "0,00", "2"} << 0 << 2;
    QTest::newRow("stock total") << true << QStringList{"Pain", ""} << QStringList{"50", "0"} << QStringList{"105,5", "10"} << 2 << 0;
    QTest::newRow("stock zéros") << true << QStringList{"", "Sel"} << QStringList{"0", "0"} << QStringList{"0", "0"} << 0 << 1;
}

void TstActifLignes::ligneSansNom()
{
    QFETCH(bool, stock);
    QFETCH(QStringList, noms);
    QFETCH(QStringList, prix);
    QFETCH(QStringList, totaux);
    QFETCH(int, refusee);
    QFETCH(int, gardees);
    std::optional<Refus> refus;
    size_t n = 0;
    if (stock) {
        std::vector<SaisieStock> s;
        for (int i = 0; i < noms.size(); ++i)
            s.push_back({noms[i], prix[i], totaux[i], QStringLiteral("5"), QStringLiteral("5,5"), false});
        const auto v = verifierStocks(s);
        refus = v.refus;
        n = v.lignes.size();
    } else {
        std::vector<SaisieImmo> s;
        for (int i = 0; i < noms.size(); ++i)
            s.push_back({noms[i], prix[i], totaux[i], true, false});
        const auto v = verifierImmos(s, true);
        refus = v.refus;
        n = v.lignes.size();
    }
    if (refusee == 0) {
        QVERIFY2(!refus, refus ? qPrintable(refus->texte) : "");
        QCOMPARE(int(n), gardees);
        return;
    }
    QVERIFY(refus);
    QCOMPARE(refus->ligne, refusee - 1);
    QCOMPARE(refus->zone, Refus::Nom);
    QCOMPARE(refus->texte, QStringLiteral("La ligne %1 a un montant mais pas de nom : nommez-la ou effacez son montant.").arg(refusee));
}

// The lines kept, with names trimmed and prices as the dialog stores them.
void TstActifLignes::lignesGardees()
{
    // HT 10,125 to cents: 10,12 (half to even); TTC 12,1095 to cents: 12,11.
    const auto v = verifierImmos({{"  Brevet ", "10,125", "12,1095", true, false}}, true);
    QVERIFY(!v.refus);
    QCOMPARE(v.lignes.size(), size_t(1));
    QCOMPARE(v.lignes[0].nom, QStringLiteral("Brevet"));
    QCOMPARE(v.lignes[0].ht, *Currency::parse(QStringLiteral("10.12")));
    QCOMPARE(v.lignes[0].ttc, *Currency::parse(QStringLiteral("12.11")));
    // A stock line: unit price 50, quantity 2, rate 5,5, total 105,5 as typed.
    const auto s = verifierStocks({{"Pain", "50", "105,5", "2", "5,5", false}});
    QVERIFY(!s.refus);
    QCOMPARE(s.lignes.size(), size_t(1));
    QCOMPARE(s.lignes[0].quantite, qint64(2));
    QCOMPARE(s.lignes[0].total, *Currency::parse(QStringLiteral("105.5")));
    QCOMPARE(s.lignes[0].taux.toDouble(), 5.5);
}

QTEST_GUILESS_MAIN(TstActifLignes)
#include "tst_actiflignes.moc"
