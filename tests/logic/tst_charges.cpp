// Charges of the year: the 26 lines, the dialogs' lines, depreciation, the tax or social charge on
// the profit and the charge totals of the three years. Expected figures are worked by hand.
#include "TestSupport.h"
#include "balance/logic/Emprunt.h"
#include "core/Nombres.h"
#include "income/logic/Amortissements.h"
#include "income/logic/Charges.h"
#include "income/logic/Produits.h"
#include "shell/logic/Simulation.h"

#include <QSqlQuery>

namespace {

// Qt test cases for the year's charges. Before each test function, init opens a new BaseTemporaire
// and creates a fresh simulation, whose identifiers every test uses. Each test writes its inputs
// through the Charges, Produits, Emprunt and Amortissements calls or straight SQL, then compares
// what those modules compute or store with hand-worked amounts. The small helpers here read a
// charge line or a year's total charge, and set an asset's amount, by SQL on charge,
// compte_resultat and immo. preparer builds a whole year for the closing tests, and each *_data
// table feeds the test of the same name.
void ecrire(const QString &sql, const QVariantList &valeurs) { Sql::executer(sql, valeurs); }

// Reads the stored amount of one named charge line of one year, converted back from its database
// form by Base::monnaie, so tests can check single lines after a dialog or a closing.
Currency ligne(int CDR_id, const QString &nom)
{
    return Base::monnaie(Sql::valeur(QStringLiteral("SELECT CHA_montant FROM charge WHERE CHA_nom = ? AND CHA_CDR_id = ?;"),
                                     {nom, CDR_id}));
}

// Reads the total charge stored for one year; the cloture test uses it to prove that computing
// alone leaves this column unchanged.
Currency totalCharge(int CDR_id)
{
    return Base::monnaie(Sql::valeur(QStringLiteral("SELECT CDR_total_charge FROM compte_resultat WHERE CDR_id = ?;"),
                                     {CDR_id}));
}

// Takes the amount as text through c() and stores it with Base::enBase. It only updates an asset
// row that already exists under that name for the balance sheet, so a name with no row changes
// nothing.
void fixerImmo(int BIL_id, const QString &nom, const char *montant)
{
    ecrire(QStringLiteral("UPDATE immo SET IMO_montantht = ? WHERE IMO_nom = ? AND IMO_BIL_id = ?;"),
           {Base::enBase(c(montant)), nom, BIL_id});
}

} // namespace

// Each private slot is one QtTest function, and a slot ending in _data supplies the rows for the
// slot of the same name. init and cleanup run around every function, so no test sees another's
// database.
class TstCharges : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void lignesCreeesUneFois();
    void dialogues();
    void saisies_data();
    void saisies();
    void totalArrondiAuCentime();
    void coutDesProduits();
    void regimes_data();
    void regimes();
    void tauxCroissance_data();
    void tauxCroissance();
    void cloture_data();
    void cloture();
    void clotureEnregistree();
    void clotureEurlRemetAZero();
    void clotureAvecEmprunt();
    void amortissementsListes();
    void amortissementsValides();
    void amortissementsSommeNonArrondie_data();
    void amortissementsSommeNonArrondie();
    void periodes_data();
    void periodes();

private:
    void preparer(const QString &forme, const QString &ca, const QString &sub, const QStringList &cinq,
                  const QString &coutUnitaire, int quantite);
    // Owned here: created in init, deleted and reset to null in cleanup.
    BaseTemporaire *m_base = nullptr;
    // Holds the project, balance sheet and income statement ids of the simulation made in init.
    // Several tests read years 2 and 3 at CDR_id + 1 and + 2.
    Simulation::Identifiants m_ids;
};

void TstCharges::init()
{
    // A new temporary database per test function; the test stops at once if it failed to open.
    m_base = new BaseTemporaire;
    QVERIFY(m_base->ouverture.reussie());
    // Every test relies on this simulation dated 1 January 2026; the loan test starts its loan in
    // the same month.
    VERIFIER_SQL(m_ids = Simulation::creer(QStringLiteral("Essai"), QDate(2026, 1, 1)));
}

void TstCharges::cleanup()
{
    // Deleting the temporary database drops all rows written by the test that just ran.
    delete m_base;
    m_base = nullptr;
}

// Legal form, year-1 turnover and subsidy, the five amounts of the summary (purchases, external
// services, taxes, staff, depreciation) and one product of the given unit cost and quantity.
void TstCharges::preparer(const QString &forme, const QString &ca, const QString &sub, const QStringList &cinq,
                          const QString &coutUnitaire, int quantite)
{
    // The legal form chooses the tax regime that calculerCloture applies to the profit.
    ecrire(QStringLiteral("UPDATE projet SET PJT_forme = ? WHERE PJT_id = ?;"), {forme, m_ids.PJT_id});
    ecrire(QStringLiteral("UPDATE compte_resultat SET CDR_total_produit_et_prestation = ?, CDR_subvention = ? "
                          "WHERE CDR_id = ?;"),
           {Base::enBase(c(ca)), Base::enBase(c(sub)), m_ids.CDR_id});
    // The lines must exist before the direct UPDATEs below, which would otherwise change no row
    // and leave staff and depreciation at zero.
    Charges::CreerLignesCharges(m_ids.CDR_id);
    // The sizes match the dialogs' line counts (5, 15, 2). Only the first purchase, the fourth
    // service and the second tax get an amount, so each of those three summary kinds equals its
    // single entry.
    std::vector<Currency> achats(5), services(15), impots(2);
    achats[0] = c(cinq[0]);
    services[3] = c(cinq[1]);
    impots[1] = c(cinq[2]);
    Charges::validerDialogue(m_ids.CDR_id, Charges::Dialogue::Achats, achats);
    Charges::validerDialogue(m_ids.CDR_id, Charges::Dialogue::Services, services);
    Charges::validerDialogue(m_ids.CDR_id, Charges::Dialogue::Impots, impots);
    // Staff and depreciation go in by SQL rather than through a dialog call.
    ecrire(QStringLiteral("UPDATE charge SET CHA_montant = ? WHERE CHA_nom = 'CHA_salaireTotal' AND CHA_CDR_id = ?;"),
           {Base::enBase(c(cinq[3])), m_ids.CDR_id});
    ecrire(QStringLiteral("UPDATE charge SET CHA_montant = ? WHERE CHA_nom = 'CHA_dotationAmortissement' "
                          "AND CHA_CDR_id = ?;"),
           {Base::enBase(c(cinq[4])), m_ids.CDR_id});
    // With quantity 0 no product is added, so the cost of products stays 0.
    if (quantite > 0) {
        const int id = Produits::ajouter(m_ids.CDR_id, 1).front();
        // The price is set to twice the cost, but only cost times quantity enters the expected
        // figures: 12 months × cost × quantity.
        Produits::modifierPrix(id, c(coutUnitaire) * int64_t(2));
        Produits::modifierCout(id, c(coutUnitaire));
        Produits::modifierQuantite(id, quantite);
    }
}

void TstCharges::lignesCreeesUneFois()
{
    // The first creation returns true and a second one for the same year returns false, adding no
    // row; the counts below then prove there are no duplicates.
    VERIFIER_SQL({
        QVERIFY(Charges::CreerLignesCharges(m_ids.CDR_id));
        QVERIFY(!Charges::CreerLignesCharges(m_ids.CDR_id));
        QCOMPARE(Outils::compter(QStringLiteral("charge"), QStringLiteral("CHA_CDR_id"), m_ids.CDR_id), 26);
        // Per category: 5 purchases, 15 external services, 2 taxes, then one line each.
        const int attendus[8] = {0, 5, 15, 2, 1, 1, 1, 1};
        for (int cat = 1; cat <= 7; ++cat)
            QCOMPARE(Sql::valeur(QStringLiteral("SELECT COUNT(*) FROM charge WHERE CHA_CCH_id = ? AND CHA_CDR_id = ?;"),
                                 {cat, m_ids.CDR_id})
                         .toInt(),
                     attendus[cat]);
        QSqlQuery q = Sql::executer(QStringLiteral("SELECT CHA_nom, CHA_montant, CHA_taxe, CHA_CCH_id FROM charge "
                                                   "WHERE CHA_CDR_id = ? ORDER BY CHA_id;"),
                                    {m_ids.CDR_id});
        // Lines bearing no VAT: rent without VAT, post, meals, the taxes and the last five.
        const QStringList sansTva = {"CHA_loyersChargesLocatives", "CHA_poste", "CHA_restauration", "CHA_taxesPro",
                                     "CHA_autresImpots ", "CHA_salaireTotal", "CHA_emprunt",
                                     "CHA_dotationAmortissement", "CHA_chargeApresBenefice"};
        QStringList noms;
        while (q.next()) {
            noms << q.value(0).toString();
            // Every new line starts at zero, and its tax factor is either 1.0 or 1.196 depending
            // on the list above.
            QCOMPARE(Base::monnaie(q.value(1)), Currency());
            QCOMPARE(q.value(2).toDouble(), sansTva.contains(q.value(0).toString()) ? 1.0 : 1.196);
        }
        QCOMPARE(noms.first(), QStringLiteral("CHA_eau"));
        QCOMPARE(noms[4], QStringLiteral("CHA_autreMatièreEtFourniture"));
        QCOMPARE(noms[21], QStringLiteral("CHA_autresImpots "));
        QCOMPARE(noms.last(), QStringLiteral("CHA_chargeApresBenefice"));
        // Another year of another simulation gets its own lines.
        const Simulation::Identifiants autre = Simulation::creer(QStringLiteral("Autre"), QDate(2026, 1, 1));
        QVERIFY(Charges::CreerLignesCharges(autre.CDR_id));
        QCOMPARE(Outils::compter(QStringLiteral("charge")), 52);
    });
}

void TstCharges::dialogues()
{
    VERIFIER_SQL({
        Charges::CreerLignesCharges(m_ids.CDR_id);
        QCOMPARE(int(Charges::lignesDialogue(Charges::Dialogue::Achats).size()), 5);
        QCOMPARE(int(Charges::lignesDialogue(Charges::Dialogue::Services).size()), 15);
        QCOMPARE(Charges::lignesDialogue(Charges::Dialogue::Services).back(), QStringLiteral("CHA_serviceBancaire"));
        for (const Currency &m : Charges::lireDialogue(m_ids.CDR_id, Charges::Dialogue::Services))
            QCOMPARE(m, Currency());

        // Water 120 and electricity 300: purchases 420,00.
        const Currency total = Charges::validerDialogue(m_ids.CDR_id, Charges::Dialogue::Achats,
                                                        {c("120"), c("300"), c("0"), c("0"), c("0")});
        QCOMPARE(total, c("420"));
        QCOMPARE(ligne(m_ids.CDR_id, QStringLiteral("CHA_eau")), c("120"));
        QCOMPARE(ligne(m_ids.CDR_id, QStringLiteral("CHA_electricite")), c("300"));
        const std::vector<Currency> relu = Charges::lireDialogue(m_ids.CDR_id, Charges::Dialogue::Achats);
        QCOMPARE(relu[0], c("120"));
        QCOMPARE(relu[1], c("300"));
        QCOMPARE(Charges::resume(m_ids.CDR_id).achats, c("420"));

        // The second tax box goes to "CHA_autresImpots " with its trailing blank: 250 + 80 = 330.
        QCOMPARE(Charges::validerDialogue(m_ids.CDR_id, Charges::Dialogue::Impots, {c("250"), c("80")}), c("330"));
        QCOMPARE(ligne(m_ids.CDR_id, QStringLiteral("CHA_autresImpots ")), c("80"));
        QCOMPARE(ligne(m_ids.CDR_id, QStringLiteral("CHA_taxesPro")), c("250"));
        // Other categories untouched.
        QCOMPARE(Charges::resume(m_ids.CDR_id).services, Currency());
        QCOMPARE(Charges::resume(m_ids.CDR_id).achats, c("420"));

        // A dialog validated for a year without lines creates them rather than losing the amounts.
        const Simulation::Identifiants autre = Simulation::creer(QStringLiteral("Autre"), QDate(2026, 1, 1));
        std::vector<Currency> services(15);
        services[14] = c("42,5");
        QCOMPARE(Charges::validerDialogue(autre.CDR_id, Charges::Dialogue::Services, services), c("42,5"));
        QCOMPARE(ligne(autre.CDR_id, QStringLiteral("CHA_serviceBancaire")), c("42,5"));
        QCOMPARE(Outils::compter(QStringLiteral("charge"), QStringLiteral("CHA_CDR_id"), autre.CDR_id), 26);
    });
}

// Each row gives the texts of a dialog's boxes and the index of the text refused, or -1 when all
// are read.
void TstCharges::saisies_data()
{
    QTest::addColumn<QStringList>("textes");
    QTest::addColumn<int>("refuse");
    QTest::addColumn<QString>("dernier");   // the last amount read when none is refused

    // An empty box is read as 0 and not refused, so a dialog can be left partly blank.
    QTest::newRow("vide vaut 0") << QStringList{"120", "", "12,5"} << -1 << "12,5";
    // Blanks are dropped and a dot is taken as the decimal separator: " 1 000.50 " gives 1000,5.
    QTest::newRow("point et blancs") << QStringList{" 1 000.50 "} << -1 << "1000,5";
    QTest::newRow("negatif") << QStringList{"1", "-5"} << 1 << "";
    // A number in exponent form is refused rather than read as a huge amount.
    QTest::newRow("exposant") << QStringList{"1e308"} << 0 << "";
    QTest::newRow("trente chiffres") << QStringList{"123456789012345678901234567890"} << 0 << "";
    QTest::newRow("mot colle") << QStringList{"0", "0", "douze"} << 2 << "";
    QTest::newRow("apostrophe") << QStringList{"l'eau"} << 0 << "";
    // A yearly line takes at most 999 999 999,99.
    QTest::newRow("plus grand montant") << QStringList{"999999999,99"} << -1 << "999999999,99";
    // 1 000 000 000 is one unit above the largest yearly amount, so the second box is refused.
    QTest::newRow("un milliard") << QStringList{"0", "1000000000"} << 1 << "";
}

void TstCharges::saisies()
{
    QFETCH(QStringList, textes);
    QFETCH(int, refuse);
    QFETCH(QString, dernier);
    std::vector<QString> t(textes.begin(), textes.end());
    std::vector<Currency> montants;
    // lireSaisies returns the index of the refused text, or a negative value when every text was
    // read; montants is then checked only in the accepted case.
    QCOMPARE(Charges::lireSaisies(t, montants), refuse);
    if (refuse < 0) {
        // Once all texts are accepted there is one amount per text, empty ones included, in the
        // same order.
        QCOMPARE(int(montants.size()), textes.size());
        QCOMPARE(montants.back(), c(dernier));
    }
}

void TstCharges::totalArrondiAuCentime()
{
    VERIFIER_SQL({
        // 0,005 + 0,01 = 0,015, shown 0,02 (half to the even); 0,0125 shown 0,01.
        QCOMPARE(Charges::validerDialogue(m_ids.CDR_id, Charges::Dialogue::Achats,
                                          {c("0,005"), c("0,01"), c("0"), c("0"), c("0")}),
                 c("0,02"));
        QCOMPARE(ligne(m_ids.CDR_id, QStringLiteral("CHA_eau")), c("0,005"));
        QCOMPARE(Charges::validerDialogue(m_ids.CDR_id, Charges::Dialogue::Impots, {c("0,0125"), c("0")}), c("0,01"));
        QCOMPARE(Charges::resume(m_ids.CDR_id).total(), c("0,03"));
    });
}

void TstCharges::coutDesProduits()
{
    VERIFIER_SQL({
        QCOMPARE(Charges::coutProduits(m_ids.CDR_id), Currency());
        // (60 x 10 + 2,5 x 3) x 12 = (600 + 7,5) x 12 = 7290.
        const std::vector<int> ids = Produits::ajouter(m_ids.CDR_id, 2);
        Produits::modifierPrix(ids[0], c("100"));
        Produits::modifierCout(ids[0], c("60"));
        Produits::modifierQuantite(ids[0], 10);
        Produits::modifierPrix(ids[1], c("4"));
        Produits::modifierCout(ids[1], c("2,5"));
        Produits::modifierQuantite(ids[1], 3);
        QCOMPARE(Charges::coutProduits(m_ids.CDR_id), c("7290"));
    });
}

// Maps each legal form to its regime. The match is exact, so "sarl" in lower case and the empty
// form both fall to Aucun, as does EURL.
void TstCharges::regimes_data()
{
    QTest::addColumn<QString>("forme");
    QTest::addColumn<int>("regime");
    const int is = int(Charges::Regime::ImpotSocietes), cs = int(Charges::Regime::ChargesSociales),
              aucun = int(Charges::Regime::Aucun);
    QTest::newRow("SARL") << "SARL" << is;
    QTest::newRow("SNC") << "SNC" << is;
    QTest::newRow("SA") << "SA" << is;
    QTest::newRow("SAS") << "SAS" << is;
    QTest::newRow("EI") << "Entreprise individuelle" << cs;
    QTest::newRow("liberale") << "Profession libérale" << cs;
    QTest::newRow("EURL") << "EURL" << aucun;
    QTest::newRow("vide") << "" << aucun;
    QTest::newRow("casse") << "sarl" << aucun;
}

void TstCharges::regimes()
{
    QFETCH(QString, forme);
    QFETCH(int, regime);
    // The regimes are compared as ints, since the enum is stored in int columns of the data table.
    QCOMPARE(int(Charges::regime(forme)), regime);
}

void TstCharges::tauxCroissance_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("accepte");
    QTest::addColumn<int>("taux");
    // An empty text is accepted as a rate of 0, so leaving the box blank means no growth.
    QTest::newRow("vide") << "" << true << 0;
    QTest::newRow("dix") << "10" << true << 10;
    // Halves go to the even integer: 2,5 gives 2 and 3,5 gives 4, and -2,5 gives -2 below.
    QTest::newRow("deux et demi") << "2,5" << true << 2;
    QTest::newRow("trois et demi") << "3,5" << true << 4;
    QTest::newRow("point") << "2.5" << true << 2;
    QTest::newRow("2,51") << "2,51" << true << 3;
    // Rounded from the digits typed: 3,49996 is below the half (3), 2,50004 above it (3), 2,99999
    // is 3; read as an amount to four decimals they would give 4, 2 and 3.
    QTest::newRow("3,49996") << "3,49996" << true << 3;
    QTest::newRow("2,50004") << "2,50004" << true << 3;
    QTest::newRow("2,99999") << "2,99999" << true << 3;
    QTest::newRow("-2,5") << "-2,5" << true << -2;
    // Blanks anywhere are dropped before reading: " + 1 2 , 5 " becomes +12,5, which goes to the
    // even 12.
    QTest::newRow("blancs et signe") << " + 1 2 , 5 " << true << 12;
    QTest::newRow("baisse") << "-5" << true << -5;
    // A fall of exactly 100 % is accepted, while -100,6 is refused below, so rounding toward -101
    // is never reached.
    QTest::newRow("baisse de cent") << "-100" << true << -100;
    QTest::newRow("baisse au-dela de cent") << "-100,6" << false << 0;
    QTest::newRow("mot") << "dix" << false << 0;
    QTest::newRow("exposant") << "1e308" << false << 0;
    QTest::newRow("trop grand") << "40000" << false << 0;
    QTest::newRow("trente chiffres") << "123456789012345678901234567890" << false << 0;
}

void TstCharges::tauxCroissance()
{
    QFETCH(QString, texte);
    QFETCH(bool, accepte);
    QFETCH(int, taux);
    // An empty optional means refused, and only then is the rate left unchecked.
    const std::optional<int> t = Charges::lireTauxCroissance(texte);
    QCOMPARE(t.has_value(), accepte);
    if (accepte)
        QCOMPARE(*t, taux);
}

void TstCharges::cloture_data()
{
    QTest::addColumn<QString>("forme");
    QTest::addColumn<QString>("ca");
    QTest::addColumn<QString>("sub");
    // The five amounts are written in the order used by preparer.
    QTest::addColumn<QStringList>("cinq");       // purchases, services, taxes, staff, depreciation
    QTest::addColumn<QString>("coutUnitaire");   // one product of this cost...
    QTest::addColumn<int>("quantite");           // ...sold this many times a month
    // Interest of years 1 to 3, passed straight to calculerCloture.
    QTest::addColumn<QStringList>("interets");
    QTest::addColumn<int>("taux");
    // The expected profit, with a loss shown as 0, and the expected after-profit charge from the
    // regime.
    QTest::addColumn<QString>("benefice");
    QTest::addColumn<QString>("apres");
    // The expected total charge of years 1, 2 and 3.
    QTest::addColumn<QStringList>("totaux");

    const QStringList sansInteret{"0", "0", "0"};
    // Five kinds 10000 + 15000 + 5000 + 6000 + 4000 = 40000; products 12 x 1666,6667 = 20000,0004;
    // profit 100000 - 40000 - 20000,0004 = 39999,9996; tax 39999,9996 x 0,3433 = 13732 - 0,00013732
    // = 13731,99986268 -> 13732,00; year 1 = 40000 + 13732 = 53732, rate 0.
    QTest::newRow("SARL") << "SARL" << "100000" << "0" << QStringList{"10000", "15000", "5000", "6000", "4000"}
                          << "1666,6667" << 1 << sansInteret << 0 << "39999,9996" << "13732"
                          << QStringList{"53732", "53732", "53732"};
    // Products 12 x 100 x 20 = 24000: profit 100000 - 40000 - 24000 = 36000, tax 12358,80.
    QTest::newRow("SARL produits") << "SARL" << "100000" << "0" << QStringList{"40000", "0", "0", "0", "0"} << "100"
                                   << 20 << sansInteret << 0 << "36000" << "12358,8"
                                   << QStringList{"52358,8", "52358,8", "52358,8"};
    // 50000 + 10000 of subsidy - 20000 = 40000: tax 13732.
    QTest::newRow("SA subvention") << "SA" << "50000" << "10000" << QStringList{"20000", "0", "0", "0", "0"} << "0" << 0
                                   << sansInteret << 0 << "40000" << "13732"
                                   << QStringList{"33732", "33732", "33732"};
    // Profit 13600 x 36 / 136 = 3600.
    QTest::newRow("entreprise individuelle") << "Entreprise individuelle" << "53600" << "0"
                                             << QStringList{"40000", "0", "0", "0", "0"} << "0" << 0 << sansInteret
                                             << 0 << "13600" << "3600" << QStringList{"43600", "43600", "43600"};
    // 10000 x 36 / 136 = 2647,0588235... -> 2647,0588.
    QTest::newRow("profession liberale") << "Profession libérale" << "50000" << "0"
                                         << QStringList{"40000", "0", "0", "0", "0"} << "0" << 0 << sansInteret << 0
                                         << "10000" << "2647,0588"
                                         << QStringList{"42647,0588", "42647,0588", "42647,0588"};
    // 30000 - 40000 is a loss of 10000: the profit is shown as 0, there is no tax, and all three
    // years stay at 40000.
    QTest::newRow("perte SARL") << "SARL" << "30000" << "0" << QStringList{"40000", "0", "0", "0", "0"} << "0" << 0
                                << sansInteret << 0 << "0" << "0" << QStringList{"40000", "40000", "40000"};
    // 30000 + 5000 - 40000 = -5000: no charge.
    QTest::newRow("perte EI") << "Entreprise individuelle" << "30000" << "5000"
                              << QStringList{"40000", "0", "0", "0", "0"} << "0" << 0 << sansInteret << 0 << "0" << "0"
                              << QStringList{"40000", "40000", "40000"};
    // The profit of 60000 is computed, but the EURL's regime Aucun puts no charge on it.
    QTest::newRow("EURL") << "EURL" << "100000" << "0" << QStringList{"40000", "0", "0", "0", "0"} << "0" << 0
                          << sansInteret << 0 << "60000" << "0" << QStringList{"40000", "40000", "40000"};
    // Fixed 10000 at 10 %, interest 1000, 800, 600: 11000; 800 + 11000 = 11800; 600 + 12100 = 12700.
    QTest::newRow("croissance 10") << "EURL" << "0" << "0" << QStringList{"10000", "0", "0", "0", "0"} << "0" << 0
                                   << QStringList{"1000", "800", "600"} << 10 << "0" << "0"
                                   << QStringList{"11000", "11800", "12700"};
    // 2,5 applied as 2: 10000, 10200, 10404.
    QTest::newRow("croissance 2") << "EURL" << "0" << "0" << QStringList{"10000", "0", "0", "0", "0"} << "0" << 0
                                  << sansInteret << 2 << "0" << "0" << QStringList{"10000", "10200", "10404"};
    // 10000,01 x 1,03 = 10300,0103; x 1,03 = 10300,0103 + 309,000309 = 10609,010609 -> 10609,0106.
    QTest::newRow("croissance 4 decimales") << "EURL" << "0" << "0" << QStringList{"10000,01", "0", "0", "0", "0"}
                                            << "0" << 0 << sansInteret << 3 << "0" << "0"
                                            << QStringList{"10000,01", "10300,0103", "10609,0106"};
    // A rate of -5 shrinks the fixed charges each year: 10000 × 0,95 = 9500, then 9500 × 0,95 =
    // 9025.
    QTest::newRow("baisse 5") << "EURL" << "0" << "0" << QStringList{"10000", "0", "0", "0", "0"} << "0" << 0
                              << sansInteret << -5 << "0" << "0" << QStringList{"10000", "9500", "9025"};
    // The interest is no part of the profit: 100000 - 40000 = 60000, tax 20598;
    // year 1 = 40000 + 1000 + 20598 = 61598; fixed 60598 -> 66657,8 -> 73323,58;
    // year 2 = 800 + 66657,8 = 67457,8; year 3 = 600 + 73323,58 = 73923,58.
    QTest::newRow("SARL interets") << "SARL" << "100000" << "0" << QStringList{"40000", "0", "0", "0", "0"} << "0" << 0
                                   << QStringList{"1000", "800", "600"} << 10 << "60000" << "20598"
                                   << QStringList{"61598", "67457,8", "73923,58"};
    // Profit 0,4515: 0,45 x 0,3433 = 0,154485 and 0,0015 x 0,3433 = 0,00051495, tax 0,15499995:
    // below the half cent, 0,15 (held first to four decimals it would wrongly become 0,155 -> 0,16).
    QTest::newRow("IS sous le demi-centime") << "SAS" << "40000,4515" << "0" << QStringList{"40000", "0", "0", "0", "0"}
                                             << "0" << 0 << sansInteret << 0 << "0,4515" << "0,15"
                                             << QStringList{"40000,15", "40000,15", "40000,15"};
    // Profit 50: 50 x 0,3433 = 17,165 exactly, to the even cent 17,16.
    QTest::newRow("IS demi-centime") << "SNC" << "40050" << "0" << QStringList{"40000", "0", "0", "0", "0"} << "0" << 0
                                     << sansInteret << 0 << "50" << "17,16"
                                     << QStringList{"40017,16", "40017,16", "40017,16"};
}

void TstCharges::cloture()
{
    QFETCH(QString, forme);
    QFETCH(QString, ca);
    QFETCH(QString, sub);
    QFETCH(QStringList, cinq);
    QFETCH(QString, coutUnitaire);
    QFETCH(int, quantite);
    QFETCH(QStringList, interets);
    QFETCH(int, taux);
    QFETCH(QString, benefice);
    QFETCH(QString, apres);
    QFETCH(QStringList, totaux);
    VERIFIER_SQL({
        preparer(forme, ca, sub, cinq, coutUnitaire, quantite);
        const Charges::Cloture cl = Charges::calculerCloture(m_ids.PJT_id, m_ids.CDR_id, taux,
                                                             {c(interets[0]), c(interets[1]), c(interets[2])});
        QCOMPARE(cl.benefice, c(benefice));
        QCOMPARE(cl.apresBenefice, c(apres));
        QCOMPARE(cl.S6, c(totaux[0]));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(cl.totaux[i], c(totaux[i]));
        // Computing writes nothing.
        QCOMPARE(totalCharge(m_ids.CDR_id), Currency());
    });
}

void TstCharges::clotureEnregistree()
{
    VERIFIER_SQL({
        // SARL: 100000 - 40000 = 60000, tax 20598; no loan; growth 10 %:
        // 40000 + 20598 = 60598; 66657,8; 73323,58.
        preparer(QStringLiteral("SARL"), QStringLiteral("100000"), QStringLiteral("0"),
                 {"40000", "0", "0", "0", "0"}, QStringLiteral("0"), 0);
        const Charges::Cloture cl = Charges::cloturer(m_ids.PJT_id, m_ids.BIL_id, m_ids.CDR_id, 10);
        QCOMPARE(cl.apresBenefice, c("20598"));
        QCOMPARE(totalCharge(m_ids.CDR_id), c("60598"));
        QCOMPARE(totalCharge(m_ids.CDR_id + 1), c("66657,8"));
        QCOMPARE(totalCharge(m_ids.CDR_id + 2), c("73323,58"));
        QCOMPARE(ligne(m_ids.CDR_id, QStringLiteral("CHA_chargeApresBenefice")), c("20598"));
        QCOMPARE(Sql::valeur(QStringLiteral("SELECT CDR_pourcentageAugmentationAnnuelle FROM compte_resultat "
                                            "WHERE CDR_id = ?;"),
                             {m_ids.CDR_id})
                     .toInt(),
                 10);
        // The growth rate belongs to year 1 only.
        QCOMPARE(Sql::valeur(QStringLiteral("SELECT CDR_pourcentageAugmentationAnnuelle FROM compte_resultat "
                                            "WHERE CDR_id = ?;"),
                             {m_ids.CDR_id + 1})
                     .toInt(),
                 0);
        // The after-profit line from an earlier leave is no part of the profit nor of the five
        // kinds: leaving again gives the same figures.
        Charges::cloturer(m_ids.PJT_id, m_ids.BIL_id, m_ids.CDR_id, 10);
        QCOMPARE(totalCharge(m_ids.CDR_id), c("60598"));
        QCOMPARE(Outils::compter(QStringLiteral("charge")), 26);
    });
}

void TstCharges::clotureEurlRemetAZero()
{
    VERIFIER_SQL({
        // A tax computed while the company was a SARL must not stay once it is an EURL.
        preparer(QStringLiteral("SARL"), QStringLiteral("100000"), QStringLiteral("0"),
                 {"40000", "0", "0", "0", "0"}, QStringLiteral("0"), 0);
        Charges::cloturer(m_ids.PJT_id, m_ids.BIL_id, m_ids.CDR_id, 0);
        QCOMPARE(ligne(m_ids.CDR_id, QStringLiteral("CHA_chargeApresBenefice")), c("20598"));
        ecrire(QStringLiteral("UPDATE projet SET PJT_forme = 'EURL' WHERE PJT_id = ?;"), {m_ids.PJT_id});
        const Charges::Cloture cl = Charges::cloturer(m_ids.PJT_id, m_ids.BIL_id, m_ids.CDR_id, 0);
        QCOMPARE(cl.apresBenefice, Currency());
        QCOMPARE(ligne(m_ids.CDR_id, QStringLiteral("CHA_chargeApresBenefice")), Currency());
        QCOMPARE(totalCharge(m_ids.CDR_id), c("40000"));
        QCOMPARE(totalCharge(m_ids.CDR_id + 2), c("40000"));
    });
}

void TstCharges::clotureAvecEmprunt()
{
    VERIFIER_SQL({
        // A loan of 1000 at 12 % over one month from January: monthly rate 0,01, interest
        // 1000 x 0,01 = 10 in year 1, none after. EURL, purchases 10000, growth 10 %:
        // 10000 + 10 = 10010; 0 + 11000; 0 + 12100.
        preparer(QStringLiteral("EURL"), QStringLiteral("0"), QStringLiteral("0"), {"10000", "0", "0", "0", "0"},
                 QStringLiteral("0"), 0);
        Emprunt::ajouter(m_ids.BIL_id, pret("1000", "12", "0", 1, QDate(2026, 1, 15)));
        const Charges::Cloture cl = Charges::cloturer(m_ids.PJT_id, m_ids.BIL_id, m_ids.CDR_id, 10);
        QCOMPARE(cl.interets[0], c("10"));
        QCOMPARE(totalCharge(m_ids.CDR_id), c("10010"));
        QCOMPARE(totalCharge(m_ids.CDR_id + 1), c("11000"));
        QCOMPARE(totalCharge(m_ids.CDR_id + 2), c("12100"));
        // The loan line shown on the step.
        Charges::enregistrerInterets(m_ids.CDR_id, cl.interets[0]);
        QCOMPARE(ligne(m_ids.CDR_id, QStringLiteral("CHA_emprunt")), c("10"));
    });
}

void TstCharges::amortissementsListes()
{
    VERIFIER_SQL({
        QCOMPARE(int(Amortissements::natures().size()), 9);
        QVERIFY(Amortissements::lister(m_ids.BIL_id).empty());
        // Assets of 0 are not listed, nor a kind that is not depreciated ("Logiciels").
        fixerImmo(m_ids.BIL_id, QStringLiteral("Materiel"), "10000");
        fixerImmo(m_ids.BIL_id, QStringLiteral("Véhicule"), "15000");
        fixerImmo(m_ids.BIL_id, QStringLiteral("Logiciels"), "5000");
        fixerImmo(m_ids.BIL_id, QStringLiteral("Frais d établissement"), "800");
        const std::vector<Amortissements::Bien> l = Amortissements::lister(m_ids.BIL_id);
        QCOMPARE(int(l.size()), 3);
        QCOMPARE(l[0].nom, QStringLiteral("Frais d établissement"));
        QCOMPARE(l[1].nom, QStringLiteral("Materiel"));
        QCOMPARE(l[2].nom, QStringLiteral("Véhicule"));
        QCOMPARE(l[2].montant, c("15000"));
        QCOMPARE(l[2].periode, 1);
        // Period 1 (never changed): the whole amounts, 800 + 10000 + 15000 = 25800.
        QCOMPARE(Amortissements::total(l), c("25800"));
        // The vehicle renamed by the choice of its kind in the assets dialog is still depreciated.
        for (const QString &nom : {QStringLiteral("Véhicule utilitaire"), QStringLiteral("Véhicule de tourisme")}) {
            // The rename goes through IMO_id, so the same asset row is checked under each new
            // name.
            ecrire(QStringLiteral("UPDATE immo SET IMO_nom = ? WHERE IMO_id = ?;"), {nom, l[2].IMO_id});
            const std::vector<Amortissements::Bien> v = Amortissements::lister(m_ids.BIL_id);
            QCOMPARE(int(v.size()), 3);
            QCOMPARE(v[2].nom, nom);
            QCOMPARE(Amortissements::total(v), c("25800"));
        }
        // Another simulation's assets stay out.
        const Simulation::Identifiants autre = Simulation::creer(QStringLiteral("Autre"), QDate(2026, 1, 1));
        QVERIFY(Amortissements::lister(autre.BIL_id).empty());
        // No asset: "Valider" stores 0.
        const Amortissements::Validation v = Amortissements::valider(autre.BIL_id, autre.CDR_id, {});
        QCOMPARE(v.total, Currency());
        QCOMPARE(ligne(autre.CDR_id, QStringLiteral("CHA_dotationAmortissement")), Currency());
    });
}

void TstCharges::amortissementsValides()
{
    VERIFIER_SQL({
        // "Materiel" 10000 over 5 years = 2000 and "Véhicule" 15000 over 3 = 5000: 7000 a year.
        fixerImmo(m_ids.BIL_id, QStringLiteral("Materiel"), "10000");
        fixerImmo(m_ids.BIL_id, QStringLiteral("Véhicule"), "15000");
        Charges::CreerLignesCharges(m_ids.CDR_id);
        std::vector<Amortissements::Bien> l = Amortissements::lister(m_ids.BIL_id);
        l[0].periode = 5;
        l[1].periode = 3;
        QCOMPARE(Amortissements::annuite(l[0].montant, 5), 2000.0);
        QCOMPARE(Amortissements::annuite(l[1].montant, 3), 5000.0);
        const Amortissements::Validation v = Amortissements::valider(m_ids.BIL_id, m_ids.CDR_id, l);
        QCOMPARE(v.total, c("7000"));
        QCOMPARE(ligne(m_ids.CDR_id, QStringLiteral("CHA_dotationAmortissement")), c("7000"));
        QCOMPARE(Charges::resume(m_ids.CDR_id).amortissements, c("7000"));
        const std::vector<Amortissements::Bien> relus = Amortissements::lister(m_ids.BIL_id);
        QCOMPARE(relus[0].periode, 5);
        QCOMPARE(relus[1].periode, 3);

        // A period below 1 is not stored: "Materiel" keeps 5; 2000 + 15000 / 1 = 17000.
        std::vector<Amortissements::Bien> l2 = relus;
        l2[0].periode = 0;
        l2[1].periode = 1;
        QCOMPARE(Amortissements::valider(m_ids.BIL_id, m_ids.CDR_id, l2).total, c("17000"));
        QCOMPARE(Amortissements::lister(m_ids.BIL_id)[0].periode, 5);
    });
}

// Each row gives the amounts of "Materiel" and "Mobilier", their periods, the expected total to
// four decimals and the total shown to the cent.
void TstCharges::amortissementsSommeNonArrondie_data()
{
    QTest::addColumn<QStringList>("montants");   // "Materiel", "Mobilier"
    QTest::addColumn<QList<int>>("periodes");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("affiche");

    // 10000 / 3 = 3333,333... stored to four decimals 3333,3333, shown 3333,33.
    QTest::newRow("10000 sur 3") << QStringList{"10000", "0"} << QList<int>{3, 1} << "3333,3333" << "3333,33";
    // Twice 10000 / 3: 20000 / 3 = 6666,666... -> 6666,6667 (the sum of the quotients held to four
    // decimals, 3333,3333 x 2 = 6666,6666, would be wrong); shown 6666,67.
    QTest::newRow("deux fois 10000 sur 3") << QStringList{"10000", "10000"} << QList<int>{3, 3} << "6666,6667"
                                           << "6666,67";
    // 1000 / 3 + 1000 / 7 = 1000 x 10 / 21 = 476,190476... -> 476,1905, shown 476,19.
    QTest::newRow("tiers et septieme") << QStringList{"1000", "1000"} << QList<int>{3, 7} << "476,1905" << "476,19";
    // 100 / 3 + 100 / 6 = 33,333... + 16,666... = 50 exactly.
    QTest::newRow("tiers et sixieme") << QStringList{"100", "100"} << QList<int>{3, 6} << "50" << "50";
    // 0,0001 / 2 + 0,0001 / 2 = 0,0001: each half alone would round to 0.
    QTest::newRow("moities") << QStringList{"0,0001", "0,0001"} << QList<int>{2, 2} << "0,0001" << "0";
}

// The total is the sum of the amounts over their periods, held to four decimals only after adding,
// and the shown figure is that total rounded to the cent.
void TstCharges::amortissementsSommeNonArrondie()
{
    QFETCH(QStringList, montants);
    QFETCH(QList<int>, periodes);
    QFETCH(QString, total);
    QFETCH(QString, affiche);
    VERIFIER_SQL({
        fixerImmo(m_ids.BIL_id, QStringLiteral("Materiel"), montants[0].toUtf8().constData());
        fixerImmo(m_ids.BIL_id, QStringLiteral("Mobilier"), montants[1].toUtf8().constData());
        std::vector<Amortissements::Bien> l = Amortissements::lister(m_ids.BIL_id);
        for (size_t i = 0; i < l.size(); ++i)
            l[i].periode = periodes[int(i)];
        const Amortissements::Validation v = Amortissements::valider(m_ids.BIL_id, m_ids.CDR_id, l);
        QCOMPARE(v.total, c(total));
        QCOMPARE(v.totalAffiche, c(affiche));
        QCOMPARE(ligne(m_ids.CDR_id, QStringLiteral("CHA_dotationAmortissement")), c(total));
    });
}

void TstCharges::periodes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("periode");   // 0: refused
    QTest::newRow("cinq") << "5" << 5;
    QTest::newRow("blancs") << " 3 " << 3;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("vide") << "" << 0;
    // Only whole numbers of 1 or more are accepted, so decimals, negatives and 0 are all refused.
    QTest::newRow("decimal") << "1,5" << 0;
    QTest::newRow("negatif") << "-1" << 0;
    QTest::newRow("mot") << "trois" << 0;
    QTest::newRow("trente chiffres") << "123456789012345678901234567890" << 0;
}

void TstCharges::periodes()
{
    QFETCH(QString, texte);
    QFETCH(int, periode);
    // value_or(0) turns a refusal into 0, which the expected periods use for refused.
    QCOMPARE(Amortissements::lirePeriode(texte).value_or(0), periode);
}

// This builds a main without a GUI application; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstCharges)
#include "tst_charges.moc"
