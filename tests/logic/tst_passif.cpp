// Liabilities: the summary's amounts, the yearly repayments, the capital rows, associates and
// the manager rule, supplier debts and the verdict of the opening balance sheet.
// Expected figures are worked by hand in the comments.
#include "TestSupport.h"
#include "core/Nombres.h"
#include "balance/logic/Emprunt.h"
#include "balance/logic/Passif.h"
#include "balance/logic/PassifApport.h"
#include "balance/logic/PassifFournisseur.h"
#include "shell/logic/Simulation.h"
#include "storage/VG.h"

using Passif::Verdict;

class TstPassif : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nouvelleSimulation();
    void capitalSurCinqAns();
    void dettesFournisseurs();
    void plansDeRemboursement();
    void totalDesMontantsAffiches();
    void autreSimulationIgnoree();
    void suppressionDuCapital();
    void verdict_data();
    void verdict();
    void textesDuVerdict();
    void gerant_data();
    void gerant();
    void formesJuridiques_data();
    void formesJuridiques();
    void associesRetrouvesParNom();
    void fournisseursRetrouvesParNom();
    void montantSaisi_data();
    void montantSaisi();
    void planSaisi_data();
    void planSaisi();
    void lectureDuProjet();

private:
    BaseTemporaire *m_base = nullptr;
    Simulation::Identifiants m_ids;
};

void TstPassif::init()
{
    m_base = new BaseTemporaire;
    QVERIFY(m_base->ouverture.reussie());
    VERIFIER_SQL(m_ids = Simulation::creer(QStringLiteral("Essai"), QDate(2026, 3, 1)));
    Outils::simulationCourante(m_ids);
}

void TstPassif::cleanup()
{
    delete m_base;
    m_base = nullptr;
}

void TstPassif::nouvelleSimulation()
{
    Passif::Montants m;
    VERIFIER_SQL(m = Passif::montants(m_ids.BIL_id));
    QCOMPARE(m.K1, c("0"));
    QCOMPARE(m.K, c("0"));
    QCOMPARE(m.Sub, c("0"));
    QCOMPARE(m.Emp, c("0"));
    QCOMPARE(m.Fourn, c("0"));
    QCOMPARE(m.CCA, c("0"));
    QCOMPARE(m.Total, c("0"));

    // No rows: the seven outputs are set to 0 whatever they held.
    Currency o[7];
    for (Currency &x : o)
        x = c("5");
    VERIFIER_SQL(PlanTresPassif(m_ids.BIL_id, o[0], o[1], o[2], o[3], o[4], o[5], o[6]));
    for (const Currency &x : o)
        QCOMPARE(x, c("0"));
}

void TstPassif::capitalSurCinqAns()
{
    // 10 000 paid 2000 a year over five years: 2000 at creation, 10 000 over five years, and
    // only the 2000 of year 1 in the total.
    int id = 0;
    VERIFIER_SQL(id = Passif::creerCapital(m_ids.BIL_id, Passif::CapitalPersonnel));
    const Currency annees[5] = {c("2000"), c("2000"), c("2000"), c("2000"), c("2000")};
    VERIFIER_SQL(Passif::ecrireVersements(id, m_ids.BIL_id, annees));
    Passif::Montants m;
    VERIFIER_SQL(m = Passif::montants(m_ids.BIL_id));
    QCOMPARE(m.K1, c("2000"));
    QCOMPARE(m.K, c("10000"));
    QCOMPARE(m.Total, c("2000"));

    // Written rounded to cents: 1000,125 -> 1000,12 (half to even), 0,015 -> 0,02.
    const Currency arrondis[5] = {c("1000.125"), c("0.015"), c("0"), c("0"), c("0")};
    VERIFIER_SQL(Passif::ecrireVersements(id, m_ids.BIL_id, arrondis));
    std::optional<Passif::LigneCapital> l;
    VERIFIER_SQL(l = Passif::lireCapital(m_ids.BIL_id, Passif::CapitalPersonnel));
    QVERIFY(l);
    QCOMPARE(l->id, id);
    QCOMPARE(l->annee[0], c("1000.12"));
    QCOMPARE(l->annee[1], c("0.02"));
}

void TstPassif::dettesFournisseurs()
{
    // 1000 on fixed assets + 500 on stock, and 200 + 0: 1700 owed, 1200 of it on fixed assets.
    VERIFIER_SQL(PassifFournisseur::ajouter(m_ids.BIL_id, QStringLiteral("Dupont"), c("1000"), c("500")));
    VERIFIER_SQL(PassifFournisseur::ajouter(m_ids.BIL_id, QStringLiteral("Martin"), c("200"), c("0")));
    Passif::Montants m;
    VERIFIER_SQL(m = Passif::montants(m_ids.BIL_id));
    QCOMPARE(m.Fourn, c("1700"));
    QCOMPARE(m.Total, c("1700"));
    Passif::Plan p;
    VERIFIER_SQL(p = Passif::plan(m_ids.BIL_id));
    QCOMPARE(p.MtFrnImmo, c("1200"));
    QCOMPARE(p.Mt1CCA, c("0"));
    QCOMPARE(p.Mt3Aide, c("0"));
    QCOMPARE(Outils::compter(QStringLiteral("dette_fourn"), QStringLiteral("DFO_TDF_id"), 1), 2);

    // Deleting both leaves nothing owed.
    for (const auto &d : PassifFournisseur::dettes(m_ids.BIL_id))
        VERIFIER_SQL(PassifFournisseur::supprimer(m_ids.BIL_id, d.id));
    VERIFIER_SQL(p = Passif::plan(m_ids.BIL_id));
    QCOMPARE(p.MtFrnImmo, c("0"));
}

void TstPassif::plansDeRemboursement()
{
    // Current accounts: 10 000 brought, repaid 2000 / 3000 / 5000. Subsidies: 4000 received,
    // repaid 1000 / 1000 / 0.
    VERIFIER_SQL(Passif::enregistrerPlan(m_ids.BIL_id, Passif::ComptesCourants, c("2000"), c("3000"), c("5000"), c("10000")));
    VERIFIER_SQL(Passif::enregistrerPlan(m_ids.BIL_id, Passif::Subventions, c("1000"), c("1000"), c("0"), c("4000")));
    Currency o[7];
    VERIFIER_SQL(PlanTresPassif(m_ids.BIL_id, o[0], o[1], o[2], o[3], o[4], o[5], o[6]));
    QCOMPARE(o[0], c("2000"));
    QCOMPARE(o[1], c("3000"));
    QCOMPARE(o[2], c("5000"));
    QCOMPARE(o[3], c("1000"));
    QCOMPARE(o[4], c("1000"));
    QCOMPARE(o[5], c("0"));
    QCOMPARE(o[6], c("0"));
    Passif::Montants m;
    VERIFIER_SQL(m = Passif::montants(m_ids.BIL_id));
    QCOMPARE(m.CCA, c("10000"));
    QCOMPARE(m.Sub, c("4000"));
    QCOMPARE(m.Total, c("14000"));

    // A second save rewrites the same row: never a second row of the kind.
    VERIFIER_SQL(Passif::enregistrerPlan(m_ids.BIL_id, Passif::ComptesCourants, c("0"), c("0"), c("0"), c("8000")));
    QCOMPARE(Outils::compter(QStringLiteral("capital"), QStringLiteral("CAP_TCA_id"), 3), 1);
    VERIFIER_SQL(m = Passif::montants(m_ids.BIL_id));
    QCOMPARE(m.CCA, c("8000"));
    std::optional<Passif::LigneCapital> l;
    VERIFIER_SQL(l = Passif::lireCapital(m_ids.BIL_id, Passif::ComptesCourants));
    QCOMPARE(l->annee[4], c("0"));
    QCOMPARE(l->annee[0], c("0"));
}

void TstPassif::totalDesMontantsAffiches()
{
    // The total adds the amounts as shown (each rounded to cents), not the exact ones:
    // subsidies 1000,005 shown 1000,00 and current accounts 500,005 shown 500,00 (halves to even),
    // capital of year 1 250,5 and a loan of 12 000: 1000 + 500 + 250,50 + 12 000 = 13 750,50,
    // where the exact sum 13 750,51 would be one cent more.
    VERIFIER_SQL(Sql::executer(QStringLiteral("INSERT INTO capital (CAP_annee4, CAP_BIL_id, CAP_TCA_id) VALUES (?, ?, 2);"),
                               {Base::enBase(c("1000.005")), m_ids.BIL_id}));
    VERIFIER_SQL(Sql::executer(QStringLiteral("INSERT INTO capital (CAP_annee4, CAP_BIL_id, CAP_TCA_id) VALUES (?, ?, 3);"),
                               {Base::enBase(c("500.005")), m_ids.BIL_id}));
    VERIFIER_SQL(Sql::executer(QStringLiteral("INSERT INTO capital (CAP_annee1, CAP_annee2, CAP_BIL_id, CAP_TCA_id) VALUES (?, ?, ?, 1);"),
                               {Base::enBase(c("250.5")), Base::enBase(c("7000")), m_ids.BIL_id}));
    Emprunt::Pret p;
    p.montant = c("12000");
    p.duree = 12;
    p.depart = QDate(2026, 3, 1);
    VERIFIER_SQL(Emprunt::ajouter(m_ids.BIL_id, p));
    Passif::Montants m;
    VERIFIER_SQL(m = Passif::montants(m_ids.BIL_id));
    QCOMPARE(m.Sub, c("1000"));
    QCOMPARE(m.CCA, c("500"));
    QCOMPARE(m.K1, c("250.5"));
    QCOMPARE(m.K, c("7250.5"));
    QCOMPARE(m.Emp, c("12000"));
    QCOMPARE(m.Total, c("13750.5"));
}

void TstPassif::autreSimulationIgnoree()
{
    Simulation::Identifiants autre;
    VERIFIER_SQL(autre = Simulation::creer(QStringLiteral("Autre"), QDate(2026, 3, 1)));
    VERIFIER_SQL(Passif::enregistrerPlan(autre.BIL_id, Passif::ComptesCourants, c("1"), c("2"), c("3"), c("6")));
    VERIFIER_SQL(PassifFournisseur::ajouter(autre.BIL_id, QStringLiteral("Dupont"), c("1000"), c("500")));
    Passif::Montants m;
    VERIFIER_SQL(m = Passif::montants(m_ids.BIL_id));
    QCOMPARE(m.Total, c("0"));
    Currency o[7];
    VERIFIER_SQL(PlanTresPassif(m_ids.BIL_id, o[0], o[1], o[2], o[3], o[4], o[5], o[6]));
    QCOMPARE(o[0], c("0"));
    QCOMPARE(o[6], c("0"));
}

void TstPassif::suppressionDuCapital()
{
    int id = 0;
    VERIFIER_SQL(id = Passif::creerCapital(m_ids.BIL_id, Passif::CapitalPersonnel));
    VERIFIER_SQL(PassifApport::ajouter(id, QStringLiteral("Anne"), c("5000"), true));
    VERIFIER_SQL(PassifApport::ajouter(id, QStringLiteral("Bruno"), c("3000"), false));
    QCOMPARE(Outils::compter(QStringLiteral("associe")), 2);
    VERIFIER_SQL(Passif::supprimerCapital(id));
    QCOMPARE(Outils::compter(QStringLiteral("associe")), 0);
    QCOMPARE(Outils::compter(QStringLiteral("capital")), 0);
}

void TstPassif::verdict_data()
{
    QTest::addColumn<Currency>("passif");
    QTest::addColumn<Currency>("actif");
    QTest::addColumn<int>("attendu");
    QTest::newRow("rien") << c("0") << c("0") << int(Verdict::Vide);
    QTest::newRow("equilibre") << c("20000") << c("20000") << int(Verdict::Equilibre);
    QTest::newRow("passif insuffisant") << c("15000") << c("20000") << int(Verdict::PassifInferieur);
    QTest::newRow("passif excessif") << c("25000") << c("20000") << int(Verdict::PassifSuperieur);
    // Amounts that differ only beyond the second decimal are equal: 20 000,004 is 20 000,00.
    QTest::newRow("au-dela des centimes") << c("20000.004") << c("20000") << int(Verdict::Equilibre);
    QTest::newRow("un centime") << c("20000.01") << c("20000") << int(Verdict::PassifSuperieur);
    QTest::newRow("actif seul") << c("0") << c("0.01") << int(Verdict::PassifInferieur);
}

void TstPassif::verdict()
{
    QFETCH(Currency, passif);
    QFETCH(Currency, actif);
    QFETCH(int, attendu);
    QCOMPARE(int(Passif::verdict(passif, actif)), attendu);
}

void TstPassif::textesDuVerdict()
{
    QCOMPARE(Passif::texteVerdict(Verdict::Vide),
             QStringLiteral("Veuillez saisir votre politique de financement\net vos besoins d'investissement\n"));
    QCOMPARE(Passif::texteVerdict(Verdict::Equilibre),
             QStringLiteral("Félicitations, vous pouvez démarrer votre projet.\nVotre bilan est parfaitement équilibré."));
    QVERIFY(Passif::texteVerdict(Verdict::PassifInferieur)
                .startsWith(QStringLiteral("Attention, votre bilan est déséquilibré,\nle total actif n'est pas couvert")));
    QVERIFY(Passif::texteVerdict(Verdict::PassifInferieur).contains(QStringLiteral("vous ne pouvez pas démarrer votre projet.")));
    QVERIFY(Passif::texteVerdict(Verdict::PassifSuperieur)
                .contains(QStringLiteral("mais vous pouvez tout de même démarrer votre projet.\nIl faut revoir : \n")));
    QVERIFY(Passif::texteVerdict(Verdict::PassifSuperieur).endsWith(QStringLiteral(" - soit vos besoins d'investissement à la hausse.\n")));
}

void TstPassif::gerant_data()
{
    // Each associate as "amount:manager".
    QTest::addColumn<QStringList>("associes");
    QTest::addColumn<int>("resultat");
    QTest::addColumn<int>("erreur");
    QTest::newRow("aucun associe") << QStringList() << 0 << int(PassifApport::Gerance::Aucune);
    QTest::newRow("seul gerant") << QStringList{"7500:1"} << 1 << int(PassifApport::Gerance::Aucune);
    // 6000 / 10 000 = 0,6 and 0,4: one majority and one minority manager
    QTest::newRow("60 et 40 gerants") << QStringList{"6000:1", "4000:1"} << 0
                                      << int(PassifApport::Gerance::MajoritaireEtMinoritaire);
    QTest::newRow("40 gerant, 60 non") << QStringList{"6000:0", "4000:1"} << 2 << int(PassifApport::Gerance::Aucune);
    // exactly one half counts as a majority
    QTest::newRow("50 gerant") << QStringList{"5000:1", "5000:0"} << 1 << int(PassifApport::Gerance::Aucune);
    QTest::newRow("deux gerants a 50") << QStringList{"5000:1", "5000:1"} << 1 << int(PassifApport::Gerance::Aucune);
    QTest::newRow("aucun gerant") << QStringList{"5000:0", "5000:0"} << 0 << int(PassifApport::Gerance::AucunGerant);
    // 1/3 each -> 0,3333: two minority managers are accepted
    QTest::newRow("trois tiers") << QStringList{"1000:1", "1000:1", "1000:0"} << 2 << int(PassifApport::Gerance::Aucune);
    // nothing contributed: no share, the manager counts as a minority one (no division by 0)
    QTest::newRow("apports nuls") << QStringList{"0:1", "0:0"} << 2 << int(PassifApport::Gerance::Aucune);
}

void TstPassif::gerant()
{
    QFETCH(QStringList, associes);
    int cap = 0;
    VERIFIER_SQL(cap = Passif::creerCapital(m_ids.BIL_id, Passif::CapitalPersonnel));
    int n = 0;
    for (const QString &a : associes) {
        const QStringList p = a.split(QLatin1Char(':'));
        VERIFIER_SQL(PassifApport::ajouter(cap, QStringLiteral("Associe %1").arg(++n), *Currency::parse(p[0]), p[1] == "1"));
    }
    PassifApport::Gerance g;
    VERIFIER_SQL(g = PassifApport::gerant(cap));
    QTEST(g.resultat, "resultat");
    QTEST(int(g.erreur), "erreur");
    if (associes.size() == 3)
        QCOMPARE(g.parts[0], c("0.3333"));
    QVERIFY(!PassifApport::messageGerance(PassifApport::Gerance::AucunGerant).isEmpty());
}

void TstPassif::formesJuridiques_data()
{
    QTest::addColumn<QString>("forme");
    QTest::addColumn<Currency>("total");
    QTest::addColumn<bool>("unique");
    QTest::addColumn<bool>("autorise");
    QTest::addColumn<bool>("surCinqAns");
    // An EURL or a SARL holds any capital of at least one euro, paid at once or over five years;
    // 0 is a capital not contributed yet, which cannot be spread.
    QTest::newRow("SARL 5000") << "SARL" << c("5000") << false << true << true;
    QTest::newRow("SARL 0") << "SARL" << c("0") << false << true << false;
    QTest::newRow("SARL 0,99") << "SARL" << c("0.99") << false << false << false;
    QTest::newRow("SARL 1") << "SARL" << c("1") << false << true << true;
    QTest::newRow("SARL 7499,99") << "SARL" << c("7499.99") << false << true << true;
    QTest::newRow("SARL 7500") << "SARL" << c("7500") << false << true << true;
    QTest::newRow("SARL 10000") << "SARL" << c("10000") << false << true << true;
    QTest::newRow("EURL 5000") << "EURL" << c("5000") << true << true << true;
    QTest::newRow("EURL 0,01") << "EURL" << c("0.01") << true << false << false;
    QTest::newRow("EURL 7500") << "EURL" << c("7500") << true << true << true;
    QTest::newRow("SNC 5000") << "SNC" << c("5000") << true << true << true;
    QTest::newRow("EI 1") << QString::fromUtf8("Entreprise individuelle") << c("1") << true << true << true;
    QTest::newRow("PL 300") << QString::fromUtf8("Profession libérale") << c("300") << true << true << true;
    QTest::newRow("SA 5000") << "SA" << c("5000") << false << true << true;
    QTest::newRow("SAS 1") << "SAS" << c("1") << false << true << true;
    // the forms are compared as stored, case counting
    QTest::newRow("sarl") << "sarl" << c("5000") << false << true << true;
}

void TstPassif::formesJuridiques()
{
    QFETCH(QString, forme);
    QFETCH(Currency, total);
    QTEST(PassifApport::formeAMontantUnique(forme), "unique");
    QTEST(PassifApport::apportAutorise(forme, total), "autorise");
    QTEST(PassifApport::versementSur5AnsAutorise(forme, total), "surCinqAns");
}

void TstPassif::associesRetrouvesParNom()
{
    int cap = 0;
    VERIFIER_SQL(cap = Passif::creerCapital(m_ids.BIL_id, Passif::CapitalPersonnel));
    int dart = 0, jean = 0, jean2 = 0;
    // A name holding an apostrophe (pasted: the keystroke filter turns a typed one into a blank).
    VERIFIER_SQL(dart = PassifApport::ajouter(cap, QStringLiteral("Charles d'Artagnan"), c("4000"), true));
    VERIFIER_SQL(jean = PassifApport::ajouter(cap, QStringLiteral("Jean Éloi"), c("3500.25"), false));
    VERIFIER_SQL(jean2 = PassifApport::ajouter(cap, QStringLiteral("JEAN ÉLOI"), c("100"), false));
    QCOMPARE(PassifApport::trouver(cap, QStringLiteral("charles D'ARTAGNAN"))->id, dart);
    // Case does not count, accented capitals included; the first of that name is found...
    QCOMPARE(PassifApport::trouver(cap, QStringLiteral("jean éloi"))->id, jean);
    // ...or the one of exactly that name, or the one chosen in the list when it bears it.
    QCOMPARE(PassifApport::trouver(cap, QStringLiteral("JEAN ÉLOI"))->id, jean2);
    QCOMPARE(PassifApport::trouver(cap, QStringLiteral("jean éloi"), jean2)->id, jean);
    VERIFIER_SQL(Sql::executer(QStringLiteral("UPDATE associe SET ASS_nom = 'Jean Éloi' WHERE ASS_id = ?"), {jean2}));
    QCOMPARE(PassifApport::trouver(cap, QStringLiteral("Jean Éloi"))->id, jean);
    QCOMPARE(PassifApport::trouver(cap, QStringLiteral("Jean Éloi"), jean2)->id, jean2);
    QVERIFY(!PassifApport::trouver(cap, QStringLiteral("Jean"), jean));
    // Characters that would be wildcards in a pattern are plain characters.
    QVERIFY(!PassifApport::trouver(cap, QStringLiteral("Jean %")));
    QVERIFY(!PassifApport::trouver(cap, QStringLiteral("Jean _loi")));
    QCOMPARE(PassifApport::totalAssocies(cap), c("7600.25"));

    VERIFIER_SQL(PassifApport::modifier(cap, jean, QStringLiteral("Jean Éloi"), c("3000"), true));
    VERIFIER_SQL(PassifApport::supprimer(cap, jean2));
    const auto l = PassifApport::associes(cap);
    QCOMPARE(int(l.size()), 2);
    QCOMPARE(l[0].nom, QStringLiteral("Charles d'Artagnan"));
    QCOMPARE(l[1].montant, c("3000"));
    QVERIFY(l[1].gerant);
    // An associate of another capital row is neither found nor deleted.
    int autreCap = 0;
    VERIFIER_SQL(autreCap = Passif::creerCapital(m_ids.BIL_id, Passif::Subventions));
    QVERIFY(!PassifApport::trouver(autreCap, QStringLiteral("Jean Éloi")));
    VERIFIER_SQL(PassifApport::supprimer(autreCap, jean));
    QCOMPARE(Outils::compter(QStringLiteral("associe")), 2);
}

void TstPassif::fournisseursRetrouvesParNom()
{
    int dupont = 0, DUPONT = 0;
    VERIFIER_SQL(dupont = PassifFournisseur::ajouter(m_ids.BIL_id, QStringLiteral("Dupont"), c("100"), c("0")));
    VERIFIER_SQL(DUPONT = PassifFournisseur::ajouter(m_ids.BIL_id, QStringLiteral("DUPONT"), c("200"), c("0")));
    // A save finds the exact name only; a delete or a choice finds names differing in case.
    QCOMPARE(PassifFournisseur::trouverExact(m_ids.BIL_id, QStringLiteral("DUPONT"))->id, DUPONT);
    QVERIFY(!PassifFournisseur::trouverExact(m_ids.BIL_id, QStringLiteral("dupont")));
    QCOMPARE(PassifFournisseur::trouver(m_ids.BIL_id, QStringLiteral("dupont"))->id, dupont);
    QCOMPARE(PassifFournisseur::trouver(m_ids.BIL_id, QStringLiteral("DUPONT"))->id, DUPONT);
    QCOMPARE(PassifFournisseur::trouver(m_ids.BIL_id, QStringLiteral("dupont"), DUPONT)->id, dupont);
    // Two rows of the very same name (written before names were checked): the one chosen wins.
    int dupont2 = 0;
    VERIFIER_SQL(dupont2 = PassifFournisseur::ajouter(m_ids.BIL_id, QStringLiteral("Dupont"), c("1"), c("0")));
    QCOMPARE(PassifFournisseur::trouver(m_ids.BIL_id, QStringLiteral("Dupont"))->id, dupont);
    QCOMPARE(PassifFournisseur::trouver(m_ids.BIL_id, QStringLiteral("Dupont"), dupont2)->id, dupont2);
    VERIFIER_SQL(PassifFournisseur::supprimer(m_ids.BIL_id, dupont2));
    QVERIFY(!PassifFournisseur::trouver(m_ids.BIL_id, QStringLiteral("Dup%")));
    VERIFIER_SQL(PassifFournisseur::ajouter(m_ids.BIL_id, QStringLiteral("L'Atelier"), c("0.125"), c("10")));
    const auto f = PassifFournisseur::trouver(m_ids.BIL_id, QStringLiteral("l'atelier"));
    QVERIFY(f);
    QCOMPARE(f->immo, c("0.12"));   // written rounded to cents, half to even
    VERIFIER_SQL(PassifFournisseur::modifier(m_ids.BIL_id, f->id, QStringLiteral("L'Atelier"), c("50"), c("0")));
    QCOMPARE(PassifFournisseur::totalDettes(m_ids.BIL_id), c("350"));
}

void TstPassif::montantSaisi_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("valide");
    QTest::addColumn<Currency>("valeur");
    QTest::newRow("virgule") << "1234,5" << true << c("1234.5");
    QTest::newRow("point colle") << "12.25" << true << c("12.25");
    QTest::newRow("blancs") << " 7 500 " << true << c("7500");
    QTest::newRow("zero") << "0" << true << c("0");
    QTest::newRow("negatif") << "-5" << false << c("0");
    QTest::newRow("lettres") << "12a" << false << c("0");
    QTest::newRow("vide") << "" << false << c("0");
    QTest::newRow("deux virgules") << "1,2,3" << false << c("0");
}

void TstPassif::montantSaisi()
{
    QFETCH(QString, texte);
    QFETCH(bool, valide);
    QFETCH(Currency, valeur);
    const auto m = Nombres::lireMontantPositif(texte);
    QCOMPARE(m.has_value(), valide);
    if (valide)
        QCOMPARE(*m, valeur);
}

void TstPassif::planSaisi_data()
{
    QTest::addColumn<bool>("egal");          // capital rule (sum equals the total) or repayments (at most)
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("annees");
    QTest::addColumn<QString>("stocke");     // years as stored, then the sum
    QTest::addColumn<QString>("refus");      // "somme", the invalid text, or empty when accepted
    QTest::newRow("capital juste") << true << "1000" << QStringList{"200", "200", "200", "200", "200"}
                                   << "200 200 200 200 200 = 1000" << "";
    QTest::newRow("capital an 1 vide") << true << "1000" << QStringList{"", "500", "", "500", ""}
                                       << "0 500 0 500 0 = 1000" << "";
    QTest::newRow("capital manque 1 centime") << true << "1000" << QStringList{"500", "499,99"}
                                              << "500 499.99 = 999.99" << "somme";
    // Stored to the cent: 1000,004 twice is 1000,00 twice, 2000,00, against a total of 2000,008
    // stored as 2000,01.
    QTest::newRow("capital au centime") << true << "2000,008" << QStringList{"1000,004", "1000,004"}
                                        << "1000 1000 = 2000" << "somme";
    QTest::newRow("remboursement moindre") << false << "8000" << QStringList{"", "4000", "3000"}
                                           << "0 4000 3000 = 7000" << "";
    // 50,015 rounds to the even 50,02: 100,04 repaid out of 100,03.
    QTest::newRow("remboursement au centime") << false << "100,03" << QStringList{"50,015", "50,015", ""}
                                              << "50.02 50.02 0 = 100.04" << "somme";
    QTest::newRow("blanc vaut zero") << false << "10" << QStringList{" ", "10", ""} << "0 10 0 = 10" << "";
    QTest::newRow("texte illisible") << false << "10" << QStringList{"1", "dix", "x"} << "1 0 0 = 1" << "dix";
    QTest::newRow("negatif illisible") << false << "10" << QStringList{"-1"} << "0 = 0" << "-1";
}

void TstPassif::planSaisi()
{
    QFETCH(bool, egal);
    QFETCH(QString, total);
    QFETCH(QStringList, annees);
    QFETCH(QString, stocke);
    QFETCH(QString, refus);
    const Passif::PlanSaisi p = Passif::lirePlan(
        annees, c(total.toUtf8().constData()), egal ? Passif::RegleSomme::EgaleAuTotal : Passif::RegleSomme::AuPlusLeTotal);
    QStringList lu;
    for (const Currency &a : p.annees)
        lu << a.toPlainString();
    QCOMPARE(lu.join(QLatin1Char(' ')) + QStringLiteral(" = ") + p.somme.toPlainString(), stocke);
    QCOMPARE(p.total, c(total.toUtf8().constData()).roundedToCents());
    QCOMPARE(p.accepte(), refus.isEmpty());
    QCOMPARE(p.sommeRefusee, refus == QLatin1String("somme"));
    QCOMPARE(p.montantInvalide.value_or(QString()), refus == QLatin1String("somme") ? QString() : refus);
}

void TstPassif::lectureDuProjet()
{
    // The legal form and the company date as step 1 stored them; nothing for a missing simulation.
    VERIFIER_SQL(Sql::executer(QStringLiteral("UPDATE projet SET PJT_forme = ?, PJT_date_societe = ? WHERE PJT_id = ?;"),
                               {QStringLiteral("SARL"), QStringLiteral("2026-03-01"), m_ids.PJT_id}));
    QCOMPARE(PassifApport::formeJuridique(m_ids.PJT_id).value_or(QString()), QStringLiteral("SARL"));
    QCOMPARE(Emprunt::dateSociete(m_ids.PJT_id).value_or(QDate()), QDate(2026, 3, 1));
    QVERIFY(!PassifApport::formeJuridique(m_ids.PJT_id + 1000));
    QVERIFY(!Emprunt::dateSociete(m_ids.PJT_id + 1000));
    // A loan starts in the creation year, on or after the creation day.
    const QDate creation(2026, 3, 1);
    QVERIFY(Emprunt::departAcceptable(QDate(2026, 3, 1), creation));
    QVERIFY(Emprunt::departAcceptable(QDate(2026, 12, 31), creation));
    QVERIFY(!Emprunt::departAcceptable(QDate(2026, 2, 28), creation));
    QVERIFY(!Emprunt::departAcceptable(QDate(2027, 1, 1), creation));
    QVERIFY(!Emprunt::departAcceptable(QDate(2026, 3, 1), QDate()));
    // A loan whose repayments cannot be worked out is told apart from an ordinary one.
    Emprunt::Pret p;
    p.montant = c("10000");
    p.taux = c("5");
    p.duree = 12;
    p.depart = creation;
    QVERIFY(Emprunt::remboursementsCalculables(p));
    p.montant = c("900000000000000");
    p.taux = c("900000");
    QVERIFY(!Emprunt::remboursementsCalculables(p));
}

QTEST_GUILESS_MAIN(TstPassif)
#include "tst_passif.moc"
