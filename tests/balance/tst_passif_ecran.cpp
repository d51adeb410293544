// Step 3 (liabilities summary) in the real main window, offscreen: its amounts, the refresh
// when a dialog saves, and moving on.
#include "PassifFixture.h"
#include "balance/e1_FrmBilanPassif.h"
#include "balance/e3_FrmBilanPassifFrn.h"
#include "balance/logic/Passif.h"
#include "balance/logic/PassifFournisseur.h"
#include "shell/a1_FrmMDI.h"
#include "shell/a3_FrmLaBarAKo.h"
#include "shell/logic/Navigation.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

namespace {

Currency c(const char *t) { return *Currency::parse(QString::fromUtf8(t)); }

// The program's main window on a fresh file, with one simulation open at `etape`.
class Programme {
public:
    explicit Programme(int drapeau)
    {
        Messages::installer(&script);
        fenetre = std::make_unique<a1_FrmMDI>(dossier.filePath(QStringLiteral("Ventorel.mdb")));
        fenetre->show();
        ids = Simulation::creer(QStringLiteral("Essai"), QDate(2026, 1, 1));
        Sql::executer(QStringLiteral("UPDATE projet SET PJT_forme = 'SARL', PJT_date_societe = '2026-01-01', "
                                     "PJT_drapeau = ? WHERE PJT_id = ?;"),
                      {drapeau, ids.PJT_id});
        const Simulation::Contexte ctx = Simulation::charger(ids.PJT_id);
        VG.PJT_id = ctx.PJT_id;
        VG.BIL_id = ctx.BIL_id;
        VG.CDR_id = ctx.CDR_id;
        fenetre->ouvrirSimulation();
    }
    ~Programme()
    {
        fenetre.reset();
        Base::fermer();
        Messages::installer(nullptr);
    }
    a3_FrmLaBarAKo *barre() const { return fenetre->barre(); }
    template <class T> T *ecran() const { return qobject_cast<T *>(barre()->ecran()); }

    Messages::Script script;
    QTemporaryDir dossier;
    std::unique_ptr<a1_FrmMDI> fenetre;
    Simulation::Identifiants ids;
};

QString texte(QWidget *w, const char *nom)
{
    auto *l = w->findChild<QLabel *>(QLatin1String(nom));
    return l ? l->text() : QStringLiteral("<absent>");
}

} // namespace

class TstPassifEcran : public QObject {
    Q_OBJECT
private slots:
    void nouvelleSimulation();
    void montantsAffiches();
    void formeSansCertainsLibelles();
    void dialogueRafraichitLeTotal();
    void passerALEtapeSuivante_data();
    void passerALEtapeSuivante();
};

void TstPassifEcran::nouvelleSimulation()
{
    Programme p(3);
    p.barre()->Image3_Click(3);
    auto *e = p.ecran<e1_FrmBilanPassif>();
    QVERIFY(e);
    for (const char *nom : {"LblMontantK1", "LblMontantK", "LblMontantSub", "LblMontantEmp", "LblMontantFourn",
                            "LblMontantCCA", "LblTotalPassif"})
        QCOMPARE(texte(e, nom), QStringLiteral("0,00"));
    QVERIFY(!e->Imprimer->isVisible());
    QCOMPARE(p.script.appels.size(), 0);
}

void TstPassifEcran::montantsAffiches()
{
    Programme p(3);
    // Capital 10 000 paid 2000 a year; suppliers 1000 + 500 and 200 + 0; current accounts 3000.
    const int cap = Passif::creerCapital(p.ids.BIL_id, Passif::CapitalPersonnel);
    const Currency annees[5] = {c("2000"), c("2000"), c("2000"), c("2000"), c("2000")};
    Passif::ecrireVersements(cap, p.ids.BIL_id, annees);
    PassifFournisseur::ajouter(p.ids.BIL_id, QStringLiteral("Dupont"), c("1000"), c("500"));
    PassifFournisseur::ajouter(p.ids.BIL_id, QStringLiteral("Martin"), c("200"), c("0"));
    Passif::enregistrerPlan(p.ids.BIL_id, Passif::ComptesCourants, c("1000"), c("0"), c("0"), c("3000"));
    p.barre()->Image3_Click(3);
    auto *e = p.ecran<e1_FrmBilanPassif>();
    QVERIFY(e);
    QCOMPARE(e->LblMontantK1->text(), QStringLiteral("2000,00"));
    QCOMPARE(e->LblMontantK->text(), QStringLiteral("10000,00"));
    QCOMPARE(e->LblMontantFourn->text(), QStringLiteral("1700,00"));
    QCOMPARE(e->LblMontantCCA->text(), QStringLiteral("3000,00"));
    // 2000 + 1700 + 3000: the capital of the later years does not count.
    QCOMPARE(e->LblTotalPassif->text(), QStringLiteral("6700,00"));
}

void TstPassifEcran::formeSansCertainsLibelles()
{
    SimulationOuverte s;
    PassifFournisseur::ajouter(s.ids.BIL_id, QStringLiteral("Dupont"), c("99.5"), c("0"));
    // A form with some of the labels only (no five-year capital line, no subsidies line).
    QWidget f;
    for (const char *nom : {"LblMontantK1", "LblMontantEmp", "LblMontantFourn", "LblMontantCCA", "LblTotalPassif"}) {
        auto *l = new QLabel(QStringLiteral("0"), &f);
        l->setObjectName(QLatin1String(nom));
    }
    e1_FrmBilanPassif::MAJChampsPassif(&f);
    QCOMPARE(texte(&f, "LblMontantK1"), QStringLiteral("0,00"));
    QCOMPARE(texte(&f, "LblMontantFourn"), QStringLiteral("99,50"));
    QCOMPARE(texte(&f, "LblTotalPassif"), QStringLiteral("99,50"));
    QCOMPARE(texte(&f, "LblMontantK"), QStringLiteral("<absent>"));
    QCOMPARE(s.nombreMessages(), 0);
}

void TstPassifEcran::dialogueRafraichitLeTotal()
{
    Programme p(3);
    p.barre()->Image3_Click(3);
    auto *e = p.ecran<e1_FrmBilanPassif>();
    QVERIFY(e);
    e->CmdFrn->click();
    auto *d = p.fenetre->findChild<e3_FrmBilanPassifFrn *>();
    QVERIFY(d);
    QVERIFY(d->isVisible());
    QCOMPARE(d->windowModality(), Qt::WindowModal);
    QTest::keyClicks(d->CboFournisseur->lineEdit(), QStringLiteral("Dupont"));
    QTest::keyClicks(d->TxtMontantFourn, QStringLiteral("1200"));
    d->CmdAjoutFourn->click();
    // The dialog stays open; the summary's line and its total follow at once.
    QVERIFY(d->isVisible());
    QCOMPARE(e->LblMontantFourn->text(), QStringLiteral("1200,00"));
    QCOMPARE(e->LblTotalPassif->text(), QStringLiteral("1200,00"));
    d->Command1->click();
    QTRY_VERIFY(!p.fenetre->findChild<e3_FrmBilanPassifFrn *>());
}

void TstPassifEcran::passerALEtapeSuivante_data()
{
    QTest::addColumn<int>("drapeau");
    QTest::addColumn<int>("attendu");
    QTest::newRow("premier passage") << 3 << 4;
    QTest::newRow("deja plus loin") << 7 << 7;
}

void TstPassifEcran::passerALEtapeSuivante()
{
    QFETCH(int, drapeau);
    QFETCH(int, attendu);
    Programme p(drapeau);
    p.barre()->Image3_Click(3);
    auto *e = p.ecran<e1_FrmBilanPassif>();
    QVERIFY(e);
    e->PctApres->click();
    QCOMPARE(Navigation::lireDrapeau(p.ids.PJT_id), attendu);
    QCOMPARE(p.barre()->indexprec, 4);
    QTRY_VERIFY(!p.fenetre->findChild<e1_FrmBilanPassif *>());
}

QTEST_MAIN(TstPassifEcran)
#include "tst_passif_ecran.moc"
