// The keyboard and the small screen, driven offscreen: the focus when a screen opens, Tab in
// reading order, Enter and Escape, the keystroke filters of editable lists, the date box, and a
// main window too small for the step.
#include "SimulationRentable.h"
#include "TestFenetre.h"
#include "analysis/g3_FrmCpteResConc1.h"
#include "analysis/g4_FrmCpteResConc2.h"
#include "balance/d1_FrmBilanActif.h"
#include "balance/d2_FrmBilanActifInc.h"
#include "balance/d5_FrmBilanActifStkMat.h"
#include "balance/e1_FrmBilanPassif.h"
#include "balance/e3_FrmBilanPassifFrn.h"
#include "balance/e4_FrmBilanPassifEmp.h"
#include "income/g0_FrmCpteResProd.h"
#include "income/g1a_FrmCpteResCha.h"
#include "income/g1b_FrmCpteResChaFou.h"
#include "income/g1c_FrmCpteResChaServ.h"
#include "income/g1d_FrmCpteResChaImp.h"
#include "income/g1e_FrmCpteResDotAmo.h"
#include "income/g1f_FrmCpteResChaSal.h"
#include "shell/logic/Navigation.h"
#include "treasury/h3_FrmplanTresorerie.h"
#include "core/Currency.h"
#include "profile/c1_FrmQuiSuisJe1.h"
#include "profile/c2_FrmQuiSuisJe2.h"
#include "profile/c3_FrmQuiSuisJe3.h"
#include "profile/c4_FrmQuiSuisJe4.h"
#include "shell/EcranEtape.h"
#include "shell/Graphique.h"
#include "shell/Messages.h"
#include "shell/ZoneCliquable.h"
#include "shell/a1_FrmMDI.h"
#include "shell/a3_FrmLaBarAKo.h"
#include "shell/b1_FrmDepart.h"
#include "shell/b2_FrmOuvrir.h"
#include "shell/a4_FrmLogoKo.h"
#include "shell/b3_FrmPresentation.h"
#include "storage/VG.h"

#include <QApplication>
#include <QFileInfo>
#include <QCheckBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QPlainTextEdit>
#include <QToolButton>

class TstClavier : public TestFenetre {
    Q_OBJECT
private slots:
    // What the screens look like is not this test's subject: its windows do not draw.
    void initTestCase() { SansDessin::installer(); }
    void init();
    void cleanup();
    void focusALOuverture();
    void tabulationDUneEtape();
    void tabulationDUnDialogue();
    void entreeEtEchap();
    void filtresDesListesModifiables();
    void dateTapee_data();
    void dateTapee();
    void presentationFermee();
    void guideAuClavier();
    void petitEcran();
    void messagesEnParagraphes_data();
    void messagesEnParagraphes();
    void saisieAssezLarge();
    void etapesDuResultat_data();
    void etapesDuResultat();
    void dialoguesDesCharges_data();
    void dialoguesDesCharges();
    void dossierCompletAuClavier();

private:
    EcranEtape *ecran() const { return m_w->barre() ? m_w->barre()->ecran() : nullptr; }
    QWidget *focus() const { return m_w->focusWidget(); }
    QString nomFocus(QWidget *fenetre) const { return fenetre->focusWidget() ? fenetre->focusWidget()->objectName() : QString(); }
    void avancer();
    // A new simulation, steps 0 and 1 filled as little as they accept, up to step `etape`.
    void allerA(int etape);
    template <class T> T *dialogue() const { return m_w->findChild<T *>(); }
    // A new window on a simulation filled up to the budgets (products, charges of every dialog,
    // staff, a loan, the walk raised to step 11), open at step `etape`; the file is made once.
    void ouvrirRemplie(int etape);
    QString m_remplie;
};

namespace {

// The controls of `racine` that a user can act on and that are shown: each must be reached by Tab.
QList<QWidget *> controles(QWidget *racine)
{
    QList<QWidget *> liste;
    for (QWidget *w : racine->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(racine->window()) || !w->isEnabled() || qobject_cast<QScrollBar *>(w))
            continue;
        if (qobject_cast<QComboBox *>(w->parentWidget()))
            continue;   // a list's own box: the list takes the focus
        const bool cliquable = qobject_cast<ZoneCliquable *>(w) || qobject_cast<QAbstractButton *>(w);
        const bool saisie = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
                            || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QPlainTextEdit *>(w)
                            || qobject_cast<QAbstractItemView *>(w);
        if (cliquable || saisie)
            liste << w;
    }
    return liste;
}

// Whether `w` is in view in every scrolling area that holds it (one larger than the area: partly).
bool enVue(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        auto *zone = qobject_cast<QAbstractScrollArea *>(p);
        if (!zone)
            continue;
        const QRect vue = zone->viewport()->rect();
        const QRect r(w->mapTo(zone->viewport(), QPoint(0, 0)), w->size());
        if (!(r.width() > vue.width() || r.height() > vue.height() ? vue.intersects(r) : vue.contains(r))) {
            qWarning("%s out of view in %s: %d,%d %dx%d in %dx%d", qPrintable(w->objectName()),
                     qPrintable(zone->objectName()), r.x(), r.y(), r.width(), r.height(), vue.width(), vue.height());
            return false;
        }
    }
    return true;
}

// Tab from the focus of `fenetre` until the focus comes back: the controls in the order reached,
// each scrolled into view when Tab reaches it (empty when one is not).
QList<QWidget *> tourDeTab(QWidget *fenetre)
{
    QList<QWidget *> vus;
    QWidget *depart = fenetre->focusWidget();
    QWidget *w = depart;
    while (w && vus.size() < 400) {
        vus << w;
        QTest::keyClick(w, Qt::Key_Tab);
        w = fenetre->focusWidget();
        if (w && !enVue(w))
            return {};
        if (w == depart)
            break;
    }
    return vus;
}

QString noms(const QList<QWidget *> &liste)
{
    QStringList n;
    for (QWidget *w : liste)
        n << w->objectName();
    return n.join(QLatin1Char(' '));
}

// The controls of `racine` among `ordre` go in reading order: from one to the next, never back up
// to the left, nor left along one row (a next column starts higher up, to the right).
QString horsLecture(QWidget *racine, const QList<QWidget *> &ordre)
{
    QWidget *avant = nullptr;
    QPoint pa;
    for (QWidget *w : ordre) {
        if (!racine->isAncestorOf(w))
            continue;
        const QPoint p = w->mapTo(racine, QPoint(0, 0));
        if (avant) {
            const int rangee = 10;
            const bool remonte = p.y() < pa.y() - rangee && p.x() <= pa.x();
            const bool recule = std::abs(p.y() - pa.y()) <= rangee && p.x() < pa.x();
            if (remonte || recule)
                return QStringLiteral("%1 (%2,%3) after %4 (%5,%6)")
                    .arg(w->objectName()).arg(p.x()).arg(p.y()).arg(avant->objectName()).arg(pa.x()).arg(pa.y());
        }
        avant = w;
        pa = p;
    }
    return {};
}

} // namespace

void TstClavier::init()
{
    ouvrirFenetre();
}
void TstClavier::cleanup() { fermerFenetre(); }

void TstClavier::avancer()
{
    ecran()->PctApres->click();
    QApplication::processEvents();
}

void TstClavier::allerA(int etape)
{
    m_script.saisies << QStringLiteral("Essai");
    m_w->depart()->CmdNewPjt->click();
    QApplication::processEvents();
    for (int i = 0; i < etape; ++i) {
        if (auto *e0 = qobject_cast<c1_FrmQuiSuisJe1 *>(ecran()))
            e0->Combo1->setEditText(QStringLiteral("Durand"));
        if (auto *e1 = qobject_cast<c2_FrmQuiSuisJe2 *>(ecran())) {
            e1->Text6->setText(QStringLiteral("Société"));
            e1->Text2->setText(QStringLiteral("01/09/2026"));
            e1->Combo1->setCurrentIndex(1);
            emit e1->Combo1->activated(1);
            e1->ObjetSocial[1]->setChecked(true);
        }
        avancer();
    }
    QVERIFY(ecran());
    QCOMPARE(ecran()->index(), etape);
}

// ---- The focus when a step opens ----------------------------------------------------------------

void TstClavier::focusALOuverture()
{
    // The first field of each step, read off the screens from the top left: the surname list, the
    // company's name, the first "Évaluer" button, the capital's button, and on the balance sheet
    // (no field) the next-step arrow... whatever the screen, never the previous-step arrow.
    const char *premiers[] = {"Combo1", "Text6", "Command1", "CmdCapital"};
    allerA(0);
    for (int etape = 0; etape < 5; ++etape) {
        if (etape > 0) {
            if (auto *e0 = qobject_cast<c1_FrmQuiSuisJe1 *>(ecran()))
                e0->Combo1->setEditText(QStringLiteral("Durand"));
            if (auto *e1 = qobject_cast<c2_FrmQuiSuisJe2 *>(ecran())) {
                e1->Text6->setText(QStringLiteral("Société"));
                e1->Text2->setText(QStringLiteral("01/09/2026"));
                e1->Combo1->setCurrentIndex(1);
                emit e1->Combo1->activated(1);
                e1->ObjetSocial[1]->setChecked(true);
            }
            avancer();
        }
        QCOMPARE(ecran()->index(), etape);
        QVERIFY2(focus() && ecran()->isAncestorOf(focus()), qPrintable(QStringLiteral("step %1").arg(etape)));
        QVERIFY(focus() != ecran()->PctAvant);
        QCOMPARE(focus(), ecran()->premierChamp());
        if (etape < 4)
            QCOMPARE(focus()->objectName(), QString::fromLatin1(premiers[etape]));
    }
    // Back on step 0 by the arrow, then Space where the focus lands: the simulation stays open.
    ecran()->PctAvant->click();
    QCOMPARE(ecran()->index(), 3);
    for (int i = 0; i < 3; ++i)
        ecran()->PctAvant->click();
    QCOMPARE(ecran()->index(), 0);
    QTest::keyClick(focus(), Qt::Key_Space);
    QApplication::processEvents();
    QVERIFY(m_w->barre());
    QCOMPARE(ecran()->index(), 0);
}

// ---- Tab in reading order ------------------------------------------------------------------------

void TstClavier::tabulationDUneEtape()
{
    allerA(1);
    // Step 1 read from the top left: the left column, then the registered office on the right,
    // the guide's picture and link, the three buttons at the foot, then the bar, and round again.
    const QStringList attendu = {
        "Text6", "Text2", "Combo1", "ObjetSocial(0)", "ObjetSocial(1)", "ObjetSocial(2)", "ObjetSocial(3)",
        "Text3", "Text8", "Text9", "Text10", "Picture4", "Label4", "PctAvant", "Imprimer", "PctApres",
        "Label3(0)", "Label3(1)", "Label3(2)", "Label3(3)", "Label3(4)", "Label3(5)", "Label3(6)", "Label3(7)",
        "Label3(8)", "Label3(9)", "Label3(10)", "Label3(11)", "Label6(12)", "Text6"};
    QCOMPARE(focus()->objectName(), attendu.first());
    QStringList vu = {focus()->objectName()};
    for (int i = 1; i < attendu.size(); ++i) {
        QTest::keyClick(focus(), Qt::Key_Tab);
        vu << focus()->objectName();
    }
    QCOMPARE(vu, attendu);
    // Shift+Tab goes back the same way.
    QTest::keyClick(focus(), Qt::Key_Backtab);
    QCOMPARE(focus()->objectName(), QStringLiteral("Label6(12)"));
    QTest::keyClick(focus(), Qt::Key_Backtab);
    QCOMPARE(focus()->objectName(), QStringLiteral("Label3(11)"));

    // Enter on a step of the bar opens it, as a click does: step 0 (any step up to the flag).
    auto *e1 = qobject_cast<c2_FrmQuiSuisJe2 *>(ecran());
    QVERIFY(e1);
    m_w->barre()->Label3[0]->setFocus();
    QTest::keyClick(m_w->barre()->Label3[0], Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(ecran()->index(), 0);
}

void TstClavier::tabulationDUnDialogue()
{
    allerA(3);
    auto *e = qobject_cast<e1_FrmBilanPassif *>(ecran());
    QVERIFY(e);
    e->CmdEmprunt->click();
    QApplication::processEvents();
    auto *d = dialogue<e4_FrmBilanPassifEmp>();
    QVERIFY(d);
    // The loan dialog (648 pixels) is taller than this display's free area (533): it is as tall
    // as the area, and scrolls inside.
    const QRect libre = d->screen()->availableGeometry();
    QVERIFY(d->height() <= libre.height() - Graphique::CadreHauteur);
    QVERIFY(d->findChild<QScrollArea *>(QStringLiteral("defilement")));
    // Reading order: the loan's number, the left column, the right column, then the buttons.
    const QStringList attendu = {"CboEmp", "TxtOrgBq", "TxtDateDep", "TxtDurMois", "TxtMtEmp", "TxtMtTx",
                                 "TxtMtAss", "cmdvalidEmp", "cmdSupprEmp", "Command1", "CboEmp"};
    QCOMPARE(nomFocus(d), attendu.first());
    QStringList vu = {nomFocus(d)};
    for (int i = 1; i < attendu.size(); ++i) {
        QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
        vu << nomFocus(d);
        if (vu.last() == QLatin1String("Command1")) {
            // "Fermer" at the foot is scrolled into view when the focus reaches it.
            auto *defilement = d->findChild<QScrollArea *>(QStringLiteral("defilement"));
            const QRect vue = defilement->viewport()->rect();
            const QRect bouton(d->Command1->mapTo(defilement->viewport(), QPoint(0, 0)), d->Command1->size());
            QVERIFY(vue.contains(bouton));
        }
    }
    QCOMPARE(vu, attendu);
}

// ---- Enter presses the focused button; Escape closes a dialog ------------------------------------

void TstClavier::entreeEtEchap()
{
    allerA(2);
    auto *e = qobject_cast<d1_FrmBilanActif *>(ecran());
    QVERIFY(e);
    QCOMPARE(focus(), static_cast<QWidget *>(e->Command1));
    QTest::keyClick(focus(), Qt::Key_Return);
    QApplication::processEvents();
    QPointer<d2_FrmBilanActifInc> d2 = dialogue<d2_FrmBilanActifInc>();
    QVERIFY(d2);
    // In the dialog: Enter on "Valider" validates and closes it, as a click does.
    d2->Command1->setFocus();
    QTest::keyClick(d2->Command1, Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!d2);

    // Escape closes the loan dialog with the focus on its number list, which takes no key.
    avancer();
    auto *e1 = qobject_cast<e1_FrmBilanPassif *>(ecran());
    QVERIFY(e1);
    e1->CmdEmprunt->click();
    QApplication::processEvents();
    QPointer<e4_FrmBilanPassifEmp> d4 = dialogue<e4_FrmBilanPassifEmp>();
    QVERIFY(d4);
    QCOMPARE(d4->focusWidget(), static_cast<QWidget *>(d4->CboEmp));
    QTest::keyClick(d4->CboEmp, Qt::Key_Escape);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!d4);

    // Enter on the next-step arrow moves on.
    e1->PctApres->setFocus();
    QTest::keyClick(e1->PctApres, Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(ecran()->index(), 4);
}

// ---- Keystroke filters on editable lists -------------------------------------------------------

void TstClavier::filtresDesListesModifiables()
{
    allerA(2);
    auto *e = qobject_cast<d1_FrmBilanActif *>(ecran());
    e->Command4->click();
    QApplication::processEvents();
    auto *d5 = dialogue<d5_FrmBilanActifStkMat>();
    QVERIFY(d5);
    // Keys go to the list that has the focus, as the user types them, not to its line edit.
    auto taper = [](QWidget *boite, QLineEdit *ligne, const QString &touches) {
        boite->setFocus();
        ligne->selectAll();
        QTest::keyClicks(boite, touches);
    };
    taper(d5->prixht[0], d5->prixht[0], QStringLiteral("100"));
    taper(d5->Qtte[0], d5->Qtte[0]->lineEdit(), QStringLiteral("1x0"));
    QCOMPARE(d5->Qtte[0]->currentText(), QStringLiteral("10"));
    taper(d5->Montanttva[0], d5->Montanttva[0]->lineEdit(), QStringLiteral("5x.5.a"));
    QCOMPARE(d5->Montanttva[0]->currentText(), QStringLiteral("5,5"));
    // 100 x 10 = 1 000 before VAT; 5,5 % of it is 55: 1 055 with VAT.
    QCOMPARE(Currency::parse(d5->prixttc[0]->text().remove(QChar(0x202f)).remove(QChar(0x00a0)).remove(QLatin1Char(' '))),
             Currency::parse(QStringLiteral("1055")));
    d5->close();
    QApplication::processEvents();

    // A supplier's name: the apostrophe typed becomes a blank, as in every name box.
    avancer();
    auto *e1 = qobject_cast<e1_FrmBilanPassif *>(ecran());
    QVERIFY(e1);
    e1->CmdFrn->click();
    QApplication::processEvents();
    auto *frn = dialogue<e3_FrmBilanPassifFrn>();
    QVERIFY(frn);
    taper(frn->CboFournisseur, frn->CboFournisseur->lineEdit(), QStringLiteral("l'Atelier"));
    QCOMPARE(frn->CboFournisseur->currentText(), QStringLiteral("l Atelier"));
}

// ---- The date box --------------------------------------------------------------------------------

void TstClavier::dateTapee_data()
{
    QTest::addColumn<QString>("avant");   // the box's text, selected whole before typing
    QTest::addColumn<QString>("touches");
    QTest::newRow("avec des barres") << "" << "1/3/2027";
    QTest::newRow("chiffres seuls") << "" << "01032027";
    QTest::newRow("par-dessus une date") << "15/09/2026" << "01032027";
    QTest::newRow("par-dessus, avec des barres") << "15/09/2026" << "1/3/2027";
}

void TstClavier::dateTapee()
{
    QFETCH(QString, avant);
    QFETCH(QString, touches);
    allerA(1);
    auto *e = qobject_cast<c2_FrmQuiSuisJe2 *>(ecran());
    QVERIFY(e);
    e->Text6->setText(QStringLiteral("Société"));
    e->Combo1->setCurrentIndex(1);
    emit e->Combo1->activated(1);
    e->ObjetSocial[1]->setChecked(true);
    e->Text2->setText(avant);
    e->Text2->setFocus();
    e->Text2->selectAll();
    QTest::keyClicks(e->Text2, touches);
    // Each way gives the first of March 2027, shown day/month/year.
    QCOMPARE(e->Text2->text(), QStringLiteral("01/03/2027"));
    avancer();
    QCOMPARE(ecran()->index(), 2);
    QCOMPARE(Sql::valeur("SELECT PJT_date_societe FROM projet WHERE PJT_id = ?", {VG.PJT_id}).toString(),
             QStringLiteral("2027-03-01"));
}

// ---- The start screen after the presentation -----------------------------------------------------

void TstClavier::presentationFermee()
{
    m_w->depart()->CmdPresentVentorel->click();
    QApplication::processEvents();
    QVERIFY(m_w->presentation());
    SansDessin::dessiner();   // the presentation's first page is drawn in no other test
    m_w->presentation()->CmdRetour1->click();
    QApplication::processEvents();
    QVERIFY(!m_w->presentation());
    QCOMPARE(focus(), static_cast<QWidget *>(m_w->depart()->CmdNewPjt));

    // With the simulation list open: it stays over the logo, and has the focus.
    m_w->depart()->CmdOpenPjt->click();
    QApplication::processEvents();
    QVERIFY(m_w->liste());
    // The list opens with the focus in it: the arrows choose a line, Enter opens it.
    QCOMPARE(focus(), static_cast<QWidget *>(m_w->liste()->LstPjt));
    m_w->depart()->CmdPresentVentorel->click();
    QApplication::processEvents();
    m_w->presentation()->CmdRetour1->click();
    QApplication::processEvents();
    const QList<QMdiSubWindow *> pile = m_w->zone()->subWindowList(QMdiArea::StackingOrder);
    const auto rang = [&](QWidget *w) { return pile.indexOf(qobject_cast<QMdiSubWindow *>(w->parentWidget())); };
    QVERIFY(rang(m_w->liste()) > rang(static_cast<QWidget *>(m_w->logo())));
    QCOMPARE(focus(), static_cast<QWidget *>(m_w->liste()->LstPjt));
}

// ---- The guide viewer with Page Up and Page Down ---------------------------------------------------

void TstClavier::guideAuClavier()
{
    allerA(1);
    auto *e = qobject_cast<c2_FrmQuiSuisJe2 *>(ecran());
    e->Label4->setFocus();
    QTest::keyClick(e->Label4, Qt::Key_Return);
    QApplication::processEvents();
    auto *guide = dialogue<c3_FrmQuiSuisJe3>();
    QVERIFY(guide);
    guide->Picture2->click();   // the ACCRE pages
    QApplication::processEvents();
    auto *v = guide->findChild<c4_FrmQuiSuisJe4 *>();
    QVERIFY(v);
    SansDessin::dessiner();   // the guide's pages are drawn in no other test
    QCOMPARE(v->VScroll1->value(), 0);
    // A page down is the bar's page step (1000), twice; a page up comes back by one.
    QTest::keyClick(v, Qt::Key_PageDown);
    QTest::keyClick(v, Qt::Key_PageDown);
    QCOMPARE(v->VScroll1->value(), 2000);
    QTest::keyClick(v, Qt::Key_PageUp);
    QCOMPARE(v->VScroll1->value(), 1000);
    QTest::keyClick(v, Qt::Key_End);
    QCOMPARE(v->VScroll1->value(), v->VScroll1->maximum());
}

// ---- A main window lower than the step ------------------------------------------------------------

void TstClavier::petitEcran()
{
    // 1366 x 768 at 125 %: about 1093 x 614 pixels, less the title bar and the frame.
    m_w->resize(1080, 560);
    QApplication::processEvents();
    allerA(2);
    QScrollBar *vertical = m_w->zone()->verticalScrollBar();
    QVERIFY(vertical->maximum() > 0);
    // The next-step arrow gets the focus and is scrolled into view; so is "Retour au menu".
    ecran()->PctApres->setFocus();
    QApplication::processEvents();
    const QRect vue = m_w->zone()->viewport()->rect();
    auto visible = [&](QWidget *w) { return vue.contains(QRect(w->mapTo(m_w->zone()->viewport(), QPoint(0, 0)), w->size())); };
    QVERIFY(visible(ecran()->PctApres));
    QVERIFY(vertical->value() > 0);
    m_w->barre()->Label6_12->setFocus();
    QApplication::processEvents();
    QVERIFY(visible(m_w->barre()->Label6_12));
    // A click on the step (its frame takes the focus for a moment) leaves it scrolled where it is.
    vertical->setValue(vertical->maximum());
    ecran()->parentWidget()->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QCOMPARE(vertical->value(), vertical->maximum());
    // Scrolled, the bar and the step move together: the step stays beside the bar, level with it.
    QCOMPARE(ecran()->parentWidget()->y(), m_w->barre()->parentWidget()->y());
    // The next step opens at its top, beside the bar's top.
    ecran()->PctApres->click();
    QApplication::processEvents();
    QCOMPARE(ecran()->index(), 3);
    QCOMPARE(vertical->value(), 0);
    QCOMPARE(ecran()->parentWidget()->y(), 0);
    QCOMPARE(m_w->barre()->parentWidget()->y(), 0);
    // Scrolled down, a click on a step of the bar opens it: the press, which gives the focus to
    // the bar, does not scroll the step clicked from under the pointer.
    vertical->setValue(vertical->maximum());
    QApplication::processEvents();
    ZoneCliquable *etape2 = m_w->barre()->Label3[2];
    const QPoint centre = etape2->rect().center();
    QTest::mousePress(etape2, Qt::LeftButton, {}, centre);
    QCOMPARE(vertical->value(), vertical->maximum());
    QTest::mouseRelease(etape2, Qt::LeftButton, {}, centre);
    QApplication::processEvents();
    QCOMPARE(ecran()->index(), 2);
    // A larger window again: everything fits, nothing scrolls.
    m_w->resize(1280, 900);
    QApplication::processEvents();
    QCOMPARE(ecran()->parentWidget()->y(), m_w->barre()->parentWidget()->y());
}

// ---- Message texts wrap by themselves --------------------------------------------------------------

void TstClavier::messagesEnParagraphes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("montre");
    QTest::newRow("coupure dans une phrase")
        << "il est souhaitable dès le départ\nde constituer une trésorerie"
        << "il est souhaitable dès le départ de constituer une trésorerie";
    QTest::newRow("blanc en fin de ligne") << "déséquilibré, \nle total actif" << "déséquilibré, le total actif";
    QTest::newRow("liste apres deux-points")
        << "Il faut revoir : \n - soit le financement.\n - soit les besoins.\n"
        << QString::fromUtf8("Il faut revoir\u00A0: \n - soit le financement.\n - soit les besoins.\n");
    QTest::newRow("ligne vide et tirets") << "Attention    \n\n- le nom\n- la date" << "Attention    \n\n- le nom\n- la date";
    QTest::newRow("fin de phrase") << "projet.\nIl faut" << "projet.\nIl faut";
    QTest::newRow("espaces insecables")
        << "le dossier « sauvegardes »\na été vérifiée ; voulez-vous ? Attention !"
        << QString::fromUtf8("le dossier «\u00A0sauvegardes\u00A0» a été vérifiée\u00A0; voulez-vous\u00A0? Attention\u00A0!");
}

void TstClavier::messagesEnParagraphes()
{
    QFETCH(QString, texte);
    QFETCH(QString, montre);
    QCOMPARE(Messages::enParagraphes(texte), montre);
}

// The input box asking a new simulation's name is wide enough for the window manager to show
// its title whole (too narrow, "Nouvelle simulation" came out as "Nouve… lation").
void TstClavier::saisieAssezLarge()
{
    for (const QString &titre : {QStringLiteral("Nouvelle simulation"),
                                QStringLiteral("Un titre bien plus long que la question qu'il coiffe")}) {
        QInputDialog boite;
        Messages::preparerSaisie(boite, titre, QStringLiteral("Nom : "), QStringLiteral("Essai"));
        QCOMPARE(boite.windowTitle(), titre);
        QCOMPARE(boite.textValue(), QStringLiteral("Essai"));
        // The title's text plus at least three title-bar buttons of about 30 pixels, once shown:
        // the box's layout then sets its size from its controls.
        boite.show();
        QApplication::processEvents();
        SansDessin::dessiner();
        const int texte = QFontMetrics(boite.font()).horizontalAdvance(titre);
        QVERIFY2(boite.width() >= texte + 90, qPrintable(QStringLiteral("%1 < %2 + 90").arg(boite.width()).arg(texte)));
    }
}

// ---- Steps 5 to 11 and the charges' dialogs, on a filled simulation ------------------------------

void TstClavier::ouvrirRemplie(int etape)
{
    fermerFenetre();
    if (m_remplie.isEmpty()) {
        ouvrirFenetre();
        m_script.saisies << QStringLiteral("Rempli");
        m_w->depart()->CmdNewPjt->click();
        QApplication::processEvents();
        const Simulation::Identifiants ids{VG.PJT_id, VG.BIL_id, VG.CDR_id};
        VERIFIER_SQL({
            SimulationRentable::remplir(ids);
            Navigation::leverDrapeau(ids.PJT_id, 11);
        });
        fermerFenetre();
        m_remplie = garderBase(QStringLiteral("remplie"));
    }
    ouvrirFenetre(m_remplie);
    // 1366 x 768 at 125 %, in this test's screen scaled by 1,5: the steps scroll.
    m_w->resize(1080, 560);
    ouvrirSimulation(etape);
    QApplication::processEvents();
}

void TstClavier::etapesDuResultat_data()
{
    QTest::addColumn<int>("etape");
    QTest::addColumn<QString>("premier");
    QTest::newRow("5 produits") << 5 << "txtGetpdt";
    QTest::newRow("6 charges") << 6 << "Command9";
    QTest::newRow("7 seuil") << 7 << "Combo1";
    QTest::newRow("8 resultat") << 8 << "";
    QTest::newRow("9 encaissements") << 9 << "";
    QTest::newRow("10 decaissements") << 10 << "";
    QTest::newRow("11 tresorerie") << 11 << "Imprimer2";
}

void TstClavier::etapesDuResultat()
{
    QFETCH(int, etape);
    QFETCH(QString, premier);
    ouvrirRemplie(etape);
    EcranEtape *e = ecran();
    // The focus on the first field (a screen without one: its first control), never the arrow back.
    QCOMPARE(focus(), e->premierChamp());
    QVERIFY(focus() != e->PctAvant);
    if (!premier.isEmpty())
        QCOMPARE(focus()->objectName(), premier);
    // Lower than the window, the step opens at its top (its title in view) when its first
    // control is near the top or when it has no field at all.
    QVERIFY(m_w->zone()->verticalScrollBar()->maximum() > 0);
    if (focus()->mapTo(e, QPoint(0, 0)).y() < 200 || focus() == e->PctApres)
        QCOMPARE(m_w->zone()->verticalScrollBar()->value(), 0);
    // Tab goes round the step and the bar, each control scrolled into view, back to the start.
    const QList<QWidget *> tour = tourDeTab(m_w);
    QVERIFY2(!tour.isEmpty(), "a control out of view");
    QCOMPARE(m_w->focusWidget(), tour.first());
    QList<QWidget *> attendus = controles(e);
    attendus << m_w->barre()->ordreTabulation();
    for (QWidget *w : attendus)
        QVERIFY2(tour.contains(w), qPrintable(w->objectName() + QStringLiteral(" not reached: ") + noms(tour)));
    QVERIFY(tour.contains(m_w->barre()->Label6_12));
    // Read from the screen's top, that is from the control after "Retour au menu".
    QList<QWidget *> lecture = tour.mid(tour.indexOf(m_w->barre()->Label6_12) + 1);
    lecture << tour.mid(0, tour.indexOf(m_w->barre()->Label6_12));
    const QString faute = horsLecture(e, lecture);
    QVERIFY2(faute.isEmpty(), qPrintable(faute + QStringLiteral(" in ") + noms(tour)));
}

void TstClavier::dialoguesDesCharges_data()
{
    QTest::addColumn<QString>("bouton");     // the step's button that opens the dialog
    QTest::addColumn<QString>("lien");       // then these links or buttons of the dialogs, when not empty
    QTest::addColumn<QString>("dialogue");   // the dialog looked at
    QTest::newRow("achats") << "Command9" << "" << "g1b_FrmCpteResChaFou";
    QTest::newRow("services") << "Command8" << "" << "g1c_FrmCpteResChaServ";
    QTest::newRow("impots") << "Command7" << "" << "g1d_FrmCpteResChaImp";
    QTest::newRow("personnel") << "Command2" << "" << "g1f_FrmCpteResChaSal";
    QTest::newRow("personnel, ACCRE") << "Command2" << "Label2" << "g1i_FrmCpteResChaACCRE";
    QTest::newRow("personnel, contrats aides") << "Command2" << "LblContAid" << "g1g_FrmCpteResContAid";
    QTest::newRow("personnel, contrats aides, un contrat") << "Command2" << "LblContAid/CmdCIE" << "g1h_FrmCpteResContAid2";
    QTest::newRow("amortissements") << "Command1" << "" << "g1e_FrmCpteResDotAmo";
    QTest::newRow("amortissements, explication") << "Command1" << "Label8" << "g1j_FrmCpteResChaAmo";
}

void TstClavier::dialoguesDesCharges()
{
    QFETCH(QString, bouton);
    QFETCH(QString, lien);
    QFETCH(QString, dialogue);
    ouvrirRemplie(6);
    // Enter on the focused "Evaluer" opens its dialog, Enter on a focused link its guide.
    for (const QString &nom : QStringList{bouton} + lien.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // The step's button, then a control of a dialog open (over the main window).
        QWidget *cible = nullptr;
        for (QWidget *w : m_w->findChildren<QWidget *>(nom))
            if (w->isVisible() && (nom == bouton ? ecran()->isAncestorOf(w) : w->window() != m_w))
                cible = w;
        QVERIFY2(cible, qPrintable(nom));
        cible->setFocus();
        QTest::keyClick(cible, Qt::Key_Return);
        QApplication::processEvents();
    }
    QPointer<QWidget> d = m_w->findChild<QWidget *>(dialogue);
    QVERIFY(d);
    QVERIFY(d->isVisible() && d->isWindow());
    SansDessin::dessiner();   // the guides of these dialogs are drawn in no other test
    // Never larger than the screen.
    const QRect libre = d->screen()->availableGeometry();
    QVERIFY2(d->height() <= libre.height() - Graphique::CadreHauteur && d->width() <= libre.width(),
             qPrintable(QStringLiteral("%1 x %2").arg(d->width()).arg(d->height())));
    // The focus in the dialog; Tab goes round every control, each scrolled into view, in reading
    // order. Escape closes it from a list when it has one, from its last control otherwise (from
    // the dialog itself when it only shows text).
    QWidget *ici = d;
    if (const QList<QWidget *> tous = controles(d); !tous.isEmpty()) {
        QVERIFY(d->focusWidget());
        QVERIFY(d->isAncestorOf(d->focusWidget()));
        const QList<QWidget *> tour = tourDeTab(d);
        QVERIFY2(!tour.isEmpty(), "a control out of view");
        for (QWidget *w : tous)
            QVERIFY2(tour.contains(w), qPrintable(w->objectName() + QStringLiteral(" not reached: ") + noms(tour)));
        const QString faute = horsLecture(d, tour);
        QVERIFY2(faute.isEmpty(), qPrintable(faute + QStringLiteral(" in ") + noms(tour)));
        ici = tour.last();
        for (QWidget *w : tour)
            if (qobject_cast<QComboBox *>(w))
                ici = w;
    }
    ici->setFocus();
    QTest::keyClick(ici, Qt::Key_Escape);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!d || !d->isVisible());
}

void TstClavier::dossierCompletAuClavier()
{
    ouvrirRemplie(11);
    auto *e = qobject_cast<h3_FrmplanTresorerie *>(ecran());
    QVERIFY(e);
    // Tab from the first control reaches the button; Enter saves the whole plan as a PDF file.
    QTest::keyClick(focus(), Qt::Key_Tab);
    QCOMPARE(focus(), static_cast<QWidget *>(e->DossierComplet));
    const QString pdf = m_dossier.filePath(QStringLiteral("plan.pdf"));
    m_script.fichiers << pdf;
    QTest::keyClick(focus(), Qt::Key_Return);
    QApplication::processEvents();
    QVERIFY(m_script.fichiers.isEmpty());
    QVERIFY(QFileInfo(pdf).size() > 0);
}

// At 150 % display scaling: the test screen (800 x 800 pixels) is then 533 pixels high, lower
// than the loan dialog.
int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    TstClavier t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}
#include "tst_clavier.moc"
