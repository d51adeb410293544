// Step 2 and its pricing dialogs, driven offscreen: typing into the boxes, the rows written and
// the totals shown.
#include "TestSupport.h"
#include "balance/d1_FrmBilanActif.h"
#include "balance/d2_FrmBilanActifInc.h"
#include "balance/d3_FrmBilanActifCor.h"
#include "balance/d4_FrmBilanActifFin.h"
#include "balance/d5_FrmBilanActifStkMat.h"
#include "balance/d6_FrmBilanActifStkPrd.h"
#include "balance/logic/ActifSaisie.h"
#include "shell/Messages.h"
#include "shell/ZoneCliquable.h"
#include "shell/a1_FrmMDI.h"
#include "shell/a3_FrmLaBarAKo.h"
#include "shell/b1_FrmDepart.h"
#include "shell/logic/Navigation.h"
#include "shell/logic/Simulation.h"
#include "storage/VG.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QToolButton>
#include <memory>

namespace {

Currency M(const QString &t) { return *Currency::parse(t); }

// Types into a box as a user does: everything selected, then the keys.
void saisir(QLineEdit *zone, const QString &texte)
{
    zone->setFocus();
    zone->selectAll();
    QTest::keyClicks(zone, texte);
}

void choisir(QComboBox *liste, const QString &texte)
{
    const int i = liste->findText(texte);
    QVERIFY(i >= 0);
    liste->setCurrentIndex(i);
    emit liste->activated(i);
}

// The rows of one kind of fixed assets: "name HT TTC tva".
QStringList immos(int genre)
{
    QStringList l;
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT IMO_nom, IMO_montantht, IMO_montantttc, IMO_tva FROM immo "
                                               "WHERE IMO_BIL_id = ? AND IMO_TIM_id = ? ORDER BY IMO_id"),
                                {VG.BIL_id, genre});
    while (q.next())
        l << QStringLiteral("%1 %2 %3 %4").arg(q.value(0).toString(), Base::monnaie(q.value(1)).toPlainString(),
                                                Base::monnaie(q.value(2)).toPlainString(), q.value(3).toString());
    return l;
}

QStringList stocks(const QString &type)
{
    QStringList l;
    for (const Actif::LigneStock &s : Actif::lireStocks(VG.BIL_id, type))
        l << QStringLiteral("%1 %2 %3 %4 %5").arg(s.nom, s.prixht.toPlainString(), s.total.toPlainString())
                 .arg(s.quantite).arg(s.taux.toDouble());
    return l;
}

} // namespace

class TstActif : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void prixHtEtTtc();
    void ouiNonSuitLeDernierPrix_data();
    void ouiNonSuitLeDernierPrix();
    void lignesLibresEtOrdre();
    void prixEcrits_data();
    void prixEcrits();
    void vehicule();
    void refusImmo();
    void financieres();
    void stockPrixEtTotal();
    void stockAutre();
    void stockChiffres_data();
    void stockChiffres();
    void stockTauxTape_data();
    void stockTauxTape();
    void stockValidation();
    void stockRefus_data();
    void stockRefus();
    void etape2();

private:
    BaseTemporaire *m_base = nullptr;
    Messages::Script m_script;
};

void TstActif::init()
{
    m_script = Messages::Script();
    Messages::installer(&m_script);
    m_base = new BaseTemporaire;
    VERIFIER_SQL(Outils::simulationCourante(Simulation::creer(QStringLiteral("Essai"), QDate(2026, 3, 2))));
}

void TstActif::cleanup()
{
    delete m_base;
    m_base = nullptr;
    Messages::installer(nullptr);
    VG.vider();
}

void TstActif::prixHtEtTtc()
{
    d2_FrmBilanActifInc d;
    d.charger();
    d.show();
    // A new simulation: the four standard lines, fixed, at 0, all with VAT; three free lines.
    QCOMPARE(d.nombreLignes(), 7);
    QCOMPARE(d.IMO_nom[0]->text(), QStringLiteral("Frais d établissement"));
    QCOMPARE(d.IMO_nom[3]->text(), QStringLiteral("Logiciels"));
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(d.IMO_nom[i]->isEnabled(), i >= 4);
        QVERIFY(d.Opt1[i]->isChecked());
        QCOMPARE(d.prixht[i]->text(), QStringLiteral("0"));
        QCOMPARE(d.prixttc[i]->text(), QStringLiteral("0"));
    }
    QCOMPARE(d.IMO_nom[4]->text(), QString());
    QCOMPARE(d.IMO_nom[1]->objectName(), QStringLiteral("IMO_nom(1)"));

    // 1000 x 1,196 = 1196.
    saisir(d.prixht[1], "1000");
    QCOMPARE(d.prixttc[1]->text(), QStringLiteral("1\u202f196,00"));
    QVERIFY(!d.Check[1]->isChecked());
    // 1196 / 1,196 = 1000.
    saisir(d.prixttc[2], "1196");
    QCOMPARE(d.prixht[2]->text(), QStringLiteral("1\u202f000,00"));
    QVERIFY(d.Check[2]->isChecked());
    // HT 2000, TTC 2392, VAT 392.
    QCOMPARE(d.TotalHT->text(), QStringLiteral("2\u202f000,00"));
    QCOMPARE(d.TotalTTC->text(), QStringLiteral("2\u202f392,00"));
    QCOMPARE(d.Total_TVA->text(), QStringLiteral("392,00"));
    // An emptied box shows 0 at once, and its line follows.
    d.prixht[1]->selectAll();
    QTest::keyClick(d.prixht[1], Qt::Key_Backspace);
    QCOMPARE(d.prixht[1]->text(), QStringLiteral("0"));
    QCOMPARE(d.prixttc[1]->text(), QStringLiteral("0,00"));
    // The decimal filter: a full stop becomes a comma, letters are refused.
    saisir(d.prixht[0], "12.5x");
    QCOMPARE(d.prixht[0]->text(), QStringLiteral("12,5"));
    QCOMPARE(d.prixttc[0]->text(), QStringLiteral("14,95"));   // 12,5 x 1,196 = 14,95
}

void TstActif::ouiNonSuitLeDernierPrix_data()
{
    QTest::addColumn<bool>("htSaisi");
    QTest::addColumn<QString>("htNon");
    QTest::addColumn<QString>("ttcNon");
    QTest::addColumn<QString>("htOui");
    QTest::addColumn<QString>("ttcOui");
    // HT typed: "non" makes TTC = HT; back to "oui": TTC = 1000 x 1,196.
    QTest::newRow("HT saisi") << true << "1000" << "1\u202f000,00" << "1000" << "1\u202f196,00";
    // TTC typed: "non" makes HT = TTC; back to "oui": HT = 1196 / 1,196.
    QTest::newRow("TTC saisi") << false << "1\u202f196,00" << "1196" << "1\u202f000,00" << "1196";
}

void TstActif::ouiNonSuitLeDernierPrix()
{
    QFETCH(bool, htSaisi);
    QFETCH(QString, htNon);
    QFETCH(QString, ttcNon);
    QFETCH(QString, htOui);
    QFETCH(QString, ttcOui);
    d2_FrmBilanActifInc d;
    d.charger();
    d.show();
    if (htSaisi)
        saisir(d.prixht[0], "1000");
    else
        saisir(d.prixttc[0], "1196");
    d.Opt2[0]->click();
    QCOMPARE(d.prixht[0]->text(), htNon);
    QCOMPARE(d.prixttc[0]->text(), ttcNon);
    d.Opt1[0]->click();
    QCOMPARE(d.prixht[0]->text(), htOui);
    QCOMPARE(d.prixttc[0]->text(), ttcOui);
}

void TstActif::lignesLibresEtOrdre()
{
    {
        d2_FrmBilanActifInc d;
        d.charger();
        d.show();
        saisir(d.prixht[0], "100");
        saisir(d.IMO_nom[4], "  Brevet  ");
        saisir(d.prixht[4], "50");
        // No name: counts on screen, so "Valider" refuses it rather than drop it.
        saisir(d.prixht[5], "70");
        saisir(d.IMO_nom[6], "Site web");
        d.Opt2[6]->click();
        saisir(d.prixht[6], "30");
        // HT 100 + 50 + 70 + 30 = 250; TTC 119,60 + 59,80 + 83,72 + 30 = 293,12.
        QCOMPARE(d.TotalHT->text(), QStringLiteral("250,00"));
        QCOMPARE(d.TotalTTC->text(), QStringLiteral("293,12"));
        QCOMPARE(d.Total_TVA->text(), QStringLiteral("43,12"));
        d.Command1->click();
        QVERIFY(d.result() != QDialog::Accepted);
        QCOMPARE(m_script.appels.size(), 1);
        QCOMPARE(m_script.appels[0].titre, QStringLiteral("Attention !"));
        QCOMPARE(m_script.appels[0].texte,
                 QStringLiteral("La ligne 6 a un montant mais pas de nom : nommez-la ou effacez son montant."));
        QCOMPARE(d.focusWidget(), d.IMO_nom[5]);
        VERIFIER_SQL(QVERIFY(!immos(1).join(QLatin1Char('|')).contains(QStringLiteral("Brevet"))));
        // Its amount cleared, the line is no longer counted and the others are kept.
        saisir(d.prixht[5], "0");
        // HT 100 + 50 + 30 = 180; TTC 119,60 + 59,80 + 30 = 209,40.
        QCOMPARE(d.TotalHT->text(), QStringLiteral("180,00"));
        QCOMPARE(d.TotalTTC->text(), QStringLiteral("209,40"));
        d.Command1->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(m_script.appels.size(), 1);
    }
    VERIFIER_SQL(QCOMPARE(immos(1), QStringList({"Frais d établissement 100 119.6 1", "Fond commercial 0 0 1",
                                                 "Droit au bail 0 0 1", "Logiciels 0 0 1", "Brevet 50 59.8 1",
                                                 "Site web 30 30 0"})));
    // Reopened, the lines come back in the same order.
    d2_FrmBilanActifInc d;
    d.charger();
    QCOMPARE(d.IMO_nom[4]->text(), QStringLiteral("Brevet"));
    QCOMPARE(d.IMO_nom[5]->text(), QStringLiteral("Site web"));
    QCOMPARE(d.prixht[5]->text(), QStringLiteral("30"));
    QVERIFY(d.Opt2[5]->isChecked());
    QCOMPARE(d.IMO_nom[6]->text(), QString());
    QCOMPARE(d.TotalHT->text(), QStringLiteral("180,00"));
    // Closing without validating writes nothing.
    saisir(d.prixht[0], "999");
    d.reject();
    VERIFIER_SQL(QCOMPARE(immos(1).first(), QStringLiteral("Frais d établissement 100 119.6 1")));
}

// The intangible dialog writes its prices rounded to cents, the tangible one as they stand in
// the boxes. HT 10,125 with VAT: TTC 10,125 x 1,196 = 12,1095, shown 12,11.
void TstActif::prixEcrits_data()
{
    QTest::addColumn<int>("genre");
    QTest::addColumn<QString>("ecrit");
    QTest::newRow("incorporelles") << 1 << "10.12 12.11";    // 10,125 to cents, half to even
    QTest::newRow("corporelles") << 2 << "10.125 12.11";
}

void TstActif::prixEcrits()
{
    QFETCH(int, genre);
    QFETCH(QString, ecrit);
    {
        std::unique_ptr<d_DialogueImmo> d;
        if (genre == 1)
            d.reset(new d2_FrmBilanActifInc);
        else
            d.reset(new d3_FrmBilanActifCor);
        d->charger();
        d->show();
        saisir(d->prixht[0], "10,125");
        QCOMPARE(d->prixttc[0]->text(), QStringLiteral("12,11"));
        d->Command1->click();
        QCOMPARE(d->result(), int(QDialog::Accepted));
    }
    VERIFIER_SQL(const QString premiere = immos(genre).first();
                 QCOMPARE(premiere.section(QLatin1Char(' '), -3, -2), ecrit));
}

void TstActif::vehicule()
{
    {
        d3_FrmBilanActifCor d;
        d.charger();
        d.show();
        QCOMPARE(d.nombreLignes(), 10);
        QCOMPARE(d.IMO_nom[5]->text(), QStringLiteral("Telephone, internet"));
        QVERIFY(!d.IMO_nom[5]->isEnabled());
        // The list shows the first kind, a tourism vehicle; the line keeps its stored name until a
        // choice, and a new simulation's line bears no VAT, as the list shows.
        QCOMPARE(d.Combo1->currentText(), QStringLiteral("Véhicule de tourisme"));
        QCOMPARE(d.IMO_nom[6]->text(), QStringLiteral("Véhicule"));
        QVERIFY(d.Opt2[6]->isChecked());
        QVERIFY(d.IMO_nom[7]->isEnabled());
        saisir(d.prixht[6], "10000");
        QCOMPARE(d.prixttc[6]->text(), QStringLiteral("10\u202f000,00"));
        d.Opt1[6]->click();
        QCOMPARE(d.prixttc[6]->text(), QStringLiteral("11\u202f960,00"));
        choisir(d.Combo1, QStringLiteral("Véhicule de tourisme"));
        QCOMPARE(d.IMO_nom[6]->text(), QStringLiteral("Véhicule de tourisme"));
        QVERIFY(d.Opt2[6]->isChecked());
        QCOMPARE(d.prixht[6]->text(), QStringLiteral("10000"));
        QCOMPARE(d.prixttc[6]->text(), QStringLiteral("10\u202f000,00"));
        choisir(d.Combo1, QStringLiteral("Véhicule utilitaire"));
        QVERIFY(d.Opt1[6]->isChecked());
        QCOMPARE(d.prixttc[6]->text(), QStringLiteral("11\u202f960,00"));
        d.Picture1->clic();
        QCOMPARE(m_script.appels.size(), 1);
        QCOMPARE(m_script.appels[0].titre, QStringLiteral("Véhicule particulier / Véhicule utilitaire"));
        QVERIFY(m_script.appels[0].texte.endsWith(QStringLiteral("(TVA déductible sur immobilisation).")));
        d.Command1->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    VERIFIER_SQL(QCOMPARE(immos(2).at(6), QStringLiteral("Véhicule utilitaire 10000 11960 1")); QCOMPARE(immos(2).size(), 7));
    // Reopened, the list shows the kind chosen.
    d3_FrmBilanActifCor d;
    d.charger();
    QCOMPARE(d.Combo1->currentText(), QStringLiteral("Véhicule utilitaire"));
    QVERIFY(d.Opt1[6]->isChecked());
}

void TstActif::refusImmo()
{
    const QStringList avant = immos(2);
    d3_FrmBilanActifCor d;
    d.charger();
    d.show();
    saisir(d.prixht[0], "500");
    // A name longer than the column (100 characters).
    saisir(d.IMO_nom[7], QString(101, 'a'));
    d.Command1->click();
    QCOMPARE(m_script.appels.size(), 1);
    QCOMPARE(m_script.appels[0].titre, QStringLiteral("Attention !"));
    QVERIFY(m_script.appels[0].texte.contains(QStringLiteral("ligne 8")));
    QVERIFY(d.isVisible());
    // A pasted text that is not a number.
    d.IMO_nom[7]->setText(QStringLiteral("Four"));
    d.prixttc[7]->setText(QStringLiteral("12a"));   // as pasted: no filter
    QCOMPARE(d.prixht[7]->text(), QStringLiteral("0"));   // nothing computed from it
    d.Command1->click();
    QCOMPARE(m_script.appels.size(), 2);
    QVERIFY(m_script.appels[1].texte.contains(QStringLiteral("« 12a »")));
    QVERIFY(d.isVisible());
    // An HT price whose TTC does not fit an amount (800 000 000 000 000 x 1,196): the TTC box
    // still shows the price of the keys before, which must not be stored with it.
    saisir(d.prixttc[7], "0");
    saisir(d.prixht[7], "800000000000000");
    d.Command1->click();
    QCOMPARE(m_script.appels.size(), 3);
    QVERIFY2(m_script.appels[2].texte.contains(QStringLiteral("trop grand")), qPrintable(m_script.appels[2].texte));
    QVERIFY(d.isVisible());
    VERIFIER_SQL(QCOMPARE(immos(2), avant));
}

void TstActif::financieres()
{
    {
        d4_FrmBilanActifFin d;
        d.charger();
        d.show();
        QCOMPARE(d.Actions->text(), QStringLiteral("0"));
        QCOMPARE(d.Caution->text(), QStringLiteral("0"));
        saisir(d.Caution, "1500,5");
        d.Actions->setText(QStringLiteral("abc"));   // pasted
        d.Command1->click();
        QCOMPARE(m_script.appels.size(), 1);
        QVERIFY(m_script.appels[0].texte.contains(QStringLiteral("Titres de participation (actions)")));
        // An empty box counts as 0.
        d.Actions->clear();
        d.Command1->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    VERIFIER_SQL(QCOMPARE(immos(3), QStringList({"Titres de participation (actions) 0 0 ", "Caution pour local 0 1500.5 "})));
    d4_FrmBilanActifFin d;
    d.charger();
    QCOMPARE(d.Caution->text(), QStringLiteral("1\u202f500,5"));
    // With a treasury of 500 000 000 000 000, another 500 000 000 000 000 would make asset
    // totals too large to add: refused, nothing written.
    VERIFIER_SQL(Actif::enregistrerTresorerie(VG.BIL_id, M("500000000000000")));
    saisir(d.Actions, "500000000000000");
    d.Command1->click();
    QCOMPARE(m_script.appels.size(), 2);
    QVERIFY2(m_script.appels[1].texte.contains(QStringLiteral("trop grands")), qPrintable(m_script.appels[1].texte));
    QVERIFY(d.result() != QDialog::Accepted);
    VERIFIER_SQL(QCOMPARE(immos(3), QStringList({"Titres de participation (actions) 0 0 ", "Caution pour local 0 1500.5 "})));
}

void TstActif::stockPrixEtTotal()
{
    d5_FrmBilanActifStkMat d;
    d.charger();
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("Stock - Matières premières"));
    QCOMPARE(d.Titre->text(), QStringLiteral("Stock de matières premières"));
    QCOMPARE(d.Qtte[0]->currentText(), QStringLiteral("1"));
    QCOMPARE(d.Montanttva[0]->currentText(), QStringLiteral("19,6"));
    QCOMPARE(d.Qtte[3]->objectName(), QStringLiteral("Qtte(3)"));

    // 10 x 3 at 19,6 %: total 3 x 11,96 = 35,88; HT 30, VAT 5,88.
    saisir(d.Nom[0], "Farine");
    saisir(d.prixht[0], "10");
    QCOMPARE(d.prixttc[0]->text(), QStringLiteral("11,96"));
    choisir(d.Qtte[0], "3");
    QCOMPARE(d.prixttc[0]->text(), QStringLiteral("35,88"));
    QCOMPARE(d.TotalHT->text(), QStringLiteral("30,00"));
    QCOMPARE(d.TotalTTC->text(), QStringLiteral("35,88"));
    QCOMPARE(d.Total_TVA->text(), QStringLiteral("5,88"));
    // Rate 5,5 %: the total follows the unit price, 3 x 10 x 1,055 = 31,65.
    choisir(d.Montanttva[0], "5,5");
    QCOMPARE(d.prixttc[0]->text(), QStringLiteral("31,65"));
    QCOMPARE(d.prixht[0]->text(), QStringLiteral("10"));

    // Total typed: 119,6 at 19,6 % for 1 gives the unit price 100.
    saisir(d.prixttc[1], "119,6");
    QCOMPARE(d.prixht[1]->text(), QStringLiteral("100,00"));
    QVERIFY(d.Check[1]->isChecked());
    // The quantity typed: the unit price follows the total, 119,6 / 1,196 / 2 = 50.
    saisir(d.Qtte[1]->lineEdit(), "2");
    QCOMPARE(d.prixht[1]->text(), QStringLiteral("50,00"));
    QCOMPARE(d.prixttc[1]->text(), QStringLiteral("119,6"));
    // A quantity emptied shows 0; the total stays, the unit price waits for a quantity.
    d.Qtte[1]->lineEdit()->selectAll();
    QTest::keyClick(d.Qtte[1]->lineEdit(), Qt::Key_Backspace);
    QCOMPARE(d.Qtte[1]->currentText(), QStringLiteral("0"));
    QCOMPARE(d.prixht[1]->text(), QStringLiteral("50,00"));
    QCOMPARE(d.prixttc[1]->text(), QStringLiteral("119,6"));

    // Rate 0: total = unit price x quantity.
    saisir(d.Montanttva[2]->lineEdit(), "0");
    saisir(d.prixht[2], "12,5");
    choisir(d.Qtte[2], "4");
    QCOMPARE(d.prixttc[2]->text(), QStringLiteral("50"));
    // An empty rate counts as none and shows 0 once the line is recomputed.
    d.Montanttva[3]->lineEdit()->clear();
    saisir(d.prixht[3], "7");
    QCOMPARE(d.prixttc[3]->text(), QStringLiteral("7"));
    QCOMPARE(d.Montanttva[3]->currentText(), QStringLiteral("0"));
}

void TstActif::stockAutre()
{
    d6_FrmBilanActifStkPrd d;
    d.charger();
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("Stock - Marchandises ou produits"));
    saisir(d.prixht[0], "10");
    choisir(d.Qtte[0], "3");
    QCOMPARE(d.prixttc[0]->text(), QStringLiteral("35,88"));
    // "Autre" empties the rate box and leaves the line until a rate is typed.
    choisir(d.Montanttva[0], "Autre");
    QCOMPARE(d.Montanttva[0]->currentText(), QString());
    QCOMPARE(d.prixttc[0]->text(), QStringLiteral("35,88"));
    // 3 x 10 x 1,10 = 33.
    QTest::keyClicks(d.Montanttva[0]->lineEdit(), "10");
    QCOMPARE(d.prixttc[0]->text(), QStringLiteral("33"));
    QCOMPARE(d.Montanttva[0]->count(), 4);   // typing adds nothing to the list
}

// Figures of a line worked by hand; "total" marks the line total typed in place of the unit
// price.
void TstActif::stockChiffres_data()
{
    QTest::addColumn<bool>("total");
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("quantite");
    QTest::addColumn<QString>("taux");
    QTest::addColumn<QString>("calcule");
    QTest::addColumn<QString>("ht");
    QTest::addColumn<QString>("ttc");
    QTest::addColumn<QString>("tva");
    // 3 x 10,01 x 1,196 = 35,91588, kept to four decimals; HT 30,03; VAT 35,92 - 30,03.
    QTest::newRow("prix 10,01") << false << "10,01" << "3" << "19,6" << "35,9159" << "30,03" << "35,92" << "5,89";
    // 100 / 1,026 / 3 = 32,4886...; HT 3 x 32,49 = 97,47; VAT 100 - 97,47.
    QTest::newRow("total à 2,6") << true << "100" << "3" << "2,6" << "32,49" << "97,47" << "100,00" << "2,53";
}

void TstActif::stockChiffres()
{
    QFETCH(bool, total);
    QFETCH(QString, saisi);
    QFETCH(QString, quantite);
    QFETCH(QString, taux);
    QFETCH(QString, calcule);
    QFETCH(QString, ht);
    QFETCH(QString, ttc);
    QFETCH(QString, tva);
    d5_FrmBilanActifStkMat d;
    d.charger();
    d.show();
    choisir(d.Montanttva[4], taux);
    saisir(d.Qtte[4]->lineEdit(), quantite);
    saisir(total ? d.prixttc[4] : d.prixht[4], saisi);
    QCOMPARE((total ? d.prixht[4] : d.prixttc[4])->text(), calcule);
    QCOMPARE(d.TotalHT->text(), ht);
    QCOMPARE(d.TotalTTC->text(), ttc);
    QCOMPARE(d.Total_TVA->text(), tva);
}

// A rate typed that begins like one of the list ("5" and "5,5") stays as typed.
void TstActif::stockTauxTape_data()
{
    QTest::addColumn<QString>("taux");
    QTest::addColumn<QString>("total");
    QTest::newRow("5") << "5" << "105";      // 100 x 1,05
    QTest::newRow("1") << "1" << "101";      // 100 x 1,01
    QTest::newRow("2") << "2" << "102";      // 100 x 1,02
    QTest::newRow("19") << "19" << "119";    // 100 x 1,19
}

void TstActif::stockTauxTape()
{
    QFETCH(QString, taux);
    QFETCH(QString, total);
    d5_FrmBilanActifStkMat d;
    d.charger();
    d.show();
    d.activateWindow();   // the box has the focus, as when a user types into it
    QVERIFY(QTest::qWaitForWindowActive(&d));
    saisir(d.prixht[0], "100");
    saisir(d.Montanttva[0]->lineEdit(), taux);
    QCOMPARE(d.Montanttva[0]->currentText(), taux);
    QCOMPARE(d.prixttc[0]->text(), total);
}

void TstActif::stockValidation()
{
    {
        d6_FrmBilanActifStkPrd d;
        d.charger();
        d.show();
        saisir(d.Nom[0], "Pain");
        saisir(d.prixht[0], "50");
        choisir(d.Qtte[0], "2");
        choisir(d.Montanttva[0], "5,5");
        // No name: counts on screen, so "Valider" refuses it rather than drop it.
        saisir(d.prixht[1], "1000");
        saisir(d.Nom[2], "Sel");   // a name and zero amounts: kept
        // HT 100 + 1000 = 1100; TTC 105,5 + 1196 = 1301,5; VAT 201,5.
        QCOMPARE(d.TotalHT->text(), QStringLiteral("1\u202f100,00"));
        QCOMPARE(d.Total_TVA->text(), QStringLiteral("201,50"));
        d.Command1->click();
        QVERIFY(d.result() != QDialog::Accepted);
        QCOMPARE(m_script.appels.size(), 1);
        QCOMPARE(m_script.appels[0].texte,
                 QStringLiteral("La ligne 2 a un montant mais pas de nom : nommez-la ou effacez son montant."));
        QCOMPARE(d.focusWidget(), d.Nom[1]);
        // Its price cleared, the total follows (0) and the line no longer counts: HT 100, VAT 5,5.
        saisir(d.prixht[1], "0");
        QCOMPARE(d.TotalHT->text(), QStringLiteral("100,00"));
        QCOMPARE(d.Total_TVA->text(), QStringLiteral("5,50"));
        d.Command1->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    VERIFIER_SQL(QCOMPARE(stocks("2"), QStringList({"Pain 50 105.5 2 5.5", "Sel 0 0 1 19.6"}));
                 QCOMPARE(stocks("1"), QStringList()));
    d6_FrmBilanActifStkPrd d;
    d.charger();
    QCOMPARE(d.Nom[1]->text(), QStringLiteral("Sel"));
    QCOMPARE(d.Montanttva[0]->currentText(), QStringLiteral("5,5"));
    QCOMPARE(d.Qtte[0]->currentText(), QStringLiteral("2"));
    QCOMPARE(d.prixttc[0]->text(), QStringLiteral("105,5"));
    QCOMPARE(d.TotalHT->text(), QStringLiteral("100,00"));
}

void TstActif::stockRefus_data()
{
    QTest::addColumn<int>("cas");
    QTest::addColumn<QString>("message");
    QTest::newRow("nom trop long") << 0 << "trop longue";
    QTest::newRow("quantité nulle, total saisi") << 1 << "quantité de la ligne 1 est nulle";
    QTest::newRow("taux vide") << 2 << "taux de TVA de la ligne 1";
    QTest::newRow("prix collé") << 3 << "« 3x »";
    // 900 000 000 000 x 2000 does not fit an amount.
    QTest::newRow("montant trop grand") << 4 << "trop grands";
    // 800 000 000 000 000 x 1,196 does not fit: the total box keeps the figure of the keys
    // before, which must not be stored.
    QTest::newRow("total trop grand") << 5 << "trop grand";
}

void TstActif::stockRefus()
{
    QFETCH(int, cas);
    QFETCH(QString, message);
    VERIFIER_SQL(Actif::enregistrerStocks(VG.BIL_id, "1", {{"Vieux", M("1"), M("1"), 1, 0.0}}));
    d5_FrmBilanActifStkMat d;
    d.charger();
    d.show();
    saisir(d.Nom[1], "Farine");
    saisir(d.prixht[1], "10");
    switch (cas) {
    case 0: saisir(d.Nom[0], QString(21, 'x')); break;
    case 1:
        saisir(d.prixttc[0], "50");
        saisir(d.Qtte[0]->lineEdit(), "0");
        break;
    case 2:
        choisir(d.Montanttva[0], "Autre");
        break;
    case 3: d.prixht[0]->setText(QStringLiteral("3x")); break;
    case 4:
        saisir(d.prixht[0], "900000000000");
        saisir(d.Qtte[0]->lineEdit(), "2000");
        break;
    case 5:
        choisir(d.Montanttva[0], "19,6");
        saisir(d.prixht[0], "800000000000000");
        break;
    }
    d.Command1->click();
    QCOMPARE(m_script.appels.size(), 1);
    QVERIFY2(m_script.appels[0].texte.contains(message), qPrintable(m_script.appels[0].texte));
    QVERIFY(d.result() != QDialog::Accepted);
    VERIFIER_SQL(QCOMPARE(stocks("1"), QStringList({"Vieux 1 1 1 0"})));
}

void TstActif::etape2()
{
    delete m_base;   // the main window opens its own file
    m_base = nullptr;
    QTemporaryDir dossier;
    auto *w = new a1_FrmMDI(dossier.filePath("Ventorel.mdb"));
    w->resize(1280, 900);
    w->show();
    m_script.saisies << QStringLiteral("Actif");
    QVERIFY(w->depart()->CmdNewPjt_Click());
    QApplication::processEvents();
    VERIFIER_SQL(Sql::executer("UPDATE projet SET PJT_drapeau = 2 WHERE PJT_id = ?", {VG.PJT_id}));
    a3_FrmLaBarAKo *barre = w->barre();
    barre->Image3_Click(2);
    auto *e = qobject_cast<d1_FrmBilanActif *>(barre->ecran());
    QVERIFY(e);
    // A new simulation: 0,00 everywhere.
    for (QLabel *l : {e->IMO_inc_txt, e->IMO_cor_txt, e->IMO_fin_txt, e->STK_ht_txt1, e->STK_ht_txt2, e->STK_ht_txt})
        QCOMPARE(l->text(), QStringLiteral("0,00"));
    QCOMPARE(e->txtGetNomP->text(), QStringLiteral("0,00"));
    QCOMPARE(e->Total_txt1->text(), QStringLiteral("0"));
    QVERIFY(e->Imprimer->isHidden());
    e->Picture2->clic();
    QCOMPARE(m_script.appels.last().titre, QStringLiteral("Trésorerie de sécurité"));
    QCOMPARE(m_script.appels.last().texte,
             QStringLiteral("Afin de pallier d'éventuels problèmes de trésorerie il est souhaitable dès le départ\n"
                            "de constituer une trésorerie de sécurité qui peut s'élever à 3 mois de frais fixes."));

    // The intangible dialog opens over the step, which waits; validating refreshes the step.
    e->Command1->click();
    auto *d2 = w->findChild<d2_FrmBilanActifInc *>();
    QVERIFY(d2);
    QCOMPARE(d2->windowModality(), Qt::WindowModal);
    saisir(d2->prixht[3], "1000");
    d2->Command1->click();
    QApplication::processEvents();
    QCOMPARE(e->IMO_inc_txt->text(), QStringLiteral("1\u202f000,00"));
    QCOMPARE(e->TVA_imo->text(), QStringLiteral("196"));
    // Stocks: 3 x 10 at 19,6 % and 2 x 50 at 5,5 %.
    e->Command4->click();
    auto *d5 = w->findChild<d5_FrmBilanActifStkMat *>();
    QVERIFY(d5);
    saisir(d5->Nom[0], "Farine");
    saisir(d5->prixht[0], "10");
    choisir(d5->Qtte[0], "3");
    d5->Command1->click();
    QApplication::processEvents();
    e->Command5->click();
    auto *d6 = w->findChild<d6_FrmBilanActifStkPrd *>();
    QVERIFY(d6);
    saisir(d6->Nom[0], "Pain");
    saisir(d6->prixht[0], "50");
    choisir(d6->Qtte[0], "2");
    choisir(d6->Montanttva[0], "5,5");
    d6->Command1->click();
    QApplication::processEvents();
    QCOMPARE(e->STK_ht_txt1->text(), QStringLiteral("30,00"));
    QCOMPARE(e->STK_ht_txt2->text(), QStringLiteral("100,00"));
    QCOMPARE(e->STK_ht_txt->text(), QStringLiteral("130,00"));
    QCOMPARE(e->TVA_biens->text(), QStringLiteral("11,38"));
    // 1000 + 130 + 196 + 11,38
    QCOMPARE(e->Total_txt1->text(), QStringLiteral("1\u202f337,38"));

    // Treasury: a pasted text is refused and nothing moves.
    e->txtGetNomP->setText(QStringLiteral("5 000 €"));
    const int appels = int(m_script.appels.size());
    e->PctApres->click();
    QCOMPARE(m_script.appels.size(), appels + 1);
    QCOMPARE(barre->ecran(), e);
    VERIFIER_SQL(QCOMPARE(Navigation::lireDrapeau(VG.PJT_id), 2));
    // The largest amount, added to the assets above, does not fit a total: refused the same way.
    saisir(e->txtGetNomP, "922337203685477");
    e->PctApres->click();
    QCOMPARE(m_script.appels.size(), appels + 2);
    QVERIFY2(m_script.appels.last().texte.contains(QStringLiteral("trop grand")), qPrintable(m_script.appels.last().texte));
    QCOMPARE(barre->ecran(), e);
    VERIFIER_SQL(QCOMPARE(Navigation::lireDrapeau(VG.PJT_id), 2);
                 QCOMPARE(Actif::lireTresorerie(VG.BIL_id), Currency()));
    // 5000 typed, then on: one treasury line of 5000, flag 3, step 3 shown.
    saisir(e->txtGetNomP, "5000");
    e->PctApres->click();
    QApplication::processEvents();
    VERIFIER_SQL(QCOMPARE(Navigation::lireDrapeau(VG.PJT_id), 3);
                 QCOMPARE(Outils::compter("immo", "IMO_TIM_id", 4), 1);
                 QCOMPARE(Actif::lireTresorerie(VG.BIL_id), M("5000")));
    QCOMPARE(barre->indexprec, 3);
    // Back on step 2 the treasury counts in the total: 1337,38 + 5000.
    barre->Image3_Click(2);
    e = qobject_cast<d1_FrmBilanActif *>(barre->ecran());
    QVERIFY(e);
    QCOMPARE(e->txtGetNomP->text(), QStringLiteral("5\u202f000,00"));
    QCOMPARE(e->TRS_txt->text(), QStringLiteral("5\u202f000"));
    QCOMPARE(e->Total_txt1->text(), QStringLiteral("6\u202f337,38"));
    // Typed as 12000, the amount is shown like the others once the box is left.
    e->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(e->window()));
    saisir(e->txtGetNomP, "12000");
    QCOMPARE(e->txtGetNomP->text(), QStringLiteral("12000"));
    QTest::keyClick(e->txtGetNomP, Qt::Key_Tab);
    QVERIFY(!e->txtGetNomP->hasFocus());
    QCOMPARE(e->txtGetNomP->text(), QStringLiteral("12\u202f000,00"));
    // Typed and left backwards: kept as well, the flag left at 3.
    saisir(e->txtGetNomP, "1");
    e->PctAvant->click();
    QApplication::processEvents();
    QCOMPARE(barre->indexprec, 1);
    VERIFIER_SQL(QCOMPARE(Actif::lireTresorerie(VG.BIL_id), M("1"));
                 QCOMPARE(Navigation::lireDrapeau(VG.PJT_id), 3));
    delete w;
    Base::fermer();
}

QTEST_MAIN(TstActif)
#include "tst_actif.moc"
