// What the program does with every kind of file it may find in place of its database.
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QThread>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A database of ours holding one simulation named "garde".
void creerBase(const QString &chemin)
{
    QCOMPARE(Base::ouvrir(chemin).etat, Base::Etat::Creee);
    Sql::executer("INSERT INTO projet (PJT_nom_projet) VALUES ('garde')");
    Base::fermer();
}

// Starts a second copy of the program on the file; as an ordinary user when `commeUtilisateur`
// (root may write anywhere, so read-only files are tried as "nobody").
struct SecondeCopie {
    QProcess p;
    QString ligne;
    bool demarrer(const QString &chemin, bool commeUtilisateur = false, const QString &simulation = QString())
    {
        QStringList args{chemin};
        if (!simulation.isEmpty())
            args << simulation;
        if (commeUtilisateur && getuid() == 0)
            p.start("setpriv", QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", TENIR_BASE} + args);
        else
            p.start(TENIR_BASE, args);
        if (!p.waitForStarted(5000) || !p.waitForReadyRead(10000))
            return false;
        ligne = QString::fromLatin1(p.readLine()).trimmed();
        return true;
    }
    ~SecondeCopie()
    {
        if (p.state() != QProcess::NotRunning) {
            p.closeWriteChannel();
            if (!p.waitForFinished(5000))
                p.kill();
            p.waitForFinished(5000);
        }
    }
};

} // namespace

class TstFichiers : public QObject {
    Q_OBJECT
private slots:
    void cas_data();
    void cas();
    void raisonDuRefus_data();
    void raisonDuRefus();
    void secondeCopieEtVerrouPerime();
    void fichierEnLectureSeule();
    void deuxCopiesEnMemeTemps();
    void sauvegardesDuJour();
    void fichierSeulApresArret();
    void journalEtranger_data();
    void journalEtranger();
    void fichierDeplacePendantLaSession_data();
    void fichierDeplacePendantLaSession();
    void placeRendueALaFin();
    void ancienFichierConvertiUneFois();
    void pageAbimeeApresLaPremiereLigne();
    void ecrituresDuProgrammeNonPrisesPourUnRemplacement();
};

void TstFichiers::cas_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<int>("etat");
    QTest::newRow("absent") << "absent" << int(Base::Etat::Creee);
    QTest::newRow("vide") << "vide" << int(Base::Etat::Creee);
    QTest::newRow("texte") << "texte" << int(Base::Etat::Illisible);
    QTest::newRow("base tronquee") << "tronquee" << int(Base::Etat::Endommagee);
    QTest::newRow("base mise a zero") << "zero" << int(Base::Etat::Illisible);
    QTest::newRow("autre programme") << "autre" << int(Base::Etat::AutreProgramme);
    QTest::newRow("version plus recente") << "recente" << int(Base::Etat::VersionRecente);
    QTest::newRow("dossier inexistant") << "sansdossier" << int(Base::Etat::NonInscriptible);
    QTest::newRow("dossier systeme") << "proc" << -1;
}

void TstFichiers::cas()
{
    QFETCH(QString, cas);
    QFETCH(int, etat);
    QTemporaryDir dossier;
    QString chemin = dossier.filePath("Ventorel.mdb");
    if (cas == "vide" || cas == "texte") {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (cas == "texte")
            f.write("Nom;Montant\nLoyer;450\n");
    } else if (cas == "tronquee" || cas == "zero" || cas == "recente") {
        creerBase(chemin);
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadWrite));
        if (cas == "tronquee")
            QVERIFY(f.resize(4096 * 3));
        if (cas == "zero")
            f.write(QByteArray(int(f.size()), '\0'));
        f.close();
        if (cas == "recente") {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "prep");
            db.setDatabaseName(chemin);
            QVERIFY(db.open());
            QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1").arg(Base::VersionSchema + 1));
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("prep");
        }
    } else if (cas == "autre") {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "prep");
        db.setDatabaseName(chemin);
        QVERIFY(db.open());
        QSqlQuery(db).exec("CREATE TABLE carnet (nom TEXT)");
        QSqlQuery(db).exec("PRAGMA application_id = 1234");
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("prep");
    } else if (cas == "sansdossier") {
        chemin = dossier.filePath("absent/Ventorel.mdb");
    } else if (cas == "proc") {
        chemin = "/proc/Ventorel.mdb";        // a folder nobody, not even root, can create files in
    }
    const QByteArray avant = Outils::empreinte(chemin);

    const Base::Ouverture o = Base::ouvrir(chemin);
    if (etat >= 0)
        QCOMPARE(int(o.etat), etat);
    if (o.reussie()) {
        QCOMPARE(Outils::compter("typecap"), 4);
        QCOMPARE(Sql::valeur("PRAGMA journal_mode").toString(), QStringLiteral("truncate"));
        QCOMPARE(Sql::valeur("PRAGMA synchronous").toInt(), 2);    // FULL
    } else {
        QVERIFY(!Base::estOuverte());
        QCOMPARE(Base::messageOuverture(o).section('\n', 0, 0),
                 QStringLiteral("Problème de base de données : ") + QFileInfo(chemin).absoluteFilePath());
        QCOMPARE(Outils::empreinte(chemin), avant);
        QVERIFY(!QFile::exists(chemin + "-wal"));
    }
    Base::fermer();
}

void TstFichiers::raisonDuRefus_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("raison");
    QTest::newRow("texte") << "texte" << "Ce fichier n'est pas une base de données de Ventorel";
    QTest::newRow("dossier") << "dossier" << "Ce chemin désigne un dossier, pas un fichier.";
    QTest::newRow("lien vers un dossier") << "lien" << "Ce chemin est un lien symbolique vers un dossier, pas un fichier.";
    QTest::newRow("boucle de liens") << "boucle" << "Ce chemin est un lien symbolique qui ne mène à aucun fichier";
    QTest::newRow("dossier inexistant") << "sansdossier" << "Le dossier de ce fichier n'existe pas.";
}

// A refused file says why on the line under its path, and nothing is created or changed.
void TstFichiers::raisonDuRefus()
{
    QFETCH(QString, cas);
    QFETCH(QString, raison);
    QTemporaryDir dossier;
    QString chemin = dossier.filePath("Ventorel.mdb");
    if (cas == "texte") {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Nom;Montant\n");
    } else if (cas == "dossier") {
        QVERIFY(QDir(dossier.path()).mkdir("Ventorel.mdb"));
    } else if (cas == "lien") {
        QVERIFY(QDir(dossier.path()).mkdir("Ailleurs"));
        QVERIFY(QFile::link(dossier.filePath("Ailleurs"), chemin));
    } else if (cas == "boucle") {
        QVERIFY(QFile::link(dossier.filePath("B.mdb"), chemin));
        QVERIFY(QFile::link(chemin, dossier.filePath("B.mdb")));
    } else {
        chemin = dossier.filePath("absent/Ventorel.mdb");
    }
    const QStringList avant = QDir(dossier.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    const Base::Ouverture o = Base::ouvrir(chemin);
    QVERIFY(!o.reussie());
    const QString message = Base::messageOuverture(o);
    QCOMPARE(message.section('\n', 0, 0), QStringLiteral("Problème de base de données : ") + QFileInfo(chemin).absoluteFilePath());
    QVERIFY2(message.section('\n', 1, 1).startsWith(raison), qPrintable(message));
    QCOMPARE(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), avant);
}

void TstFichiers::secondeCopieEtVerrouPerime()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Ventorel.mdb");
    creerBase(chemin);

    {
        SecondeCopie autre;
        QVERIFY(autre.demarrer(chemin));
        QCOMPARE(autre.ligne, QStringLiteral("OUVERT %1").arg(int(Base::Etat::Ouverte)));
        const QByteArray avant = Outils::empreinte(chemin);
        const Base::Ouverture o = Base::ouvrir(chemin);
        QCOMPARE(o.etat, Base::Etat::DejaOuverte);
        QVERIFY(Base::messageOuverture(o).startsWith(QStringLiteral("Ventorel est déjà ouvert sur ce fichier")));
        QVERIFY(!Base::estOuverte());
        QCOMPARE(Outils::empreinte(chemin), avant);

        // The copy that holds the file is killed: the lock goes with it.
        autre.p.kill();
        QVERIFY(autre.p.waitForFinished(5000));
    }
    const Base::Ouverture o = Base::ouvrir(chemin);
    QCOMPARE(o.etat, Base::Etat::Ouverte);
    QCOMPARE(Sql::valeur("SELECT PJT_nom_projet FROM projet").toString(), QStringLiteral("garde"));
    QCOMPARE(Sql::valeur("PRAGMA quick_check").toString(), QStringLiteral("ok"));

    // And now this copy holds it: another one is refused.
    SecondeCopie troisieme;
    QVERIFY(troisieme.demarrer(chemin));
    QCOMPARE(troisieme.ligne, QStringLiteral("REFUSE %1").arg(int(Base::Etat::DejaOuverte)));
    Base::fermer();
}

void TstFichiers::fichierEnLectureSeule()
{
    if (getuid() == 0 && QProcess::execute("setpriv", {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "true"}) != 0)
        QSKIP("running as root without setpriv: read-only files cannot be tried");
    QTemporaryDir dossier;
    QVERIFY(QFile::setPermissions(dossier.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                      | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString chemin = dossier.filePath("Ventorel.mdb");
    creerBase(chemin);
    QVERIFY(QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    const QByteArray avant = Outils::empreinte(chemin);
    {
        // A file the user may read but not write.
        SecondeCopie c;
        QVERIFY(c.demarrer(chemin, true));
        QCOMPARE(c.ligne, QStringLiteral("REFUSE %1").arg(int(Base::Etat::NonInscriptible)));
    }
    QCOMPARE(Outils::empreinte(chemin), avant);
    {
        // A folder the user may not write in: no file can be created there.
        SecondeCopie c;
        QVERIFY(c.demarrer(dossier.filePath("Nouveau.mdb"), true));
        QCOMPARE(c.ligne, QStringLiteral("REFUSE %1").arg(int(Base::Etat::NonInscriptible)));
    }
    QVERIFY(!QFile::exists(dossier.filePath("Nouveau.mdb")));
}

// A copy a day in "sauvegardes" beside the file, whole and sound, the seven last kept.
void TstFichiers::sauvegardesDuJour()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Ventorel.mdb");
    creerBase(chemin);
    QVERIFY(Base::ouvrir(chemin).reussie());
    const QString premiere = Base::sauvegarder(QDate(2026, 12, 1));
    QCOMPARE(premiere, dossier.filePath("sauvegardes/Ventorel-2026-12-01.mdb"));
    VERIFIER_SQL(Sql::executer("INSERT INTO projet (PJT_nom_projet) VALUES ('plus tard')"));
    QCOMPARE(Base::sauvegarder(QDate(2026, 12, 1)), QString());     // once a day
    for (int jour = 2; jour <= 9; ++jour)
        QVERIFY(!Base::sauvegarder(QDate(2026, 12, jour)).isEmpty());
    Base::fermer();
    QStringList attendu;
    for (int jour = 3; jour <= 9; ++jour)
        attendu << QStringLiteral("Ventorel-2026-12-0%1.mdb").arg(jour);
    QCOMPARE(QDir(dossier.filePath("sauvegardes")).entryList(QDir::Files, QDir::Name), attendu);

    // The copy of the 9th is a file of ours holding everything; that of the 1st held only "garde".
    QVERIFY(Base::ouvrir(dossier.filePath("sauvegardes/Ventorel-2026-12-09.mdb")).etat == Base::Etat::Ouverte);
    QCOMPARE(Sql::valeur("PRAGMA quick_check").toString(), QStringLiteral("ok"));
    QCOMPARE(Outils::compter("projet"), 2);
    Base::fermer();
}

// Two copies started at the same moment, on a file of ours or on none yet: the first to come
// holds the file, only the second is refused.
void TstFichiers::deuxCopiesEnMemeTemps()
{
    QTemporaryDir dossier;
    for (int essai = 0; essai < 20; ++essai) {
        const QString chemin = dossier.filePath(QStringLiteral("Ventorel%1.mdb").arg(essai));
        if (essai % 2 == 0)
            creerBase(chemin);
        SecondeCopie a, b;
        a.p.start(TENIR_BASE, {chemin});
        b.p.start(TENIR_BASE, {chemin});
        QStringList lignes;
        for (SecondeCopie *c : {&a, &b}) {
            QVERIFY(c->p.waitForStarted(5000) && c->p.waitForReadyRead(10000));
            lignes << QString::fromLatin1(c->p.readLine()).trimmed();
        }
        lignes.sort();
        const QStringList attendu{QStringLiteral("OUVERT %1").arg(int(essai % 2 == 0 ? Base::Etat::Ouverte : Base::Etat::Creee)),
                                  QStringLiteral("REFUSE %1").arg(int(Base::Etat::DejaOuverte))};
        QVERIFY2(lignes == attendu, qPrintable(QStringLiteral("essai %1 : ").arg(essai) + lignes.join(" / ")));
    }
}

// A copy of the program records a simulation and is killed: the file alone, copied without
// anything beside it, holds that simulation.
void TstFichiers::fichierSeulApresArret()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Ventorel.mdb");
    creerBase(chemin);
    {
        SecondeCopie autre;
        QVERIFY(autre.demarrer(chemin, false, QStringLiteral("faite")));
        QCOMPARE(autre.ligne, QStringLiteral("OUVERT %1").arg(int(Base::Etat::Ouverte)));
        autre.p.kill();
        QVERIFY(autre.p.waitForFinished(5000));
    }
    const QString copie = dossier.filePath("Copie.mdb");
    QVERIFY(QFile::copy(chemin, copie));
    QVERIFY(Base::ouvrir(copie).reussie());
    QCOMPARE(Sql::valeur("PRAGMA quick_check").toString(), QStringLiteral("ok"));
    QCOMPARE(Outils::compter("projet", "PJT_nom_projet", "faite"), 1);
    QCOMPARE(Outils::compter("projet", "PJT_nom_projet", "garde"), 1);
    Base::fermer();
}

void TstFichiers::journalEtranger_data()
{
    QTest::addColumn<bool>("etranger");
    QTest::newRow("journal d'une autre base") << true;
    QTest::newRow("journal d'une version a journal en avance") << false;
}

// A write-ahead log lies beside the file, taken from a copy of it in write-ahead mode where
// "garde" was deleted and "autre" added. Beside our file it is another database's log: the file
// opens with its own rows, the log is set aside under another name, untouched, and the user is
// told. Beside the copy it came from (a file left in that mode by an earlier version, after a
// crash) it is the file's own: its rows are kept and written into the file.
void TstFichiers::journalEtranger()
{
    QFETCH(bool, etranger);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Ventorel.mdb");
    const QString autre = dossier.filePath("Autre.mdb");
    creerBase(chemin);
    QVERIFY(QFile::copy(chemin, autre));
    QByteArray journal;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "prep");
        db.setDatabaseName(autre);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("PRAGMA journal_mode = WAL"));
        QVERIFY(q.exec("PRAGMA wal_autocheckpoint = 0"));
        QVERIFY(q.exec("DELETE FROM projet"));
        QVERIFY(q.exec("INSERT INTO projet (PJT_nom_projet) VALUES ('autre')"));
        QFile wal(autre + "-wal");
        QVERIFY(wal.open(QIODevice::ReadOnly));
        journal = wal.readAll();
        QVERIFY(journal.size() > 32);
        // The state a killed program leaves: the file and its log as they are on disk now.
        if (!etranger) {
            QVERIFY(QFile::remove(chemin));
            QVERIFY(QFile::copy(autre, chemin));
        }
        QFile copie(chemin + "-wal");
        QVERIFY(copie.open(QIODevice::WriteOnly));
        copie.write(journal);
        q = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("prep");
    }
    const Base::Ouverture o = Base::ouvrir(chemin);
    QCOMPARE(o.etat, Base::Etat::Ouverte);
    QCOMPARE(Sql::valeur("PRAGMA quick_check").toString(), QStringLiteral("ok"));
    QCOMPARE(Outils::compter("projet", "PJT_nom_projet", "garde"), etranger ? 1 : 0);
    QCOMPARE(Outils::compter("projet", "PJT_nom_projet", "autre"), etranger ? 0 : 1);
    QVERIFY(!QFile::exists(chemin + "-wal"));
    if (etranger) {
        QVERIFY2(o.avertissement.startsWith(QStringLiteral("Un journal qui n'appartient pas à ce fichier")),
                 qPrintable(o.avertissement));
        QFile ecarte(chemin + "-wal-etranger");
        QVERIFY(ecarte.open(QIODevice::ReadOnly));
        QCOMPARE(ecarte.readAll(), journal);
    } else {
        QVERIFY(o.avertissement.isEmpty());
        Base::fermer();
        // The file alone now holds what its log held.
        QVERIFY(QFile::copy(chemin, dossier.filePath("Seul.mdb")));
        QVERIFY(Base::ouvrir(dossier.filePath("Seul.mdb")).reussie());
        QCOMPARE(Outils::compter("projet", "PJT_nom_projet", "autre"), 1);
    }
    Base::fermer();
}

void TstFichiers::fichierDeplacePendantLaSession_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("renomme") << "renomme";
    QTest::newRow("supprime") << "supprime";
    QTest::newRow("sauvegarde remise par mv") << "remplace";
    QTest::newRow("sauvegarde recopiee par-dessus") << "recopie";
}

// The file is moved, deleted or replaced by a backup while the program holds it: the next
// statement and the next transaction are refused with a French explanation, and neither the
// file now at the path nor the one moved away is written again.
void TstFichiers::fichierDeplacePendantLaSession()
{
    QFETCH(QString, cas);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Ventorel.mdb");
    const QString ailleurs = dossier.filePath("Rangé.mdb");
    const QString sauvegarde = dossier.filePath("Sauvegarde.mdb");
    creerBase(chemin);
    QVERIFY(QFile::copy(chemin, sauvegarde));
    QVERIFY(Base::ouvrir(chemin).reussie());
    VERIFIER_SQL(Sql::executer("INSERT INTO projet (PJT_nom_projet) VALUES ('avant')"));

    if (cas == "renomme")
        QVERIFY(QFile::rename(chemin, ailleurs));
    else if (cas == "supprime")
        QVERIFY(QFile::remove(chemin));
    else if (cas == "remplace")
        QVERIFY(::rename(QFile::encodeName(sauvegarde).constData(), QFile::encodeName(chemin).constData()) == 0);
    else {
        // Written into the same inode, as cp does, the same size: only its time of change tells
        // (a user's copy never comes within the clock's tick of the program's last write).
        QThread::msleep(30);
        QFile s(sauvegarde), f(chemin);
        QVERIFY(s.open(QIODevice::ReadOnly) && f.open(QIODevice::ReadWrite));
        const QByteArray octets = s.readAll();
        QCOMPARE(f.size(), octets.size());
        QCOMPARE(f.write(octets), octets.size());
    }
    const QByteArray aLaPlace = Outils::empreinte(chemin);
    const QByteArray deplace = Outils::empreinte(ailleurs);

    for (int essai = 0; essai < 2; ++essai) {
        try {
            if (essai == 0)
                Sql::executer("INSERT INTO projet (PJT_nom_projet) VALUES ('apres')");
            else
                Transaction t;
            QFAIL("a statement ran on a file that is no longer at its place");
        } catch (const ErreurSql &e) {
            QVERIFY(e.numero.isEmpty());
            QVERIFY2(e.explication.startsWith(QStringLiteral("Le fichier des simulations a été déplacé, supprimé ou remplacé")),
                     qPrintable(e.explication));
        }
    }
    QVERIFY(Base::fichierPerdu());
    Base::fermer();
    QCOMPARE(Outils::empreinte(chemin), aLaPlace);
    QCOMPARE(Outils::empreinte(ailleurs), deplace);
    QCOMPARE(QFile::exists(chemin), cas == "remplace" || cas == "recopie");

    // The moved file holds every action done before, the backup put back is as it was, and
    // neither holds anything of the refused action.
    if (cas != "supprime") {
        QVERIFY(Base::ouvrir(cas == "renomme" ? ailleurs : chemin).reussie());
        QCOMPARE(Sql::valeur("PRAGMA quick_check").toString(), QStringLiteral("ok"));
        QCOMPARE(Outils::compter("projet", "PJT_nom_projet", "avant"), cas == "renomme" ? 1 : 0);
        QCOMPARE(Outils::compter("projet", "PJT_nom_projet", "garde"), 1);
        QCOMPARE(Outils::compter("projet", "PJT_nom_projet", "apres"), 0);
        Base::fermer();
    }
}

namespace {
// `n` simulations of 100-character names, about 150 bytes a row.
void ajouterSimulations(int n)
{
    Sql::executer(QStringLiteral("INSERT INTO projet (PJT_nom_projet, PJT_date_projet) "
                                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                 "SELECT printf('%05d', i) || substr(hex(zeroblob(50)), 1, 95), '2026-01-01' FROM n"),
                  {n});
}
qint64 taille(const QString &chemin) { return QFileInfo(chemin).size(); }
} // namespace

// Many simulations created then deleted: at quit the free pages go back to the disk, but only
// when they are more than a quarter of the file.
void TstFichiers::placeRendueALaFin()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Ventorel.mdb");
    QCOMPARE(Base::ouvrir(chemin).etat, Base::Etat::Creee);
    VERIFIER_SQL(QCOMPARE(Sql::valeur("PRAGMA auto_vacuum").toInt(), 2));   // incremental
    VERIFIER_SQL(ajouterSimulations(10000));
    const qint64 plein = taille(chemin);
    QVERIFY2(plein > 1500000, qPrintable(QString::number(plein)));          // 10,000 rows of 150 bytes
    // A fifth of them deleted: a fifth of the pages free, kept for what comes next.
    VERIFIER_SQL(Sql::executer("DELETE FROM projet WHERE PJT_id <= 2000"));
    QCOMPARE(Base::rendreEspace(), 0);
    QCOMPARE(taille(chemin), plein);
    // Every one deleted: nearly the whole file is free pages, given back.
    VERIFIER_SQL(Sql::executer("DELETE FROM projet"));
    QVERIFY(Base::rendreEspace() > 0);
    VERIFIER_SQL(QCOMPARE(Sql::valeur("PRAGMA freelist_count").toInt(), 0));
    Base::fermer();
    QVERIFY2(taille(chemin) < plein / 4, qPrintable(QString::number(taille(chemin))));
    QVERIFY(Base::ouvrir(chemin).etat == Base::Etat::Ouverte);
    QCOMPARE(Sql::valeur("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    QCOMPARE(Outils::compter("typeimmo"), 4);
    Base::fermer();
}

// A file of an earlier version, which never gave its free pages back, is rebuilt once to do so,
// after the day's copy and never without it; a rebuild cut short by a full disk loses nothing.
void TstFichiers::ancienFichierConvertiUneFois()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Ventorel.mdb");
    QCOMPARE(Base::ouvrir(chemin).etat, Base::Etat::Creee);
    VERIFIER_SQL(ajouterSimulations(10000);
                 Sql::executer("DROP INDEX idx_utilisateur_nom");
                 Sql::executer("PRAGMA auto_vacuum = NONE");
                 Sql::executer("VACUUM"));
    QCOMPARE(Sql::valeur("PRAGMA auto_vacuum").toInt(), 0);
    Base::fermer();
    const QDate jour(2026, 12, 13);

    // No copy of the day: left as it is.
    QVERIFY(Base::ouvrir(chemin).etat == Base::Etat::Ouverte);
    QVERIFY(!Base::entretenir(jour));
    QCOMPARE(Sql::valeur("PRAGMA auto_vacuum").toInt(), 0);
    QVERIFY(!Base::sauvegarder(jour).isEmpty());

    // The disk full halfway through the rebuild (the process may write no more than half the
    // file): nothing converted, nothing lost.
    VERIFIER_SQL(Sql::executer("PRAGMA temp_store = MEMORY"));
    const auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit avant{};
    getrlimit(RLIMIT_FSIZE, &avant);
    rlimit moitie = avant;
    moitie.rlim_cur = rlim_t(taille(chemin) / 2);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &moitie), 0);
    const bool reconstruit = Base::entretenir(jour);
    setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, ancienSignal);
    QVERIFY(!reconstruit);
    Base::fermer();
    QVERIFY(Base::ouvrir(chemin).etat == Base::Etat::Ouverte);
    QCOMPARE(Sql::valeur("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    QCOMPARE(Sql::valeur("PRAGMA auto_vacuum").toInt(), 0);
    QCOMPARE(Outils::compter("projet"), 10000);

    // With room, once: converted, every row kept, the surname index added; not again after.
    QVERIFY(Base::entretenir(jour));
    QCOMPARE(Sql::valeur("PRAGMA auto_vacuum").toInt(), 2);
    Base::fermer();
    QVERIFY(Base::ouvrir(chemin).etat == Base::Etat::Ouverte);
    QVERIFY(!Base::entretenir(jour));
    QCOMPARE(Sql::valeur("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    QCOMPARE(Outils::compter("projet"), 10000);
    QCOMPARE(Sql::valeur("SELECT max(PJT_nom_projet) FROM projet").toString().left(5), QStringLiteral("10000"));
    QCOMPARE(Sql::valeur("SELECT count(*) FROM sqlite_master WHERE name = 'idx_utilisateur_nom'").toInt(), 1);
    QCOMPARE(Outils::compter("typeimmo"), 4);
    Base::fermer();
}

// A damaged page met after the first rows of a statement: the engine reports it on that row, which
// must not pass for the end of the rows (a list or a total shown short without a word). The
// statement fails with the engine's code for a damaged file, whatever reads its rows.
void TstFichiers::pageAbimeeApresLaPremiereLigne()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Ventorel.mdb");
    QCOMPARE(Base::ouvrir(chemin).etat, Base::Etat::Creee);
    const int avant = Sql::valeur("PRAGMA page_count").toInt();
    VERIFIER_SQL(ajouterSimulations(2000));
    const int apres = Sql::valeur("PRAGMA page_count").toInt();
    const int taillePage = Sql::valeur("PRAGMA page_size").toInt();
    Base::fermer();

    // The rows were added in order, so the leaf pages (type 13) written for them hold them in
    // order too: the one in the middle holds rows a thousand or so in.
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QList<int> feuilles;
    for (int page = avant + 1; page <= apres; ++page) {
        QVERIFY(f.seek(qint64(page - 1) * taillePage));
        if (f.read(1).at(0) == char(13))
            feuilles << page;
    }
    QVERIFY2(feuilles.size() > 20, qPrintable(QString::number(feuilles.size())));
    QVERIFY(f.seek(qint64(feuilles[feuilles.size() / 2] - 1) * taillePage));
    f.write(QByteArray(8, char(0xFF)));
    f.close();

    QVERIFY(Base::ouvrir(chemin).reussie());
    try {
        QSqlQuery q = Sql::executer("SELECT PJT_nom_projet FROM projet");
        int lues = 0;
        while (q.next())
            ++lues;
        QFAIL(qPrintable(QStringLiteral("%1 rows of 2000 read without a failure").arg(lues)));
    } catch (const ErreurSql &e) {
        QVERIFY2(Base::estEndommagement(e), qPrintable(e.rapport()));
        QVERIFY(e.explication.startsWith(QStringLiteral("Le fichier des simulations est endommagé")));
    }
    // A single value before the damaged page still reads.
    VERIFIER_SQL(QCOMPARE(Sql::valeur("SELECT count(*) FROM typeimmo").toInt(), 4));
    Base::fermer();
}

// The program's own writes never pass for a file replaced behind its back, including those of a
// statement that gives rows and writes as it ends (a change of journal) and a transaction rolled
// back after it had written.
void TstFichiers::ecrituresDuProgrammeNonPrisesPourUnRemplacement()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Ventorel.mdb");
    creerBase(chemin);
    QVERIFY(Base::ouvrir(chemin).reussie());
    VERIFIER_SQL(
        QCOMPARE(Sql::valeur("PRAGMA journal_mode = WAL").toString(), QStringLiteral("wal"));
        Sql::executer("INSERT INTO projet (PJT_nom_projet) VALUES ('en avance')");
        QCOMPARE(Sql::valeur("PRAGMA journal_mode = TRUNCATE").toString(), QStringLiteral("truncate"));
        Sql::executer("INSERT INTO projet (PJT_nom_projet) VALUES ('tronque')");
        Sql::executer("PRAGMA cache_size = 10");
        {
            Transaction t;
            ajouterSimulations(3000);    // more than ten pages: written to the file before the end
        }
        QCOMPARE(Outils::compter("projet"), 3));
    QVERIFY(!Base::fichierPerdu());
    Base::fermer();
}

QTEST_GUILESS_MAIN(TstFichiers)
#include "tst_fichiers.moc"
