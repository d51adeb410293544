// The whole walk as a user makes it, through the real widgets: "Nouvelle simulation", every step
// filled or passed forward up to the treasury budget, the dossier printed from there; then the program closed, the file reopened, and
// every figure of every step and of the dossier found unchanged.
#include "DossierFixture.h"
#include "TestFenetre.h"
#include "balance/d1_FrmBilanActif.h"
#include "balance/d2_FrmBilanActifInc.h"
#include "balance/d5_FrmBilanActifStkMat.h"
#include "balance/e1_FrmBilanPassif.h"
#include "balance/e4_FrmBilanPassifEmp.h"
#include "income/g0_FrmCpteResProd.h"
#include "profile/c1_FrmQuiSuisJe1.h"
#include "profile/c2_FrmQuiSuisJe2.h"
#include "core/Nombres.h"
#include "report/Dossier.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>

namespace {

// Keys typed one by one, accented letters included.
void frapper(QWidget *w, const QString &texte)
{
    for (const QChar ch : texte) {
        if (ch.unicode() < 128)
            QTest::keyClick(w, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

template <class Zone> void taper(Zone *zone, const QString &texte)
{
    zone->setFocus();
    zone->selectAll();
    frapper(zone, texte);
}

void choisir(QComboBox *liste, const QString &texte)
{
    const int i = liste->findText(texte);
    QVERIFY2(i >= 0, qPrintable(texte));
    liste->setCurrentIndex(i);
    emit liste->activated(i);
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
    void avancer()
    {
        ecran()->PctApres->click();
        QApplication::processEvents();
    }
    // The steps walked, in order: what each showed when passed.
    static constexpr int Etapes = 12;
};

void TstParcours::parcoursComplet()
{
    ouvrirFenetre();
    m_script.reponseParDefaut = true;
    m_script.saisies << QStringLiteral("Boulangerie du port");
    m_w->depart()->CmdNewPjt->click();
    QApplication::processEvents();

    // Step 0: the entrepreneur.
    auto *e0 = etape<c1_FrmQuiSuisJe1>(0);
    e0->Combo1->setFocus();
    frapper(e0->Combo1, QStringLiteral("Le Goff"));
    taper(e0->Text1, QStringLiteral("Élise"));
    taper(e0->Text2, QStringLiteral("34"));
    e0->ChkSexF->click();
    choisir(e0->Combo2, QStringLiteral("Sans emploi"));
    taper(e0->Text3, QStringLiteral("12 rue Neuve"));
    taper(e0->Text4, QStringLiteral("Quimper"));
    taper(e0->Text5, QStringLiteral("29000"));
    taper(e0->Text6, QStringLiteral("CAP boulanger"));
    taper(e0->Text7, QStringLiteral("2"));
    taper(e0->Text8, QStringLiteral("Dix ans de fournil"));
    avancer();

    // Step 1: the company.
    auto *e1 = etape<c2_FrmQuiSuisJe2>(1);
    taper(e1->Text6, QStringLiteral("Au Bon Pain"));
    taper(e1->Text2, QStringLiteral("01/02/2027"));
    choisir(e1->Combo1, QStringLiteral("SARL"));
    e1->ObjetSocial[0]->click();
    e1->ObjetSocial[1]->click();
    taper(e1->Text3, QStringLiteral("Boulangerie et pâtisserie"));
    taper(e1->Text8, QStringLiteral("3 quai des Pêcheurs"));
    taper(e1->Text9, QStringLiteral("Concarneau"));
    taper(e1->Text10, QStringLiteral("29900"));
    avancer();

    // Step 2: software 1000 excluding VAT, 3 x 10 of flour at 19,6 %, 2000 of safety treasury.
    auto *e2 = etape<d1_FrmBilanActif>(2);
    e2->Command1->click();
    auto *d2 = m_w->findChild<d2_FrmBilanActifInc *>();
    QVERIFY(d2);
    taper(d2->prixht[3], QStringLiteral("1000"));
    d2->Command1->click();
    QApplication::processEvents();
    e2->Command4->click();
    auto *d5 = m_w->findChild<d5_FrmBilanActifStkMat *>();
    QVERIFY(d5);
    taper(d5->Nom[0], QStringLiteral("Farine"));
    d5->Qtte[0]->setFocus();
    d5->Qtte[0]->lineEdit()->selectAll();
    frapper(d5->Qtte[0]->lineEdit(), QStringLiteral("3"));
    taper(d5->prixht[0], QStringLiteral("10"));
    d5->Command1->click();
    QApplication::processEvents();
    taper(e2->txtGetNomP, QStringLiteral("2000"));
    QTest::keyClick(e2->txtGetNomP, Qt::Key_Tab);
    avancer();

    // Step 3: a loan of 15000 over 60 months at 4,5 %.
    auto *e3 = etape<e1_FrmBilanPassif>(3);
    e3->CmdEmprunt->click();
    auto *d4 = m_w->findChild<e4_FrmBilanPassifEmp *>();
    QVERIFY(d4);
    taper(d4->TxtOrgBq, QStringLiteral("Crédit du Port"));
    taper(d4->TxtDateDep, QStringLiteral("15/02/2027"));
    taper(d4->TxtDurMois, QStringLiteral("60"));
    taper(d4->TxtMtEmp, QStringLiteral("15000"));
    taper(d4->TxtMtTx, QStringLiteral("4,5"));
    taper(d4->TxtMtAss, QStringLiteral("0"));
    d4->cmdvalidEmp->click();
    d4->Command1->click();
    QApplication::processEvents();
    avancer();

    // Step 4: the opening balance sheet.
    etape<EcranEtape>(4);
    avancer();

    // Step 5: one product, 200 a month at 2,50 that cost 0,80.
    auto *e5 = etape<g0_FrmCpteResProd>(5);
    taper(e5->txtGetpdt, QStringLiteral("1"));
    taper(e5->txtGetNom, QStringLiteral("Baguette"));
    taper(e5->txtGetPU, QStringLiteral("2,5"));
    taper(e5->txtGetCU, QStringLiteral("0,8"));
    taper(e5->txtGetQV, QStringLiteral("200"));
    avancer();

    // Steps 6 to 10 passed as they stand: the charges, the break-even point, the income statement,
    // the receipts and the disbursements; then the treasury budget.
    for (int i = 6; i <= 10; ++i) {
        etape<EcranEtape>(i);
        avancer();
    }
    etape<EcranEtape>(11);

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

    // The figures the walk typed are shown where they belong.
    QCOMPARE(vu[2].value(QStringLiteral("IMO_inc_txt")), QStringLiteral("1\u202f000,00"));
    QCOMPARE(vu[2].value(QStringLiteral("STK_ht_txt1")), QStringLiteral("30,00"));
    QCOMPARE(vu[3].value(QStringLiteral("LblMontantEmp")), QStringLiteral("15\u202f000,00"));

    // The dossier, from the treasury budget's print button.
    auto *imprimer = ecran()->findChild<QAbstractButton *>(QStringLiteral("Imprimer2"));
    QVERIFY(imprimer);
    imprimer->click();
    QCOMPARE(ecran()->index(), 11);
    QCOMPARE(m_impressions.sorties.size(), 1);
    QCOMPARE(m_impressions.sorties[0].pages, 4);
    const QStringList dossier = Fixture::textePages(m_impressions.sorties[0].fichier);
    QCOMPARE(dossier.size(), 4);
    QVERIFY(dossier[0].contains(QStringLiteral("Montant des emprunts 15 000 €")));
    QVERIFY(dossier[0].contains(QStringLiteral("Total général 15 000 €")));
    QVERIFY(dossier[1].contains(QStringLiteral("Nom Au Bon Pain")));
    QVERIFY(dossier[2].contains(QStringLiteral("Prénom Élise")));
    const QStringList messages = [&] {
        QStringList l;
        for (const Messages::Appel &a : m_script.appels)
            if (a.genre == Messages::Appel::Information)
                l << a.titre + QStringLiteral(" : ") + a.texte;
        return l;
    }();
    // The only message of the walk: the product added on step 5.
    QCOMPARE(messages, QStringList{QStringLiteral("Message : 1 produit a été ajouté. Veuillez sélectionner le produit ci-dessous")});

    // Closed, reopened: every step and the dossier as they were.
    fermerFenetre();
    ouvrirFenetre(garderBase(QStringLiteral("parcours")));
    ouvrirSimulation(0);
    if (QTest::currentTestFailed())
        return;
    for (int i = 0; i < Etapes; ++i) {
        m_w->barre()->Image3_Click(i);
        QApplication::processEvents();
        QCOMPARE(ecran()->index(), i);
        const QMap<QString, QString> revu = releve(ecran());
        for (auto it = vu[i].cbegin(); it != vu[i].cend(); ++it)
            QVERIFY2(memeValeur(revu.value(it.key()), it.value()),
                     qPrintable(QStringLiteral("étape %1, %2 : « %3 » devenu « %4 »")
                                    .arg(i).arg(it.key(), it.value(), revu.value(it.key()))));
    }
    m_w->barre()->ecran()->findChild<QAbstractButton *>(QStringLiteral("Imprimer2"))->click();
    QCOMPARE(m_impressions.sorties.size(), 1);
    QCOMPARE(Fixture::textePages(m_impressions.sorties.last().fichier), dossier);
}

QTEST_MAIN(TstParcours)
#include "tst_parcours.moc"
