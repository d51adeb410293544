// Steps 0 and 1 and the guide, driven offscreen through the main window: what the user sees,
// what moving on writes, and the progress flag.
#include "TestFenetre.h"
#include "profile/c1_FrmQuiSuisJe1.h"
#include "profile/c2_FrmQuiSuisJe2.h"
#include "profile/c3_FrmQuiSuisJe3.h"
#include "profile/c4_FrmQuiSuisJe4.h"
#include "shell/Graphique.h"
#include "shell/Messages.h"
#include "shell/ZoneCliquable.h"
#include "shell/a1_FrmMDI.h"
#include "shell/a3_FrmLaBarAKo.h"
#include "shell/b1_FrmDepart.h"
#include "shell/logic/Navigation.h"
#include "storage/VG.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QKeyEvent>
#include <QWheelEvent>

using Graphique::tw;

class TstEtapesProfil : public TestFenetre {
    Q_OBJECT
private slots:
    // Drawn once a row, when its window closes: what the screens look like is not the subject here.
    void initTestCase() { dessinerALaFermeture(); }
    void init();
    void cleanup();

    void etape0NouvelleSimulationVide();
    void etape0NouvelEntrepreneur();
    void etape0ChoisirUnEntrepreneur();
    void etape0CorrigerLePrenom();
    void etape0NomTapeNestPasUnChoix();
    void etape0NomVide();
    void etape0DrapeauDejaPlusHaut();
    void etape0ChampRefuse();
    void etape0Impression();
    void etape0TexteTresLong();
    void etape0ListeDesNomsParPages();

    void etape1FormulaireVide();
    void etape1FiltresDeSaisie();
    void etape1ArtisanalSeul();
    void etape1DateImpossible();
    void etape1ChangementDeForme();

    void guide();

private:
    void creer();
    template <class T> T *ecran() const { return qobject_cast<T *>(m_w->barre()->ecran()); }
    void avancer();
    // Chooses an entry of a list as the user would.
    static void choisir(QComboBox *c, int index)
    {
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    static int indexUtilisateur(QComboBox *c, int UTI_id) { return c->findData(UTI_id); }
    // Steps 0 then 1: the screen of step 1.
    c2_FrmQuiSuisJe2 *allerEtape1();
    QVariant projet(const QString &colonne) const
    {
        return Sql::valeur(QStringLiteral("SELECT %1 FROM projet WHERE PJT_id = ?").arg(colonne), {VG.PJT_id});
    }
};

void TstEtapesProfil::init()
{
    ouvrirFenetre();
}

void TstEtapesProfil::cleanup()
{
    fermerFenetre();
}

void TstEtapesProfil::creer()
{
    m_script.saisies << QStringLiteral("Essai");
    QVERIFY(m_w->depart()->CmdNewPjt_Click());
    QApplication::processEvents();
    QVERIFY(ecran<c1_FrmQuiSuisJe1>());
}

void TstEtapesProfil::avancer()
{
    m_w->barre()->ecran()->PctApres->click();
    QApplication::processEvents();
}

c2_FrmQuiSuisJe2 *TstEtapesProfil::allerEtape1()
{
    creer();
    ecran<c1_FrmQuiSuisJe1>()->Combo1->setEditText(QStringLiteral("Durand"));
    avancer();
    return ecran<c2_FrmQuiSuisJe2>();
}

// --- Step 0 -----------------------------------------------------------------------------------

void TstEtapesProfil::etape0NouvelleSimulationVide()
{
    // Two entrepreneurs of earlier simulations are offered, after " Nouvel utilisateur...".
    Sql::executer("INSERT INTO utilisateur (UTI_nom, UTI_prenom) VALUES ('martin', 'Paul'), ('Dupont', 'Jean')");
    creer();
    c1_FrmQuiSuisJe1 *e = ecran<c1_FrmQuiSuisJe1>();
    QCOMPARE(e->Label2->text(), QStringLiteral("Qui suis-je? (1)"));
    QCOMPARE(e->Label1->text(), QStringLiteral("Données concernant le dirigeant"));
    QCOMPARE(e->Combo1->count(), 3);
    QCOMPARE(e->Combo1->itemText(0), QStringLiteral(" Nouvel utilisateur..."));
    QCOMPARE(e->Combo1->itemText(1), QStringLiteral("Dupont"));
    QCOMPARE(e->Combo1->itemText(2), QStringLiteral("martin"));
    QCOMPARE(e->Combo1->currentIndex(), -1);
    QCOMPARE(e->Combo1->currentText(), QString());
    for (QLineEdit *t : {e->Text1, e->Text2, e->Text4, e->Text5, e->Text7})
        QVERIFY2(t->text().isEmpty(), qPrintable(t->objectName()));
    for (QPlainTextEdit *t : {e->Text3, e->Text6, e->Text8})
        QVERIFY2(t->toPlainText().isEmpty(), qPrintable(t->objectName()));
    QVERIFY(!e->ChkSexH->isChecked() && !e->ChkSexF->isChecked());
    QCOMPARE(e->Combo2->currentText(), QStringLiteral("Choix: "));
    QCOMPARE(e->Combo2->count(), 3);
    QCOMPARE(e->Combo2->itemText(2), QStringLiteral("Etudiant"));
    QCOMPARE(e->PctApres->pos(), QPoint(tw(7460), tw(9140)));
    QVERIFY(m_script.appels.size() == 1);   // the name of the simulation, nothing else asked
}

void TstEtapesProfil::etape0NouvelEntrepreneur()
{
    creer();
    c1_FrmQuiSuisJe1 *e = ecran<c1_FrmQuiSuisJe1>();
    QTest::keyClicks(e->Combo1->lineEdit(), QStringLiteral("  Dupont "));
    QTest::keyClicks(e->Text1, QStringLiteral("Jean"));
    QTest::keyClicks(e->Text2, QStringLiteral("4a2 ans"));         // digits only: "42"
    e->ChkSexF->click();
    choisir(e->Combo2, 1);
    QTest::keyClicks(e->Text3, QStringLiteral("3 rue de l'Église"));   // the apostrophe becomes a blank
    QTest::keyClicks(e->Text4, QStringLiteral("Bourg-en-Bresse"));
    QTest::keyClicks(e->Text5, QStringLiteral("0100099"));         // five digits at most: "01000"
    QTest::keyClicks(e->Text6, QStringLiteral("CAP menuisier"));
    QTest::keyClicks(e->Text7, QStringLiteral("2"));
    QTest::keyClicks(e->Text8, QStringLiteral("Dix ans d'atelier"));
    QCOMPARE(e->Text2->text(), QStringLiteral("42"));
    QCOMPARE(e->Text5->text(), QStringLiteral("01000"));

    avancer();
    QCOMPARE(Outils::compter("utilisateur"), 1);
    QSqlQuery q = Sql::executer("SELECT UTI_id, UTI_nom, UTI_prenom, UTI_age, UTI_sexe, UTI_situation_pro, UTI_adresse1, "
                                "UTI_ville, UTI_cp, UTI_formation, UTI_bac, UTI_experience_pro FROM utilisateur");
    QVERIFY(q.next());
    const int id = q.value(0).toInt();
    QCOMPARE(q.value(1).toString(), QStringLiteral("Dupont"));
    QCOMPARE(q.value(2).toString(), QStringLiteral("Jean"));
    QCOMPARE(q.value(3).toInt(), 42);
    QCOMPARE(q.value(4).toString(), QStringLiteral("f"));
    QCOMPARE(q.value(5).toString(), QStringLiteral("Sans emploi"));
    QCOMPARE(q.value(6).toString(), QStringLiteral("3 rue de l Église"));
    QCOMPARE(q.value(7).toString(), QStringLiteral("Bourg-en-Bresse"));
    QCOMPARE(q.value(8).toInt(), 1000);
    QCOMPARE(q.value(9).toString(), QStringLiteral("CAP menuisier"));
    QCOMPARE(q.value(10).toString(), QStringLiteral("2"));
    QCOMPARE(q.value(11).toString(), QStringLiteral("Dix ans d'atelier"));   // no filter on this box
    QCOMPARE(projet("PJT_UTI_id").toInt(), id);
    QCOMPARE(VG.UTI_id, id);
    QCOMPARE(projet("PJT_drapeau").toInt(), 1);
    QVERIFY(ecran<c2_FrmQuiSuisJe2>());
    QCOMPARE(m_w->barre()->indexprec, 1);

    // Back on step 0, the entrepreneur is shown as recorded, postcode with its leading zero.
    m_w->barre()->Image3_Click(0);
    e = ecran<c1_FrmQuiSuisJe1>();
    QCOMPARE(e->Combo1->currentText(), QStringLiteral("Dupont"));
    QCOMPARE(e->Text5->text(), QStringLiteral("01000"));
    QVERIFY(e->ChkSexF->isChecked());
    QCOMPARE(e->Combo2->currentText(), QStringLiteral("Sans emploi"));
    QCOMPARE(e->choisi(), id);
}

void TstEtapesProfil::etape0ChoisirUnEntrepreneur()
{
    const int martin = Sql::inserer(
        "INSERT INTO utilisateur (UTI_nom, UTI_prenom, UTI_age, UTI_sexe, UTI_situation_pro, UTI_adresse1, UTI_ville, UTI_cp, "
        "UTI_formation, UTI_bac, UTI_experience_pro) VALUES ('Martin', 'Paul', 51, 'h', 'Travailleur', '1 place Bellecour', "
        "'Lyon', 69002, 'BTS', '2', 'Gérant de magasin')");
    const int dupont = Sql::inserer("INSERT INTO utilisateur (UTI_nom, UTI_prenom) VALUES ('Dupont', 'Jean')");
    creer();
    c1_FrmQuiSuisJe1 *e = ecran<c1_FrmQuiSuisJe1>();

    choisir(e->Combo1, indexUtilisateur(e->Combo1, martin));
    QCOMPARE(e->Combo1->currentText(), QStringLiteral("Martin"));
    QCOMPARE(e->Text1->text(), QStringLiteral("Paul"));
    QCOMPARE(e->Text2->text(), QStringLiteral("51"));
    QVERIFY(e->ChkSexH->isChecked() && !e->ChkSexF->isChecked());
    QCOMPARE(e->Combo2->currentText(), QStringLiteral("Travailleur"));
    QCOMPARE(e->Text3->toPlainText(), QStringLiteral("1 place Bellecour"));
    QCOMPARE(e->Text4->text(), QStringLiteral("Lyon"));
    QCOMPARE(e->Text5->text(), QStringLiteral("69002"));
    QCOMPARE(e->Text6->toPlainText(), QStringLiteral("BTS"));
    QCOMPARE(e->Text7->text(), QStringLiteral("2"));
    QCOMPARE(e->Text8->toPlainText(), QStringLiteral("Gérant de magasin"));
    QCOMPARE(e->choisi(), martin);

    // Another person: nothing of the first is left in the form.
    choisir(e->Combo1, indexUtilisateur(e->Combo1, dupont));
    QCOMPARE(e->Text1->text(), QStringLiteral("Jean"));
    QVERIFY(e->Text2->text().isEmpty());
    QVERIFY(!e->ChkSexH->isChecked() && !e->ChkSexF->isChecked());
    QCOMPARE(e->Combo2->currentText(), QStringLiteral("Choix:"));
    QVERIFY(e->Text8->toPlainText().isEmpty());

    // " Nouvel utilisateur..." clears everything.
    choisir(e->Combo1, indexUtilisateur(e->Combo1, martin));
    choisir(e->Combo1, 0);
    QCOMPARE(e->Combo1->currentText(), QString());
    for (QLineEdit *t : {e->Text1, e->Text2, e->Text4, e->Text5, e->Text7})
        QVERIFY2(t->text().isEmpty(), qPrintable(t->objectName()));
    for (QPlainTextEdit *t : {e->Text3, e->Text6, e->Text8})
        QVERIFY2(t->toPlainText().isEmpty(), qPrintable(t->objectName()));
    QVERIFY(!e->ChkSexH->isChecked() && !e->ChkSexF->isChecked());
    QCOMPARE(e->Combo2->currentText(), QStringLiteral("Choix:"));
    QCOMPARE(e->choisi(), 0);
    QCOMPARE(VG.UTI_id, 0);   // the simulation is linked only on moving on
}

// Two million characters, stored by another tool or pasted, are cut to what a reader can use:
// the screen stays usable and a cut paste is told.
void TstEtapesProfil::etape0TexteTresLong()
{
    const int long_ = Sql::inserer("INSERT INTO utilisateur (UTI_nom, UTI_experience_pro) VALUES ('Long', ?)",
                                   {QString(2000000, QChar('a'))});
    creer();
    c1_FrmQuiSuisJe1 *e = ecran<c1_FrmQuiSuisJe1>();
    choisir(e->Combo1, indexUtilisateur(e->Combo1, long_));
    QCOMPARE(e->Text8->toPlainText(), QString(10000, QChar('a')));

    m_script.appels.clear();
    e->Text3->setPlainText(QStringLiteral("12 rue "));
    e->Text3->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QString(2000000, QChar('b')));
    e->Text3->paste();
    QCOMPARE(e->Text3->toPlainText(), QStringLiteral("12 rue ") + QString(10000 - 7, QChar('b')));
    QCOMPARE(m_script.appels.size(), 1);
    QCOMPARE(m_script.appels[0].texte,
             QStringLiteral("Le texte collé a été coupé : une zone de texte garde au plus 10") + QChar(0x202f)
                 + QStringLiteral("000 caractères."));

    // A paste that fits goes in whole, untold.
    e->Text6->clear();
    QApplication::clipboard()->setText(QStringLiteral("CAP boulangerie"));
    e->Text6->paste();
    QCOMPARE(e->Text6->toPlainText(), QStringLiteral("CAP boulangerie"));
    QCOMPARE(m_script.appels.size(), 1);
}

namespace {
// Statements that read surnames, seen through the statement watch.
QStringList g_lecturesNoms;
void noterLecturesNoms(const QString &sql)
{
    if (sql.contains(QLatin1String("FROM utilisateur")))
        g_lecturesNoms << sql;
}
} // namespace

// 450 entrepreneurs: the step reads none of them beyond what the list shows, yet the list holds
// them all in order, the last one picked fills the form, and a surname typed then Enter is still
// only typed, as it always was.
void TstEtapesProfil::etape0ListeDesNomsParPages()
{
    Sql::executer("INSERT INTO utilisateur (UTI_nom, UTI_prenom) "
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 447) "
                  "SELECT printf('Nom%03d', i), 'P' || i FROM n");
    const int zoe = Sql::inserer("INSERT INTO utilisateur (UTI_nom, UTI_prenom, UTI_age) VALUES ('zoé', 'Ana', 30)");
    const int emile = Sql::inserer("INSERT INTO utilisateur (UTI_nom, UTI_prenom) VALUES ('Émile', 'Luc')");
    const int dupont = Sql::inserer("INSERT INTO utilisateur (UTI_nom, UTI_prenom) VALUES ('Dupont', 'Jean')");
    g_lecturesNoms.clear();
    Sql::surveiller(noterLecturesNoms);
    creer();
    c1_FrmQuiSuisJe1 *e = ecran<c1_FrmQuiSuisJe1>();
    // No statement reads every surname: each one is bounded, counts, or looks one up.
    for (const QString &sql : std::as_const(g_lecturesNoms))
        QVERIFY2(sql.contains(QLatin1String("LIMIT")) || sql.contains(QLatin1String("count(*)"))
                     || sql.contains(QLatin1String("WHERE")),
                 qPrintable(sql));
    Sql::surveiller(nullptr);

    // " Nouvel utilisateur...", Dupont, Émile, Nom001..Nom447, zoé (case and accents aside).
    QCOMPARE(e->Combo1->count(), 451);
    QCOMPARE(e->Combo1->itemText(1), QStringLiteral("Dupont"));
    QCOMPARE(e->Combo1->itemData(2).toInt(), emile);
    QCOMPARE(e->Combo1->itemText(449), QStringLiteral("Nom447"));
    QCOMPARE(e->Combo1->itemText(450), QStringLiteral("zoé"));
    QCOMPARE(indexUtilisateur(e->Combo1, zoe), 450);
    choisir(e->Combo1, 450);
    QCOMPARE(e->Combo1->currentText(), QStringLiteral("zoé"));
    QCOMPARE(e->Text1->text(), QStringLiteral("Ana"));
    QCOMPARE(e->Text2->text(), QStringLiteral("30"));
    QCOMPARE(e->choisi(), zoe);

    // Dupont typed in capitals, then Enter: a typed name, not a choice from the list.
    choisir(e->Combo1, 0);
    e->Combo1->setFocus();
    QTest::keyClicks(e->Combo1->lineEdit(), QStringLiteral("DUPONT"));
    QTest::keyClick(e->Combo1->lineEdit(), Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(e->Combo1->currentIndex(), 0);
    QCOMPARE(e->Combo1->currentText(), QStringLiteral("DUPONT"));
    QVERIFY(e->Text1->text().isEmpty());
    QCOMPARE(e->choisi(), 0);
    QCOMPARE(indexUtilisateur(e->Combo1, dupont), 1);
}

void TstEtapesProfil::etape0CorrigerLePrenom()
{
    const int martin = Sql::inserer("INSERT INTO utilisateur (UTI_nom, UTI_prenom, UTI_age) VALUES ('Martin', 'Paol', 40)");
    const int autre = Sql::inserer("INSERT INTO utilisateur (UTI_nom, UTI_prenom) VALUES ('Leroy', 'Paul')");
    creer();
    c1_FrmQuiSuisJe1 *e = ecran<c1_FrmQuiSuisJe1>();
    choisir(e->Combo1, indexUtilisateur(e->Combo1, martin));
    e->Text1->setText(QStringLiteral("Paul"));   // same first name as Leroy: Leroy must stay as he is
    avancer();
    QCOMPARE(Outils::compter("utilisateur"), 2);
    QCOMPARE(Sql::valeur("SELECT UTI_prenom FROM utilisateur WHERE UTI_id = ?", {martin}).toString(), QStringLiteral("Paul"));
    QCOMPARE(Sql::valeur("SELECT UTI_age FROM utilisateur WHERE UTI_id = ?", {martin}).toInt(), 40);
    QCOMPARE(Sql::valeur("SELECT UTI_nom FROM utilisateur WHERE UTI_id = ?", {autre}).toString(), QStringLiteral("Leroy"));
    QCOMPARE(projet("PJT_UTI_id").toInt(), martin);

    // A namesake typed after " Nouvel utilisateur..." is another person: a new row.
    m_w->barre()->Image3_Click(0);
    e = ecran<c1_FrmQuiSuisJe1>();
    choisir(e->Combo1, 0);
    QTest::keyClicks(e->Combo1->lineEdit(), QStringLiteral("Martin"));
    QTest::keyClicks(e->Text1, QStringLiteral("Luc"));
    avancer();
    QCOMPARE(Outils::compter("utilisateur"), 3);
    QCOMPARE(Sql::valeur("SELECT UTI_prenom FROM utilisateur WHERE UTI_id = ?", {martin}).toString(), QStringLiteral("Paul"));
    QVERIFY(projet("PJT_UTI_id").toInt() != martin);
    QCOMPARE(VG.UTI_id, projet("PJT_UTI_id").toInt());
}

void TstEtapesProfil::etape0NomTapeNestPasUnChoix()
{
    // A surname typed that matches a listed one but for its case, then the box left: that is not a
    // choice from the list. Taking it as one would load Martin's profile under the typed one and
    // then overwrite his first name.
    const int martin = Sql::inserer("INSERT INTO utilisateur (UTI_nom, UTI_prenom, UTI_age) VALUES ('Martin', 'Paul', 40)");
    creer();
    c1_FrmQuiSuisJe1 *e = ecran<c1_FrmQuiSuisJe1>();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    e->Combo1->setFocus();
    QTest::keyClicks(e->Combo1->lineEdit(), QStringLiteral("MARTIN"));
    e->Text1->setFocus();                                    // the box is left
    QApplication::processEvents();
    QCOMPARE(e->Combo1->currentText(), QStringLiteral("MARTIN"));
    QVERIFY(e->Text1->text().isEmpty());
    QTest::keyClicks(e->Text1, QStringLiteral("Luc"));
    avancer();
    QCOMPARE(Outils::compter("utilisateur"), 2);
    QCOMPARE(Sql::valeur("SELECT UTI_prenom FROM utilisateur WHERE UTI_id = ?", {martin}).toString(), QStringLiteral("Paul"));
    QCOMPARE(Sql::valeur("SELECT UTI_nom FROM utilisateur WHERE UTI_id = ?", {VG.UTI_id}).toString(), QStringLiteral("MARTIN"));
}

void TstEtapesProfil::etape0NomVide()
{
    creer();
    c1_FrmQuiSuisJe1 *e = ecran<c1_FrmQuiSuisJe1>();
    for (const QString &nom : {QString(), QStringLiteral("   ")}) {
        e->Combo1->setEditText(nom);
        e->Text1->setText(QStringLiteral("Jean"));
        m_script.appels.clear();
        avancer();
        QCOMPARE(m_script.appels.size(), 1);
        QCOMPARE(m_script.appels[0].titre, QStringLiteral("Erreur"));
        QCOMPARE(m_script.appels[0].texte, QStringLiteral("Vous devez rentrer un nom"));
        QCOMPARE(Outils::compter("utilisateur"), 0);
        QCOMPARE(projet("PJT_drapeau").toInt(), 0);
        QVERIFY(projet("PJT_UTI_id").isNull());
        QCOMPARE(ecran<c1_FrmQuiSuisJe1>(), e);
        QCOMPARE(e->Combo1->currentText(), QString());   // trimmed in the box
    }
    // A surname longer than its column is refused the same way, naming the limit.
    e->Combo1->setEditText(QString(31, QLatin1Char('x')));
    m_script.appels.clear();
    avancer();
    QCOMPARE(m_script.appels.size(), 1);
    QCOMPARE(m_script.appels[0].texte, QStringLiteral("Le nom ne peut pas dépasser 30 caractères"));
    QCOMPARE(Outils::compter("utilisateur"), 0);
    QCOMPARE(ecran<c1_FrmQuiSuisJe1>(), e);
}

void TstEtapesProfil::etape0DrapeauDejaPlusHaut()
{
    creer();
    Sql::executer("UPDATE projet SET PJT_drapeau = 6 WHERE PJT_id = ?", {VG.PJT_id});
    ecran<c1_FrmQuiSuisJe1>()->Combo1->setEditText(QStringLiteral("Durand"));
    avancer();
    QCOMPARE(projet("PJT_drapeau").toInt(), 6);
    QVERIFY(ecran<c2_FrmQuiSuisJe2>());
}

void TstEtapesProfil::etape0ChampRefuse()
{
    creer();
    c1_FrmQuiSuisJe1 *e = ecran<c1_FrmQuiSuisJe1>();
    e->Combo1->setEditText(QStringLiteral("Durand"));
    e->Text2->setText(QStringLiteral("quarante"));         // pasted: the key filter never saw it
    e->Text4->setText(QStringLiteral("Lyon"));
    avancer();
    QCOMPARE(m_script.appels.size(), 2);
    QCOMPARE(m_script.appels[1].titre, QStringLiteral("Attention !"));
    QVERIFY(m_script.appels[1].texte.contains(QStringLiteral("- Âge : « quarante » n'est pas un nombre entier")));
    QCOMPARE(Outils::compter("utilisateur"), 1);
    QVERIFY(Sql::valeur("SELECT UTI_age FROM utilisateur").isNull());
    QCOMPARE(Sql::valeur("SELECT UTI_ville FROM utilisateur").toString(), QStringLiteral("Lyon"));
    QCOMPARE(projet("PJT_drapeau").toInt(), 1);
    QVERIFY(ecran<c2_FrmQuiSuisJe2>());
}

void TstEtapesProfil::etape0Impression()
{
    creer();
    m_script.appels.clear();
    m_script.reponses << true;
    ecran<c1_FrmQuiSuisJe1>()->Imprimer->click();
    QCOMPARE(m_script.appels.size(), 1);
    QCOMPARE(m_script.appels[0].genre, Messages::Appel::Question);
    QCOMPARE(m_script.appels[0].titre, QStringLiteral("Impression"));
    QCOMPARE(m_script.appels[0].texte,
             QStringLiteral("Vous désirez imprimer la feuille 'Profil de l'entrepreneur'\nSachez qu'en fin de simulation vous "
                            "pourrez imprimer le dossier complet, dont cette feuille fait partie.\n\nSouhaitez-vous quand "
                            "même lancer l'impression?"));
    QVERIFY(ecran<c1_FrmQuiSuisJe1>());
    // The profile is printed with the dossier only: neither answer prints anything.
    m_script.reponses << false;
    ecran<c1_FrmQuiSuisJe1>()->Imprimer->click();
    QCOMPARE(m_script.appels.size(), 2);
    QCOMPARE(m_script.appels[1].titre, QStringLiteral("Impression"));
    QVERIFY(m_impressions.sorties.isEmpty());
    QVERIFY(QDir(m_dossier.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

// --- Step 1 -----------------------------------------------------------------------------------

void TstEtapesProfil::etape1FormulaireVide()
{
    c2_FrmQuiSuisJe2 *e = allerEtape1();
    QVERIFY(e);
    QCOMPARE(e->Label2->text(), QStringLiteral("Qui suis-je? (2)"));
    QCOMPARE(e->Label1->text(), QStringLiteral("Données concernant la Société"));
    QCOMPARE(e->Label4->text(), QStringLiteral("Elle bénéficie de subventions et/ou d'exonérations"));
    QCOMPARE(e->Combo1->currentIndex(), -1);
    QCOMPARE(e->Combo1->placeholderText(), QStringLiteral("Choix:"));
    QCOMPARE(e->Combo1->count(), 7);
    QCOMPARE(e->Combo1->itemText(0), QStringLiteral("Entreprise individuelle"));
    QCOMPARE(e->Combo1->itemText(6), QStringLiteral("SAS"));
    QCOMPARE(e->ObjetSocial[3]->text(), QStringLiteral("Profession libérale"));
    for (QCheckBox *c : e->ObjetSocial)
        QVERIFY(!c->isChecked());
    QVERIFY(e->Text6->text().isEmpty() && e->Text2->text().isEmpty());

    m_script.appels.clear();
    avancer();
    QCOMPARE(m_script.appels.size(), 1);
    QCOMPARE(m_script.appels[0].titre, QStringLiteral("Erreur"));
    QCOMPARE(m_script.appels[0].texte, QStringLiteral("Attention    \n\n"
                                                      "- le nom de la société n'est pas renseigné\n"
                                                      "- la date de création n'est pas valide\n"
                                                      "- la forme juridique n'est pas renseignée\n"
                                                      "- l'objet social n'est pas renseigné"));
    QVERIFY(projet("PJT_nom_societe").isNull());
    QVERIFY(projet("PJT_objet_social").isNull());
    QCOMPARE(projet("PJT_drapeau").toInt(), 1);
    QCOMPARE(ecran<c2_FrmQuiSuisJe2>(), e);

    // The previous-step arrow goes back to step 0.
    e->PctAvant->click();
    QApplication::processEvents();
    QVERIFY(ecran<c1_FrmQuiSuisJe1>());
}

void TstEtapesProfil::etape1FiltresDeSaisie()
{
    c2_FrmQuiSuisJe2 *e = allerEtape1();
    // The date box takes digits and slashes in their places only, whatever is typed:
    // "1" "5" kept; "-" refused; "0" after a whole day brings its slash: "15/0"; "9" kept; "/"
    // after a whole month kept; "2" "0" kept; "x" refused; "2" "6" kept: "15/09/2026"; then the
    // year is whole: "/" "0" "1" "/" "2" "0" "2" "6" "7" refused.
    QTest::keyClicks(e->Text2, QStringLiteral("15-09/20x26/01/20267"));
    QCOMPARE(e->Text2->text(), QStringLiteral("15/09/2026"));
    e->Text2->clear();
    QTest::keyClicks(e->Text2, QStringLiteral("15/09/20261"));
    QCOMPARE(e->Text2->text(), QStringLiteral("15/09/2026"));
    QTest::keyClicks(e->Text10, QStringLiteral("0a11302"));
    QCOMPARE(e->Text10->text(), QStringLiteral("01130"));
    // Nothing can be typed into the legal form: a letter picks no form.
    e->Combo1->setFocus();
    QTest::keyClicks(e->Combo1, QStringLiteral("SARL"));
    QCOMPARE(e->Combo1->currentIndex(), -1);
}

void TstEtapesProfil::etape1ArtisanalSeul()
{
    c2_FrmQuiSuisJe2 *e = allerEtape1();
    QTest::keyClicks(e->Text6, QStringLiteral("L'Atelier du bois"));
    QTest::keyClicks(e->Text2, QStringLiteral("15/09/2026"));
    choisir(e->Combo1, e->Combo1->findText(QStringLiteral("EURL")));
    e->ObjetSocial[0]->click();
    QTest::keyClicks(e->Text3, QStringLiteral("Menuiserie"));
    QTest::keyClicks(e->Text9, QStringLiteral("Nantua"));
    QTest::keyClicks(e->Text10, QStringLiteral("01130"));
    avancer();
    QCOMPARE(m_script.appels.size(), 1);   // nothing said but the simulation's name
    QCOMPARE(projet("PJT_objet_social").toString(), QStringLiteral("1000"));
    QCOMPARE(projet("PJT_nom_societe").toString(), QStringLiteral("L'Atelier du bois"));
    QCOMPARE(projet("PJT_date_societe").toString(), QStringLiteral("2026-09-15"));
    QCOMPARE(projet("PJT_forme").toString(), QStringLiteral("EURL"));
    QCOMPARE(projet("PJT_activite").toString(), QStringLiteral("Menuiserie"));
    QCOMPARE(projet("PJT_cp").toInt(), 1130);
    QCOMPARE(projet("PJT_drapeau").toInt(), 2);
    QCOMPARE(m_w->barre()->ecran()->index(), 2);

    // Back on step 1 the company is shown as recorded.
    m_w->barre()->Image3_Click(1);
    e = ecran<c2_FrmQuiSuisJe2>();
    QCOMPARE(e->Text6->text(), QStringLiteral("L'Atelier du bois"));
    QCOMPARE(e->Text2->text(), QStringLiteral("15/09/2026"));
    QCOMPARE(e->Combo1->currentText(), QStringLiteral("EURL"));
    QVERIFY(e->ObjetSocial[0]->isChecked() && !e->ObjetSocial[1]->isChecked());
    QCOMPARE(e->Text10->text(), QStringLiteral("01130"));
    QCOMPARE(e->FormePrecedente, QStringLiteral("EURL"));
}

void TstEtapesProfil::etape1DateImpossible()
{
    c2_FrmQuiSuisJe2 *e = allerEtape1();
    e->Text6->setText(QStringLiteral("Société"));
    QTest::keyClicks(e->Text2, QStringLiteral("31/04/2026"));
    choisir(e->Combo1, 4);
    e->ObjetSocial[1]->click();
    e->ObjetSocial[3]->click();
    QTest::keyClicks(e->Text10, QStringLiteral("75001"));   // beyond a 16-bit value, still a postcode
    avancer();
    QCOMPARE(m_script.appels.size(), 2);
    QCOMPARE(m_script.appels[1].titre, QStringLiteral("Attention !"));
    QVERIFY(m_script.appels[1].texte.contains(QStringLiteral("- Date de création : « 31/04/2026 » n'est pas une date réelle")));
    QVERIFY(!m_script.appels[1].texte.contains(QStringLiteral("Code postal")));
    QVERIFY(projet("PJT_date_societe").isNull());
    QCOMPARE(projet("PJT_cp").toInt(), 75001);
    QCOMPARE(projet("PJT_objet_social").toString(), QStringLiteral("0101"));
    QCOMPARE(projet("PJT_forme").toString(), QStringLiteral("SARL"));
    QCOMPARE(projet("PJT_drapeau").toInt(), 2);
}

void TstEtapesProfil::etape1ChangementDeForme()
{
    c2_FrmQuiSuisJe2 *e = allerEtape1();
    // A company recorded as a SARL, with its personal capital and two associates.
    Sql::executer("UPDATE projet SET PJT_nom_societe = 'S', PJT_forme = 'SARL' WHERE PJT_id = ?", {VG.PJT_id});
    const int cap = Sql::inserer("INSERT INTO capital (CAP_BIL_id, CAP_TCA_id) VALUES (?, 1)", {VG.BIL_id});
    const int sub = Sql::inserer("INSERT INTO capital (CAP_BIL_id, CAP_TCA_id) VALUES (?, 2)", {VG.BIL_id});
    Sql::executer("INSERT INTO associe (ASS_nom, ASS_CAP_id) VALUES ('Jean', ?), ('Marie', ?)", {cap, cap});
    m_w->barre()->Image3_Click(1);
    e = ecran<c2_FrmQuiSuisJe2>();
    QCOMPARE(e->Combo1->currentText(), QStringLiteral("SARL"));

    // The same form again asks nothing.
    m_script.appels.clear();
    choisir(e->Combo1, e->Combo1->findText(QStringLiteral("SARL")));
    QCOMPARE(m_script.appels.size(), 0);

    // No: the previous form comes back, nothing deleted.
    m_script.reponses << false;
    choisir(e->Combo1, e->Combo1->findText(QStringLiteral("EURL")));
    QCOMPARE(m_script.appels.size(), 1);
    QCOMPARE(m_script.appels[0].genre, Messages::Appel::Question);
    QCOMPARE(m_script.appels[0].titre, QStringLiteral("Message :"));
    QCOMPARE(m_script.appels[0].texte, QStringLiteral("Voulez-vous vraiment changer la forme juridique, et ainsi supprimer "
                                                      "le capital apporté avec ses associés, s'ils existent ?"));
    QCOMPARE(e->Combo1->currentText(), QStringLiteral("SARL"));
    QCOMPARE(Outils::compter("capital", "CAP_id", cap), 1);
    QCOMPARE(Outils::compter("associe", "ASS_CAP_id", cap), 2);
    QCOMPARE(VG.CAP_id, cap);

    // Yes: the personal capital and its associates go at once; the subsidies stay.
    m_script.reponses << true;
    choisir(e->Combo1, e->Combo1->findText(QStringLiteral("EURL")));
    QCOMPARE(m_script.appels.size(), 2);
    QCOMPARE(e->Combo1->currentText(), QStringLiteral("EURL"));
    QCOMPARE(Outils::compter("capital", "CAP_id", cap), 0);
    QCOMPARE(Outils::compter("associe"), 0);
    QCOMPARE(Outils::compter("capital", "CAP_id", sub), 1);
    QCOMPARE(VG.CAP_id, 0);
    QCOMPARE(projet("PJT_forme").toString(), QStringLiteral("SARL"));   // the form itself waits for moving on

    // Without a personal-capital line, a change asks nothing.
    choisir(e->Combo1, e->Combo1->findText(QStringLiteral("SAS")));
    QCOMPARE(m_script.appels.size(), 2);
    QCOMPARE(e->FormePrecedente, QStringLiteral("SAS"));
}

// --- The guide --------------------------------------------------------------------------------

void TstEtapesProfil::guide()
{
    c2_FrmQuiSuisJe2 *e = allerEtape1();
    e->Label4_Click();
    auto *g = m_w->findChild<c3_FrmQuiSuisJe3 *>();
    QVERIFY(g);
    QPointer<c3_FrmQuiSuisJe3> garde(g);
    QVERIFY(g->isVisible());
    QCOMPARE(g->windowTitle(), QStringLiteral("Subventions"));
    QCOMPARE(g->windowModality(), Qt::WindowModal);   // the step and the bar wait for it
    QCOMPARE(g->Label[3]->text(), QStringLiteral("Elle rentre dans le cadre d' Entreprise Innovante"));
    QCOMPARE(g->Label[0]->text(), QStringLiteral("Elle bénéficie des aides de l'ANVAR"));
    QCOMPARE(g->Command1->text(), QStringLiteral("Fermer"));
    QVERIFY(!g->visionneuse());

    // ACCRE: first page, "Suite" usable; "Suite" twice comes back to the first page at the top.
    g->Picture2->click();
    c4_FrmQuiSuisJe4 *v = g->visionneuse();
    QVERIFY(v && v->isVisible());
    QCOMPARE(v->windowTitle(), QStringLiteral("Subvention"));
    QCOMPARE(v->pageOuverte(), v->PctACCRE1);
    QVERIFY(v->CmdSuite->isEnabled() && v->CmdSuite->isVisible());
    QCOMPARE(v->PctACCRE1->size(), QSize(tw(9255), tw(11640)));
    QCOMPARE(v->VScroll1->maximum(), 4000);
    QCOMPARE(v->VScroll1->pageStep(), 1000);
    QCOMPARE(v->VScroll1->singleStep(), 100);
    // The wheel over the page scrolls it by 300 a notch, and a touchpad's finer steps in proportion.
    for (const auto &[cran, attendu] : {std::pair{-60, 150}, std::pair{-120, 450}, std::pair{40, 350}}) {
        QWheelEvent molette(QPointF(100, 100), v->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, cran),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(v, &molette);
        QCOMPARE(v->VScroll1->value(), attendu);
    }
    // The keys move the bar as its own keys would: a page, a step, both ends; other keys are the window's.
    for (const auto &[touche, attendu] : {std::pair{Qt::Key_PageDown, 1350}, std::pair{Qt::Key_Down, 1450},
                                          std::pair{Qt::Key_Up, 1350}, std::pair{Qt::Key_PageUp, 350},
                                          std::pair{Qt::Key_End, 4000}, std::pair{Qt::Key_Home, 0},
                                          std::pair{Qt::Key_A, 0}}) {
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
        QApplication::sendEvent(v, &appui);
        QCOMPARE(v->VScroll1->value(), attendu);
    }
    v->VScroll1->setValue(2000);
    QCOMPARE(v->PctACCRE1->y(), -tw(2000));
    QCOMPARE(v->CmdSuite->y(), tw(11640 + 100 - 2000));
    v->CmdSuite->click();
    QCOMPARE(v->pageOuverte(), v->PctACCRE2);
    QVERIFY(!v->ouverte(v->PctACCRE1));
    QCOMPARE(v->VScroll1->value(), 0);
    QCOMPARE(v->PctACCRE2->y(), 0);
    v->VScroll1->setValue(1000);
    v->CmdSuite->click();
    QCOMPARE(v->pageOuverte(), v->PctACCRE1);
    QCOMPARE(v->PctACCRE1->y(), 0);
    QCOMPARE(v->CmdSuite->y(), tw(11640 + 100));

    // Another scheme takes the viewer's place; a one-page scheme has no "Suite".
    g->Picture4->click();
    QCOMPARE(g->visionneuse(), v);
    QCOMPARE(v->pageOuverte(), v->PctANVAR);
    QVERIFY(!v->ouverte(v->PctACCRE1));
    QVERIFY(!v->CmdSuite->isEnabled());
    g->Picture3->click();
    QCOMPARE(v->pageOuverte(), v->PctEDEN1);
    v->CmdSuite->click();
    QCOMPARE(v->pageOuverte(), v->PctEDEN2);
    g->Picture1->click();
    QCOMPARE(v->pageOuverte(), v->PctINNOV);

    // Every page sends the reader to the organisation concerned.
    for (QLabel *p : {v->PctACCRE1, v->PctACCRE2, v->PctEDEN1, v->PctEDEN2, v->PctINNOV, v->PctANVAR}) {
        QVERIFY2(p->text().contains(QStringLiteral("vérifiez-les auprès de")), qPrintable(p->objectName()));
        QVERIFY2(!p->text().contains(QStringLiteral("auprès de de")) && !p->text().contains(QStringLiteral("auprès de des")),
                 qPrintable(p->objectName()));
    }

    // "Fermer" closes the guide and its viewer; the step is usable again.
    QPointer<c4_FrmQuiSuisJe4> gardeV(v);
    g->Command1->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!garde);
    QVERIFY(!gardeV);
    QVERIFY(!QApplication::activeModalWidget());

    // Opened and closed by its window at once: the same.
    e->Label4_Click();
    g = m_w->findChild<c3_FrmQuiSuisJe3 *>();
    garde = g;
    g->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!garde);
    QVERIFY(ecran<c2_FrmQuiSuisJe2>());
}

QTEST_MAIN(TstEtapesProfil)
#include "tst_etapes_profil.moc"
