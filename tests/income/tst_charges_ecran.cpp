// Step 6 in the real main window, offscreen: the charge lines shown, the growth rate typed, the
// tax or social charge and the three yearly totals written when the step is passed forward, the
// refusals, and the ways back.
#include "Saisie.h"
#include "TestSupport.h"
#include "balance/logic/Emprunt.h"
#include "income/g1a_FrmCpteResCha.h"
#include "income/g1e_FrmCpteResDotAmo.h"
#include "income/g1j_FrmCpteResChaAmo.h"
#include "income/logic/Charges.h"
#include "income/logic/Produits.h"
#include "shell/Dialogue.h"
#include "shell/Messages.h"
#include "shell/a1_FrmMDI.h"
#include "shell/a3_FrmLaBarAKo.h"
#include "shell/logic/Navigation.h"
#include "shell/logic/Simulation.h"
#include "storage/VG.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

namespace {

// The main window on a fresh file with one simulation of the given legal form, allowed up to
// step 6; ouvrir() shows step 6 once the test has put its rows in place.
class Programme {
public:
    explicit Programme(const QString &forme = QStringLiteral("EURL"))
    {
        Messages::installer(&script);
        fenetre = std::make_unique<a1_FrmMDI>(Outils::copieVide(dossier.filePath(QStringLiteral("Ventorel.mdb"))));
        fenetre->resize(1366, 768);
        fenetre->show();
        ids = Simulation::creer(QStringLiteral("Essai"), QDate(2026, 1, 1));
        Sql::executer(QStringLiteral("UPDATE projet SET PJT_forme = ?, PJT_drapeau = 6 WHERE PJT_id = ?;"),
                      {forme, ids.PJT_id});
        Outils::simulationCourante(ids);
        fenetre->ouvrirSimulation();
    }
    ~Programme()
    {
        fenetre.reset();
        Base::fermer();
        Messages::installer(nullptr);
    }
    g1a_FrmCpteResCha *ouvrir()
    {
        fenetre->barre()->Image3_Click(6);
        return ecran();
    }
    g1a_FrmCpteResCha *ecran() const { return qobject_cast<g1a_FrmCpteResCha *>(fenetre->barre()->ecran()); }
    int etape() const { return fenetre->barre()->ecran()->index(); }

    // A charge line's amount.
    void ligne(const char *nom, const QString &montant) const
    {
        Charges::CreerLignesCharges(ids.CDR_id);
        Sql::executer(QStringLiteral("UPDATE charge SET CHA_montant = ? WHERE CHA_nom = ? AND CHA_CDR_id = ?;"),
                      {Base::enBase(c(montant)), QString::fromUtf8(nom), ids.CDR_id});
    }
    Currency ligne(const char *nom) const
    {
        return Base::monnaie(Sql::valeur(QStringLiteral("SELECT CHA_montant FROM charge WHERE CHA_nom = ? AND CHA_CDR_id = ?;"),
                                         {QString::fromUtf8(nom), ids.CDR_id}));
    }
    Currency total(int annee) const
    {
        return Base::monnaie(Sql::valeur(QStringLiteral("SELECT CDR_total_charge FROM compte_resultat WHERE CDR_id = ?;"),
                                         {ids.CDR_id + annee - 1}));
    }
    void immo(const char *nom, const char *montant) const
    {
        Sql::executer(QStringLiteral("UPDATE immo SET IMO_montantht = ? WHERE IMO_nom = ? AND IMO_BIL_id = ?;"),
                      {Base::enBase(c(montant)), QString::fromUtf8(nom), ids.BIL_id});
    }
    int periode(const char *nom) const
    {
        return Sql::valeur(QStringLiteral("SELECT IMO_taux FROM immo WHERE IMO_nom = ? AND IMO_BIL_id = ?;"),
                           {QString::fromUtf8(nom), ids.BIL_id})
            .toInt();
    }
    // Step 6 open and its depreciation dialog opened by its button.
    g1e_FrmCpteResDotAmo *amortissements()
    {
        ouvrir()->Command1->click();
        QApplication::processEvents();
        return fenetre->findChild<g1e_FrmCpteResDotAmo *>();
    }
    int taux() const
    {
        return Sql::valeur(QStringLiteral("SELECT CDR_pourcentageAugmentationAnnuelle FROM compte_resultat WHERE CDR_id = ?;"),
                           {ids.CDR_id})
            .toInt();
    }

    Messages::Script script;
    QTemporaryDir dossier;
    std::unique_ptr<a1_FrmMDI> fenetre;
    Simulation::Identifiants ids;
};


} // namespace

class TstChargesEcran : public QObject {
    Q_OBJECT
private slots:
    void premiereVisite_data();
    void premiereVisite();
    void montantsAffiches();
    void avancer_data();
    void avancer();
    void tauxRefuse_data();
    void tauxRefuse();
    void quitterAutrement();
    void boutons();
    void amortissements();
    void amortissementsRefus_data();
    void amortissementsRefus();
    void amortissementsSansBien();
    void fermetureSurLeDialogue();
};

void TstChargesEcran::premiereVisite_data()
{
    QTest::addColumn<QString>("forme");
    QTest::addColumn<bool>("impot");
    QTest::newRow("SARL") << "SARL" << true;
    QTest::newRow("SAS") << "SAS" << true;
    QTest::newRow("EURL") << "EURL" << false;
    QTest::newRow("entreprise individuelle") << "Entreprise individuelle" << false;
}

void TstChargesEcran::premiereVisite()
{
    QFETCH(QString, forme);
    QFETCH(bool, impot);
    Programme p(forme);
    g1a_FrmCpteResCha *e = p.ouvrir();
    QVERIFY(e);
    QCOMPARE(Outils::compter(QStringLiteral("charge"), QStringLiteral("CHA_CDR_id"), p.ids.CDR_id), 26);
    for (QLabel *l : {e->Label13, e->Label12, e->Label11, e->Label10, e->Label8, e->Label7})
        QCOMPARE(l->text(), QStringLiteral("0,00"));
    QCOMPARE(e->Label14->isVisible(), impot);
    QCOMPARE(e->Label16->isVisible(), impot);
    QCOMPARE(e->Label22->isVisible(), impot);
    QCOMPARE(e->Text1->text(), QStringLiteral("0"));
    QCOMPARE(e->Label15->text(), QStringLiteral("Charges financières "));
    QCOMPARE(e->Command5->text(), QStringLiteral("Modifier"));
    QVERIFY(!e->Imprimer->isVisible());
    QVERIFY(p.script.appels.isEmpty());
    // Opening the step again creates no line.
    p.fenetre->barre()->Image3_Click(5);
    p.ouvrir();
    QCOMPARE(Outils::compter(QStringLiteral("charge")), 26);
}

void TstChargesEcran::montantsAffiches()
{
    Programme p;
    // Purchases 120 + 300 = 420; services 1234,5; taxes 0,004 + 0,004 = 0,008 -> 0,01 (the sum,
    // then to the cent); staff 2000; depreciation 10000 / 3 = 3333,3333 -> 3333,33.
    p.ligne("CHA_eau", QStringLiteral("120"));
    p.ligne("CHA_electricite", QStringLiteral("300"));
    p.ligne("CHA_assurances", QStringLiteral("1234,5"));
    p.ligne("CHA_taxesPro", QStringLiteral("0,004"));
    p.ligne("CHA_autresImpots ", QStringLiteral("0,004"));
    p.ligne("CHA_salaireTotal", QStringLiteral("2000"));
    p.ligne("CHA_dotationAmortissement", QStringLiteral("3333,3333"));
    p.ligne("CHA_emprunt", QStringLiteral("999"));
    // A loan of 1000 at 12 % over one month from January: 1000 x 0,12 / 12 = 10 of interest.
    Emprunt::ajouter(p.ids.BIL_id, pret("1000", "12", "0", 1, QDate(2026, 1, 15)));

    g1a_FrmCpteResCha *e = p.ouvrir();
    QCOMPARE(e->Label13->text(), QStringLiteral("420,00"));
    QCOMPARE(e->Label12->text(), QStringLiteral("1\u202f234,50"));
    QCOMPARE(e->Label11->text(), QStringLiteral("0,01"));
    QCOMPARE(e->Label10->text(), QStringLiteral("2\u202f000,00"));
    QCOMPARE(e->Label7->text(), QStringLiteral("3\u202f333,33"));
    // The loan line follows the loans at every opening, whatever it held.
    QCOMPARE(e->Label8->text(), QStringLiteral("10,00"));
    QCOMPARE(p.ligne("CHA_emprunt"), c("10"));
}

void TstChargesEcran::avancer_data()
{
    QTest::addColumn<QString>("forme");
    QTest::addColumn<QString>("ca");            // year-1 turnover, no subsidy
    QTest::addColumn<QString>("achats");        // the water line
    QTest::addColumn<QString>("cout");          // one product of this cost, sold once a month
    QTest::addColumn<QString>("avant");         // the after-profit line before
    QTest::addColumn<QString>("texte");         // typed into Text1
    QTest::addColumn<int>("taux");              // the rate stored
    QTest::addColumn<QString>("apres");         // the after-profit line after
    QTest::addColumn<QString>("message");       // the social-charge notice, if any
    QTest::addColumn<QStringList>("totaux");

    // No loan. Fixed 10000 at 10 %: 10000, 11000, 12100.
    QTest::newRow("croissance 10") << "EURL" << "0" << "10000" << "0" << "0" << "10" << 10 << "0" << ""
                                   << QStringList{"10000", "11000", "12100"};
    // 2,5 is applied and stored as 2: 10000, 10200, 10404.
    QTest::newRow("croissance 2,5") << "EURL" << "0" << "10000" << "0" << "0" << "2,5" << 2 << "0" << ""
                                    << QStringList{"10000", "10200", "10404"};
    QTest::newRow("taux vide") << "EURL" << "0" << "10000" << "0" << "0" << "" << 0 << "0" << ""
                               << QStringList{"10000", "10000", "10000"};
    // Products 12 x 1666,6667 = 20000,0004; profit 100000 - 40000 - 20000,0004 = 39999,9996;
    // tax 39999,9996 x 0,3433 = 13731,99986268 -> 13732,00; year 1 = 40000 + 13732 = 53732.
    QTest::newRow("SARL") << "SARL" << "100000" << "40000" << "1666,6667" << "0" << "0" << 0 << "13732" << ""
                          << QStringList{"53732", "53732", "53732"};
    // 53600 - 40000 = 13600; 13600 x 36 / 136 = 3600.
    QTest::newRow("entreprise individuelle") << "Entreprise individuelle" << "53600" << "40000" << "0" << "0" << "0"
                                             << 0 << "3600" << "Le montant de vos charges sociales est de 3\u202f600 €"
                                             << QStringList{"43600", "43600", "43600"};
    // 50000 - 40000 = 10000; 10000 x 36 / 136 = 2647,05882352941176... stored to the
    // ten-thousandth, 2647,0588; the notice tells it unrounded, to 15 significant digits.
    QTest::newRow("profession liberale") << "Profession libérale" << "50000" << "40000" << "0" << "0" << "0" << 0
                                         << "2647,0588"
                                         << "Le montant de vos charges sociales est de 2\u202f647,05882352941 €"
                                         << QStringList{"42647,0588", "42647,0588", "42647,0588"};
    // 30000 - 40000: a loss, no tax; a tax stored before goes back to 0.
    QTest::newRow("perte SARL") << "SARL" << "30000" << "40000" << "0" << "500" << "0" << 0 << "0" << ""
                                << QStringList{"40000", "40000", "40000"};
    QTest::newRow("perte EI") << "Entreprise individuelle" << "30000" << "40000" << "0" << "0" << "0" << 0 << "0"
                              << "Le montant de vos charges sociales est de 0 €"
                              << QStringList{"40000", "40000", "40000"};
    // An EURL has no after-profit charge: the tax of an earlier SARL is cleared, not counted.
    QTest::newRow("EURL apres SARL") << "EURL" << "100000" << "40000" << "0" << "20598" << "0" << 0 << "0" << ""
                                     << QStringList{"40000", "40000", "40000"};
}

void TstChargesEcran::avancer()
{
    QFETCH(QString, forme);
    QFETCH(QString, ca);
    QFETCH(QString, achats);
    QFETCH(QString, cout);
    QFETCH(QString, avant);
    QFETCH(QString, texte);
    QFETCH(int, taux);
    QFETCH(QString, apres);
    QFETCH(QString, message);
    QFETCH(QStringList, totaux);
    Programme p(forme);
    Sql::executer(QStringLiteral("UPDATE compte_resultat SET CDR_total_produit_et_prestation = ? WHERE CDR_id = ?;"),
                  {Base::enBase(c(ca)), p.ids.CDR_id});
    if (c(cout) != Currency()) {
        const int id = Produits::ajouter(p.ids.CDR_id, 1).front();
        Produits::modifierPrix(id, c(cout) * int64_t(2));
        Produits::modifierCout(id, c(cout));
        Produits::modifierQuantite(id, 1);
    }
    p.ligne("CHA_eau", achats);
    p.ligne("CHA_chargeApresBenefice", avant);

    g1a_FrmCpteResCha *e = p.ouvrir();
    taper(e->Text1, texte);
    e->PctApres->click();

    QCOMPARE(p.etape(), 7);
    QCOMPARE(Navigation::lireDrapeau(p.ids.PJT_id), 7);
    QCOMPARE(p.taux(), taux);
    QCOMPARE(p.ligne("CHA_chargeApresBenefice"), c(apres));
    for (int a = 1; a <= 3; ++a)
        QCOMPARE(p.total(a), c(totaux[a - 1]));
    if (message.isEmpty()) {
        QVERIFY(p.script.appels.isEmpty());
    } else {
        QCOMPARE(p.script.appels.size(), 1);
        QCOMPARE(p.script.appels[0].titre, QStringLiteral("Charges sociales dirigeant"));
        QCOMPARE(p.script.appels[0].texte, message);
    }
    // The step shows the tax stored when it opens again.
    if (forme == "SARL") {
        QCOMPARE(p.ouvrir()->Label16->text(), apres == "0" ? QStringLiteral("0,00") : QStringLiteral("13\u202f732,00"));
    }
    // Leaving forward again never lowers the flag.
    Sql::executer(QStringLiteral("UPDATE projet SET PJT_drapeau = 9 WHERE PJT_id = ?;"), {p.ids.PJT_id});
    p.ouvrir()->PctApres->click();
    QCOMPARE(Navigation::lireDrapeau(p.ids.PJT_id), 9);
}

void TstChargesEcran::tauxRefuse_data()
{
    QTest::addColumn<QString>("texte");
    QTest::newRow("mot") << "dix";
    QTest::newRow("exposant") << "1e308";
    QTest::newRow("trente chiffres") << QString(30, '9');
    QTest::newRow("deux virgules") << "2,5,1";
    QTest::newRow("baisse au-dela de cent") << "-150";
}

void TstChargesEcran::tauxRefuse()
{
    QFETCH(QString, texte);
    Programme p;
    p.ligne("CHA_eau", QStringLiteral("10000"));
    Sql::executer(QStringLiteral("UPDATE compte_resultat SET CDR_pourcentageAugmentationAnnuelle = 5 WHERE CDR_id = ?;"),
                  {p.ids.CDR_id});
    g1a_FrmCpteResCha *e = p.ouvrir();
    QCOMPARE(e->Text1->text(), QStringLiteral("5"));
    taper(e->Text1, texte);
    e->PctApres->click();
    // Told, the stored rate back in the box, nothing written, still on step 6.
    QCOMPARE(p.script.appels.size(), 1);
    QVERIFY(p.script.appels[0].texte.startsWith(QStringLiteral("Le taux de croissance « ")));
    QCOMPARE(e->Text1->text(), QStringLiteral("5"));
    QCOMPARE(p.etape(), 6);
    QCOMPARE(Navigation::lireDrapeau(p.ids.PJT_id), 6);
    QCOMPARE(p.taux(), 5);
    QCOMPARE(p.total(1), Currency());
    // The second click goes on with the rate kept: 10000, 10500, 11025.
    e->PctApres->click();
    QCOMPARE(p.etape(), 7);
    QCOMPARE(p.total(3), c("11025"));
}

void TstChargesEcran::quitterAutrement()
{
    Programme p;
    p.ligne("CHA_eau", QStringLiteral("10000"));
    g1a_FrmCpteResCha *e = p.ouvrir();
    taper(e->Text1, QStringLiteral("10"));
    e->PctApres->click();
    QCOMPARE(p.total(3), c("12100"));

    // Back by the arrow with a new rate and more charges: the rate typed is kept, the totals are
    // those of the last pass forward.
    p.ligne("CHA_eau", QStringLiteral("20000"));
    e = p.ouvrir();
    taper(e->Text1, QStringLiteral("50"));
    e->PctAvant->click();
    QCOMPARE(p.etape(), 5);
    QCOMPARE(p.taux(), 50);
    QCOMPARE(p.total(1), c("10000"));
    QCOMPARE(p.total(3), c("12100"));
    QVERIFY(p.script.appels.isEmpty());

    // "Modifier" goes to the liabilities, the flag unchanged; a rate refused keeps the user here.
    e = p.ouvrir();
    QCOMPARE(e->Text1->text(), QStringLiteral("50"));
    taper(e->Text1, QStringLiteral("beaucoup"));
    e->Command5->click();
    QCOMPARE(p.etape(), 6);
    QCOMPARE(p.script.appels.size(), 1);
    QCOMPARE(p.taux(), 50);
    e->Command5->click();
    QCOMPARE(p.etape(), 3);
    QCOMPARE(Navigation::lireDrapeau(p.ids.PJT_id), 7);
    QCOMPARE(p.total(1), c("10000"));
}

void TstChargesEcran::boutons()
{
    // Each "Evaluer" button opens its dialog, or says that it is not ready yet; the screen then
    // shows the amounts as stored.
    Programme p;
    g1a_FrmCpteResCha *e = p.ouvrir();
    for (QPushButton *b : {e->Command9, e->Command8, e->Command7, e->Command2, e->Command1}) {
        p.script.appels.clear();
        p.ligne("CHA_eau", QStringLiteral("75"));
        b->click();
        QApplication::processEvents();
        if (auto *d = p.fenetre->findChild<Dialogue *>()) {
            d->reject();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(e->Label13->text(), QStringLiteral("75,00"));
        } else {
            QCOMPARE(p.script.appels.size(), 1);
            QCOMPARE(p.script.appels[0].texte, QStringLiteral("Étape en construction"));
        }
        p.ligne("CHA_eau", QStringLiteral("0"));
        e->Label13->setText(QStringLiteral("0,00"));
    }
}

void TstChargesEcran::amortissements()
{
    Programme p;
    p.ligne("CHA_dotationAmortissement", QStringLiteral("0"));
    p.immo("Materiel", "10000");
    p.immo("Véhicule", "15000");
    p.immo("Logiciels", "5000");     // not a depreciated kind
    g1e_FrmCpteResDotAmo *d = p.amortissements();
    QVERIFY(d);
    QCOMPARE(d->Text1.size(), 2);
    QCOMPARE(d->Label1[0]->text(), QStringLiteral("Materiel"));
    QCOMPARE(d->Label1[1]->text(), QStringLiteral("Véhicule"));
    QCOMPARE(d->Text1[1]->objectName(), QStringLiteral("Text1(2)"));
    QCOMPARE(d->Label2[1]->text(), QStringLiteral("15\u202f000"));
    QCOMPARE(d->Label4[1]->text(), QStringLiteral("€ à amortir sur"));
    QCOMPARE(d->Label5[1]->text(), QStringLiteral("an(s) , soit par an :"));
    QCOMPARE(d->Label6[1]->text(), QStringLiteral("€"));
    // Every caption of the rows is whole.
    for (const QList<QLabel *> *colonne : {&d->Label1, &d->Label2, &d->Label4, &d->Label5, &d->Label3, &d->Label6})
        for (QLabel *l : *colonne)
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->objectName() + QStringLiteral(": ") + l->text()));
    // A period never changed is 1 year: the whole amount.
    QCOMPARE(d->Text1[0]->text(), QStringLiteral("1"));
    QCOMPARE(d->Label3[0]->text(), QStringLiteral("10\u202f000"));
    QVERIFY(!d->LblAucun->isVisible());

    // 10000 over 5 years: 2000, shown once the box is left.
    taper(d->Text1[0], QStringLiteral("5"));
    QTest::keyClick(d->Text1[0], Qt::Key_Tab);
    QCOMPARE(d->Label3[0]->text(), QStringLiteral("2\u202f000"));
    // 15000 over 3, then "Valider" at once: 2000 + 5000 = 7000 stored with both periods.
    taper(d->Text1[1], QStringLiteral("3"));
    d->Command1->click();
    QVERIFY(p.script.appels.isEmpty());
    QCOMPARE(p.ligne("CHA_dotationAmortissement"), c("7000"));
    QCOMPARE(p.periode("Materiel"), 5);
    QCOMPARE(p.periode("Véhicule"), 3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!p.fenetre->findChild<g1e_FrmCpteResDotAmo *>());
    // The step shows the new total as soon as the dialog is closed.
    QCOMPARE(p.ecran()->Label7->text(), QStringLiteral("7\u202f000,00"));

    // Reopened: the stored periods. 10000 over 3 shows its many decimals; with "Mobilier" 10000
    // over 3 as well the total is 20000 / 3 = 6666,666... -> 6666,6667, not 3333,3333 x 2, and
    // the step shows it to the cent. Véhicule 15000 over 3 adds 5000: 11666,6667.
    p.immo("Mobilier", "10000");
    d = p.amortissements();
    QCOMPARE(d->Text1.size(), 3);
    QCOMPARE(d->Text1[0]->text(), QStringLiteral("5"));
    taper(d->Text1[0], QStringLiteral("3"));
    QTest::keyClick(d->Text1[0], Qt::Key_Tab);
    QCOMPARE(d->Label3[0]->text(), QStringLiteral("3\u202f333,33333333333"));
    taper(d->Text1[1], QStringLiteral("3"));
    d->Command1->click();
    QCOMPARE(p.ligne("CHA_dotationAmortissement"), c("11666,6667"));
    QCOMPARE(p.ecran()->Label7->text(), QStringLiteral("11\u202f666,67"));

    // The close box stores nothing; the usual rates open from the dialog.
    d = p.amortissements();
    taper(d->Text1[0], QStringLiteral("10"));
    d->Label8_Click();
    auto *taux = d->findChild<g1j_FrmCpteResChaAmo *>();
    QVERIFY(taux);
    QVERIFY(taux->isVisible());
    QCOMPARE(taux->windowTitle(), QStringLiteral("Principaux taux d'armortissement linéaire"));
    taux->close();
    d->reject();
    QCOMPARE(p.periode("Materiel"), 3);
    QCOMPARE(p.ligne("CHA_dotationAmortissement"), c("11666,6667"));
}

void TstChargesEcran::amortissementsRefus_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("quitterLaCase");   // Tab out of the box, or "Valider" at once
    QTest::newRow("zero quitte") << "0" << true;
    QTest::newRow("zero valide") << "0" << false;
    QTest::newRow("vide quitte") << "" << true;
    QTest::newRow("vide valide") << "" << false;
    QTest::newRow("zeros") << "000" << false;
}

void TstChargesEcran::amortissementsRefus()
{
    QFETCH(QString, texte);
    QFETCH(bool, quitterLaCase);
    Programme p;
    p.immo("Materiel", "10000");
    Sql::executer(QStringLiteral("UPDATE immo SET IMO_taux = 4 WHERE IMO_nom = 'Materiel' AND IMO_BIL_id = ?;"),
                  {p.ids.BIL_id});
    p.ligne("CHA_dotationAmortissement", QStringLiteral("500"));
    g1e_FrmCpteResDotAmo *d = p.amortissements();
    taper(d->Text1[0], texte);
    if (quitterLaCase)
        QTest::keyClick(d->Text1[0], Qt::Key_Tab);
    else
        d->Command1->click();
    // Told, the period kept back in the box, the dialog open, nothing stored.
    QCOMPARE(p.script.appels.size(), 1);
    QVERIFY(p.script.appels[0].texte.startsWith(QStringLiteral("La durée d'amortissement « ")));
    QCOMPARE(d->Text1[0]->text(), QStringLiteral("4"));
    QCOMPARE(d->Label3[0]->text(), QStringLiteral("2\u202f500"));
    QVERIFY(d->isVisible());
    QCOMPARE(p.periode("Materiel"), 4);
    QCOMPARE(p.ligne("CHA_dotationAmortissement"), c("500"));
    // Then "Valider" stores the period kept: 10000 / 4 = 2500.
    d->Command1->click();
    QCOMPARE(p.ligne("CHA_dotationAmortissement"), c("2500"));
}

void TstChargesEcran::amortissementsSansBien()
{
    // No asset priced: no row, a sentence saying so, and "Valider" stores 0.
    Programme p;
    p.ligne("CHA_dotationAmortissement", QStringLiteral("500"));
    g1e_FrmCpteResDotAmo *d = p.amortissements();
    QVERIFY(d);
    QVERIFY(d->Text1.isEmpty());
    QVERIFY(d->LblAucun->isVisible());
    d->Command1->click();
    QCOMPARE(p.ligne("CHA_dotationAmortissement"), Currency());
    QCOMPARE(p.ecran()->Label7->text(), QStringLiteral("0,00"));
}

void TstChargesEcran::fermetureSurLeDialogue()
{
    // The main window closed while a period box being typed in has the focus: the box loses it
    // as the dialog goes, which must neither read the destroyed rows nor say anything.
    Programme p;
    p.immo("Materiel", "10000");
    g1e_FrmCpteResDotAmo *d = p.amortissements();
    QApplication::setActiveWindow(d);
    taper(d->Text1[0], QStringLiteral("0"));
    p.fenetre.reset();
    QVERIFY(p.script.appels.isEmpty());
}

QTEST_MAIN(TstChargesEcran)
#include "tst_charges_ecran.moc"
