// Steps 7 and 8 in the real main window, offscreen, on the full simulation of
// tests/support/SimulationRentable.h (its figures are worked by hand in tst_rentabilite.cpp).
#include "SimulationRentable.h"
#include "TestSupport.h"
#include "analysis/g3_FrmCpteResConc1.h"
#include "analysis/g4_FrmCpteResConc2.h"
#include "report/Graphiques.h"
#include "shell/Messages.h"
#include "shell/a1_FrmMDI.h"
#include "shell/a3_FrmLaBarAKo.h"
#include "storage/VG.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

namespace {

// The main window on a fresh file holding the full simulation, open at `etape`.
class Programme {
public:
    // `drapeau` is written into `PJT_drapeau` before the simulation is opened. With `etape` 0 the
    // window opens on no step, which lets a test break the database before any screen reads it.
    explicit Programme(int etape, int drapeau = 8)
    {
        // Installed before the window exists, so any message shown while it opens is also recorded
        // in `script.appels`.
        Messages::installer(&script);
        fenetre = std::make_unique<a1_FrmMDI>(Outils::copieVide(dossier.filePath(QStringLiteral("Ventorel.mdb"))));
        // A fixed size, so that the geometry checks on overlapping controls and rows sharing a
        // line give the same result on every run.
        fenetre->resize(1366, 768);
        fenetre->show();
        ids = Simulation::creer(QStringLiteral("Boulangerie"), QDate(2026, 1, 1));
        SimulationRentable::remplir(ids);
        // Set after `SimulationRentable::remplir`, so the flag the test asked for is the one the
        // window reads when it opens the simulation.
        Sql::executer(QStringLiteral("UPDATE projet SET PJT_drapeau = ? WHERE PJT_id = ?;"), {drapeau, ids.PJT_id});
        Outils::simulationCourante(ids);
        fenetre->ouvrirSimulation();
        if (etape > 0)
            fenetre->barre()->Image3_Click(etape);
    }
    ~Programme()
    {
        // The window is destroyed before the database is closed. Messages are routed back to none
        // before `script`, a member, is destroyed.
        fenetre.reset();
        Base::fermer();
        Messages::installer(nullptr);
    }
    EcranEtape *ecran() const { return fenetre->barre()->ecran(); }
    // Read from the database, so it sees what the screens have saved when moving between steps.
    int drapeau() const
    {
        return Sql::valeur(QStringLiteral("SELECT PJT_drapeau FROM projet WHERE PJT_id = ?;"), {ids.PJT_id}).toInt();
    }

    Messages::Script script;
    // Declared before `fenetre`, so the temporary folder holding the database file outlives the
    // window.
    QTemporaryDir dossier;
    std::unique_ptr<a1_FrmMDI> fenetre;
    Simulation::Identifiants ids;
};

// A caption as read by the user, narrow no-break spaces as plain blanks.
QString texte(const QLabel *l)
{
    // A missing control yields "(absent)", so the comparison fails with a readable value instead
    // of crashing on null.
    return l ? l->text().replace(QChar(0x202F), QLatin1Char(' ')) : QStringLiteral("(absent)");
}

// Five amounts, then the same five as a percentage of turnover.
QStringList ligne(const g3_FrmCpteResConc1 *e)
{
    QStringList l;
    for (const QLabel *c : {e->lblCA, e->lblCV, e->lblM, e->lblCf, e->lblRes, e->lblPCa, e->lblPCV, e->lblPM, e->lblPCf,
                            e->lblPRes})
        l << texte(c);
    return l;
}

} // namespace

class TstAnalysesEcran : public QObject {
    Q_OBJECT
private slots:
    void seuilParAnnee();
    void seuilSansCAGardeLesTextes();
    void compteDeResultat();
    void navigation();
    void echecDeLecture();
};

void TstAnalysesEcran::seuilParAnnee()
{
    Programme p(7);
    auto *e = qobject_cast<g3_FrmCpteResConc1 *>(p.ecran());
    QVERIFY(e);
    QCOMPARE(e->Combo1->count(), 3);
    QCOMPARE(e->Combo1->currentText(), QStringLiteral("Année 1"));
    // The captions are the program's own, spelling included.
    QCOMPARE(e->tab_dif->title(), QStringLiteral("Tableau differentiel"));
    QCOMPARE(e->Label9->text(), QStringLiteral("Choix de l'année:"));
    QCOMPARE(e->Label6->text(), QStringLiteral("Eléments"));
    // Each year's entry carries its own `CDR_id`; year 1 is the simulation's own id.
    QCOMPARE(e->Combo1->currentData().toInt(), p.ids.CDR_id);
    QCOMPARE(e->lblCA->alignment() & Qt::AlignRight, Qt::AlignRight);
    // 87 600 - 31 200 = 56 400 of margin, less 56 204,97 of fixed charges, leaves 195,03. The
    // percentages follow: 31 200 / 87 600 = 35,62 % and 195,03 / 87 600 = 0,22 %.
    QCOMPARE(ligne(e), (QStringList{"87 600,00", "31 200,00", "56 400,00", "56 204,97", "195,03", "100,00", "35,62",
                                    "64,38", "64,16", "0,22"}));
    // 87 301,91 is 56 204,97 / 0,6438, the fixed charges divided by the margin rate as shown, to
    // two decimals of a percent.
    QCOMPARE(texte(e->Label10), QStringLiteral("Le SR est le CA minimum à accomplir pour couvrir l'ensemble des charges. "
                                               "C'est à dire, à partir d'un CA de 87 301,91 euros par an, vous "
                                               "commencez à faire du bénéfice"));

    // The list from the keyboard: year 2, then year 3.
    e->Combo1->setFocus();
    // Down arrow moves to the next year and refreshes the row; year 2 gives 59 938,52 / 0,6438 =
    // 93 101,15.
    QTest::keyClick(e->Combo1, Qt::Key_Down);
    QCOMPARE(ligne(e), (QStringList{"96 360,00", "34 320,00", "62 040,00", "59 938,52", "2 101,48", "100,00", "35,62",
                                    "64,38", "62,20", "2,18"}));
    QVERIFY(texte(e->Label10).contains(QStringLiteral("93 101,15 euros")));
    QTest::keyClick(e->Combo1, Qt::Key_Down);
    QCOMPARE(ligne(e), (QStringList{"101 178,00", "36 036,00", "65 142,00", "60 608,33", "4 533,67", "100,00", "35,62",
                                    "64,38", "59,90", "4,48"}));
    QVERIFY(texte(e->Label10).contains(QStringLiteral("94 141,55 euros")));
    // None of the year changes may raise a message.
    QVERIFY(p.script.appels.isEmpty());

    // The chart beside the table: the three years, the one chosen shaded, over no other control.
    const auto *g = std::get_if<Graphiques::DonneesPointMort>(&e->GraphiqueSeuil->donnees());
    QVERIFY(g);
    // The chosen year counts from 1, while `SR` and `CA` are indexed from 0, so `SR[1]` is year 2.
    QCOMPARE(g->anneeChoisie, 3);
    QCOMPARE(g->SR[1], Graphiques::Valeur::de(c("93101.15")));
    QCOMPARE(g->CA[2], Graphiques::Valeur::de(c("101178")));
    QVERIFY(e->GraphiqueSeuil->isVisible());
    // Every other direct child that is visible must stay clear of the chart's rectangle.
    for (const QWidget *w : e->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(w == e->GraphiqueSeuil || !w->isVisible() || !w->geometry().intersects(e->GraphiqueSeuil->geometry()),
                 qPrintable(w->objectName()));
    QTest::keyClick(e->Combo1, Qt::Key_Up);
    QCOMPARE(std::get<Graphiques::DonneesPointMort>(e->GraphiqueSeuil->donnees()).anneeChoisie, 2);
}

// A chosen year without turnover refreshes its turnover, costs and fixed charges; the margin,
// the result and the sentence keep the year shown before.
void TstAnalysesEcran::seuilSansCAGardeLesTextes()
{
    Programme p(7);
    auto *e = qobject_cast<g3_FrmCpteResConc1 *>(p.ecran());
    QVERIFY(e);
    // Year 3's entry is `CDR_id + 2`: the test relies on the three years' ids following one
    // another.
    Sql::executer(QStringLiteral("UPDATE compte_resultat SET CDR_total_produit_et_prestation = 0 WHERE CDR_id = ?;"),
                  {p.ids.CDR_id + 2});
    // Year 2 is shown first so that its sentence can be kept and compared once year 3 is chosen.
    e->Combo1->setCurrentIndex(1);
    const QString phrase = e->Label10->text();
    e->Combo1->setCurrentIndex(2);
    // Year 3: turnover 0, variable costs 31200 x 0 / 87600 = 0, fixed charges 60608,33 as before.
    QCOMPARE(ligne(e), (QStringList{"0,00", "0,00", "62 040,00", "60 608,33", "2 101,48", "100,00", "35,62", "64,38",
                                    "62,20", "2,18"}));
    QCOMPARE(e->Label10->text(), phrase);
}

void TstAnalysesEcran::compteDeResultat()
{
    // Flag 9, so step 8 opens with the steps up to it already reached.
    Programme p(8, 9);
    auto *e = qobject_cast<g4_FrmCpteResConc2 *>(p.ecran());
    QVERIFY(e);
    QCOMPARE(texte(e->Label41), QStringLiteral("Compte de Résultat sur 3 années"));
    const struct {
        const char *ligne;
        QStringList annees;
    } attendus[] = {
        {"lblAchat", {"31 200,00", "34 320,00", "36 036,00"}},
        {"lblAchDiv", {"2 800,00", "2 884,00", "2 971,00"}},
        {"lblSE", {"9 000,00", "9 270,00", "9 548,00"}},
        {"lblASE", {"6 100,00", "6 283,00", "6 471,00"}},
        {"lblImpT", {"1 200,00", "1 209,00", "1 218,00"}},
        {"lblPers", {"30 000,00", "30 900,00", "31 827,00"}},
        {"lblFi", {"505,00", "755,00", "396,00"}},
        {"lbldap", {"9 233,00", "9 233,33", "7 733,33"}},
        {"lblImpSoc", {"366,00", "377,00", "388,00"}},
        {"ttlCh", {"90 404,00", "95 231,00", "96 588,00"}},
        {"lblBenef", {"196,00", "2 129,00", "4 590,00"}},
        {"lblTotInt", {"90 600,00", "97 360,00", "101 178,00"}},
        {"CA", {"87 600,00", "96 360,00", "101 178,00"}},
        {"lblSub", {"3 000,00", "1 000,00", "0,00"}},
        {"lblPerte", {"0,00", "0,00", "0,00"}},
        {"ttlPdt", {"90 600,00", "97 360,00", "101 178,00"}},
    };
    for (const auto &a : attendus)
        for (int k = 1; k <= 3; ++k) {
            QLabel *l = e->cellule(a.ligne, k);
            QVERIFY2(l, a.ligne);
            QCOMPARE(texte(l), a.annees[k - 1]);
            QCOMPARE(l->alignment() & Qt::AlignRight, Qt::AlignRight);
        }
    for (const char *nom : {"Label34", "Label33", "Label32", "Label40", "Label39", "Label38", "Label37", "Label36", "Label35"})
        QCOMPARE(texte(e->findChild<QLabel *>(QString::fromLatin1(nom))), QStringLiteral("0,00"));
    // The two totals of a year stand on one line, as do profit and loss.
    for (int k = 1; k <= 3; ++k) {
        QCOMPARE(e->cellule("lblTotInt", k)->mapTo(e, QPoint()).y(), e->cellule("ttlPdt", k)->mapTo(e, QPoint()).y());
        QCOMPARE(e->cellule("lblBenef", k)->mapTo(e, QPoint()).y(), e->cellule("lblPerte", k)->mapTo(e, QPoint()).y());
    }
    QCOMPARE(texte(e->findChild<QLabel *>(QStringLiteral("lblFiLegende"))), QStringLiteral("Charges d'intèrêts"));
    QCOMPARE(texte(e->findChild<QLabel *>(QStringLiteral("lbldapLegende"))), QStringLiteral("Dotation aux amortissemnts"));
    // The safety margin is 87 600 - 87 301,91 = 298,09.
    QCOMPARE(texte(e->lblConclusion),
             QStringLiteral("Félicitation votre entreprise est rentable puisqu'elle degage un resultat de 196,00 . "
                            "De plus, votre CA previsionnel ( 87 600) est plus important que votre SR (CA minimum de "
                            "87 301,91). Ce qui vous laisse une marge de sécurité de (298,09) euros de CA."));
    // `QCOMPARE` on doubles compares fuzzily, so a value that differs only in its last bits still
    // matches.
    QCOMPARE(VG.SeuilCA, 87301.91);
    QVERIFY(p.script.appels.isEmpty());
}

// Forward from 7 raises the flag to 8 and opens step 8; back from 8 opens 7; forward from 8
// raises it to 9. A flag already higher is left.
void TstAnalysesEcran::navigation()
{
    Programme p(7, 7);
    p.ecran()->PctApres->click();
    QCOMPARE(p.drapeau(), 8);
    QVERIFY(qobject_cast<g4_FrmCpteResConc2 *>(p.ecran()));
    p.ecran()->PctAvant->click();
    QVERIFY(qobject_cast<g3_FrmCpteResConc1 *>(p.ecran()));
    QCOMPARE(p.drapeau(), 8);
    p.ecran()->PctApres->click();
    p.ecran()->PctApres->click();
    QCOMPARE(p.drapeau(), 9);
    QCOMPARE(p.ecran()->index(), 9);
    // Jumping back to step 7 through the bar, a forward click must not lower the flag from 9 to 8.
    p.fenetre->barre()->Image3_Click(7);
    p.ecran()->PctApres->click();
    QCOMPARE(p.drapeau(), 9);
    p.ecran()->PctAvant->click();
    QCOMPARE(p.ecran()->index(), 7);
    p.ecran()->PctAvant->click();
    // Back from 7 reaches step 6, so the walk does not stop at the first analysis step.
    QCOMPARE(p.ecran()->index(), 6);
}

// A table that cannot be read: the database's report, the screens stay open with their cells.
void TstAnalysesEcran::echecDeLecture()
{
    // No step is open when the loans table is dropped, so the first failed read happens when step
    // 8 opens.
    Programme p(0, 9);
    Sql::executer(QStringLiteral("DROP TABLE emprunt;"));
    p.fenetre->barre()->Image3_Click(8);
    auto *e = qobject_cast<g4_FrmCpteResConc2 *>(p.ecran());
    QVERIFY(e);
    // Exactly one message for step 8; the screen stays open with its cells still at "0,00".
    QCOMPARE(p.script.appels.size(), 1);
    QCOMPARE(p.script.appels[0].titre, QStringLiteral("Message"));
    QVERIFY(p.script.appels[0].texte.startsWith(QStringLiteral("Erreur inconnue n°")));
    QCOMPARE(texte(e->cellule("lblBenef", 1)), QStringLiteral("0,00"));
    p.fenetre->barre()->Image3_Click(7);
    QVERIFY(qobject_cast<g3_FrmCpteResConc1 *>(p.ecran()));
    // Opening step 7 meets the same failure and adds a second message.
    QCOMPARE(p.script.appels.size(), 2);
}

// Creates the application the window needs and runs every private slot as a test.
QTEST_MAIN(TstAnalysesEcran)
#include "tst_analyses_ecran.moc"
