// Staff costs: employees of the three categories, the managers' and associates' rates from their
// share of the capital, their drawings, the summary and the stored total. Figures worked by hand.
#include "TestSupport.h"
#include "balance/logic/Passif.h"
#include "income/logic/Charges.h"
#include "income/logic/Personnel.h"
#include "income/logic/Taux.h"
#include "shell/logic/Simulation.h"

using namespace Personnel;

namespace {

// A narrow no-break space, the thousands separator of the texts shown.
const QString E = QString(QChar(0x202F));

// Inserts an associate straight into the associate table, without going through Personnel, so each
// test can set the share of the capital it needs. The amount is parsed with c() and converted with
// Base::enBase before storage, and the manager flag is stored as 1 or 0. The return value of
// Sql::inserer is used by the callers as the new row's id.
int associeDe(int CAP_id, const QString &nom, const char *montant, bool gerant)
{
    return Sql::inserer(QStringLiteral("INSERT INTO associe (ASS_nom, ASS_montant, ASS_gerant, ASS_CAP_id) VALUES (?, ?, ?, ?);"),
                        {nom, Base::enBase(c(montant)), gerant ? 1 : 0, CAP_id});
}

// Reads the rate that MettreAJourCoefficients wrote for one associate. QVariant::toInt gives 0 for
// a null column, so an associate the update never touched reads 0.
int coef(int ASS_id) { return Sql::valeur(QStringLiteral("SELECT ASS_coef FROM associe WHERE ASS_id = ?;"), {ASS_id}).toInt(); }

} // namespace

// Qt Test calls init before each private slot and cleanup after it. Every slot therefore starts on
// a fresh temporary database holding one simulation and one capital row.
class TstPersonnel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cadres();
    void contratAide();
    void saisies_data();
    void saisies();
    void suppression();
    void coefficients_data();
    void coefficients();
    void prelevements_data();
    void prelevements();
    void recapitulatifSociete();
    void recapitulatifNomPropre();
    void totalEnregistre();

private:
    // Owned by the test. It is created in init and deleted in cleanup, and the database lives
    // exactly as long as it does.
    BaseTemporaire *m_base = nullptr;
    // Ids of the simulation built in init: PJT_id scopes the employees, BIL_id owns the capital
    // rows, and CDR_id receives the stored total.
    Simulation::Identifiants m_ids;
    // The capital row whose associates the slots add, weigh and pay.
    int m_cap = 0;
};

// The steps run in a fixed order. The base must be open before Simulation::creer writes to it, and
// the capital needs the balance id that creer returns. QVERIFY returns from init on failure, so
// nothing further is written to a base that did not open.
void TstPersonnel::init()
{
    m_base = new BaseTemporaire;
    QVERIFY(m_base->ouverture.reussie());
    VERIFIER_SQL(m_ids = Simulation::creer(QStringLiteral("Essai"), QDate(2026, 1, 1)));
    VERIFIER_SQL(m_cap = Passif::creerCapital(m_ids.BIL_id, Passif::CapitalPersonnel));
}

// Deleting the base drops everything the slot wrote. Resetting the pointer keeps a later cleanup
// from deleting it twice.
void TstPersonnel::cleanup()
{
    delete m_base;
    m_base = nullptr;
}

// Only rows of the requested category are summed: the NonCadre row added here must not appear in
// the Cadre count of 2.
void TstPersonnel::cadres()
{
    // 30000 + 20000 = 50000 gross; 40 % of each: 12000 + 8000 = 20000; total 70000.
    VERIFIER_SQL(ajouter(m_ids.PJT_id, Cadre, QStringLiteral("Dupont"), c("30000"), Taux::ChargesPatronales));
    // An empty name is accepted; the list text then ends on the separator.
    VERIFIER_SQL(ajouter(m_ids.PJT_id, Cadre, QString(), c("20000"), Taux::ChargesPatronales));
    VERIFIER_SQL(ajouter(m_ids.PJT_id, NonCadre, QStringLiteral("Autre"), c("1000"), Taux::ChargesPatronales));
    Totaux t;
    VERIFIER_SQL(t = totauxEmployes(m_ids.PJT_id, Cadre));
    QCOMPARE(t.nombre, 2);
    QCOMPARE(t.brut, c("50000"));
    QCOMPARE(t.charges, c("20000"));
    QCOMPARE(t.total(), c("70000"));
    std::vector<Employe> l;
    VERIFIER_SQL(l = employes(m_ids.PJT_id, Cadre));
    // The test relies on employes returning rows in insertion order, so l[0] is the 30000 row.
    QCOMPARE(l.size(), size_t(2));
    QCOMPARE(texteListe(l[0]), QStringLiteral("30") + E + QStringLiteral("000 € - Dupont"));
    // No name: the line ends with the separator.
    QCOMPARE(texteListe(l[1]), QStringLiteral("20") + E + QStringLiteral("000 € - "));
    // The default employer rate is stored as a percentage (40), not as the fraction 0,4.
    QCOMPARE(Sql::valeur(QStringLiteral("SELECT EMP_taux FROM employe WHERE EMP_id = ?;"), {l[0].id}).toDouble(), 40.0);
}

// A ContratAide row carries its own rate from the caller, unlike the two other categories, which
// use Taux::ChargesPatronales.
void TstPersonnel::contratAide()
{
    // 12000 x 10 % = 1200; total 13200. Then 1000,10 x 12,5 % = 125,0125, kept to the
    // ten-thousandth: charges 1325,0125, gross 13000,10, total 14325,1125.
    VERIFIER_SQL(ajouter(m_ids.PJT_id, ContratAide, QStringLiteral("L'Hôte d'Açores"), c("12000"), c("10")));
    Totaux t;
    VERIFIER_SQL(t = totauxEmployes(m_ids.PJT_id, ContratAide));
    QCOMPARE(t.charges, c("1200"));
    QCOMPARE(t.total(), c("13200"));
    std::vector<Employe> l;
    VERIFIER_SQL(l = employes(m_ids.PJT_id, ContratAide));
    // The name with its apostrophes as typed.
    QCOMPARE(texteListe(l[0]), QStringLiteral("12") + E + QStringLiteral("000 € x 10% - L'Hôte d'Açores"));
    // c() accepts a comma as the decimal mark here, while expected values below use a point
    // (13000.10); both parse to the same amount.
    VERIFIER_SQL(ajouter(m_ids.PJT_id, ContratAide, QString(), c("1000,10"), c("12,5")));
    VERIFIER_SQL(t = totauxEmployes(m_ids.PJT_id, ContratAide));
    QCOMPARE(t.nombre, 2);
    // 12000 + 1000,10 = 13000,10. The charge 125,0125 keeps four decimals, so charges and total
    // are not rounded to the cent.
    QCOMPARE(t.brut, c("13000.10"));
    QCOMPARE(t.charges, c("1325.0125"));
    QCOMPARE(t.total(), c("14325.1125"));
    VERIFIER_SQL(l = employes(m_ids.PJT_id, ContratAide));
    // The list text drops trailing zeros (1000,10 shows as 1000,1) and writes the rate with a
    // comma (12,5%).
    QCOMPARE(texteListe(l[1]), QStringLiteral("1") + E + QStringLiteral("000,1 € x 12,5% - "));
}

// Each row feeds lireSaisie a category, a salary text and a rate text. The row then names the
// refusal expected and the amounts read back, and every refused row reads back zeros for what was
// not accepted.
void TstPersonnel::saisies_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("salaire");
    QTest::addColumn<QString>("taux");
    QTest::addColumn<int>("refus");
    QTest::addColumn<QString>("salaireLu");
    QTest::addColumn<QString>("tauxLu");
    // A space used as thousands separator and a comma decimal are both read. For a cadre the typed
    // rate is ignored and 40 comes back.
    QTest::newRow("cadre") << int(Cadre) << "1 500,50" << "" << int(Saisie::Aucun) << "1500.5" << "40";
    // Outside contracts the rate box is not parsed at all, so even letters there cause no refusal.
    QTest::newRow("non cadre, taux ignoré") << int(NonCadre) << "2000" << "abc" << int(Saisie::Aucun) << "2000" << "40";
    // Text of blanks only counts as empty, not as invalid.
    QTest::newRow("salaire vide") << int(Cadre) << "  " << "" << int(Saisie::SalaireVide) << "0" << "0";
    QTest::newRow("salaire lettres") << int(NonCadre) << "12a" << "" << int(Saisie::SalaireInvalide) << "0" << "0";
    // A negative salary is refused as invalid, and the salary read stays 0.
    QTest::newRow("salaire négatif") << int(Cadre) << "-100" << "" << int(Saisie::SalaireInvalide) << "0" << "0";
    QTest::newRow("contrat") << int(ContratAide) << "12000" << "10" << int(Saisie::Aucun) << "12000" << "10";
    // A contract exempt of employer charges: rate 0 is a rate.
    QTest::newRow("contrat exonéré") << int(ContratAide) << "9000" << "0" << int(Saisie::Aucun) << "9000" << "0";
    // A contract needs a rate. The salary is still read (12000) when only the rate is missing.
    QTest::newRow("contrat sans taux") << int(ContratAide) << "12000" << "" << int(Saisie::TauxVide) << "12000" << "0";
    // Several commas make the rate unreadable, which is TauxInvalide rather than TauxVide.
    QTest::newRow("contrat taux lettres") << int(ContratAide) << "12000" << "1,2,3" << int(Saisie::TauxInvalide) << "12000" << "0";
    // The salary is checked first: with both boxes empty, the refusal reported is SalaireVide.
    QTest::newRow("contrat salaire vide d'abord") << int(ContratAide) << "" << "" << int(Saisie::SalaireVide) << "0" << "0";
}

void TstPersonnel::saisies()
{
    QFETCH(int, type);
    QFETCH(QString, salaire);
    QFETCH(QString, taux);
    QFETCH(int, refus);
    QFETCH(QString, salaireLu);
    QFETCH(QString, tauxLu);
    // lireSaisie only parses text and needs no database row; the category is passed as the int
    // stored in the data column.
    const Saisie s = lireSaisie(type, salaire, taux);
    QCOMPARE(int(s.refus), refus);
    QCOMPARE(s.salaire, c(salaireLu));
    QCOMPARE(s.taux, c(tauxLu));
}

// A second simulation is created so that deletion can be shown to be scoped by both project id and
// category.
void TstPersonnel::suppression()
{
    Simulation::Identifiants autre;
    VERIFIER_SQL(autre = Simulation::creer(QStringLiteral("Autre"), QDate(2026, 1, 1)));
    int a = 0, b = 0, x = 0;
    VERIFIER_SQL(a = ajouter(m_ids.PJT_id, Cadre, QStringLiteral("a"), c("100"), Taux::ChargesPatronales));
    VERIFIER_SQL(b = ajouter(m_ids.PJT_id, NonCadre, QStringLiteral("b"), c("100"), Taux::ChargesPatronales));
    // Same category as a but another project: asking the first project to delete it must fail.
    VERIFIER_SQL(x = ajouter(autre.PJT_id, Cadre, QStringLiteral("x"), c("100"), Taux::ChargesPatronales));
    // Another category or another simulation's employee is left alone; no id, nothing.
    QVERIFY(!supprimer(m_ids.PJT_id, Cadre, b));
    QVERIFY(!supprimer(m_ids.PJT_id, Cadre, x));
    QVERIFY(!supprimer(m_ids.PJT_id, Cadre, 0));
    // Three refused deletes left all three rows in place.
    QCOMPARE(Outils::compter(QStringLiteral("employe")), 3);
    QVERIFY(supprimer(m_ids.PJT_id, Cadre, a));
    QCOMPARE(Outils::compter(QStringLiteral("employe")), 2);
    // After a goes, the first project has no cadre left, while b (NonCadre) and x (the other
    // project) remain.
    QCOMPARE(totauxEmployes(m_ids.PJT_id, Cadre).nombre, 0);
}

// The expected rates follow the rule in the comments below: an associate holding strictly more
// than half of the capital gets 36, every other associate 40.
void TstPersonnel::coefficients_data()
{
    QTest::addColumn<QStringList>("montants");
    QTest::addColumn<QList<int>>("attendus");
    // 600 / 1000 = 0,6 > 1/2; 400 / 1000 = 0,4.
    QTest::newRow("600 et 400") << QStringList{"600", "400"} << QList<int>{36, 40};
    // Exactly one half is a minority.
    QTest::newRow("500 et 500") << QStringList{"500", "500"} << QList<int>{40, 40};
    // 500,01 / 1000,01 is just above one half.
    QTest::newRow("500,01 et 500") << QStringList{"500.01", "500"} << QList<int>{36, 40};
    // A lone associate holds the whole capital, which is more than half: 36.
    QTest::newRow("seul") << QStringList{"7500"} << QList<int>{36};
    // Three equal shares of one third each are all minorities.
    QTest::newRow("trois tiers") << QStringList{"1", "1", "1"} << QList<int>{40, 40, 40};
    // A capital that sums to 0: nobody holds more than half.
    QTest::newRow("capital nul") << QStringList{"0", "0"} << QList<int>{40, 40};
}

void TstPersonnel::coefficients()
{
    QFETCH(QStringList, montants);
    QFETCH(QList<int>, attendus);
    QList<int> ids;
    // The first associate of each row is flagged manager; the rate depends on the share alone,
    // since the manager of 500 and 500 still gets 40.
    for (int i = 0; i < montants.size(); ++i)
        VERIFIER_SQL(ids << associeDe(m_cap, QStringLiteral("A%1").arg(i), montants[i].toUtf8().constData(), i == 0));
    // An associate of another capital row is not counted nor written.
    int ailleurs = 0;
    // A second capital row in the same balance, with an associate far larger than the others. If
    // it were counted, every other share would fall below one half.
    VERIFIER_SQL(ailleurs = associeDe(Passif::creerCapital(m_ids.BIL_id, Passif::CapitalPersonnel), QStringLiteral("Z"),
                                      "1000000", true));
    // Recomputes the rates over m_cap's associates only.
    VERIFIER_SQL(MettreAJourCoefficients(m_cap));
    for (int i = 0; i < ids.size(); ++i)
        QCOMPARE(coef(ids[i]), attendus[i]);
    // The other capital's associate was never written and still reads 0.
    QCOMPARE(coef(ailleurs), 0);
    // Rewritten when the capital changes.
    if (ids.size() == 2) {
        VERIFIER_SQL(Sql::executer(QStringLiteral("UPDATE associe SET ASS_montant = ? WHERE ASS_id = ?;"),
                                   {Base::enBase(c("5000")), ids[1]}));
        VERIFIER_SQL(MettreAJourCoefficients(m_cap));
        QCOMPARE(coef(ids[0]), 40);
        QCOMPARE(coef(ids[1]), 36);
    }
}

// The data give the manager's share; the other associate gets the rest of 1000, so one of them is
// always the majority.
void TstPersonnel::prelevements_data()
{
    QTest::addColumn<QString>("gerantMontant");
    QTest::addColumn<QString>("charges");
    QTest::addColumn<QString>("total");
    // 24000 x 36 % = 8640, total 32640; 24000 x 40 % = 9600, total 33600.
    QTest::newRow("majoritaire") << "600" << "8640" << "32640";
    QTest::newRow("minoritaire") << "400" << "9600" << "33600";
}

void TstPersonnel::prelevements()
{
    QFETCH(QString, gerantMontant);
    QFETCH(QString, charges);
    QFETCH(QString, total);
    int g = 0, a = 0;
    VERIFIER_SQL(g = associeDe(m_cap, QStringLiteral("Gérant"), gerantMontant.toUtf8().constData(), true));
    // Complement of the manager's share: 600 gives 400 and 400 gives 600, for a capital of 1000.
    VERIFIER_SQL(a = associeDe(m_cap, QStringLiteral("Associé"), gerantMontant == QLatin1String("600") ? "400" : "600", false));
    VERIFIER_SQL(MettreAJourCoefficients(m_cap));
    // A space inside the digits is read as a thousands separator.
    QCOMPARE(lirePrelevement(QStringLiteral("24 000")), std::optional<Currency>(c("24000")));
    QVERIFY(enregistrerPrelevement(m_cap, g, c("24000")));
    // The manager does not belong to capital m_cap + 1, so nothing is written and false comes
    // back.
    QVERIFY(!enregistrerPrelevement(m_cap + 1, g, c("1")));
    Totaux t;
    // The second argument picks managers (true) or the other associates (false). The charges are
    // the drawing times the associate's rate: 24000 x 36 % = 8640.
    VERIFIER_SQL(t = totauxAssocies(m_cap, true));
    QCOMPARE(t.nombre, 1);
    QCOMPARE(t.brut, c("24000"));
    QCOMPARE(t.charges, c(charges));
    QCOMPARE(t.total(), c(total));
    // The associate has drawn nothing yet.
    VERIFIER_SQL(t = totauxAssocies(m_cap, false));
    QCOMPARE(t.nombre, 1);
    QCOMPARE(t.total(), Currency());
    std::optional<Associe> lu;
    VERIFIER_SQL(lu = associe(m_cap, a));
    QVERIFY(lu);
    // majoritaire() is true for the non-manager only when the manager holds 400 and the associate
    // 600.
    QCOMPARE(lu->majoritaire(), gerantMontant == QLatin1String("400"));
    // An empty box stores 0; text that is not an amount is refused.
    QCOMPARE(lirePrelevement(QString()), std::optional<Currency>(Currency()));
    QVERIFY(!lirePrelevement(QStringLiteral("douze")));
    // A negative drawing is refused rather than stored.
    QVERIFY(!lirePrelevement(QStringLiteral("-5")));
}

// With the company flag true, the summary adds employees of every category to both the manager and
// associate totals.
void TstPersonnel::recapitulatifSociete()
{
    // Cadres 70000 (above), a contract 13200, the manager 32640 at 36 %, the associate 10000 at
    // 40 %: 14000. Total 70000 + 13200 + 32640 + 14000 = 129840; head count 2 + 1 + 1 + 1 = 5.
    VERIFIER_SQL(ajouter(m_ids.PJT_id, Cadre, QString(), c("30000"), Taux::ChargesPatronales));
    VERIFIER_SQL(ajouter(m_ids.PJT_id, Cadre, QString(), c("20000"), Taux::ChargesPatronales));
    VERIFIER_SQL(ajouter(m_ids.PJT_id, ContratAide, QString(), c("12000"), c("10")));
    int g = 0, a = 0;
    VERIFIER_SQL(g = associeDe(m_cap, QStringLiteral("G"), "600", true));
    VERIFIER_SQL(a = associeDe(m_cap, QStringLiteral("A"), "400", false));
    VERIFIER_SQL(MettreAJourCoefficients(m_cap));
    // Drawings are stored only after the rates are computed, so their charges use 36 % and 40 %.
    VERIFIER_SQL(enregistrerPrelevement(m_cap, g, c("24000")));
    VERIFIER_SQL(enregistrerPrelevement(m_cap, a, c("10000")));
    Recapitulatif r;
    VERIFIER_SQL(r = recapitulatif(m_ids.PJT_id, m_cap, true));
    QCOMPARE(r.dirigeants.total(), c("32640"));
    QCOMPARE(r.associes.total(), c("14000"));
    // The head count sums the nombre fields: two cadres, one contract, one manager and one
    // associate.
    QCOMPARE(r.effectif(), 5);
    QCOMPARE(r.total(), c("129840"));
}

// estSociete classifies legal forms by their text: the two sole-trader forms are not companies,
// while the two company forms are.
void TstPersonnel::recapitulatifNomPropre()
{
    QVERIFY(!estSociete(QStringLiteral("Entreprise individuelle")));
    QVERIFY(!estSociete(QStringLiteral("Profession libérale")));
    QVERIFY(estSociete(QStringLiteral("SARL")));
    QVERIFY(estSociete(QStringLiteral("EURL")));
    // A non-managerial employee at 20000: 28000. The owner counts 1 with nothing to pay here;
    // associate rows left from an earlier legal form count for nothing.
    VERIFIER_SQL(ajouter(m_ids.PJT_id, NonCadre, QString(), c("20000"), Taux::ChargesPatronales));
    int g = 0, a = 0;
    VERIFIER_SQL(g = associeDe(m_cap, QStringLiteral("G"), "600", true));
    VERIFIER_SQL(a = associeDe(m_cap, QStringLiteral("A"), "400", false));
    VERIFIER_SQL(MettreAJourCoefficients(m_cap));
    VERIFIER_SQL(enregistrerPrelevement(m_cap, g, c("24000")));
    VERIFIER_SQL(enregistrerPrelevement(m_cap, a, c("10000")));
    Recapitulatif r;
    // With false, the stored manager and associate rows and their drawings are left out of the
    // total. The manager group counts a single person with nothing to pay.
    VERIFIER_SQL(r = recapitulatif(m_ids.PJT_id, m_cap, false));
    QCOMPARE(r.dirigeants.nombre, 1);
    QCOMPARE(r.dirigeants.total(), Currency());
    // One employee plus the owner.
    QCOMPARE(r.effectif(), 2);
    QCOMPARE(r.total(), c("28000"));
}

// enregistrerTotal computes the same staff total and writes it into the year's charge lines under
// CDR_id, creating those lines when none exist.
void TstPersonnel::totalEnregistre()
{
    // No charge lines yet: storing creates them. 20000 x 1,4 = 28000.
    VERIFIER_SQL(ajouter(m_ids.PJT_id, Cadre, QString(), c("20000"), Taux::ChargesPatronales));
    Currency stocke;
    VERIFIER_SQL(stocke = enregistrerTotal(m_ids.PJT_id, m_cap, m_ids.CDR_id, true));
    QCOMPARE(stocke, c("28000"));
    // Storing created the whole set of charge rows for this year, and the test pins their count.
    QCOMPARE(Outils::compter(QStringLiteral("charge"), QStringLiteral("CHA_CDR_id"), m_ids.CDR_id), 26);
    QCOMPARE(Charges::montantLigne(m_ids.CDR_id, QStringLiteral("CHA_salaireTotal")), c("28000"));
    // The charges summary reads the staff figure from the line just written.
    QCOMPARE(Charges::resume(m_ids.CDR_id).personnel, c("28000"));
    // Only the staff line of year 1 changes.
    QCOMPARE(Charges::totalCategorie(m_ids.CDR_id, Charges::Achats), Currency());
    // Deleting the employee and storing again gives 0.
    VERIFIER_SQL(supprimer(m_ids.PJT_id, Cadre, employes(m_ids.PJT_id, Cadre).at(0).id));
    // Storing again overwrites the line rather than adding to it, so the new total of 0 replaces
    // 28000.
    VERIFIER_SQL(enregistrerTotal(m_ids.PJT_id, m_cap, m_ids.CDR_id, true));
    QCOMPARE(Charges::montantLigne(m_ids.CDR_id, QStringLiteral("CHA_salaireTotal")), Currency());
}

// Runs the slots without creating a GUI application; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TstPersonnel)
#include "tst_personnel.moc"
