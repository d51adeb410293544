#pragma once

#include "TestSupport.h"
#include "shell/Impression.h"
#include "shell/Messages.h"
#include "shell/EcranEtape.h"
#include "shell/a1_FrmMDI.h"
#include "shell/a3_FrmLaBarAKo.h"
#include "shell/b1_FrmDepart.h"
#include "shell/b2_FrmOuvrir.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>

// Windows that draw only when a test asks. Installed (once per test program), every window shown
// stops drawing itself; dessiner() then draws every window shown, as the screen would show it now.
// For the tests whose subject is not what the screens look like (the keyboard, moving between
// steps): the walk through every step and dialog (tst_parcours) and the odd-input test draw the
// screens and dialogs, and a test that shows what no other test draws (a guide, the first page
// of the presentation) calls dessiner().
class SansDessin : public QObject {
public:
    static void installer()
    {
        static SansDessin *filtre = nullptr;
        if (!filtre) {
            filtre = new SansDessin(qApp);
            qApp->installEventFilter(filtre);
        }
    }
    // Draws every window shown; of the window holding `seule`, only `seule` (a step's screen,
    // without the bar and the frames around it).
    static void dessiner(QWidget *seule = nullptr)
    {
        QList<QWidget *> fenetres;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                fenetres << w;
        // A widget whose window does not draw itself draws nothing, even asked to.
        for (QWidget *w : fenetres)
            w->setUpdatesEnabled(true);
        for (QWidget *w : fenetres)
            (seule && seule->window() == w ? seule : w)->grab();
        for (QWidget *w : fenetres)
            w->setUpdatesEnabled(false);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            if (auto *w = qobject_cast<QWidget *>(o); w && w->isWindow())
                w->setUpdatesEnabled(false);
        return false;
    }

private:
    using QObject::QObject;
};

// Base of the screen tests that drive the whole program: a main window on a fresh database file
// in a temporary folder, its message boxes answered by a script and what it prints written as PDF
// files in that folder (m_impressions). Call ouvrirFenetre() from the test's init() (or from the
// test function) and fermerFenetre() from its cleanup().
//
// Rows that need a simulation already some steps in need not walk there through the screens each
// time: prepare the file once (initTestCase: walk there, fermerFenetre(), garderBase()), then start
// each row with ouvrirFenetre(thatFile) and ouvrirSimulation(step).
class TestFenetre : public QObject {
protected:
    // The main window on a fresh file (a copy of Outils::fichierVide(): the first window of the test
    // program takes the day's copy of it into "sauvegardes"), or on a copy of `modele` (a file
    // kept by garderBase()).
    void ouvrirFenetre(const QString &modele = QString())
    {
        m_script = Messages::Script();
        Messages::installer(&m_script);
        m_impressions = Impression::VersPdf{m_dossier.path(), {}};
        Impression::installer(&m_impressions);
        if (modele.isEmpty()) {
            Outils::copieVide(cheminBase());
        } else {
            QFile::remove(cheminBase());
            QVERIFY(QFile::copy(modele, cheminBase()));
        }
        m_w = new a1_FrmMDI(cheminBase());
        m_w->resize(1280, 900);
        m_w->show();
    }

    // From now on the windows do not draw as the test goes, only once, as the screen shows them,
    // when fermerFenetre() closes them: for a test whose subject is not what the screens look like.
    void dessinerALaFermeture()
    {
        SansDessin::installer();
        m_dessinALaFermeture = true;
    }

    void fermerFenetre()
    {
        if (m_dessinALaFermeture && m_w)
            SansDessin::dessiner();
        delete m_w;
        m_w = nullptr;
        Messages::installer(nullptr);
        Impression::installer(nullptr);
        Base::fermer();
    }

    QString cheminBase() const { return m_dossier.filePath(QStringLiteral("Ventorel.mdb")); }

    // After fermerFenetre(): a copy of the database file as the window left it, for ouvrirFenetre().
    QString garderBase(const QString &nom)
    {
        const QString copie = m_dossier.filePath(nom + QStringLiteral(".modele"));
        QFile::remove(copie);
        if (!QFile::copy(cheminBase(), copie))
            qFatal("cannot copy the database file to %s", qPrintable(copie));
        return copie;
    }

    // Opens the only simulation of the file from the list of the start screen, as the user does,
    // and goes to step `etape` through the bar (the simulation's flag must allow it).
    void ouvrirSimulation(int etape = 0)
    {
        m_w->depart()->CmdOpenPjt->click();
        b2_FrmOuvrir *liste = m_w->liste();
        QVERIFY(liste);
        liste->LstPjt->setCurrentIndex(liste->LstPjt->model()->index(0, 0));
        liste->CmdValidPjt->click();
        allerAEtape(etape);
    }

    // The same without showing the list: the file's only simulation made the open one and shown,
    // as the list does once the user has chosen it and its values were found sound. For rows that
    // each start from a copy of a file that only the program wrote, where the list has nothing to
    // find (the list itself is tested with ouvrirSimulation()).
    void reprendreSimulation(int etape = 0)
    {
        QVERIFY(Simulation::ouvrirContexte(Sql::valeur("SELECT PJT_id FROM projet").toInt()));
        m_w->ouvrirSimulation();
        allerAEtape(etape);
    }

    QTemporaryDir m_dossier;
    Messages::Script m_script;
    Impression::VersPdf m_impressions;
    a1_FrmMDI *m_w = nullptr;

private:
    void allerAEtape(int etape)
    {
        QVERIFY(m_w->barre());
        if (etape > 0)
            m_w->barre()->Image3_Click(etape);
        QVERIFY(m_w->barre()->ecran());
        QCOMPARE(m_w->barre()->ecran()->index(), etape);
    }

    bool m_dessinALaFermeture = false;
};
