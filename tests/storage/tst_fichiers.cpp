// What the program does with every kind of file it may find in place of its database.
#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <csignal>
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
    bool demarrer(const QString &chemin, bool commeUtilisateur = false)
    {
        if (commeUtilisateur && getuid() == 0)
            p.start("setpriv", {"--reuid=nobody", "--regid=nogroup", "--clear-groups", TENIR_BASE, chemin});
        else
            p.start(TENIR_BASE, {chemin});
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
    void secondeCopieEtVerrouPerime();
    void fichierEnLectureSeule();
    void fichierDeplacePendantLaSession_data();
    void fichierDeplacePendantLaSession();
};

void TstFichiers::cas_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<int>("etat");
    QTest::newRow("absent") << "absent" << int(Base::Etat::Creee);
    QTest::newRow("vide") << "vide" << int(Base::Etat::Creee);
    QTest::newRow("texte") << "texte" << int(Base::Etat::Illisible);
    QTest::newRow("base tronquee") << "tronquee" << int(Base::Etat::Illisible);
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
        QCOMPARE(Sql::valeur("PRAGMA journal_mode").toString(), QStringLiteral("wal"));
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

void TstFichiers::fichierDeplacePendantLaSession_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("renomme") << "renomme";
    QTest::newRow("supprime") << "supprime";
    QTest::newRow("sauvegarde remise par mv") << "remplace";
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
    else
        QVERIFY(::rename(QFile::encodeName(sauvegarde).constData(), QFile::encodeName(chemin).constData()) == 0);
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
    QCOMPARE(QFile::exists(chemin), cas == "remplace");

    // The moved file and the backup put back are sound and hold nothing of the refused action.
    if (cas != "supprime") {
        QVERIFY(Base::ouvrir(cas == "renomme" ? ailleurs : chemin).reussie());
        QCOMPARE(Sql::valeur("PRAGMA quick_check").toString(), QStringLiteral("ok"));
        QCOMPARE(Outils::compter("projet", "PJT_nom_projet", "garde"), 1);
        QCOMPARE(Outils::compter("projet", "PJT_nom_projet", "apres"), 0);
        Base::fermer();
    }
}

QTEST_GUILESS_MAIN(TstFichiers)
#include "tst_fichiers.moc"
