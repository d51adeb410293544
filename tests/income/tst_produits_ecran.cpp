// Step 5 in the real main window, offscreen: products added, edited and deleted through the
// boxes, the services, subsidies and growth rates, the rows written and the refusals.
#include "Saisie.h"
#include "TestSupport.h"
#include "income/g0_FrmCpteResProd.h"
#include "shell/Messages.h"
#include "shell/a1_FrmMDI.h"
#include "shell/a3_FrmLaBarAKo.h"
#include "shell/logic/Navigation.h"
#include "shell/logic/Simulation.h"
#include "storage/VG.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

namespace {

// The program's main window on a fresh file, with one simulation open and step 5 shown.
class Programme {
public:
    explicit Programme(const QString &objetSocial = QStringLiteral("0100"), int drapeau = 5)
    {
        Messages::installer(&script);
        fenetre = std::make_unique<a1_FrmMDI>(Outils::copieVide(dossier.filePath(QStringLiteral("Ventorel.mdb"))));
        fenetre->resize(1366, 768);
        fenetre->show();
        ids = Simulation::creer(QStringLiteral("Essai"), QDate(2026, 1, 1));
        Sql::executer(QStringLiteral("UPDATE projet SET PJT_forme = 'SARL', PJT_objet_social = ?, PJT_drapeau = ? "
                                     "WHERE PJT_id = ?;"),
                      {objetSocial, drapeau, ids.PJT_id});
        Outils::simulationCourante(ids);
        fenetre->ouvrirSimulation();
        fenetre->barre()->Image3_Click(5);
    }
    ~Programme()
    {
        fenetre.reset();
        Base::fermer();
        Messages::installer(nullptr);
    }
    g0_FrmCpteResProd *ecran() const { return qobject_cast<g0_FrmCpteResProd *>(fenetre->barre()->ecran()); }
    QString dernier() const
    {
        return script.appels.isEmpty() ? QString() : script.appels.last().titre + QLatin1Char('|') + script.appels.last().texte;
    }
    Currency cdr(const char *colonne, int annee) const
    {
        return Base::monnaie(Sql::valeur(QStringLiteral("SELECT %1 FROM compte_resultat WHERE CDR_id = ?;")
                                             .arg(QLatin1String(colonne)),
                                         {ids.CDR_id + annee - 1}));
    }

    Messages::Script script;
    QTemporaryDir dossier;
    std::unique_ptr<a1_FrmMDI> fenetre;
    Simulation::Identifiants ids;
};


void coller(QLineEdit *z, const QString &texte)
{
    QApplication::clipboard()->setText(texte);
    z->setFocus();
    z->selectAll();
    QTest::keyClick(z, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class TstProduitsEcran : public QObject {
    Q_OBJECT
private slots:
    void nouvelleSimulation();
    void menuSelonActivite_data();
    void menuSelonActivite();
    void ajoutDeProduits();
    void saisieDUnProduit();
    void coutAuDessusDuPrix();
    void saisiesRefusees();
    void virguleEnPremier();
    void servicesEtSuppression();
    void subventionsEtReouverture();
    void avancer();
};

void TstProduitsEcran::nouvelleSimulation()
{
    Programme p;
    g0_FrmCpteResProd *e = p.ecran();
    QVERIFY(e);
    QVERIFY(e->isVisible());
    QVERIFY(!e->frm_Produits->isVisible());
    QVERIFY(!e->Combo1->isVisible());
    QVERIFY(!e->Label16->isVisible());
    QVERIFY(e->frm_select_pdt->isVisible());
    QVERIFY(!e->Imprimer->isVisible());
    // A services row of zeros is created on the first visit, and only then.
    QCOMPARE(Outils::compter(QStringLiteral("prestation_service")), 1);
    for (QLabel *l : {e->lbl_EvolCa1, e->lbl_EvolCa2, e->lbl_EvolCa3, e->lbl_tmm, e->lbl_camp, e->lbl_catps})
        QCOMPARE(l->text(), QStringLiteral("0"));
    QCOMPARE(e->txtGetEvolTx1->text(), QStringLiteral("0"));
    QCOMPARE(e->txtGetEvolTx2->text(), QStringLiteral("0"));
    QCOMPARE(e->frm_Produits->title(), QStringLiteral("Produits"));
    QCOMPARE(e->Label14->text(), QStringLiteral("CA Total sur tous les produits et services:"));
    QVERIFY(p.script.appels.isEmpty());
    QCOMPARE(VG.FormChargee, 1);
}

void TstProduitsEcran::menuSelonActivite_data()
{
    QTest::addColumn<QString>("drapeaux");
    QTest::addColumn<bool>("menu");
    QTest::newRow("liberal") << "0001" << false;
    QTest::newRow("artisan et liberal") << "1001" << false;
    QTest::newRow("artisan") << "1000" << true;
    QTest::newRow("vides") << "" << true;
}

void TstProduitsEcran::menuSelonActivite()
{
    QFETCH(QString, drapeaux);
    QFETCH(bool, menu);
    Programme p(drapeaux);
    QCOMPARE(p.ecran()->frm_select_pdt->isVisible(), menu);
    QVERIFY(p.ecran()->frm_Services->isVisible());
}

void TstProduitsEcran::ajoutDeProduits()
{
    Programme p;
    g0_FrmCpteResProd *e = p.ecran();
    QTest::keyClicks(e->txtGetpdt, QStringLiteral("3"));
    QCOMPARE(p.dernier(), QStringLiteral("Message|3 produits ont été ajoutés. Veuillez sélectionner le produit ci-dessous"));
    QCOMPARE(Outils::compter(QStringLiteral("produit"), QStringLiteral("PDT_CDR_id"), p.ids.CDR_id), 3);
    QVERIFY(e->frm_Produits->isVisible());
    QVERIFY(e->Combo1->isVisible());
    QCOMPARE(e->Combo1->count(), 3);
    QCOMPARE(e->Combo1->currentIndex(), 0);
    QCOMPARE(e->txtGetNom->text(), QStringLiteral("produit1"));
    QCOMPARE(e->txtGetpdt->text(), QString());

    // 0 adds nothing; one more is another produit1, the first stays selected.
    const int messages = int(p.script.appels.size());
    QTest::keyClicks(e->txtGetpdt, QStringLiteral("0"));
    QCOMPARE(int(p.script.appels.size()), messages);
    QCOMPARE(Outils::compter(QStringLiteral("produit")), 3);
    QTest::keyClicks(e->txtGetpdt, QStringLiteral("1"));
    QCOMPARE(p.dernier(), QStringLiteral("Message|1 produit a été ajouté. Veuillez sélectionner le produit ci-dessous"));
    QCOMPARE(e->Combo1->count(), 4);
    QCOMPARE(e->Combo1->itemText(3), QStringLiteral("produit1"));
    QCOMPARE(e->Combo1->currentIndex(), 0);

    // A name with an apostrophe and quotes is stored as typed, and the list follows; the box
    // holds 20 characters, the column's size.
    taper(e->txtGetNom, QStringLiteral("L'atelier \"Bois\" d'ete et plus"));
    QCOMPARE(e->txtGetNom->text(), QStringLiteral("L'atelier \"Bois\" d'e"));
    QCOMPARE(Sql::valeur(QStringLiteral("SELECT PDT_nom FROM produit WHERE PDT_id = ?;"), {VG.PDTCourant}).toString(),
             QStringLiteral("L'atelier \"Bois\" d'e"));
    QCOMPARE(e->Combo1->itemText(0), QStringLiteral("L'atelier \"Bois\" d'e"));
}

void TstProduitsEcran::saisieDUnProduit()
{
    Programme p;
    g0_FrmCpteResProd *e = p.ecran();
    QTest::keyClicks(e->txtGetpdt, QStringLiteral("1"));
    // Price 100, cost 60, quantity 10: margin 40, cost 60 %, margin 40 %, turnover 1000, margin 400.
    taper(e->txtGetPU, QStringLiteral("100"));
    taper(e->txtGetCU, QStringLiteral("60"));
    taper(e->txtGetQV, QStringLiteral("10"));
    QCOMPARE(e->lbl_MU->text(), QStringLiteral("40"));
    QCOMPARE(e->Label2->text(), QStringLiteral("100"));
    QCOMPARE(e->Label3->text(), QStringLiteral("60"));
    QCOMPARE(e->lblGetMU100->text(), QStringLiteral("40"));
    QCOMPARE(e->Lbl_CATP->text(), QStringLiteral("1\u202f000"));
    QCOMPARE(e->Lbl_MP->text(), QStringLiteral("400"));
    QCOMPARE(e->lbl_tmm->text(), QStringLiteral("40"));
    QCOMPARE(e->lbl_camp->text(), QStringLiteral("1\u202f000"));
    QCOMPARE(e->lbl_catps->text(), QStringLiteral("1\u202f000"));
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT PDT_prix_de_vente, PDT_cout_de_revient, PDT_nb, PDT_marge_unitaire, "
                                               "PDT_ca_produit, PDT_taux_de_marge FROM produit;"));
    QVERIFY(q.next());
    QCOMPARE(Base::monnaie(q.value(0)), c("100"));
    QCOMPARE(Base::monnaie(q.value(1)), c("60"));
    QCOMPARE(q.value(2).toInt(), 10);
    QCOMPARE(Base::monnaie(q.value(3)), c("40"));
    QCOMPARE(Base::monnaie(q.value(4)), c("1000"));
    QCOMPARE(Base::monnaie(q.value(5)), c("400"));

    // Monthly 1000 at 10 % and 5 %: 12000, 13200, 13860, shown and stored.
    taper(e->txtGetEvolTx1, QStringLiteral("10"));
    taper(e->txtGetEvolTx2, QStringLiteral("5"));
    QCOMPARE(e->lbl_EvolCa1->text(), QStringLiteral("12\u202f000"));
    QCOMPARE(e->lbl_EvolCa2->text(), QStringLiteral("13\u202f200"));
    QCOMPARE(e->lbl_EvolCa3->text(), QStringLiteral("13\u202f860"));
    QCOMPARE(p.cdr("CDR_total_produit_et_prestation", 1), c("12000"));
    QCOMPARE(p.cdr("CDR_total_produit_et_prestation", 2), c("13200"));
    QCOMPARE(p.cdr("CDR_total_produit_et_prestation", 3), c("13860"));

    // An emptied quantity counts as 0: turnover 0 and the three years 0.
    taper(e->txtGetQV, QString());
    QCOMPARE(e->txtGetQV->text(), QStringLiteral("0"));
    QCOMPARE(e->Lbl_CATP->text(), QStringLiteral("0"));
    QCOMPARE(p.cdr("CDR_total_produit_et_prestation", 3), Currency());
    // No message along the way but the addition's.
    QCOMPARE(p.script.appels.size(), 1);
}

void TstProduitsEcran::coutAuDessusDuPrix()
{
    Programme p;
    g0_FrmCpteResProd *e = p.ecran();
    QTest::keyClicks(e->txtGetpdt, QStringLiteral("1"));
    taper(e->txtGetPU, QStringLiteral("100"));
    // "1", "15" pass; "150" is above 100: told, the box and the row go back to 0.
    taper(e->txtGetCU, QStringLiteral("150"));
    QCOMPARE(p.dernier(),
             QStringLiteral("Message|Vous ne pouvez pas avoir un coût de revient supérieur au prix de vente"));
    QCOMPARE(e->txtGetCU->text(), QStringLiteral("0"));
    QCOMPARE(Base::monnaie(Sql::valeur(QStringLiteral("SELECT PDT_cout_de_revient FROM produit;"))), Currency());
    QCOMPARE(e->lbl_MU->text(), QStringLiteral("100"));

    // Lowering the price under a cost is accepted: cost 80, price 50, margin -30.
    taper(e->txtGetCU, QStringLiteral("80"));
    taper(e->txtGetPU, QStringLiteral("50"));
    QCOMPARE(e->lbl_MU->text(), QStringLiteral("-30"));
    QCOMPARE(Base::monnaie(Sql::valeur(QStringLiteral("SELECT PDT_marge_unitaire FROM produit;"))), c("-30"));
}

void TstProduitsEcran::saisiesRefusees()
{
    Programme p;
    g0_FrmCpteResProd *e = p.ecran();
    QTest::keyClicks(e->txtGetpdt, QStringLiteral("1"));
    taper(e->txtGetPU, QStringLiteral("100"));
    const int avant = int(p.script.appels.size());
    // Pasted words, an exponent, a negative amount or 30 digits are told and the stored price
    // stays.
    for (const QString &t : {QStringLiteral("douze"), QStringLiteral("1e308"), QStringLiteral("-5"),
                             QStringLiteral("123456789012345678901234567890")}) {
        coller(e->txtGetPU, t);
        QCOMPARE(e->txtGetPU->text(), QStringLiteral("100"));
        QCOMPARE(Base::monnaie(Sql::valeur(QStringLiteral("SELECT PDT_prix_de_vente FROM produit;"))), c("100"));
    }
    QVERIFY(int(p.script.appels.size()) > avant);
    // The typed quantity keeps digits only; a pasted fraction is refused.
    QTest::keyClicks(e->txtGetQV, QStringLiteral("2,5"));
    QCOMPARE(e->txtGetQV->text(), QStringLiteral("025"));
    QCOMPARE(Sql::valeur(QStringLiteral("SELECT PDT_nb FROM produit;")).toInt(), 25);
    coller(e->txtGetQV, QStringLiteral("2,5"));
    QCOMPARE(Sql::valeur(QStringLiteral("SELECT PDT_nb FROM produit;")).toInt(), 25);
    QCOMPARE(e->txtGetQV->text(), QStringLiteral("25"));
    // A pasted rate that is not a number leaves the years as they were.
    taper(e->txtGetEvolTx1, QStringLiteral("10"));
    coller(e->txtGetEvolTx1, QStringLiteral("beaucoup"));
    QCOMPARE(e->txtGetEvolTx1->text(), QStringLiteral("10"));
    // 100 x 25 x 12 = 30000, grown by 10 %: 33000.
    QCOMPARE(p.cdr("CDR_total_produit_et_prestation", 2), c("33000"));
}

void TstProduitsEcran::virguleEnPremier()
{
    // Amounts below 1 typed from their comma (",5"): the lone comma on the way is no error and
    // the digits that follow are decimals.
    Programme p;
    g0_FrmCpteResProd *e = p.ecran();
    QTest::keyClicks(e->txtGetpdt, QStringLiteral("1"));
    const int avant = int(p.script.appels.size());
    taper(e->txtGetPU, QStringLiteral(",5"));
    taper(e->txtGetQV, QStringLiteral("10"));
    taper(e->txtGetCU, QStringLiteral(",25"));
    taper(e->txtGetSub1, QStringLiteral(",75"));
    taper(e->txtGetEvolTx1, QStringLiteral(",5"));
    taper(e->txtGetNH, QStringLiteral("2"));
    taper(e->txtGetTH, QStringLiteral(",5"));
    QCOMPARE(int(p.script.appels.size()), avant);
    QCOMPARE(e->txtGetPU->text(), QStringLiteral(",5"));
    // Price 0,5, cost 0,25: margin 0,25, cost 50 % of the price; 10 a month: turnover 5.
    QCOMPARE(Base::monnaie(Sql::valeur(QStringLiteral("SELECT PDT_prix_de_vente FROM produit;"))), c("0,5"));
    QCOMPARE(Base::monnaie(Sql::valeur(QStringLiteral("SELECT PDT_cout_de_revient FROM produit;"))), c("0,25"));
    QCOMPARE(Base::monnaie(Sql::valeur(QStringLiteral("SELECT PDT_ca_produit FROM produit;"))), c("5"));
    QCOMPARE(e->lbl_MU->text(), QStringLiteral("0,25"));
    QCOMPARE(e->Label3->text(), QStringLiteral("50"));
    QCOMPARE(p.cdr("CDR_subvention", 1), c("0,75"));
    // Services 2 h x 0,5 = 1; monthly 5 + 1 = 6; year 1 = 72; year 2 = 72 x 1,005 = 72,36;
    // year 3 = 72,36 at 0 %.
    QCOMPARE(e->lblCAS->text(), QStringLiteral("1"));
    QCOMPARE(e->lbl_catps->text(), QStringLiteral("6"));
    QCOMPARE(p.cdr("CDR_total_produit_et_prestation", 1), c("72"));
    QCOMPARE(p.cdr("CDR_total_produit_et_prestation", 2), c("72,36"));
    QCOMPARE(p.cdr("CDR_total_produit_et_prestation", 3), c("72,36"));
}

void TstProduitsEcran::servicesEtSuppression()
{
    Programme p;
    g0_FrmCpteResProd *e = p.ecran();
    // 20 hours at 45,5: 910 a month.
    taper(e->txtGetNH, QStringLiteral("20"));
    taper(e->txtGetTH, QStringLiteral("45,5"));
    QCOMPARE(e->lblCAS->text(), QStringLiteral("910"));
    QCOMPARE(e->lbl_catps->text(), QStringLiteral("910"));
    QCOMPARE(Sql::valeur(QStringLiteral("SELECT PDS_nb_heure FROM prestation_service;")).toInt(), 20);
    QCOMPARE(Sql::valeur(QStringLiteral("SELECT PDS_taux_horaire FROM prestation_service;")).toDouble(), 45.5);
    QCOMPARE(Sql::valeur(QStringLiteral("SELECT PDS_ca_prestation FROM prestation_service;")).toDouble(), 910.0);
    QCOMPARE(p.cdr("CDR_total_produit_et_prestation", 1), c("10920"));

    // A product 10 x 9 = 90: 1000 a month, 12000 a year.
    QTest::keyClicks(e->txtGetpdt, QStringLiteral("2"));
    taper(e->txtGetPU, QStringLiteral("10"));
    taper(e->txtGetQV, QStringLiteral("9"));
    QCOMPARE(e->lbl_catps->text(), QStringLiteral("1\u202f000"));
    QCOMPARE(e->lbl_EvolCa1->text(), QStringLiteral("12\u202f000"));
    // Deleting it: the second product is selected, the services alone remain.
    e->Command1->click();
    QCOMPARE(Outils::compter(QStringLiteral("produit")), 1);
    QCOMPARE(e->Combo1->count(), 1);
    QCOMPARE(e->lbl_catps->text(), QStringLiteral("910"));
    QCOMPARE(p.cdr("CDR_total_produit_et_prestation", 1), c("10920"));
    // Deleting the last one hides the product frame.
    e->Command1->click();
    QCOMPARE(Outils::compter(QStringLiteral("produit")), 0);
    QVERIFY(!e->frm_Produits->isVisible());
    QVERIFY(!e->Combo1->isVisible());
    QCOMPARE(e->lbl_EvolCa1->text(), QStringLiteral("10\u202f920"));
}

void TstProduitsEcran::subventionsEtReouverture()
{
    {
        Programme p;
        g0_FrmCpteResProd *e = p.ecran();
        taper(e->txtGetSub2, QStringLiteral("1500,5"));
        QCOMPARE(p.cdr("CDR_subvention", 2), c("1500,5"));
        QCOMPARE(p.cdr("CDR_subvention", 1), Currency());
        // 1000 a month of services at 3,333 %: year 2 = 12000 x 1,03333 = 12399,96.
        taper(e->txtGetNH, QStringLiteral("1"));
        taper(e->txtGetTH, QStringLiteral("1000"));
        taper(e->txtGetEvolTx1, QStringLiteral("3,333"));
        QCOMPARE(e->lbl_EvolCa2->text(), QStringLiteral("12\u202f399,96"));
        // Year 3 at 2,555 %: 12399,96 x 1,02555 = 12399,96 + 316,818978 = 12716,778978,
        // stored to four decimals 12716,779, shown 12716,78.
        taper(e->txtGetEvolTx2, QStringLiteral("2,555"));
        QCOMPARE(e->lbl_EvolCa3->text(), QStringLiteral("12\u202f716,78"));
        QCOMPARE(p.cdr("CDR_total_produit_et_prestation", 3), c("12716,779"));

        // Leaving and coming back: the rate is derived from the stored years, 3,333 -> 3,33.
        p.fenetre->barre()->Image3_Click(4);
        p.fenetre->barre()->Image3_Click(5);
        e = p.ecran();
        QVERIFY(e);
        QCOMPARE(e->txtGetEvolTx1->text(), QStringLiteral("3,33"));
        QCOMPARE(e->txtGetSub2->text(), QStringLiteral("1\u202f500,5"));
        QCOMPARE(e->txtGetTH->text(), QStringLiteral("1\u202f000"));
        // Rate 2 = 100 x 316,819 / 12399,96 = 2,5550002 -> 2,56.
        QCOMPARE(e->txtGetEvolTx2->text(), QStringLiteral("2,56"));
        // Loading writes nothing, and the years shown are the stored ones, not years recomputed
        // from the rounded rates (12000 x 1,0333 = 12399,60, then x 1,0256 = 12717,03).
        const struct {
            int annee;
            QLabel *libelle;
            const char *stocke, *affiche;
        } annees[] = {{1, e->lbl_EvolCa1, "12000", "12\u202f000"},
                      {2, e->lbl_EvolCa2, "12399,96", "12\u202f399,96"},
                      {3, e->lbl_EvolCa3, "12716,779", "12\u202f716,78"}};
        for (const auto &a : annees) {
            QCOMPARE(p.cdr("CDR_total_produit_et_prestation", a.annee), c(a.stocke));
            QCOMPARE(a.libelle->text(), QString::fromUtf8(a.affiche));
        }
        // The next change recomputes from the rates as now shown and writes the years:
        // 12000 x 1,0333 = 12399,6; 12399,6 x 1,0256 = 12399,6 + 317,42976 = 12717,02976.
        taper(e->txtGetEvolTx2, QStringLiteral("2,56"));
        QCOMPARE(e->lbl_EvolCa2->text(), QStringLiteral("12\u202f399,6"));
        QCOMPARE(p.cdr("CDR_total_produit_et_prestation", 2), c("12399,6"));
        QCOMPARE(p.cdr("CDR_total_produit_et_prestation", 3), c("12717,0298"));
    }
}

void TstProduitsEcran::avancer()
{
    Programme p;
    p.ecran()->PctApres->click();
    QCOMPARE(Navigation::lireDrapeau(p.ids.PJT_id), 6);
    QCOMPARE(p.fenetre->barre()->ecran()->index(), 6);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(VG.FormChargee, 0);
}

QTEST_MAIN(TstProduitsEcran)
#include "tst_produits_ecran.moc"
