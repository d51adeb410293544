// The navigation bar, the progress flag and the simulation list, driven offscreen.
#include "TestFenetre.h"
#include "profile/c1_FrmQuiSuisJe1.h"
#include "profile/c2_FrmQuiSuisJe2.h"
#include "balance/d1_FrmBilanActif.h"
#include "balance/logic/ActifSaisie.h"
#include "balance/d2_FrmBilanActifInc.h"
#include "balance/e4_FrmBilanPassifEmp.h"
#include <QAbstractButton>
#include <QLabel>
#include "shell/Action.h"
#include "shell/EcranEtape.h"
#include "shell/Graphique.h"
#include "shell/Messages.h"
#include "shell/ZoneCliquable.h"
#include "shell/a1_FrmMDI.h"
#include "shell/a3_FrmLaBarAKo.h"
#include "shell/b1_FrmDepart.h"
#include "shell/b2_FrmOuvrir.h"
#include "shell/b3_FrmPresentation.h"
#include "shell/logic/Navigation.h"
#include "shell/logic/Simulation.h"
#include "storage/VG.h"

#include <QApplication>
#include <QDir>
#include <memory>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include "shell/logic/ModeleSimulations.h"
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QPushButton>
#include <QToolButton>

using Graphique::tw;

class TstNavigation : public TestFenetre {
    Q_OBJECT
private slots:
    // What the screens look like is not this test's subject: its windows do not draw.
    void initTestCase() { SansDessin::installer(); }
    void init();
    void cleanup();
    void libelles();
    void drapeauLimiteLesEtapes();
    void avancerEtReculerNeBaissentPasLeDrapeau();
    void survol();
    void retourAuMenu();
    void titreNommeLaSimulationOuverte();
    void sortieGardeLaSaisie_data();
    void textesOrthographies_data();
    void textesOrthographies();
    void sortieGardeLaSaisie();
    void drapeauIllisible();
    void listeOuvreLaSimulationChoisie();
    void creerEtOuvrirRemplissentToutLeContexte();
    void listeSupprimeLaSimulationChoisie();
    void listeSansSelectionEtLignesSansNom();
    void echapRevientAuDepart();
    void listeParPages();
    void listeIllisible_data();
    void listeIllisible();
    void listeDoubleClicOuvreUneFois();
    void valeurEtrangereNommeeAvantOuverture();
    void listeSeFermeParSaCroix();
    void fichierEndommageOffreLaSauvegarde_data();
    void fichierEndommageOffreLaSauvegarde();
    void fermetureSurFichierDeplace_data();
    void fermetureSurFichierDeplace();

private:
    // Creates a simulation through the start screen.
    void creer(const QString &nom);
    // Steps 0 and 1 want their data before moving on: the least they accept.
    void remplir(EcranEtape *e);
    int etapeAffichee() const { return m_w->barre()->ecran() ? m_w->barre()->ecran()->index() : -1; }
};

void TstNavigation::init()
{
    ouvrirFenetre();
}

void TstNavigation::cleanup()
{
    fermerFenetre();
}

void TstNavigation::creer(const QString &nom)
{
    if (!m_w->depart()) {
        m_w->barre()->Command1_Click();
        QApplication::processEvents();
    }
    m_script.saisies << nom;
    QVERIFY(m_w->depart()->CmdNewPjt_Click());
    QApplication::processEvents();
}

void TstNavigation::remplir(EcranEtape *e)
{
    if (auto *c1 = qobject_cast<c1_FrmQuiSuisJe1 *>(e))
        c1->Combo1->setEditText(QStringLiteral("Durand"));
    if (auto *c2 = qobject_cast<c2_FrmQuiSuisJe2 *>(e)) {
        c2->Text6->setText(QStringLiteral("Société"));
        c2->Text2->setText(QStringLiteral("01/09/2026"));
        c2->Combo1->setCurrentIndex(0);
        c2->ObjetSocial[0]->setChecked(true);
    }
}

void TstNavigation::libelles()
{
    creer("A");
    a3_FrmLaBarAKo *b = m_w->barre();
    QCOMPARE(b->Label3[2]->text(), QString(19, ' ') + "Mon actif");
    QCOMPARE(b->Label3[8]->text(), QStringLiteral("Mon compte de résultat  sur 3 ans"));
    QCOMPARE(b->Label6_12->text(), QStringLiteral("Retour au menu"));
    QCOMPARE(b->parentWidget()->width(), tw(2800));
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(b->Label3[i]->objectName(), QStringLiteral("Label3(%1)").arg(i));
        QCOMPARE(b->Image3[i]->y(), tw(840 + 720 * i));
        QCOMPARE(b->Label3[i]->geometry().topLeft(), QPoint(tw(840), tw(960 + 720 * i)));
        QCOMPARE(b->Label3[i]->font().bold(), i == 0);
    }
    // The step screen sits beside the bar, its buttons at their places.
    EcranEtape *e = b->ecran();
    QCOMPARE(e->parentWidget()->x(), tw(2800));
    QCOMPARE(e->PctApres->pos(), QPoint(tw(7460), tw(9140)));
    QCOMPARE(e->PctAvant->pos(), QPoint(tw(3620), tw(9140)));
    QCOMPARE(e->Imprimer->pos(), QPoint(tw(5480), tw(9040)));
}

void TstNavigation::drapeauLimiteLesEtapes()
{
    creer("A");
    a3_FrmLaBarAKo *b = m_w->barre();
    for (int i = 1; i < 12; ++i) {
        b->Image3_Click(i);
        QCOMPARE(etapeAffichee(), 0);
    }
    EcranEtape *avant = b->ecran();
    b->Label3_Click(0);                           // reloads step 0
    QApplication::processEvents();
    QVERIFY(b->ecran() != avant);
    QCOMPARE(etapeAffichee(), 0);

    Sql::executer("UPDATE projet SET PJT_drapeau = 5 WHERE PJT_id = ?", {VG.PJT_id});
    for (int i = 0; i < 12; ++i) {
        b->Image3_Click(i);
        QCOMPARE(etapeAffichee(), i <= 5 ? i : 5);
        QCOMPARE(b->indexprec, i <= 5 ? i : 5);
    }
    // The step shown is the only bold, black caption.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(b->Label3[i]->font().bold(), i == 5);
}

void TstNavigation::avancerEtReculerNeBaissentPasLeDrapeau()
{
    creer("A");
    a3_FrmLaBarAKo *b = m_w->barre();
    // Forward from each step in turn raises the flag one by one.
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(etapeAffichee(), k);
        remplir(b->ecran());
        b->ecran()->PctApres->click();
        QApplication::processEvents();
        QCOMPARE(Navigation::lireDrapeau(VG.PJT_id), k + 1);
    }
    QCOMPARE(etapeAffichee(), 5);
    // Back to step 1 by the arrows, then forward again: the flag stays at 5.
    for (int k = 5; k > 1; --k) {
        b->ecran()->PctAvant->click();
        QApplication::processEvents();
    }
    QCOMPARE(etapeAffichee(), 1);
    b->ecran()->PctApres->click();
    QApplication::processEvents();
    QCOMPARE(etapeAffichee(), 2);
    QCOMPARE(Navigation::lireDrapeau(VG.PJT_id), 5);
    // Step 0's back arrow returns to the start screen.
    b->Image3_Click(0);
    b->ecran()->PctAvant->click();
    QApplication::processEvents();
    QVERIFY(!m_w->barre());
    QVERIFY(m_w->depart());
    QCOMPARE(VG.PJT_id, 0);
}

void TstNavigation::survol()
{
    creer("A");
    a3_FrmLaBarAKo *b = m_w->barre();
    const int k = 3;
    b->Image3_MouseMove(k);
    QCOMPARE(b->EtatSurvol, 1);
    QCOMPARE(b->IndexSurvol, k);
    QCOMPARE(b->Label3[k]->pos(), QPoint(tw(840) + tw(400), tw(960 + 720 * k) + tw(200)));
    QCOMPARE(b->Image3[k + 1]->y(), tw(840 + 720 * k) + tw(1120));
    // The next caption is placed from the hovered caption after its move: 960 + 720k + 200,
    // then + 960, so it stays 160 twips below its bullet's top (840 + 720k + 1120) as in the
    // standard layout's 120, not above it.
    QCOMPARE(b->Label3[k + 1]->y(), tw(960 + 720 * k) + tw(200) + tw(960));
    QVERIFY(b->Label3[k + 1]->y() > b->Image3[k + 1]->y());
    for (int i = k + 2; i < 12; ++i) {
        QCOMPARE(b->Image3[i]->y(), b->Image3[i - 1]->y() + tw(720));
        QCOMPARE(b->Label3[i]->y(), b->Label3[i - 1]->y() + tw(720));
    }
    for (int i = 0; i < k; ++i)
        QCOMPARE(b->Image3[i]->y(), tw(840 + 720 * i));
    QVERIFY(b->Label3[k]->font().bold());
    QCOMPARE(b->Image3[k]->width(), tw(1125));

    // The same bullet again changes nothing: a label moved by hand stays where it is.
    b->Label3[k]->move(1, 1);
    b->Image3_MouseMove(k);
    QCOMPARE(b->Label3[k]->pos(), QPoint(1, 1));

    // Over the background once: the standard layout comes back.
    b->Form_MouseMove();
    QCOMPARE(b->EtatSurvol, 3);
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(b->Image3[i]->y(), tw(840 + 720 * i));
        QCOMPARE(b->Label3[i]->pos(), QPoint(tw(840), tw(960 + 720 * i)));
        QCOMPARE(b->Label3[i]->font().bold(), i == 0);
    }
    // The last bullet has no next step to move: only its caption moves.
    b->Image3_MouseMove(11);
    QCOMPARE(b->Label3[11]->pos(), QPoint(tw(840) + tw(400), tw(960 + 720 * 11) + tw(200)));
    for (int i = 0; i < 11; ++i)
        QCOMPARE(b->Image3[i]->y(), tw(840 + 720 * i));

    // Over a caption: pictures and fonts only, positions kept.
    b->Form_MouseMove();
    b->Label3_MouseMove(6);
    QCOMPARE(b->EtatSurvol, 2);
    QVERIFY(b->Label3[6]->font().bold());
    QCOMPARE(b->Label3[6]->pos(), QPoint(tw(840), tw(960 + 720 * 6)));
}

void TstNavigation::retourAuMenu()
{
    creer("A");
    QVERIFY(VG.PJT_id != 0);
    m_w->barre()->Command1_Click();
    QApplication::processEvents();
    QVERIFY(!m_w->barre());
    QVERIFY(m_w->logo());
    QVERIFY(m_w->depart());
    QCOMPARE(VG.PJT_id, 0);
    QCOMPARE(VG.BIL_id, 0);
    QCOMPARE(VG.CDR_id, 0);
    QCOMPARE(VG.UTI_id, 0);
    QCOMPARE(VG.CAP_id, 0);
    QCOMPARE(m_w->zone()->subWindowList().size(), 2);   // the logo and the start screen only
}

void TstNavigation::titreNommeLaSimulationOuverte()
{
    // The caption follows the simulation open, not the last one created.
    const QString jour = QDate::currentDate().toString("dd/MM/yyyy");
    creer("Boulangerie");
    const int boulangerie = VG.PJT_id;
    Sql::executer("UPDATE projet SET PJT_date_projet = '2025-03-02' WHERE PJT_id = ?", {boulangerie});
    creer("Fournil");
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Projet Fournil, créé le ") + jour);
    m_w->barre()->Command1_Click();
    QApplication::processEvents();
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Ventorel"));

    m_w->depart()->CmdOpenPjt->click();
    b2_FrmOuvrir *l = m_w->liste();
    l->LstPjt->setCurrentIndex(l->modele()->index(0, 0));
    l->CmdValidPjt->click();
    QApplication::processEvents();
    QCOMPARE(VG.PJT_id, boulangerie);
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Projet Boulangerie, créé le 02/03/2025"));
    m_w->barre()->Command1_Click();
    QApplication::processEvents();
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Ventorel"));
}

void TstNavigation::sortieGardeLaSaisie_data()
{
    QTest::addColumn<int>("etape");
    QTest::addColumn<QString>("sortie");
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("attendu");   // what is stored afterwards; "REFUS": told, still on the step
    for (const char *sortie : {"autre etape", "meme etape", "menu", "fleche arriere", "fermeture"}) {
        QTest::addRow("ville, %s", sortie) << 0 << sortie << "Villeurbanne" << "Villeurbanne";
        QTest::addRow("tresorerie, %s", sortie) << 2 << sortie << "10000" << "10000";
        QTest::addRow("tresorerie refusee, %s", sortie) << 2 << sortie << "mille" << "REFUS";
    }
    QTest::newRow("nom vide, menu") << 0 << "menu" << "" << "REFUS";
    QTest::newRow("nom vide, fermeture") << 0 << "fermeture" << "" << "REFUS";
}

void TstNavigation::sortieGardeLaSaisie()
{
    QFETCH(int, etape);
    QFETCH(QString, sortie);
    QFETCH(QString, saisie);
    QFETCH(QString, attendu);
    creer("A");
    const int pjt = VG.PJT_id, bil = VG.BIL_id;
    // Step 0 written once as "Lyon"; the flag lets steps 0 to 2 open.
    auto *c1 = qobject_cast<c1_FrmQuiSuisJe1 *>(m_w->barre()->ecran());
    c1->Combo1->setEditText(QStringLiteral("Durand"));
    c1->Text4->setText(QStringLiteral("Lyon"));
    c1->PctApres->click();
    QApplication::processEvents();
    Sql::executer("UPDATE projet SET PJT_drapeau = 2 WHERE PJT_id = ?", {pjt});
    m_w->barre()->Image3_Click(etape);
    QApplication::processEvents();
    QCOMPARE(etapeAffichee(), etape);
    m_script.appels.clear();

    if (etape == 0) {
        auto *e = qobject_cast<c1_FrmQuiSuisJe1 *>(m_w->barre()->ecran());
        QCOMPARE(e->Text4->text(), QStringLiteral("Lyon"));
        if (attendu == "REFUS")
            e->Combo1->setEditText(QString());
        else
            e->Text4->setText(saisie);
    } else {
        auto *e = qobject_cast<d1_FrmBilanActif *>(m_w->barre()->ecran());
        e->txtGetNomP->setText(saisie);
    }

    if (sortie == "autre etape")
        m_w->barre()->Label3_Click(1);
    else if (sortie == "meme etape")
        m_w->barre()->Image3_Click(etape);
    else if (sortie == "menu")
        m_w->barre()->Command1_Click();
    else if (sortie == "fleche arriere")
        m_w->barre()->ecran()->PctAvant->click();
    else
        QVERIFY(m_w->close() == (attendu != "REFUS"));
    QApplication::processEvents();

    if (attendu == "REFUS") {
        QCOMPARE(m_script.appels.size(), 1);     // the user is told which value is refused
        QVERIFY(m_w->barre());
        QCOMPARE(etapeAffichee(), etape);
        QVERIFY(m_w->isVisible());
    } else {
        QVERIFY2(m_script.appels.isEmpty(), qPrintable(m_script.appels.value(0).texte));
    }
    if (etape == 0) {
        const QString ville = Sql::valeur("SELECT UTI_ville FROM utilisateur u JOIN projet p ON p.PJT_UTI_id = u.UTI_id "
                                          "WHERE p.PJT_id = ?", {pjt}).toString();
        QCOMPARE(ville, attendu == "REFUS" ? QStringLiteral("Lyon") : attendu);
    } else {
        VERIFIER_SQL(QCOMPARE(Actif::lireTresorerie(bil), attendu == "REFUS" ? Currency() : *Currency::parse(attendu)));
    }
    // Leaving is not moving on: the flag stays where it was.
    QCOMPARE(Sql::valeur("SELECT PJT_drapeau FROM projet WHERE PJT_id = ?", {pjt}).toInt(), 2);
}

void TstNavigation::textesOrthographies_data()
{
    QTest::addColumn<QString>("ecran");
    QTest::addColumn<QString>("texte");
    QTest::newRow("prenom") << "0" << QStringLiteral("Prénom");
    QTest::newRow("age") << "0" << QStringLiteral("Âge");
    QTest::newRow("financieres") << "2" << QStringLiteral("Financières");
    QTest::newRow("evaluer actif") << "2" << QStringLiteral("Évaluer");
    QTest::newRow("evaluer passif") << "3" << QStringLiteral("Évaluer");
    QTest::newRow("apports sur 5 ans") << "3" << QStringLiteral("Montant des apports sur 5 ans : ");
    QTest::newRow("tva sur immobilisations") << "4" << QStringLiteral("Sur immobilisations");
    QTest::newRow("taux de tva") << "immobilisations" << QStringLiteral("à 19,6 % ?");
    QTest::newRow("echeance") << "emprunts" << QStringLiteral("Échéance N°");
}

void TstNavigation::textesOrthographies()
{
    QFETCH(QString, ecran);
    QFETCH(QString, texte);
    creer("A");
    Sql::executer("UPDATE projet SET PJT_drapeau = 5 WHERE PJT_id = ?", {VG.PJT_id});
    std::unique_ptr<QWidget> dialogue;
    QWidget *w = nullptr;
    if (ecran == "immobilisations") {
        auto d = std::make_unique<d2_FrmBilanActifInc>();
        d->charger();
        dialogue = std::move(d);
        w = dialogue.get();
    } else if (ecran == "emprunts") {
        auto d = std::make_unique<e4_FrmBilanPassifEmp>();
        d->charger();
        dialogue = std::move(d);
        w = dialogue.get();
    } else {
        m_w->barre()->Image3_Click(ecran.toInt());
        QCOMPARE(etapeAffichee(), ecran.toInt());
        w = m_w->barre()->ecran();
    }
    QStringList textes;
    for (const QLabel *l : w->findChildren<QLabel *>())
        textes << l->text();
    for (const QAbstractButton *b : w->findChildren<QAbstractButton *>())
        textes << b->text();
    QVERIFY2(textes.contains(texte), qPrintable(textes.join(" | ")));
}

void TstNavigation::drapeauIllisible()
{
    creer("A");
    Sql::executer("UPDATE projet SET PJT_drapeau = 3 WHERE PJT_id = ?", {VG.PJT_id});
    Sql::executer("ALTER TABLE projet RENAME COLUMN PJT_drapeau TO PJT_autre");
    m_w->barre()->Image3_Click(2);
    QCOMPARE(etapeAffichee(), 0);
    QCOMPARE(m_script.appels.size(), 2);
    QVERIFY(m_script.appels[1].texte.startsWith(QStringLiteral("Erreur inconnue n°: ")));
    QCOMPARE(m_script.appels[1].titre, QStringLiteral("Message"));
    m_w->barre()->Image3_Click(0);               // step 0 still opens
    QCOMPARE(etapeAffichee(), 0);
}

void TstNavigation::listeOuvreLaSimulationChoisie()
{
    // Two simulations with the same name on the same day, a third with a personal-capital row.
    creer("Double");
    const int premier = VG.PJT_id;
    creer("Double");
    const int second = VG.PJT_id;
    const int cdrSecond = VG.CDR_id, bilSecond = VG.BIL_id;
    creer("Avec capital");
    const int cap = Sql::inserer("INSERT INTO capital (CAP_BIL_id, CAP_TCA_id) VALUES (?, 1)", {VG.BIL_id});
    const int uti = Sql::inserer("INSERT INTO utilisateur (UTI_nom) VALUES ('Durand')");
    Sql::executer("UPDATE projet SET PJT_UTI_id = ?, PJT_drapeau = 7 WHERE PJT_id = ?", {uti, VG.PJT_id});
    const int troisieme = VG.PJT_id;
    m_w->barre()->Command1_Click();
    QApplication::processEvents();

    m_w->depart()->CmdOpenPjt->click();
    b2_FrmOuvrir *l = m_w->liste();
    QVERIFY(l);
    QCOMPARE(l->windowTitle(), QStringLiteral("Ouverture d'un projet"));
    QCOMPARE(l->Label1->text(), QStringLiteral("     Date               Nom du projet"));
    QCOMPARE(l->modele()->rowCount(), 3);
    const QString jour = QDate::currentDate().toString("dd/MM/yyyy");
    QCOMPARE(l->modele()->index(1, 0).data().toString(), jour + "    Double");
    QCOMPARE(l->modele()->index(2, 2).data().toString(), QStringLiteral("Avec capital"));
    QCOMPARE(l->modele()->index(0, 1).data().toString(), jour);

    // The second "Double" line opens the second simulation, not the first.
    l->LstPjt->setCurrentIndex(l->modele()->index(1, 0));
    QCOMPARE(l->LstNom->currentIndex().row(), 1);
    l->CmdValidPjt->click();
    QApplication::processEvents();
    QCOMPARE(VG.PJT_id, second);
    QVERIFY(VG.PJT_id != premier);
    QCOMPARE(VG.BIL_id, bilSecond);
    QCOMPARE(VG.CDR_id, cdrSecond);
    QCOMPARE(VG.UTI_id, 0);
    QCOMPARE(VG.CAP_id, 0);
    QVERIFY(!m_w->liste());
    QVERIFY(!m_w->depart());
    QCOMPARE(etapeAffichee(), 0);

    // The third reopens on step 0 with its entrepreneur and capital; steps up to 7 open.
    m_w->barre()->Command1_Click();
    QApplication::processEvents();
    m_w->depart()->CmdOpenPjt->click();
    m_w->liste()->LstPjt->setCurrentIndex(m_w->liste()->modele()->index(2, 0));
    emit m_w->liste()->LstPjt->doubleClicked(m_w->liste()->modele()->index(2, 0));
    QApplication::processEvents();
    QCOMPARE(VG.PJT_id, troisieme);
    QCOMPARE(VG.UTI_id, uti);
    QCOMPARE(VG.CAP_id, cap);
    QCOMPARE(etapeAffichee(), 0);
    m_w->barre()->Image3_Click(7);
    QCOMPARE(etapeAffichee(), 7);
    m_w->barre()->Image3_Click(8);
    QCOMPARE(etapeAffichee(), 7);
}

void TstNavigation::creerEtOuvrirRemplissentToutLeContexte()
{
    // A: an entrepreneur and a personal-capital row, opened from the list.
    creer("A");
    const int a = VG.PJT_id;
    const int capA = Sql::inserer("INSERT INTO capital (CAP_BIL_id, CAP_TCA_id) VALUES (?, 1)", {VG.BIL_id});
    const int utiA = Sql::inserer("INSERT INTO utilisateur (UTI_nom) VALUES ('Durand')");
    Sql::executer("UPDATE projet SET PJT_UTI_id = ? WHERE PJT_id = ?", {utiA, a});
    m_w->barre()->Command1_Click();
    QApplication::processEvents();
    m_w->depart()->CmdOpenPjt->click();
    m_w->liste()->LstPjt->setCurrentIndex(m_w->liste()->modele()->index(0, 0));
    m_w->liste()->CmdValidPjt->click();
    QApplication::processEvents();
    QCOMPARE(VG.PJT_id, a);
    QCOMPARE(VG.CAP_id, capA);
    QCOMPARE(VG.UTI_id, utiA);

    // B created while VG still holds A's identifiers (creating must not count on the start
    // screen having emptied them): every one is B's, none is A's.
    m_w->barre()->Command1_Click();
    QApplication::processEvents();
    QVERIFY(Simulation::ouvrirContexte(a));
    creer("B");
    const int b = VG.PJT_id;
    QVERIFY(b != a);
    QCOMPARE(VG.BIL_id, Sql::valeur("SELECT BIL_id FROM bilan WHERE BIL_PJT_id = ?", {b}).toInt());
    QCOMPARE(VG.CDR_id, Sql::valeur("SELECT min(CDR_id) FROM compte_resultat WHERE CDR_PJT_id = ?", {b}).toInt());
    QCOMPARE(VG.UTI_id, 0);
    QCOMPARE(VG.CAP_id, 0);
    const ContexteSimulation apresCreation = VG;

    // B opened from the list: the same five identifiers as right after creating it.
    m_w->barre()->Command1_Click();
    QApplication::processEvents();
    QVERIFY(Simulation::ouvrirContexte(a));
    m_w->depart()->CmdOpenPjt->click();
    QCOMPARE(m_w->liste()->modele()->index(1, 2).data().toString(), QStringLiteral("B"));
    m_w->liste()->LstPjt->setCurrentIndex(m_w->liste()->modele()->index(1, 0));
    m_w->liste()->CmdValidPjt->click();
    QApplication::processEvents();
    QCOMPARE(VG.PJT_id, apresCreation.PJT_id);
    QCOMPARE(VG.BIL_id, apresCreation.BIL_id);
    QCOMPARE(VG.CDR_id, apresCreation.CDR_id);
    QCOMPARE(VG.UTI_id, apresCreation.UTI_id);
    QCOMPARE(VG.CAP_id, apresCreation.CAP_id);
    QCOMPARE(etapeAffichee(), 0);
}

void TstNavigation::listeSupprimeLaSimulationChoisie()
{
    creer("Double");
    const int premier = VG.PJT_id;
    const int bilPremier = VG.BIL_id;
    creer("Double");
    const int second = VG.PJT_id, bilSecond = VG.BIL_id, cdrSecond = VG.CDR_id;
    // Give the second simulation a row in every table it can own.
    const int cap = Sql::inserer("INSERT INTO capital (CAP_BIL_id, CAP_TCA_id) VALUES (?, 1)", {bilSecond});
    Sql::executer("INSERT INTO associe (ASS_nom, ASS_CAP_id) VALUES ('A', ?)", {cap});
    Sql::executer("INSERT INTO stock (STK_type, STK_nom, STK_montantht, STK_montantttc, STK_BIL_id) VALUES ('1', 'S', 0, 0, ?)", {bilSecond});
    Sql::executer("INSERT INTO dette_fourn (DFO_nom, DFO_BIL_id, DFO_TDF_id) VALUES ('F', ?, 1)", {bilSecond});
    Sql::executer("INSERT INTO emprunt (EMT_DateDep, EMT_montant, EMT_taux, EMT_duree, EMT_BIL_id) VALUES ('2026-01-01', 0, 0, 12, ?)", {bilSecond});
    Sql::executer("INSERT INTO employe (EMP_nom, EMP_type, EMP_remuneration, EMP_taux, EMP_PJT_id) VALUES ('E', 2, 0, 0, ?)", {second});
    Sql::executer("INSERT INTO produit (PDT_nom, PDT_nb, PDT_prix_de_vente, PDT_cout_de_revient, PDT_marge_unitaire, PDT_ca_produit, PDT_taux_de_marge, PDT_CDR_id) VALUES ('P', 1, 0, 0, 0, 0, 0, ?)", {cdrSecond});
    Sql::executer("INSERT INTO prestation_service (PDS_nb_heure, PDS_taux_horaire, PDS_ca_prestation, PDS_CDR_id) VALUES (1, 0, 0, ?)", {cdrSecond + 2});
    Sql::executer("INSERT INTO charge (CHA_nom, CHA_montant, CHA_taxe, CHA_CCH_id, CHA_CDR_id) VALUES ('CHA_eau', 0, 1.196, 1, ?)", {cdrSecond + 1});
    m_w->barre()->Command1_Click();
    QApplication::processEvents();

    m_w->depart()->CmdOpenPjt->click();
    b2_FrmOuvrir *l = m_w->liste();
    l->LstPjt->setCurrentIndex(l->modele()->index(1, 0));
    m_script.reponses << false;                  // No: nothing deleted
    l->CmdSupprPjt->click();
    QCOMPARE(m_script.appels.last().titre, QStringLiteral("Message :"));
    QCOMPARE(m_script.appels.last().texte, QStringLiteral("Voulez-vous vraiment supprimer ce projet et l'ensemble de ses enregistrements ?"));
    QCOMPARE(Outils::compter("projet"), 2);

    l->LstPjt->setCurrentIndex(l->modele()->index(1, 0));
    m_script.reponses << true;
    l->CmdSupprPjt->click();
    QCOMPARE(l->modele()->rowCount(), 1);
    QCOMPARE(l->modele()->index(0, 0).data(Qt::UserRole).toInt(), premier);
    QCOMPARE(Outils::compter("projet", "PJT_id", second), 0);
    QCOMPARE(Outils::compter("bilan", "BIL_PJT_id", second), 0);
    QCOMPARE(Outils::compter("compte_resultat", "CDR_PJT_id", second), 0);
    QCOMPARE(Outils::compter("immo", "IMO_BIL_id", bilSecond), 0);
    for (const char *t : {"capital", "associe", "stock", "dette_fourn", "emprunt", "employe", "produit", "prestation_service", "charge"})
        QVERIFY2(Outils::compter(t) == 0, t);
    // The first simulation is whole.
    QCOMPARE(Outils::compter("bilan", "BIL_PJT_id", premier), 1);
    QCOMPARE(Outils::compter("compte_resultat", "CDR_PJT_id", premier), 3);
    QCOMPARE(Outils::compter("immo", "IMO_BIL_id", bilPremier), 14);
    QCOMPARE(Outils::compter("immo"), 14);
}

void TstNavigation::listeSansSelectionEtLignesSansNom()
{
    m_w->depart()->CmdOpenPjt->click();
    b2_FrmOuvrir *l = m_w->liste();
    QCOMPARE(l->modele()->rowCount(), 0);
    l->CmdValidPjt->click();
    QCOMPARE(m_script.appels.last().titre, QStringLiteral("Attention !"));
    QCOMPARE(m_script.appels.last().texte, QStringLiteral("Veuillez sélectionner un projet."));
    l->CmdSupprPjt->click();
    QCOMPARE(m_script.appels.last().titre, QStringLiteral("Message"));
    QCOMPARE(m_script.appels.last().texte, QStringLiteral("Il faut remplir tous les champs."));

    // A projet row without name or date is listed readably and can be deleted.
    Navigation::assurerProjet(77);
    l->load();
    QCOMPARE(l->modele()->rowCount(), 1);
    QCOMPARE(l->modele()->index(0, 0).data().toString(), QStringLiteral("(sans date)    (sans nom)"));
    l->LstPjt->setCurrentIndex(l->modele()->index(0, 0));
    m_script.reponses << true;
    l->CmdSupprPjt->click();
    QCOMPARE(Outils::compter("projet"), 0);
    QCOMPARE(l->modele()->rowCount(), 0);
}

// Escape leaves the simulation list and the presentation, whatever has the focus inside them, and
// the start screen takes the keyboard back; so does closing the list with its close button.
void TstNavigation::echapRevientAuDepart()
{
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    QWidget *const depart = m_w->depart()->CmdNewPjt;
    for (bool parEchap : {true, false}) {
        m_w->depart()->CmdOpenPjt->click();
        b2_FrmOuvrir *l = m_w->liste();
        QVERIFY(l);
        l->CmdSupprPjt->setFocus();
        if (parEchap)
            QTest::keyClick(l->CmdSupprPjt, Qt::Key_Escape);
        else
            l->parentWidget()->close();
        QTRY_VERIFY(!m_w->liste());
        QTRY_COMPARE(QApplication::focusWidget(), depart);
    }

    m_w->afficherPresentation();
    QVERIFY(m_w->presentation());
    m_w->presentation()->CmdRetour1->setFocus();
    QTest::keyClick(m_w->presentation()->CmdRetour1, Qt::Key_Escape);
    QTRY_VERIFY(!m_w->presentation());
    QTRY_COMPARE(QApplication::focusWidget(), depart);
}

namespace {
// Reads of the simulation list's lines, counted through the statement watch.
int g_pagesLues = 0;
void compterPages(const QString &sql)
{
    if (sql.startsWith(QLatin1String("SELECT PJT_id, PJT_date_projet, PJT_nom_projet FROM projet ORDER BY")))
        ++g_pagesLues;
}
} // namespace

void TstNavigation::listeParPages()
{
    // 450 simulations S1..S450, plus two another tool wrote with ids 0 and -3, which come first.
    // The list reads only their rows of projet: S1 to S449 are those rows alone, written in one
    // statement (ids 1 to 449, dated 1 January + i % 28 days); S450, opened below, is whole.
    Sql::executer("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 449) "
                  "INSERT INTO projet (PJT_nom_projet, PJT_date_projet) "
                  "SELECT 'S' || i, date('2026-01-01', '+' || (i % 28) || ' days') FROM n ORDER BY i");
    QCOMPARE(Simulation::creer(QStringLiteral("S450"), QDate(2026, 1, 1 + 450 % 28)).PJT_id, 450);
    Sql::executer("INSERT INTO projet (PJT_id, PJT_nom_projet, PJT_date_projet) VALUES (0, 'Zero', '2026-02-01'), "
                  "(-3, 'Moins trois', '2026-02-02')");
    g_pagesLues = 0;
    Sql::surveiller(compterPages);
    m_w->depart()->CmdOpenPjt->click();
    QApplication::processEvents();
    b2_FrmOuvrir *l = m_w->liste();
    // Every line is counted at once; only the page shown is read, and the last one, which the
    // view reads to size its lines.
    QCOMPARE(l->modele()->rowCount(), 452);
    QVERIFY(g_pagesLues <= 2);
    QCOMPARE(l->modele()->index(0, 2).data().toString(), QStringLiteral("Moins trois"));
    QCOMPARE(l->modele()->index(1, 0).data().toString(), QStringLiteral("01/02/2026    Zero"));
    QCOMPARE(l->modele()->index(2, 2).data().toString(), QStringLiteral("S1"));

    // End: the last simulation in one press, its page read alone (not the one between).
    l->LstPjt->setFocus();
    // No line current yet, as the list may open (the first End then went to the first line).
    l->LstPjt->selectionModel()->clearCurrentIndex();
    QTest::keyClick(l->LstPjt, Qt::Key_End);
    QApplication::processEvents();
    QCOMPARE(l->LstPjt->currentIndex().row(), 451);
    QCOMPARE(l->LstPjt->currentIndex().data().toString(), QStringLiteral("03/01/2026    S450"));  // 450 % 28 = 2: 1 January + 2 days
    QCOMPARE(g_pagesLues, 2);
    // Row 202 is S201, on the middle page, read only now: 201 % 28 = 5, 1 January + 5 days.
    QCOMPARE(l->modele()->index(202, 0).data().toString(), QStringLiteral("06/01/2026    S201"));
    QCOMPARE(g_pagesLues, 3);
    Sql::surveiller(nullptr);

    // The last line opens its simulation; so does the one whose id is 0.
    l->CmdValidPjt->click();
    QApplication::processEvents();
    QCOMPARE(Sql::valeur("SELECT PJT_nom_projet FROM projet WHERE PJT_id = ?", {VG.PJT_id}).toString(), QStringLiteral("S450"));
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Projet S450, créé le 03/01/2026"));
    m_w->barre()->Command1_Click();
    QApplication::processEvents();
    m_w->depart()->CmdOpenPjt->click();
    QApplication::processEvents();
    l = m_w->liste();
    l->LstPjt->setCurrentIndex(l->modele()->index(1, 0));
    l->CmdValidPjt->click();
    QApplication::processEvents();
    QVERIFY(m_w->barre());
    QCOMPARE(VG.PJT_id, 0);
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Projet Zero, créé le 01/02/2026"));

    // The one whose id is -3 is deleted from the list like any other.
    m_w->barre()->Command1_Click();
    QApplication::processEvents();
    m_w->depart()->CmdOpenPjt->click();
    QApplication::processEvents();
    l = m_w->liste();
    l->LstPjt->setCurrentIndex(l->modele()->index(0, 0));
    m_script.reponses << true;
    l->CmdSupprPjt->click();
    QCOMPARE(Outils::compter("projet", "PJT_id", -3), 0);
    QCOMPARE(l->modele()->rowCount(), 451);
}

void TstNavigation::listeIllisible_data()
{
    // quand: when the table of the simulations stops being readable, "ouverture" before the list
    // opens (no line read), "defilement" after its first page, while the view scrolls to the next.
    QTest::addColumn<QString>("quand");
    QTest::addColumn<int>("lignesLues");
    QTest::newRow("a l'ouverture") << "ouverture" << 0;
    QTest::newRow("au defilement") << "defilement" << int(ModeleSimulations::TaillePage);
}

void TstNavigation::listeIllisible()
{
    QFETCH(QString, quand);
    QFETCH(int, lignesLues);
    // 450 simulations S1..S450: three pages.
    Sql::executer("INSERT INTO projet (PJT_nom_projet, PJT_date_projet) "
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 450) "
                  "SELECT 'S' || i, '2026-01-01' FROM n");
    // The file no longer holds a readable table of simulations, as after a damaged page or a
    // table dropped by another tool: every read of it fails.
    const auto casser = [] { Sql::executer("ALTER TABLE projet RENAME TO projet_illisible"); };
    if (quand == QLatin1String("ouverture"))
        casser();
    m_w->depart()->CmdOpenPjt->click();
    b2_FrmOuvrir *l = m_w->liste();
    QVERIFY(l);
    if (quand == QLatin1String("defilement")) {
        QCOMPARE(l->modele()->rowCount(), 450);
        QVERIFY(l->modele()->identifiant(ModeleSimulations::TaillePage - 1));
        casser();
    }
    // The view asks for more each time it reaches the bottom, from the event loop: the failure
    // must neither leave the model nor be told more than once.
    for (int i = 0; i < 3; ++i) {
        l->LstPjt->scrollToBottom();
        QApplication::processEvents();
    }
    int rapports = 0;
    for (const Messages::Appel &a : m_script.appels) {
        if (a.texte.contains(QLatin1String("no such table: projet"))) {
            ++rapports;
            QCOMPARE(a.titre, QStringLiteral("Message"));
            QVERIFY2(a.texte.startsWith(QStringLiteral("Erreur inconnue n°: ")), qPrintable(a.texte));
        }
    }
    QCOMPARE(rapports, 1);
    QCOMPARE(m_script.appels.size(), 1);
    // Nothing was read past the lines read before; with nothing read, no line is listed.
    QVERIFY(!l->modele()->identifiant(449));
    QCOMPARE(l->modele()->rowCount(), lignesLues == 0 ? 0 : 450);

    // The list stays usable: with the table back, a line read before opens its simulation, or
    // with nothing read, Valider asks for a line.
    Sql::executer("ALTER TABLE projet_illisible RENAME TO projet");
    if (lignesLues == 0) {
        l->CmdValidPjt->click();
        QCOMPARE(m_script.appels.last().texte, QStringLiteral("Veuillez sélectionner un projet."));
        QCOMPARE(m_script.appels.size(), 2);
        QCOMPARE(m_w->liste(), l);
    } else {
        l->LstPjt->setCurrentIndex(l->modele()->index(149, 0));
        l->CmdValidPjt->click();
        QApplication::processEvents();
        QVERIFY(m_w->barre());
        QCOMPARE(Sql::valeur("SELECT PJT_nom_projet FROM projet WHERE PJT_id = ?", {VG.PJT_id}).toString(),
                 QStringLiteral("S150"));
        QCOMPARE(m_script.appels.size(), 1);
    }
}

namespace {
int g_lecturesContexte = 0;
void compterLecturesContexte(const QString &sql)
{
    if (sql.startsWith(QLatin1String("SELECT PJT_id FROM projet WHERE PJT_id")))
        ++g_lecturesContexte;
}
} // namespace

// A value another tool wrote (the step reached, as a text) is named before the simulation opens;
// answered No, nothing opens and the file keeps it; answered Yes, it is put back to 0 and the
// simulation opens on step 0.
void TstNavigation::valeurEtrangereNommeeAvantOuverture()
{
    creer("Editee");
    const int pjt = VG.PJT_id;
    m_w->barre()->Command1_Click();
    QApplication::processEvents();
    VERIFIER_SQL(Sql::executer("UPDATE projet SET PJT_drapeau = 'beaucoup' WHERE PJT_id = ?", {pjt}));
    m_script.appels.clear();
    for (const bool oui : {false, true}) {
        if (!m_w->liste())
            m_w->depart()->CmdOpenPjt->click();
        b2_FrmOuvrir *l = m_w->liste();
        l->LstPjt->setCurrentIndex(l->modele()->index(0, 0));
        m_script.reponses << oui;
        l->CmdValidPjt->click();
        QApplication::processEvents();
        QCOMPARE(m_script.appels.size(), 1);
        QCOMPARE(m_script.appels[0].genre, Messages::Appel::Question);
        QVERIFY2(m_script.appels[0].texte.contains(QStringLiteral("- table projet, colonne PJT_drapeau : « beaucoup »")),
                 qPrintable(m_script.appels[0].texte));
        m_script.appels.clear();
        QCOMPARE(VG.PJT_id, oui ? pjt : 0);
        if (oui)
            QCOMPARE(etapeAffichee(), 0);
        else
            QVERIFY(m_w->liste() && !m_w->barre());
        QCOMPARE(Sql::valeur("SELECT PJT_drapeau FROM projet WHERE PJT_id = ?", {pjt}).toString(),
                 oui ? QStringLiteral("0") : QStringLiteral("beaucoup"));
    }
}

void TstNavigation::listeDoubleClicOuvreUneFois()
{
    creer("A");
    m_w->barre()->Command1_Click();
    QApplication::processEvents();
    m_w->depart()->CmdOpenPjt->click();
    b2_FrmOuvrir *l = m_w->liste();
    QApplication::processEvents();
    const QRect ligne = l->LstPjt->visualRect(l->modele()->index(0, 0));
    g_lecturesContexte = 0;
    Sql::surveiller(compterLecturesContexte);
    QTest::mouseClick(l->LstPjt->viewport(), Qt::LeftButton, {}, ligne.center());
    QTest::mouseDClick(l->LstPjt->viewport(), Qt::LeftButton, {}, ligne.center());
    QApplication::processEvents();
    Sql::surveiller(nullptr);
    // One double click is one opening: the context read once, one bar, step 0 loaded once.
    QCOMPARE(g_lecturesContexte, 1);
    QVERIFY(m_w->barre());
    QCOMPARE(etapeAffichee(), 0);
    QCOMPARE(m_w->zone()->subWindowList().size(), 2);   // the bar and step 0
}

void TstNavigation::listeSeFermeParSaCroix()
{
    // The list has no cancel button: its title bar's close button takes the user back.
    m_w->depart()->CmdOpenPjt->click();
    auto *cadre = qobject_cast<QMdiSubWindow *>(m_w->liste()->parentWidget());
    QVERIFY(cadre);
    QStyleOptionTitleBar opt;
    opt.initFrom(cadre);
    opt.subControls = QStyle::SC_All;
    opt.titleBarFlags = cadre->windowFlags();
    opt.titleBarState = cadre->windowState();
    opt.text = cadre->windowTitle();
    opt.icon = cadre->windowIcon();
    opt.rect = QRect(0, 0, cadre->width(), cadre->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, cadre));
    const QRect croix = cadre->style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarCloseButton, cadre);
    QVERIFY(croix.isValid());
    QMouseEvent survol(QEvent::MouseMove, QPointF(croix.center()), QPointF(cadre->mapToGlobal(croix.center())),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(cadre, &survol);
    QTest::mouseClick(cadre, Qt::LeftButton, {}, croix.center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_w->liste());
    QVERIFY(m_w->depart());
}

namespace {
// Writes 0xFF over the header of the page holding the simulations: the engine reads it as
// "database disk image is malformed".
void abimerPageDesSimulations(const QString &chemin, int racine, int taillePage)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(qint64(racine - 1) * taillePage));
    f.write(QByteArray(64, char(0xFF)));
}
QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

void TstNavigation::fichierEndommageOffreLaSauvegarde_data()
{
    QTest::addColumn<bool>("accepter");
    QTest::newRow("copie acceptee") << true;
    QTest::newRow("copie refusee") << false;
}

// A damaged page met while listing the simulations: the program stops using the file and offers
// the most recent sound copy (that of the 11th; the 12th's, damaged too, is passed over).
void TstNavigation::fichierEndommageOffreLaSauvegarde()
{
    QFETCH(bool, accepter);
    QDir(m_dossier.filePath("sauvegardes")).removeRecursively();
    for (const QString &f : QDir(m_dossier.path()).entryList({"Ventorel.mdb.endommage-*"}, QDir::Files))
        QFile::remove(m_dossier.filePath(f));
    creer("Saine");
    QVERIFY(!Base::sauvegarder(QDate(2020, 12, 11)).isEmpty());
    Sql::executer("INSERT INTO projet (PJT_nom_projet) VALUES ('Plus tard')");
    const QString douze = Base::sauvegarder(QDate(2020, 12, 12));
    QVERIFY(!douze.isEmpty());
    const int racine = Sql::valeur("SELECT rootpage FROM sqlite_master WHERE name = 'projet'").toInt();
    const int taillePage = Sql::valeur("PRAGMA page_size").toInt();
    fermerFenetre();
    abimerPageDesSimulations(douze, racine, taillePage);
    abimerPageDesSimulations(cheminBase(), racine, taillePage);
    // The day's copy already there (damaged too, passed over as the 12th's): no check at start-up,
    // so the damage is met by the list.
    QVERIFY(QFile::copy(douze, m_dossier.filePath("sauvegardes/Ventorel-" + QDate::currentDate().toString("yyyy-MM-dd") + ".mdb")));
    const QString modele = garderBase("endommage");
    const QByteArray endommage = contenu(modele);
    ouvrirFenetre(modele);
    QApplication::processEvents();

    m_script.reponses << accepter;
    m_w->depart()->CmdOpenPjt->click();
    QApplication::processEvents();
    QApplication::processEvents();
    QVERIFY(!m_script.appels.isEmpty());
    const Messages::Appel offre = m_script.appels.first();
    QCOMPARE(offre.genre, Messages::Appel::Question);
    QVERIFY2(offre.texte.startsWith(QStringLiteral("Le fichier des simulations est endommagé")), qPrintable(offre.texte));
    QVERIFY2(offre.texte.contains(QStringLiteral("La copie du 11/12/2020 du dossier « sauvegardes » a été vérifiée")),
             qPrintable(offre.texte));
    QVERIFY(offre.texte.contains(QStringLiteral("malformed")));
    // The damaged file put aside (its empty journal goes with it).
    QStringList aCote = QDir(m_dossier.path()).entryList({"Ventorel.mdb.endommage-*"}, QDir::Files);
    aCote.removeIf([](const QString &f) { return f.endsWith(QLatin1String("-journal")); });
    if (accepter) {
        // The damaged file kept aside byte for byte, the copy of the 11th opened in its place.
        QCOMPARE(aCote.size(), 1);
        QCOMPARE(contenu(m_dossier.filePath(aCote.first())), endommage);
        QCOMPARE(m_script.appels.size(), 2);
        QVERIFY(m_script.appels[1].texte.startsWith(QStringLiteral("La copie du 11/12/2020 est ouverte.")));
        QVERIFY(!m_w->liste());
        QVERIFY(m_w->depart());
        QCOMPARE(Outils::compter("projet"), 1);
        QCOMPARE(Sql::valeur("SELECT PJT_nom_projet FROM projet").toString(), QStringLiteral("Saine"));
        creer("Nouvelle");
        QCOMPARE(Outils::compter("projet"), 2);
    } else {
        // Refused: nothing renamed, nothing written, and the file used no more.
        QVERIFY(aCote.isEmpty());
        QCOMPARE(m_script.appels.size(), 1);
        QVERIFY(!Action::executer(m_w, [] { Sql::executer("INSERT INTO projet (PJT_nom_projet) VALUES ('Nouvelle')"); }));
        QVERIFY2(m_script.appels.last().texte.contains(QStringLiteral("Le fichier des simulations est endommagé : pour ne rien abîmer")),
                 qPrintable(m_script.appels.last().texte));
        fermerFenetre();
        QCOMPARE(contenu(cheminBase()), endommage);
        ouvrirFenetre();
    }
}

void TstNavigation::fermetureSurFichierDeplace_data()
{
    QTest::addColumn<QString>("nom");
    QTest::newRow("nom saisi") << "Durand";
    QTest::newRow("nom vide, que l'etape refuserait") << "";
}

// The file moved while a step holds typing not yet stored: closing says so ("Fermez
// Ventorel..."), once, and the window closes; it does not stay open for good on typing that can
// never be stored, nor ask for a name first. The moved file is left as it was.
void TstNavigation::fermetureSurFichierDeplace()
{
    QFETCH(QString, nom);
    creer("A");
    auto *c1 = qobject_cast<c1_FrmQuiSuisJe1 *>(m_w->barre()->ecran());
    QVERIFY(c1);
    c1->Combo1->setEditText(nom);
    c1->Text4->setText(QStringLiteral("Lyon"));
    // Each row moves its file to the same name, which the row before left there.
    const QString ailleurs = m_dossier.filePath("Rangé.mdb");
    QFile::remove(ailleurs);
    QVERIFY(QFile::rename(cheminBase(), ailleurs));
    const QByteArray deplace = Outils::empreinte(ailleurs);
    m_script.appels.clear();

    QVERIFY(m_w->close());
    QCOMPARE(m_script.appels.size(), 1);
    QVERIFY2(m_script.appels[0].texte.startsWith(QStringLiteral("Le fichier des simulations a été déplacé")),
             qPrintable(m_script.appels[0].texte));
    fermerFenetre();
    QCOMPARE(Outils::empreinte(ailleurs), deplace);
    QVERIFY(!QFile::exists(cheminBase()));
    ouvrirFenetre();
}

QTEST_MAIN(TstNavigation)
#include "tst_navigation.moc"
