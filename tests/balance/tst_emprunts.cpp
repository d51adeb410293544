// The loan dialog driven offscreen: the start-date check, save, modify, delete, and the
// first-year schedule it shows. Schedule figures are those worked by hand in
// tests/logic/tst_emprunt.cpp (10 000 at 5 % + 0,36 % over 12 months from January).
#include "PassifFixture.h"
#include "balance/e4_FrmBilanPassifEmp.h"
#include "balance/logic/Emprunt.h"
#include "core/Dates.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Fills the six loan boxes in a fixed order: bank, start date, duration, amount, rate and
// insurance. Each box is cleared and then typed key by key, so the dialog's input filters apply;
// an empty string leaves the box empty.
void saisir(e4_FrmBilanPassifEmp &d, const QString &banque, const QString &date, const QString &duree,
            const QString &montant, const QString &taux, const QString &assurance)
{
    const std::pair<QLineEdit *, QString> zones[] = {{d.TxtOrgBq, banque}, {d.TxtDateDep, date}, {d.TxtDurMois, duree},
                                                     {d.TxtMtEmp, montant}, {d.TxtMtTx, taux}, {d.TxtMtAss, assurance}};
    for (const auto &[z, t] : zones) {
        z->clear();
        QTest::keyClicks(z, t);
    }
}

// Reads one column of the schedule, a fixed array of LignesTableau labels, and returns its texts
// in row order. The tests treat index 12 as the Total row.
QStringList colonne(QLabel *const (&l)[e4_FrmBilanPassifEmp::LignesTableau])
{
    QStringList s;
    for (QLabel *x : l)
        s << x->text();
    return s;
}

} // namespace

class TstEmprunts : public QObject {
    Q_OBJECT
private slots:
    void sansEmprunt();
    void dateDeDepart_data();
    void dateDeDepart();
    void dateConfirmeeOuDeclinee();
    void champsManquants();
    void dureeNulleRefusee();
    void enregistrerEtTableau();
    void departEnOctobre();
    void assuranceSaisieAPart();
    void tableauDuMontantEnregistre();
    void modifierEtSupprimer();
    void chargementDesEmprunts();
};

// A fresh simulation has no loan: the combo shows "Nouveau", the schedule is hidden, and the
// company date set by the fixture is 1 January 2026.
void TstEmprunts::sansEmprunt()
{
    SimulationOuverte s;
    e4_FrmBilanPassifEmp d;
    d.charger();
    QCOMPARE(d.windowTitle(), QStringLiteral("Liste des emprunts"));
    QCOMPARE(d.CboEmp->currentText(), QStringLiteral("Nouveau"));
    QVERIFY(!d.FraTabAmort->isVisibleTo(&d));
    QCOMPARE(d.DateSociete, QDate(2026, 1, 1));
    // The labels are named with their index in parentheses, so they can be found by name.
    QCOMPARE(d.LblKrest[12]->objectName(), QStringLiteral("LblKrest(12)"));
    // Deleting with no loan selected gives exactly one message.
    d.cmdSupprEmp->click();
    QCOMPARE(s.dernier(), QStringLiteral("Message|Veuillez sélectionner un emprunt."));
    QCOMPARE(s.nombreMessages(), 1);
}

// The company in the matching slot is created on 15/03/2026, so only dates from that day to
// 31/12/2026 are kept. The rows cover both limits, a day that does not exist, text, an empty box
// and short day or month forms.
void TstEmprunts::dateDeDepart_data()
{
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<bool>("acceptee");
    QTest::addColumn<QString>("montree");   // the date as the box shows it once accepted
    QTest::newRow("avant la creation") << "10/03/2026" << false << "";
    QTest::newRow("annee suivante") << "01/02/2027" << false << "";
    QTest::newRow("un siecle plus tard") << "20/04/2126" << false << "";
    QTest::newRow("pas une date") << "31/04/2026" << false << "";
    QTest::newRow("texte") << "demain" << false << "";
    QTest::newRow("vide") << "" << false << "";
    QTest::newRow("jour de la creation") << "15/03/2026" << true << "15/03/2026";
    QTest::newRow("dernier jour") << "31/12/2026" << true << "31/12/2026";
    QTest::newRow("jour et mois courts") << "1/6/2026" << true << "01/06/2026";
    QTest::newRow("jour court") << "1/04/2026" << true << "01/04/2026";
    QTest::newRow("mois court") << "20/4/2026" << true << "20/04/2026";
}

void TstEmprunts::dateDeDepart()
{
    QFETCH(QString, saisie);
    QFETCH(bool, acceptee);
    QFETCH(QString, montree);
    SimulationOuverte s(QStringLiteral("SARL"), QDate(2026, 3, 15));
    e4_FrmBilanPassifEmp d;
    d.charger();
    // Yes is queued so that any date that reaches the confirmation question is kept.
    s.repondre({true});
    d.TxtDateDep->setText(saisie);
    // TxtDateDep_LostFocus is called directly and returns whether the date is kept.
    QCOMPARE(d.TxtDateDep_LostFocus(), acceptee);
    if (acceptee) {
        // The question quotes the date as the box shows it, not as it was typed.
        QCOMPARE(d.TxtDateDep->text(), montree);
        QCOMPARE(s.dernier(), QStringLiteral("ATTENTION :|") + montree + QStringLiteral(" : Confirmez-vous la date ? "));
    } else {
        // A refusal quotes the allowed period, with the end year written in two digits, and
        // empties the box.
        QCOMPARE(s.dernier(), QStringLiteral("ATTENTION Donnée erronée|La date de l'emprunt doit être choisie lors de "
                                             "l'année de la création de la société. (Compris entre 15/03/2026 et "
                                             "31/12/26)."));
        QVERIFY(d.TxtDateDep->text().isEmpty());
    }
}

void TstEmprunts::dateConfirmeeOuDeclinee()
{
    SimulationOuverte s(QStringLiteral("SARL"), QDate(2026, 3, 15));
    e4_FrmBilanPassifEmp d;
    d.charger();
    // Answering No to the confirmation refuses a valid date: the question is the first call, the
    // error message the second, and the box is emptied.
    s.repondre({false});
    d.TxtDateDep->setText(QStringLiteral("1/6/2026"));
    QVERIFY(!d.TxtDateDep_LostFocus());
    // script.appels records every message call in order, with its title and its text.
    QCOMPARE(s.script.appels[0].texte, QStringLiteral("01/06/2026 : Confirmez-vous la date ? "));
    QCOMPARE(s.script.appels[1].titre, QStringLiteral("ATTENTION Donnée erronée"));
    QVERIFY(d.TxtDateDep->text().isEmpty());

    // The same date with Yes is kept and rewritten as 01/06/2026.
    s.repondre({true});
    d.TxtDateDep->setText(QStringLiteral("1/6/2026"));
    QVERIFY(d.TxtDateDep_LostFocus());
    QCOMPARE(d.TxtDateDep->text(), QStringLiteral("01/06/2026"));

    // Without a company date there is nothing to check against: said plainly.
    SimulationOuverte s2(QStringLiteral("SARL"), QDate());
    e4_FrmBilanPassifEmp d2;
    d2.charger();
    d2.TxtDateDep->setText(QStringLiteral("01/06/2026"));
    QVERIFY(!d2.TxtDateDep_LostFocus());
    QVERIFY(s2.dernier().contains(QStringLiteral("Qui suis-je? Structure")));
}

void TstEmprunts::champsManquants()
{
    SimulationOuverte s;
    e4_FrmBilanPassifEmp d;
    d.charger();
    // The duration is left empty, so validation reports missing fields and stores nothing.
    saisir(d, QStringLiteral("Banque"), QStringLiteral("15/01/2026"), QString(), QStringLiteral("10000"),
           QStringLiteral("5"), QString());
    d.cmdvalidEmp->click();
    QCOMPARE(s.dernier(), QStringLiteral("Message|Il faut remplir tous les champs."));
    QCOMPARE(Outils::compter(QStringLiteral("emprunt")), 0);
    // A date typed outside the creation year is refused at the save as well.
    saisir(d, QString(), QStringLiteral("15/01/2025"), QStringLiteral("12"), QStringLiteral("10000"), QStringLiteral("5"),
           QString());
    d.cmdvalidEmp->click();
    QVERIFY(s.dernier().startsWith(QStringLiteral("ATTENTION Donnée erronée|")));
    QCOMPARE(Outils::compter(QStringLiteral("emprunt")), 0);
}

void TstEmprunts::dureeNulleRefusee()
{
    SimulationOuverte s;
    e4_FrmBilanPassifEmp d;
    d.charger();
    // A duration of 0 is refused with the allowed range of 1 to 360 months.
    saisir(d, QStringLiteral("Banque"), QStringLiteral("15/01/2026"), QStringLiteral("0"), QStringLiteral("10000"),
           QStringLiteral("5"), QString());
    d.cmdvalidEmp->click();
    QCOMPARE(s.dernier(), QStringLiteral("Message|La durée de l'emprunt doit être comprise entre 1 et 360 mois."));
    QCOMPARE(Outils::compter(QStringLiteral("emprunt")), 0);
    // Keys: digits only, three at most.
    d.TxtDurMois->clear();
    // The duration box drops letters and the comma and keeps at most three digits: "1a2,34"
    // becomes "123".
    QTest::keyClicks(d.TxtDurMois, QStringLiteral("1a2,34"));
    QCOMPARE(d.TxtDurMois->text(), QStringLiteral("123"));
}

void TstEmprunts::enregistrerEtTableau()
{
    SimulationOuverte s;
    e4_FrmBilanPassifEmp d;
    d.charger();
    QSignalSpy modifie(&d, &e4_FrmBilanPassifEmp::passifModifie);
    // Insurance left empty: stored as 0.
    saisir(d, QStringLiteral("Banque d'Ici"), QStringLiteral("15/01/2026"), QStringLiteral("12"),
           QStringLiteral("10000"), QStringLiteral("5,36"), QString());
    d.cmdvalidEmp->click();
    QCOMPARE(s.nombreMessages(), 0);
    QCOMPARE(d.TxtMtAss->text(), QStringLiteral("0"));
    QCOMPARE(Outils::compter(QStringLiteral("emprunt")), 1);
    const Emprunt::Pret p = Emprunt::lister(s.ids.BIL_id).front();
    QCOMPARE(p.banque, QStringLiteral("Banque d Ici"));   // the typed apostrophe became a blank
    QCOMPARE(p.depart, QDate(2026, 1, 15));
    QCOMPARE(p.montant, c("10000"));
    QCOMPARE(p.taux, c("5.36"));
    QCOMPARE(p.assurance, c("0"));
    QCOMPARE(p.duree, 12);
    // The first loan saved is number 1 in the combo. MtTotalEmprunts is the sum of the amounts
    // borrowed.
    QCOMPARE(d.CboEmp->currentText(), QStringLiteral("1"));
    QCOMPARE(d.MtTotalEmprunts, c("10000"));
    QCOMPARE(modifie.count(), 1);

    // 5,36 % gives the monthly rate 0,0045 and the payment 858,74.
    QVERIFY(d.FraTabAmort->isVisibleTo(&d));
    // Row 1: interest is 10 000 × 0,0045 = 45,00, principal is 858,74 − 45,00 = 813,74, and the
    // capital left is 10 000 − 813,74 = 9 186,26.
    QCOMPARE(d.LblEch[0]->text(), QStringLiteral("1"));
    QCOMPARE(d.LblMens[0]->text(), QStringLiteral("858,74"));
    QCOMPARE(d.LblInt[0]->text(), QStringLiteral("45,00"));
    QCOMPARE(d.LblAmort[0]->text(), QStringLiteral("813,74"));
    QCOMPARE(d.LblKrest[0]->text(), QStringLiteral("9\u202f186,26"));
    QCOMPARE(d.LblInt[3]->text(), QStringLiteral("33,96"));
    QCOMPARE(d.LblAmort[3]->text(), QStringLiteral("824,78"));
    QCOMPARE(d.LblKrest[3]->text(), QStringLiteral("6\u202f723,00"));
    QCOMPARE(d.LblAmort[1]->text(), QStringLiteral("817,40"));
    // After the twelfth payment the capital left is 0.
    QCOMPARE(d.LblKrest[11]->text(), QStringLiteral("0"));
    QCOMPARE(d.LblEch[12]->text(), QStringLiteral("Total"));
    // The Total row adds up the year: 12 × 858,74 = 10 304,88, split into 294,65 of interest and
    // 10 010,23 of principal. The capital column shows "-".
    QCOMPARE(d.LblMens[12]->text(), QStringLiteral("10\u202f304,88"));
    QCOMPARE(d.LblInt[12]->text(), QStringLiteral("294,65"));
    QCOMPARE(d.LblAmort[12]->text(), QStringLiteral("10\u202f010,23"));
    QCOMPARE(d.LblKrest[12]->text(), QStringLiteral("-"));
    // The rows sit one under the other, 2 pixels apart.
    QCOMPARE(d.LblMens[1]->y(), d.LblMens[0]->y() + d.LblMens[0]->height() + 2);

    // "Nouveau" empties the boxes and hides the schedule; a second loan becomes number 2.
    d.CboEmp->setCurrentIndex(d.CboEmp->findText(QStringLiteral("Nouveau")));
    d.CboEmp_Click(d.CboEmp->currentIndex());
    QVERIFY(d.TxtMtEmp->text().isEmpty());
    QVERIFY(!d.FraTabAmort->isVisibleTo(&d));
    // A one-month loan from 1 December fills only the first row. The next loan number is 2, and
    // the total borrowed is 10 000 + 2 000 = 12 000.
    saisir(d, QString(), QStringLiteral("01/12/2026"), QStringLiteral("1"), QStringLiteral("2000"), QStringLiteral("0"),
           QStringLiteral("0"));
    d.cmdvalidEmp->click();
    QCOMPARE(d.CboEmp->currentText(), QStringLiteral("2"));
    QCOMPARE(d.MtTotalEmprunts, c("12000"));
    // From December over one month: one line, then empty rows.
    QCOMPARE(colonne(d.LblMens).mid(0, 3), QStringList({"2\u202f000,00", "", ""}));
    QCOMPARE(d.LblMens[12]->text(), QStringLiteral("2\u202f000,00"));
}

void TstEmprunts::departEnOctobre()
{
    SimulationOuverte s;
    e4_FrmBilanPassifEmp d;
    d.charger();
    // 20 000 at 4 % over 60 months from October: three lines (Oct., Nov., Dec.), M = 367,92.
    // Month 1: i = 66, a = 301,92, K = 19 698,08; month 2: i = 65,0037 shown 65, a = 302,9163
    // shown 302,92, K = 19 395,16.
    saisir(d, QStringLiteral("Banque"), QStringLiteral("01/10/2026"), QStringLiteral("60"), QStringLiteral("20000"),
           QStringLiteral("4"), QString());
    d.cmdvalidEmp->click();
    const QStringList mens = colonne(d.LblMens);
    // Only October, November and December fall in the first year, so the fourth row is empty.
    QCOMPARE(mens.mid(0, 4), QStringList({"367,92", "367,92", "367,92", ""}));
    QCOMPARE(d.LblKrest[1]->text(), QStringLiteral("19\u202f395,16"));
    QCOMPARE(d.LblInt[1]->text(), QStringLiteral("65,00"));
    QCOMPARE(d.LblEch[3]->text(), QString());
    // Total row: 3 × 367,92 = 1 103,76.
    QCOMPARE(d.LblMens[12]->text(), QStringLiteral("1\u202f103,76"));
}

void TstEmprunts::assuranceSaisieAPart()
{
    SimulationOuverte s;
    e4_FrmBilanPassifEmp d;
    d.charger();
    // 15 000 at 4,5 % with 0,4 % of insurance typed in its own box, from April over 30 months
    // (worked in tests/logic/tst_emprunt.cpp): r = 4,9 / 1200 -> 0,0041, M = 532,40, nine lines.
    // Line 1: i = 61,50, a = 470,90, K = 14 529,10. Line 2: i = 14 529,10 x 0,0041 = 59,56931
    // shown 59,57, a = 472,8307 shown 472,83, K = 14 056,27. Line 9 leaves K = 10 691,73.
    // Interest shown: 61,50 + 59,57 + 57,63 + 55,68 + 53,73 + 51,77 + 49,80 + 47,82 + 45,83 = 483,33;
    // principal 9 x 532,40 - 483,33 = 4308,27.
    saisir(d, QStringLiteral("Banque"), QStringLiteral("10/04/2026"), QStringLiteral("30"), QStringLiteral("15000"),
           QStringLiteral("4,5"), QStringLiteral("0,4"));
    d.cmdvalidEmp->click();
    QCOMPARE(s.nombreMessages(), 0);
    // The insurance is stored apart from the rate, as 0,4.
    QCOMPARE(Emprunt::lister(s.ids.BIL_id).front().assurance, c("0.4"));
    // Rows 9 and 10: April to December gives nine lines, and the tenth row is empty.
    QCOMPARE(colonne(d.LblMens).mid(8, 2), QStringList({"532,40", ""}));
    QCOMPARE(d.LblInt[0]->text(), QStringLiteral("61,50"));
    QCOMPARE(d.LblAmort[0]->text(), QStringLiteral("470,90"));
    QCOMPARE(d.LblKrest[0]->text(), QStringLiteral("14\u202f529,10"));
    QCOMPARE(d.LblInt[1]->text(), QStringLiteral("59,57"));
    QCOMPARE(d.LblAmort[1]->text(), QStringLiteral("472,83"));
    QCOMPARE(d.LblKrest[1]->text(), QStringLiteral("14\u202f056,27"));
    QCOMPARE(d.LblKrest[8]->text(), QStringLiteral("10\u202f691,73"));
    QCOMPARE(d.LblMens[12]->text(), QStringLiteral("4\u202f791,60"));
    QCOMPARE(d.LblInt[12]->text(), QStringLiteral("483,33"));
    QCOMPARE(d.LblAmort[12]->text(), QStringLiteral("4\u202f308,27"));

    // The stored loan gives the other steps the yearly totals worked by hand.
    Currency a1, a2, a3, i1, i2, i3;
    // MtInteretTotal reads the stored loans and returns payments and interest for three years. The
    // 30 months split into 9 + 12 + 9, so a1 = a3 = 9 × 532,40 = 4 791,60 and a2 = 12 × 532,40 = 6
    // 388,80.
    MtInteretTotal(s.ids.BIL_id, a1, a2, a3, i1, i2, i3);
    QCOMPARE(a1, c("4791.60"));
    QCOMPARE(a2, c("6388.80"));
    QCOMPARE(a3, c("4791.60"));
    QCOMPARE(i1, c("483.33"));
    QCOMPARE(i2, c("392.00"));
    QCOMPARE(i3, c("96.77"));
}

// The amount is stored to the cent, and the schedule shown after "Validation" is that of the
// loan stored: 1000,005 typed is 1000,00 (half to even); over 3 months without interest the
// payment is 1000 / 3 = 333,3333, shown 333,33 (and not 1000,005 / 3 = 333,335, shown 333,34).
void TstEmprunts::tableauDuMontantEnregistre()
{
    SimulationOuverte s;
    e4_FrmBilanPassifEmp d;
    d.charger();
    saisir(d, QStringLiteral("Banque"), QStringLiteral("01/01/2026"), QStringLiteral("3"), QStringLiteral("1000,005"),
           QStringLiteral("0"), QString());
    d.cmdvalidEmp->click();
    QCOMPARE(Emprunt::lister(s.ids.BIL_id).front().montant, c("1000"));
    // The amount box is rewritten with the stored value.
    QCOMPARE(d.TxtMtEmp->text(), QStringLiteral("1000"));
    QCOMPARE(d.LblMens[0]->text(), QStringLiteral("333,33"));
    // The Total row adds the rounded payments: 3 × 333,33 = 999,99.
    QCOMPARE(d.LblMens[12]->text(), QStringLiteral("999,99"));
}

void TstEmprunts::modifierEtSupprimer()
{
    SimulationOuverte s;
    e4_FrmBilanPassifEmp d;
    d.charger();
    QSignalSpy modifie(&d, &e4_FrmBilanPassifEmp::passifModifie);
    saisir(d, QStringLiteral("A"), QStringLiteral("15/01/2026"), QStringLiteral("12"), QStringLiteral("12000"),
           QStringLiteral("0"), QString());
    d.cmdvalidEmp->click();
    // Saving the same loan again triggers the modify question. With No, the stored total stays at
    // 12 000.
    QCOMPARE(d.LblMens[0]->text(), QStringLiteral("1\u202f000,00"));   // 12 000 / 12 without interest
    const int id = Emprunt::lister(s.ids.BIL_id).front().id;

    d.TxtMtEmp->setText(QStringLiteral("6000"));
    s.repondre({false});
    d.cmdvalidEmp->click();
    QCOMPARE(s.dernier(), QStringLiteral("Message :|L'emprunt 1 existe déjà, voulez-vous modifier ses informations ?"));
    QCOMPARE(Emprunt::totalEmprunte(s.ids.BIL_id), c("12000"));
    s.repondre({true});
    // With Yes, the same row is updated with the same id, and the monthly payment becomes 6 000 /
    // 12 = 500,00.
    d.cmdvalidEmp->click();
    QCOMPARE(Outils::compter(QStringLiteral("emprunt")), 1);
    QCOMPARE(Emprunt::lister(s.ids.BIL_id).front().id, id);
    QCOMPARE(Emprunt::totalEmprunte(s.ids.BIL_id), c("6000"));
    QCOMPARE(d.LblMens[0]->text(), QStringLiteral("500,00"));

    // Two answers are queued: No for the first delete click and Yes for the second.
    s.repondre({false, true});
    d.cmdSupprEmp->click();
    QCOMPARE(s.dernier(), QStringLiteral("Message :|Voulez-vous vraiment supprimer l'emprunt 1 ?"));
    QCOMPARE(Outils::compter(QStringLiteral("emprunt")), 1);
    d.cmdSupprEmp->click();
    QCOMPARE(Outils::compter(QStringLiteral("emprunt")), 0);
    // After the deletion, the total is 0, the schedule is hidden, the boxes are emptied and the
    // combo goes back to "Nouveau".
    QCOMPARE(d.MtTotalEmprunts, c("0"));
    QVERIFY(!d.FraTabAmort->isVisibleTo(&d));
    QVERIFY(d.TxtOrgBq->text().isEmpty());
    QCOMPARE(d.CboEmp->currentText(), QStringLiteral("Nouveau"));
    // The spy expects four emissions across all the clicks in this test.
    QCOMPARE(modifie.count(), 4);
}

void TstEmprunts::chargementDesEmprunts()
{
    SimulationOuverte s;
    Emprunt::Pret a;
    a.banque = QStringLiteral("Banque A");
    a.depart = QDate(2026, 3, 1);
    a.montant = c("12000");
    a.taux = c("0");
    a.duree = 12;
    // b starts as a copy of a, so it has the same start date and duration; only the bank, amount,
    // rate and insurance change.
    Emprunt::Pret b = a;
    b.banque = QStringLiteral("Banque B");
    b.montant = c("5000.5");
    b.taux = c("4.5");
    b.assurance = c("0.25");
    Emprunt::ajouter(s.ids.BIL_id, a);
    Emprunt::ajouter(s.ids.BIL_id, b);

    e4_FrmBilanPassifEmp d;
    // charger() lists the stored loans and selects and shows the first one.
    d.charger();
    QCOMPARE(d.NbEmprunts, 2);
    QCOMPARE(d.CboEmp->currentText(), QStringLiteral("1"));
    QCOMPARE(d.TxtOrgBq->text(), QStringLiteral("Banque A"));
    QCOMPARE(d.TxtDateDep->text(), QStringLiteral("01/03/2026"));
    QVERIFY(d.FraTabAmort->isVisibleTo(&d));
    // From March: ten lines, two empty ones.
    QCOMPARE(d.LblEch[9]->text(), QStringLiteral("10"));
    QCOMPARE(d.LblEch[10]->text(), QString());
    QCOMPARE(d.LblMens[12]->text(), QStringLiteral("10\u202f000,00"));

    d.CboEmp->setCurrentIndex(1);
    // Selecting the second loan fills the boxes from its stored values, with commas as the decimal
    // mark.
    d.CboEmp_Click(1);
    QCOMPARE(d.TxtOrgBq->text(), QStringLiteral("Banque B"));
    QCOMPARE(d.TxtMtEmp->text(), QStringLiteral("5000,5"));
    QCOMPARE(d.TxtMtTx->text(), QStringLiteral("4,5"));
    QCOMPARE(d.TxtMtAss->text(), QStringLiteral("0,25"));
    QCOMPARE(d.TxtDurMois->text(), QStringLiteral("12"));
    QCOMPARE(d.CboEmp->count(), 3);   // 1, 2, Nouveau
    QCOMPARE(s.nombreMessages(), 0);
}

QTEST_MAIN(TstEmprunts)
#include "tst_emprunts.moc"
