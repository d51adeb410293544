// Odd input in the real boxes of the screens, typed or pasted: every value is stored exactly as the
// box shows it, or refused with a message; never a crash, never a silent 0.
#include "TestFenetre.h"
#include "balance/d1_FrmBilanActif.h"
#include "balance/d3_FrmBilanActifCor.h"
#include "balance/d4_FrmBilanActifFin.h"
#include "balance/e1_FrmBilanPassif.h"
#include "balance/e3_FrmBilanPassifApp.h"
#include "balance/e3_FrmBilanPassifFrn.h"
#include "balance/e4_FrmBilanPassifEmp.h"
#include "income/g0_FrmCpteResProd.h"
#include "income/g1a_FrmCpteResCha.h"
#include "income/g1b_FrmCpteResChaFou.h"
#include "income/g1e_FrmCpteResDotAmo.h"
#include "income/g1f_FrmCpteResChaSal.h"
#include "profile/c1_FrmQuiSuisJe1.h"
#include "profile/c2_FrmQuiSuisJe2.h"
#include "shell/EcranEtape.h"
#include "shell/Messages.h"
#include "shell/a1_FrmMDI.h"
#include "shell/a3_FrmLaBarAKo.h"
#include "shell/b1_FrmDepart.h"
#include "balance/logic/Emprunt.h"
#include "storage/VG.h"
#include "shell/logic/Navigation.h"
#include "treasury/h1_FrmplanTresorerie.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

const QString NBSP = QString(QChar(0x00a0));
const QString NNBSP = QString(QChar(0x202f));
const QString INJECTION = QStringLiteral("'; DROP TABLE projet;--");

// Enters a text into a box: typed key by key (through its keystroke filters) or pasted.
void entrer(QWidget *zone, const QString &texte, bool tape)
{
    zone->setFocus();
    if (auto *l = qobject_cast<QLineEdit *>(zone)) {
        l->selectAll();
        if (tape)
            QTest::keyClicks(l, texte);
        else
            l->insert(texte);
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(zone)) {
        p->selectAll();
        if (tape)
            QTest::keyClicks(p, texte);
        else
            p->insertPlainText(texte);
    } else if (auto *c = qobject_cast<QComboBox *>(zone)) {
        if (tape) {
            c->lineEdit()->selectAll();
            QTest::keyClicks(c->lineEdit(), texte);
        } else {
            c->setEditText(texte);
        }
    }
}

template <class T> T *trouver(QWidget *w) { auto *t = qobject_cast<T *>(w); return t; }

} // namespace

class TstSaisies : public TestFenetre {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void textes_data();
    void textes();
    void montants_data();
    void montants();
    void dates_data();
    void dates();
    void durees_data();
    void durees();
    void tauxEtPeriodes_data();
    void tauxEtPeriodes();

private:
    void creer(const QString &nom = QStringLiteral("Essai"));
    void avancer();
    EcranEtape *ecran() const { return m_w->barre() ? m_w->barre()->ecran() : nullptr; }
    // Fills what steps 0 and 1 need, then moves on to step 5, through the screens, keeping a copy
    // of the file on the way at steps 0 to 3 and at step 5 with one product (m_modeles).
    void marcher();
    // A new window on a simulation at step `etape`: on a copy of `modele`, by default the file
    // marcher() kept at that step.
    void allerA(int etape, const QString &modele = QString());
    // A new window on a file holding no simulation.
    void ouvrirSansSimulation() { ouvrirFenetre(m_vide); }
    QString m_vide;
    QString m_modeles[6];   // steps 0 to 3, and 5 with one product
    QString m_modeleBudgets;   // the step-5 file with the walk raised to step 9
    bool refuse() const;
    // The staff-costs dialog of a SARL opened from step 6, the capital holding one manager.
    g1f_FrmCpteResChaSal *ouvrirPersonnel();
};

// Every row starts from a copy of a file prepared once here through the screens: a window and
// a walk through the first steps for each of the hundred rows would take most of the time.
void TstSaisies::initTestCase()
{
    // The step's screen and the dialogs are drawn once a row, at its end, with what the odd value
    // left on them (an odd text must not crash the drawing either): not at each screen the row
    // goes through on its way, which took a seventh of the time, nor the bar and the frames,
    // which show no value of the row.
    SansDessin::installer();
    ouvrirFenetre();
    fermerFenetre();
    m_vide = garderBase(QStringLiteral("vide"));
    // One walk; each step's action is committed when the next step shows, so the file copied
    // there is the one a window closed at that step leaves.
    ouvrirFenetre(m_vide);
    marcher();
    fermerFenetre();
    ouvrirFenetre(m_modeles[5]);
    ouvrirSimulation(5);
    Navigation::leverDrapeau(VG.PJT_id, 9);
    fermerFenetre();
    m_modeleBudgets = garderBase(QStringLiteral("etape9"));
}

void TstSaisies::cleanup()
{
    SansDessin::dessiner(ecran());
    fermerFenetre();
}

void TstSaisies::creer(const QString &nom)
{
    m_script.saisies << nom;
    m_w->depart()->CmdNewPjt->click();
    QApplication::processEvents();
}

void TstSaisies::avancer()
{
    ecran()->PctApres->click();
    QApplication::processEvents();
}

bool TstSaisies::refuse() const
{
    for (const Messages::Appel &a : m_script.appels)
        if (a.genre == Messages::Appel::Information)
            return true;
    return false;
}

g1f_FrmCpteResChaSal *TstSaisies::ouvrirPersonnel()
{
    allerA(6, m_modeleBudgets);
    Sql::executer("UPDATE projet SET PJT_forme = 'SARL' WHERE PJT_id = ?", {VG.PJT_id});
    VG.CAP_id = Sql::inserer("INSERT INTO capital (CAP_BIL_id, CAP_TCA_id) VALUES (?, 1)", {VG.BIL_id});
    Sql::executer("INSERT INTO associe (ASS_nom, ASS_montant, ASS_gerant, ASS_CAP_id) VALUES ('Gérant', 10000, 1, ?)", {VG.CAP_id});
    trouver<g1a_FrmCpteResCha>(ecran())->Command2->click();
    QApplication::processEvents();
    m_script.appels.clear();
    return m_w->findChild<g1f_FrmCpteResChaSal *>();
}

void TstSaisies::allerA(int etape, const QString &modele)
{
    ouvrirFenetre(modele.isEmpty() ? m_modeles[etape] : modele);
    reprendreSimulation(etape);
}

void TstSaisies::marcher()
{
    const auto garder = [this](int etape) { m_modeles[etape] = garderBase(QStringLiteral("etape%1").arg(etape)); };
    creer();
    garder(0);
    auto *e0 = trouver<c1_FrmQuiSuisJe1>(ecran());
    e0->Combo1->setEditText(QStringLiteral("Durand"));
    avancer();
    garder(1);
    auto *e1 = trouver<c2_FrmQuiSuisJe2>(ecran());
    e1->Text6->setText(QStringLiteral("Société"));
    e1->Text2->setText(QStringLiteral("01/09/2026"));
    e1->Combo1->setCurrentIndex(1);
    emit e1->Combo1->activated(1);
    e1->ObjetSocial[1]->setChecked(true);
    avancer();
    QCOMPARE(ecran()->index(), 2);
    garder(2);
    avancer();
    QCOMPARE(ecran()->index(), 3);
    garder(3);
    avancer();
    QCOMPARE(ecran()->index(), 4);
    avancer();
    QCOMPARE(ecran()->index(), 5);
    // One product to type into.
    QTest::keyClicks(trouver<g0_FrmCpteResProd>(ecran())->txtGetpdt, QStringLiteral("1"));
    m_script.appels.clear();
    garder(5);
}

// ---- Texts: apostrophes, quotes and SQL in every kind of text box ---------------------------

void TstSaisies::textes_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("tape");
    QTest::addColumn<QString>("attendu");    // what the database holds afterwards
    const QString oreal = QStringLiteral("L'Oréal");
    const QString guillemets = QStringLiteral("Le \"Fournil\" d'Éric");
    for (const char *c : {"projet", "nom", "prenom", "ville", "adresse", "societe", "activite", "immo", "associe",
                          "fournisseur", "banque", "produit", "employe"}) {
        const QString champ = QString::fromLatin1(c);
        QTest::addRow("%s apostrophe collee", c) << champ << oreal << false << oreal;
        // The product name box holds the column's 20 characters.
        QTest::addRow("%s injection collee", c) << champ << INJECTION << false
                                                 << (champ == "produit" ? INJECTION.left(20) : INJECTION);
        // The address, associate, supplier and bank boxes turn a typed apostrophe into a blank.
        const bool filtre = champ == "adresse" || champ == "associe" || champ == "fournisseur" || champ == "banque";
        QTest::addRow("%s guillemets tapes", c) << champ << guillemets << true
                                                 << (filtre ? QString(guillemets).replace('\'', ' ') : guillemets);
    }
    // The address box turns a typed apostrophe into a blank; pasted text is kept as it is.
    QTest::newRow("adresse apostrophe tapee") << "adresse" << QStringLiteral("2 rue de l'Église") << true
                                              << QStringLiteral("2 rue de l Église");
}

void TstSaisies::textes()
{
    QFETCH(QString, champ);
    QFETCH(QString, texte);
    QFETCH(bool, tape);
    QFETCH(QString, attendu);
    auto lire = [](const char *sql) { return Sql::valeur(QString::fromLatin1(sql), {VG.PJT_id}).toString(); };

    if (champ == "projet") {
        ouvrirSansSimulation();
        creer(texte);
        QCOMPARE(lire("SELECT PJT_nom_projet FROM projet WHERE PJT_id = ?"), attendu);
    } else if (champ == "nom" || champ == "prenom" || champ == "ville" || champ == "adresse") {
        allerA(0);
        auto *e = trouver<c1_FrmQuiSuisJe1>(ecran());
        if (champ != "nom")
            e->Combo1->setEditText(QStringLiteral("Durand"));
        QWidget *zone = champ == "nom" ? static_cast<QWidget *>(e->Combo1)
                        : champ == "prenom" ? static_cast<QWidget *>(e->Text1)
                        : champ == "ville" ? static_cast<QWidget *>(e->Text4) : static_cast<QWidget *>(e->Text3);
        entrer(zone, texte, tape);
        avancer();
        const char *col = champ == "nom" ? "UTI_nom" : champ == "prenom" ? "UTI_prenom" : champ == "ville" ? "UTI_ville" : "UTI_adresse1";
        QCOMPARE(Sql::valeur(QStringLiteral("SELECT %1 FROM utilisateur WHERE UTI_id = ?").arg(col), {VG.UTI_id}).toString(), attendu);
        QCOMPARE(ecran()->index(), 1);
    } else if (champ == "societe" || champ == "activite") {
        allerA(1);
        auto *e = trouver<c2_FrmQuiSuisJe2>(ecran());
        e->Text6->setText(QStringLiteral("Société"));
        e->Text2->setText(QStringLiteral("01/09/2026"));
        e->Combo1->setCurrentIndex(1);
        emit e->Combo1->activated(1);
        e->ObjetSocial[0]->setChecked(true);
        entrer(champ == "societe" ? static_cast<QWidget *>(e->Text6) : static_cast<QWidget *>(e->Text3), texte, tape);
        avancer();
        QCOMPARE(lire(champ == "societe" ? "SELECT PJT_nom_societe FROM projet WHERE PJT_id = ?"
                                         : "SELECT PJT_activite FROM projet WHERE PJT_id = ?"), attendu);
    } else if (champ == "produit") {
        allerA(5);
        entrer(trouver<g0_FrmCpteResProd>(ecran())->txtGetNom, texte, tape);
        QCOMPARE(Sql::valeur("SELECT PDT_nom FROM produit").toString(), attendu);
        QCOMPARE(trouver<g0_FrmCpteResProd>(ecran())->Combo1->currentText(), attendu);
    } else if (champ == "employe") {
        g1f_FrmCpteResChaSal *d = ouvrirPersonnel();
        QVERIFY(d);
        entrer(d->nomcad, texte, tape);
        entrer(d->salcad, QStringLiteral("1000"), true);
        d->ajocad->click();
        QCOMPARE(Sql::valeur("SELECT EMP_nom FROM employe").toString(), attendu);
        QVERIFY(d->selcad->item(0)->text().endsWith(attendu));
    } else if (champ == "immo") {
        allerA(2);
        auto *etape = trouver<d1_FrmBilanActif>(ecran());
        etape->Command2->click();
        QApplication::processEvents();
        auto *d = m_w->findChild<d3_FrmBilanActifCor *>();
        QVERIFY(d);
        entrer(d->IMO_nom.last(), texte, tape);
        entrer(d->prixht.last(), QStringLiteral("10"), true);
        d->Command1->click();
        QApplication::processEvents();
        QCOMPARE(Sql::valeur("SELECT IMO_nom FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = 2 ORDER BY IMO_id DESC LIMIT 1",
                             {VG.BIL_id}).toString(), attendu);
    } else if (champ == "associe" || champ == "fournisseur" || champ == "banque") {
        allerA(3);
        auto *etape = trouver<e1_FrmBilanPassif>(ecran());
        if (champ == "associe") {
            etape->CmdCapital->click();
            QApplication::processEvents();
            auto *d = m_w->findChild<e3_FrmBilanPassifApp *>();
            QVERIFY(d);
            entrer(d->CboAsso, texte, tape);
            entrer(d->TxtMtAsso, QStringLiteral("8000"), true);
            d->ChkGerant->setChecked(true);
            d->CmdOkAsso->click();
            QCOMPARE(Sql::valeur("SELECT ASS_nom FROM associe").toString(), attendu);
        } else if (champ == "fournisseur") {
            etape->CmdFrn->click();
            QApplication::processEvents();
            auto *d = m_w->findChild<e3_FrmBilanPassifFrn *>();
            QVERIFY(d);
            entrer(d->CboFournisseur, texte, tape);
            entrer(d->TxtMontantFourn, QStringLiteral("100"), true);
            entrer(d->TxtNBJourFourn, QStringLiteral("50"), true);
            d->CmdAjoutFourn->click();
            QCOMPARE(Sql::valeur("SELECT DFO_nom FROM dette_fourn").toString(), attendu);
        } else {
            etape->CmdEmprunt->click();
            QApplication::processEvents();
            auto *d = m_w->findChild<e4_FrmBilanPassifEmp *>();
            QVERIFY(d);
            m_script.reponseParDefaut = true;         // "Confirmez-vous la date ?"
            entrer(d->TxtOrgBq, texte, tape);
            entrer(d->TxtDateDep, QStringLiteral("01/10/2026"), false);
            entrer(d->TxtDurMois, QStringLiteral("60"), true);
            entrer(d->TxtMtEmp, QStringLiteral("12000"), true);
            entrer(d->TxtMtTx, QStringLiteral("5"), true);
            entrer(d->TxtMtAss, QStringLiteral("0,36"), true);
            d->cmdvalidEmp->click();
            QCOMPARE(Sql::valeur("SELECT EMT_banque FROM emprunt").toString(), attendu);
        }
    }
    QCOMPARE(Outils::compter("projet"), 1);          // the injected text did nothing to the table
}

// ---- Amounts: blanks of every kind, pasted words, huge and signed figures -------------------

void TstSaisies::montants_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("tape");
    QTest::addColumn<QString>("attendu");    // the stored amount, or "REFUS" (message, nothing written)
    for (const char *nom : {"tresorerie", "corporel", "actions", "fournisseur", "emprunt", "prix", "subvention",
                            "investissement", "charge", "salaire", "taux", "prelevement"}) {
        const QString champ = QString::fromLatin1(nom);
        const QByteArray c = champ.toLatin1();
        QTest::addRow("%s ordinaire tape", c.constData()) << champ << "1234,56" << true << "1234.56";
        QTest::addRow("%s point tape", c.constData()) << champ << "1234.56" << true << "1234.56";
        QTest::addRow("%s blancs tapes", c.constData()) << champ << "1 234,56" << true << "1234.56";
        QTest::addRow("%s blancs colles", c.constData()) << champ << "1 234,56" << false << "1234.56";
        QTest::addRow("%s insecable colle", c.constData()) << champ << "1" + NBSP + "234,56" << false << "1234.56";
        QTest::addRow("%s fine insecable collee", c.constData()) << champ << "1" + NNBSP + "234,56" << false << "1234.56";
        QTest::addRow("%s mot colle", c.constData()) << champ << "mille euros" << false << "REFUS";
        QTest::addRow("%s exposant colle", c.constData()) << champ << "1e308" << false << "REFUS";
        // The boxes limited to ten characters keep the first ten of a pasted text, and store what they show.
        const bool dixCaracteres = champ == "fournisseur" || champ == "emprunt" || champ == "investissement";
        // The staff boxes keep twelve characters (a rate eight).
        const QString garde = dixCaracteres ? QStringLiteral("9999999999")
                              : champ == "salaire" || champ == "prelevement" ? QString(12, '9')
                              : champ == "taux" ? QString(8, '9') : QStringLiteral("REFUS");
        QTest::addRow("%s trente chiffres colles", c.constData()) << champ << QString(30, '9') << false << garde;
        QTest::addRow("%s moins zero colle", c.constData()) << champ << "-0" << false << "0";
        QTest::addRow("%s negatif colle", c.constData()) << champ << "-12,5" << false << "REFUS";
        // A typed minus sign and letters never reach the box.
        QTest::addRow("%s moins et lettres tapes", c.constData()) << champ << "-1a2" << true << "12";
    }
}

void TstSaisies::montants()
{
    QFETCH(QString, champ);
    QFETCH(QString, texte);
    QFETCH(bool, tape);
    QFETCH(QString, attendu);
    const bool passif = champ == "fournisseur" || champ == "emprunt";
    const bool produits = champ == "prix" || champ == "subvention" || champ == "investissement" || champ == "charge"
                          || champ == "salaire" || champ == "taux" || champ == "prelevement";
    const bool personnel = champ == "salaire" || champ == "taux" || champ == "prelevement";
    g1f_FrmCpteResChaSal *sal = nullptr;
    if (personnel) {
        sal = ouvrirPersonnel();
        QVERIFY(sal);
    } else if (champ == "investissement") {
        allerA(9, m_modeleBudgets);
    } else {
        allerA(produits ? 5 : passif ? 3 : 2);
    }
    auto *etape = trouver<d1_FrmBilanActif>(ecran());
    m_script.appels.clear();
    Currency stocke;
    if (champ == "fournisseur") {
        trouver<e1_FrmBilanPassif>(ecran())->CmdFrn->click();
        QApplication::processEvents();
        auto *d = m_w->findChild<e3_FrmBilanPassifFrn *>();
        entrer(d->CboFournisseur, QStringLiteral("Moulin"), true);
        entrer(d->TxtMontantFourn, texte, tape);
        entrer(d->TxtNBJourFourn, QStringLiteral("0"), true);
        d->CmdAjoutFourn->click();
        stocke = Base::monnaie(Sql::valeur("SELECT DFO_mtImmo FROM dette_fourn"));
    } else if (champ == "emprunt") {
        trouver<e1_FrmBilanPassif>(ecran())->CmdEmprunt->click();
        QApplication::processEvents();
        auto *d = m_w->findChild<e4_FrmBilanPassifEmp *>();
        m_script.reponseParDefaut = true;             // "Confirmez-vous la date ?"
        entrer(d->TxtOrgBq, QStringLiteral("Banque"), true);
        entrer(d->TxtDateDep, QStringLiteral("01/10/2026"), false);
        entrer(d->TxtDurMois, QStringLiteral("60"), true);
        entrer(d->TxtMtEmp, texte, tape);
        entrer(d->TxtMtTx, QStringLiteral("5"), true);
        entrer(d->TxtMtAss, QStringLiteral("0"), true);
        d->cmdvalidEmp->click();
        stocke = Base::monnaie(Sql::valeur("SELECT EMT_montant FROM emprunt"));
    }
    if (champ == "salaire" || champ == "taux" || champ == "prelevement") {
        // A subsidised contract at 1000 for the rate; the manager's drawing for the drawing.
        if (champ == "prelevement") {
            entrer(sal->Text1, texte, tape);
            sal->Command7->click();
            stocke = Base::monnaie(Sql::valeur("SELECT ASS_remuneration FROM associe"));
        } else {
            entrer(sal->salconaide, champ == "salaire" ? texte : QStringLiteral("1000"), champ == "salaire" ? tape : true);
            entrer(sal->tauxconaide, champ == "taux" ? texte : QStringLiteral("10"), champ == "taux" ? tape : true);
            sal->ajoconaide->click();
            stocke = champ == "salaire" ? Base::monnaie(Sql::valeur("SELECT EMP_remuneration FROM employe"))
                                        : Currency::fromDouble(Sql::valeur("SELECT EMP_taux FROM employe").toDouble());
        }
    } else if (champ == "prix") {
        entrer(trouver<g0_FrmCpteResProd>(ecran())->txtGetPU, texte, tape);
        stocke = Base::monnaie(Sql::valeur("SELECT PDT_prix_de_vente FROM produit"));
    } else if (champ == "subvention") {
        entrer(trouver<g0_FrmCpteResProd>(ecran())->txtGetSub3, texte, tape);
        stocke = Base::monnaie(Sql::valeur("SELECT CDR_subvention FROM compte_resultat WHERE CDR_id = ?", {VG.CDR_id + 2}));
    } else if (champ == "investissement") {
        entrer(trouver<h1_FrmplanTresorerie>(ecran())->txtGetInv[1], texte, tape);
        stocke = Base::monnaie(Sql::valeur("SELECT CAP_annee2 FROM capital WHERE CAP_BIL_id = ? AND CAP_TCA_id = 4", {VG.BIL_id}));
    } else if (champ == "charge") {
        // The water box of the purchases dialog, opened as the charges step opens it.
        auto *d = new g1b_FrmCpteResChaFou(m_w);
        d->charger();
        entrer(d->findChild<QLineEdit *>("Text2"), texte, tape);
        d->Command6->click();
        stocke = Base::monnaie(Sql::valeur("SELECT CHA_montant FROM charge WHERE CHA_nom = 'CHA_eau' AND CHA_CDR_id = ?", {VG.CDR_id}));
        delete d;
    }
    if (passif || produits) {
    } else if (champ == "tresorerie") {
        entrer(etape->txtGetNomP, texte, tape);
        avancer();
        stocke = Base::monnaie(Sql::valeur("SELECT IMO_montantttc FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = 4", {VG.BIL_id}));
        QCOMPARE(ecran()->index(), attendu == "REFUS" ? 2 : 3);
    } else if (champ == "corporel") {
        etape->Command2->click();
        QApplication::processEvents();
        auto *d = m_w->findChild<d3_FrmBilanActifCor *>();
        d->Opt2[0]->click();                              // no VAT: the price is stored as typed
        entrer(d->prixht[0], texte, tape);
        d->Command1->click();
        QApplication::processEvents();
        stocke = Base::monnaie(Sql::valeur("SELECT IMO_montantht FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = 2 ORDER BY IMO_id LIMIT 1", {VG.BIL_id}));
    } else if (champ == "actions") {
        etape->Command3->click();
        QApplication::processEvents();
        auto *d = m_w->findChild<d4_FrmBilanActifFin *>();
        entrer(d->Actions, texte, tape);
        d->Command1->click();
        QApplication::processEvents();
        stocke = Base::monnaie(Sql::valeur("SELECT IMO_montantttc FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = 3 ORDER BY IMO_id LIMIT 1", {VG.BIL_id}));
    }
    if (attendu == "REFUS") {
        QVERIFY2(refuse(), "a refused amount is told to the user");
        QCOMPARE(stocke, Currency());                     // nothing was written over the 0 of a new simulation
    } else {
        QVERIFY2(!refuse(), qPrintable(m_script.appels.isEmpty() ? QString() : m_script.appels.last().texte));
        QCOMPARE(stocke, *Currency::parse(attendu));
    }
}

// ---- Dates that do not exist ------------------------------------------------------------------

void TstSaisies::dates_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");    // ISO date stored, or empty when refused
    QTest::newRow("31 fevrier") << "31/02/2026" << "";
    QTest::newRow("29 fevrier 2027") << "29/02/2027" << "";
    QTest::newRow("29 fevrier 2028") << "29/02/2028" << "2028-02-29";
    QTest::newRow("mois 13") << "12/13/2026" << "";
}

void TstSaisies::dates()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    allerA(1);
    auto *e = trouver<c2_FrmQuiSuisJe2>(ecran());
    e->Text6->setText(QStringLiteral("Société"));
    entrer(e->Text2, texte, true);
    e->Combo1->setCurrentIndex(1);
    emit e->Combo1->activated(1);
    e->ObjetSocial[2]->setChecked(true);
    m_script.appels.clear();
    avancer();
    const QVariant stocke = Sql::valeur("SELECT PJT_date_societe FROM projet WHERE PJT_id = ?", {VG.PJT_id});
    if (attendu.isEmpty()) {
        QVERIFY(stocke.isNull());
        QVERIFY(refuse());
    } else {
        QCOMPARE(stocke.toString(), attendu);
    }
}

// ---- Loan durations: up to thirty years, three digits ------------------------------------------

void TstSaisies::durees_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("tape");
    QTest::addColumn<int>("attendu");         // months stored, 0 when refused
    QTest::addColumn<QString>("annuite2");    // year-2 payments, when stored
    // 12000 at 0 % from 01/10/2026: the payment is 12000 / n, twelve of them in year 2 while the
    // loan lasts. 120 months: 100 x 12 = 1200. 360: 33,3333 x 12 = 399,9996 -> 400,00.
    // 12: three payments in 2026, nine in 2027: 1000 x 9 = 9000.
    QTest::newRow("120 tape") << "120" << true << 120 << "1200";
    QTest::newRow("360 tape") << "360" << true << 360 << "400";
    QTest::newRow("12 tape") << "12" << true << 12 << "9000";
    QTest::newRow("quatre chiffres tapes") << "1200" << true << 120 << "1200";
    QTest::newRow("quatre chiffres colles") << "3600" << false << 360 << "400";
    QTest::newRow("361 tape") << "361" << true << 0 << "";
    QTest::newRow("999 tape") << "999" << true << 0 << "";
    QTest::newRow("0 tape") << "0" << true << 0 << "";
    QTest::newRow("lettres tapees") << "1a2" << true << 12 << "9000";
    QTest::newRow("blanc colle") << "1 2" << false << 0 << "";
    QTest::newRow("mots colles") << "dix" << false << 0 << "";
}

void TstSaisies::durees()
{
    QFETCH(QString, texte);
    QFETCH(bool, tape);
    QFETCH(int, attendu);
    QFETCH(QString, annuite2);
    allerA(3);
    trouver<e1_FrmBilanPassif>(ecran())->CmdEmprunt->click();
    QApplication::processEvents();
    auto *d = m_w->findChild<e4_FrmBilanPassifEmp *>();
    QVERIFY(d);
    m_script.appels.clear();
    m_script.reponseParDefaut = true;             // "Confirmez-vous la date ?"
    entrer(d->TxtOrgBq, QStringLiteral("Banque"), true);
    entrer(d->TxtDateDep, QStringLiteral("01/10/2026"), false);
    entrer(d->TxtDurMois, texte, tape);
    entrer(d->TxtMtEmp, QStringLiteral("12000"), true);
    entrer(d->TxtMtTx, QStringLiteral("0"), true);
    entrer(d->TxtMtAss, QStringLiteral("0"), true);
    d->cmdvalidEmp->click();
    if (attendu == 0) {
        QVERIFY(refuse());
        QCOMPARE(m_script.appels.last().texte, QStringLiteral("La durée de l'emprunt doit être comprise entre 1 et 360 mois."));
        QCOMPARE(Outils::compter("emprunt"), 0);
        return;
    }
    QVERIFY2(!refuse(), qPrintable(m_script.appels.isEmpty() ? QString() : m_script.appels.last().texte));
    QCOMPARE(Sql::valeur("SELECT EMT_duree FROM emprunt").toInt(), attendu);
    VERIFIER_SQL(QCOMPARE(Emprunt::totaux(VG.BIL_id).MtAnnuiteTot2, *Currency::parse(annuite2)));
}

// ---- Step 6: the growth rate of the charges (no key filter) and a depreciation period ---------

void TstSaisies::tauxEtPeriodes_data()
{
    QTest::addColumn<QString>("champ");      // "taux" (Text1 of step 6) or "periode" (Text1(1) of the dialog)
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("tape");
    QTest::addColumn<int>("attendu");        // stored; -999 when refused (message, the stored value kept)
    const int refus = -999;
    QTest::newRow("taux dix tape") << "taux" << "10" << true << 10;
    QTest::newRow("taux demi tape") << "taux" << "2,5" << true << 2;
    QTest::newRow("taux vide") << "taux" << "" << false << 0;
    QTest::newRow("taux blancs colles") << "taux" << " 1" + NNBSP + "0 " << false << 10;
    QTest::newRow("taux baisse tapee") << "taux" << "-5" << true << -5;
    QTest::newRow("taux baisse au-dela de cent") << "taux" << "-150" << true << refus;
    QTest::newRow("taux mot colle") << "taux" << "dix" << false << refus;
    QTest::newRow("taux lettres tapees") << "taux" << "1a2" << true << refus;
    QTest::newRow("taux exposant colle") << "taux" << "1e308" << false << refus;
    QTest::newRow("taux trente chiffres colles") << "taux" << QString(30, '9') << false << refus;
    QTest::newRow("taux injection collee") << "taux" << INJECTION << false << refus;
    QTest::newRow("periode cinq tapee") << "periode" << "5" << true << 5;
    QTest::newRow("periode zero tapee") << "periode" << "0" << true << refus;
    QTest::newRow("periode vide") << "periode" << "" << false << refus;
    // A typed minus sign and letters never reach the box.
    QTest::newRow("periode moins tape") << "periode" << "-3" << true << 3;
    QTest::newRow("periode lettres tapees") << "periode" << "1a2" << true << 12;
    QTest::newRow("periode blancs colles") << "periode" << " 7 " << false << 7;
    QTest::newRow("periode mot colle") << "periode" << "dix" << false << refus;
    QTest::newRow("periode exposant colle") << "periode" << "1e308" << false << refus;
    // The box holds three digits: it shows and stores 999.
    QTest::newRow("periode trente chiffres colles") << "periode" << QString(30, '9') << false << 999;
    QTest::newRow("periode negative collee") << "periode" << "-4" << false << refus;
}

void TstSaisies::tauxEtPeriodes()
{
    QFETCH(QString, champ);
    QFETCH(QString, texte);
    QFETCH(bool, tape);
    QFETCH(int, attendu);
    allerA(5);
    Sql::executer("UPDATE immo SET IMO_montantht = 1000 WHERE IMO_nom = 'Materiel' AND IMO_BIL_id = ?", {VG.BIL_id});
    avancer();
    auto *e = trouver<g1a_FrmCpteResCha>(ecran());
    QVERIFY(e);
    m_script.appels.clear();
    if (champ == "taux") {
        entrer(e->Text1, texte, tape);
        avancer();
        QCOMPARE(ecran()->index(), attendu == -999 ? 6 : 7);
        const int stocke = Sql::valeur("SELECT CDR_pourcentageAugmentationAnnuelle FROM compte_resultat WHERE CDR_id = ?",
                                       {VG.CDR_id}).toInt();
        QCOMPARE(stocke, attendu == -999 ? 0 : attendu);
    } else {
        e->Command1->click();
        QApplication::processEvents();
        auto *d = m_w->findChild<g1e_FrmCpteResDotAmo *>();
        QVERIFY(d);
        QCOMPARE(d->Text1.size(), 1);
        entrer(d->Text1[0], texte, tape);
        d->Command1->click();
        const int stocke = Sql::valeur("SELECT IMO_taux FROM immo WHERE IMO_nom = 'Materiel' AND IMO_BIL_id = ?",
                                       {VG.BIL_id}).toInt();
        QCOMPARE(stocke, attendu == -999 ? 1 : attendu);
        if (attendu != -999)
            QCOMPARE(d->Text1[0]->text(), QString::number(attendu));
    }
    // Moving on may tell the owner's social charges: only the refusal counts here.
    bool refus = false;
    for (const Messages::Appel &a : m_script.appels)
        refus = refus || a.texte.contains(QStringLiteral("n'est pas valide"));
    QCOMPARE(refus, attendu == -999);
    QCOMPARE(Outils::compter("projet"), 1);
}

QTEST_MAIN(TstSaisies)
#include "tst_saisies.moc"
