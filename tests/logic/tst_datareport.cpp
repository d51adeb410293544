// The dossier's captions, read straight from the pages with no device: the balance sheet with its
// running totals, the company and entrepreneur profiles, the cover, and the order of the pages.
#include "../report/DossierFixture.h"
#include "report/logic/DataReport.h"

using Rapport::Section1;
using Rapport::Section2;
using Rapport::Section3;

using namespace Fixture;

namespace {

QString bilan(const DataReport &r, const char *nom) { return r.c_Bilan.legende(Section1, S(nom)); }

// Amount texts group thousands with a narrow no-break space.
QString groupe(const char *texte) { return S(texte).replace(QLatin1Char(' '), QChar(0x202F)); }

} // namespace

class TstDataReport : public QObject {
    Q_OBJECT
private slots:
    void bilanNeuf();
    void bilanComplet();
    void bilanDeuxFois();
    void bilanPassifIllisible();
    void bilanActifIllisible();
    void objetSocial_data();
    void objetSocial();
    void entreprise();
    void entrepreneur_data();
    void entrepreneur();
    void entrepreneurAbsent();
    void pageGarde();
    void ordreDesPages();
    void miseEnPage();
};

void TstDataReport::bilanNeuf()
{
    Simulation1 s;
    DataReport r;
    VERIFIER_SQL(r.ImprimerBilan());
    // A new simulation: every standard line at 0, no capital, no debt.
    for (const char *nom : {"IMO_inc_txt", "IMO_cor_txt", "IMO_fin_txt", "STK_ht_txt", "TVA_imo", "TVA_biens",
                            "TRS_txt", "Total_txt1", "Total_txt2", "LblMontantK1", "LblMontantSub", "LblMontantEmp",
                            "LblMontantFourn", "LblMontantCCA", "LblTotalPassif", "LblSommePassif"})
        QCOMPARE(bilan(r, nom), QStringLiteral("0"));
}

void TstDataReport::bilanComplet()
{
    Simulation1 s;
    VERIFIER_SQL(s.bilanComplet());
    DataReport r;
    VERIFIER_SQL(r.ImprimerBilan());
    // Assets, worked by hand:
    //   intangible 1000 HT with VAT (1196 TTC): IMO_inc_txt 1000, VAT 196
    //   tangible 500 HT without VAT: IMO_cor_txt 500, no VAT
    //   deposit 300: IMO_fin_txt 300
    //   stock: raw materials 3 x 10 = 30 (35,88 TTC), goods 2 x 12,5 = 25 (29,90 TTC)
    //          STK_ht_txt 55, TVA_biens = 35,88 + 29,90 - 55 = 10,78
    //   treasury 2000
    //   total 1000 + 500 + 300 + 55 + 196 + 2000 + 10,78 = 4061,78
    const std::pair<const char *, const char *> attendus[] = {
        {"IMO_inc_txt", "1 000"},
        {"IMO_cor_txt", "500"},
        {"IMO_fin_txt", "300"},
        {"STK_ht_txt", "55"},
        {"STK_ht_txt1", "30"},
        {"STK_ht_txt2", "25"},
        {"TVA_imo", "196"},
        {"TVA_biens", "10,78"},
        {"TRS_txt", "2 000"},
        {"Total_txt1", "4 061,78"},
        {"Total_txt2", "4 061,78"},
        // Liabilities: capital of year 1 3000 (the 1000 of year 2 is not counted), subsidies 1500,
        // loans 10000 + 5000 = 15000, suppliers 200 + 61,78 = 261,78, current accounts 800;
        // total 3000 + 1500 + 15000 + 261,78 + 800 = 20561,78
        {"LblMontantK1", "3 000"},
        {"LblMontantSub", "1 500"},
        {"LblMontantEmp", "15 000"},
        {"LblMontantFourn", "261,78"},
        {"LblMontantCCA", "800"},
        {"LblTotalPassif", "20 561,78"},
        {"LblSommePassif", "20 561,78"},
    };
    for (const auto &[nom, texte] : attendus)
        QCOMPARE(bilan(r, nom), groupe(texte));
    // The working labels are never shown.
    QVERIFY(!r.c_Bilan.libelle(Section1, QStringLiteral("STK_ht_txt1"))->visible);
}

void TstDataReport::bilanDeuxFois()
{
    Simulation1 s;
    VERIFIER_SQL(s.bilanComplet());
    // Four decimals are printed as they are: 0,1234 of stock VAT more.
    VERIFIER_SQL(s.stock("2", 1, "0", "0.1234"));
    DataReport r;
    VERIFIER_SQL(r.ImprimerBilan());
    const QStringList premiere = r.c_Bilan.legendes();
    VERIFIER_SQL(r.ImprimerBilan());
    QCOMPARE(r.c_Bilan.legendes(), premiere);
    QCOMPARE(bilan(r, "TVA_biens"), S("10,9034")); // 10,78 + 0,1234
    QCOMPARE(bilan(r, "Total_txt1"), groupe("4 061,9034"));
}

void TstDataReport::bilanPassifIllisible()
{
    Simulation1 s;
    VERIFIER_SQL(s.bilanComplet());
    // The loans cannot be read: their line stays at 0 and the total adds what was written,
    // 20561,78 - 15000 = 5561,78.
    VERIFIER_SQL(Sql::executer(QStringLiteral("ALTER TABLE emprunt RENAME TO emprunt_ailleurs;")));
    DataReport r;
    VERIFIER_SQL(r.ImprimerBilan());
    QCOMPARE(bilan(r, "LblMontantEmp"), S("0"));
    QCOMPARE(bilan(r, "LblMontantK1"), groupe("3 000"));
    QCOMPARE(bilan(r, "LblTotalPassif"), groupe("5 561,78"));
    QCOMPARE(bilan(r, "LblSommePassif"), groupe("5 561,78"));
}

void TstDataReport::bilanActifIllisible()
{
    // The assets and the capital of the first year cannot be printed as 0 in silence: the
    // failure is thrown for the caller to tell.
    for (const char *table : {"stock", "capital"}) {
        Simulation1 s;
        VERIFIER_SQL(s.bilanComplet());
        VERIFIER_SQL(Sql::executer(QStringLiteral("ALTER TABLE %1 RENAME TO ailleurs;").arg(S(table))));
        DataReport r;
        QVERIFY_THROWS_EXCEPTION(ErreurSql, r.ImprimerBilan());
    }
}

void TstDataReport::objetSocial_data()
{
    QTest::addColumn<QVariant>("code");
    QTest::addColumn<QString>("objet");
    QTest::newRow("0101") << QVariant(S("0101")) << S("Commercial\nProfession libérale");
    QTest::newRow("1000") << QVariant(S("1000")) << S("Artisanal\n");
    QTest::newRow("0000") << QVariant(S("0000")) << QString();
    QTest::newRow("1111") << QVariant(S("1111")) << S("Artisanal\nCommercial\nIndustriel\nProfession libérale");
    QTest::newRow("court") << QVariant(S("01")) << S("Commercial\n");
    QTest::newRow("vide") << QVariant() << QString();
}

void TstDataReport::objetSocial()
{
    QFETCH(QVariant, code);
    QFETCH(QString, objet);
    Simulation1 s;
    VERIFIER_SQL(s.projet("PJT_objet_social", code));
    DataReport r;
    r.ImprimerQui2();
    QCOMPARE(r.b_Qui2.legende(Section1, QStringLiteral("LblObjet")), objet);
}

void TstDataReport::entreprise()
{
    Simulation1 s;
    DataReport r;
    r.ImprimerQui2();
    // A company not yet described: every label empty.
    for (const char *nom :
         {"LblNom", "LblDate", "LblForme", "LblObjet", "LblActivite", "LblAdresse", "LblCodePostal", "LblVille"})
        QCOMPARE(r.b_Qui2.legende(Section1, S(nom)), QString());

    // Without its name, the rest is still printed; "Choix:" is no legal form.
    VERIFIER_SQL(s.projet("PJT_date_societe", S("2027-02-01")));
    VERIFIER_SQL(s.projet("PJT_forme", S("Choix:")));
    VERIFIER_SQL(s.projet("PJT_activite", S("Pain et viennoiseries")));
    VERIFIER_SQL(s.projet("PJT_adresse1", S("3 quai des Pêcheurs\nBâtiment B")));
    VERIFIER_SQL(s.projet("PJT_cp", 1000));
    VERIFIER_SQL(s.projet("PJT_ville", S("Bourg-en-Bresse")));
    r.ImprimerQui2();
    const std::pair<const char *, const char *> attendus[] = {
        {"LblNom", ""},
        {"LblDate", "01/02/2027"},
        {"LblForme", ""},
        {"LblActivite", "Pain et viennoiseries"},
        {"LblAdresse", "3 quai des Pêcheurs\nBâtiment B"},
        {"LblCodePostal", "01000"},
        {"LblVille", "Bourg-en-Bresse"},
    };
    for (const auto &[nom, texte] : attendus)
        QCOMPARE(r.b_Qui2.legende(Section1, S(nom)), S(texte));

    VERIFIER_SQL(s.projet("PJT_nom_societe", S("Au Bon Pain")));
    VERIFIER_SQL(s.projet("PJT_forme", S("SARL")));
    r.ImprimerQui2();
    QCOMPARE(r.b_Qui2.legende(Section1, QStringLiteral("LblNom")), S("Au Bon Pain"));
    QCOMPARE(r.b_Qui2.legende(Section1, QStringLiteral("LblForme")), S("SARL"));
}

void TstDataReport::entrepreneur_data()
{
    QTest::addColumn<QVariant>("sexe");
    QTest::addColumn<QVariant>("situation");
    QTest::addColumn<QString>("sexeImprime");
    QTest::addColumn<QString>("situationImprimee");
    QTest::newRow("h") << QVariant(S("h")) << QVariant(S("Sans emploi")) << S("masculin") << S("Sans emploi");
    QTest::newRow("f") << QVariant(S("f")) << QVariant(S("Etudiant")) << S("féminin") << S("Etudiant");
    QTest::newRow("autre") << QVariant(S("x")) << QVariant(S("Choix:")) << QString() << QString();
    QTest::newRow("H majuscule") << QVariant(S("H")) << QVariant(S("Choix: ")) << QString() << QString();
    QTest::newRow("vides") << QVariant() << QVariant() << QString() << QString();
}

void TstDataReport::entrepreneur()
{
    QFETCH(QVariant, sexe);
    QFETCH(QVariant, situation);
    QFETCH(QString, sexeImprime);
    QFETCH(QString, situationImprimee);
    Simulation1 s;
    VERIFIER_SQL(s.utilisateur({S("Martin"), S("Élise"), 34, sexe, situation, S("12 rue Neuve"), S("Lyon"), 69003,
                                S("CAP boulanger\nBrevet de maîtrise"), S("2"), S("Dix ans en boulangerie")}));
    DataReport r;
    r.ImprimerQui1();
    const std::pair<const char *, QString> attendus[] = {
        {"LblNom", S("Martin")},
        {"LblPrenom", S("Élise")},
        {"LblAge", S("34")},
        {"LblSexe", sexeImprime},
        {"LblSituation", situationImprimee},
        {"LblAdresse", S("12 rue Neuve")},
        {"LblCodePostal", S("69003")},
        {"LblVille", S("Lyon")},
        {"LblBac", S("2")},
        {"LblFormation", S("CAP boulanger\nBrevet de maîtrise")},
        {"LblExperience", S("Dix ans en boulangerie")},
    };
    for (const auto &[nom, texte] : attendus)
        QCOMPARE(r.b_Qui1.legende(Section1, S(nom)), texte);
}

void TstDataReport::entrepreneurAbsent()
{
    Simulation1 s;
    // No entrepreneur yet (UTI_id 0), then one whose row cannot be read: empty labels, no failure.
    DataReport r;
    r.ImprimerQui1();
    QVERIFY(r.b_Qui1.legendes().size() == 12); // the title and the eleven fixed captions only
    VERIFIER_SQL(s.utilisateur({S("Martin"), S("Élise"), 34, S("f"), QVariant(), QVariant(), QVariant(), QVariant(),
                                QVariant(), QVariant(), QVariant()}));
    VERIFIER_SQL(Sql::executer(QStringLiteral("ALTER TABLE utilisateur RENAME TO utilisateur_ailleurs;")));
    r.ImprimerQui1();
    QCOMPARE(r.b_Qui1.legende(Section1, QStringLiteral("LblNom")), QString());
}

void TstDataReport::pageGarde()
{
    Simulation1 s;
    VERIFIER_SQL(s.projet("PJT_nom_societe", S("Au Bon Pain")));
    VERIFIER_SQL(s.projet("PJT_activite", S("Boulangerie, pâtisserie")));
    DataReport r;
    VERIFIER_SQL(r.ImprimerPageGarde());
    QCOMPARE(r.a_PageGarde.legende(Section2, QStringLiteral("PJT_nom")), S("Boulangerie du port"));
    QCOMPARE(r.a_PageGarde.legende(Section2, QStringLiteral("PJT_date")), S("01/12/2026"));
    QCOMPARE(r.a_PageGarde.legende(Section1, QStringLiteral("PJT_nom_societe")), S("Au Bon Pain"));
    QCOMPARE(r.a_PageGarde.legende(Section1, QStringLiteral("PJT_activite")), S("Boulangerie, pâtisserie"));
    // No entrepreneur yet: "par " alone.
    QCOMPARE(r.a_PageGarde.legende(Section3, QStringLiteral("UTI_prenom")), QString());
    QCOMPARE(r.a_PageGarde.legende(Section3, QStringLiteral("UTI_nom")), QString());

    VERIFIER_SQL(s.utilisateur({S("Martin"), S("Élise"), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                QVariant(), QVariant(), QVariant(), QVariant()}));
    VERIFIER_SQL(r.ImprimerPageGarde());
    QCOMPARE(r.a_PageGarde.legende(Section3, QStringLiteral("UTI_prenom")), S("Élise"));
    QCOMPARE(r.a_PageGarde.legende(Section3, QStringLiteral("UTI_nom")), S("Martin"));
    QCOMPARE(r.a_PageGarde.legende(Section3, QStringLiteral("Label5")), S("par "));
}

void TstDataReport::ordreDesPages()
{
    Simulation1 s;
    DataReport r;
    QList<const Rapport::Page *> pages;
    VERIFIER_SQL(pages = r.remplir());
    QStringList noms, titres;
    for (const Rapport::Page *p : pages) {
        noms << p->nom();
        titres << p->titreFenetre();
    }
    QCOMPARE(noms, (QStringList{S("c_Bilan"), S("b_Qui2"), S("b_Qui1"), S("a_PageGarde")}));
    QCOMPARE(titres,
             (QStringList{S("Bilan prévisionnel"), S("L'entreprise"), S("L'entrepreneur"), S("Page de garde")}));
}

void TstDataReport::miseEnPage()
{
    // Each page's fixed captions word for word, band by band from the top, with their sizes;
    // "Prénom", "Âge" and "Bilan prévisionnel" are spelt as step 0 and the rest of the program spell them.
    struct Fixe {
        const char *bande, *texte;
        double points;
    };
    const auto profil = [](std::initializer_list<const char *> lignes) {
        QList<Fixe> l;
        for (const char *t : lignes)
            l.append({"Section1", t, 9.75});
        return l;
    };
    QList<Fixe> qui1{{"Section4", "Profil de l'entrepreneur", 21.75}};
    qui1 += profil({"Nom", "Prénom", "Âge", "Sexe", "Situation professionnelle", "Adresse", "Code postal", "Ville",
                    "Bac +", "Formation", "Expérience professionnelle"});
    QList<Fixe> qui2{{"Section4", "Profil de l'entreprise", 21.75}};
    qui2 += profil({"Nom", "Date", "Forme juridique", "Objet social", "Activité", "Adresse", "Code postal", "Ville"});
    QList<Fixe> bilan{{"Section4", "Bilan prévisionnel de départ", 21.75},
                      {"Section1", "ACTIF", 18},
                      {"Section1", "PASSIF", 18}};
    // Every amount but the financial assets is followed by its "€".
    for (const char *t : {"Immobilisations", "Incorporelles", "€", "Corporelles", "€", "Financières", "Stock", "€",
                          "TVA déductibles", "Sur immobilisations", "€", "Sur biens et services", "€", "Trésorerie",
                          "€", "Capitaux propres", "Capital", "€", "Dettes", "Aides remboursables", "€",
                          "Montant des emprunts", "€", "Dettes fournisseurs", "€", "CCA", "€", "Total général", "€",
                          "Total général", "€"})
        bilan.append({"Section1", t, 8.25});
    for (const char *t : {"Conclusion", "Somme de l'actif", "€", "Somme du passif", "€"})
        bilan.append({"Section1", t, 9.75});
    const struct {
        Rapport::Page page;
        const char *nom, *fenetre;
        QList<Fixe> fixes;
    } attendus[] = {
        {DataReport::pageGarde(), "a_PageGarde", "Page de garde",
         {{"Section2", "Projet ", 12}, {"Section2", "créé le ", 12}, {"Section3", "par ", 12}}},
        {DataReport::qui1(), "b_Qui1", "L'entrepreneur", qui1},
        {DataReport::qui2(), "b_Qui2", "L'entreprise", qui2},
        {DataReport::bilan(), "c_Bilan", "Bilan prévisionnel", bilan},
    };
    for (const auto &a : attendus) {
        QCOMPARE(a.page.nom(), S(a.nom));
        QCOMPARE(a.page.titreFenetre(), S(a.fenetre));
        QCOMPARE(a.page.polices().first(), S("Verdana"));
        QStringList vus, voulus;
        for (const Fixe &f : a.fixes)
            voulus << QStringLiteral("%1 « %2 » %3").arg(S(f.bande), S(f.texte)).arg(f.points);
        for (const Rapport::Bande &b : a.page.bandes())
            for (const Rapport::Libelle &l : b.libelles) {
                if (l.nom.startsWith(QStringLiteral("Label")))
                    vus << QStringLiteral("%1 « %2 » %3").arg(b.nom, l.legende).arg(l.points);
                else // a value label starts empty, an amount at 0
                    QCOMPARE(l.legende, a.page.nom() == S("c_Bilan") ? S("0") : QString());
            }
        QCOMPARE(vus, voulus);
        // The report footer is empty on every page, and so is the balance sheet's page header.
        QVERIFY(a.page.bande(S("Section5")).libelles.isEmpty());
    }
    QVERIFY(attendus[3].page.bande(S("Section2")).libelles.isEmpty());
    QVERIFY(attendus[0].page.bande(S("Section4")).libelles.isEmpty()); // the cover has no report header
    // Value labels with a size of their own: the company's name on the cover, the totals under
    // "Conclusion".
    QCOMPARE(attendus[0].page.libelle(S("Section1"), S("PJT_nom_societe"))->points, 20.25);
    QCOMPARE(attendus[0].page.libelle(S("Section3"), S("UTI_nom"))->points, 12.0);
    QCOMPARE(attendus[3].page.libelle(S("Section1"), S("Total_txt2"))->points, 9.75);
    QCOMPARE(attendus[3].page.libelle(S("Section1"), S("LblMontantK1"))->points, 8.25);
}

QTEST_GUILESS_MAIN(TstDataReport)
#include "tst_datareport.moc"
