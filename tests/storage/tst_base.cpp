/*
 * Qt Test suite for the storage layer. It covers how the schema is created and checked, the
 * reference rows and column defaults, cascading deletes, and what opening a file reports for each
 * state the file can be in. It also covers locking against a second connection, money and date
 * conversion, column-fit checks, query plans, the French sentences for engine error codes,
 * rollback on a full file, reuse of prepared statements, and ending the process with the file
 * still open. Most slots build a BaseTemporaire, which opens a base, and then call the Sql helpers
 * against that base. QtTest runs the slots in declaration order, so finAvecFichierOuvert must stay
 * last.
 */
#include "TestSupport.h"
#include "storage/Schema.h"
#include "storage/Verification.h"
#include "storage/VG.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Writes the bytes to the path and replaces any previous content, so an empty array leaves a
// zero-byte file. A failing QVERIFY returns from this helper only: the test is marked failed, but
// the caller's code after the call still runs.
void ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

} // namespace

// Each `_data` slot fills the rows of the slot with the same name without the suffix, and QtTest
// runs that slot once per row.
class TstBase : public QObject {
    Q_OBJECT
private slots:
    void erreursDuMoteurEnFrancais_data();
    void erreursDuMoteurEnFrancais();
    void disquePlein();
    void creationDesTables();
    void lignesDeReference();
    void valeursParDefaut();
    void cascades();
    void premierLancement_data();
    void premierLancement();
    void secondeCopie();
    void creerBaseSurUneBaseExistante();
    void montantsEtDates();
    void longueursDesColonnes();
    void plansDeRequete_data();
    void plansDeRequete();
    void requetesGardees();
    void finAvecFichierOuvert();        // last: leaves the file open
};

void TstBase::creationDesTables()
{
    // Asks for a freshly created base, then checks that the opening really reported a creation
    // rather than a plain open.
    BaseTemporaire b(BaseTemporaire::Neuve::Creee);
    QCOMPARE(b.ouverture.etat, Base::Etat::Creee);
    // Seventeen tables in creation order (sqlite_master keeps that order), each column in order
    // with its declared type.
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence' ORDER BY rowid"));
    // `sqlite_sequence` is left out of the query because SQLite adds it on its own for
    // AUTOINCREMENT tables, so it is not part of the declared schema.
    QStringList noms;
    while (q.next())
        noms << q.value(0).toString();
    QCOMPARE(noms, QStringList({"utilisateur", "projet", "compte_resultat", "bilan", "produit", "prestation_service",
                                "typeCAP", "capital", "associe", "typeDFO", "dette_fourn", "emprunt", "charge",
                                "employe", "typeimmo", "immo", "stock"}));
    // table_info returns one row per column in column order: index 1 is the name and index 2 is
    // the declared type. Lowering the case makes "IMO_montantHT CURRENCY" compare as
    // "imo_montantht currency".
    QSqlQuery info = Sql::executer(QStringLiteral("PRAGMA table_info(immo)"));
    QStringList colonnes;
    while (info.next())
        colonnes << (info.value(1).toString() + QLatin1Char(' ') + info.value(2).toString()).toLower();
    QCOMPARE(colonnes, QStringList({"imo_id integer", "imo_nom text(100)", "imo_montantht currency",
                                    "imo_montantttc currency", "imo_tva double", "imo_taux integer",
                                    "imo_bil_id integer", "imo_tim_id integer"}));
    // Every foreign-key column has its index, and the foreign keys are enforced.
    int cles = 0;
    for (const Schema::Table &t : Schema::tables())
        for (const Schema::CleEtrangere &k : t.cles) {
            ++cles;
            // index_list gives each index of the table, with its name at position 1. The table
            // name goes in brackets so that any name is quoted.
            QSqlQuery idx = Sql::executer(QStringLiteral("PRAGMA index_list([%1])").arg(QLatin1String(t.nom)));
            bool trouve = false;
            while (idx.next()) {
                // Only the first row of index_info is read, and position 2 is its column name. So
                // an index counts for a key only when it starts with the key's column; a composite
                // index led by that column also passes.
                QSqlQuery col = Sql::executer(QStringLiteral("PRAGMA index_info([%1])").arg(idx.value(1).toString()));
                if (col.next() && col.value(2).toString() == QLatin1String(k.colonne))
                    trouve = true;
            }
            QVERIFY2(trouve, k.colonne);
        }
    // The total number of foreign keys over all tables; any key added to or removed from Schema
    // must change this count.
    QCOMPARE(cles, 16);
    // foreign_keys is a setting of each connection, so 1 here means the connection the base opened
    // enforces the keys.
    QCOMPARE(Sql::valeur(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
    // These header values are what premierLancement tampers with to produce the "recente" case.
    QCOMPARE(Sql::valeur(QStringLiteral("PRAGMA application_id")).toInt(), Base::IdentifiantApplication);
    QCOMPARE(Sql::valeur(QStringLiteral("PRAGMA user_version")).toInt(), Base::VersionSchema);
}

void TstBase::lignesDeReference()
{
    BaseTemporaire b;
    // Joins the first three columns of each row as "id=name|advice", so row 1 of typeimmo reads
    // "1=Incorporelles|Conseil incorporelles".
    auto lire = [](const QString &sql) {
        QStringList l;
        QSqlQuery q = Sql::executer(sql);
        while (q.next())
            l << q.value(0).toString() + '=' + q.value(1).toString() + '|' + q.value(2).toString();
        return l;
    };
    QCOMPARE(lire("SELECT TIM_id, TIM_type, TIM_conseil FROM typeimmo ORDER BY TIM_id"),
             QStringList({"1=Incorporelles|Conseil incorporelles", "2=Corporelles|Conseil corporelles",
                          QString::fromUtf8("3=Financières|Conseil financières"),
                          QString::fromUtf8("4=Trésorerie|Conseil trésorerie")}));
    // The table is created as "typeCAP" and queried as "typecap"; SQLite matches table names
    // without regard to case. The fourth row's advice is a single space.
    QCOMPARE(lire("SELECT TCA_id, TCA_nom, TCA_conseil FROM typecap ORDER BY TCA_id"),
             QStringList({"1=Capital personnel|conseil K perso", "2=Subventions|conseil SUB", "3=CCA|conseil CCA", "4=invTTC| "}));
    // There is no ORDER BY because exactly one row is expected.
    QCOMPARE(lire("SELECT TDF_id, TDF_nom, TDF_conseil FROM typedfo"), QStringList({"1=Fournisseur|conseil"}));
}

void TstBase::valeursParDefaut()
{
    // Each insert gives only the required columns, so every other value seen below comes from a
    // column default.
    BaseTemporaire b;
    VERIFIER_SQL({
        const int pjt = Sql::inserer("INSERT INTO projet (PJT_nom_projet) VALUES (?)", {"P"});
        QCOMPARE(Sql::valeur("SELECT PJT_drapeau FROM projet WHERE PJT_id = ?", {pjt}).toInt(), 0);
        QVERIFY(Sql::valeur("SELECT PJT_UTI_id FROM projet WHERE PJT_id = ?", {pjt}).isNull());
        const int bil = Sql::inserer("INSERT INTO bilan (BIL_PJT_id) VALUES (?)", {pjt});
        const int imo = Sql::inserer("INSERT INTO immo (IMO_nom, IMO_BIL_id, IMO_TIM_id) VALUES (?,?,?)", {"Logiciels", bil, 1});
        QSqlQuery q = Sql::executer("SELECT IMO_montantht, IMO_montantttc, IMO_taux, IMO_tva FROM immo WHERE IMO_id = ?", {imo});
        QVERIFY(q.next());
        QCOMPARE(Base::monnaie(q.value(0)), Currency());
        QCOMPARE(q.value(0).toLongLong(), 0LL);
        QCOMPARE(q.value(1).toLongLong(), 0LL);
        QCOMPARE(q.value(2).toInt(), 1);
        QVERIFY(q.value(3).isNull());
        const int cdr = Sql::inserer("INSERT INTO compte_resultat (CDR_PJT_id, CDR_annee) VALUES (?, ?)", {pjt, "2026-12-13"});
        QCOMPARE(Sql::valeur("SELECT CDR_total_charge FROM compte_resultat WHERE CDR_id = ?", {cdr}).toLongLong(), 0LL);
        // A reference to a missing row is refused.
        QVERIFY_THROWS_EXCEPTION(ErreurSql, Sql::executer("INSERT INTO bilan (BIL_PJT_id) VALUES (?)", {pjt + 100}));
    });
}

// Each pass of the loop builds one user, one project and one row in every table the project owns,
// either directly or through its balance sheet, its income statement or a capital row (associe).
// The second pass gives the control copy, which must survive the delete.
void TstBase::cascades()
{
    BaseTemporaire b;
    VERIFIER_SQL({
        // Two simulations with one row in every owned table; deleting the first leaves the second whole.
        int pjts[2];
        for (int &pjt : pjts) {
            const int uti = Sql::inserer("INSERT INTO utilisateur (UTI_nom) VALUES ('X')");
            pjt = Sql::inserer("INSERT INTO projet (PJT_nom_projet, PJT_UTI_id) VALUES ('P', ?)", {uti});
            const int bil = Sql::inserer("INSERT INTO bilan (BIL_PJT_id) VALUES (?)", {pjt});
            const int cdr = Sql::inserer("INSERT INTO compte_resultat (CDR_PJT_id, CDR_annee) VALUES (?, '2026-01-01')", {pjt});
            Sql::executer("INSERT INTO employe (EMP_nom, EMP_type, EMP_remuneration, EMP_taux, EMP_PJT_id) VALUES ('E', 2, 0, 0, ?)", {pjt});
            Sql::executer("INSERT INTO immo (IMO_nom, IMO_BIL_id, IMO_TIM_id) VALUES ('I', ?, 1)", {bil});
            Sql::executer("INSERT INTO stock (STK_type, STK_nom, STK_montantht, STK_montantttc, STK_BIL_id) VALUES ('1', 'S', 0, 0, ?)", {bil});
            const int cap = Sql::inserer("INSERT INTO capital (CAP_BIL_id, CAP_TCA_id) VALUES (?, 1)", {bil});
            Sql::executer("INSERT INTO associe (ASS_nom, ASS_CAP_id) VALUES ('A', ?)", {cap});
            Sql::executer("INSERT INTO dette_fourn (DFO_nom, DFO_BIL_id, DFO_TDF_id) VALUES ('F', ?, 1)", {bil});
            Sql::executer("INSERT INTO emprunt (EMT_DateDep, EMT_montant, EMT_taux, EMT_duree, EMT_BIL_id) VALUES ('2026-01-01', 0, 0, 12, ?)", {bil});
            Sql::executer("INSERT INTO produit (PDT_nom, PDT_nb, PDT_prix_de_vente, PDT_cout_de_revient, PDT_marge_unitaire, PDT_ca_produit, PDT_taux_de_marge, PDT_CDR_id) VALUES ('P', 1, 0, 0, 0, 0, 0, ?)", {cdr});
            Sql::executer("INSERT INTO prestation_service (PDS_nb_heure, PDS_taux_horaire, PDS_ca_prestation, PDS_CDR_id) VALUES (1, 0, 0, ?)", {cdr});
            // The value 1 given for CHA_CCH_id has to satisfy whatever that column requires; the
            // charge row counts as owned through CHA_CDR_id.
            Sql::executer("INSERT INTO charge (CHA_nom, CHA_montant, CHA_taxe, CHA_CCH_id, CHA_CDR_id) VALUES ('CHA_eau', 0, 1.196, 1, ?)", {cdr});
        }
        const QStringList possedees = {"bilan", "compte_resultat", "employe", "immo", "stock", "capital", "associe",
                                       "dette_fourn", "emprunt", "produit", "prestation_service", "charge"};
        Sql::executer("DELETE FROM projet WHERE PJT_id = ?", {pjts[0]});
        for (const QString &t : possedees)
            QVERIFY2(Outils::compter(t) == 1, qPrintable(t));
        QCOMPARE(Outils::compter("projet"), 1);
        QCOMPARE(Outils::compter("utilisateur"), 2);        // an entrepreneur outlives the simulation
        // Deleting an entrepreneur takes the simulations that refer to it.
        Sql::executer("DELETE FROM utilisateur");
        for (const QString &t : possedees)
            QVERIFY2(Outils::compter(t) == 0, qPrintable(t));
        QCOMPARE(Outils::compter("projet"), 0);
        QCOMPARE(Outils::compter("typeimmo"), 4);
    });
}

void TstBase::premierLancement_data()
{
    // `cas` says how the file is prepared, `etat` is the expected Base::Etat as an int, and
    // `inchange` says the file's bytes must be identical after the open and close.
    QTest::addColumn<QString>("cas");
    QTest::addColumn<int>("etat");
    QTest::addColumn<bool>("inchange");
    QTest::newRow("fichier absent") << "absent" << int(Base::Etat::Creee) << false;
    QTest::newRow("fichier vide") << "vide" << int(Base::Etat::Creee) << false;
    QTest::newRow("base deja creee") << "creee" << int(Base::Etat::Ouverte) << true;
    QTest::newRow("fichier texte") << "texte" << int(Base::Etat::Illisible) << true;
    QTest::newRow("base tronquee") << "tronquee" << int(Base::Etat::Endommagee) << true;
    QTest::newRow("autre programme") << "autre" << int(Base::Etat::AutreProgramme) << true;
    QTest::newRow("version plus recente") << "recente" << int(Base::Etat::VersionRecente) << true;
    QTest::newRow("dossier a la place du fichier") << "dossier" << int(Base::Etat::Illisible) << true;
}

void TstBase::premierLancement()
{
    QFETCH(QString, cas);
    QFETCH(int, etat);
    QFETCH(bool, inchange);
    QTemporaryDir dossier;
    // Each row gets its own empty directory, so nothing carries over between cases.
    const QString chemin = dossier.filePath("Ventorel.mdb");

    // Uses a separate connection named "prep" to write a file without going through Base. The
    // inner scope destroys `db` and `q` before removeDatabase, which Qt warns about if handles to
    // the connection are still alive.
    auto preparerBase = [&](const QStringList &sql) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "prep");
            db.setDatabaseName(chemin);
            QVERIFY(db.open());
            QSqlQuery q(db);
            for (const QString &s : sql)
                QVERIFY2(q.exec(s), qPrintable(s));
            db.close();
        }
        QSqlDatabase::removeDatabase("prep");
    };

    // The "vide" case writes a zero-byte file; the "dossier" case puts a directory where the file
    // should be.
    if (cas == "vide") ecrire(chemin, {});
    else if (cas == "texte") ecrire(chemin, "Ceci n'est pas une base de données.\n");
    else if (cas == "dossier") QVERIFY(QDir(dossier.path()).mkdir("Ventorel.mdb"));
    else if (cas == "autre") preparerBase({"CREATE TABLE t (x)", "INSERT INTO t VALUES (1)"});
    else if (cas == "creee" || cas == "recente" || cas == "tronquee") {
        QVERIFY(Base::ouvrir(chemin).etat == Base::Etat::Creee);
        Sql::executer("INSERT INTO projet (PJT_nom_projet) VALUES ('garde')");
        Base::fermer();
        if (cas == "recente")
            preparerBase({QStringLiteral("PRAGMA user_version = %1").arg(Base::VersionSchema + 1)});
        if (cas == "tronquee") {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Cuts the file to a third of its size plus 7 bytes, so a 12288-byte file becomes 4103
            // bytes, which leaves the page structure broken.
            QVERIFY(f.resize(f.size() / 3 + 7));
        }
    }
    // The fingerprint is empty when no regular file exists, as in the "absent" and "dossier"
    // cases.
    const QByteArray avant = QFileInfo(chemin).isFile() ? Outils::empreinte(chemin) : QByteArray();

    const Base::Ouverture o = Base::ouvrir(chemin);
    QCOMPARE(int(o.etat), etat);
    // On success, the reference rows must be present. In the "creee" case, the 'garde' project
    // also proves the existing data was kept.
    if (o.reussie()) {
        QCOMPARE(Outils::compter("typeimmo"), 4);
        if (cas == "creee")
            QCOMPARE(Outils::compter("projet"), 1);          // a file holding the schema is never recreated
    } else {
        // On failure, the message starts with the French prefix followed by the absolute path, and
        // no connection is left open.
        QVERIFY(Base::messageOuverture(o).startsWith(QStringLiteral("Problème de base de données : ") + QFileInfo(chemin).absoluteFilePath()));
        QVERIFY(!Base::estOuverte());
    }
    // The base is closed before the bytes are compared, so the comparison sees the file after the
    // connection has let it go.
    Base::fermer();
    // For a base that already existed, even a successful open must not rewrite a single byte;
    // every refused file must come out exactly as it went in.
    if (inchange && QFileInfo(chemin).isFile())
        QCOMPARE(Outils::empreinte(chemin), avant);
}

void TstBase::secondeCopie()
{
    BaseTemporaire b(BaseTemporaire::Neuve::Creee);
    QCOMPARE(b.ouverture.etat, Base::Etat::Creee);
    // A second connection on the same file, as a second copy of the program would open it.
    QSqlDatabase autre = QSqlDatabase::addDatabase("QSQLITE", "autre");
    autre.setDatabaseName(b.chemin());
    // With a busy timeout of zero, a lock conflict fails at once instead of waiting, so the test
    // does not stall.
    autre.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
    QVERIFY(autre.open());
    {
        QSqlQuery q(autre);
        // Both the read and the write must fail, so the open base keeps the file locked against
        // other connections even for reading.
        QVERIFY(!q.exec("SELECT count(*) FROM projet"));
        QVERIFY(!q.exec("INSERT INTO projet (PJT_nom_projet) VALUES ('intrus')"));
    }
    autre.close();
    // Dropping the last handle before removeDatabase lets Qt remove the connection without warning
    // that it is still in use.
    autre = QSqlDatabase();
    QSqlDatabase::removeDatabase("autre");
    // The intruder's insert left no row.
    QCOMPARE(Outils::compter("projet"), 0);
}

void TstBase::creerBaseSurUneBaseExistante()
{
    BaseTemporaire b;
    try {
        // The base already holds the tables, so the first CREATE TABLE fails and the whole call
        // throws.
        Base::CreerBase();
        QFAIL("CreerBase should fail on a file that holds the tables");
    } catch (const ErreurSql &e) {
        // The report names the failing statement, which shows that the creation stops at the first
        // table.
        QVERIFY(e.rapport().startsWith(QStringLiteral("Erreur inconnue n°: ")));
        QVERIFY(e.rapport().contains(QStringLiteral(", sql : CREATE TABLE [utilisateur]")));
    }
    // The failed creation neither removed nor added any reference rows.
    QCOMPARE(Outils::compter("typecap"), 4);
}

void TstBase::montantsEtDates()
{
    BaseTemporaire b;
    VERIFIER_SQL({
        const int pjt = Sql::inserer("INSERT INTO projet (PJT_nom_projet, PJT_date_projet) VALUES (?, ?)",
                                     {QStringLiteral("L'Oréal'; DROP TABLE projet;--"), Base::enBase(QDate(2026, 2, 28))});
        const int bil = Sql::inserer("INSERT INTO bilan (BIL_PJT_id) VALUES (?)", {pjt});
        const Currency montant = *Currency::parse("1,5");
        Sql::executer("INSERT INTO immo (IMO_nom, IMO_BIL_id, IMO_TIM_id, IMO_montantht) VALUES ('I', ?, 1, ?)", {bil, Base::enBase(montant)});
        QCOMPARE(Base::monnaie(Sql::valeur("SELECT IMO_montantht FROM immo")), montant);
        QCOMPARE(Sql::valeur("SELECT IMO_montantht FROM immo").toLongLong(), 15000LL);
        QCOMPARE(Sql::valeur("SELECT PJT_date_projet FROM projet").toString(), QStringLiteral("2026-02-28"));
        QCOMPARE(Base::date(Sql::valeur("SELECT PJT_date_projet FROM projet")), QDate(2026, 2, 28));
        QCOMPARE(Sql::valeur("SELECT PJT_nom_projet FROM projet").toString(), QStringLiteral("L'Oréal'; DROP TABLE projet;--"));
    });
}

void TstBase::longueursDesColonnes()
{
    // UTI_nom takes 30 characters but not 31.
    QVERIFY(Schema::tientDans("utilisateur", "UTI_nom", QString(30, 'a')));
    QVERIFY(!Schema::tientDans("utilisateur", "UTI_nom", QString(31, 'a')));
    QVERIFY(Schema::tientDans("utilisateur", "UTI_age", 32767));
    QVERIFY(!Schema::tientDans("utilisateur", "UTI_age", 32768));   // a short column
    QVERIFY(Schema::tientDans("projet", "PJT_cp", 75001));          // postcodes go beyond a short
    // Table and column names are matched without regard to case.
    QVERIFY(Schema::tientDans("UTILISATEUR", "uti_cp", 75001));
    // Text that is not a number does not fit the numeric UTI_cp column.
    QVERIFY(!Schema::tientDans("utilisateur", "UTI_cp", "abc"));
}

void TstBase::plansDeRequete_data()
{
    // The lines of one kind of one balance sheet are found through the owner's index, never by
    // walking the kind's index, which holds the lines of every simulation of the file.
    QTest::addColumn<QString>("requete");
    QTest::addColumn<QString>("index");
    // Each row pairs a query with the index name that its plan must mention.
    QTest::newRow("immo") << "SELECT IMO_montantttc FROM immo WHERE IMO_BIL_id = 1 AND IMO_TIM_id = 2 ORDER BY IMO_id" << "idx_immo_IMO_BIL_id";
    QTest::newRow("capital") << "SELECT CAP_id FROM capital WHERE CAP_BIL_id = 1 AND CAP_TCA_id = 1" << "idx_capital_CAP_BIL_id";
    QTest::newRow("dette_fourn") << "SELECT DFO_nom FROM dette_fourn WHERE DFO_BIL_id = 1 AND DFO_TDF_id = 1 ORDER BY DFO_id" << "idx_dette_fourn_DFO_BIL_id";
    QTest::newRow("stock") << "SELECT STK_nom FROM stock WHERE STK_BIL_id = 1 AND STK_type = '1' ORDER BY STK_id" << "idx_stock_STK_BIL_id";
}

void TstBase::plansDeRequete()
{
    QFETCH(QString, requete);
    QFETCH(QString, index);
    BaseTemporaire b;
    // Each row of EXPLAIN QUERY PLAN holds its description text at position 3; those descriptions
    // are joined one per line.
    QSqlQuery q = Sql::executer(QStringLiteral("EXPLAIN QUERY PLAN ") + requete);
    QString plan;
    while (q.next())
        plan += q.value(3).toString() + QLatin1Char('\n');
    QVERIFY2(plan.contains(index), qPrintable(plan));
    // A "TEMP B-TREE" would mean a separate sort step for ORDER BY; without it, the rows already
    // come in order from the index.
    QVERIFY2(!plan.contains(QLatin1String("TEMP B-TREE")), qPrintable(plan));
}

void TstBase::erreursDuMoteurEnFrancais_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("debut");
    // Codes are given as strings because QSqlError carries the native error code as text.
    QTest::newRow("disque plein") << "13" << "Le disque est plein : la modification n'a pas été enregistrée.";
    QTest::newRow("lecture seule") << "8" << "Le fichier des simulations ne peut plus être modifié (lecture seule)";
    // 1032 & 0xff gives 8, so this extended code takes the same sentence as code 8. Likewise, 522
    // & 0xff gives 10, the read-or-write case.
    QTest::newRow("lecture seule, code etendu") << "1032" << "Le fichier des simulations ne peut plus être modifié (lecture seule)";
    QTest::newRow("endommage") << "11" << "Le fichier des simulations est endommagé";
    QTest::newRow("pas une base") << "26" << "Le fichier des simulations est endommagé";
    QTest::newRow("occupe") << "5" << "Le fichier des simulations est occupé par un autre programme";
    QTest::newRow("erreur de lecture") << "522" << "Le fichier des simulations n'a pas pu être lu ou écrit";
    // An empty `debut` means no sentence is expected and the caller gets only the report.
    QTest::newRow("contrainte: le rapport seul") << "19" << "";
}

// The engine's code picks the sentence; extended codes count by their primary code.
void TstBase::erreursDuMoteurEnFrancais()
{
    QFETCH(QString, code);
    QFETCH(QString, debut);
    // Builds the error directly from a QSqlError with no engine involved, so only the code decides
    // the sentence.
    const ErreurSql e(QSqlError(QStringLiteral("pilote"), QStringLiteral("texte du moteur"), QSqlError::StatementError, code),
                      QStringLiteral("UPDATE x"));
    // `numero` keeps the code exactly as given, extended codes included.
    QCOMPARE(e.numero, code);
    QVERIFY2(debut.isEmpty() ? e.explication.isEmpty() : e.explication.startsWith(debut), qPrintable(e.explication));
}

// The file may not grow (as on a full disk): the action fails with the engine's code 13, its
// French sentence, and leaves nothing behind.
void TstBase::disquePlein()
{
    BaseTemporaire base;
    const int pages = Sql::valeur("PRAGMA page_count").toInt();
    // Caps the file at the pages it has now, so any insert that needs a new page fails.
    VERIFIER_SQL(Sql::executer(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
    const int avant = Outils::compter("projet");
    try {
        Transaction t;
        // 200 names of 90 characters each need more space than the capped file has left, so one of
        // these inserts throws before valider is reached.
        for (int i = 0; i < 200; ++i)
            Sql::executer("INSERT INTO projet (PJT_nom_projet) VALUES (?)", {QString(90, QChar('x'))});
        t.valider();
        QFAIL("the file grew beyond its limit");
    } catch (const ErreurSql &e) {
        // Masking with 0xff accepts an extended code whose primary code is 13.
        QCOMPARE(e.numero.toInt() & 0xff, 13);
        QVERIFY2(e.explication.startsWith(QStringLiteral("Le disque est plein")), qPrintable(e.explication));
    }
    // The count is unchanged, so leaving the Transaction through the exception rolled back every
    // insert that had succeeded before the failure.
    QCOMPARE(Outils::compter("projet"), avant);
}

// Each statement is kept prepared for its next run: the rows a query gave stay its own while
// the same text runs again, a failure leaves the text usable, and closing the file forgets them.
void TstBase::requetesGardees()
{
    BaseTemporaire b;
    const QString inserer = QStringLiteral("INSERT INTO projet (PJT_nom_projet) VALUES (?)");
    const int a = Sql::inserer(inserer, {QStringLiteral("A")});
    const int c = Sql::inserer(inserer, {QStringLiteral("C")});
    // Consecutive inserts get consecutive ids, which the ranges below rely on.
    QCOMPARE(c, a + 1);
    const QString lire = QStringLiteral("SELECT PJT_id, PJT_nom_projet FROM projet WHERE PJT_id >= ? ORDER BY PJT_id");
    QSqlQuery tous = Sql::executer(lire, {a});
    QVERIFY(tous.next());
    // Running the same text a second time must not reset or steal the rows of `tous`, which is
    // still being read.
    QSqlQuery dernier = Sql::executer(lire, {c});          // the same text, while `tous` is read
    QCOMPARE(tous.value(1).toString(), QStringLiteral("A"));
    QVERIFY(tous.next());
    QCOMPARE(tous.value(1).toString(), QStringLiteral("C"));
    QVERIFY(!tous.next());
    QVERIFY(dernier.next());
    QCOMPARE(dernier.value(0).toInt(), c);
    QVERIFY(!dernier.next());
    // Two rows changed, which confirms that both inserts are present.
    QCOMPARE(Sql::executer(QStringLiteral("UPDATE projet SET PJT_nom_projet = 'B' WHERE PJT_id >= ?"), {a}).numRowsAffected(), 2);
    // A text run again with a value short is refused, as on its first run: the last run's value
    // is not taken for the missing one.
    const QString renommer = QStringLiteral("UPDATE projet SET PJT_nom_projet = ? WHERE PJT_id = ?");
    QCOMPARE(Sql::executer(renommer, {QStringLiteral("B"), a}).numRowsAffected(), 1);
    // Only one value is bound for two placeholders. This must throw, and the name must stay "B"
    // rather than take the missing id from the previous run.
    QVERIFY_THROWS_EXCEPTION(ErreurSql, Sql::executer(renommer, {QStringLiteral("E")}));
    QCOMPARE(Sql::valeur(QStringLiteral("SELECT PJT_nom_projet FROM projet WHERE PJT_id = ?"), {a}).toString(), QStringLiteral("B"));
    // A failed run (a balance sheet of no simulation) throws; the next run of the text works.
    const QString bilan = QStringLiteral("INSERT INTO bilan (BIL_PJT_id) VALUES (?)");
    // The id does not match any project, so the foreign key refuses the row. Running the same text
    // again with a valid id must still work.
    QVERIFY_THROWS_EXCEPTION(ErreurSql, Sql::executer(bilan, {c + 1000}));
    QVERIFY(Sql::inserer(bilan, {a}) > 0);
    // Counts only the bilan rows whose BIL_PJT_id equals `a`.
    QCOMPARE(Outils::compter("bilan", "BIL_PJT_id", a), 1);
    QCOMPARE(Sql::executer(QStringLiteral("UPDATE projet SET PJT_nom_projet = 'D' WHERE PJT_id = ?"), {a}).numRowsAffected(), 1);
    // Closed and opened again: the kept statements belonged to the old connection.
    const QString chemin = Base::chemin();
    // Closing forgets the statements kept for the old connection. Running `lire` after reopening
    // must prepare it anew on the new connection and see the committed "D".
    Base::fermer();
    QVERIFY(Base::ouvrir(chemin).reussie());
    QSqlQuery q = Sql::executer(lire, {a});
    QVERIFY(q.next());
    QCOMPARE(q.value(1).toString(), QStringLiteral("D"));
}

// The program ends with its file open (nothing closes it on the way out) after creating and
// opening a simulation, whose statements are kept prepared: they are released while Qt's SQL
// module is still whole, not left to the end of the process, where Qt can no longer free them.
// The leak check of the sanitizer build, when this test program ends, finds one left.
void TstBase::finAvecFichierOuvert()
{
    // The directory is static so that it outlives the slot: the file stays open until the process
    // ends, and the directory is removed at static destruction.
    static QTemporaryDir dossier;
    QVERIFY(Base::ouvrir(dossier.filePath(QStringLiteral("Ventorel.mdb"))).reussie());
    Simulation::Identifiants ids;
    // Creating a simulation runs the kept statements, so there are prepared statements still alive
    // when the program exits.
    VERIFIER_SQL(ids = Simulation::creer(QStringLiteral("Ouverte"), QDate(2026, 1, 2)));
    // The check on the new simulation must return an empty result.
    VERIFIER_SQL(QVERIFY(Verification::horsColonne(ids.PJT_id).empty()));
}

QTEST_GUILESS_MAIN(TstBase)
#include "tst_base.moc"
