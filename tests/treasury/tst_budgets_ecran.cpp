// Steps 9 to 11 through their real widgets, on the simulation of BudgetsFixture.h (its figures are
// worked out there and in tests/logic/tst_budgets.cpp): every cell read, investments typed, the
// walk from step 9 to the end.
#include "BudgetsFixture.h"
#include "TestFenetre.h"
#include "core/Nombres.h"
#include "report/Graphiques.h"
#include "shell/logic/Navigation.h"
#include "storage/VG.h"
#include "treasury/h1_FrmplanTresorerie.h"
#include "treasury/h2_FrmplanTresorerie.h"
#include "treasury/h3_FrmplanTresorerie.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

class TstBudgetsEcran : public TestFenetre {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void investissementsTapes();
    void troisEtapes();
    void lectureImpossible();
    void libelles_data();
    void libelles();

private:
    // Returns null while the window has no step bar, so callers that dereference it assume a step
    // screen is already open.
    EcranEtape *ecran() const { return m_w->barre() ? m_w->barre()->ecran() : nullptr; }
    // The three cells of a row, as shown, against amounts worked out by hand.
    void ligne(const char *nom, const char *a1, const char *a2, const char *a3);
    // Reads the stored amount for year 1 to 3 from the capital row of type 4 of the current
    // balance sheet, which the test treats as the investments typed on step 9.
    Currency stocke(int annee) const;
    QString m_modele;
};

// Builds the model database once: a new simulation named "Budgets" from the scripted input, filled
// by the fixture with its flag at step 9, then saved so every test can start from the same state.
void TstBudgetsEcran::initTestCase()
{
    ouvrirFenetre();
    m_script.saisies << QStringLiteral("Budgets");
    m_w->depart()->CmdNewPjt->click();
    QApplication::processEvents();
    QVERIFY(VG.PJT_id != 0);
    VERIFIER_SQL(BudgetsFixture::remplir({VG.PJT_id, VG.BIL_id, VG.CDR_id}); Navigation::leverDrapeau(VG.PJT_id, 9));
    fermerFenetre();
    m_modele = garderBase(QStringLiteral("budgets"));
}

// Each test reopens a fresh copy of the model, so edits and even the dropped table in
// lectureImpossible never reach the next test.
void TstBudgetsEcran::init()
{
    ouvrirFenetre(m_modele);
    ouvrirSimulation(9);
    // Messages recorded while opening are cleared, so a test counts only what it provoked itself,
    // as the single message expected after the invalid amount.
    m_script.appels.clear();
}

void TstBudgetsEcran::cleanup() { fermerFenetre(); }

void TstBudgetsEcran::ligne(const char *nom, const char *a1, const char *a2, const char *a3)
{
    const char *attendus[3] = {a1, a2, a3};
    for (int k = 0; k < 3; ++k) {
        const QString n = QString::fromLatin1(nom) + QString::number(k + 1);
        auto *l = ecran()->findChild<QLabel *>(n);
        QVERIFY2(l, qPrintable(n));
        QCOMPARE(l->text(), Nombres::montant(c(attendus[k])));
    }
}

Currency TstBudgetsEcran::stocke(int annee) const
{
    // The argument selects the year column: stocke(3) reads CAP_annee3.
    return Base::monnaie(Sql::valeur(QStringLiteral("SELECT CAP_annee%1 FROM capital WHERE CAP_BIL_id = ? AND CAP_TCA_id = 4;")
                                         .arg(annee),
                                     {VG.BIL_id}));
}

void TstBudgetsEcran::investissementsTapes()
{
    auto *e = qobject_cast<h1_FrmplanTresorerie *>(ecran());
    QVERIFY(e);
    // First visit: the row of investments is there, every box at 0, the focus on the first.
    QCOMPARE(Outils::compter(QStringLiteral("capital"), QStringLiteral("CAP_TCA_id"), 4), 1);
    for (QLineEdit *z : e->txtGetInv)
        QCOMPARE(z->text(), QStringLiteral("0"));
    // The focus starts on the first investment box.
    QCOMPARE(e->premierChamp(), e->txtGetInv[0]);
    ligne("lblCA", "73760", "86112", "107640");
    ligne("lblCr", "21528", "25833.60", "32292");
    QVERIFY(!e->lblAchatsIndetermines->isVisible());
    ligne("lblInv", "1196", "0", "0");
    ligne("lblTVAC", "11760", "14112", "17640");
    // Without investments: 6370 - 392 = 5978 in N; N+2 without the 980 of its investment: 6394,50.
    ligne("lblTVAD", "5978", "5203.80", "6394.50");
    ligne("lblTVAP", "5782", "8908.20", "11245.50");

    // Selecting first replaces the shown 0; typing without it gives "02392", as troisEtapes shows.
    e->txtGetInv[0]->selectAll();
    QTest::keyClicks(e->txtGetInv[0], QStringLiteral("2392"));
    e->txtGetInv[2]->selectAll();
    QTest::keyClicks(e->txtGetInv[2], QStringLiteral("5980"));
    // The amounts are already stored while the focus is still in the box, so each keystroke writes
    // them.
    QCOMPARE(stocke(1), c("2392"));
    QCOMPARE(stocke(3), c("5980"));
    // Deductible VAT rises by the typed amounts' share: 5978 + 392 = 6370 in N, 6394.50 + 980 =
    // 7374.50 in N+2; N+1 is unchanged.
    ligne("lblTVAD", "6370", "5203.80", "7374.50");
    // VAT to pay falls by the same shares: 5782 - 392 = 5390 and 11245.50 - 980 = 10265.50.
    ligne("lblTVAP", "5390", "8908.20", "10265.50");

    // An emptied box stores 0 and stays as the user left it: what is typed next is not put behind a 0.
    e->txtGetInv[2]->selectAll();
    QTest::keyClick(e->txtGetInv[2], Qt::Key_Backspace);
    QCOMPARE(e->txtGetInv[2]->text(), QString());
    QCOMPARE(stocke(3), Currency());
    // Emptying N+2 brings its VAT to pay back to the value without investment.
    ligne("lblTVAP", "5390", "8908.20", "11245.50");
    QTest::keyClicks(e->txtGetInv[2], QStringLiteral("598"));
    QCOMPARE(e->txtGetInv[2]->text(), QStringLiteral("598"));
    QCOMPARE(stocke(3), c("598"));
    e->txtGetInv[2]->selectAll();
    // Delete on a selected box empties it just as Backspace does.
    QTest::keyClick(e->txtGetInv[2], Qt::Key_Delete);
    QCOMPARE(stocke(3), Currency());
    // A text that is not an amount is told and not written; the box shows the amount stored.
    e->txtGetInv[0]->selectAll();
    // insert replaces the selection with the whole text in one edit.
    e->txtGetInv[0]->insert(QStringLiteral("12,5,3"));
    QCOMPARE(m_script.appels.size(), 1);
    QCOMPARE(m_script.appels[0].texte, QStringLiteral("Le montant « 12,5,3 » n'est pas valide : saisissez un nombre positif."));
    QCOMPARE(e->txtGetInv[0]->text(), QStringLiteral("2392"));
    QCOMPARE(stocke(1), c("2392"));

    // Coming back shows what was typed.
    m_w->barre()->Image3_Click(10);
    m_w->barre()->Image3_Click(9);
    e = qobject_cast<h1_FrmplanTresorerie *>(ecran());
    QVERIFY(e);
    QCOMPARE(e->txtGetInv[0]->text(), QStringLiteral("2392"));
    // The box emptied by Delete comes back as "0", not as an empty text.
    QCOMPARE(e->txtGetInv[2]->text(), QStringLiteral("0"));
    // Returning does not add a second investments row.
    QCOMPARE(Outils::compter(QStringLiteral("capital"), QStringLiteral("CAP_TCA_id"), 4), 1);
}

void TstBudgetsEcran::troisEtapes()
{
    auto *e = qobject_cast<h1_FrmplanTresorerie *>(ecran());
    QVERIFY(e);
    QTest::keyClicks(e->txtGetInv[0], QStringLiteral("2392"));   // after the 0: "02392"
    e->txtGetInv[2]->selectAll();
    QTest::keyClicks(e->txtGetInv[2], QStringLiteral("5980"));
    // The leading zero does not change the stored amount.
    QCOMPARE(stocke(1), c("2392"));

    e->PctApres->click();
    QApplication::processEvents();
    QVERIFY(qobject_cast<h2_FrmplanTresorerie *>(ecran()));
    // Going forward raises the flag to 10.
    QCOMPARE(Navigation::lireDrapeau(VG.PJT_id), 10);
    ligne("lblChtva", "5382", "5920.20", "6727.50");
    ligne("lblChNtva", "27200", "29920", "34000");
    ligne("lblEmp", "600", "2400", "2400");
    ligne("lblAR", "0", "1000", "1000");
    ligne("lblCCA", "500", "500", "0");

    ecran()->PctApres->click();
    QApplication::processEvents();
    auto *t = qobject_cast<h3_FrmplanTresorerie *>(ecran());
    QVERIFY(t);
    QCOMPARE(Navigation::lireDrapeau(VG.PJT_id), 11);
    // The last step has no forward button.
    QVERIFY(!t->PctApres->isVisible());
    // Each year starts from the previous year's final treasury: 17572 and 29202 below.
    ligne("lblTdepart", "8000", "17572", "29202");
    ligne("lblCA", "73760", "86112", "107640");
    ligne("lblCr", "21528", "25833.60", "32292");
    // Charges are the sum of step 10's two totals: 5382 + 27200 = 32582.
    ligne("lblch", "32582", "35840.20", "40727.50");
    ligne("lbltva", "5390", "8908.20", "10265.50");
    // Year N adds the starting investment of step 9 to the typed one: 1196 + 2392 = 3588.
    ligne("lblInv", "3588", "0", "5980");
    // The sum of loans, repayable aid and associates' accounts: 600 + 0 + 500 = 1100, 2400 + 1000
    // + 500 = 3900.
    ligne("lblEAC", "1100", "3900", "3400");
    // Start plus turnover minus every outflow: 8000 + 73760 - 21528 - 32582 - 5390 - 3588 - 1100 =
    // 17572.
    ligne("Tfinale", "17572", "29202", "44177");
    QCOMPARE(t->lblConclusion->text(), Budgets::texteEquilibre() + Budgets::texteTroisMois());
    // The chart of the final treasury, over no other control.
    const auto *g = std::get_if<Graphiques::DonneesTresorerie>(&t->GraphiqueTresorerie->donnees());
    QVERIFY(g && t->GraphiqueTresorerie->isVisible());
    // The chart's third year carries the final treasury of N+2.
    QCOMPARE(g->tresorerie[2], c("44177"));
    // Each visible direct child other than the chart must not overlap its rectangle; a failure
    // names the child.
    for (const QWidget *w : t->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(w == t->GraphiqueTresorerie || !w->isVisible()
                     || !w->geometry().intersects(t->GraphiqueTresorerie->geometry()),
                 qPrintable(w->objectName()));

    // The print button prints the dossier's four pages, the screen staying open.
    m_script.appels.clear();
    // Printing shows no message and produces one output of four pages.
    t->Imprimer2->click();
    QVERIFY(m_script.appels.isEmpty());
    QCOMPARE(m_impressions.sorties.size(), 1);
    QCOMPARE(m_impressions.sorties[0].pages, 4);
    QVERIFY(qobject_cast<h3_FrmplanTresorerie *>(ecran()));

    // Back to step 10, the flag kept.
    t->PctAvant->click();
    QApplication::processEvents();
    QVERIFY(qobject_cast<h2_FrmplanTresorerie *>(ecran()));
    // Going back keeps the flag at 11, so step 11 stays reachable.
    QCOMPARE(Navigation::lireDrapeau(VG.PJT_id), 11);
}

void TstBudgetsEcran::lectureImpossible()
{
    // The charge lines gone: step 10 tells the database's report and stays usable, cells at 0.
    VERIFIER_SQL(Sql::executer(QStringLiteral("DROP TABLE charge;")));
    // The failure comes while building step 10, after the charge table is gone.
    ecran()->PctApres->click();
    QApplication::processEvents();
    QVERIFY(qobject_cast<h2_FrmplanTresorerie *>(ecran()));
    // Exactly one message, and it must name the missing table.
    QCOMPARE(m_script.appels.size(), 1);
    QVERIFY2(m_script.appels[0].texte.contains(QStringLiteral("charge")), qPrintable(m_script.appels[0].texte));
    ligne("lblChtva", "0", "0", "0");
    ligne("lblEmp", "0", "0", "0");
}

// Each row gives a step, a label's object name and its expected text, compared character for
// character.
void TstBudgetsEcran::libelles_data()
{
    QTest::addColumn<int>("etape");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("texte");
    QTest::newRow("9 titre") << 9 << "Label2" << "Plan de tresorerie";
    QTest::newRow("9 achats") << 9 << "lblCrLegende" << "Coût de revient TTC";
    QTest::newRow("9 investissements") << 9 << "Label6" << "Investissemnt TTC en cours d'exercice";
    QTest::newRow("9 depart") << 9 << "lblInvLegende" << "Investissement TTC de départ";
    QTest::newRow("9 a payer") << 9 << "lblTVAPLegende" << "TVA à payer";
    QTest::newRow("10 titre") << 10 << "Label2" << "Plan de trésorerie";
    QTest::newRow("10 financements") << 10 << "Label4"
                                     << "Budget des décaissements des emprunts, aides remboursables et comptes courants associés";
    QTest::newRow("10 non soumises") << 10 << "lblChNtvaLegende" << "Total charges non soumises à TVA";
    QTest::newRow("11 titre") << 11 << "Label27" << "Plan de trésorerie";
    QTest::newRow("11 financements") << 11 << "lblEACLegende" << "Emprunts,aides remboursables et compte courant associé TTC";
    QTest::newRow("11 finale") << 11 << "TfinaleLegende" << "Trésorerie finale";
}

void TstBudgetsEcran::libelles()
{
    QFETCH(int, etape);
    QFETCH(QString, nom);
    QFETCH(QString, texte);
    // The flag is raised to 11 first so every step in the data can be opened from the bar.
    VERIFIER_SQL(Navigation::leverDrapeau(VG.PJT_id, 11));
    m_w->barre()->Image3_Click(etape);
    // The screen's index confirms the bar really opened the requested step.
    QCOMPARE(ecran()->index(), etape);
    auto *l = ecran()->findChild<QLabel *>(nom);
    QVERIFY2(l, qPrintable(nom));
    QCOMPARE(l->text(), texte);
    // The column headings of every grid.
    if (etape != 10)
        return;
    // Only the unnamed labels inside GrilleCharges are collected, in child order, and must be
    // exactly the three year headings.
    QStringList annees;
    for (QLabel *a : ecran()->findChild<QWidget *>(QStringLiteral("GrilleCharges"))->findChildren<QLabel *>())
        if (a->objectName().isEmpty())
            annees << a->text();
    QCOMPARE(annees, QStringList({"Année N", "Année N+1", "Année N+2"}));
}

QTEST_MAIN(TstBudgetsEcran)
#include "tst_budgets_ecran.moc"
