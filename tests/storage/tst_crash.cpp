// A crash of the program at any moment leaves each user action wholly done or wholly undone, and
// the file sound. A child process runs the actions and is killed after each statement in turn,
// then at random moments; the file is then reopened and checked.
#include "TestSupport.h"
#include "shell/logic/Simulation.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <csignal>
#include <QThread>

namespace {

struct Issue {
    int faites = 0;        // last action the child reported done
    long total = -1;       // statements of a whole run
};

Issue lancer(const QString &base, long limite, int aSupprimer, int tuerApresMs = -1)
{
    QProcess p;
    p.start(ACTIONS_CRASH, {base, QString::number(limite), QString::number(aSupprimer)});
    p.waitForStarted(5000);
    if (tuerApresMs >= 0) {
        QThread::msleep(tuerApresMs);
        p.kill();                               // SIGKILL from outside
    }
    p.waitForFinished(30000);
    Issue r;
    for (const QByteArray &ligne : p.readAllStandardOutput().split('\n')) {
        if (ligne.startsWith("FAIT "))
            r.faites = ligne.mid(5).toInt();
        if (ligne.startsWith("TOTAL "))
            r.total = ligne.mid(6).toLong();
    }
    return r;
}

// A file holding one simulation (the one the child deletes), with a stock and a loan.
int preparer(const QString &base)
{
    QFile::remove(base);
    Base::ouvrir(base);
    const Simulation::Identifiants a = Simulation::creer(QStringLiteral("A supprimer"), QDate(2026, 1, 2));
    Sql::executer("INSERT INTO stock (STK_type, STK_nom, STK_montantht, STK_montantttc, STK_BIL_id) VALUES ('1', 'S', 0, 0, ?)", {a.BIL_id});
    Sql::executer("INSERT INTO emprunt (EMT_DateDep, EMT_montant, EMT_taux, EMT_duree, EMT_BIL_id) VALUES ('2026-01-01', 0, 0, 12, ?)", {a.BIL_id});
    Base::fermer();
    return a.PJT_id;
}

} // namespace

class TstCrash : public QObject {
    Q_OBJECT
private slots:
    void apresChaqueInstruction();
    void aDesMomentsAuHasard();

private:
    // Reopens the file and checks every action is whole or absent; returns how many are there.
    void verifier(const QString &base, int aSupprimer, int faites, const QByteArray &contexte);
    QTemporaryDir m_dossier;
};

void TstCrash::verifier(const QString &base, int aSupprimer, int faites, const QByteArray &contexte)
{
    const char *ctx = contexte.constData();
    QVERIFY2(Base::ouvrir(base).reussie(), ctx);
    QCOMPARE(Sql::valeur("PRAGMA quick_check").toString(), QStringLiteral("ok"));
    QVERIFY2(!Sql::executer("PRAGMA foreign_key_check").next(), ctx);

    // 1. The new simulation: all its rows or none.
    const QVariant pjt = Sql::valeur("SELECT PJT_id FROM projet WHERE PJT_nom_projet = 'Crash'");
    int etapes = 0;
    if (pjt.isNull()) {
        QVERIFY2(faites < 1, ctx);
        QCOMPARE(Outils::compter("projet"), faites >= 4 ? 0 : 1);
    } else {
        etapes = 1;
        const int bil = Sql::valeur("SELECT BIL_id FROM bilan WHERE BIL_PJT_id = ?", {pjt}).toInt();
        QCOMPARE(Outils::compter("compte_resultat", "CDR_PJT_id", pjt), 3);
        QCOMPARE(Outils::compter("immo", "IMO_BIL_id", bil), 14);
        // 2. The tangible lines: the seven standard ones, or the seven priced ones.
        const int prix = Sql::valeur("SELECT count(*) FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = 2 AND IMO_nom LIKE 'Ligne %'", {bil}).toInt();
        QVERIFY2(prix == 0 || prix == 7, ctx);
        QCOMPARE(Sql::valeur("SELECT count(*) FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = 2", {bil}).toInt(), 7);
        if (prix == 7)
            etapes = 2;
        QVERIFY2(faites < 2 || prix == 7, ctx);
        // 3. The stock lines: none or three.
        const int stocks = Outils::compter("stock", "STK_BIL_id", bil);
        QVERIFY2(stocks == 0 || stocks == 3, ctx);
        QVERIFY2(faites < 3 || stocks == 3, ctx);
        if (stocks == 3) {
            QCOMPARE(etapes, 2);
            etapes = 3;
        }
    }
    // 4. The deleted simulation: whole or gone, with everything it owned.
    const int reste = Outils::compter("projet", "PJT_id", aSupprimer);
    const int bilans = Outils::compter("bilan", "BIL_PJT_id", aSupprimer);
    if (reste == 1) {
        QVERIFY2(faites < 4, ctx);
        QCOMPARE(bilans, 1);
        QCOMPARE(Outils::compter("compte_resultat", "CDR_PJT_id", aSupprimer), 3);
        QCOMPARE(Outils::compter("emprunt"), 1);
    } else {
        QCOMPARE(bilans, 0);
        QCOMPARE(Outils::compter("compte_resultat", "CDR_PJT_id", aSupprimer), 0);
        QCOMPARE(Outils::compter("emprunt"), 0);
        QCOMPARE(Sql::valeur("SELECT count(*) FROM immo WHERE IMO_BIL_id NOT IN (SELECT BIL_id FROM bilan)").toInt(), 0);
        QCOMPARE(etapes, 3);                      // actions happen in order
    }
    Base::fermer();
}

void TstCrash::apresChaqueInstruction()
{
    const QString base = m_dossier.filePath("crash.mdb");
    int a = preparer(base);
    const Issue entier = lancer(base, 0, a);
    QCOMPARE(entier.faites, 4);
    QVERIFY(entier.total > 20);
    verifier(base, a, 4, "run to its end");

    for (long n = 1; n <= entier.total; ++n) {
        a = preparer(base);
        const Issue r = lancer(base, n, a);
        QVERIFY(r.total < 0);                      // it was killed
        verifier(base, a, r.faites, QByteArray("killed after statement ") + QByteArray::number(qlonglong(n)));
    }
}

void TstCrash::aDesMomentsAuHasard()
{
    const QString base = m_dossier.filePath("hasard.mdb");
    QRandomGenerator alea(20261213);
    for (int essai = 0; essai < 25; ++essai) {
        const int a = preparer(base);
        const int ms = int(alea.bounded(60));
        const Issue r = lancer(base, 0, a, ms);
        verifier(base, a, r.faites, QByteArray("killed after ") + QByteArray::number(ms) + " ms");
    }
}

QTEST_GUILESS_MAIN(TstCrash)
#include "tst_crash.moc"
