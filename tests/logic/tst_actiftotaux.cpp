/*
 * Tests Actif::RemplirTotaux, which sums a balance sheet's asset rows into the Totaux labels:
 * intangible, tangible and financial assets, stock HT per type, VAT on assets and on goods,
 * treasury and the grand totals. Each test builds a fresh simulation in a temporary database. It
 * prices seeded immo rows by name with poserImmo, or inserts stock rows directly with
 * ajouterStock, and compares the labels. The Libelles argument only changes how the same rows are
 * rounded, as arrondiSelonLEcran shows.
 */
#include "TestSupport.h"
#include "balance/logic/ActifTotaux.h"
#include "shell/logic/Simulation.h"

using Actif::Libelles;
using Actif::Totaux;

namespace {

// Takes Latin-1 text and assumes it parses; names with accents go through fromUtf8 in poserImmo
// instead.
Currency M(const char *texte) { return *Currency::parse(QString::fromLatin1(texte)); }

// Prices one of the standard lines of the balance sheet.
void poserImmo(int bil, const char *nom, const char *ht, const char *ttc, QVariant tva)
{
    // Rows are matched by name within the sheet, so a name that was not seeded updates nothing and
    // raises no error. tva is a QVariant so that a null can be stored.
    Sql::executer(QStringLiteral("UPDATE immo SET IMO_montantht = ?, IMO_montantttc = ?, IMO_tva = ? "
                                 "WHERE IMO_BIL_id = ? AND IMO_nom = ?;"),
                  {Base::enBase(M(ht)), Base::enBase(M(ttc)), tva, bil, QString::fromUtf8(nom)});
}

void ajouterStock(int bil, const char *type, const char *nom, int quantite, const char *ht, const char *ttc, double taux)
{
    // Writes the stock row directly, without the Actif save functions, so RemplirTotaux is checked
    // on the raw columns.
    Sql::executer(QStringLiteral("INSERT INTO stock (STK_type,STK_nom,STK_montantht,STK_montantttc,STK_quantite,STK_tva,STK_BIL_id) "
                                 "VALUES (?,?,?,?,?,?,?);"),
                  {QString::fromLatin1(type), QString::fromLatin1(nom), Base::enBase(M(ht)), Base::enBase(M(ttc)),
                   quantite, taux, bil});
}

int nouveauBilan() { return Simulation::creer(QStringLiteral("Essai"), QDate(2026, 3, 2)).BIL_id; }

} // namespace

class TstActifTotaux : public QObject {
    Q_OBJECT
private slots:
    void simulationNeuve();
    void immobilisations();
    void stocks();
    void financieresEtTresorerie();
    void arrondiSelonLEcran_data();
    void arrondiSelonLEcran();
    void autresBilansIgnores();
};

void TstActifTotaux::simulationNeuve()
{
    BaseTemporaire b;
    int bil = 0;
    VERIFIER_SQL(bil = nouveauBilan());
    Totaux t;
    VERIFIER_SQL(t = Actif::RemplirTotaux(bil));
    // A seeded but unpriced sheet gives zero for every label, including both totals.
    for (Currency c : {t.IMO_inc_txt, t.IMO_cor_txt, t.IMO_fin_txt, t.STK_ht_txt1, t.STK_ht_txt2, t.STK_ht_txt,
                       t.TVA_imo, t.TVA_biens, t.TRS_txt, t.Total_txt1, t.Total_txt2})
        QCOMPARE(c, Currency());
}

void TstActifTotaux::immobilisations()
{
    BaseTemporaire b;
    int bil = 0;
    Totaux t;
    VERIFIER_SQL(bil = nouveauBilan();
                 // 1000 HT with VAT: TTC 1000 x 1,196 = 1196, VAT 196.
                 poserImmo(bil, "Logiciels", "1000", "1196", 1);
                 // 500 HT without VAT: TTC 500, no VAT.
                 poserImmo(bil, "Mobilier", "500", "500", 0);
                 // A line never priced (IMO_tva empty) bears no VAT even with TTC above HT.
                 poserImmo(bil, "Terrain", "100", "119,6", QVariant());
                 t = Actif::RemplirTotaux(bil));
    // Logiciels counts as intangible; Mobilier and Terrain count as tangible.
    QCOMPARE(t.IMO_inc_txt, M("1000"));
    QCOMPARE(t.IMO_cor_txt, M("600"));          // 500 + 100
    // VAT is TTC − HT only on rows whose IMO_tva is 1: 1196 − 1000. Mobilier (0) and Terrain
    // (null) add nothing.
    QCOMPARE(t.TVA_imo, M("196"));
    QCOMPARE(t.Total_txt1, M("1796"));          // 1000 + 600 + 196
    QCOMPARE(t.Total_txt2, t.Total_txt1);
}

void TstActifTotaux::stocks()
{
    BaseTemporaire b;
    int bil = 0;
    Totaux t;
    VERIFIER_SQL(bil = nouveauBilan();
                 // 3 x 10 at 19,6 %: HT 30, TTC 3 x 11,96 = 35,88.
                 ajouterStock(bil, "1", "Farine", 3, "10", "35,88", 19.6);
                 // 2 x 50 at 5,5 %: HT 100, TTC 2 x 52,75 = 105,50.
                 ajouterStock(bil, "2", "Pain", 2, "50", "105,5", 5.5);
                 t = Actif::RemplirTotaux(bil));
    // Stock HT is the unit HT x quantity: 3 x 10 and 2 x 50, with STK_ht_txt the sum of both
    // types.
    QCOMPARE(t.STK_ht_txt1, M("30"));
    QCOMPARE(t.STK_ht_txt2, M("100"));
    QCOMPARE(t.STK_ht_txt, M("130"));
    QCOMPARE(t.TVA_biens, M("11,38"));          // 35,88 + 105,50 - 130
    QCOMPARE(t.Total_txt1, M("141,38"));        // 130 + 11,38
    // Stock VAT goes to TVA_biens only; TVA_imo stays zero.
    QCOMPARE(t.TVA_imo, Currency());
}

void TstActifTotaux::financieresEtTresorerie()
{
    BaseTemporaire b;
    int bil = 0;
    Totaux t;
    VERIFIER_SQL(bil = nouveauBilan();
                 // Financial assets count by their TTC; their HT and VAT choice are ignored.
                 poserImmo(bil, "Titres de participation (actions)", "999", "200", 1);
                 poserImmo(bil, "Caution pour local", "0", "1500,5", 1);
                 poserImmo(bil, "Trésorerie de sécurité", "0", "5000", QVariant());
                 // Only the first treasury line counts.
                 Sql::executer(QStringLiteral("INSERT INTO immo (IMO_nom,IMO_montantttc,IMO_BIL_id,IMO_TIM_id) VALUES ('Autre',?,?,4);"),
                               {Base::enBase(M("70")), bil});
                 t = Actif::RemplirTotaux(bil));
    // The financial labels ignore HT 999 and the VAT flag, and add nothing to TVA_imo.
    QCOMPARE(t.IMO_fin_txt, M("1700,5"));       // 200 + 1500,50
    QCOMPARE(t.TVA_imo, Currency());
    // The second kind 4 line (70) is left out of TRS_txt and the totals.
    QCOMPARE(t.TRS_txt, M("5000"));
    QCOMPARE(t.Total_txt1, M("6700,5"));        // 1700,50 + 5000
}

// Two tangible lines of 10,125 HT with VAT (TTC 10,125 x 1,196 = 12,1095, VAT 1,9845 each) and
// one raw-materials line 3 x 0,3333 (HT 0,9999, TTC 1,1959).
//   Step 2 rounds the row amounts as they are added: 0 + 10,125 -> 10,12 (half to even);
//   10,12 + 10,125 = 20,245 -> 20,24; stock 0,9999 -> 1,00. VAT labels keep their decimals:
//   TVA_imo 1,9845 x 2 = 3,969; TVA_biens 1,1959 - 1,00 = 0,1959.
//   Total 20,24 + 1,00 + 3,969 + 0,1959 = 25,4049.
//   Opening balance sheet rounds every label: TVA_imo 1,9845 -> 1,98, 1,98 + 1,9845 = 3,9645
//   -> 3,96; TVA_biens 0,1959 -> 0,20; total 20,24 + 1,00 + 3,96 + 0,20 = 25,40.
//   Dossier keeps all: 20,25, 0,9999, 3,969, TVA_biens 1,1959 - 0,9999 = 0,196;
//   total 20,25 + 0,9999 + 3,969 + 0,196 = 25,4149.
void TstActifTotaux::arrondiSelonLEcran_data()
{
    QTest::addColumn<Libelles>("libelles");
    QTest::addColumn<QString>("cor");
    QTest::addColumn<QString>("stk");
    QTest::addColumn<QString>("tvaImo");
    QTest::addColumn<QString>("tvaBiens");
    QTest::addColumn<QString>("total");
    QTest::newRow("étape 2") << Libelles::EtapeActif << "20,24" << "1" << "3,969" << "0,1959" << "25,4049";
    QTest::newRow("bilan de départ") << Libelles::BilanDepart << "20,24" << "1" << "3,96" << "0,2" << "25,4";
    QTest::newRow("dossier") << Libelles::SansFormat << "20,25" << "0,9999" << "3,969" << "0,196" << "25,4149";
}

void TstActifTotaux::arrondiSelonLEcran()
{
    QFETCH(Libelles, libelles);
    QFETCH(QString, cor);
    QFETCH(QString, stk);
    QFETCH(QString, tvaImo);
    QFETCH(QString, tvaBiens);
    QFETCH(QString, total);
    BaseTemporaire b;
    int bil = 0;
    Totaux t;
    // The same two tangible rows and one stock row are built for each rounding mode, and both
    // totals must agree.
    VERIFIER_SQL(bil = nouveauBilan();
                 poserImmo(bil, "Materiel", "10,125", "12,1095", 1);
                 poserImmo(bil, "Mobilier", "10,125", "12,1095", 1);
                 ajouterStock(bil, "1", "Vis", 3, "0,3333", "1,1959", 19.6);
                 t = Actif::RemplirTotaux(bil, libelles));
    QCOMPARE(t.IMO_cor_txt, *Currency::parse(cor));
    QCOMPARE(t.STK_ht_txt1, *Currency::parse(stk));
    QCOMPARE(t.STK_ht_txt, *Currency::parse(stk));
    QCOMPARE(t.TVA_imo, *Currency::parse(tvaImo));
    QCOMPARE(t.TVA_biens, *Currency::parse(tvaBiens));
    QCOMPARE(t.Total_txt1, *Currency::parse(total));
    QCOMPARE(t.Total_txt2, *Currency::parse(total));
}

void TstActifTotaux::autresBilansIgnores()
{
    BaseTemporaire b;
    int bil1 = 0, bil2 = 0;
    Totaux t;
    VERIFIER_SQL(bil1 = nouveauBilan(); bil2 = nouveauBilan();
                 poserImmo(bil2, "Logiciels", "1000", "1196", 1);
                 ajouterStock(bil2, "1", "Farine", 3, "10", "35,88", 19.6);
                 poserImmo(bil1, "Constructions", "40", "40", 0);
                 t = Actif::RemplirTotaux(bil1));
    QCOMPARE(t.IMO_inc_txt, Currency());
    QCOMPARE(t.STK_ht_txt, Currency());
    // Only bil1's own Constructions row counts. bil2's priced Logiciels and Farine leave the
    // intangible and stock labels at zero.
    QCOMPARE(t.Total_txt1, M("40"));
}

QTEST_GUILESS_MAIN(TstActifTotaux)
#include "tst_actiftotaux.moc"
