// The screen kit: the user-action wrapper, the shared controls and the grid of amounts.
#include "TestSupport.h"
#include "core/Currency.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "shell/Messages.h"
#include "storage/ErreurSql.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <stdexcept>

// Lets the test data table hold an action as a std::function: QTest::addColumn and QFETCH need the
// type registered as a metatype.
Q_DECLARE_METATYPE(std::function<void()>)

class TstKit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void actionRapporte_data();
    void actionRapporte();
    void actionSurFichierDeplace();
    void grilleNommeeRangeeRemplie_data();
    void grilleNommeeRangeeRemplie();

private:
    // Receives the message boxes while it is installed, recording each call's title and text in
    // appels; the answers the test wants are queued on it.
    Messages::Script m_script;
};

void TstKit::init()
{
    // A fresh script for each test and each data row, so calls recorded by an earlier one are not
    // counted again.
    m_script = Messages::Script();
    Messages::installer(&m_script);
}

// Uninstalled after each test, so no message box reaches the script once the test has ended.
void TstKit::cleanup() { Messages::installer(nullptr); }

// Whatever the action throws, the wrapper returns false and shows one box; the same failure gets
// the same title whatever screen runs it.
void TstKit::actionRapporte_data()
{
    using Lancer = std::function<void()>;
    QTest::addColumn<Lancer>("lancer");
    // Stored as an int and turned back into Action::Situation when executer is called.
    QTest::addColumn<int>("situation");
    QTest::addColumn<bool>("reussi");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("texte");
    // The action throws nothing, so executer returns true and no box is shown; the empty title and
    // text are never compared.
    QTest::newRow("rien") << Lancer([] {}) << int(Action::Situation::Lecture) << true << QString() << QString();
    QTest::newRow("base") << Lancer([] { throw ErreurSql(QStringLiteral("19"), QStringLiteral("contrainte"), QStringLiteral("DELETE FROM x")); })
                          << int(Action::Situation::TotauxActif) << false << "Message"
                          << "Erreur inconnue n°: 19, contrainte, sql : DELETE FROM x";
    // The same error, marked as a full disk, gets an explanation put before the usual error line.
    QTest::newRow("disque plein") << Lancer([] {
        throw ErreurSql(QSqlError(QStringLiteral("pilote"), QStringLiteral("database or disk is full"), QSqlError::StatementError,
                                  QStringLiteral("13")),
                        QStringLiteral("COMMIT"));
    }) << int(Action::Situation::Lecture) << false << "Message"
                                  << "Le disque est plein : la modification n'a pas été enregistrée. Libérez de la place puis "
                                     "recommencez.\n\nErreur inconnue n°: 13, database or disk is full, sql : COMMIT";
    // One CurrencyOverflow gives three different texts: the situation passed to executer picks the
    // wording.
    QTest::newRow("actif") << Lancer([] { throw CurrencyOverflow(); }) << int(Action::Situation::TotauxActif) << false
                           << "Attention !" << "Les montants de l'actif sont trop grands pour être additionnés.";
    QTest::newRow("passif") << Lancer([] { throw CurrencyOverflow(); }) << int(Action::Situation::TotauxPassif) << false
                            << "Attention !" << "Les montants du passif sont trop grands pour être additionnés.";
    QTest::newRow("saisie") << Lancer([] { throw CurrencyOverflow(); }) << int(Action::Situation::SaisieActif) << false
                            << "Attention !" << "Les montants saisis sont trop grands pour les totaux de l'actif.";
    // Any other exception is shown under the title "Message" with its what() text alone.
    QTest::newRow("autre") << Lancer([] { throw std::runtime_error("panne"); }) << int(Action::Situation::Lecture)
                           << false << "Message" << "panne";
}

void TstKit::actionRapporte()
{
    using Lancer = std::function<void()>;
    QFETCH(Lancer, lancer);
    QFETCH(int, situation);
    QFETCH(bool, reussi);
    QFETCH(QString, titre);
    QFETCH(QString, texte);
    QWidget parent;
    // executer returns false if the action threw; that failure is then reported through one
    // message box.
    QCOMPARE(Action::executer(&parent, Action::Situation(situation), lancer), reussi);
    if (reussi) {
        QVERIFY(m_script.appels.isEmpty());
        return;
    }
    QCOMPARE(m_script.appels.size(), 1);
    QCOMPARE(m_script.appels[0].titre, titre);
    QCOMPARE(m_script.appels[0].texte, texte);
}

// Once the file was moved away under the program, no action runs: each says why and what to do.
void TstKit::actionSurFichierDeplace()
{
    BaseTemporaire base;
    // The database file is renamed away while the program still has it open.
    QVERIFY(QFile::rename(base.chemin(), base.chemin() + ".deplace"));
    QWidget parent;
    // Two attempts, so the second one is checked too: each is refused before the action runs, and
    // each shows its box.
    for (int fois = 0; fois < 2; ++fois) {
        bool lancee = false;
        QVERIFY(!Action::executer(&parent, [&] { lancee = true; }));
        QVERIFY(!lancee);
    }
    // One box per attempt; the second one's text is checked below.
    QCOMPARE(m_script.appels.size(), 2);
    QCOMPARE(m_script.appels[1].titre, QStringLiteral("Message"));
    QVERIFY2(m_script.appels[1].texte.startsWith(QStringLiteral("Le fichier des simulations a été déplacé, supprimé ou "
                                                                "remplacé pendant que Ventorel était ouvert")),
             qPrintable(m_script.appels[1].texte));
    QVERIFY(m_script.appels[1].texte.contains(QStringLiteral("relancez le programme")));
}

// Figures shown without their thousands separator, whatever blank groups them.
QString chiffres(const QString &texte)
{
    QString t = texte;
    // Removes the plain space, the no-break space and the narrow no-break space, any of which may
    // group thousands: "98 765,43" gives "98765,43".
    t.remove(QChar(' ')).remove(QChar(0x00a0)).remove(QChar(0x202f));
    return t;
}

// The grid names a row's amounts as the screen asks, places them in reading order (a row to the
// right of its caption, the years left to right, rows top to bottom) and shows each amount
// right-aligned with two decimals.
void TstKit::grilleNommeeRangeeRemplie_data()
{
    QTest::addColumn<int>("nommage");
    QTest::addColumn<QStringList>("noms");
    // Annee names the amounts with the suffixes 1 to 3, Indice with (0) to (2).
    QTest::newRow("années") << int(Controles::GrilleMontants::Nommage::Annee) << QStringList{"lblCA1", "lblCA2", "lblCA3"};
    QTest::newRow("indices") << int(Controles::GrilleMontants::Nommage::Indice) << QStringList{"lblCA(0)", "lblCA(1)", "lblCA(2)"};
}

void TstKit::grilleNommeeRangeeRemplie()
{
    QFETCH(int, nommage);
    QFETCH(QStringList, noms);
    QWidget ecran;
    auto *g = new Controles::GrilleMontants(&ecran, "Grille", 40, 100, Controles::MesuresGrille(),
                                            Controles::GrilleMontants::Nommage(nommage));
    g->entetes({"Année 1", "Année 2", "Année 3"});
    const int ca = g->ajouterLigne("lblCA", QStringLiteral("Chiffre d'affaires"));
    // The last argument makes this row bold, as the checks on its font show further down.
    const int total = g->ajouterLigne("lblTotal", QStringLiteral("Total"), true);
    QCOMPARE(g->lignes(), 2);
    // 1234,565 to cents, half to even: 1234,56; 0,005: 0,00; 98765,4321: 98765,43.
    g->remplir(ca, {*Currency::parse("1234.565"), *Currency::parse("0.005"), *Currency::parse("98765.4321")});
    // Only the third year of the total is set; the first keeps 0,00 and the value -12.5 shows as
    // -12,50.
    g->remplir(total, 2, *Currency::parse("-12.5"));
    const QStringList attendus = {"1234,56", "0,00", "98765,43"};
    // Starts at the caption's right edge, so the first amount must lie to its right and each one
    // after that to the right of the one before.
    int xPrecedent = g->legende(ca)->geometry().right();
    for (int a = 0; a < 3; ++a) {
        auto *l = ecran.findChild<QLabel *>(noms[a]);
        QVERIFY2(l, qPrintable(noms[a]));
        // The label found by its object name is the same one that montant returns for that row and
        // year.
        QCOMPARE(l, g->montant(ca, a));
        QCOMPARE(chiffres(l->text()), attendus[a]);
        QVERIFY(l->alignment() & Qt::AlignRight);
        QVERIFY(l->x() > xPrecedent);
        xPrecedent = l->geometry().right();
        QVERIFY(g->montant(total, a)->y() > l->y());   // the total row below
    }
    QCOMPARE(chiffres(g->montant(total, 0)->text()), QStringLiteral("0,00"));
    QCOMPARE(chiffres(g->montant(total, 2)->text()), QStringLiteral("-12,50"));
    QVERIFY(g->montant(total, 2)->font().bold());
    QVERIFY(!g->montant(ca, 2)->font().bold());
    // The grid holds its rows: nothing is cut off.
    QVERIFY(g->rect().contains(g->montant(total, 2)->geometry()));
    // Emptying puts each amount back to 0,00; it does not blank the labels.
    g->vider();
    QCOMPARE(chiffres(g->montant(ca, 0)->text()), QStringLiteral("0,00"));
}

QTEST_MAIN(TstKit)
#include "tst_kit.moc"
