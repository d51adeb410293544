// The entrepreneur and the company: reading a box for its column, matching and recording the
// entrepreneur, the company purpose code, recording the company, and the deletion of the
// personal capital on a change of legal form.
#include "TestSupport.h"
#include "profile/logic/Champ.h"
#include "profile/logic/Profil.h"
#include "profile/logic/Societe.h"
#include "shell/logic/Simulation.h"

#include <QtTest>

// Qt Test cases for reading typed form entries into database columns (Champ), matching and saving
// the entrepreneur (Profil), and checking, encoding and saving the company (Societe) on a project
// row. The _data slots declare columns and rows, and QTest runs the slot of the same name once per
// row, fetching the values with QFETCH. Each database test opens its own BaseTemporaire. Where a
// project is needed, it first calls Simulation::creer, whose PJT_id and BIL_id identifiers are
// passed to the calls under test. Two private helpers write fixture rows and read raw columns
// directly, so setup and checks do not depend on the logic being tested.
class TestProfil : public QObject {
    Q_OBJECT

    int ajouterUtilisateur(const QString &nom, const QVariant &prenom, const QVariant &age = {})
    {
        // When no age is given, a null Int is bound, so a fixture row has an empty age column. The
        // returned value is used as the new row's id, and the tests compare it with UTI_id.
        return Sql::inserer(QStringLiteral("INSERT INTO utilisateur (UTI_nom, UTI_prenom, UTI_age) VALUES (?, ?, ?);"),
                            {nom, prenom, age.isValid() ? age : QVariant(QMetaType(QMetaType::Int))});
    }
    // Reads a single stored value so the tests can check raw columns such as PJT_UTI_id,
    // PJT_objet_social or PJT_date_societe, bypassing the read-back conversions of lire.
    QVariant colonne(const QString &sql, const QVariantList &v) { return Sql::valeur(sql, v); }

private slots:
    void lectureDesChamps_data();
    void lectureDesChamps();
    void codePostalAffiche();
    void objetSocial_data();
    void objetSocial();

    void correspondance_data();
    void correspondance();
    void enregistrementNouveauEtLien();
    void enregistrementGardeLesRefusEtLeReste();
    void nomAvecApostrophe();
    void listeTrieeParNom();

    void problemesDeLaSociete();
    void enregistrementSociete();
    void suppressionDuCapitalPersonnel();
};

// --- Reading a box for its column -----------------------------------------------------------

void TestProfil::lectureDesChamps_data()
{
    // genre picks the reader: "nombre" or "texte", and anything else goes to the date reader.
    // table and colonne name the column whose limits apply. retenue says whether the entry is
    // kept, and valeur is the expected kept value.
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("colonne");
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<bool>("retenue");
    QTest::addColumn<QVariant>("valeur");

    // A null variant used for every empty or refused expectation. The slot compares only nullness
    // and text, so its QString type never affects a result.
    const QVariant nul(QMetaType(QMetaType::QString));
    // Empty boxes are empty columns, never refusals.
    QTest::newRow("age vide") << "nombre" << "utilisateur" << "UTI_age" << "" << true << nul;
    // A blank text entry is kept as null, not as an empty string written to UTI_ville.
    QTest::newRow("texte vide") << "texte" << "utilisateur" << "UTI_ville" << "" << true << nul;
    // Dates take no table or column, because Champ::date receives only the field label and the
    // entry.
    QTest::newRow("date vide") << "date" << "" << "" << "" << true << nul;
    // Numbers: digits only, within the column (short: up to 32767; integer: up to 2147483647).
    QTest::newRow("age 42") << "nombre" << "utilisateur" << "UTI_age" << "42" << true << QVariant(42LL);
    // Surrounding blanks are trimmed before the digit check, so " 42 " is kept as 42.
    QTest::newRow("age colle avec blancs") << "nombre" << "utilisateur" << "UTI_age" << " 42 " << true << QVariant(42LL);
    QTest::newRow("age lettres") << "nombre" << "utilisateur" << "UTI_age" << "4a" << false << nul;
    // The minus sign is not a digit, so negative numbers are refused rather than stored.
    QTest::newRow("age negatif") << "nombre" << "utilisateur" << "UTI_age" << "-3" << false << nul;
    // 32767 is the upper bound of a short column; the next row shows that one more is refused.
    QTest::newRow("short 32767") << "nombre" << "utilisateur" << "UTI_age" << "32767" << true << QVariant(32767LL);
    QTest::newRow("short 32768") << "nombre" << "utilisateur" << "UTI_age" << "32768" << false << nul;
    // PJT_cp accepts 98799, which is above the short limit, so the bound is taken from the named
    // column and not fixed per reader.
    QTest::newRow("code postal 98799") << "nombre" << "projet" << "PJT_cp" << "98799" << true << QVariant(98799LL);
    QTest::newRow("integer 75001") << "nombre" << "utilisateur" << "UTI_cp" << "75001" << true << QVariant(75001LL);
    // 2147483648 is 2^31, one past the integer maximum given in the comment above.
    QTest::newRow("integer 2147483648") << "nombre" << "utilisateur" << "UTI_cp" << "2147483648" << false << nul;
    // Twenty-three digits cannot fit any integer column, and the entry must be refused rather than
    // overflowing.
    QTest::newRow("chiffres sans fin") << "nombre" << "utilisateur" << "UTI_cp" << "99999999999999999999999" << false << nul;
    // Pasted pages of text: refused, and the reason stays short enough for a message box.
    QTest::newRow("age colle tres long") << "nombre" << "utilisateur" << "UTI_age" << QString(20000, QLatin1Char('x')) << false << nul;
    // Twenty thousand digits are refused, and the slot later checks that the quoted reason stays
    // within 80 characters.
    QTest::newRow("code postal colle tres long") << "nombre" << "utilisateur" << "UTI_cp" << QString(20000, QLatin1Char('9')) << false
                                                 << nul;
    // Texts: up to the column's length (UTI_nom holds 30, UTI_sexe 1).
    QTest::newRow("nom 30") << "texte" << "utilisateur" << "UTI_nom" << QString(30, QLatin1Char('a')) << true
                            << QVariant(QString(30, QLatin1Char('a')));
    // One character over UTI_nom's 30 is refused.
    QTest::newRow("nom 31") << "texte" << "utilisateur" << "UTI_nom" << QString(31, QLatin1Char('a')) << false << nul;
    // Thirty copies of é (U+00E9) are kept, so the limit counts characters and not encoded bytes.
    QTest::newRow("accents comptent pour un") << "texte" << "utilisateur" << "UTI_nom" << QString(30, QChar(0xE9)) << true
                                              << QVariant(QString(30, QChar(0xE9)));
    // Dates: a real calendar day, kept as ISO text.
    QTest::newRow("29/02/2024") << "date" << "" << "" << "29/02/2024" << true << QVariant(QStringLiteral("2024-02-29"));
    // 2026 is not a leap year, so the same day is refused.
    QTest::newRow("29/02/2026") << "date" << "" << "" << "29/02/2026" << false << nul;
    // April has 30 days, so the 31st is refused even though the text has the right shape.
    QTest::newRow("31/04/2026") << "date" << "" << "" << "31/04/2026" << false << nul;
    QTest::newRow("00/00/0000") << "date" << "" << "" << "00/00/0000" << false << nul;
    // A long run of digits is refused as a date and still yields a short reason.
    QTest::newRow("date collee tres longue") << "date" << "" << "" << QString(20000, QLatin1Char('1')) << false << nul;
}

void TestProfil::lectureDesChamps()
{
    QFETCH(QString, genre);
    QFETCH(QString, table);
    QFETCH(QString, colonne);
    QFETCH(QString, saisie);
    QFETCH(bool, retenue);
    QFETCH(QVariant, valeur);

    const QString champ = QStringLiteral("Champ");
    // Only "nombre" and "texte" select a column reader; every other genre falls through to the
    // date reader, which ignores table and colonne.
    const Champ::Lecture l = genre == QLatin1String("nombre") ? Champ::nombre(table, colonne, champ, saisie)
                             : genre == QLatin1String("texte") ? Champ::texte(table, colonne, champ, saisie)
                                                               : Champ::date(champ, saisie);
    QCOMPARE(l.retenue(), retenue);
    if (retenue) {
        // Nullness is compared first, then text only when a value is expected. Comparing as text
        // makes QVariant(42LL) match whatever integer type the reader returns.
        QCOMPARE(l.valeur.isNull(), valeur.isNull());
        if (!valeur.isNull())
            QCOMPARE(l.valeur.toString(), valeur.toString());
    } else {
        // A refusal carries the label passed in, so callers can list the field by name.
        QCOMPARE(l.refus->champ, champ);
        QVERIFY(!l.refus->raison.isEmpty());
        // The reason quotes what was typed, cut short: a message box never grows wider than the screen.
        QVERIFY2(l.refus->raison.size() <= 80, qPrintable(l.refus->raison.left(100)));
        // The reason opens with « followed by the trimmed entry's first five characters. For
        // example, "4a" gives "« 4a" and "29/02/2026" gives "« 29/02". Text refusals are exempt
        // from this check.
        QVERIFY(l.refus->raison.startsWith(QStringLiteral("« ") + saisie.trimmed().left(5)) || genre == QLatin1String("texte"));
    }
}

void TestProfil::codePostalAffiche()
{
    // Postcodes are padded to five digits, so 1000 displays as "01000".
    QCOMPARE(Champ::texteCodePostal(QVariant(1000)), QStringLiteral("01000"));
    QCOMPARE(Champ::texteCodePostal(QVariant(75001)), QStringLiteral("75001"));
    // A null postcode displays as an empty string, not "00000".
    QCOMPARE(Champ::texteCodePostal(QVariant(QMetaType(QMetaType::Int))), QString());
    // Each (label, reason) pair becomes a line "- label : reason" in the message.
    const QString m = Champ::message({{QStringLiteral("Âge"), QStringLiteral("« 4a » n'est pas un nombre entier")}});
    QVERIFY(m.contains(QStringLiteral("- Âge : « 4a » n'est pas un nombre entier")));
    // No refusals give an empty message, which callers can test before showing anything.
    QVERIFY(Champ::message({}).isEmpty());
}

void TestProfil::objetSocial_data()
{
    QTest::addColumn<bool>("artisanal");
    QTest::addColumn<bool>("commercial");
    QTest::addColumn<bool>("industriel");
    QTest::addColumn<bool>("liberal");
    QTest::addColumn<QString>("code");
    // The code has four characters in the order artisanal, commercial, industriel, libéral, with
    // '1' for each kind chosen.
    QTest::newRow("artisanal seul") << true << false << false << false << "1000";
    QTest::newRow("commercial et liberal") << false << true << false << true << "0101";
    QTest::newRow("industriel seul") << false << false << true << false << "0010";
    QTest::newRow("tout") << true << true << true << true << "1111";
    QTest::newRow("rien") << false << false << false << false << "0000";
}

void TestProfil::objetSocial()
{
    QFETCH(bool, artisanal);
    QFETCH(bool, commercial);
    QFETCH(bool, industriel);
    QFETCH(bool, liberal);
    QFETCH(QString, code);
    const Societe::Objet objet{artisanal, commercial, industriel, liberal};
    QCOMPARE(Societe::encoderObjet(objet), code);
    // Decoding the encoded text must give back the same four choices.
    QVERIFY(Societe::decoderObjet(code) == objet);
    // A short or empty text reads the missing kinds as not chosen.
    QVERIFY(Societe::decoderObjet(code.left(2)) == (Societe::Objet{artisanal, commercial, false, false}));
}

// --- The entrepreneur -------------------------------------------------------------------------

void TestProfil::correspondance_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<int>("choisi");     // index into the fixture, -1 for none
    QTest::addColumn<int>("attendu");    // index into the fixture, -1 for a new row

    // Fixture: 0 Dupont Jean, 1 Martin Paul, 2 Dupont Marie, 3 Leroy (no first name).
    QTest::newRow("meme nom et prenom") << "Dupont" << "Marie" << -1 << 2;
    // An exact surname and first-name match wins over the chosen row: Jean is chosen, but Dupont
    // Marie exists, so row 2 is returned.
    QTest::newRow("meme nom et prenom, un autre choisi") << "Dupont" << "Marie" << 0 << 2;
    // With no exact match, a chosen row with the same surname is reused, so correcting a first
    // name updates row 0 instead of creating a row.
    QTest::newRow("prenom corrige du choisi") << "Dupont" << "Jeanne" << 0 << 0;
    // A shared surname alone is not enough when nothing is chosen, so a new row is expected.
    QTest::newRow("meme nom, rien de choisi") << "Dupont" << "Jeanne" << -1 << -1;
    QTest::newRow("meme prenom, autre nom") << "Durand" << "Paul" << -1 << -1;
    // Even when chosen, Martin Paul is not reused for the surname Durand, so reuse of the chosen
    // row requires the same surname.
    QTest::newRow("meme prenom, autre nom, choisi") << "Durand" << "Paul" << 1 << -1;
    // "Martine" differs from "Martin", so renaming the chosen row gives a new row.
    QTest::newRow("nom change du choisi") << "Martine" << "Paul" << 1 << -1;
    // An empty first name matches Leroy's null first name.
    QTest::newRow("sans prenom des deux cotes") << "Leroy" << "" << -1 << 3;
    // Surnames are matched with case: "dupont" does not find Dupont Jean.
    QTest::newRow("casse differente") << "dupont" << "Jean" << -1 << -1;
}

void TestProfil::correspondance()
{
    QFETCH(QString, nom);
    QFETCH(QString, prenom);
    QFETCH(int, choisi);
    QFETCH(int, attendu);
    BaseTemporaire base;
    QVERIFY(base.ouverture.reussie());
    int ids[4];
    VERIFIER_SQL(ids[0] = ajouterUtilisateur(QStringLiteral("Dupont"), QStringLiteral("Jean"));
                 ids[1] = ajouterUtilisateur(QStringLiteral("Martin"), QStringLiteral("Paul"));
                 ids[2] = ajouterUtilisateur(QStringLiteral("Dupont"), QStringLiteral("Marie"));
                 ids[3] = ajouterUtilisateur(QStringLiteral("Leroy"), QVariant(QMetaType(QMetaType::QString))));
    // -1 maps to id 0, meaning no chosen row as input and "new row" as the expected result.
    VERIFIER_SQL(QCOMPARE(Profil::correspondant(nom, prenom, choisi < 0 ? 0 : ids[choisi]), attendu < 0 ? 0 : ids[attendu]));
}

void TestProfil::enregistrementNouveauEtLien()
{
    BaseTemporaire base;
    Simulation::Identifiants sim;
    // The simulation supplies the project row, whose PJT_UTI_id is set to the saved entrepreneur.
    VERIFIER_SQL(sim = Simulation::creer(QStringLiteral("Essai"), QDate(2026, 3, 1)));

    Profil::Fiche f;
    f.nom = QStringLiteral("Dupont");
    f.prenom = QStringLiteral("Jean");
    f.age = QStringLiteral("42");
    f.sexe = QStringLiteral("h");
    f.situation = QStringLiteral("Sans emploi");
    f.cp = QStringLiteral("01000");
    f.bac = QStringLiteral("2");
    Profil::Enregistrement r;
    // The third argument is the chosen row's id; 0 means none, as in correspondant.
    VERIFIER_SQL(r = Profil::enregistrer(sim.PJT_id, f, 0));
    QVERIFY(r.UTI_id > 0);
    QVERIFY(r.refus.isEmpty());
    // Exactly one user exists, and the project now points at it.
    VERIFIER_SQL(QCOMPARE(Outils::compter(QStringLiteral("utilisateur")), 1);
                 QCOMPARE(colonne(QStringLiteral("SELECT PJT_UTI_id FROM projet WHERE PJT_id = ?"), {sim.PJT_id}).toInt(), r.UTI_id));

    // Read back as the screen shows it: the postcode keeps its leading zero, empty columns are empty.
    std::optional<Profil::Fiche> lu;
    VERIFIER_SQL(lu = Profil::lire(r.UTI_id));
    QVERIFY(lu);
    QCOMPARE(lu->nom, QStringLiteral("Dupont"));
    QCOMPARE(lu->age, QStringLiteral("42"));
    QCOMPARE(lu->sexe, QStringLiteral("h"));
    QCOMPARE(lu->cp, QStringLiteral("01000"));
    QCOMPARE(lu->ville, QString());

    // Moving on again with the same names and no sex ticked updates the row and keeps the sex;
    // the age cleared is cleared.
    f.sexe.clear();
    f.age.clear();
    f.ville = QStringLiteral("Bourg-en-Bresse");
    Profil::Enregistrement r2;
    // The same surname and first name find the existing row, so the id is unchanged and no
    // duplicate is made.
    VERIFIER_SQL(r2 = Profil::enregistrer(sim.PJT_id, f, 0));
    QCOMPARE(r2.UTI_id, r.UTI_id);
    VERIFIER_SQL(lu = Profil::lire(r.UTI_id));
    // An empty sex keeps the stored 'h', while the emptied age becomes empty, so the two fields
    // follow different rules for blanks.
    QCOMPARE(lu->sexe, QStringLiteral("h"));
    QCOMPARE(lu->age, QString());
    QCOMPARE(lu->ville, QStringLiteral("Bourg-en-Bresse"));
    VERIFIER_SQL(QCOMPARE(Outils::compter(QStringLiteral("utilisateur")), 1));

    // An empty surname writes nothing.
    Profil::Fiche vide;
    // With no surname, enregistrer returns id 0 and the user count stays at one.
    VERIFIER_SQL(QCOMPARE(Profil::enregistrer(sim.PJT_id, vide, 0).UTI_id, 0));
    VERIFIER_SQL(QCOMPARE(Outils::compter(QStringLiteral("utilisateur")), 1));
}

void TestProfil::enregistrementGardeLesRefusEtLeReste()
{
    BaseTemporaire base;
    Simulation::Identifiants sim;
    VERIFIER_SQL(sim = Simulation::creer(QStringLiteral("Essai"), QDate(2026, 3, 1)));
    int id = 0;
    // The fixture already holds age 30, so the test can show that a refused age leaves it in
    // place.
    VERIFIER_SQL(id = ajouterUtilisateur(QStringLiteral("Martin"), QStringLiteral("Paul"), 30));

    Profil::Fiche f;
    f.nom = QStringLiteral("Martin");
    f.prenom = QStringLiteral("Paul");
    f.age = QStringLiteral("3O");                       // a letter O pasted in place of a zero
    f.ville = QStringLiteral("Lyon");
    f.formation = QString(101, QLatin1Char('x'));       // the column holds 100
    Profil::Enregistrement r;
    VERIFIER_SQL(r = Profil::enregistrer(sim.PJT_id, f, 0));
    // Refused fields do not stop the match: the existing Martin Paul row is the one updated.
    QCOMPARE(r.UTI_id, id);
    // Refusals come back one per field, Âge before Formation.
    QCOMPARE(r.refus.size(), 2);
    QCOMPARE(r.refus[0].champ, QStringLiteral("Âge"));
    QCOMPARE(r.refus[1].champ, QStringLiteral("Formation"));
    // The refused columns keep what they held; the others are written.
    std::optional<Profil::Fiche> lu;
    VERIFIER_SQL(lu = Profil::lire(id));
    QCOMPARE(lu->age, QStringLiteral("30"));
    // Formation was refused and never written, so it is still empty.
    QCOMPARE(lu->formation, QString());
    QCOMPARE(lu->ville, QStringLiteral("Lyon"));

    // A surname too long for its column writes nothing at all.
    f.nom = QString(31, QLatin1Char('n'));
    // Thirty-one characters exceed UTI_nom's 30: the id is 0 and no row is added.
    VERIFIER_SQL(r = Profil::enregistrer(sim.PJT_id, f, 0));
    QCOMPARE(r.UTI_id, 0);
    VERIFIER_SQL(QCOMPARE(Outils::compter(QStringLiteral("utilisateur")), 1));
}

void TestProfil::nomAvecApostrophe()
{
    BaseTemporaire base;
    Simulation::Identifiants sim;
    VERIFIER_SQL(sim = Simulation::creer(QStringLiteral("Essai"), QDate(2026, 3, 1)));
    Profil::Fiche f;
    // The apostrophe must survive enregistrer, listeNoms, lire and correspondant unchanged.
    f.nom = QStringLiteral("D'Artagnan");
    f.prenom = QStringLiteral("Charles");
    Profil::Enregistrement r;
    VERIFIER_SQL(r = Profil::enregistrer(sim.PJT_id, f, 0));
    std::vector<Profil::Entree> liste;
    VERIFIER_SQL(liste = Profil::listeNoms());
    QCOMPARE(liste.size(), size_t(1));
    QCOMPARE(liste[0].nom, QStringLiteral("D'Artagnan"));
    VERIFIER_SQL(QCOMPARE(Profil::lire(liste[0].UTI_id)->prenom, QStringLiteral("Charles")));
    VERIFIER_SQL(QCOMPARE(Profil::correspondant(QStringLiteral("D'Artagnan"), QStringLiteral("Charles"), 0), r.UTI_id));
}

void TestProfil::listeTrieeParNom()
{
    BaseTemporaire base;
    int zoe = 0, dupont1 = 0, emile = 0, dupont2 = 0;
    // The mixed case and accents here test an ordering that ignores both.
    VERIFIER_SQL(zoe = ajouterUtilisateur(QStringLiteral("zoé"), QStringLiteral("A"));
                 dupont1 = ajouterUtilisateur(QStringLiteral("Dupont"), QStringLiteral("Jean"));
                 emile = ajouterUtilisateur(QStringLiteral("Émile"), QStringLiteral("B"));
                 dupont2 = ajouterUtilisateur(QStringLiteral("Dupont"), QStringLiteral("Marie")));
    std::vector<Profil::Entree> liste;
    VERIFIER_SQL(liste = Profil::listeNoms());
    // Case and accents aside: Dupont, Dupont, Émile, zoé; two Duponts in creation order.
    QCOMPARE(liste.size(), size_t(4));
    // The two Duponts keep their insertion order, with Jean before Marie.
    QCOMPARE(liste[0].UTI_id, dupont1);
    QCOMPARE(liste[1].UTI_id, dupont2);
    QCOMPARE(liste[2].UTI_id, emile);
    QCOMPARE(liste[3].UTI_id, zoe);
    QVERIFY(Profil::nouvelUtilisateur().startsWith(QLatin1Char(' ')));
}

// --- The company ------------------------------------------------------------------------------

void TestProfil::problemesDeLaSociete()
{
    Societe::Fiche vide;
    // An empty company form gives all four problems in a fixed order: name, date, legal form,
    // purpose.
    QCOMPARE(Societe::problemes(vide),
             (QStringList{QStringLiteral("- le nom de la société n'est pas renseigné"),
                          QStringLiteral("- la date de création n'est pas valide"),
                          QStringLiteral("- la forme juridique n'est pas renseignée"),
                          QStringLiteral("- l'objet social n'est pas renseigné")}));
    // The heading, a blank line, then one problem per line joined by newlines.
    QCOMPARE(Societe::messageProblemes({QStringLiteral("- a"), QStringLiteral("- b")}),
             QStringLiteral("Attention    \n\n- a\n- b"));

    Societe::Fiche f;
    f.nom = QStringLiteral("Ma société");
    f.date = QStringLiteral("31/04/2026");   // ten characters: passes here, refused when written
    f.forme = QStringLiteral("SARL");
    // Ticking any one kind satisfies the purpose check.
    f.objet = {false, true, false, false};
    QVERIFY(Societe::problemes(f).isEmpty());
    f.date = QStringLiteral("1/04/2026");
    // "1/04/2026" has nine characters, so it fails the shape check that lets "31/04/2026" through.
    QCOMPARE(Societe::problemes(f), QStringList{QStringLiteral("- la date de création n'est pas valide")});

    // A name longer than its column would be left out, and the company then read back as having
    // no name at all (an empty form on return): it keeps the user on the step like a missing name.
    f.date = QStringLiteral("15/09/2026");
    f.nom = QString(101, QLatin1Char('n'));
    // 101 characters is one over the name column, and it is reported with its own message.
    QCOMPARE(Societe::problemes(f), QStringList{QStringLiteral("- le nom de la société dépasse 100 caractères")});
    f.nom = QString(100, QLatin1Char('n'));
    // Exactly 100 characters is accepted.
    QVERIFY(Societe::problemes(f).isEmpty());
}

void TestProfil::enregistrementSociete()
{
    BaseTemporaire base;
    Simulation::Identifiants sim;
    VERIFIER_SQL(sim = Simulation::creer(QStringLiteral("Essai"), QDate(2026, 3, 1)));
    std::optional<Societe::Fiche> lu;
    VERIFIER_SQL(lu = Societe::lire(sim.PJT_id));
    // Before any company is saved, lire returns an empty optional.
    QVERIFY(!lu);   // no company name yet

    Societe::Fiche f;
    f.nom = QStringLiteral("L'Atelier");
    f.date = QStringLiteral("15/09/2026");
    f.forme = QStringLiteral("EURL");
    f.objet = {true, false, false, true};
    f.activite = QStringLiteral("Menuiserie");
    f.ville = QStringLiteral("Nantua");
    f.cp = QStringLiteral("01130");
    QList<Champ::Refus> refus;
    // enregistrer returns the refused fields; an empty list means every field was written.
    VERIFIER_SQL(refus = Societe::enregistrer(sim.PJT_id, f));
    QVERIFY(refus.isEmpty());
    // The purpose is stored in encoded form ({true,false,false,true} gives "1001"), and the date
    // is stored as ISO text.
    VERIFIER_SQL(QCOMPARE(colonne(QStringLiteral("SELECT PJT_objet_social FROM projet WHERE PJT_id = ?"), {sim.PJT_id}).toString(),
                          QStringLiteral("1001"));
                 QCOMPARE(colonne(QStringLiteral("SELECT PJT_date_societe FROM projet WHERE PJT_id = ?"), {sim.PJT_id}).toString(),
                          QStringLiteral("2026-09-15")));
    VERIFIER_SQL(lu = Societe::lire(sim.PJT_id));
    QVERIFY(lu);
    // lire converts back to the form's day/month/year text and the zero-padded postcode.
    QCOMPARE(lu->date, QStringLiteral("15/09/2026"));
    QCOMPARE(lu->cp, QStringLiteral("01130"));
    QVERIFY(lu->objet == (Societe::Objet{true, false, false, true}));

    // An impossible date is reported and keeps what the row held; the rest is written, the
    // Paris postcode included.
    f.date = QStringLiteral("31/04/2026");
    f.cp = QStringLiteral("75001");
    f.ville = QStringLiteral("Paris");
    VERIFIER_SQL(refus = Societe::enregistrer(sim.PJT_id, f));
    // Only the impossible date is refused.
    QCOMPARE(refus.size(), 1);
    QCOMPARE(refus[0].champ, QStringLiteral("Date de création"));
    VERIFIER_SQL(lu = Societe::lire(sim.PJT_id));
    // The earlier valid date is kept in the row.
    QCOMPARE(lu->date, QStringLiteral("15/09/2026"));
    QCOMPARE(lu->cp, QStringLiteral("75001"));
    QCOMPARE(lu->ville, QStringLiteral("Paris"));
}

void TestProfil::suppressionDuCapitalPersonnel()
{
    BaseTemporaire base;
    Simulation::Identifiants a, b;
    // A second simulation lets the test show that deleting from A leaves B's capital and partners
    // alone.
    VERIFIER_SQL(a = Simulation::creer(QStringLiteral("A"), QDate(2026, 3, 1));
                 b = Simulation::creer(QStringLiteral("B"), QDate(2026, 3, 1)));
    // A balance with no kind-1 capital line gives 0.
    QCOMPARE(Societe::capitalPersonnel(a.BIL_id), 0);

    int capA = 0, subA = 0, capB = 0;
    // A gets a kind-2 line and a kind-1 line with partners Jean and Marie; B gets a kind-1 line
    // with partner Paul.
    VERIFIER_SQL(
        subA = Sql::inserer(QStringLiteral("INSERT INTO capital (CAP_BIL_id, CAP_TCA_id) VALUES (?, 2);"), {a.BIL_id});
        capA = Sql::inserer(QStringLiteral("INSERT INTO capital (CAP_BIL_id, CAP_TCA_id) VALUES (?, 1);"), {a.BIL_id});
        capB = Sql::inserer(QStringLiteral("INSERT INTO capital (CAP_BIL_id, CAP_TCA_id) VALUES (?, 1);"), {b.BIL_id});
        for (const char *nom : {"Jean", "Marie"})
            Sql::executer(QStringLiteral("INSERT INTO associe (ASS_nom, ASS_CAP_id) VALUES (?, ?);"), {QString::fromLatin1(nom), capA});
        Sql::executer(QStringLiteral("INSERT INTO associe (ASS_nom, ASS_CAP_id) VALUES ('Paul', ?);"), {capB}));
    QCOMPARE(Societe::capitalPersonnel(a.BIL_id), capA);   // the kind-1 line, not the subsidies

    // Deleting the contribution removes the capital line and the partners attached to it.
    VERIFIER_SQL(Societe::supprimerApport(capA));
    VERIFIER_SQL(QCOMPARE(Outils::compter(QStringLiteral("capital"), QStringLiteral("CAP_id"), capA), 0);
                 QCOMPARE(Outils::compter(QStringLiteral("associe"), QStringLiteral("ASS_CAP_id"), capA), 0);
                 // The other lines and the other simulation are untouched.
                 QCOMPARE(Outils::compter(QStringLiteral("capital"), QStringLiteral("CAP_id"), subA), 1);
                 QCOMPARE(Outils::compter(QStringLiteral("associe"), QStringLiteral("ASS_CAP_id"), capB), 1));
    // Once its line is gone, A reports no personal capital again.
    QCOMPARE(Societe::capitalPersonnel(a.BIL_id), 0);
}

// Runs the test class without a GUI application.
QTEST_GUILESS_MAIN(TestProfil)
#include "tst_profil.moc"
