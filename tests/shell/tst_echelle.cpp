// The main window at 125 % display scaling, driven through its window as the user's mouse and
// keyboard do: the caption after the simulation list reopens a simulation.
#include "TestFenetre.h"
#include "shell/ZoneCliquable.h"
#include "shell/a1_FrmMDI.h"
#include "shell/a3_FrmLaBarAKo.h"
#include "shell/b1_FrmDepart.h"
#include "shell/b2_FrmOuvrir.h"
#include "shell/logic/ModeleSimulations.h"
#include "storage/VG.h"

#include <QApplication>
#include <QListView>
#include <QMdiArea>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>

class TstEchelle : public TestFenetre {
    Q_OBJECT
private slots:
    // Drawn once a row, when its window closes: what the screens look like is not the subject here.
    void initTestCase() { dessinerALaFermeture(); }
    void init() { ouvrirFenetre(); }
    void cleanup() { fermerFenetre(); }
    void titreApresLaListe_data();
    void titreApresLaListe();

private:
    // A click on `w` delivered through the main window, as a real click is: to the control under
    // the pointer when it arrives.
    void cliquer(QWidget *w, QPoint p = QPoint(-1, -1), bool double_ = false)
    {
        if (p == QPoint(-1, -1))
            p = w->rect().center();
        const QPoint dansFenetre = w->mapTo(m_w, p);
        if (double_)
            QTest::mouseDClick(m_w->windowHandle(), Qt::LeftButton, {}, dansFenetre);
        else
            QTest::mouseClick(m_w->windowHandle(), Qt::LeftButton, {}, dansFenetre);
    }
    // "Retour au menu", scrolled into view first as the user does in a window lower than the bar.
    void retourAuMenu()
    {
        m_w->barre()->Label6_12->setFocus();
        attendre();
        cliquer(m_w->barre()->Label6_12);
        attendre();
    }
    static void attendre()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
};

void TstEchelle::titreApresLaListe_data()
{
    // facon: how the chosen line is opened.
    QTest::addColumn<QString>("facon");
    QTest::newRow("bouton Valider") << "valider";
    QTest::newRow("double clic") << "double";
    QTest::newRow("touche Entree") << "entree";
    QTest::newRow("touche Entree tenue") << "entree tenue";
}

void TstEchelle::titreApresLaListe()
{
    QFETCH(QString, facon);
    m_w->resize(1080, 560);
    attendre();
    // Two simulations: the caption must name the one reopened (dated 02/03/2025), not the last
    // one created nor none.
    m_script.saisies << QStringLiteral("Boulangerie");
    QVERIFY(m_w->depart()->CmdNewPjt_Click());
    attendre();
    const int boulangerie = VG.PJT_id;
    Sql::executer("UPDATE projet SET PJT_date_projet = '2025-03-02' WHERE PJT_id = ?", {boulangerie});
    retourAuMenu();
    QVERIFY(m_w->depart());
    m_script.saisies << QStringLiteral("Fournil");
    QVERIFY(m_w->depart()->CmdNewPjt_Click());
    attendre();

    // "Retour au menu", then the list from the start screen.
    retourAuMenu();
    QVERIFY(!m_w->barre());
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Ventorel"));
    cliquer(m_w->depart()->CmdOpenPjt);
    attendre();
    b2_FrmOuvrir *l = m_w->liste();
    QVERIFY(l);
    const QModelIndex ligne = l->modele()->index(0, 0);
    QVERIFY(l->modele()->index(0, 2).data().toString() == QStringLiteral("Boulangerie"));
    const QPoint surLigne = l->LstPjt->visualRect(ligne).center();

    if (facon == QLatin1String("valider")) {
        cliquer(l->LstPjt->viewport(), surLigne);
        attendre();
        cliquer(l->CmdValidPjt);
    } else if (facon == QLatin1String("double")) {
        cliquer(l->LstPjt->viewport(), surLigne, true);
    } else {
        l->LstPjt->setCurrentIndex(ligne);
        QCOMPARE(QApplication::focusWidget(), l->LstPjt);
        QTest::keyClick(m_w->windowHandle(), Qt::Key_Return);
        if (facon == QLatin1String("entree tenue")) {
            // The key held a moment: its repeat reaches whatever has the focus once the step is
            // shown, and must not take the user back to the start screen.
            QTest::keyPress(m_w->windowHandle(), Qt::Key_Return);
            QTest::keyRelease(m_w->windowHandle(), Qt::Key_Return);
        }
    }
    attendre();
    QCOMPARE(VG.PJT_id, boulangerie);
    QVERIFY(m_w->barre());
    QVERIFY(!m_w->depart());
    QVERIFY(!m_w->logo());
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Projet Boulangerie, créé le 02/03/2025"));
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "1.25");
    QApplication app(argc, argv);
    TstEchelle t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}
#include "tst_echelle.moc"
