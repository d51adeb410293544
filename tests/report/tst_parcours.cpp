// The whole walk as a user makes it, through the real widgets and dialogs: "Nouvelle simulation",
// a bakery typed step by step (profile, company, every asset and liability dialog, products,
// every charge dialog, the investments of the receipts budget) up to the treasury budget, the
// dossier printed from there; then the program closed, the file reopened, and every figure of
// every step and of the dossier found unchanged. A handful of key figures are checked against
// values worked out by hand.
#include "DossierFixture.h"
#include "Saisie.h"
#include "TestFenetre.h"
#include "balance/d1_FrmBilanActif.h"
#include "balance/d2_FrmBilanActifInc.h"
#include "balance/d3_FrmBilanActifCor.h"
#include "balance/d4_FrmBilanActifFin.h"
#include "balance/d5_FrmBilanActifStkMat.h"
#include "balance/d6_FrmBilanActifStkPrd.h"
#include "balance/e1_FrmBilanPassif.h"
#include "balance/e2_FrmBilanPassifSub.h"
#include "balance/e3_FrmBilanPassifApp.h"
#include "balance/e3_FrmBilanPassifCCA.h"
#include "balance/e3_FrmBilanPassifFrn.h"
#include "balance/e4_FrmBilanPassifEmp.h"
#include "core/Nombres.h"
#include "income/g0_FrmCpteResProd.h"
#include "income/g1a_FrmCpteResCha.h"
#include "income/g1b_FrmCpteResChaFou.h"
#include "income/g1c_FrmCpteResChaServ.h"
#include "income/g1d_FrmCpteResChaImp.h"
#include "income/g1e_FrmCpteResDotAmo.h"
#include "income/g1f_FrmCpteResChaSal.h"
#include "profile/c1_FrmQuiSuisJe1.h"
#include "profile/c2_FrmQuiSuisJe2.h"
#include "report/Dossier.h"
#include "shell/Dialogue.h"
#include "treasury/h1_FrmplanTresorerie.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <functional>

namespace {

// A text of several lines replaced by typing.
void taper(QPlainTextEdit *zone, const QString &texte)
{
    zone->setFocus();
    zone->selectAll();
    frapper(zone, texte);
}

// The text of an editable list replaced by typing.
void taperListe(QComboBox *liste, const QString &texte)
{
    liste->setFocus();
    liste->lineEdit()->selectAll();
    frapper(liste->lineEdit(), texte);
}

void choisir(QComboBox *liste, const QString &texte)
{
    const int i = liste->findText(texte);
    QVERIFY2(i >= 0, qPrintable(texte));
    liste->setCurrentIndex(i);
    emit liste->activated(i);
}

// A box typed into, then left with Tab (some boxes act when they lose the focus).
void taperEtQuitter(QLineEdit *zone, const QString &texte)
{
    taper(zone, texte);
    QTest::keyClick(zone, Qt::Key_Tab);
}

// What a step shows: every named label, box, list and option the screen shows, by name.
QMap<QString, QString> releve(QWidget *ecran)
{
    QMap<QString, QString> r;
    for (QWidget *w : ecran->findChildren<QWidget *>()) {
        const QString nom = w->objectName();
        if (nom.isEmpty() || nom.startsWith(QLatin1String("qt_")) || !w->isVisibleTo(ecran))
            continue;
        if (auto *l = qobject_cast<QLabel *>(w))
            r[nom] = l->text();
        else if (auto *z = qobject_cast<QLineEdit *>(w))
            r[nom] = z->text();
        else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
            r[nom] = p->toPlainText();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            r[nom] = c->currentText();
        else if (auto *l = qobject_cast<QListWidget *>(w)) {
            QStringList lignes;
            for (int i = 0; i < l->count(); ++i)
                lignes << l->item(i)->text();
            r[nom] = lignes.join(QLatin1Char('\n'));
        }
        else if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isCheckable())
            r[nom] = b->isChecked() ? QStringLiteral("coché") : QStringLiteral("vide");
    }
    return r;
}

// The same text, or the same amount in another form ("2000" typed, "2 000,00" once the box was
// left).
bool memeValeur(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    const std::optional<Currency> x = Nombres::lireMontant(a), y = Nombres::lireMontant(b);
    return x && y && *x == *y;
}

QLineEdit *zone(QWidget *d, const char *nom)
{
    auto *z = d->findChild<QLineEdit *>(QString::fromLatin1(nom));
    if (!z)
        qFatal("no box %s", nom);
    return z;
}

} // namespace

class TstParcours : public TestFenetre {
    Q_OBJECT
private slots:
    void cleanup() { fermerFenetre(); }
    void parcoursComplet();

private:
    EcranEtape *ecran() const { return m_w->barre() ? m_w->barre()->ecran() : nullptr; }
    template <class T> T *etape(int index)
    {
        auto *e = qobject_cast<T *>(ecran());
        if (!e || e->index() != index)
            qFatal("step %d is not on the screen", index);
        return e;
    }
    // The dialog the last click opened (dialogs delete themselves once closed).
    template <class D> D *dialogue()
    {
        QApplication::processEvents();
        for (D *d : m_w->findChildren<D *>())
            if (d->isVisible())
                return d;
        qFatal("%s is not open", D::staticMetaObject.className());
    }
    void cliquer(QAbstractButton *b)
    {
        b->click();
        QApplication::processEvents();
    }
    void avancer() { cliquer(ecran()->PctApres); }
    void allerA(int etape)
    {
        m_w->barre()->Image3_Click(etape);
        QApplication::processEvents();
    }
    QMap<QString, QMap<QString, QString>> dialoguesVus();
    void comparer(const QString &ou, const QMap<QString, QString> &avant, const QMap<QString, QString> &apres);

    void profil();
    void societe();
    void actif();
    void passif();
    void produits();
    void charges();
    void investissements();

    static constexpr int Etapes = 12;
};

// Step 0: the entrepreneur.
void TstParcours::profil()
{
    auto *e = etape<c1_FrmQuiSuisJe1>(0);
    e->Combo1->setFocus();
    frapper(e->Combo1, QStringLiteral("Le Goff"));
    taper(e->Text1, QStringLiteral("Élise"));
    taper(e->Text2, QStringLiteral("34"));
    e->ChkSexF->click();
    choisir(e->Combo2, QStringLiteral("Sans emploi"));
    taper(e->Text3, QStringLiteral("12 rue Neuve"));
    taper(e->Text4, QStringLiteral("Quimper"));
    taper(e->Text5, QStringLiteral("29000"));
    taper(e->Text6, QStringLiteral("CAP boulanger"));
    taper(e->Text7, QStringLiteral("2"));
    taper(e->Text8, QStringLiteral("Dix ans de fournil"));
    avancer();
}

// Step 1: a SARL created on 1 February 2027, craft and trade.
void TstParcours::societe()
{
    auto *e = etape<c2_FrmQuiSuisJe2>(1);
    taper(e->Text6, QStringLiteral("Au Bon Pain"));
    taper(e->Text2, QStringLiteral("01/02/2027"));
    choisir(e->Combo1, QStringLiteral("SARL"));
    e->ObjetSocial[0]->click();
    e->ObjetSocial[1]->click();
    taper(e->Text3, QStringLiteral("Boulangerie et pâtisserie"));
    taper(e->Text8, QStringLiteral("3 quai des Pêcheurs"));
    taper(e->Text9, QStringLiteral("Concarneau"));
    taper(e->Text10, QStringLiteral("29900"));
    avancer();
}

// Step 2, every "Evaluer" dialog:
//   intangible: set-up costs 800 and software 1000 excluding VAT, both with VAT;
//   tangible: equipment 12000 excluding VAT, furniture typed as 2870,40 including VAT, a van
//     ("Véhicule utilitaire", VAT deductible) 9000 excluding VAT;
//   financial: a rent deposit of 1800;
//   raw materials: flour 3 x 10 at 19,6 %, butter 10 x 8 at 5,5 %;
//   goods: sweets 2 x 50 at 5,5 %; the safety treasury that balances the sheet, 3270,22.
void TstParcours::actif()
{
    auto *e = etape<d1_FrmBilanActif>(2);

    cliquer(e->Command1);
    auto *inc = dialogue<d2_FrmBilanActifInc>();
    taper(inc->prixht[0], QStringLiteral("800"));
    taper(inc->prixht[3], QStringLiteral("1000"));
    cliquer(inc->Command1);

    cliquer(e->Command2);
    auto *cor = dialogue<d3_FrmBilanActifCor>();
    taper(cor->prixht[2], QStringLiteral("12000"));
    taper(cor->prixttc[3], QStringLiteral("2870,40"));
    QCOMPARE(Nombres::lireMontant(cor->prixht[3]->text()), std::optional(c("2400")));
    choisir(cor->Combo1, QStringLiteral("Véhicule utilitaire"));
    taper(cor->prixht[d3_FrmBilanActifCor::LigneVehicule], QStringLiteral("9000"));
    cliquer(cor->Command1);

    cliquer(e->Command3);
    auto *fin = dialogue<d4_FrmBilanActifFin>();
    taper(fin->Caution, QStringLiteral("1800"));
    cliquer(fin->Command1);

    struct Stock {
        const char *nom, *quantite, *prix, *taux;
    };
    auto stock = [&](QAbstractButton *bouton, std::initializer_list<Stock> lignes) {
        cliquer(bouton);
        auto *d = dialogue<d_DialogueStock>();
        int i = 0;
        for (const Stock &s : lignes) {
            taper(d->Nom[i], QString::fromUtf8(s.nom));
            choisir(d->Montanttva[i], QString::fromUtf8(s.taux));
            taperListe(d->Qtte[i], QString::fromUtf8(s.quantite));
            taper(d->prixht[i], QString::fromUtf8(s.prix));
            ++i;
        }
        cliquer(d->Command1);
    };
    stock(e->Command4, {{"Farine", "3", "10", "19,6"}, {"Beurre", "10", "8", "5,5"}});
    stock(e->Command5, {{"Confiserie", "2", "50", "5,5"}});

    taperEtQuitter(e->txtGetNomP, QStringLiteral("3270,22"));
    avancer();
}

// Step 3, every "Evaluer" dialog:
//   capital 8000 paid at once: Élise Le Goff 6000 (manager), Yann Le Goff 2000;
//   repayable aid 4000, repaid 1000, 1500, 1500;
//   suppliers: the oven maker is owed 1196 on fixed assets, the mill 239,20 on stock;
//   current account 2000, repaid 500, 500, 1000;
//   a loan of 20000 over 60 months at 6 % from 15 February 2027.
void TstParcours::passif()
{
    auto *e = etape<e1_FrmBilanPassif>(3);

    cliquer(e->CmdCapital);
    auto *app = dialogue<e3_FrmBilanPassifApp>();
    auto associe = [&](const QString &nom, const char *montant, bool gerant) {
        taperListe(app->CboAsso, nom);
        taper(app->TxtMtAsso, QString::fromLatin1(montant));
        if (app->ChkGerant->isChecked() != gerant)
            app->ChkGerant->click();
        cliquer(app->CmdOkAsso);
    };
    associe(QStringLiteral("Élise Le Goff"), "6000", true);
    associe(QStringLiteral("Yann Le Goff"), "2000", false);
    app->OptApport[0]->click();
    cliquer(app->cmdvalidBilanP);

    auto plan = [&](DialoguePlanPassif *d, const char *total, std::array<const char *, 3> annees) {
        taper(d->TxtTotal, QString::fromLatin1(total));
        for (int i = 0; i < 3; ++i)
            taper(d->TxtAnnee[i], QString::fromLatin1(annees[size_t(i)]));
        cliquer(d->CmdValider);
    };
    cliquer(e->CmdSub);
    plan(dialogue<e2_FrmBilanPassifSub>(), "4000", {"1000", "1500", "1500"});
    cliquer(e->CmdCCA);
    plan(dialogue<e3_FrmBilanPassifCCA>(), "2000", {"500", "500", "1000"});

    cliquer(e->CmdFrn);
    auto *frn = dialogue<e3_FrmBilanPassifFrn>();
    auto fournisseur = [&](const QString &nom, const char *immo, const char *stock) {
        taperListe(frn->CboFournisseur, nom);
        taper(frn->TxtMontantFourn, QString::fromLatin1(immo));
        taper(frn->TxtNBJourFourn, QString::fromLatin1(stock));
        cliquer(frn->CmdAjoutFourn);
    };
    fournisseur(QStringLiteral("Fours Bretons"), "1196", "0");
    fournisseur(QStringLiteral("Minoterie Odet"), "0", "239,20");
    cliquer(frn->Command1);

    cliquer(e->CmdEmprunt);
    auto *emp = dialogue<e4_FrmBilanPassifEmp>();
    taper(emp->TxtOrgBq, QStringLiteral("Crédit du Port"));
    taperEtQuitter(emp->TxtDateDep, QStringLiteral("15/02/2027"));
    taper(emp->TxtDurMois, QStringLiteral("60"));
    taper(emp->TxtMtEmp, QStringLiteral("20000"));
    taper(emp->TxtMtTx, QStringLiteral("6"));
    taper(emp->TxtMtAss, QStringLiteral("0"));
    cliquer(emp->cmdvalidEmp);
    cliquer(emp->Command1);
    avancer();
}

// Step 5: three products a month (4000 baguettes at 1,10 costing 0,35; 1500 croissants at 1,20
// costing 0,40; 60 cakes at 18 costing 6), 10 hours of catering at 35, subsidies 2000 and 1000,
// turnover growing by 10 % then 5 %.
void TstParcours::produits()
{
    auto *e = etape<g0_FrmCpteResProd>(5);
    taper(e->txtGetpdt, QStringLiteral("3"));
    const struct {
        const char *nom, *prix, *cout, *quantite;
    } liste[] = {{"Baguette", "1,10", "0,35", "4000"}, {"Croissant", "1,20", "0,40", "1500"}, {"Gâteau", "18", "6", "60"}};
    for (int i = 0; i < 3; ++i) {
        choisir(e->Combo1, QStringLiteral("produit%1").arg(i + 1));
        taper(e->txtGetNom, QString::fromUtf8(liste[i].nom));
        taper(e->txtGetPU, QString::fromLatin1(liste[i].prix));
        taper(e->txtGetCU, QString::fromLatin1(liste[i].cout));
        taper(e->txtGetQV, QString::fromLatin1(liste[i].quantite));
    }
    taper(e->txtGetNH, QStringLiteral("10"));
    taper(e->txtGetTH, QStringLiteral("35"));
    taper(e->txtGetSub1, QStringLiteral("2000"));
    taper(e->txtGetSub2, QStringLiteral("1000"));
    taper(e->txtGetEvolTx1, QStringLiteral("10"));
    taper(e->txtGetEvolTx2, QStringLiteral("5"));
    avancer();
}

// Step 6, every "Evaluer" dialog, yearly amounts excluding VAT:
//   purchases: water 600, electricity 2400, cleaning 300, office 200, packaging 500 (4000);
//   services: rent 6000, upkeep 400, insurance 900, documentation 100, fees 1500,
//     advertising 600, telephone 480, post 120, bank 240 (10340; 120 of it without VAT);
//   taxes: professional tax 0 (first year), other taxes 350;
//   depreciation: set-up costs over 2 years, equipment over 5, furniture and van over 4;
//   staff: a non-managerial employee 15000, a subsidised contract 6000 at 10 %, the manager's
//     drawing 9000; fixed charges growing by 2 % a year.
void TstParcours::charges()
{
    auto *e = etape<g1a_FrmCpteResCha>(6);
    auto montants = [&](g1_DialogueCharges *d, std::initializer_list<std::pair<const char *, const char *>> l) {
        for (const auto &[nom, montant] : l)
            taper(zone(d, nom), QString::fromLatin1(montant));
        cliquer(d->Command1);
    };
    cliquer(e->Command9);
    montants(dialogue<g1b_FrmCpteResChaFou>(),
             {{"Text2", "600"}, {"Text5", "2400"}, {"Text4", "300"}, {"Text3", "200"}, {"Text6", "500"}});
    cliquer(e->Command8);
    montants(dialogue<g1c_FrmCpteResChaServ>(),
             {{"Text12", "6000"}, {"Text3", "400"}, {"Text4", "900"}, {"Text14", "100"}, {"Text1", "1500"},
              {"Text8", "600"}, {"Text11", "480"}, {"Text7", "120"}, {"Text10", "240"}});
    cliquer(e->Command7);
    montants(dialogue<g1d_FrmCpteResChaImp>(), {{"Text6", "0"}, {"Text1", "350"}});

    cliquer(e->Command1);
    auto *amo = dialogue<g1e_FrmCpteResDotAmo>();
    const QMap<QString, QString> periodes{{QStringLiteral("Frais d établissement"), QStringLiteral("2")},
                                          {QStringLiteral("Materiel"), QStringLiteral("5")},
                                          {QStringLiteral("Mobilier"), QStringLiteral("4")},
                                          {QStringLiteral("Véhicule utilitaire"), QStringLiteral("4")}};
    QCOMPARE(amo->Text1.size(), periodes.size());
    for (int i = 0; i < amo->Text1.size(); ++i) {
        QVERIFY2(periodes.contains(amo->Label1[i]->text()), qPrintable(amo->Label1[i]->text()));
        taperEtQuitter(amo->Text1[i], periodes.value(amo->Label1[i]->text()));
    }
    cliquer(amo->Command1);

    cliquer(e->Command2);
    auto *sal = dialogue<g1f_FrmCpteResChaSal>();
    taper(sal->nomnoncad, QStringLiteral("Marie Kerjean"));
    taper(sal->salnoncad, QStringLiteral("15000"));
    cliquer(sal->ajononcad);
    taper(sal->nomconaide, QStringLiteral("Apprenti"));
    taper(sal->salconaide, QStringLiteral("6000"));
    taper(sal->tauxconaide, QStringLiteral("10"));
    cliquer(sal->ajoconaide);
    QCOMPARE(sal->Combo4->currentText(), QStringLiteral("Élise Le Goff"));
    taper(sal->Text1, QStringLiteral("9000"));
    cliquer(sal->Command7);
    cliquer(sal->Command8);

    taper(e->Text1, QStringLiteral("2"));
    avancer();
}

// Step 9: investments of 598 in year 1 and 2392 in year 2, VAT included.
void TstParcours::investissements()
{
    auto *e = etape<h1_FrmplanTresorerie>(9);
    taper(e->txtGetInv[0], QStringLiteral("598"));
    taper(e->txtGetInv[1], QStringLiteral("2392"));
    avancer();
}

// What every dialog of steps 2, 3 and 6 shows when opened from its button, then closed without
// a change (the loan dialog with its loan chosen, so that its schedule shows), by step and button;
// and step 7 for years 2 and 3.
QMap<QString, QMap<QString, QString>> TstParcours::dialoguesVus()
{
    QMap<QString, QMap<QString, QString>> vus;
    const struct {
        int etape;
        std::vector<const char *> boutons;
    } ouvertures[] = {{2, {"Command1", "Command2", "Command3", "Command4", "Command5"}},
                      {3, {"CmdCapital", "CmdSub", "CmdCCA", "CmdFrn", "CmdEmprunt"}},
                      {6, {"Command9", "Command8", "Command7", "Command1", "Command2"}}};
    for (const auto &o : ouvertures) {
        allerA(o.etape);
        for (const char *nom : o.boutons) {
            auto *bouton = ecran()->findChild<QAbstractButton *>(QString::fromLatin1(nom));
            if (!bouton)
                qFatal("no button %s on step %d", nom, o.etape);
            cliquer(bouton);
            Dialogue *d = dialogue<Dialogue>();
            if (auto *emp = qobject_cast<e4_FrmBilanPassifEmp *>(d)) {
                emp->CboEmp->setFocus();
                choisir(emp->CboEmp, QStringLiteral("1"));
            }
            vus[QStringLiteral("%1 %2").arg(o.etape).arg(QString::fromLatin1(nom))] = releve(d);
            d->close();
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // The break-even point of years 2 and 3, chosen in the step's list.
    allerA(7);
    auto *annees = ecran()->findChild<QComboBox *>(QStringLiteral("Combo1"));
    if (!annees)
        qFatal("no year list on step 7");
    for (const QString &annee : {QStringLiteral("Année 2"), QStringLiteral("Année 3")}) {
        choisir(annees, annee);
        vus[QStringLiteral("7 ") + annee] = releve(ecran());
    }
    return vus;
}

void TstParcours::comparer(const QString &ou, const QMap<QString, QString> &avant, const QMap<QString, QString> &apres)
{
    for (auto it = avant.cbegin(); it != avant.cend(); ++it)
        QVERIFY2(memeValeur(apres.value(it.key()), it.value()),
                 qPrintable(QStringLiteral("%1, %2 : « %3 » devenu « %4 »").arg(ou, it.key(), it.value(), apres.value(it.key()))));
}

void TstParcours::parcoursComplet()
{
    ouvrirFenetre();
    m_script.reponseParDefaut = true;
    m_script.saisies << QStringLiteral("Boulangerie du port");
    cliquer(m_w->depart()->CmdNewPjt);

    // Steps 4, 7, 8 and 10 only show figures: passed forward as they stand.
    const auto passer = [this] { avancer(); };
    const std::function<void()> etapes[] = {[this] { profil(); },   [this] { societe(); },  [this] { actif(); },
                                            [this] { passif(); },   passer,                 [this] { produits(); },
                                            [this] { charges(); },  passer,                 passer,
                                            [this] { investissements(); }, passer};
    for (int i = 0; i < 11; ++i) {
        QCOMPARE(ecran()->index(), i);
        etapes[i]();
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(ecran()->index(), 11);

    // Every step as it shows once the walk is done (a step computes some figures when passed
    // forward, and shows them from then on).
    QMap<QString, QString> vu[Etapes];
    for (int i = 0; i < Etapes; ++i) {
        m_w->barre()->Image3_Click(i);
        QApplication::processEvents();
        QCOMPARE(ecran()->index(), i);
        vu[i] = releve(ecran());
        QVERIFY(!vu[i].isEmpty());
    }

    // Key figures, worked by hand from what was typed:
    //   assets (step 4): intangible 800 + 1000 = 1800; tangible 12000 + 2870,40 / 1,196 + 9000
    //     = 12000 + 2400 + 9000 = 23400; VAT on them 0,196 x (1800 + 23400) = 4939,20; financial
    //     1800; stock 3 x 10 + 10 x 8 = 110 and 2 x 50 = 100, 210 in all, its VAT 35,88 + 84,40
    //     + 105,50 - 210 = 15,78; treasury 3270,22. Total 1800 + 23400 + 1800 + 210 + 4939,20
    //     + 3270,22 + 15,78 = 35435,20.
    //   liabilities (step 4): capital 6000 + 2000 = 8000, aid 4000, loan 20000, suppliers
    //     1196 + 239,20 = 1435,20, current account 2000: 35435,20, the sheet is balanced.
    //   loan: 0,5 % a month; 1,005^60 = 1,3488 (each product held to 4 decimals); payment
    //     100 / (1 - 1 / 1,3488) = 386,6972 -> 386,70; 11 months in year 1 (from February):
    //     interest of each month on the capital still due, held to 4 decimals, 1019,9630
    //     -> 1019,96; payments 11 x 386,70 = 4253,70.
    //   turnover: 4000 x 1,10 + 1500 x 1,20 + 60 x 18 + 10 x 35 = 4400 + 1800 + 1080 + 350 = 7630
    //     a month, 91560 a year; cost of goods 12 x (4000 x 0,35 + 1500 x 0,40 + 60 x 6)
    //     = 12 x 2360 = 28320.
    //   charges (step 6): purchases 4000, services 10340, taxes 350, staff 15000 x 1,40
    //     + 6000 x 1,10 + 9000 x 1,36 (the manager holds 6000 of 8000, a majority) = 21000 + 6600
    //     + 12240 = 39840, depreciation 800 / 2 + 12000 / 5 + 2400 / 4 + 9000 / 4 = 400 + 2400
    //     + 600 + 2250 = 5650: 60180. Profit for the tax 91560 + 2000 - 60180 - 28320 = 5060;
    //     tax 5060 x 34,33 % = 1737,098 -> 1737,10.
    //   income statement, year 1 (step 8), every line to the euro: purchases 28320, supplies
    //     4000, services 6000 + 400 + 900 + 100 = 7400, other services 1500 + 600 + 480 + 120
    //     + 240 = 2940, taxes 350, staff 39840, interest 1020, depreciation 5650, tax 1737:
    //     91257; result 91560 + 2000 - 91257 = 2303.
    //   treasury, year 1 (step 11): receipts 91560 x 1,196 + 2000 = 111505,76; purchases
    //     12 x 2360 x 1,196 = 33870,72; charges with VAT (4000 + 10220) x 1,196 = 17007,12;
    //     without VAT 120 + 350 + 39840 + 1737,10 = 42047,10; VAT to pay 91560 x 0,196
    //     - (0,196 x 14220 + 0,196 x 25200 + 598 / 1,196 x 0,196 + 28320 x 0,196 + 1196 / 1,196
    //     x 0,196) = 17945,76 - (2787,12 + 4939,20 + 98 + 5550,72 + 196) = 4374,72; investments
    //     1196 + 598 = 1794; repayments 500 + 4253,70 + 1000 = 5753,70. Final 3270,22 + 111505,76
    //     - 33870,72 - 17007,12 - 42047,10 - 4374,72 - 1794 - 5753,70 = 9928,62.
    const struct {
        int etape;
        const char *nom, *montant;
    } cles[] = {
        {4, "Total_txt1", "35435.20"},  {4, "LblTotalPassif", "35435.20"}, {6, "Label8", "1019.96"},
        {6, "Label10", "39840"},        {6, "Label7", "5650"},             {6, "Label16", "1737.10"},
        {8, "ttlCh1", "91257"},         {8, "lblBenef1", "2303"},          {10, "lblEmp1", "4253.70"},
        {11, "lbltva1", "4374.72"},     {11, "Tfinale1", "9928.62"},       {11, "lblTdepart2", "9928.62"},
    };
    for (const auto &k : cles) {
        const QString vuIci = vu[k.etape].value(QString::fromLatin1(k.nom));
        QVERIFY2(Nombres::lireMontant(vuIci) == c(k.montant),
                 qPrintable(QStringLiteral("étape %1, %2 : « %3 »").arg(k.etape).arg(QString::fromLatin1(k.nom), vuIci)));
    }

    QVERIFY(vu[4].value(QStringLiteral("LblCCLOK")).startsWith(QStringLiteral("Félicitations, vous pouvez démarrer")));

    // The dossier, from the treasury budget's print button.
    auto *imprimer = ecran()->findChild<QAbstractButton *>(QStringLiteral("Imprimer2"));
    QVERIFY(imprimer);
    imprimer->click();
    QCOMPARE(ecran()->index(), 11);
    QCOMPARE(m_impressions.sorties.size(), 1);
    QCOMPARE(m_impressions.sorties[0].pages, 4);
    const QStringList dossier = Fixture::textePages(m_impressions.sorties[0].fichier);
    QCOMPARE(dossier.size(), 4);
    QVERIFY2(dossier[0].contains(QStringLiteral("Montant des emprunts 20 000 €")), qPrintable(dossier[0]));
    QVERIFY2(dossier[0].contains(QStringLiteral("Total général 35 435,2 €")), qPrintable(dossier[0]));
    QVERIFY(dossier[1].contains(QStringLiteral("Nom Au Bon Pain")));
    QVERIFY(dossier[2].contains(QStringLiteral("Prénom Élise")));
    QStringList messages;
    for (const Messages::Appel &a : m_script.appels)
        if (a.genre == Messages::Appel::Information)
            messages << a.titre + QStringLiteral(" : ") + a.texte;
    // The walk's only messages: the two associates and the products added.
    QCOMPARE(messages, (QStringList{QStringLiteral("Message : L'associé Élise Le Goff a bien été ajouté dans la liste."),
                                    QStringLiteral("Message : L'associé Yann Le Goff a bien été ajouté dans la liste."),
                                    QStringLiteral("Message : 3 produits ont été ajoutés. Veuillez sélectionner le produit ci-dessous")}));

    const QMap<QString, QMap<QString, QString>> dialogues = dialoguesVus();
    if (QTest::currentTestFailed())
        return;
    // Turnover of years 2 and 3 on step 7: 91560 x 1,10 = 100716; 100716 x 1,05 = 105751,80.
    QCOMPARE(Nombres::lireMontant(dialogues[QStringLiteral("7 Année 2")].value(QStringLiteral("lblCA"))), std::optional(c("100716")));
    QCOMPARE(Nombres::lireMontant(dialogues[QStringLiteral("7 Année 3")].value(QStringLiteral("lblCA"))), std::optional(c("105751.80")));

    // Closed, reopened: every step, every dialog and the dossier as they were.
    fermerFenetre();
    ouvrirFenetre(garderBase(QStringLiteral("parcours")));
    ouvrirSimulation(0);
    if (QTest::currentTestFailed())
        return;
    for (int i = 0; i < Etapes; ++i) {
        allerA(i);
        QCOMPARE(ecran()->index(), i);
        comparer(QStringLiteral("étape %1").arg(i), vu[i], releve(ecran()));
    }
    m_w->barre()->ecran()->findChild<QAbstractButton *>(QStringLiteral("Imprimer2"))->click();
    QCOMPARE(m_impressions.sorties.size(), 1);
    QCOMPARE(Fixture::textePages(m_impressions.sorties.last().fichier), dossier);
    const QMap<QString, QMap<QString, QString>> revus = dialoguesVus();
    QCOMPARE(revus.keys(), dialogues.keys());
    for (auto it = dialogues.cbegin(); it != dialogues.cend(); ++it)
        comparer(QStringLiteral("dialogue de l'étape ") + it.key(), it.value(), revus.value(it.key()));
}

QTEST_MAIN(TstParcours)
#include "tst_parcours.moc"
