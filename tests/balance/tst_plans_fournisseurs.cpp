// The repayable subsidies and current-accounts dialogs, and the supplier debts dialog, driven
// offscreen.
#include "PassifFixture.h"
#include "balance/e2_FrmBilanPassifSub.h"
#include "balance/e3_FrmBilanPassifCCA.h"
#include "balance/e3_FrmBilanPassifFrn.h"
#include "balance/logic/Passif.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <memory>

namespace {

// Any kind other than `Passif::Subventions` opens the current-accounts dialog. `charger` runs
// before the dialog is returned, so the dialog already shows what is stored for that kind.
std::unique_ptr<DialoguePlanPassif> ouvrir(int genre)
{
    std::unique_ptr<DialoguePlanPassif> d;
    if (genre == Passif::Subventions)
        d = std::make_unique<e2_FrmBilanPassifSub>();
    else
        d = std::make_unique<e3_FrmBilanPassifCCA>();
    d->charger();
    return d;
}

// Each field is cleared before typing, because `keyClicks` appends. `QStringList::value` returns
// an empty string past the end of the list, so years not given are left empty.
void saisir(DialoguePlanPassif &d, const QString &total, const QStringList &annees)
{
    d.TxtTotal->clear();
    QTest::keyClicks(d.TxtTotal, total);
    for (int i = 0; i < 3; ++i) {
        d.TxtAnnee[i]->clear();
        QTest::keyClicks(d.TxtAnnee[i], annees.value(i));
    }
}

// Resets the name, then types the name and the two amounts, and clicks Add. The amount typed into
// `TxtNBJourFourn` is the one stored as `DFO_mtStock`.
void fournisseur(e3_FrmBilanPassifFrn &d, const QString &nom, const QString &immo, const QString &stock)
{
    d.CboFournisseur->setEditText(QString());
    QTest::keyClicks(d.CboFournisseur->lineEdit(), nom);
    d.TxtMontantFourn->clear();
    QTest::keyClicks(d.TxtMontantFourn, immo);
    d.TxtNBJourFourn->clear();
    QTest::keyClicks(d.TxtNBJourFourn, stock);
    d.CmdAjoutFourn->click();
}

} // namespace

class TstPlansFournisseurs : public QObject {
    Q_OBJECT
private slots:
    void deuxDialogues_data();
    // The plan tests reuse `deuxDialogues_data`, so each runs once for subsidies and once for
    // current accounts.
    void enregistrerPlan_data() { deuxDialogues_data(); }
    void enregistrerPlan();
    void planTropGrand_data() { deuxDialogues_data(); }
    void planTropGrand();
    void planAuCentime_data() { deuxDialogues_data(); }
    void planAuCentime();
    void planVideOuPremiereAnneeNulle_data() { deuxDialogues_data(); }
    void planVideOuPremiereAnneeNulle();
    void planDiffere_data();
    void planDiffere();
    void supprimerPlan_data() { deuxDialogues_data(); }
    void supprimerPlan();
    void textesDesDialogues();
    void premierFournisseur();
    void fournisseurExistant();
    void casseDesNoms();
    void nomTapeApresLesMontants();
    void nomDebutantCommeUnAutre();
    void supprimerFournisseur();
};

void TstPlansFournisseurs::deuxDialogues_data()
{
    QTest::addColumn<int>("genre");
    QTest::newRow("aides") << int(Passif::Subventions);
    QTest::newRow("comptes courants") << int(Passif::ComptesCourants);
}

void TstPlansFournisseurs::enregistrerPlan()
{
    QFETCH(int, genre);
    SimulationOuverte s;
    {
        auto d = ouvrir(genre);
        // `passifModifie` must be emitted exactly once by a successful save, and the save hides
        // the dialog.
        QSignalSpy modifie(d.get(), &DialoguePlanPassif::passifModifie);
        d->show();
        saisir(*d, QStringLiteral("10000"), {QStringLiteral("2000"), QStringLiteral("3000"), QStringLiteral("5000")});
        d->CmdValider->click();
        QCOMPARE(s.nombreMessages(), 0);
        QCOMPARE(modifie.count(), 1);
        QVERIFY(!d->isVisible());
    }
    Currency o[7];
    PlanTresPassif(s.ids.BIL_id, o[0], o[1], o[2], o[3], o[4], o[5], o[6]);
    // In the seven treasury outputs, current-account years occupy indexes 0 to 2 and subsidy years
    // indexes 3 to 5.
    const int premier = genre == Passif::ComptesCourants ? 0 : 3;
    QCOMPARE(o[premier], c("2000"));
    QCOMPARE(o[premier + 1], c("3000"));
    QCOMPARE(o[premier + 2], c("5000"));
    const Passif::Montants m = Passif::montants(s.ids.BIL_id);
    QCOMPARE(genre == Passif::ComptesCourants ? m.CCA : m.Sub, c("10000"));

    // Opened again, the dialog shows what was saved; a second save rewrites the same row.
    auto d = ouvrir(genre);
    QCOMPARE(d->TxtTotal->text(), QStringLiteral("10000"));
    QCOMPARE(d->TxtAnnee[2]->text(), QStringLiteral("5000"));
    // Only year 1 is given the second time, so years 2 and 3 are stored as 0. The total 12000,5 is
    // stored as 12000.5 in `annee[3]`.
    saisir(*d, QStringLiteral("12000,5"), {QStringLiteral("2000")});
    d->CmdValider->click();
    // The second save updates the kind's single row rather than adding a row.
    QCOMPARE(Outils::compter(QStringLiteral("capital"), QStringLiteral("CAP_TCA_id"), genre), 1);
    const Passif::LigneCapital l = *Passif::lireCapital(s.ids.BIL_id, genre);
    QCOMPARE(l.annee[3], c("12000.5"));
    QCOMPARE(l.annee[0], c("2000"));
    QCOMPARE(l.annee[1], c("0"));
    QCOMPARE(l.annee[4], c("0"));
}

void TstPlansFournisseurs::planTropGrand()
{
    QFETCH(int, genre);
    SimulationOuverte s;
    auto d = ouvrir(genre);
    // 5000 + 5000 + 5000 = 15 000 repaid out of 10 000 received.
    saisir(*d, QStringLiteral("10000"), {QStringLiteral("5000"), QStringLiteral("5000"), QStringLiteral("5000")});
    d->CmdValider->click();
    // The refusal wording differs between the two dialogs, but both show the sum of repayments
    // formatted with a thousands separator and the total as typed.
    if (genre == Passif::Subventions)
        QCOMPARE(s.dernier(), QStringLiteral("Message :|Le montant total des subventions :10000 est inférieur à la somme "
                                             "des remboursements sur 3 ans : 15\u202f000."));
    else
        QCOMPARE(s.dernier(), QStringLiteral("Message :|Le montant total du CCA :10000 est différent de la somme des "
                                             "remboursements sur 3 ans : 15\u202f000."));
    QCOMPARE(Outils::compter(QStringLiteral("capital")), 0);
    // Repaying less than received is accepted; one cent too much is not.
    saisir(*d, QStringLiteral("10000"), {QStringLiteral("5000"), QStringLiteral("5000"), QStringLiteral("0,01")});
    d->CmdValider->click();
    QCOMPARE(Outils::compter(QStringLiteral("capital")), 0);
    // 5000 + 4999,99 = 9999,99 is accepted in both dialogs, even though the current-accounts
    // message speaks of a different sum.
    saisir(*d, QStringLiteral("10000"), {QStringLiteral("5000"), QStringLiteral("4999,99")});
    d->CmdValider->click();
    QCOMPARE(Outils::compter(QStringLiteral("capital")), 1);
}

// Amounts are stored to the cent, and the plan is checked on what is stored: 50,015 twice is
// 50,02 twice (halves to even), 100,04 repaid out of 100,03 received, refused; 50,005 twice is
// 50,00 twice, within 100,01 received, accepted.
void TstPlansFournisseurs::planAuCentime()
{
    QFETCH(int, genre);
    SimulationOuverte s;
    auto d = ouvrir(genre);
    saisir(*d, QStringLiteral("100,03"), {QStringLiteral("50,015"), QStringLiteral("50,015")});
    d->CmdValider->click();
    QCOMPARE(s.nombreMessages(), 1);
    QVERIFY2(s.dernier().endsWith(QStringLiteral(" sur 3 ans : 100,04.")), qPrintable(s.dernier()));
    QCOMPARE(Outils::compter(QStringLiteral("capital")), 0);
    saisir(*d, QStringLiteral("100,01"), {QStringLiteral("50,005"), QStringLiteral("50,005")});
    d->CmdValider->click();
    // The second, accepted save adds no message, so the count stays at the one from the refusal.
    QCOMPARE(s.nombreMessages(), 1);
    const Passif::LigneCapital l = *Passif::lireCapital(s.ids.BIL_id, genre);
    QCOMPARE(l.annee[0], c("50"));
    QCOMPARE(l.annee[1], c("50"));
    QCOMPARE(l.annee[3], c("100.01"));
}

void TstPlansFournisseurs::planVideOuPremiereAnneeNulle()
{
    QFETCH(int, genre);
    SimulationOuverte s;
    auto d = ouvrir(genre);
    // With every field empty, validating only asks for the fields to be filled.
    d->CmdValider->click();
    QCOMPARE(s.dernier(), QStringLiteral("Message|Il faut remplir tous les champs."));
    // A total with all years empty is saved, with the three years stored as 0.
    saisir(*d, QStringLiteral("10000"), {});
    d->CmdValider->click();
    Passif::LigneCapital l = *Passif::lireCapital(s.ids.BIL_id, genre);
    QCOMPARE(l.annee[3], c("10000"));
    QCOMPARE(l.annee[0] + l.annee[1] + l.annee[2], c("0"));

    // A year holding pasted text that is not an amount stops the save.
    auto d3 = ouvrir(genre);
    saisir(*d3, QStringLiteral("9000"), {QStringLiteral("1000")});
    // `setText` bypasses the key filter, so text that is not an amount reaches the validation. The
    // refusal quotes that text, and the stored total stays 10 000.
    d3->TxtAnnee[1]->setText(QStringLiteral("deux"));
    d3->CmdValider->click();
    QVERIFY(s.dernier().contains(QStringLiteral("« deux »")));
    QCOMPARE(Passif::lireCapital(s.ids.BIL_id, genre)->annee[3], c("10000"));
}

void TstPlansFournisseurs::planDiffere_data()
{
    QTest::addColumn<int>("genre");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("annees");
    QTest::addColumn<QString>("stocke");     // years 1, 2, 3 as stored; empty when refused
    QTest::addColumn<QString>("message");    // end of the refusal message
    for (const auto &[genre, nom] : {std::pair{int(Passif::Subventions), "aides"},
                                     std::pair{int(Passif::ComptesCourants), "comptes courants"}}) {
        const QString n = QString::fromLatin1(nom);
        // The usual honour-loan plan: nothing in year 1, then 4000 twice out of 8000.
        QTest::newRow(qPrintable(n + " an 1 vide")) << genre << "8000" << QStringList{"", "4000", "4000"}
                                                   << "0 4000 4000" << "";
        QTest::newRow(qPrintable(n + " an 1 a zero")) << genre << "10000" << QStringList{"0", "4000", "6000"}
                                                     << "0 4000 6000" << "";
        QTest::newRow(qPrintable(n + " an 3 seul")) << genre << "8000" << QStringList{"", "", "8000"}
                                                   << "0 0 8000" << "";
        // Still checked against the total: 5000 + 4000 = 9000 repaid out of 8000.
        QTest::newRow(qPrintable(n + " an 1 vide trop")) << genre << "8000" << QStringList{"", "5000", "4000"}
                                                        << "" << " sur 3 ans : 9\u202f000.";
        // A later year that is not an amount is refused even when year 1 is empty.
        QTest::newRow(qPrintable(n + " an 2 illisible")) << genre << "8000" << QStringList{"", "4,0,0"}
                                                        << "" << "« 4,0,0 » n'est pas valide : saisissez un nombre positif.";
    }
}

void TstPlansFournisseurs::planDiffere()
{
    QFETCH(int, genre);
    QFETCH(QString, total);
    QFETCH(QStringList, annees);
    QFETCH(QString, stocke);
    QFETCH(QString, message);
    SimulationOuverte s;
    auto d = ouvrir(genre);
    saisir(*d, total, {});
    for (int i = 0; i < 3; ++i)
        d->TxtAnnee[i]->setText(annees.value(i));   // set whole: the key filter is not under test
    d->CmdValider->click();
    // A refused row must raise one message ending with the expected text and create no capital row
    // for that kind.
    if (stocke.isEmpty()) {
        QCOMPARE(s.nombreMessages(), 1);
        QVERIFY2(s.dernier().endsWith(message), qPrintable(s.dernier()));
        QCOMPARE(Outils::compter(QStringLiteral("capital"), QStringLiteral("CAP_TCA_id"), genre), 0);
        return;
    }
    QCOMPARE(s.nombreMessages(), 0);
    const Passif::LigneCapital l = *Passif::lireCapital(s.ids.BIL_id, genre);
    QStringList lu;
    for (int i = 0; i < 3; ++i)
        lu << l.annee[i].toPlainString();
    QCOMPARE(lu.join(QLatin1Char(' ')), stocke);
    // The stored total equals the total typed, parsed the same way.
    QCOMPARE(l.annee[3], *Currency::parse(total));
    // The treasury budgets get the same plan.
    Currency o[7];
    PlanTresPassif(s.ids.BIL_id, o[0], o[1], o[2], o[3], o[4], o[5], o[6]);
    const int premier = genre == Passif::ComptesCourants ? 0 : 3;
    QCOMPARE(QStringList({o[premier].toPlainString(), o[premier + 1].toPlainString(), o[premier + 2].toPlainString()})
                 .join(QLatin1Char(' ')),
             stocke);
}

void TstPlansFournisseurs::supprimerPlan()
{
    QFETCH(int, genre);
    SimulationOuverte s;
    auto d = ouvrir(genre);
    // With no total entered, deleting asks for the fields to be filled. With a total but no stored
    // plan, deleting ends in the "Erreur de suppr.1" message.
    d->CmdSupprimer->click();
    QCOMPARE(s.dernier(), QStringLiteral("Message|Il faut remplir tous les champs."));
    QTest::keyClicks(d->TxtTotal, QStringLiteral("500"));
    d->CmdSupprimer->click();
    QVERIFY(s.dernier().startsWith(QStringLiteral("Message|Erreur de suppr.1 ")));

    Passif::enregistrerPlan(s.ids.BIL_id, genre, c("100"), c("200"), c("0"), c("500"));
    auto d2 = ouvrir(genre);
    QSignalSpy modifie(d2.get(), &DialoguePlanPassif::passifModifie);
    // The queued answers are given in order: the first question is refused, the second confirmed.
    s.repondre({false, true});
    d2->CmdSupprimer->click();
    QCOMPARE(s.dernier(), genre == Passif::Subventions
                              ? QStringLiteral("Message :|Voulez-vous vraiment supprimer les subventions ?")
                              : QStringLiteral("Message :|Voulez-vous vraiment supprimer le CCA ?"));
    // After the refusal, the row remains; only the confirmed delete removes it, and only that
    // delete emits `passifModifie`.
    QCOMPARE(Outils::compter(QStringLiteral("capital")), 1);
    d2->CmdSupprimer->click();
    QCOMPARE(Outils::compter(QStringLiteral("capital")), 0);
    QCOMPARE(modifie.count(), 1);
    Currency o[7];
    // Every output is set to 1 first, so the zeros checked below prove that `PlanTresPassif`
    // writes 0 to all seven outputs when no plan exists.
    for (Currency &x : o)
        x = c("1");
    PlanTresPassif(s.ids.BIL_id, o[0], o[1], o[2], o[3], o[4], o[5], o[6]);
    for (const Currency &x : o)
        QCOMPARE(x, c("0"));
}

void TstPlansFournisseurs::textesDesDialogues()
{
    SimulationOuverte s;
    e2_FrmBilanPassifSub sub;
    sub.charger();
    e3_FrmBilanPassifCCA cca;
    cca.charger();
    QCOMPARE(sub.windowTitle(), QStringLiteral("Aides remboursables"));
    QCOMPARE(cca.windowTitle(), QStringLiteral("Compte courant et associé "));
    QCOMPARE(sub.TxtMTSub->objectName(), QStringLiteral("TxtMTSub"));
    // Year fields carry 0-based, accented names such as "TxtSubAnnée(2)", which the step's
    // keyboard test matches by suffix.
    QCOMPARE(sub.TxtSubAnnee[2]->objectName(), QStringLiteral("TxtSubAnnée(2)"));
    QCOMPARE(cca.TxtCCAAnnee[0]->objectName(), QStringLiteral("TxtCCAAnnée(0)"));
    QCOMPARE(sub.cmdvalidSub->text(), QStringLiteral("Validation"));
    QCOMPARE(cca.CmdValidCCA->text(), QStringLiteral("Valider"));
    QVERIFY(cca.LblIdeeCCA->text().startsWith(QStringLiteral("Plutôt  que  d'apporter")));
    QVERIFY(cca.LblIdeeCCA->text().contains(QStringLiteral("\n\nEnfin, vous  avez")));
    // Keys: digits and one decimal comma (a full stop becomes one), ten characters at most.
    QTest::keyClicks(sub.TxtMTSub, QStringLiteral("12a.5,3-4567890123"));
    QCOMPARE(sub.TxtMTSub->text(), QStringLiteral("12,5345678"));
    QCOMPARE(s.nombreMessages(), 0);
}

void TstPlansFournisseurs::premierFournisseur()
{
    SimulationOuverte s;
    e3_FrmBilanPassifFrn d;
    d.charger();
    QSignalSpy modifie(&d, &e3_FrmBilanPassifFrn::passifModifie);
    QCOMPARE(d.windowTitle(), QStringLiteral("Dettes Fournisseurs"));
    // Adding with empty fields only asks for them to be filled; that is the one message in this
    // test.
    d.CmdAjoutFourn->click();
    QCOMPARE(s.dernier(), QStringLiteral("Message|Il faut remplir tous les champs."));

    // An empty stock amount is shown back as "0" and stored as 0. The total then counts only the
    // 1200.
    fournisseur(d, QStringLiteral("Dupont"), QStringLiteral("1200"), QString());
    QCOMPARE(s.nombreMessages(), 1);   // inserted without a message
    QCOMPARE(d.TxtNBJourFourn->text(), QStringLiteral("0"));
    QCOMPARE(montantSql(QStringLiteral("SELECT DFO_mtStock FROM dette_fourn")), c("0"));
    QCOMPARE(d.MtTotalFourn, c("1200"));
    QCOMPARE(modifie.count(), 1);
    QCOMPARE(d.CboFournisseur->count(), 1);
    // The dialog was never shown, and saving neither accepts nor closes it, so `result()` stays 0.
    QVERIFY(d.isVisible() == false);   // never shown; the dialog stays open after a save
    QCOMPARE(d.result(), 0);
}

void TstPlansFournisseurs::fournisseurExistant()
{
    SimulationOuverte s;
    {
        e3_FrmBilanPassifFrn d;
        d.charger();
        fournisseur(d, QStringLiteral("Dupont"), QStringLiteral("1200"), QStringLiteral("300"));
    }
    e3_FrmBilanPassifFrn d;
    d.charger();
    // The first supplier is shown at opening.
    QCOMPARE(d.CboFournisseur->currentText(), QStringLiteral("Dupont"));
    QCOMPARE(d.TxtMontantFourn->text(), QStringLiteral("1200"));
    QCOMPARE(d.TxtNBJourFourn->text(), QStringLiteral("300"));
    // Refusing the overwrite question keeps the stored 1200. Confirming it updates the same single
    // row, and the total becomes 1500 + 300 = 1800.
    s.repondre({false});
    fournisseur(d, QStringLiteral("Dupont"), QStringLiteral("1500"), QStringLiteral("300"));
    QCOMPARE(s.dernier(), QStringLiteral("Message :|Dupont existe déjà, voulez-vous modifier ses informations ?"));
    QCOMPARE(montantSql(QStringLiteral("SELECT DFO_mtImmo FROM dette_fourn")), c("1200"));
    s.repondre({true});
    fournisseur(d, QStringLiteral("Dupont"), QStringLiteral("1500"), QStringLiteral("300"));
    QCOMPARE(Outils::compter(QStringLiteral("dette_fourn")), 1);
    QCOMPARE(montantSql(QStringLiteral("SELECT DFO_mtImmo FROM dette_fourn")), c("1500"));
    QCOMPARE(d.MtTotalFourn, c("1800"));
}

void TstPlansFournisseurs::casseDesNoms()
{
    SimulationOuverte s;
    e3_FrmBilanPassifFrn d;
    d.charger();
    fournisseur(d, QStringLiteral("Dupont"), QStringLiteral("100"), QString());
    // Another case is another supplier for the save...
    fournisseur(d, QStringLiteral("DUPONT"), QStringLiteral("200"), QString());
    QCOMPARE(Outils::compter(QStringLiteral("dette_fourn")), 2);
    QCOMPARE(s.nombreMessages(), 0);
    // ...while the delete finds a name that differs in case: the one of the exact name first,
    // otherwise the first one.
    s.repondre({true});
    d.CboFournisseur->setEditText(QStringLiteral("dupont"));
    d.CmdSupprFourn->click();
    QCOMPARE(s.dernier(), QStringLiteral("Message :|Voulez-vous vraiment supprimer dupont ?"));
    // "dupont" matches neither name exactly, so the first one, Dupont, is deleted. The total then
    // holds only DUPONT's 200.
    QCOMPARE(Outils::compter(QStringLiteral("dette_fourn"), QStringLiteral("DFO_nom"), QStringLiteral("Dupont")), 0);
    QCOMPARE(d.MtTotalFourn, c("200"));

    // A name with an apostrophe (pasted) is stored and found again.
    d.CboFournisseur->setEditText(QStringLiteral("L'Atelier "));
    d.TxtMontantFourn->setText(QStringLiteral("50"));
    d.CmdAjoutFourn->click();
    QCOMPARE(Outils::compter(QStringLiteral("dette_fourn"), QStringLiteral("DFO_nom"), QStringLiteral("L'Atelier")), 1);
    d.CboFournisseur->setEditText(QStringLiteral("L'Atelier"));
    d.CmdAjoutFourn->click();
    QCOMPARE(s.dernier(), QStringLiteral("Message :|L'Atelier existe déjà, voulez-vous modifier ses informations ?"));
}

// The amounts typed first, then a name that matches a listed supplier but for its case, then a
// click on "Valider": the name and amounts as typed make a new supplier; leaving the name box is
// not a choice from the list.
void TstPlansFournisseurs::nomTapeApresLesMontants()
{
    SimulationOuverte s;
    e3_FrmBilanPassifFrn d;
    d.charger();
    d.show();
    d.activateWindow();   // keys and clicks reach the boxes as a user's do
    QVERIFY(QTest::qWaitForWindowActive(&d));
    fournisseur(d, QStringLiteral("Dupont"), QStringLiteral("1000"), QStringLiteral("500"));
    d.TxtMontantFourn->setFocus();
    d.TxtMontantFourn->clear();
    QTest::keyClicks(d.TxtMontantFourn, QStringLiteral("200"));
    d.TxtNBJourFourn->clear();
    QTest::keyClicks(d.TxtNBJourFourn, QStringLiteral("50"));
    d.CboFournisseur->setFocus();
    d.CboFournisseur->setEditText(QString());
    QTest::keyClicks(d.CboFournisseur->lineEdit(), QStringLiteral("DUPONT"));
    // No message is raised: "DUPONT" is saved as a new supplier with 200 and 50, and Dupont keeps
    // its 1000.
    QTest::mouseClick(d.CmdAjoutFourn, Qt::LeftButton);
    QCOMPARE(s.nombreMessages(), 0);
    QCOMPARE(d.CboFournisseur->currentText(), QStringLiteral("DUPONT"));
    QCOMPARE(montantSql(QStringLiteral("SELECT DFO_mtImmo FROM dette_fourn WHERE DFO_nom = 'DUPONT'")), c("200"));
    QCOMPARE(montantSql(QStringLiteral("SELECT DFO_mtStock FROM dette_fourn WHERE DFO_nom = 'DUPONT'")), c("50"));
    QCOMPARE(montantSql(QStringLiteral("SELECT DFO_mtImmo FROM dette_fourn WHERE DFO_nom = 'Dupont'")), c("1000"));
    // Enter in the name box chooses nothing either.
    d.TxtMontantFourn->setText(QStringLiteral("300"));
    d.CboFournisseur->setFocus();
    d.CboFournisseur->setEditText(QString());
    QTest::keyClicks(d.CboFournisseur->lineEdit(), QStringLiteral("dupont"));
    // Enter in the name box loads nothing: the amount typed stays 300, and the name stays as
    // typed.
    QTest::keyClick(d.CboFournisseur->lineEdit(), Qt::Key_Return);
    QCOMPARE(d.TxtMontantFourn->text(), QStringLiteral("300"));
    QCOMPARE(d.CboFournisseur->currentText(), QStringLiteral("dupont"));
    // A supplier picked in the list shows its amounts.
    d.CboFournisseur->showPopup();
    QAbstractItemView *liste = d.CboFournisseur->view();
    // Clicking the first row of the popup selects Dupont and loads its 1000 and 500 into the
    // fields.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(0, 0)).center());
    QCOMPARE(d.CboFournisseur->currentText(), QStringLiteral("Dupont"));
    QCOMPARE(d.TxtMontantFourn->text(), QStringLiteral("1000"));
    QCOMPARE(d.TxtNBJourFourn->text(), QStringLiteral("500"));
    d.TxtNBJourFourn->setFocus();
}

// A name typed that begins like a supplier of the list ("Dupont" and "Dupont SA") stays as
// typed: a new supplier, not the other one modified.
void TstPlansFournisseurs::nomDebutantCommeUnAutre()
{
    SimulationOuverte s;
    e3_FrmBilanPassifFrn d;
    d.charger();
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    fournisseur(d, QStringLiteral("Dupont SA"), QStringLiteral("1000"), QString());
    d.CboFournisseur->setFocus();
    // Typing "Dupont" while "Dupont SA" is listed creates a separate Dupont row; Dupont SA keeps
    // its 1000, and no question is asked.
    fournisseur(d, QStringLiteral("Dupont"), QStringLiteral("200"), QString());
    QCOMPARE(s.nombreMessages(), 0);
    QCOMPARE(Outils::compter(QStringLiteral("dette_fourn"), QStringLiteral("DFO_nom"), QStringLiteral("Dupont")), 1);
    QCOMPARE(montantSql(QStringLiteral("SELECT DFO_mtImmo FROM dette_fourn WHERE DFO_nom = 'Dupont SA'")), c("1000"));
}

void TstPlansFournisseurs::supprimerFournisseur()
{
    SimulationOuverte s;
    e3_FrmBilanPassifFrn d;
    d.charger();
    QSignalSpy modifie(&d, &e3_FrmBilanPassifFrn::passifModifie);
    // Deleting a name that is not stored ends in the "Erreur de suppr ds Fourn.1" message.
    d.CboFournisseur->setEditText(QStringLiteral("Inconnu"));
    d.CmdSupprFourn->click();
    QVERIFY(s.dernier().startsWith(QStringLiteral("Message|Erreur de suppr ds Fourn.1 ")));

    fournisseur(d, QStringLiteral("Dupont"), QStringLiteral("1000"), QStringLiteral("500"));
    s.repondre({true});
    // The confirmed delete empties the table, sets the total to 0, clears both fields and the
    // list, and emits `passifModifie` a second time (after the add).
    d.CmdSupprFourn->click();
    QCOMPARE(Outils::compter(QStringLiteral("dette_fourn")), 0);
    QCOMPARE(d.MtTotalFourn, c("0"));
    QCOMPARE(modifie.count(), 2);
    QVERIFY(d.CboFournisseur->currentText().isEmpty());
    QVERIFY(d.TxtMontantFourn->text().isEmpty());
    QCOMPARE(d.CboFournisseur->count(), 0);
    // Created again under the same name.
    fournisseur(d, QStringLiteral("Dupont"), QStringLiteral("10"), QString());
    QCOMPARE(Outils::compter(QStringLiteral("dette_fourn")), 1);
    QCOMPARE(Passif::plan(s.ids.BIL_id).MtFrnImmo, c("10"));
}

QTEST_MAIN(TstPlansFournisseurs)
#include "tst_plans_fournisseurs.moc"
