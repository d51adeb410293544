// Steps 3 (liabilities summary) and 4 (opening balance sheet) in the real main window,
// offscreen: their amounts, the refresh when a dialog saves, the verdicts and moving on.
#include "PassifFixture.h"
#include "balance/e1_FrmBilanPassif.h"
#include "balance/e3_FrmBilanPassifFrn.h"
#include "balance/f1_FrmBilanConclusion.h"
#include "balance/logic/Emprunt.h"
#include "balance/logic/Passif.h"
#include "balance/logic/PassifFournisseur.h"
#include "shell/a1_FrmMDI.h"
#include "shell/a3_FrmLaBarAKo.h"
#include "shell/logic/Navigation.h"
#include "core/Nombres.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

namespace {

// The program's main window on a fresh file, with one simulation open at `etape`.
class Programme {
public:
    // Members are built in declaration order before this body runs, so `dossier` already exists
    // when the empty file is copied into it. `script` is installed before the window is created,
    // so any message raised while opening is recorded in `script.appels` instead of being shown.
    // The project row gets its form, company date and `drapeau` before the simulation is made
    // current and `ouvrirSimulation` runs.
    explicit Programme(int drapeau)
    {
        Messages::installer(&script);
        fenetre = std::make_unique<a1_FrmMDI>(Outils::copieVide(dossier.filePath(QStringLiteral("Ventorel.mdb"))));
        fenetre->show();
        ids = Simulation::creer(QStringLiteral("Essai"), QDate(2026, 1, 1));
        Sql::executer(QStringLiteral("UPDATE projet SET PJT_forme = 'SARL', PJT_date_societe = '2026-01-01', "
                                     "PJT_drapeau = ? WHERE PJT_id = ?;"),
                      {drapeau, ids.PJT_id});
        Outils::simulationCourante(ids);
        fenetre->ouvrirSimulation();
    }
    // The window is freed first, then `Base::fermer` runs, then the handler is removed. After this
    // body, the members `dossier` and `script` are destroyed, so the temporary file outlives every
    // user of it.
    ~Programme()
    {
        fenetre.reset();
        Base::fermer();
        Messages::installer(nullptr);
    }
    a3_FrmLaBarAKo *barre() const { return fenetre->barre(); }
    // `qobject_cast` gives null when the bar's current screen is not a `T`, so each test can
    // `QVERIFY` that the step it asked for is the one on display.
    template <class T> T *ecran() const { return qobject_cast<T *>(barre()->ecran()); }

    // Holds every message the program raised as `appels` entries with `titre` and `texte`; tests
    // count them to prove that an action stayed silent or warned exactly once.
    Messages::Script script;
    QTemporaryDir dossier;
    std::unique_ptr<a1_FrmMDI> fenetre;
    Simulation::Identifiants ids;
};

// `findChild` searches all descendants by object name. A missing label yields "<absent>", so a
// test can assert that a label is absent with a plain string compare instead of dereferencing
// null.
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
    void passifTropGrandPourEtreAdditionne();
    void dialogueRafraichitLeTotal();
    void dialogueOuvertEstRempli_data();
    void dialogueOuvertEstRempli();
    void planTapeAuClavier_data();
    void planTapeAuClavier();
    void passerALEtapeSuivante_data();
    void passerALEtapeSuivante();
    void bilanDeDepart_data();
    void bilanDeDepart();
    void bilanDesequilibreMaisOnAvance();
    void bilanSansVerdictQuandUnCoteManque_data();
    void bilanSansVerdictQuandUnCoteManque();
};

// On a fresh simulation, every amount of step 3, including the total, is formatted as 0,00. The
// print button stays hidden and no message is raised.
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

// The capital line shows the sum of its five yearly payments, while the total of liabilities takes
// only year 1's payment.
void TstPassifEcran::montantsAffiches()
{
    Programme p(3);
    // Capital 10 000 paid 2000 a year; suppliers 1000 + 500 and 200 + 0; current accounts 3000.
    const int cap = Passif::creerCapital(p.ids.BIL_id, Passif::CapitalPersonnel);
    const Currency annees[5] = {c("2000"), c("2000"), c("2000"), c("2000"), c("2000")};
    Passif::ecrireVersements(cap, p.ids.BIL_id, annees);
    // Each supplier adds both its amounts: 1000 + 500 + 200 + 0 = 1700, shown on
    // `LblMontantFourn`.
    PassifFournisseur::ajouter(p.ids.BIL_id, QStringLiteral("Dupont"), c("1000"), c("500"));
    PassifFournisseur::ajouter(p.ids.BIL_id, QStringLiteral("Martin"), c("200"), c("0"));
    // The last argument of `enregistrerPlan` is the plan's total, and that total is what the
    // summary shows: 3000 here, not the 1000 of year 1.
    Passif::enregistrerPlan(p.ids.BIL_id, Passif::ComptesCourants, c("1000"), c("0"), c("0"), c("3000"));
    p.barre()->Image3_Click(3);
    auto *e = p.ecran<e1_FrmBilanPassif>();
    QVERIFY(e);
    // Amounts use a narrow no-break space (U+202F) as the thousands separator and a comma for
    // decimals.
    QCOMPARE(e->LblMontantK1->text(), QStringLiteral("2\u202f000,00"));
    QCOMPARE(e->LblMontantK->text(), QStringLiteral("10\u202f000,00"));
    QCOMPARE(e->LblMontantFourn->text(), QStringLiteral("1\u202f700,00"));
    QCOMPARE(e->LblMontantCCA->text(), QStringLiteral("3\u202f000,00"));
    // 2000 + 1700 + 3000: the capital of the later years does not count.
    QCOMPARE(e->LblTotalPassif->text(), QStringLiteral("6\u202f700,00"));
}

// `MAJChampsPassif` is static and takes any widget. It fills only the labels it finds by name and
// skips the missing ones without raising a message.
void TstPassifEcran::formeSansCertainsLibelles()
{
    SimulationOuverte s;
    // c("99.5") takes a full stop; the label shows it back as 99,50.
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

// Two loans of 500 000 000 000 000 (a file written elsewhere: the dialog takes 10 characters)
// cannot be added up: the user is told, the amounts stay as they were, and the program goes on.
void TstPassifEcran::passifTropGrandPourEtreAdditionne()
{
    Programme p(3);
    Emprunt::Pret pret;
    pret.depart = QDate(2026, 1, 1);
    pret.duree = 12;
    pret.montant = c("500000000000000");
    Emprunt::ajouter(p.ids.BIL_id, pret);
    Emprunt::ajouter(p.ids.BIL_id, pret);
    p.barre()->Image3_Click(3);
    auto *e = p.ecran<e1_FrmBilanPassif>();
    QVERIFY(e);
    // Opening the step raises exactly one message, with the title and text checked below.
    QCOMPARE(p.script.appels.size(), 1);
    QCOMPARE(p.script.appels[0].titre, QStringLiteral("Attention !"));
    QCOMPARE(p.script.appels[0].texte, QStringLiteral("Les montants du passif sont trop grands pour être additionnés."));
    // The labels keep the unformatted "0" they started with, which shows that no partial sum was
    // written to them.
    QCOMPARE(e->LblMontantEmp->text(), QStringLiteral("0"));
    QCOMPARE(e->LblTotalPassif->text(), QStringLiteral("0"));
    // A dialog closed without a change refreshes nothing: the user is not told a second time.
    e->CmdFrn->click();
    // The dialog is found as a child of the main window, so the step creates it under the window.
    auto *d = p.fenetre->findChild<e3_FrmBilanPassifFrn *>();
    QVERIFY(d);
    d->reject();
    // `QTRY_VERIFY` keeps processing events until the dialog is gone, because closing it does not
    // remove it at once.
    QTRY_VERIFY(!p.fenetre->findChild<e3_FrmBilanPassifFrn *>());
    QCOMPARE(p.script.appels.size(), 1);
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
    // The dialog is window-modal: it blocks the main window while it is open.
    QCOMPARE(d->windowModality(), Qt::WindowModal);
    // The supplier name goes into the editable combo box's line edit, as a user would type it.
    QTest::keyClicks(d->CboFournisseur->lineEdit(), QStringLiteral("Dupont"));
    QTest::keyClicks(d->TxtMontantFourn, QStringLiteral("1200"));
    d->CmdAjoutFourn->click();
    // The dialog stays open; the summary's line and its total follow at once.
    QVERIFY(d->isVisible());
    QCOMPARE(e->LblMontantFourn->text(), QStringLiteral("1\u202f200,00"));
    QCOMPARE(e->LblTotalPassif->text(), QStringLiteral("1\u202f200,00"));
    // `Command1` closes the dialog; after that, the window has no such dialog left.
    d->Command1->click();
    QTRY_VERIFY(!p.fenetre->findChild<e3_FrmBilanPassifFrn *>());
}

// A dialog opened from the step shows what is stored, whichever dialog it is: the step fills it
// as it opens it.
void TstPassifEcran::dialogueOuvertEstRempli_data()
{
    // Each row names a button on the step, the dialog that button opens, a line edit in that
    // dialog and the text that field must show when the dialog opens.
    QTest::addColumn<QString>("commande");
    QTest::addColumn<QString>("dialogue");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("attendu");
    // The supplier dialog opens on Dupont, showing its first amount (1000), not the 500.
    QTest::newRow("fournisseurs") << "CmdFrn" << "e3_FrmBilanPassifFrn" << "TxtMontantFourn" << "1000";
    QTest::newRow("compte courant") << "CmdCCA" << "e3_FrmBilanPassifCCA" << "TxtMTCCA" << "3000";
    // Year fields are numbered from 0, so "TxtSubAnnée(1)" is year 2, which holds the 250 given as
    // the second year argument.
    QTest::newRow("aides") << "CmdSub" << "e2_FrmBilanPassifSub" << "TxtSubAnnée(1)" << "250";
}

void TstPassifEcran::dialogueOuvertEstRempli()
{
    QFETCH(QString, commande);
    QFETCH(QString, dialogue);
    QFETCH(QString, zone);
    QFETCH(QString, attendu);
    Programme p(3);
    PassifFournisseur::ajouter(p.ids.BIL_id, QStringLiteral("Dupont"), c("1000"), c("500"));
    Passif::enregistrerPlan(p.ids.BIL_id, Passif::ComptesCourants, c("1000"), c("0"), c("0"), c("3000"));
    Passif::enregistrerPlan(p.ids.BIL_id, Passif::Subventions, c("0"), c("250"), c("0"), c("900"));
    p.barre()->Image3_Click(3);
    auto *e = p.ecran<e1_FrmBilanPassif>();
    QVERIFY(e);
    // The button and the dialog are looked up by object name, so one test body covers dialog
    // classes of different types.
    auto *b = e->findChild<QAbstractButton *>(commande);
    QVERIFY(b);
    b->click();
    auto *d = p.fenetre->findChild<QDialog *>(dialogue);
    QVERIFY(d);
    auto *z = d->findChild<QLineEdit *>(zone);
    QVERIFY(z);
    QCOMPARE(z->text(), attendu);
    d->reject();
    // The dialog is looked up again by name to prove that rejecting it closed it.
    QTRY_VERIFY(!p.fenetre->findChild<QDialog *>(dialogue));
}

// A repayment plan typed as the user types it, from the step, with the keyboard alone: the total,
// Tab, each year, Tab to the validation button, Enter. Year 1 at 0 (an honour loan repaid from year 2) keeps years 2 and 3; the
// plan is stored as typed, read back by the treasury budgets, shown again as typed when the
// dialog is opened again, and stored unchanged when that is validated as it is.
void TstPassifEcran::planTapeAuClavier_data()
{
    QTest::addColumn<QString>("commande");
    QTest::addColumn<QString>("dialogue");
    QTest::addColumn<QStringList>("frappe");     // total, years 1 to 3
    QTest::addColumn<QString>("stocke");         // years 1, 2, 3 and the total as stored
    // Each pair is a step button and the dialog it opens, so every plan row runs once for the
    // subsidies dialog and once for the current-accounts dialog.
    for (const auto &[commande, dialogue] : {std::pair{"CmdSub", "e2_FrmBilanPassifSub"}, std::pair{"CmdCCA", "e3_FrmBilanPassifCCA"}}) {
        const QString n = QString::fromLatin1(dialogue);
        // 0 + 4000 + 6000 = 10 000 repaid out of 10 000.
        QTest::newRow(qPrintable(n + " an 1 a zero")) << commande << dialogue << QStringList{"10000", "0", "4000", "6000"}
                                                     << "0 4000 6000 10000";
        // 0,00 typed in year 1: the same 0.
        QTest::newRow(qPrintable(n + " an 1 a 0,00")) << commande << dialogue << QStringList{"8000", "0,00", "4000", "4000"}
                                                     << "0 4000 4000 8000";
    }
}

void TstPassifEcran::planTapeAuClavier()
{
    QFETCH(QString, commande);
    QFETCH(QString, dialogue);
    QFETCH(QStringList, frappe);
    QFETCH(QString, stocke);
    Programme p(3);
    p.barre()->Image3_Click(3);
    auto *e = p.ecran<e1_FrmBilanPassif>();
    QVERIFY(e);
    // Reads the stored line back as "year1 year2 year3 total" (`annee[3]` holds the total), or
    // "<aucun>" when no row exists for that kind.
    const auto stockes = [&] {
        const auto l = Passif::lireCapital(p.ids.BIL_id, commande == "CmdSub" ? Passif::Subventions : Passif::ComptesCourants);
        if (!l)
            return QStringLiteral("<aucun>");
        return QStringList{l->annee[0].toPlainString(), l->annee[1].toPlainString(), l->annee[2].toPlainString(),
                           l->annee[3].toPlainString()}
            .join(QLatin1Char(' '));
    };
    // The dialog is made the active window so that key events and Tab moves reach it as they would
    // for a user.
    const auto ouvrirDialogue = [&]() -> QDialog * {
        e->findChild<QAbstractButton *>(commande)->click();
        auto *d = p.fenetre->findChild<QDialog *>(dialogue);
        if (d) {
            d->activateWindow();
            QApplication::setActiveWindow(d);
        }
        return d;
    };
    QDialog *d = ouvrirDialogue();
    QVERIFY(d);
    auto *total = d->findChild<QLineEdit *>(commande == "CmdSub" ? "TxtMTSub" : "TxtMTCCA");
    QVERIFY(total);
    total->setFocus();
    QTest::keyClicks(total, frappe[0]);
    // After each Tab, the focused widget must be the line edit for year i (its object name ends in
    // "Année(i-1)"), which checks the dialog's tab order. On failure, the message names whichever
    // widget has focus.
    for (int i = 1; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto *zone = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY2(zone && zone->objectName().endsWith(QStringLiteral("Année(%1)").arg(i - 1)),
                 qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()));
        QTest::keyClicks(zone, frappe[i]);
        QCOMPARE(zone->text(), frappe[i]);
    }
    // A fourth Tab must land on the validation button, whose name differs between the two dialogs;
    // Enter on that button saves the plan and closes the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString(commande == "CmdSub" ? "cmdvalidSub" : "CmdValidCCA"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!p.fenetre->findChild<QDialog *>(dialogue));
    // When no message was raised, `value(0)` returns an empty default entry, so the failure text
    // is built safely either way.
    QVERIFY2(p.script.appels.isEmpty(), qPrintable(p.script.appels.value(0).texte));
    QCOMPARE(stockes(), stocke);
    const QStringList ans = stocke.split(QLatin1Char(' '));
    Currency o[7];
    // `PlanTresPassif` fills seven amounts: current-account years start at index 0, and subsidy
    // years at index 3. Only the first three stored values are compared, for example "0 4000 6000"
    // out of "0 4000 6000 10000".
    PlanTresPassif(p.ids.BIL_id, o[0], o[1], o[2], o[3], o[4], o[5], o[6]);
    const int premier = commande == "CmdCCA" ? 0 : 3;
    QCOMPARE(QStringList({o[premier].toPlainString(), o[premier + 1].toPlainString(), o[premier + 2].toPlainString()}),
             ans.mid(0, 3));

    // Opened again and validated as it stands: nothing changes.
    d = ouvrirDialogue();
    QVERIFY(d);
    d->findChild<QPushButton *>(commande == "CmdSub" ? "cmdvalidSub" : "CmdValidCCA")->click();
    QTRY_VERIFY(!p.fenetre->findChild<QDialog *>(dialogue));
    QVERIFY2(p.script.appels.isEmpty(), qPrintable(p.script.appels.value(0).texte));
    QCOMPARE(stockes(), stocke);
}

void TstPassifEcran::passerALEtapeSuivante_data()
{
    // `drapeau` is the project flag before the step is left; `attendu` is the flag expected
    // afterwards.
    QTest::addColumn<int>("drapeau");
    QTest::addColumn<int>("attendu");
    QTest::newRow("premier passage") << 3 << 4;
    // Leaving step 3 raises a flag of 3 to 4 but leaves a flag already at 7 unchanged.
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
    // In both rows, the bar records 4 as `indexprec`, and the step 3 screen is then removed, which
    // `QTRY_VERIFY` waits for.
    QCOMPARE(p.barre()->indexprec, 4);
    QTRY_VERIFY(!p.fenetre->findChild<e1_FrmBilanPassif *>());
}

void TstPassifEcran::bilanDeDepart_data()
{
    // Assets: the safety treasury (TTC). Liabilities: a loan, and capital paid over five years.
    QTest::addColumn<QString>("tresorerie");
    QTest::addColumn<QString>("emprunt");
    QTest::addColumn<QString>("capitalParAn");   // paid in each of the five years
    QTest::addColumn<QString>("verdict");        // the label shown
    QTest::addColumn<QString>("debut");          // how its text starts
    QTest::addColumn<QString>("totalPassif");
    QTest::newRow("rien") << "0" << "0" << "0" << "LblCCLOK"
                          << "Veuillez saisir votre politique de financement\net vos besoins d'investissement\n" << "0,00";
    QTest::newRow("equilibre") << "20000" << "20000" << "0" << "LblCCLOK"
                               << "Félicitations, vous pouvez démarrer votre projet." << "20\u202f000,00";
    QTest::newRow("passif insuffisant") << "20000" << "15000" << "0" << "LblCCLMoins"
                                        << "Attention, votre bilan est déséquilibré," << "15\u202f000,00";
    QTest::newRow("passif excessif") << "20000" << "25000" << "0" << "LblCCLPlus"
                                     << "Votre bilan est déséquilibré, \nle total actif est trop couvert" << "25\u202f000,00";
    // 20 000,004 shows as 20 000,00: equal to the liabilities.
    QTest::newRow("au-dela des centimes") << "20000,004" << "20000" << "0" << "LblCCLOK" << "Félicitations" << "20\u202f000,00";
    // 2000 a year over five years: only the 2000 of year 1 counts, 18 000 + 2000 = 20 000.
    QTest::newRow("capital sur cinq ans") << "20000" << "18000" << "2000" << "LblCCLOK" << "Félicitations" << "20\u202f000,00";
}

// Each row sets the treasury amount, then adds a loan and five-year capital only when the row
// gives them, so zero rows leave no loan or capital row at all.
void TstPassifEcran::bilanDeDepart()
{
    QFETCH(QString, tresorerie);
    QFETCH(QString, emprunt);
    QFETCH(QString, capitalParAn);
    QFETCH(QString, verdict);
    QFETCH(QString, debut);
    QFETCH(QString, totalPassif);
    Programme p(4);
    // Only the immo rows with `IMO_TIM_id` 4 for this balance sheet get the amount, converted to
    // stored form by `Base::enBase`.
    Sql::executer(QStringLiteral("UPDATE immo SET IMO_montantttc = ? WHERE IMO_BIL_id = ? AND IMO_TIM_id = 4;"),
                  {Base::enBase(*Currency::parse(tresorerie)), p.ids.BIL_id});
    if (*Currency::parse(emprunt) != Currency()) {
        Emprunt::Pret pret;
        pret.depart = QDate(2026, 1, 1);
        pret.duree = 12;
        pret.montant = *Currency::parse(emprunt);
        Emprunt::ajouter(p.ids.BIL_id, pret);
    }
    if (*Currency::parse(capitalParAn) != Currency()) {
        const Currency a = *Currency::parse(capitalParAn);
        const Currency annees[5] = {a, a, a, a, a};
        Passif::ecrireVersements(Passif::creerCapital(p.ids.BIL_id, Passif::CapitalPersonnel), p.ids.BIL_id, annees);
    }
    p.barre()->Image3_Click(4);
    auto *e = p.ecran<f1_FrmBilanConclusion>();
    QVERIFY(e);
    // Both total-of-liabilities labels on the step show the same formatted amount.
    QCOMPARE(e->LblTotalPassif->text(), totalPassif);
    QCOMPARE(e->LblSommePassif->text(), totalPassif);
    QVERIFY(!e->findChild<QLabel *>(QStringLiteral("LblMontantK")));
    // The expected treasury text comes from the same formatter as the screen, so 20000,004 is
    // expected as 20 000,00.
    const QString tresorerieAffichee = Nombres::montant(*Currency::parse(tresorerie));
    QCOMPARE(e->TRS_txt->text(), tresorerieAffichee);
    QCOMPARE(e->Total_txt2->text(), tresorerieAffichee);
    // Exactly one verdict label, the one named in the row, is visible. All three sit at the same
    // height, so the verdict shown is the only one the user sees.
    for (QLabel *l : {e->LblCCLPlus, e->LblCCLMoins, e->LblCCLOK}) {
        QCOMPARE(l->isVisible(), l->objectName() == verdict);
        QCOMPARE(l->y(), 472);   // 7080 twips
    }
    auto *montre = e->findChild<QLabel *>(verdict);
    QVERIFY2(montre->text().startsWith(debut), qPrintable(montre->text()));
    QCOMPARE(p.script.appels.size(), 0);
}

// A treasury of 20 000 against a supplier debt of 15 000 leaves too few liabilities, so the "less"
// verdict appears in red.
void TstPassifEcran::bilanDesequilibreMaisOnAvance()
{
    Programme p(4);
    Sql::executer(QStringLiteral("UPDATE immo SET IMO_montantttc = ? WHERE IMO_BIL_id = ? AND IMO_TIM_id = 4;"),
                  {Base::enBase(Currency::fromInt(20000)), p.ids.BIL_id});
    PassifFournisseur::ajouter(p.ids.BIL_id, QStringLiteral("Dupont"), Currency::fromInt(15000), Currency());
    p.barre()->Image3_Click(4);
    auto *e = p.ecran<f1_FrmBilanConclusion>();
    QVERIFY(e);
    QVERIFY(e->LblCCLMoins->isVisible());
    QVERIFY(e->LblCCLMoins->text().contains(QStringLiteral("vous ne pouvez pas démarrer votre projet.")));
    QCOMPARE(e->LblCCLMoins->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(!e->Imprimer->isVisible());
    // Moving on is allowed whatever the verdict.
    e->PctApres->click();
    QCOMPARE(Navigation::lireDrapeau(p.ids.PJT_id), 5);
    QCOMPARE(p.barre()->indexprec, 5);
    // Back from step 4 shows step 3.
    p.barre()->Image3_Click(4);
    p.ecran<f1_FrmBilanConclusion>()->PctAvant->click();
    QTRY_VERIFY(p.ecran<e1_FrmBilanPassif>());
    QCOMPARE(p.barre()->indexprec, 3);
}

// When one side cannot be added up (amounts written elsewhere, too large for the program), the
// user is told and no verdict is given on a total that is not there.
void TstPassifEcran::bilanSansVerdictQuandUnCoteManque_data()
{
    QTest::addColumn<bool>("actifTropGrand");
    QTest::addColumn<QString>("message");
    QTest::newRow("actif") << true << "Les montants de l'actif sont trop grands pour être additionnés.";
    QTest::newRow("passif") << false << "Les montants du passif sont trop grands pour être additionnés.";
}

void TstPassifEcran::bilanSansVerdictQuandUnCoteManque()
{
    QFETCH(bool, actifTropGrand);
    QFETCH(QString, message);
    Programme p(4);
    // In the assets case, the amount goes on the two immo kinds 3 and 4. In the liabilities case,
    // it goes on two loans. Either way, one side cannot be added up while the other side holds a
    // small amount.
    const Currency enorme = c("500000000000000");
    if (actifTropGrand) {
        // Treasury and financial assets of 500 000 000 000 000 each; a supplier of 1000.
        Sql::executer(QStringLiteral("UPDATE immo SET IMO_montantttc = ? WHERE IMO_BIL_id = ? AND IMO_TIM_id IN (3, 4);"),
                      {Base::enBase(enorme), p.ids.BIL_id});
        PassifFournisseur::ajouter(p.ids.BIL_id, QStringLiteral("Dupont"), c("1000"), Currency());
    } else {
        // Two loans of 500 000 000 000 000; a treasury of 1000.
        Sql::executer(QStringLiteral("UPDATE immo SET IMO_montantttc = ? WHERE IMO_BIL_id = ? AND IMO_TIM_id = 4;"),
                      {Base::enBase(c("1000")), p.ids.BIL_id});
        Emprunt::Pret pret;
        pret.depart = QDate(2026, 1, 1);
        pret.duree = 12;
        pret.montant = enorme;
        Emprunt::ajouter(p.ids.BIL_id, pret);
        Emprunt::ajouter(p.ids.BIL_id, pret);
    }
    p.barre()->Image3_Click(4);
    auto *e = p.ecran<f1_FrmBilanConclusion>();
    QVERIFY(e);
    // Exactly one message is raised, whose text names the side that failed.
    QCOMPARE(p.script.appels.size(), 1);
    QCOMPARE(p.script.appels[0].titre, QStringLiteral("Attention !"));   // as on the assets step
    QCOMPARE(p.script.appels[0].texte, message);
    // None of the three verdict labels is visible when one total is missing.
    for (QLabel *l : {e->LblCCLPlus, e->LblCCLMoins, e->LblCCLOK})
        QVERIFY2(!l->isVisible(), qPrintable(l->objectName()));
}

QTEST_MAIN(TstPassifEcran)
#include "tst_passif_ecran.moc"
