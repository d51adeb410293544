/*
 * Tests the asset entry logic of Actif: conversions between HT and TTC prices, the stock line
 * total and its inverse, and the save and read round trips for fixed assets, financial assets,
 * treasury and stocks. Each database test opens a BaseTemporaire and creates a fresh simulation
 * with nouveauBilan. It then writes through Actif and reads back either through Actif or with
 * plain SQL, so the check covers what was actually stored. Two tests end with RemplirTotaux to
 * show that the saved rows feed the balance sheet totals.
 */
#include "TestSupport.h"
#include "balance/logic/ActifSaisie.h"
#include "balance/logic/ActifTotaux.h"
#include "shell/logic/Simulation.h"

#include <QSqlQuery>

namespace {

// Shorthand for a typed amount; it dereferences the parse result, so every string given here must
// be a valid amount.
Currency M(const QString &texte) { return *Currency::parse(texte); }

// Creates a new simulation and keeps only its balance sheet id. The creation seeds the standard
// immo rows the tests rely on: seven of kind 2, four of kind 1, two of kind 3.
int nouveauBilan() { return Simulation::creer(QStringLiteral("Essai"), QDate(2026, 3, 2)).BIL_id; }

// Returns the lines of one kind as "name/taux" in IMO_id order. This lets a test check, in one
// comparison, which rows exist, their order and whether their IMO_taux survived a save.
QStringList nomsImmo(int bil, int genre)
{
    QStringList noms;
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT IMO_nom, IMO_taux FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = ? ORDER BY IMO_id"),
                                {bil, genre});
    while (q.next())
        noms << q.value(0).toString() + QLatin1Char('/') + q.value(1).toString();
    return noms;
}

} // namespace

class TstActifSaisie : public QObject {
    Q_OBJECT
private slots:
    void prixImmo_data();
    void prixImmo();
    void prixStock_data();
    void prixStock();
    void prixStockSansQuantite();
    void immosGardentLeurDuree();
    void immosToutOuRien();
    void financieresEtTresorerie();
    void stocks();
};

// Columns: HT typed, VAT, TTC shown; TTC typed, VAT, HT shown.
void TstActifSaisie::prixImmo_data()
{
    QTest::addColumn<bool>("depuisHt");
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<bool>("tva");
    QTest::addColumn<QString>("attendu");
    // Converting HT to TTC multiplies by 1,196 and keeps cents.
    QTest::newRow("1000 HT") << true << "1000" << true << "1196";            // 1000 x 1,196
    QTest::newRow("1000 HT sans TVA") << true << "1000" << false << "1000";
    QTest::newRow("0,01 HT") << true << "0,01" << true << "0,01";            // 0,01196
    QTest::newRow("0,625 HT") << true << "0,625" << true << "0,75";          // 0,7475
    QTest::newRow("10,125 HT sans TVA") << true << "10,125" << false << "10,12";  // half to even
    // The reverse divides by 1,196: 1196 gives exactly 1000.
    QTest::newRow("1196 TTC") << false << "1196" << true << "1000";
    QTest::newRow("100 TTC") << false << "100" << true << "83,61";           // 83,6120...
    QTest::newRow("demi pair bas") << false << "0,0299" << true << "0,02";   // exactly 0,025
    QTest::newRow("demi pair haut") << false << "0,0897" << true << "0,08";  // exactly 0,075
    QTest::newRow("12,5 TTC sans TVA") << false << "12,5" << false << "12,5";
}

void TstActifSaisie::prixImmo()
{
    QFETCH(bool, depuisHt);
    QFETCH(QString, saisi);
    QFETCH(bool, tva);
    QFETCH(QString, attendu);
    // depuisHt picks the direction. With tva false, only rounding to cents changes the amount, as
    // the 10,125 row shows.
    const Currency r = depuisHt ? Actif::ttcDepuisHt(M(saisi), tva) : Actif::htDepuisTtc(M(saisi), tva);
    QCOMPARE(r, M(attendu));
}

void TstActifSaisie::prixStock_data()
{
    QTest::addColumn<QString>("prix");
    QTest::addColumn<int>("quantite");
    QTest::addColumn<QString>("taux");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("prixRetrouve");
    // 3 x (10 x 1,196) = 35,88 and back 35,88 / 1,196 / 3 = 10.
    QTest::newRow("3 x 10 à 19,6") << "10" << 3 << "19,6" << "35,88" << "10";
    // 2 x (50 x 1,055) = 105,5.
    QTest::newRow("2 x 50 à 5,5") << "50" << 2 << "5,5" << "105,5" << "50";
    // 1 x 100 x 1,196 = 119,6.
    QTest::newRow("119,6") << "100" << 1 << "19,6" << "119,6" << "100";
    // 3 x 0,3333 x 1,196 = 1,1958804 -> 1,1959; back 1,1959 / 1,196 / 3 = 0,33330... -> 0,33.
    QTest::newRow("quatre décimales") << "0,3333" << 3 << "19,6" << "1,1959" << "0,33";
    // Without VAT: 7 x 13,54 = 94,78.
    QTest::newRow("taux 0") << "13,54" << 7 << "0" << "94,78" << "13,54";
    // A typed rate of 7,125 %: 4 x 25 x 1,07125 = 107,125.
    QTest::newRow("taux saisi") << "25" << 4 << "7,125" << "107,125" << "25";
}

void TstActifSaisie::prixStock()
{
    QFETCH(QString, prix);
    QFETCH(int, quantite);
    QFETCH(QString, taux);
    QFETCH(QString, total);
    QFETCH(QString, prixRetrouve);
    // totalStock keeps four decimals ("quatre décimales" gives 1,1959), while the unit price found
    // back is rounded to cents (0,33).
    QCOMPARE(Actif::totalStock(M(prix), quantite, M(taux)), M(total));
    // prixUnitaireStock returns an optional. Here value() is safe because every row has a quantity
    // above zero and a rate above -100.
    QCOMPARE(Actif::prixUnitaireStock(M(total), quantite, M(taux)).value(), M(prixRetrouve));
}

void TstActifSaisie::prixStockSansQuantite()
{
    // A zero quantity gives no result instead of dividing by zero.
    QVERIFY(!Actif::prixUnitaireStock(M("100"), 0, M("19,6")));
    // A rate of -100 makes the factor 1 + 100ths of the rate zero, so it is refused the same way.
    QVERIFY(!Actif::prixUnitaireStock(M("100"), 1, M("-100")));
    // 100 / 1,055 / 7 = 13,5409...
    QCOMPARE(Actif::prixUnitaireStock(M("100"), 7, M("5,5")).value(), M("13,54"));
}

void TstActifSaisie::immosGardentLeurDuree()
{
    BaseTemporaire b;
    // Materiel and Mobilier get taux 5 and 3 before the save. Afterwards the existing rows keep
    // those values, and the two appended lines get 1. This includes the second Mobilier, so a taux
    // is not copied from a row of the same name. The TTC and VAT flag of row 2 are read back as
    // set, and kind 1 keeps its four rows.
    VERIFIER_SQL(
        const int bil = nouveauBilan();
        // Periods set on the depreciation step.
        Sql::executer(QStringLiteral("UPDATE immo SET IMO_taux = 5 WHERE IMO_BIL_id = ? AND IMO_nom = 'Materiel'"), {bil});
        Sql::executer(QStringLiteral("UPDATE immo SET IMO_taux = 3 WHERE IMO_BIL_id = ? AND IMO_nom = 'Mobilier'"), {bil});
        std::vector<Actif::LigneImmo> lignes = Actif::lireImmos(bil, 2);
        QCOMPARE(int(lignes.size()), 7);
        QVERIFY(lignes[0].tva);               // never priced: VAT "oui"
        lignes[2].ht = M("1000");
        lignes[2].ttc = M("1196");
        lignes.push_back({QStringLiteral("Four"), M("200"), M("200"), false});
        lignes.push_back({QStringLiteral("Mobilier"), M("10"), M("10"), false});   // second line of that name
        Actif::enregistrerImmos(bil, 2, lignes);
        QCOMPARE(nomsImmo(bil, 2),
                 QStringList({"Terrain/1", "Constructions/1", "Materiel/5", "Mobilier/3", "Materiel informatique/1",
                              "Telephone, internet/1", "Véhicule/1", "Four/1", "Mobilier/1"}));
        const std::vector<Actif::LigneImmo> relues = Actif::lireImmos(bil, 2);
        QCOMPARE(relues[2].ttc, M("1196"));
        QVERIFY(relues[2].tva);
        QVERIFY(!relues[7].tva);
        QCOMPARE(nomsImmo(bil, 1).size(), 4););   // the other kind is left alone
}

void TstActifSaisie::immosToutOuRien()
{
    BaseTemporaire b;
    int bil = 0;
    VERIFIER_SQL(bil = nouveauBilan());
    // Row 0 is changed first, so the test can show that this change is undone when a later line
    // fails.
    std::vector<Actif::LigneImmo> lignes = Actif::lireImmos(bil, 1);
    lignes[0].ht = M("50");
    lignes.push_back({QString(), M("1"), M("1"), true});   // a null name breaks the NOT NULL column
    // The null name makes the database refuse the insert, and enregistrerImmos throws ErreurSql.
    QVERIFY_THROWS_EXCEPTION(ErreurSql, Actif::enregistrerImmos(bil, 1, lignes));
    // After the failure the kind 1 rows and their names are unchanged, and row 0 still has no HT.
    // The whole save is rolled back, not just the failing line.
    VERIFIER_SQL(QCOMPARE(nomsImmo(bil, 1), QStringList({"Frais d établissement/1", "Fond commercial/1",
                                                         "Droit au bail/1", "Logiciels/1"}));
                 QCOMPARE(Actif::lireImmos(bil, 1)[0].ht, Currency()));
}

void TstActifSaisie::financieresEtTresorerie()
{
    BaseTemporaire b;
    // enregistrerFinancieres takes actions then caution, as the two reads show. The kind 3 count
    // staying at 2 and the kept name confirm the rows are updated rather than reinserted. For
    // treasury, the save leaves a single kind 4 line even after an extra one is inserted by hand.
    VERIFIER_SQL(
        const int bil = nouveauBilan();
        Actif::enregistrerFinancieres(bil, {M("200"), M("1500,5")});
        QCOMPARE(Actif::lireFinancieres(bil).caution, M("1500,5"));
        QCOMPARE(Actif::lireFinancieres(bil).actions, M("200"));
        QCOMPARE(Outils::compter("immo", "IMO_TIM_id", 3), 2);
        // Updated in place: names and the other columns kept.
        QCOMPARE(Sql::valeur(QStringLiteral("SELECT IMO_nom FROM immo WHERE IMO_TIM_id = 3 ORDER BY IMO_id DESC")).toString(),
                 QStringLiteral("Caution pour local"));
        // Treasury: one line remains, whatever was there.
        Sql::executer(QStringLiteral("INSERT INTO immo (IMO_nom,IMO_montantttc,IMO_BIL_id,IMO_TIM_id) VALUES ('x',?,?,4)"),
                      {Base::enBase(M("9")), bil});
        Actif::enregistrerTresorerie(bil, M("5000"));
        QCOMPARE(Outils::compter("immo", "IMO_TIM_id", 4), 1);
        QCOMPARE(Actif::lireTresorerie(bil), M("5000"));
        // 200 + 1500,50 + 5000
        QCOMPARE(Actif::RemplirTotaux(bil).Total_txt1, M("6700,5")););
}

void TstActifSaisie::stocks()
{
    BaseTemporaire b;
    // Saving type 1 a second time with the lines swapped reads back in the new order, with Sel
    // first. So a save replaces the lines of that type, while type 2 keeps its single line. The
    // totals use HT = unit price x quantity: 10 x 3 + 50 x 2 = 130.
    VERIFIER_SQL(
        const int bil = nouveauBilan();
        QVERIFY(Actif::lireStocks(bil, "1").empty());
        Actif::enregistrerStocks(bil, "1", {{QStringLiteral("Farine"), M("10"), M("35,88"), 3, 19.6},
                                            {QStringLiteral("Sel"), M("0"), M("0"), 1, 0.0}});
        Actif::enregistrerStocks(bil, "2", {{QStringLiteral("Pain"), M("50"), M("105,5"), 2, 5.5}});
        // Writing type 1 again replaces its lines only.
        Actif::enregistrerStocks(bil, "1", {{QStringLiteral("Sel"), M("0"), M("0"), 1, 0.0},
                                            {QStringLiteral("Farine"), M("10"), M("35,88"), 3, 19.6}});
        const std::vector<Actif::LigneStock> l = Actif::lireStocks(bil, "1");
        QCOMPARE(int(l.size()), 2);
        QCOMPARE(l[0].nom, QStringLiteral("Sel"));
        QCOMPARE(l[1].total, M("35,88"));
        QCOMPARE(l[1].quantite, qint64(3));
        QCOMPARE(l[1].taux.toDouble(), 19.6);
        QCOMPARE(Actif::lireStocks(bil, "2").size(), size_t(1));
        // 30 + 100 HT, VAT 35,88 + 105,5 - 130 = 11,38.
        QCOMPARE(Actif::RemplirTotaux(bil).TVA_biens, M("11,38")););
}

QTEST_GUILESS_MAIN(TstActifSaisie)
#include "tst_actifsaisie.moc"
