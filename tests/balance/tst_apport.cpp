// The capital dialog driven offscreen: layouts by legal form, associates, the manager rule, the
// legal minimum, the five-year split, cancel and delete.
#include "PassifFixture.h"
#include "balance/e3_FrmBilanPassifApp.h"
#include "balance/logic/Passif.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

// Runs one add-or-modify attempt on an associate through the widgets. The name is emptied first so
// the keys replace the old text instead of adding to it, and the name and amount are typed key by
// key so the dialog's key handling applies. The manager box is set directly, and the OK click
// sends whatever the simulation answers or shows into its message record.
void associe(e3_FrmBilanPassifApp &d, const QString &nom, const QString &montant, bool gerant)
{
    d.CboAsso->setEditText(QString());
    QTest::keyClicks(d.CboAsso->lineEdit(), nom);
    d.TxtMtAsso->clear();
    QTest::keyClicks(d.TxtMtAsso, montant);
    d.ChkGerant->setChecked(gerant);
    d.CmdOkAsso->click();
}

// Writes a personal capital row for the balance sheet without opening the dialog. It parses each
// given string with c() into one of the five yearly slots, in order. Callers pass exactly five
// values; any slot not given keeps Currency's default value.
void ecrireCapital(int BIL_id, std::initializer_list<const char *> annees)
{
    const int id = Passif::creerCapital(BIL_id, Passif::CapitalPersonnel);
    Currency a[5];
    int i = 0;
    for (const char *t : annees)
        a[i++] = c(t);
    // Stores the five years against the new row id and the balance sheet id, so a later charger()
    // finds a row that is already filled.
    Passif::ecrireVersements(id, BIL_id, a);
}

// Dereferences the result of lireCapital without a check, so callers use it only when the capital
// row exists, for example after charger() has run.
Passif::LigneCapital capital(int BIL_id) { return *Passif::lireCapital(BIL_id, Passif::CapitalPersonnel); }

} // namespace

// Each private slot is one test run by QTEST_MAIN. Every test slot builds its own
// SimulationOuverte, sometimes with a legal form, before it creates the dialog. The _data slots
// supply table rows to the slot of the same name without the suffix.
class TstApport : public QObject {
    Q_OBJECT
private slots:
    void ouvertureCreeLaLigne();
    void associesEtGerance();
    void gerantsMajoritaireEtMinoritaire();
    void aucunGerant();
    void annulerApresModification();
    void minimumLegal();
    void totauxAcceptes_data();
    void totauxAcceptes();
    void formesSansAssocies();
    void repartitionSurCinqAns();
    void premiereAnneeAZero();
    void restaurationDuVersement_data();
    void restaurationDuVersement();
    void supprimerAssocie();
    void nomAvecApostrophe();
    void nomTapeApresLeMontant();
    void nomDebutantCommeUnAutre();
    void supprimerApport();
    void anneesTropGrandesAAdditionner();
};

// On a fresh simulation, charger() must create exactly one capital row of type 1 and point
// VG.CAP_id at it. With the default form, the dialog starts with no payment option chosen and the
// total box empty.
void TstApport::ouvertureCreeLaLigne()
{
    SimulationOuverte s;
    e3_FrmBilanPassifApp d;
    d.charger();
    QCOMPARE(d.windowTitle(), QStringLiteral("Apport"));
    // The three-argument compter counts only the rows whose given column holds the value, here the
    // rows with CAP_TCA_id equal to 1.
    QCOMPARE(Outils::compter(QStringLiteral("capital"), QStringLiteral("CAP_TCA_id"), 1), 1);
    QCOMPARE(VG.CAP_id, capital(s.ids.BIL_id).id);
    QCOMPARE(capital(s.ids.BIL_id).somme(), c("0"));
    QVERIFY(!d.OptApport[0]->isChecked());
    QVERIFY(!d.OptApport[1]->isChecked());
    QVERIFY(d.TxtAutre->text().isEmpty());
    QVERIFY(d.FraAssocie->isVisibleTo(&d));
    QVERIFY(!d.TxtAutre->isEnabled());   // SARL: the total comes from the associates
    // Only the start of the warning text is checked, so the rest of the label can change without
    // breaking this test.
    QVERIFY(d.LblIdeeApp->text().startsWith(QStringLiteral("Attention : perte de réduction d'impôt")));
    QCOMPARE(s.nombreMessages(), 0);

    // Opening again finds the same row.
    e3_FrmBilanPassifApp d2;
    // A second dialog on the same simulation must reuse the existing row, so the table still holds
    // a single row.
    d2.charger();
    QCOMPARE(Outils::compter(QStringLiteral("capital")), 1);
}

void TstApport::associesEtGerance()
{
    SimulationOuverte s;
    e3_FrmBilanPassifApp d;
    d.charger();
    // The spy counts passifModifie emissions. In this test only the final validation emits, so the
    // count is 1 at the end.
    QSignalSpy modifie(&d, &e3_FrmBilanPassifApp::passifModifie);

    associe(d, QStringLiteral("Anne Martin"), QStringLiteral("6000"), false);
    // The first associate is refused unless he is a manager, and nothing reaches the associe
    // table.
    QCOMPARE(s.dernier(), QStringLiteral("Attention|Le premier associé doit obligatoirement être gérant."));
    QCOMPARE(Outils::compter(QStringLiteral("associe")), 0);

    associe(d, QStringLiteral("Anne Martin"), QStringLiteral("6000"), true);
    QCOMPARE(s.dernier(), QStringLiteral("Message|L'associé Anne Martin a bien été ajouté dans la liste."));
    // A successful addition copies the associates' sum into the total box and checks option 0 by
    // itself.
    QCOMPARE(d.TxtAutre->text(), QStringLiteral("6000"));
    QVERIFY(d.OptApport[0]->isChecked());
    QCOMPARE(d.EtatAssocies, 2);

    // A second associate need not be a manager. 6000 / 10 000 = 60 % manager, 40 % not.
    associe(d, QStringLiteral("Bruno Petit"), QStringLiteral("4000"), false);
    QCOMPARE(Outils::compter(QStringLiteral("associe"), QStringLiteral("ASS_CAP_id"), VG.CAP_id), 2);
    QCOMPARE(d.TxtAutre->text(), QStringLiteral("10000"));
    QCOMPARE(d.CboAsso->count(), 2);

    // The same name, typed in another case, designates the same associate: Yes modifies it.
    s.repondre({true});
    associe(d, QStringLiteral("bruno petit"), QStringLiteral("4500,5"), false);
    QCOMPARE(s.dernier(), QStringLiteral("Message :|bruno petit existe déjà, voulez-vous modifier ses informations ?"));
    QCOMPARE(Outils::compter(QStringLiteral("associe")), 2);
    // The modified amount replaces 4000 instead of adding to it: 6000 + 4500,5 = 10500,5, and
    // there are still two rows.
    QCOMPARE(d.TxtAutre->text(), QStringLiteral("10500,5"));
    // No writes nothing.
    s.repondre({false});
    // With No, the 4500,5 stays in place and the amount 1 typed here is dropped.
    associe(d, QStringLiteral("Bruno Petit"), QStringLiteral("1"), false);
    QCOMPARE(d.TxtAutre->text(), QStringLiteral("10500,5"));

    // Validation with option 0 puts the whole total in year 1, emits passifModifie and hides the
    // dialog.
    d.cmdvalidBilanP->click();
    QCOMPARE(modifie.count(), 1);
    QVERIFY(!d.isVisible());
    const Passif::LigneCapital l = capital(s.ids.BIL_id);
    // c() takes a point as the decimal mark, while the dialog shows a comma.
    QCOMPARE(l.annee[0], c("10500.5"));
    QCOMPARE(l.annee[1], c("0"));
    QCOMPARE(l.somme(), c("10500.5"));
}

// Two managers, one with the majority of the shares (6000 of 10 000) and one with a minority, are
// refused at validation. The capital row stays at zero.
void TstApport::gerantsMajoritaireEtMinoritaire()
{
    SimulationOuverte s;
    e3_FrmBilanPassifApp d;
    d.charger();
    associe(d, QStringLiteral("Anne"), QStringLiteral("6000"), true);
    associe(d, QStringLiteral("Bruno"), QStringLiteral("4000"), true);
    d.cmdvalidBilanP->click();
    QCOMPARE(s.dernier(), QStringLiteral("Attention !|Il ne peut exister un gérant détenant la majorité des parts, et un "
                                         "gérant détenant une minorité. Veuillez modifier la gérance."));
    QCOMPARE(capital(s.ids.BIL_id).somme(), c("0"));

    // Bruno no longer a manager: the list validates.
    s.repondre({true});
    // Answering Yes to the modification turns Bruno into a non-manager, and the same validation
    // then stores 10000 in year 1.
    associe(d, QStringLiteral("Bruno"), QStringLiteral("4000"), false);
    d.cmdvalidBilanP->click();
    QCOMPARE(capital(s.ids.BIL_id).annee[0], c("10000"));
}

// The first-associate rule is checked only on addition, so a modification can still remove the
// last manager. Validation catches that case and writes nothing.
void TstApport::aucunGerant()
{
    SimulationOuverte s;
    e3_FrmBilanPassifApp d;
    d.charger();
    associe(d, QStringLiteral("Anne"), QStringLiteral("7500"), true);
    s.repondre({true});
    associe(d, QStringLiteral("Anne"), QStringLiteral("7500"), false);   // modified: no manager left
    d.cmdvalidBilanP->click();
    QCOMPARE(s.dernier(), QStringLiteral("Attention !|Il faut au moins un associé gérant dans la société."));
    QCOMPARE(capital(s.ids.BIL_id).somme(), c("0"));
}

void TstApport::annulerApresModification()
{
    SimulationOuverte s;
    e3_FrmBilanPassifApp d;
    d.charger();
    // The dialog must be shown, otherwise isVisible() is false whatever the cancel does.
    d.show();
    associe(d, QStringLiteral("Anne"), QStringLiteral("8000"), true);
    // Once an associate is written to the database, Command1 refuses to close and asks for either
    // validation or deletion.
    d.Command1->click();
    QCOMPARE(s.dernier(), QStringLiteral("Attention|Vous avez modifié des associés dans la base, vous devez soit valider "
                                         "l'apport, soit le supprimer."));
    QVERIFY(d.isVisible());
    // Escape and the window's close button say the same.
    const int avant = s.nombreMessages();
    // A close request is refused the same way and adds exactly one message.
    d.close();
    QVERIFY(d.isVisible());
    QCOMPARE(s.nombreMessages(), avant + 1);
    // Validation is still allowed and closes the dialog.
    d.cmdvalidBilanP->click();
    QVERIFY(!d.isVisible());

    // Without any change, "Annuler" closes at once and writes nothing.
    e3_FrmBilanPassifApp d2;
    d2.charger();
    d2.show();
    d2.Command1->click();
    QVERIFY(!d2.isVisible());
}

// EURL hides the associates frame and enables the total box for direct typing. The amount label is
// then moved up to y 80.
void TstApport::minimumLegal()
{
    SimulationOuverte s(QStringLiteral("EURL"));
    e3_FrmBilanPassifApp d;
    d.charger();
    QVERIFY(!d.FraAssocie->isVisibleTo(&d));
    QVERIFY(d.TxtAutre->isEnabled());
    QCOMPARE(d.LblMontant->y(), 80);   // 1200 twips once the associates' frame is gone
    // Under one euro, a capital is neither spread nor stored.
    QTest::keyClicks(d.TxtAutre, QStringLiteral("0,5"));
    // Picking the five-year option with a total under 1 € is refused: the dialog checks option 0
    // again and keeps the year table hidden.
    d.OptApport[1]->click();
    QCOMPARE(s.dernier(), QStringLiteral("ATTENTION|Impossible pour un montant de 0,5 € dans le cas d'une EURL : le "
                                         "capital est d'au moins 1 €."));
    QVERIFY(d.OptApport[0]->isChecked());
    QVERIFY(!d.OptApport[1]->isChecked());
    QVERIFY(!d.FraTabAPP->isVisibleTo(&d));
    d.cmdvalidBilanP->click();
    // Validation refuses the same amount with its own wording, and the stored sum stays 0.
    QCOMPARE(s.dernier(), QStringLiteral("ATTENTION|Apport de 0,5 € impossible pour une EURL : le capital est d'au moins 1 €."));
    QCOMPARE(capital(s.ids.BIL_id).somme(), c("0"));

    // 5000 is a lawful capital, spread over five years: 5000 / 5 = 1000 a year.
    const int messages = s.nombreMessages();
    d.TxtAutre->setText(QStringLiteral("5000"));
    d.OptApport[1]->click();
    QCOMPARE(s.nombreMessages(), messages);
    QVERIFY(d.FraTabAPP->isVisibleTo(&d));
    // TxtVerse holds the five year boxes in order, so index 4 is year 5.
    QCOMPARE(d.TxtVerse[4]->text(), QStringLiteral("1000"));
    d.cmdvalidBilanP->click();
    QCOMPARE(s.nombreMessages(), messages);
    QCOMPARE(capital(s.ids.BIL_id).annee[0], c("1000"));
    QCOMPARE(capital(s.ids.BIL_id).annee[4], c("1000"));

    // A SARL whose associates bring 1 € in all spreads it too: 1 / 5 = 0,2 a year.
    SimulationOuverte s2(QStringLiteral("SARL"));
    e3_FrmBilanPassifApp d2;
    d2.charger();
    associe(d2, QStringLiteral("Anne"), QStringLiteral("1"), true);
    // The count is taken after the addition, because adding an associate already shows a message.
    const int messages2 = s2.nombreMessages();       // the associate's addition is told
    d2.OptApport[1]->click();
    QCOMPARE(s2.nombreMessages(), messages2);
    // 1 / 5 = 0,2 in each box; after storing, the five years add up to 1 again.
    QCOMPARE(d2.TxtVerse[0]->text(), QStringLiteral("0,2"));
    d2.cmdvalidBilanP->click();
    QCOMPARE(s2.nombreMessages(), messages2);
    QCOMPARE(capital(s2.ids.BIL_id).annee[4], c("0.2"));
    QCOMPARE(capital(s2.ids.BIL_id).somme(), c("1"));
}

// Each row pairs a legal form that has no associates frame with a total that must be stored
// without any message. The rows include 0 and values on either side of 7500 for EURL.
void TstApport::totauxAcceptes_data()
{
    QTest::addColumn<QString>("forme");
    QTest::addColumn<QString>("total");
    QTest::newRow("EURL 0") << "EURL" << "0";
    QTest::newRow("EURL 1") << "EURL" << "1";
    QTest::newRow("EURL 5000") << "EURL" << "5000";
    QTest::newRow("EURL 7499,99") << "EURL" << "7499,99";
    QTest::newRow("EURL 7500") << "EURL" << "7500";
    QTest::newRow("EURL 10000") << "EURL" << "10000";
    QTest::newRow("SNC 5000") << "SNC" << "5000";
    QTest::newRow("EI 300") << "Entreprise individuelle" << "300";
    QTest::newRow("PL 4999,99") << QString::fromUtf8("Profession libérale") << "4999,99";
}

// Types the total, chooses immediate payment and validates. Year 1 must then equal the total as
// Currency::parse reads it, and that parser accepts the comma forms used in the rows.
void TstApport::totauxAcceptes()
{
    QFETCH(QString, forme);
    QFETCH(QString, total);
    SimulationOuverte s(forme);
    e3_FrmBilanPassifApp d;
    d.charger();
    QVERIFY(!d.FraAssocie->isVisibleTo(&d));
    QTest::keyClicks(d.TxtAutre, total);
    d.OptApport[0]->click();
    d.cmdvalidBilanP->click();
    QCOMPARE(s.nombreMessages(), 0);
    QCOMPARE(capital(s.ids.BIL_id).annee[0], *Currency::parse(total));
}

void TstApport::formesSansAssocies()
{
    // Nothing typed, or no payment mode chosen: the fields are missing.
    SimulationOuverte s(QStringLiteral("SNC"));
    e3_FrmBilanPassifApp d;
    d.charger();
    // With nothing typed, validation reports missing fields. With a total but no option chosen,
    // the same message comes again, and there are exactly two messages.
    d.cmdvalidBilanP->click();
    QCOMPARE(s.dernier(), QStringLiteral("Message|Il faut remplir tous les champs."));
    QTest::keyClicks(d.TxtAutre, QStringLiteral("5000"));
    d.cmdvalidBilanP->click();
    QCOMPARE(s.dernier(), QStringLiteral("Message|Il faut remplir tous les champs."));
    QCOMPARE(s.nombreMessages(), 2);
    // A pasted text that is not an amount is refused, never read as 0.
    d.TxtAutre->setText(QStringLiteral("5000€"));
    d.OptApport[0]->click();
    d.cmdvalidBilanP->click();
    // The refusal quotes the text as it was entered, and nothing is stored.
    QVERIFY(s.dernier().contains(QStringLiteral("5000€")));
    QCOMPARE(capital(s.ids.BIL_id).somme(), c("0"));
}

void TstApport::repartitionSurCinqAns()
{
    SimulationOuverte s(QStringLiteral("EURL"));
    e3_FrmBilanPassifApp d;
    d.charger();
    // 7500 spread over five years fills each box with 7500 / 5 = 1500.
    QTest::keyClicks(d.TxtAutre, QStringLiteral("7500"));
    d.OptApport[1]->click();
    QVERIFY(d.FraTabAPP->isVisibleTo(&d));
    for (QLineEdit *t : d.TxtVerse)
        QCOMPARE(t->text(), QStringLiteral("1500"));   // 7500 / 5

    // 2000 + 2000 + 2000 + 1000 + 0 = 7000, not 7500.
    const char *annees[5] = {"2000", "2000", "2000", "1000", "0"};
    for (int i = 0; i < 5; ++i)
        d.TxtVerse[i]->setText(QString::fromLatin1(annees[i]));
    d.cmdvalidBilanP->click();
    // The sum of the years is shown with a narrow no-break space as the thousands separator. A
    // mismatch stores nothing.
    QCOMPARE(s.dernier(), QStringLiteral("Message :|Le montant total du capital apporté :7500 est différent de la somme des "
                                         "apports sur 5 ans : 7\u202f000."));
    QCOMPARE(capital(s.ids.BIL_id).somme(), c("0"));

    // 2000 + 2000 + 2000 + 1000 + 500 = 7500: stored year by year.
    d.TxtVerse[4]->setText(QStringLiteral("500"));
    d.cmdvalidBilanP->click();
    const Passif::LigneCapital l = capital(s.ids.BIL_id);
    QCOMPARE(l.annee[0], c("2000"));
    QCOMPARE(l.annee[3], c("1000"));
    QCOMPARE(l.annee[4], c("500"));

    // A split of a total that five does not divide: 10 001 / 5 = 2000,2 each, adding up again.
    SimulationOuverte s2(QStringLiteral("SARL"));
    e3_FrmBilanPassifApp d2;
    d2.charger();
    // The SARL total comes from the single associate. Option 1 then divides it by 5 and the stored
    // years add back to 10001.
    associe(d2, QStringLiteral("Anne"), QStringLiteral("10001"), true);
    d2.OptApport[1]->click();
    QCOMPARE(d2.TxtVerse[2]->text(), QStringLiteral("2000,2"));
    d2.cmdvalidBilanP->click();
    QCOMPARE(capital(s2.ids.BIL_id).annee[4], c("2000.2"));
    QCOMPARE(capital(s2.ids.BIL_id).somme(), c("10001"));
}

void TstApport::premiereAnneeAZero()
{
    // Option 1 with year 1 at "0": the whole total goes to year 1.
    SimulationOuverte s(QStringLiteral("SAS"));
    e3_FrmBilanPassifApp d;
    d.charger();
    associe(d, QStringLiteral("Anne"), QStringLiteral("9000"), true);
    // Setting year 1 to 0 after choosing the spread makes validation store the whole 9000 in year
    // 1. Year 2 is stored as 0 even though its box still holds a share.
    d.OptApport[1]->click();
    d.TxtVerse[0]->setText(QStringLiteral("0"));
    d.cmdvalidBilanP->click();
    const Passif::LigneCapital l = capital(s.ids.BIL_id);
    QCOMPARE(l.annee[0], c("9000"));
    QCOMPARE(l.annee[1], c("0"));
}

void TstApport::restaurationDuVersement_data()
{
    // Each row gives the years written directly, the total the dialog should show, and the option
    // expected to be checked: 0 for immediate, 1 for spread, -1 for neither.
    QTest::addColumn<QStringList>("annees");
    QTest::addColumn<QString>("total");
    QTest::addColumn<int>("option");   // -1 none
    QTest::newRow("integral") << QStringList{"7500", "0", "0", "0", "0"} << "7500" << 0;
    QTest::newRow("sur cinq ans") << QStringList{"1500", "1500", "1500", "1500", "1500"} << "7500" << 1;
    QTest::newRow("total nul") << QStringList{"0", "0", "0", "0", "0"} << "0" << -1;
    // a total of exactly 1 is shown as paid at incorporation, wherever it lies
    QTest::newRow("total de 1") << QStringList{"0", "1", "0", "0", "0"} << "1" << 0;
}

// The row is written before the dialog opens. charger() must reuse it, show the sum as the total,
// choose the option from how the years are filled, and fill the year boxes only for the spread
// option.
void TstApport::restaurationDuVersement()
{
    QFETCH(QStringList, annees);
    QFETCH(QString, total);
    QFETCH(int, option);
    SimulationOuverte s(QStringLiteral("SARL"));
    const int id = Passif::creerCapital(s.ids.BIL_id, Passif::CapitalPersonnel);
    Currency a[5];
    for (int i = 0; i < 5; ++i)
        a[i] = *Currency::parse(annees[i]);
    Passif::ecrireVersements(id, s.ids.BIL_id, a);

    e3_FrmBilanPassifApp d;
    d.charger();
    // The same id proves that no second row was created.
    QCOMPARE(VG.CAP_id, id);
    QCOMPARE(d.TxtAutre->text(), total);
    QCOMPARE(d.OptApport[0]->isChecked(), option == 0);
    QCOMPARE(d.OptApport[1]->isChecked(), option == 1);
    QCOMPARE(d.FraTabAPP->isVisibleTo(&d), option == 1);
    if (option == 1)
        for (int i = 0; i < 5; ++i)
            QCOMPARE(d.TxtVerse[i]->text(), annees[i]);
    QCOMPARE(s.nombreMessages(), 0);
}

void TstApport::supprimerAssocie()
{
    SimulationOuverte s;
    e3_FrmBilanPassifApp d;
    d.charger();
    associe(d, QStringLiteral("Anne"), QStringLiteral("6000"), true);
    associe(d, QStringLiteral("Bruno"), QStringLiteral("4000"), false);

    // A name that is not in the list gives a deletion error whose message starts with a fixed
    // prefix, and both rows remain.
    d.CboAsso->setEditText(QStringLiteral("Claire"));
    d.CmdSupprAsso->click();
    QVERIFY(s.dernier().startsWith(QStringLiteral("Message|Erreur de suppr ds ASSO.1 ")));
    QCOMPARE(Outils::compter(QStringLiteral("associe")), 2);

    // Chosen in the list, then deleted after Yes: the total follows.
    d.CboAsso->setCurrentIndex(1);
    d.CboAsso_Click(1);
    QCOMPARE(d.TxtMtAsso->text(), QStringLiteral("4000"));
    QVERIFY(!d.ChkGerant->isChecked());
    // No keeps Bruno. Yes then deletes him, the total drops to Anne's 6000, and both input boxes
    // are emptied.
    s.repondre({false});
    d.CmdSupprAsso->click();
    QCOMPARE(s.dernier(), QStringLiteral("Message :|Voulez-vous vraiment supprimer Bruno ?"));
    QCOMPARE(Outils::compter(QStringLiteral("associe")), 2);
    s.repondre({true});
    d.CmdSupprAsso->click();
    QCOMPARE(Outils::compter(QStringLiteral("associe")), 1);
    QCOMPARE(d.TxtAutre->text(), QStringLiteral("6000"));
    QVERIFY(d.CboAsso->currentText().isEmpty());
    QVERIFY(d.TxtMtAsso->text().isEmpty());

    // With the name box now empty, deletion reports missing fields.
    d.CmdSupprAsso->click();
    QCOMPARE(s.dernier(), QStringLiteral("Message|Il faut remplir tous les champs."));
}

void TstApport::nomAvecApostrophe()
{
    SimulationOuverte s;
    e3_FrmBilanPassifApp d;
    d.charger();
    // Typed, the apostrophe becomes a blank.
    associe(d, QStringLiteral("Jeanne d'Arc"), QStringLiteral("5000"), true);
    // Sql::valeur reads the first row only, which works because one associate exists at this
    // point.
    QCOMPARE(Sql::valeur(QStringLiteral("SELECT ASS_nom FROM associe")).toString(), QStringLiteral("Jeanne d Arc"));
    // Pasted, it is kept, stored and found again.
    d.CboAsso->setEditText(QStringLiteral("  Charles d'Artagnan "));
    d.TxtMtAsso->setText(QStringLiteral("3000"));
    d.CmdOkAsso->click();
    QCOMPARE(Outils::compter(QStringLiteral("associe"), QStringLiteral("ASS_nom"), QStringLiteral("Charles d'Artagnan")), 1);
    s.repondre({true});
    d.CboAsso->setEditText(QStringLiteral("Charles d'Artagnan"));
    d.TxtMtAsso->setText(QStringLiteral("3500"));
    d.CmdOkAsso->click();
    QCOMPARE(s.dernier(), QStringLiteral("Message :|Charles d'Artagnan existe déjà, voulez-vous modifier ses informations ?"));
    QCOMPARE(Outils::compter(QStringLiteral("associe")), 2);
    // The modification is found by the stored name. The total is 5000 + 3500 = 8500, with still
    // two rows.
    QCOMPARE(d.TxtAutre->text(), QStringLiteral("8500"));
}

// The amount typed first, then the name of a listed associate in other capitals, then a click on
// "ok": the modification asked is the one typed, not the stored amount brought back when the
// name box was left.
void TstApport::nomTapeApresLeMontant()
{
    SimulationOuverte s;
    e3_FrmBilanPassifApp d;
    d.charger();
    // Showing and activating the window, then waiting until it is active, lets the setFocus calls
    // below send real focus events.
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    associe(d, QStringLiteral("Jean Martin"), QStringLiteral("6000"), true);
    d.TxtMtAsso->setFocus();
    d.TxtMtAsso->clear();
    QTest::keyClicks(d.TxtMtAsso, QStringLiteral("4000"));
    d.CboAsso->setFocus();
    d.CboAsso->setEditText(QString());
    // The name is typed in other capitals while the new amount 4000 is still in its box.
    QTest::keyClicks(d.CboAsso->lineEdit(), QStringLiteral("JEAN MARTIN"));
    s.repondre({true});
    // A mouse click takes focus out of the name box before OK runs. The check then requires that
    // the typed 4000 is stored and shown as the total.
    QTest::mouseClick(d.CmdOkAsso, Qt::LeftButton);
    QCOMPARE(s.dernier(), QStringLiteral("Message :|JEAN MARTIN existe déjà, voulez-vous modifier ses informations ?"));
    QCOMPARE(Outils::compter(QStringLiteral("associe")), 1);
    QCOMPARE(montantSql(QStringLiteral("SELECT ASS_montant FROM associe")), c("4000"));
    QCOMPARE(d.TxtAutre->text(), QStringLiteral("4000"));
    d.TxtMtAsso->setFocus();
}

// A name typed that begins like an associate of the list stays as typed: a new associate.
void TstApport::nomDebutantCommeUnAutre()
{
    SimulationOuverte s;
    e3_FrmBilanPassifApp d;
    d.charger();
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    associe(d, QStringLiteral("Jean Martin"), QStringLiteral("6000"), true);
    // The editable combo has the focus while "Jean" is typed, so any completion toward "Jean
    // Martin" would take effect here. The test requires the short name to be added as a separate
    // associate.
    d.CboAsso->setFocus();
    associe(d, QStringLiteral("Jean"), QStringLiteral("4000"), false);
    QCOMPARE(s.dernier(), QStringLiteral("Message|L'associé Jean a bien été ajouté dans la liste."));
    QCOMPARE(Outils::compter(QStringLiteral("associe")), 2);
    QCOMPARE(d.TxtAutre->text(), QStringLiteral("10000"));
}

void TstApport::supprimerApport()
{
    SimulationOuverte s;
    // A stored 8000 and an added associate both have to disappear when the capital is deleted.
    ecrireCapital(s.ids.BIL_id, {"8000", "0", "0", "0", "0"});
    e3_FrmBilanPassifApp d;
    d.charger();
    QSignalSpy modifie(&d, &e3_FrmBilanPassifApp::passifModifie);
    associe(d, QStringLiteral("Anne"), QStringLiteral("8000"), true);
    s.repondre({false});
    // After No, the capital row is still there.
    d.CmdSupprApp->click();
    QCOMPARE(s.dernier(), QStringLiteral("Message :|Voulez-vous vraiment supprimer l'apport ?"));
    QCOMPARE(Outils::compter(QStringLiteral("capital")), 1);
    s.repondre({true});
    d.CmdSupprApp->click();
    // After Yes, the capital row and its associates are removed, and passifModifie is emitted
    // once.
    QCOMPARE(Outils::compter(QStringLiteral("capital")), 0);
    QCOMPARE(Outils::compter(QStringLiteral("associe")), 0);
    QCOMPARE(modifie.count(), 1);

    // The next opening creates an empty row again.
    e3_FrmBilanPassifApp d2;
    d2.charger();
    QCOMPARE(Outils::compter(QStringLiteral("capital")), 1);
    QVERIFY(d2.TxtAutre->text().isEmpty());
}

// Five yearly payments written by another tool, each one within range but too large to be added:
// the dialog opens, says so once, and keeps running.
void TstApport::anneesTropGrandesAAdditionner()
{
    SimulationOuverte s;
    // 3e18 ten-thousandths (3e14 euros) a year: five of them exceed the 9.22e18 an amount holds.
    VERIFIER_SQL(Sql::executer("INSERT INTO capital (CAP_BIL_id, CAP_TCA_id, CAP_annee1, CAP_annee2, CAP_annee3, CAP_annee4, "
                               "CAP_annee5) VALUES (?, 1, 3000000000000000000, 3000000000000000000, 3000000000000000000, "
                               "3000000000000000000, 3000000000000000000)", {s.ids.BIL_id}));
    e3_FrmBilanPassifApp d;
    d.charger();
    // Exactly one message is allowed, and reaching this line shows the sum did not stop the test.
    QCOMPARE(s.nombreMessages(), 1);
}

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstApport)
#include "tst_apport.moc"
