// Products, services, subsidies and the turnover of the three years. Expected figures are
// worked by hand in the comments.
#include "TestSupport.h"
#include "income/logic/Produits.h"
#include "shell/logic/Simulation.h"

#include <QSqlQuery>

namespace {

// Reads one stored amount back through Base::monnaie, the converse of the Base::enBase used when
// writing amounts into the base.
Currency colonne(const QString &sql, const QVariantList &valeurs)
{
    return Base::monnaie(Sql::valeur(sql, valeurs));
}

} // namespace

// Each slot gets a fresh temporary base holding one simulation. Several slots reach that
// simulation's years 2 and 3 as CDR_id + 1 and CDR_id + 2, which relies on the three
// income-statement rows having consecutive ids.
class TstProduits : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void produitCalcule();
    void coutAuDessusDuPrix_data();
    void coutAuDessusDuPrix();
    void pourcentages_data();
    void pourcentages();
    void ajoutEtSuppression();
    void nombreAAjouter_data();
    void nombreAAjouter();
    void nomDuProduit();
    void moyennes();
    void prestation();
    void chiffresAnnuels_data();
    void chiffresAnnuels();
    void chiffresEnregistres();
    void tauxRetrouves();
    void tauxSansAnneeDeBase();
    void subventions();
    void menuProduits_data();
    void menuProduits();
    void autreSimulationIntacte();

private:
    // Owned by the test: created in init and deleted in cleanup.
    BaseTemporaire *m_base = nullptr;
    Simulation::Identifiants m_ids;
};

// The base must open before Simulation::creer writes the project and its income-statement rows.
// QVERIFY returns from init on failure, so nothing further is written.
void TstProduits::init()
{
    m_base = new BaseTemporaire;
    QVERIFY(m_base->ouverture.reussie());
    VERIFIER_SQL(m_ids = Simulation::creer(QStringLiteral("Essai"), QDate(2026, 3, 1)));
}

// Deleting the base drops every row the slot wrote; resetting the pointer keeps a later cleanup
// from deleting it twice.
void TstProduits::cleanup()
{
    delete m_base;
    m_base = nullptr;
}

// Each edit function returns the product recomputed after the write, as an optional that is empty
// when nothing was written. The recomputed fields are also stored in the product row, and the
// query below checks them column by column.
void TstProduits::produitCalcule()
{
    // Price 100, cost 60, quantity 10: unit margin 100 - 60 = 40, monthly turnover 10 x 100 = 1000,
    // monthly margin 10 x 40 = 400; cost 60 / 100 = 60 %, margin 40 %.
    VERIFIER_SQL({
        const int id = Produits::ajouter(m_ids.CDR_id, 1).front();
        QVERIFY(Produits::modifierPrix(id, c("100")));
        QVERIFY(!Produits::modifierCout(id, c("60"))->refuse);
        const Produits::Produit p = *Produits::modifierQuantite(id, 10);
        QCOMPARE(p.margeUnitaire, c("40"));
        QCOMPARE(p.caMensuel, c("1000"));
        QCOMPARE(p.margeMensuelle, c("400"));

        QSqlQuery q = Sql::executer(QStringLiteral("SELECT PDT_nb, PDT_prix_de_vente, PDT_cout_de_revient, "
                                                   "PDT_marge_unitaire, PDT_ca_produit, PDT_taux_de_marge, PDT_CDR_id "
                                                   "FROM produit WHERE PDT_id = ?;"),
                                    {id});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 10);
        QCOMPARE(Base::monnaie(q.value(1)), c("100"));
        QCOMPARE(Base::monnaie(q.value(2)), c("60"));
        QCOMPARE(Base::monnaie(q.value(3)), c("40"));
        QCOMPARE(Base::monnaie(q.value(4)), c("1000"));
        QCOMPARE(Base::monnaie(q.value(5)), c("400"));
        QCOMPARE(q.value(6).toInt(), m_ids.CDR_id);

        const Produits::Pourcentages pc = Produits::pourcentagesEdition(p.prix, p.cout);
        QVERIFY(pc.definis);
        QCOMPARE(pc.cout, c("60"));
        QCOMPARE(pc.marge, c("40"));

        // Lowering the price below the cost is accepted: price 50, cost 60, quantity 10 gives
        // a margin of -10, a turnover of 500 and a monthly margin of -100.
        const Produits::Produit bas = *Produits::modifierPrix(id, c("50"));
        QCOMPARE(bas.cout, c("60"));
        QCOMPARE(bas.margeUnitaire, c("-10"));
        QCOMPARE(bas.caMensuel, c("500"));
        QCOMPARE(bas.margeMensuelle, c("-100"));
        QCOMPARE(Produits::lire(id)->margeMensuelle, c("-100"));
    });
}

// A cost strictly above the price is refused and stored as 0, so the margin becomes the whole
// price; a cost equal to or below the price is kept.
void TstProduits::coutAuDessusDuPrix_data()
{
    QTest::addColumn<QString>("prix");
    QTest::addColumn<QString>("cout");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QString>("coutStocke");
    // The monthly margin is quantity times (price - stored cost).
    QTest::addColumn<QString>("marge");   // for a quantity of 3

    // Refused: the cost becomes 0 and the margin is the whole price (3 x 100 = 300).
    QTest::newRow("au-dessus") << "100" << "100,01" << true << "0" << "300";
    // A cost equal to the price is not above it: margin 0.
    QTest::newRow("egal") << "100" << "100" << false << "100" << "0";
    // The price still 0: any cost is above it.
    QTest::newRow("prix nul") << "0" << "5" << true << "0" << "0";
    // 3 x (100 - 99,9999) = 3 x 0,0001 = 0,0003.
    QTest::newRow("juste dessous") << "100" << "99,9999" << false << "99,9999" << "0,0003";
}

// Quantity and price are set before the cost, because modifierCout judges the cost against the
// price already stored. coutRefuse, which needs no database, must give the same verdict.
void TstProduits::coutAuDessusDuPrix()
{
    QFETCH(QString, prix);
    QFETCH(QString, cout);
    QFETCH(bool, refuse);
    QFETCH(QString, coutStocke);
    QFETCH(QString, marge);
    VERIFIER_SQL({
        const int id = Produits::ajouter(m_ids.CDR_id, 1).front();
        Produits::modifierQuantite(id, 3);
        Produits::modifierPrix(id, *Currency::parse(prix));
        const Produits::CoutModifie r = *Produits::modifierCout(id, *Currency::parse(cout));
        QCOMPARE(r.refuse, refuse);
        QCOMPARE(Produits::lire(id)->cout, *Currency::parse(coutStocke));
        QCOMPARE(Produits::lire(id)->margeMensuelle, *Currency::parse(marge));
        QCOMPARE(Produits::coutRefuse(*Currency::parse(prix), *Currency::parse(cout)), refuse);
    });
}

// When price or cost is 0 the parts are not defined, and both come back 0.
void TstProduits::pourcentages_data()
{
    QTest::addColumn<QString>("prix");
    QTest::addColumn<QString>("cout");
    QTest::addColumn<bool>("definis");
    QTest::addColumn<QString>("partCout");
    QTest::addColumn<QString>("partMarge");

    // 1 / 3 x 100 = 33,3333... -> 33,33; 100 - 33,333... = 66,666... -> 66,67.
    QTest::newRow("tiers") << "3" << "1" << true << "33,33" << "66,67";
    // 2 / 3 x 100 = 66,666... -> 66,67; 33,333... -> 33,33.
    QTest::newRow("deux tiers") << "3" << "2" << true << "66,67" << "33,33";
    // 1,2345 / 10 x 100 = 12,345: a half, to the even neighbour 12,34; 87,655 -> 87,66.
    QTest::newRow("moitie") << "10" << "1,2345" << true << "12,34" << "87,66";
    // A price of 0 would divide by zero, so the parts are undefined.
    QTest::newRow("prix nul") << "0" << "1" << false << "0" << "0";
    // A cost of 0 also leaves the parts undefined, though the price is not 0.
    QTest::newRow("cout nul") << "10" << "0" << false << "0" << "0";
}

// The edition and selection variants are checked against the same expected values, so they must
// round alike, including the half-to-even case.
void TstProduits::pourcentages()
{
    QFETCH(QString, prix);
    QFETCH(QString, cout);
    QFETCH(bool, definis);
    QFETCH(QString, partCout);
    QFETCH(QString, partMarge);
    for (const Produits::Pourcentages &p : {Produits::pourcentagesEdition(*Currency::parse(prix), *Currency::parse(cout)),
                                            Produits::pourcentagesSelection(*Currency::parse(prix), *Currency::parse(cout))}) {
        QCOMPARE(p.definis, definis);
        QCOMPARE(p.cout, *Currency::parse(partCout));
        QCOMPARE(p.marge, *Currency::parse(partMarge));
    }
}

// ajouter returns the new ids in order. The default names number from 1 within each call, so names
// can repeat across calls.
void TstProduits::ajoutEtSuppression()
{
    VERIFIER_SQL({
        const std::vector<int> trois = Produits::ajouter(m_ids.CDR_id, 3);
        QCOMPARE(int(trois.size()), 3);
        // Numbering starts again at 1 at every addition.
        const int quatrieme = Produits::ajouter(m_ids.CDR_id, 1).front();
        const std::vector<Produits::Produit> l = Produits::lister(m_ids.CDR_id);
        QCOMPARE(int(l.size()), 4);
        QCOMPARE(l[0].nom, QStringLiteral("produit1"));
        QCOMPARE(l[1].nom, QStringLiteral("produit2"));
        QCOMPARE(l[2].nom, QStringLiteral("produit3"));
        QCOMPARE(l[3].nom, QStringLiteral("produit1"));
        QCOMPARE(l[3].id, quatrieme);
        for (const Produits::Produit &p : l) {
            // A new product starts with quantity, price and turnover all at 0.
            QCOMPARE(p.quantite, 0);
            QCOMPARE(p.prix, Currency());
            QCOMPARE(p.caMensuel, Currency());
        }

        // Products of 100 x 2 and 30 x 5: monthly total 200 + 150 = 350; without the first, 150.
        Produits::modifierPrix(trois[0], c("100"));
        Produits::modifierQuantite(trois[0], 2);
        Produits::modifierPrix(trois[1], c("30"));
        Produits::modifierQuantite(trois[1], 5);
        QCOMPARE(Produits::mensuelTotal(m_ids.CDR_id), c("350"));
        Produits::supprimer(trois[0]);
        QCOMPARE(int(Produits::lister(m_ids.CDR_id).size()), 3);
        QVERIFY(!Produits::lire(trois[0]));
        QCOMPARE(Produits::mensuelTotal(m_ids.CDR_id), c("150"));
        // An edit of a product that no longer exists writes nothing.
        QVERIFY(!Produits::modifierPrix(trois[0], c("5")));
        QVERIFY(!Produits::renommer(trois[0], QStringLiteral("x")));
    });
}

// 0 in the data means lireNombreAAjouter returned no value; the slot compares with value_or(0).
void TstProduits::nombreAAjouter_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("nombre");   // 0: nothing to add
    QTest::newRow("un") << "1" << 1;
    QTest::newRow("neuf") << "9" << 9;
    QTest::newRow("colle") << "12" << 12;
    QTest::newRow("vide") << "" << 0;
    QTest::newRow("blanc") << " " << 0;
    // Zero is refused, so a count to add is at least 1.
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("mot") << "trois" << 0;
    QTest::newRow("negatif") << "-2" << 0;
    // Thirty digits exceed int range and are refused rather than wrapped.
    QTest::newRow("trente chiffres") << "123456789012345678901234567890" << 0;
}

void TstProduits::nombreAAjouter()
{
    QFETCH(QString, texte);
    QFETCH(int, nombre);
    const std::optional<int> n = Produits::lireNombreAAjouter(texte);
    QCOMPARE(n.value_or(0), nombre);
}

// The name limit is 20 characters. Quotes, a semicolon and double dashes are stored and read back
// as typed, and a 21-character name is refused without changing the stored one.
void TstProduits::nomDuProduit()
{
    VERIFIER_SQL({
        const int id = Produits::ajouter(m_ids.CDR_id, 1).front();
        const QString vingt = QStringLiteral("L'été \"chaud\"; --xxx");   // 20 characters
        QCOMPARE(vingt.size(), 20);
        QVERIFY(Produits::renommer(id, vingt));
        QCOMPARE(Produits::lire(id)->nom, vingt);
        QVERIFY(!Produits::renommer(id, vingt + QLatin1Char('x')));
        QCOMPARE(Produits::lire(id)->nom, vingt);
    });
}

// With no product, the averages are 0 and no division takes place. Every product counts in the
// divisor, even one with no turnover and no cost.
void TstProduits::moyennes()
{
    VERIFIER_SQL({
        QCOMPARE(Produits::CalculerMoyennes(m_ids.CDR_id).nombre, 0);
        QCOMPARE(Produits::CalculerMoyennes(m_ids.CDR_id).tauxMoyen, Currency());

        const std::vector<int> ids = Produits::ajouter(m_ids.CDR_id, 3);
        // A: 100 / 60 x 10: turnover 1000, rate 100 - 100 x 60 / 100 = 40.
        Produits::modifierPrix(ids[0], c("100"));
        Produits::modifierCout(ids[0], c("60"));
        Produits::modifierQuantite(ids[0], 10);
        // B: 50 with no cost x 4: turnover 200, rate 0 (no cost).
        Produits::modifierPrix(ids[1], c("50"));
        Produits::modifierQuantite(ids[1], 4);
        // C: nothing: turnover 0, rate 0, yet it counts.
        // n = 3, total 1200, rates 40 / 3 = 13,333... -> 13,33, turnover 1200 / 3 = 400.
        const Produits::Moyennes m = Produits::CalculerMoyennes(m_ids.CDR_id);
        QCOMPARE(m.nombre, 3);
        QCOMPARE(m.totalMensuel, c("1200"));
        QCOMPARE(m.tauxMoyen, c("13,33"));
        QCOMPARE(m.caMoyen, c("400"));

        // C at 0,01 x 1 (cost 0): total 1200,01, average 400,00333... -> 400.
        // Without B: A 1000 and C 0,01: 1000,01 / 2 = 500,005, a half: to the even 500,00;
        // rates (40 + 0) / 2 = 20.
        Produits::modifierPrix(ids[2], c("0,01"));
        Produits::modifierQuantite(ids[2], 1);
        QCOMPARE(Produits::CalculerMoyennes(m_ids.CDR_id).caMoyen, c("400"));
        Produits::supprimer(ids[1]);
        const Produits::Moyennes m2 = Produits::CalculerMoyennes(m_ids.CDR_id);
        QCOMPARE(m2.totalMensuel, c("1000,01"));
        QCOMPARE(m2.caMoyen, c("500"));
        QCOMPARE(m2.tauxMoyen, c("20"));
    });
}

// ChargerPrestation creates the services row of zeros on its first call for a CDR_id and reads it
// afterwards, so the table never holds more than one row for it.
void TstProduits::prestation()
{
    VERIFIER_SQL({
        // The first visit creates one row of zeros; the second finds it.
        QCOMPARE(Outils::compter(QStringLiteral("prestation_service")), 0);
        QCOMPARE(Produits::ChargerPrestation(m_ids.CDR_id).caMensuel, Currency());
        QCOMPARE(Produits::ChargerPrestation(m_ids.CDR_id).heures, 0);
        QCOMPARE(Outils::compter(QStringLiteral("prestation_service")), 1);

        // 12 hours at 35,5: 426.
        const Produits::Prestation p = Produits::enregistrerPrestation(m_ids.CDR_id, 12, c("35,5"));
        QCOMPARE(p.caMensuel, c("426"));
        const Produits::Prestation relue = Produits::ChargerPrestation(m_ids.CDR_id);
        QCOMPARE(relue.heures, 12);
        QCOMPARE(relue.tauxHoraire, c("35,5"));
        QCOMPARE(relue.caMensuel, c("426"));
        QCOMPARE(Outils::compter(QStringLiteral("prestation_service")), 1);

        // Services 426 and one product 100 x 10 = 1000: 1426 a month.
        const int id = Produits::ajouter(m_ids.CDR_id, 1).front();
        Produits::modifierPrix(id, c("100"));
        Produits::modifierQuantite(id, 10);
        QCOMPARE(Produits::mensuelTotal(m_ids.CDR_id), c("1426"));
    });
}

// stocke holds each year at four decimals and affiche holds it rounded to the cent. Each year's
// growth applies to the rounded figure of the year before, not to the stored one.
void TstProduits::chiffresAnnuels_data()
{
    QTest::addColumn<QString>("mensuel");
    QTest::addColumn<QString>("taux1");
    QTest::addColumn<QString>("taux2");
    QTest::addColumn<QStringList>("stocke");
    QTest::addColumn<QStringList>("affiche");

    // 12 x 1000 = 12000; 12000 x 1,10 = 13200; 13200 x 1,05 = 13860.
    QTest::newRow("10 et 5") << "1000" << "10" << "5" << QStringList{"12000", "13200", "13860"}
                             << QStringList{"12000", "13200", "13860"};
    // A monthly turnover of 0 stays 0 in every year, whatever the rates.
    QTest::newRow("sans croissance") << "0" << "10" << "5" << QStringList{"0", "0", "0"} << QStringList{"0", "0", "0"};
    // 12 x 8,3333 = 99,9996, shown 100,00; year 2 grows the shown 100: 100 x 1,00005 = 100,005
    // stored with its four decimals, shown 100,00 (a half, to the even); year 3 grows 100,00 (not
    // 100,005): 100 x 1,0001 = 100,01.
    QTest::newRow("annee arrondie") << "8,3333" << "0,005" << "0,01" << QStringList{"99,9996", "100,005", "100,01"}
                                    << QStringList{"100", "100", "100,01"};
    // 12000 x 1,000001 = 12000,012 -> stored 12000,012, shown 12000,01;
    // 12000,01 x 0,123456 = 1481,47323456 (12000 x 0,123456 = 1481,472 and 0,01 x 0,123456 =
    // 0,00123456), year 3 = 13481,48323456 -> stored 13481,4832, shown 13481,48.
    QTest::newRow("quatre decimales") << "1000" << "0,0001" << "12,3456"
                                      << QStringList{"12000", "12000,012", "13481,4832"}
                                      << QStringList{"12000", "12000,01", "13481,48"};
}

// chiffresAnnuels is pure arithmetic on the monthly figure and the two growth rates; nothing is
// read from the base.
void TstProduits::chiffresAnnuels()
{
    QFETCH(QString, mensuel);
    QFETCH(QString, taux1);
    QFETCH(QString, taux2);
    QFETCH(QStringList, stocke);
    QFETCH(QStringList, affiche);
    const Produits::Chiffres ch =
        Produits::chiffresAnnuels(*Currency::parse(mensuel), *Currency::parse(taux1), *Currency::parse(taux2));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(ch.stocke[i], *Currency::parse(stocke[i]));
        QCOMPARE(ch.affiche[i], *Currency::parse(affiche[i]));
    }
}

// enregistrerChiffres takes the monthly total from services plus products, then writes one figure
// to each of the three income-statement rows.
void TstProduits::chiffresEnregistres()
{
    VERIFIER_SQL({
        // Services 10 h x 40 = 400 and a product 60 x 10 = 600: 1000 a month;
        // years 12000, 13200, 13860 at 10 % and 5 %.
        Produits::enregistrerPrestation(m_ids.CDR_id, 10, c("40"));
        const int id = Produits::ajouter(m_ids.CDR_id, 1).front();
        Produits::modifierPrix(id, c("60"));
        Produits::modifierQuantite(id, 10);
        Produits::enregistrerChiffres(m_ids.PJT_id, m_ids.CDR_id, c("10"), c("5"));
        const QString sql = QStringLiteral("SELECT CDR_total_produit_et_prestation FROM compte_resultat WHERE CDR_id = ?;");
        QCOMPARE(colonne(sql, {m_ids.CDR_id}), c("12000"));
        QCOMPARE(colonne(sql, {m_ids.CDR_id + 1}), c("13200"));
        QCOMPARE(colonne(sql, {m_ids.CDR_id + 2}), c("13860"));

        // Deleting the product leaves the services alone: 400 x 12 = 4800, 5280, 5544.
        Produits::supprimer(id);
        Produits::enregistrerChiffres(m_ids.PJT_id, m_ids.CDR_id, c("10"), c("5"));
        QCOMPARE(colonne(sql, {m_ids.CDR_id}), c("4800"));
        QCOMPARE(colonne(sql, {m_ids.CDR_id + 1}), c("5280"));
        QCOMPARE(colonne(sql, {m_ids.CDR_id + 2}), c("5544"));
    });
}

// tauxDerives works the growth rates back from the stored yearly totals, to the cent, not from the
// rates typed.
void TstProduits::tauxRetrouves()
{
    VERIFIER_SQL({
        // All years 0: both rates 0, whatever was typed.
        Produits::enregistrerChiffres(m_ids.PJT_id, m_ids.CDR_id, c("10"), c("5"));
        QCOMPARE(Produits::tauxDerives(m_ids.PJT_id).taux1, Currency());
        QCOMPARE(Produits::tauxDerives(m_ids.PJT_id).taux2, Currency());

        // 1000 a month at 3,333 % and 7,777 %: year 1 12000; year 2 12000 x 1,03333 = 12399,96;
        // year 3 12399,96 x 1,07777 = 12399,96 + 964,3448892 = 13364,3048892 -> stored 13364,3049.
        // Back: 100 x 399,96 / 12000 = 3,333 -> 3,33; 100 x 964,3449 / 12399,96 = 7,7770001 -> 7,78.
        Produits::enregistrerPrestation(m_ids.CDR_id, 1, c("1000"));
        const Produits::Chiffres ch = Produits::enregistrerChiffres(m_ids.PJT_id, m_ids.CDR_id, c("3,333"), c("7,777"));
        QCOMPARE(ch.stocke[1], c("12399,96"));
        QCOMPARE(ch.stocke[2], c("13364,3049"));
        const Produits::Taux t = Produits::tauxDerives(m_ids.PJT_id);
        QCOMPARE(t.taux1, c("3,33"));
        QCOMPARE(t.taux2, c("7,78"));
    });
}

// The yearly totals are written directly, leaving year 1 at its initial 0, so the rates come only
// from the stored figures.
void TstProduits::tauxSansAnneeDeBase()
{
    VERIFIER_SQL({
        // A year 1 of 0 under a year 2 that is not 0 cannot give a rate: 0, no division by zero.
        // Year 2 -> year 3: 100 x (150 - 100) / 100 = 50.
        Sql::executer(QStringLiteral("UPDATE compte_resultat SET CDR_total_produit_et_prestation = ? WHERE CDR_id = ?;"),
                      {Base::enBase(c("100")), m_ids.CDR_id + 1});
        Sql::executer(QStringLiteral("UPDATE compte_resultat SET CDR_total_produit_et_prestation = ? WHERE CDR_id = ?;"),
                      {Base::enBase(c("150")), m_ids.CDR_id + 2});
        const Produits::Taux t = Produits::tauxDerives(m_ids.PJT_id);
        QCOMPARE(t.taux1, Currency());
        QCOMPARE(t.taux2, c("50"));
    });
}

// Subsidies are kept per year in CDR_subvention for years 1 to 3, with four decimals preserved.
void TstProduits::subventions()
{
    VERIFIER_SQL({
        Produits::enregistrerSubvention(m_ids.PJT_id, 1, c("1000"));
        Produits::enregistrerSubvention(m_ids.PJT_id, 2, c("1500,5"));
        Produits::enregistrerSubvention(m_ids.PJT_id, 3, c("0,0001"));
        Produits::enregistrerSubvention(m_ids.PJT_id, 4, c("9"));   // no such year: nothing
        const std::array<Currency, 3> s = Produits::lireSubventions(m_ids.PJT_id);
        QCOMPARE(s[0], c("1000"));
        QCOMPARE(s[1], c("1500,5"));
        QCOMPARE(s[2], c("0,0001"));
        QCOMPARE(colonne(QStringLiteral("SELECT CDR_subvention FROM compte_resultat WHERE CDR_id = ?;"),
                         {m_ids.CDR_id + 1}),
                 c("1500,5"));
        // Subsidies stay out of the turnover.
        Produits::enregistrerChiffres(m_ids.PJT_id, m_ids.CDR_id, c("0"), c("0"));
        QCOMPARE(colonne(QStringLiteral("SELECT CDR_total_produit_et_prestation FROM compte_resultat WHERE CDR_id = ?;"),
                         {m_ids.CDR_id}),
                 Currency());
    });
}

// The flags are a string of characters; every row with the fourth character set to 1 hides the
// menu, and the two short strings pin the result for incomplete flags.
void TstProduits::menuProduits_data()
{
    QTest::addColumn<QString>("drapeaux");
    QTest::addColumn<bool>("visible");
    QTest::newRow("liberal seul") << "0001" << false;
    QTest::newRow("artisan et liberal") << "1001" << false;
    QTest::newRow("tout") << "1111" << false;
    QTest::newRow("artisan") << "1000" << true;
    QTest::newRow("commercial") << "0100" << true;
    QTest::newRow("industriel") << "0010" << true;
    QTest::newRow("vides") << "" << true;
    QTest::newRow("un") << "1" << false;
}

// menuProduitsVisible reads only the flag string and needs no database.
void TstProduits::menuProduits()
{
    QFETCH(QString, drapeaux);
    QFETCH(bool, visible);
    QCOMPARE(Produits::menuProduitsVisible(drapeaux), visible);
}

// A second simulation is filled with a product, figures and a subsidy. Its writes must not reach
// the first simulation: 10 x 1 a month gives 12 x 10 = 120 there, and 0 here.
void TstProduits::autreSimulationIntacte()
{
    VERIFIER_SQL({
        Simulation::Identifiants autre = Simulation::creer(QStringLiteral("Autre"), QDate(2026, 3, 1));
        const int id = Produits::ajouter(autre.CDR_id, 1).front();
        Produits::modifierPrix(id, c("10"));
        Produits::modifierQuantite(id, 1);
        Produits::enregistrerChiffres(autre.PJT_id, autre.CDR_id, c("0"), c("0"));
        Produits::enregistrerSubvention(autre.PJT_id, 1, c("7"));
        // The first simulation has no product and keeps its zeros.
        QCOMPARE(int(Produits::lister(m_ids.CDR_id).size()), 0);
        QCOMPARE(Produits::lireSubventions(m_ids.PJT_id)[0], Currency());
        QCOMPARE(colonne(QStringLiteral("SELECT CDR_total_produit_et_prestation FROM compte_resultat WHERE CDR_id = ?;"),
                         {autre.CDR_id}),
                 c("120"));
        QCOMPARE(colonne(QStringLiteral("SELECT CDR_total_produit_et_prestation FROM compte_resultat WHERE CDR_id = ?;"),
                         {m_ids.CDR_id}),
                 Currency());
    });
}

// Runs the slots without a GUI application; the .moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TstProduits)
#include "tst_produits.moc"
