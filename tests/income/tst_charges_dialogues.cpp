// The three charge dialogs of step 6 (purchases, external services, taxes), driven through their
// boxes and "Valider": the lines they write, the total that follows the boxes, what they refuse,
// and texts that are shown whole. Expected figures are worked by hand in the comments.
#include "TestSupport.h"
#include "income/g1a_FrmCpteResCha.h"
#include "income/g1b_FrmCpteResChaFou.h"
#include "income/g1c_FrmCpteResChaServ.h"
#include "income/g1d_FrmCpteResChaImp.h"
#include "income/logic/Charges.h"
#include "shell/Messages.h"
#include "shell/a1_FrmMDI.h"
#include "shell/a3_FrmLaBarAKo.h"
#include "shell/logic/Simulation.h"
#include "storage/VG.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

namespace {

Currency ligne(const QString &nom)
{
    return Base::monnaie(Sql::valeur(QStringLiteral("SELECT CHA_montant FROM charge WHERE CHA_nom = ? AND CHA_CDR_id = ?;"),
                                     {nom, VG.CDR_id}));
}

g1_DialogueCharges *creer(const QString &genre)
{
    g1_DialogueCharges *d = nullptr;
    if (genre == "achats")
        d = new g1b_FrmCpteResChaFou;
    else if (genre == "services")
        d = new g1c_FrmCpteResChaServ;
    else
        d = new g1d_FrmCpteResChaImp;
    d->charger();
    d->show();
    return d;
}

// "Valider" is Command6 in the purchases and services dialogs, Command2 in the taxes dialog.
QPushButton *valider(QWidget *d)
{
    if (auto *b = d->findChild<QPushButton *>(QStringLiteral("Command6")))
        return b;
    return d->findChild<QPushButton *>(QStringLiteral("Command2"));
}

QLineEdit *zone(QWidget *d, const char *nom) { return d->findChild<QLineEdit *>(QString::fromLatin1(nom)); }

// Typed over what the box holds, key by key through its filter; or pasted.
void entrer(QLineEdit *z, const QString &texte, bool tape = true)
{
    z->setFocus();
    z->selectAll();
    if (tape)
        QTest::keyClicks(z, texte);
    else
        z->insert(texte);
}

} // namespace

class TstChargesDialogues : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void achatsValidesEtRelus();
    void saisies_data();
    void saisies();
    void totalDesLignes();
    void fermerSansValider();
    void textesEntiers_data();
    void textesEntiers();
    void depuisLEtape();

private:
    std::unique_ptr<BaseTemporaire> m_base;
    Messages::Script m_script;
};

void TstChargesDialogues::init()
{
    m_base = std::make_unique<BaseTemporaire>();
    QVERIFY(m_base->ouverture.reussie());
    VERIFIER_SQL({
        Outils::simulationCourante(Simulation::creer(QStringLiteral("Essai"), QDate(2026, 1, 1)));
        Charges::CreerLignesCharges(VG.CDR_id);
    });
    m_script = Messages::Script();
    Messages::installer(&m_script);
}

void TstChargesDialogues::cleanup()
{
    Messages::installer(nullptr);
    m_base.reset();
}

// Water 120 and electricity 300, the three supplies left at 0: the purchases total 420,00, in the
// dialog as on the charges step; reopening shows the stored amounts.
void TstChargesDialogues::achatsValidesEtRelus()
{
    std::unique_ptr<g1_DialogueCharges> d(creer("achats"));
    QCOMPARE(d->windowTitle(), QStringLiteral("Achats divers"));
    for (const char *nom : {"Text2", "Text5", "Text4", "Text3", "Text6"})
        QCOMPARE(zone(d.get(), nom)->text(), QStringLiteral("0"));
    entrer(zone(d.get(), "Text2"), QStringLiteral("120"));
    entrer(zone(d.get(), "Text5"), QStringLiteral("300"));
    QCOMPARE(d->TotalHT->text(), QStringLiteral("420,00"));
    valider(d.get())->click();
    QVERIFY(m_script.appels.isEmpty());
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(d->totalValide(), c("420"));
    VERIFIER_SQL({
        QCOMPARE(ligne(QStringLiteral("CHA_eau")), c("120"));
        QCOMPARE(ligne(QStringLiteral("CHA_electricite")), c("300"));
        QCOMPARE(ligne(QStringLiteral("CHA_fournitureEntretien")), Currency());
        QCOMPARE(Charges::resume(VG.CDR_id).achats, c("420"));
        QCOMPARE(Charges::resume(VG.CDR_id).services, Currency());
    });

    std::unique_ptr<g1_DialogueCharges> relu(creer("achats"));
    QCOMPARE(zone(relu.get(), "Text2")->text(), QStringLiteral("120"));
    QCOMPARE(zone(relu.get(), "Text5")->text(), QStringLiteral("300"));
    QCOMPARE(relu->TotalHT->text(), QStringLiteral("420,00"));
}

// One box of a dialog, its line holding 50 beforehand: what is stored after "Valider", or the
// refusal (message naming the box, nothing written, the dialog still open on that box).
void TstChargesDialogues::saisies_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("boite");
    QTest::addColumn<QString>("nom");        // the line
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("tape");
    QTest::addColumn<QString>("attendu");    // stored amount, or the start of the message
    QTest::newRow("loyer sans TVA") << "services" << "Text5" << "CHA_loyersChargesLocatives" << "850,5" << true << "850,5";
    QTest::newRow("assurances, point") << "services" << "Text4" << "CHA_assurances" << "1200.75" << true << "1200,75";
    QTest::newRow("restauration, quatre decimales") << "services" << "Text9" << "CHA_restauration" << "12,3456" << true
                                                    << "12,3456";
    // The second tax box is the line with the trailing blank.
    QTest::newRow("autres impots") << "impots" << "Text1" << "CHA_autresImpots " << "80" << true << "80";
    QTest::newRow("taxe professionnelle") << "impots" << "Text6" << "CHA_taxesPro" << "1 500" << false << "1500";
    QTest::newRow("vide vaut 0") << "achats" << "Text6" << "CHA_autreMatièreEtFourniture" << "" << true << "0";
    QTest::newRow("plus grand montant") << "achats" << "Text2" << "CHA_eau" << "999999999,99" << true << "999999999,99";
    QTest::newRow("un milliard") << "achats" << "Text2" << "CHA_eau" << "1000000000" << true
                                 << "Eau : le montant « 1000000000 » n'est pas valide.";
    QTest::newRow("negatif colle") << "impots" << "Text1" << "CHA_autresImpots " << "-5" << false
                                   << "Autres taxes & impôts : le montant « -5 » n'est pas valide.";
    QTest::newRow("mot colle, cadre a deux boites") << "services" << "Text7" << "CHA_poste" << "dix euros" << false
                                                    << "Affranchissement & téléphone, montant non soumis à la TVA : "
                                                       "le montant « dix euros »";
    QTest::newRow("trente chiffres colles") << "services" << "Text10" << "CHA_serviceBancaire" << QString(30, '9') << false
                                            << "Services bancaires : le montant « 99999999999999999999… »";
}

void TstChargesDialogues::saisies()
{
    QFETCH(QString, genre);
    QFETCH(QString, boite);
    QFETCH(QString, nom);
    QFETCH(QString, texte);
    QFETCH(bool, tape);
    QFETCH(QString, attendu);
    VERIFIER_SQL(Sql::executer(QStringLiteral("UPDATE charge SET CHA_montant = ? WHERE CHA_nom = ? AND CHA_CDR_id = ?;"),
                               {Base::enBase(c("50")), nom, VG.CDR_id}));
    std::unique_ptr<g1_DialogueCharges> d(creer(genre));
    QLineEdit *z = zone(d.get(), boite.toLatin1().constData());
    QCOMPARE(z->text(), QStringLiteral("50"));
    if (texte.isEmpty()) {
        // Emptied: the box shows the 0 it stands for.
        z->setFocus();
        z->selectAll();
        QTest::keyClick(z, Qt::Key_Backspace);
        QCOMPARE(z->text(), QStringLiteral("0"));
    } else {
        entrer(z, texte, tape);
    }
    valider(d.get())->setFocus();
    valider(d.get())->click();
    const std::optional<Currency> montant = Currency::parse(attendu);
    if (montant) {
        QVERIFY2(m_script.appels.isEmpty(), qPrintable(m_script.appels.value(0).texte));
        QCOMPARE(d->result(), int(QDialog::Accepted));
        VERIFIER_SQL(QCOMPARE(ligne(nom), *montant));
    } else {
        QCOMPARE(m_script.appels.size(), 1);
        QCOMPARE(m_script.appels[0].titre, QStringLiteral("Attention !"));
        QVERIFY2(m_script.appels[0].texte.startsWith(attendu), qPrintable(m_script.appels[0].texte));
        QVERIFY(m_script.appels[0].texte.endsWith(QStringLiteral("Saisissez un nombre positif d'au plus 999\u202f999\u202f999,99 €.")));
        QVERIFY(d->isVisible());
        QCOMPARE(d->focusWidget(), z);
        VERIFIER_SQL(QCOMPARE(ligne(nom), c("50")));
    }
}

// External services: subcontracting 1000, rent with VAT 600, rent without VAT 400, meals 12,345.
// Total 1000 + 600 + 400 + 12,345 = 2012,345, shown and stored for the step as 2012,34 (the half
// goes to the even cent); the meal line keeps its 12,345.
void TstChargesDialogues::totalDesLignes()
{
    std::unique_ptr<g1_DialogueCharges> d(creer("services"));
    entrer(zone(d.get(), "Text15"), QStringLiteral("1000"));
    entrer(zone(d.get(), "Text12"), QStringLiteral("600"));
    entrer(zone(d.get(), "Text5"), QStringLiteral("400"));
    QCOMPARE(d->TotalHT->text(), QStringLiteral("2\u202f000,00"));
    entrer(zone(d.get(), "Text9"), QStringLiteral("12,345"));
    QCOMPARE(d->TotalHT->text(), QStringLiteral("2\u202f012,34"));
    // A box not yet an amount adds nothing while it is typed; "Valider" refuses it.
    entrer(zone(d.get(), "Text16"), QStringLiteral("5a"), false);
    QCOMPARE(d->TotalHT->text(), QStringLiteral("2\u202f012,34"));
    entrer(zone(d.get(), "Text16"), QStringLiteral("0"));
    valider(d.get())->click();
    QVERIFY(m_script.appels.isEmpty());
    QCOMPARE(d->totalValide(), c("2012,34"));
    VERIFIER_SQL({
        QCOMPARE(Charges::resume(VG.CDR_id).services, c("2012,34"));
        QCOMPARE(ligne(QStringLiteral("CHA_restauration")), c("12,345"));
        QCOMPARE(ligne(QStringLiteral("CHA_sousTraitance")), c("1000"));
        QCOMPARE(ligne(QStringLiteral("CHA_loyersChargesLocativesTVA")), c("600"));
        QCOMPARE(ligne(QStringLiteral("CHA_loyersChargesLocatives")), c("400"));
    });
}

// Escape (or the close box) stores nothing.
void TstChargesDialogues::fermerSansValider()
{
    std::unique_ptr<g1_DialogueCharges> d(creer("impots"));
    entrer(zone(d.get(), "Text6"), QStringLiteral("700"));
    QTest::keyClick(zone(d.get(), "Text6"), Qt::Key_Escape);
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QVERIFY(!d->isVisible());
    VERIFIER_SQL(QCOMPARE(Charges::resume(VG.CDR_id).impots, Currency()));
}

// Every text of the dialogs is whole: a label is as wide as its text needs, as high as its
// wrapped lines need, and lies inside its frame; a frame title fits its frame.
void TstChargesDialogues::textesEntiers_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QStringList>("cadres");   // frame titles, as shown, in box order
    QTest::newRow("achats") << "achats"
                            << QStringList{"Eau", "Electricité", "Fournitures d'entretien & petit équipement",
                                           "Fournitures administratives", "Autres matières & fournitures"};
    QTest::newRow("services") << "services"
                              << QStringList{"Sous Traitance", "Loyers de crédit-bail", "Loyers & charges locatives",
                                             "Loyers & charges locatives", "Entretien", "Assurances", "Documentation",
                                             "honoraires", "Frais publicitaire", "Transport",
                                             "Affranchissement & téléphone", "Affranchissement & téléphone",
                                             "Voyage & déplacement", "Voyage & déplacement", "Services bancaires"};
    QTest::newRow("impots") << "impots" << QStringList{"Taxe professionnelle", "Autres taxes & impôts"};
}

void TstChargesDialogues::textesEntiers()
{
    QFETCH(QString, genre);
    QFETCH(QStringList, cadres);
    std::unique_ptr<g1_DialogueCharges> d(creer(genre));
    QCOMPARE(d->nombreLignes(), cadres.size());
    for (int i = 0; i < d->nombreLignes(); ++i) {
        QGroupBox *g = d->cadreDe(i);
        QCOMPARE(g->title().replace(QStringLiteral("&&"), QStringLiteral("&")), cadres[i]);
        QVERIFY2(g->fontMetrics().horizontalAdvance(cadres[i]) + 20 <= g->width(), qPrintable(cadres[i]));
    }
    for (QLabel *l : d->findChildren<QLabel *>()) {
        if (!l->isVisible() || l->text().isEmpty())
            continue;
        const QString quoi = l->objectName() + QStringLiteral(": ") + l->text().left(40);
        if (l->wordWrap())
            QVERIFY2(l->height() >= l->heightForWidth(l->width()), qPrintable(quoi));
        else
            QVERIFY2(l->width() >= l->sizeHint().width() && l->height() >= l->sizeHint().height(), qPrintable(quoi));
        const QRect dans(l->mapTo(d.get(), QPoint(0, 0)), l->size());
        QVERIFY2(d->rect().contains(dans), qPrintable(quoi));
    }
}

// From step 6 in the main window: each "Évaluer" opens its dialog over the step, and the step
// shows the category total the dialog stored once it is validated, the old one when it is closed.
void TstChargesDialogues::depuisLEtape()
{
    m_base.reset();
    QTemporaryDir dossier;
    auto fenetre = std::make_unique<a1_FrmMDI>(dossier.filePath(QStringLiteral("Ventorel.mdb")));
    fenetre->resize(1366, 768);
    fenetre->show();
    VERIFIER_SQL({
        Outils::simulationCourante(Simulation::creer(QStringLiteral("Essai"), QDate(2026, 1, 1)));
        Sql::executer(QStringLiteral("UPDATE projet SET PJT_drapeau = 6 WHERE PJT_id = ?;"), {VG.PJT_id});
    });
    fenetre->ouvrirSimulation();
    fenetre->barre()->Image3_Click(6);
    auto *e = qobject_cast<g1a_FrmCpteResCha *>(fenetre->barre()->ecran());
    QVERIFY(e);
    auto ouvrir = [&](QPushButton *b) {
        b->click();
        QApplication::processEvents();
        return fenetre->findChild<g1_DialogueCharges *>();
    };

    // Services: fees 1800 and post 95,50 (no VAT): 1895,50.
    g1_DialogueCharges *d = ouvrir(e->Command8);
    QVERIFY(qobject_cast<g1c_FrmCpteResChaServ *>(d));
    QCOMPARE(d->windowModality(), Qt::WindowModal);
    entrer(zone(d, "Text1"), QStringLiteral("1800"));
    entrer(zone(d, "Text7"), QStringLiteral("95,5"));
    valider(d)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(e->Label12->text(), QStringLiteral("1\u202f895,50"));

    // Taxes: 400 typed then the dialog closed by Escape: still 0,00 and nothing stored.
    d = ouvrir(e->Command7);
    QVERIFY(qobject_cast<g1d_FrmCpteResChaImp *>(d));
    entrer(zone(d, "Text6"), QStringLiteral("400"));
    QTest::keyClick(zone(d, "Text6"), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(e->Label11->text(), QStringLiteral("0,00"));

    // Purchases: electricity 640,25 then, reopened, 359,75 more for water: 1000,00.
    d = ouvrir(e->Command9);
    QVERIFY(qobject_cast<g1b_FrmCpteResChaFou *>(d));
    // Typed straight into the box that has the focus: the 0 it showed is replaced.
    QCOMPARE(d->focusWidget(), zone(d, "Text2"));
    QTest::keyClicks(zone(d, "Text2"), QStringLiteral("15"));
    QCOMPARE(zone(d, "Text2")->text(), QStringLiteral("15"));
    entrer(zone(d, "Text2"), QStringLiteral("0"));
    entrer(zone(d, "Text5"), QStringLiteral("640,25"));
    valider(d)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(e->Label13->text(), QStringLiteral("640,25"));
    d = ouvrir(e->Command9);
    QCOMPARE(zone(d, "Text5")->text(), QStringLiteral("640,25"));
    entrer(zone(d, "Text2"), QStringLiteral("359,75"));
    valider(d)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(e->Label13->text(), QStringLiteral("1\u202f000,00"));
    QVERIFY(m_script.appels.isEmpty());
    VERIFIER_SQL({
        QCOMPARE(ligne(QStringLiteral("CHA_honoraire")), c("1800"));
        QCOMPARE(ligne(QStringLiteral("CHA_poste")), c("95,5"));
        QCOMPARE(Charges::resume(VG.CDR_id).impots, Currency());
    });
    fenetre.reset();
    Base::fermer();
}

QTEST_MAIN(TstChargesDialogues)
#include "tst_charges_dialogues.moc"
