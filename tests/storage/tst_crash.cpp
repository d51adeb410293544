// A crash of the program at any moment leaves each user action wholly done or wholly undone, and
// the file sound. A child process runs the actions and is killed after each statement in turn,
// then at random moments; the file is then reopened and checked.
#include "ActionsCrash.h"
#include "TestSupport.h"
#include "shell/logic/Simulation.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Issue {
    int faites = 0;        // last action done: the last the child reported, or the one before its first
    long total = -1;       // statements of a whole run
    QList<long> fins;      // statements counted when each action reported done, in order
    bool tue = false;      // it ended killed (SIGKILL), not of itself
};

// How a child runs the actions: from which one, and whether it keeps a copy of the file after each.
struct Depart {
    int depuis = 1;
    QString copies;
};

// Runs the actions in a child process forked from this one, which kills itself after its
// `limite`-th statement (0: never); with `tuerApresUs` >= 0 it is also killed from here (SIGKILL)
// that many microseconds after it starts, unless it has ended by then. A forked child starts the
// actions at once, where a new program would first spend most of each run being loaded. The
// time the child took is put in `dureeUs`.
Issue lancer(const QString &base, long limite, int aSupprimer, qint64 tuerApresUs = -1, qint64 *dureeUs = nullptr,
             const Depart &depart = Depart())
{
    int tube[2];
    if (pipe(tube) != 0)
        qFatal("pipe: %s", strerror(errno));
    std::fflush(stdout);                          // nothing of ours written twice
    std::fflush(stderr);
    QElapsedTimer chrono;
    chrono.start();
    const pid_t pid = fork();
    if (pid < 0)
        qFatal("fork: %s", strerror(errno));
    if (pid == 0) {
        close(tube[0]);
        dup2(tube[1], STDOUT_FILENO);
        close(tube[1]);
        int code = 4;
        try {
            code = actionsCrash(base, limite, aSupprimer, depart.depuis, depart.copies);
        } catch (...) {
        }
        std::fflush(stdout);
        _exit(code);                              // none of this process's exit work in the child
    }
    close(tube[1]);
    QByteArray sortie;
    bool tue = false;
    for (;;) {
        timespec attente{};
        timespec *delai = nullptr;
        if (tuerApresUs >= 0 && !tue) {
            const qint64 reste = tuerApresUs - chrono.nsecsElapsed() / 1000;
            if (reste <= 0) {
                kill(pid, SIGKILL);
                tue = true;
                continue;
            }
            attente.tv_sec = reste / 1000000;
            attente.tv_nsec = (reste % 1000000) * 1000;
            delai = &attente;
        }
        pollfd p{tube[0], POLLIN, 0};
        const int pret = ppoll(&p, 1, delai, nullptr);
        if (pret < 0 && errno == EINTR)
            continue;
        if (pret <= 0)
            continue;                             // the moment to kill it has come
        char tampon[4096];
        const ssize_t lu = read(tube[0], tampon, sizeof tampon);
        if (lu < 0 && errno == EINTR)
            continue;
        if (lu <= 0)
            break;                                // the child has ended, killed or not
        sortie.append(tampon, int(lu));
    }
    close(tube[0]);
    int etat = 0;
    while (waitpid(pid, &etat, 0) < 0 && errno == EINTR) {
    }
    if (dureeUs)
        *dureeUs = chrono.nsecsElapsed() / 1000;
    Issue r;
    r.tue = WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL;
    r.faites = depart.depuis - 1;
    for (const QByteArray &ligne : sortie.split('\n')) {
        if (ligne.startsWith("FAIT ")) {
            const QList<QByteArray> champs = ligne.split(' ');
            r.faites = champs.value(1).toInt();
            r.fins << champs.value(2).toLong();
        }
        if (ligne.startsWith("TOTAL "))
            r.total = ligne.mid(6).toLong();
    }
    return r;
}

// A file holding one simulation (the one the child deletes), with a stock and a loan: made once,
// and each run starts from a copy of it (or of `source`, a copy kept later on the way), with no
// journal beside it. Returns the simulation to delete.
int preparer(const QString &base, const QString &source = QString())
{
    static QString modele;
    static int pjt = 0;
    Base::fermer();                               // a failed check may have left it open
    if (modele.isEmpty()) {
        modele = base + QStringLiteral(".modele");
        QFile::remove(modele);
        Base::ouvrir(modele);
        const Simulation::Identifiants a = Simulation::creer(QStringLiteral("A supprimer"), QDate(2026, 1, 2));
        Sql::executer("INSERT INTO stock (STK_type, STK_nom, STK_montantht, STK_montantttc, STK_BIL_id) VALUES ('1', 'S', 0, 0, ?)", {a.BIL_id});
        Sql::executer("INSERT INTO emprunt (EMT_DateDep, EMT_montant, EMT_taux, EMT_duree, EMT_BIL_id) VALUES ('2026-01-01', 0, 0, 12, ?)", {a.BIL_id});
        Base::fermer();
        pjt = a.PJT_id;
    }
    QFile::remove(base);
    QFile::remove(base + QStringLiteral("-journal"));
    const QString depuis = source.isEmpty() ? modele : source;
    if (!QFile::copy(depuis, base))
        qFatal("cannot copy %s", qPrintable(depuis));
    return pjt;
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
        QCOMPARE(Outils::compter("projet"), 1);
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
        // 4 to 7. The capital row, then its associates in order, each whole.
        const int caps = Sql::valeur("SELECT count(*) FROM capital WHERE CAP_BIL_id = ? AND CAP_TCA_id = 1", {bil}).toInt();
        QVERIFY2(caps <= 1, ctx);
        QVERIFY2(faites < 4 || caps == 1, ctx);
        if (caps == 1) {
            QCOMPARE(etapes, 3);
            etapes = 4;
            QSqlQuery q = Sql::executer("SELECT ASS_nom, ASS_montant, ASS_gerant FROM associe WHERE ASS_CAP_id = "
                                        "(SELECT CAP_id FROM capital WHERE CAP_BIL_id = ? AND CAP_TCA_id = 1) ORDER BY ASS_id", {bil});
            int n = 0;
            while (q.next()) {
                QCOMPARE(q.value(0).toString(), QStringLiteral("Associé d'%1").arg(n));
                QCOMPARE(Base::monnaie(q.value(1)), Currency::fromInt(1000 * (n + 1)));
                QCOMPARE(q.value(2).toInt(), n == 0 ? 1 : 0);
                ++n;
            }
            QVERIFY2(faites < 5 || n >= qMin(faites, 7) - 4, ctx);
            etapes += n;
        }
        // 8. The loan: absent, or with every field.
        QSqlQuery pret = Sql::executer("SELECT EMT_banque, EMT_DateDep, EMT_montant, EMT_taux, EMT_duree, EMT_assurance "
                                       "FROM emprunt WHERE EMT_BIL_id = ?", {bil});
        if (pret.next()) {
            QCOMPARE(etapes, 7);
            etapes = 8;
            QCOMPARE(pret.value(0).toString(), QStringLiteral("Crédit d'Ici"));
            QCOMPARE(pret.value(1).toString(), QStringLiteral("2026-10-01"));
            QCOMPARE(Base::monnaie(pret.value(2)), Currency::fromInt(12000));
            QCOMPARE(Base::monnaie(pret.value(3)), Currency::fromInt(5));
            QCOMPARE(pret.value(4).toInt(), 60);
            QCOMPARE(Base::monnaie(pret.value(5)), *Currency::parse("0,36"));
            QVERIFY2(!pret.next(), ctx);
        }
        QVERIFY2(faites < 8 || etapes == 8, ctx);

        // 10 to 14, after the deletion: products, charge lines, a charges dialog, the charges
        // step left forward, a product deleted; each whole or absent, in order.
        const int cdr = Sql::valeur("SELECT MIN(CDR_id) FROM compte_resultat WHERE CDR_PJT_id = ?", {pjt}).toInt();
        const int produits = Outils::compter("produit", "PDT_CDR_id", cdr);
        QVERIFY2(produits == 0 || produits == 3 || produits == 2, ctx);
        QVERIFY2(faites < 10 || produits > 0, ctx);
        const int lignes = Outils::compter("charge", "CHA_CDR_id", cdr);
        QVERIFY2(lignes == 0 || lignes == 26, ctx);
        QVERIFY2(faites < 11 || lignes == 26, ctx);
        QVERIFY2(lignes == 0 || produits > 0, ctx);
        const int achats = Sql::valeur("SELECT count(*) FROM charge WHERE CHA_CDR_id = ? AND CHA_CCH_id = 1 "
                                       "AND CHA_montant <> 0", {cdr}).toInt();
        QVERIFY2(achats == 0 || achats == 5, ctx);
        QVERIFY2(faites < 12 || achats == 5, ctx);
        const int totaux = Sql::valeur("SELECT count(*) FROM compte_resultat WHERE CDR_PJT_id = ? "
                                       "AND CDR_total_charge <> 0", {pjt}).toInt();
        const int taux = Sql::valeur("SELECT CDR_pourcentageAugmentationAnnuelle FROM compte_resultat WHERE CDR_id = ?",
                                     {cdr}).toInt();
        QVERIFY2((totaux == 0 && taux == 0) || (totaux == 3 && taux == 10), ctx);
        QVERIFY2(faites < 13 || totaux == 3, ctx);
        QVERIFY2(totaux == 0 || achats == 5, ctx);
        QVERIFY2(produits == 3 || totaux == 3 || produits == 0, ctx);
        QVERIFY2(faites < 14 || produits == 2, ctx);
        if (produits > 0)
            QVERIFY2(Outils::compter("projet", "PJT_id", aSupprimer) == 0, ctx);
        // 15 and 16: the investments row, then an investment typed; after the product deleted.
        QSqlQuery inv = Sql::executer("SELECT CAP_annee1, CAP_annee2, CAP_annee3, CAP_annee4, CAP_annee5 FROM capital "
                                      "WHERE CAP_BIL_id = ? AND CAP_TCA_id = 4", {bil});
        const bool ligneInv = inv.next();
        QVERIFY2(faites < 15 || ligneInv, ctx);
        if (ligneInv) {
            QVERIFY2(produits == 2, ctx);
            const Currency annee2 = Base::monnaie(inv.value(1));
            QVERIFY2(annee2 == Currency() || annee2 == Currency::fromInt(5000), ctx);
            QVERIFY2(faites < 16 || annee2 == Currency::fromInt(5000), ctx);
            for (int k : {0, 2, 3, 4})
                QCOMPARE(Base::monnaie(inv.value(k)), Currency());
            QVERIFY2(!inv.next(), ctx);
        }
        // 17 to 19: the associates' rates (1000, 2000, 3000: nobody above half, all 40), an
        // employee, the staff total 20000 x 1,4 = 28000; each whole or absent, in order.
        const QList<int> coefs = [&] {
            QList<int> l;
            QSqlQuery q = Sql::executer("SELECT ASS_coef FROM associe a JOIN capital c ON a.ASS_CAP_id = c.CAP_id "
                                        "WHERE c.CAP_BIL_id = ?", {bil});
            while (q.next())
                l << q.value(0).toInt();
            return l;
        }();
        const bool coefsEcrits = coefs.size() == 3 && coefs.count(40) == 3;
        QVERIFY2(coefsEcrits || coefs.count(0) == coefs.size(), ctx);
        QVERIFY2(faites < 17 || coefsEcrits, ctx);
        const int employes = Outils::compter("employe", "EMP_PJT_id", pjt);
        QVERIFY2(employes <= 1 && (faites < 18 || employes == 1), ctx);
        QVERIFY2(employes == 0 || (coefsEcrits && ligneInv), ctx);
        const Currency personnel = Base::monnaie(
            Sql::valeur("SELECT CHA_montant FROM charge WHERE CHA_nom = 'CHA_salaireTotal' AND CHA_CDR_id = ?", {cdr}));
        QVERIFY2(personnel == Currency() || (personnel == Currency::fromInt(28000) && employes == 1), ctx);
        QVERIFY2(faites < 19 || personnel == Currency::fromInt(28000), ctx);

        // 20 and 21: the set-up costs priced, then depreciated over 3 years: the period and the
        // yearly charge of 900 / 3 = 300 are stored together or not at all.
        const QVariant frais = Sql::valeur("SELECT IMO_montantht FROM immo WHERE IMO_BIL_id = ? "
                                           "AND IMO_nom = 'Frais d établissement'", {bil});
        const bool prixFrais = Base::monnaie(frais) == Currency::fromInt(900);
        QVERIFY2(faites < 20 || prixFrais, ctx);
        QVERIFY2(!prixFrais || (faites >= 19 && personnel == Currency::fromInt(28000)), ctx);
        const int periode = Sql::valeur("SELECT IMO_taux FROM immo WHERE IMO_BIL_id = ? "
                                        "AND IMO_nom = 'Frais d établissement'", {bil}).toInt();
        const Currency dotation = Base::monnaie(Sql::valeur("SELECT CHA_montant FROM charge WHERE CHA_CDR_id = ? "
                                                            "AND CHA_nom = 'CHA_dotationAmortissement'", {cdr}));
        QVERIFY2((periode == 3 && dotation == Currency::fromInt(300)) || (periode <= 1 && dotation == Currency()), ctx);
        QVERIFY2(faites < 21 || periode == 3, ctx);
        QVERIFY2(periode <= 1 || prixFrais, ctx);
    }
    // 4. The deleted simulation: whole or gone, with everything it owned.
    const int reste = Outils::compter("projet", "PJT_id", aSupprimer);
    const int bilans = Outils::compter("bilan", "BIL_PJT_id", aSupprimer);
    const int bilA = Sql::valeur("SELECT BIL_id FROM bilan WHERE BIL_PJT_id = ?", {aSupprimer}).toInt();
    if (reste == 1) {
        QVERIFY2(faites < 9, ctx);
        QCOMPARE(bilans, 1);
        QCOMPARE(Outils::compter("compte_resultat", "CDR_PJT_id", aSupprimer), 3);
        QCOMPARE(Outils::compter("immo", "IMO_BIL_id", bilA), 14);
        QCOMPARE(Outils::compter("emprunt", "EMT_BIL_id", bilA), 1);
        QCOMPARE(Outils::compter("stock", "STK_BIL_id", bilA), 1);
    } else {
        QCOMPARE(bilans, 0);
        QCOMPARE(Outils::compter("compte_resultat", "CDR_PJT_id", aSupprimer), 0);
        QCOMPARE(Sql::valeur("SELECT count(*) FROM emprunt WHERE EMT_BIL_id NOT IN (SELECT BIL_id FROM bilan)").toInt(), 0);
        QCOMPARE(Sql::valeur("SELECT count(*) FROM stock WHERE STK_BIL_id NOT IN (SELECT BIL_id FROM bilan)").toInt(), 0);
        QCOMPARE(Sql::valeur("SELECT count(*) FROM immo WHERE IMO_BIL_id NOT IN (SELECT BIL_id FROM bilan)").toInt(), 0);
        QCOMPARE(etapes, 8);                      // actions happen in order
    }
    Base::fermer();
}

void TstCrash::apresChaqueInstruction()
{
    // One whole run keeps the file as each action left it. Each kill then starts from the copy
    // before the action it falls in (or before the one just ahead, for an action's first
    // statement) and runs from there: the file it leaves is the one a whole run killed at the
    // same statement leaves, without replaying all the actions before.
    const QString base = m_dossier.filePath("crash.mdb");
    const QString copies = m_dossier.filePath("apres-action-");
    int a = preparer(base);
    const Issue entier = lancer(base, 0, a, -1, nullptr, Depart{1, copies});
    QCOMPARE(entier.faites, NombreActionsCrash);
    QCOMPARE(entier.fins.size(), NombreActionsCrash);
    QVERIFY(entier.total > 20);
    QCOMPARE(entier.fins.last(), entier.total);
    verifier(base, a, NombreActionsCrash, "run to its end");

    for (int k = 1; k <= NombreActionsCrash; ++k) {
        const long avant = k == 1 ? 0 : entier.fins[k - 2];
        const long fin = entier.fins[k - 1];
        // From the copy before action k, every statement of the action, and one more: the first
        // of action k + 1 (its own loop starts after it), or for the last action the run to its
        // end. That run shows the action whole with as many statements as in the whole run, so
        // the kills before it fell on the same statements.
        for (long n = k == 1 ? 1 : avant + 2; n <= fin + 1; ++n) {
            a = preparer(base, k == 1 ? QString() : copies + QString::number(k - 1));
            const QByteArray ctx = QByteArray("killed after statement ") + QByteArray::number(qlonglong(n));
            const Issue r = lancer(base, n - avant, a, -1, nullptr, Depart{k, QString()});
            if (n <= fin) {
                // Killed within action k, as in the whole run (not ended by a failure first).
                QVERIFY2(r.tue && r.total < 0, ctx.constData());
                QVERIFY2(r.faites == k - 1, ctx.constData());
            } else {
                QVERIFY2(r.fins == QList<long>{fin - avant}, ctx.constData());
                if (k < NombreActionsCrash)
                    QVERIFY2(r.tue && r.faites == k, ctx.constData());
                else
                    QVERIFY2(!r.tue && r.total == fin - avant, ctx.constData());
            }
            verifier(base, a, r.faites, ctx);
        }
    }
}

void TstCrash::aDesMomentsAuHasard()
{
    // The moments fall within a whole run, timed here first (with a margin of a quarter).
    const QString base = m_dossier.filePath("hasard.mdb");
    int a = preparer(base);
    qint64 duree = 0;
    const Issue entier = lancer(base, 0, a, -1, &duree);
    QCOMPARE(entier.faites, NombreActionsCrash);
    QRandomGenerator alea(20261213);
    for (int essai = 0; essai < 25; ++essai) {
        const qint64 us = qint64(alea.bounded(1.25 * double(duree)));
        a = preparer(base);
        const Issue r = lancer(base, 0, a, us);
        verifier(base, a, r.faites, QByteArray("killed after ") + QByteArray::number(us) + " us");
    }
}

QTEST_GUILESS_MAIN(TstCrash)
#include "tst_crash.moc"
