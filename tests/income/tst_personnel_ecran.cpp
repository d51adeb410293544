// The staff-costs dialog through its real widgets, offscreen: employees added and deleted, the
// refusals, the managers' and associates' drawings, the sole-proprietorship layout, the total
// stored only by "Valider", the pages on subsidised contracts, and the dialog opened from step 6.
#include "Saisie.h"
#include "TestSupport.h"
#include "balance/logic/Passif.h"
#include "income/PagesContrats.h"
#include "income/g1a_FrmCpteResCha.h"
#include "income/g1f_FrmCpteResChaSal.h"
#include "income/g1g_FrmCpteResContAid.h"
#include "income/g1h_FrmCpteResContAid2.h"
#include "income/g1i_FrmCpteResChaACCRE.h"
#include "income/logic/Charges.h"
#include "shell/Graphique.h"
#include "shell/Messages.h"
#include "shell/ZoneCliquable.h"
#include "shell/a1_FrmMDI.h"
#include "shell/a3_FrmLaBarAKo.h"
#include "shell/logic/Simulation.h"
#include "storage/VG.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

namespace {

// A text shown, its thousands separated by a narrow no-break space ("30 000" written in the test).
QString m(const char *t)
{
    static const QRegularExpression milliers(QStringLiteral("(\\d) (\\d)"));
    return QString::fromUtf8(t).replace(milliers, QStringLiteral("\\1") + QChar(0x202F) + QStringLiteral("\\2"));
}

// A simulation of the given legal form, open, with its charge lines and its capital row.
class Simulation1 {
public:
    explicit Simulation1(const QString &forme)
    {
        ids = Simulation::creer(QStringLiteral("Essai"), QDate(2026, 1, 1));
        Sql::executer(QStringLiteral("UPDATE projet SET PJT_forme = ? WHERE PJT_id = ?;"), {forme, ids.PJT_id});
        Charges::CreerLignesCharges(ids.CDR_id);
        Outils::simulationCourante(ids);
        VG.CAP_id = Passif::creerCapital(ids.BIL_id, Passif::CapitalPersonnel);
        Messages::installer(&script);
    }
    ~Simulation1() { Messages::installer(nullptr); }
    int associe(const QString &nom, const char *montant, bool gerant)
    {
        return Sql::inserer(QStringLiteral("INSERT INTO associe (ASS_nom, ASS_montant, ASS_gerant, ASS_CAP_id) VALUES (?, ?, ?, ?);"),
                            {nom, Base::enBase(c(montant)), gerant ? 1 : 0, VG.CAP_id});
    }
    Currency salaireTotal() const { return Charges::montantLigne(ids.CDR_id, QStringLiteral("CHA_salaireTotal")); }
    QString dernier() const
    {
        return script.appels.isEmpty() ? QString() : script.appels.last().titre + QLatin1Char('|') + script.appels.last().texte;
    }

    BaseTemporaire base;
    Simulation::Identifiants ids;
    Messages::Script script;
};


int employes() { return Outils::compter(QStringLiteral("employe")); }

} // namespace

class TstPersonnelEcran : public QObject {
    Q_OBJECT
private slots:
    void employesAjoutesEtSupprimes();
    void refus();
    void dirigeantsEtAssocies();
    void nomPropre();
    void textesEntiers_data();
    void textesEntiers();
    void totalSeulementParValider();
    void pagesContrats();
    void depuisLEtape6();
};

void TstPersonnelEcran::employesAjoutesEtSupprimes()
{
    Simulation1 s(QStringLiteral("SARL"));
    g1f_FrmCpteResChaSal d;
    d.charger();
    // Nothing yet: the list side of each frame is disabled, the boxes usable.
    for (QWidget *w : std::initializer_list<QWidget *>{d.selcad, d.supcad, d.nbcad, d.totcad, d.Label48, d.selconaide})
        QVERIFY(!w->isEnabled());
    for (QWidget *w : std::initializer_list<QWidget *>{d.nomcad, d.salcad, d.ajocad, d.tauxconaide, d.ajoconaide})
        QVERIFY(w->isEnabled());
    QVERIFY(!d.Combo4->isVisibleTo(&d));
    QVERIFY(d.Frame4->isVisibleTo(&d));
    QCOMPARE(d.totrec->text(), QStringLiteral("0"));

    // Two managerial employees, 30000 and 20000: 50000 gross, 40 % charges 20000, total 70000.
    taper(d.nomcad, QStringLiteral("Dupont"));
    taper(d.salcad, QStringLiteral("30000"));
    d.ajocad->click();
    taper(d.salcad, QStringLiteral("20000"));
    d.ajocad->click();
    QCOMPARE(employes(), 2);
    QCOMPARE(Sql::valeur(QStringLiteral("SELECT EMP_nom FROM employe ORDER BY EMP_id LIMIT 1;")).toString(),
             QStringLiteral("Dupont"));
    QCOMPARE(d.selcad->count(), 2);
    QCOMPARE(d.selcad->item(0)->text(), m("30 000 € - Dupont"));
    QCOMPARE(d.selcad->item(1)->text(), m("20 000 € - "));
    QCOMPARE(d.nbcad->text(), QStringLiteral("2"));
    QCOMPARE(d.salbrutcad->text(), m("50 000"));
    QCOMPARE(d.chapatcad->text(), m("20 000"));
    QCOMPARE(d.totcad->text(), m("70 000"));
    QCOMPARE(d.nbrec->text(), QStringLiteral("2"));
    QCOMPARE(d.totrec->text(), m("70 000"));
    QVERIFY(d.nomcad->text().isEmpty() && d.salcad->text().isEmpty());
    QVERIFY(d.supcad->isEnabled() && d.selcad->isEnabled() && d.nbcad->isEnabled());

    // A subsidised contract at 12000 with rate 10: 1200 charges, 13200; the name as typed.
    d.nomconaide->setText(QStringLiteral("L'Hôte"));
    taper(d.salconaide, QStringLiteral("12000"));
    taper(d.tauxconaide, QStringLiteral("10"));
    d.ajoconaide->click();
    QCOMPARE(d.selconaide->item(0)->text(), m("12 000 € x 10% - L'Hôte"));
    QCOMPARE(d.chapatconaide->text(), m("1 200"));
    QCOMPARE(d.totconaide->text(), m("13 200"));
    QCOMPARE(d.totrec->text(), m("83 200"));
    QCOMPARE(d.nbrec->text(), QStringLiteral("3"));
    QVERIFY(d.tauxconaide->text().isEmpty());

    // Delete with no entry selected: nothing.
    d.selcad->clearSelection();
    d.selcad->setCurrentRow(-1);
    d.supcad->click();
    QCOMPARE(employes(), 3);
    // The selected one goes; the category's totals follow.
    d.selcad->setCurrentRow(0);
    d.supcad->click();
    QCOMPARE(employes(), 2);
    QCOMPARE(d.selcad->count(), 1);
    QCOMPARE(d.selcad->item(0)->text(), m("20 000 € - "));
    QCOMPARE(d.totcad->text(), m("28 000"));
    QCOMPARE(d.totrec->text(), m("41 200"));
    // The last one: the frame's list side is disabled again.
    d.selcad->setCurrentRow(0);
    d.supcad->click();
    QVERIFY(!d.supcad->isEnabled());
    QCOMPARE(d.nbcad->text(), QStringLiteral("0"));
    QCOMPARE(s.script.appels.size(), 0);
    // Nothing of this reached the staff charge line.
    QCOMPARE(s.salaireTotal(), Currency());
}

void TstPersonnelEcran::refus()
{
    Simulation1 s(QStringLiteral("SARL"));
    g1f_FrmCpteResChaSal d;
    d.charger();
    // No salary: told, nothing written, the name kept.
    taper(d.nomnoncad, QStringLiteral("Martin"));
    d.ajononcad->click();
    QCOMPARE(s.dernier(), QStringLiteral("Ventorel|Le champs 'salaire' doit être renseigné"));
    QCOMPARE(employes(), 0);
    QCOMPARE(d.nomnoncad->text(), QStringLiteral("Martin"));
    // A pasted salary that is not an amount: told, nothing written.
    d.salnoncad->setText(QStringLiteral("12 mille"));
    d.ajononcad->click();
    QVERIFY(s.dernier().contains(QStringLiteral("« 12 mille » n'est pas un salaire valide")));
    QCOMPARE(employes(), 0);
    // A subsidised contract needs its rate.
    taper(d.salconaide, QStringLiteral("12000"));
    d.ajoconaide->click();
    QVERIFY(s.dernier().startsWith(QStringLiteral("Ventorel|Le champs 'taux' doit être renseigné")));
    QCOMPARE(employes(), 0);
    QCOMPARE(d.salconaide->text(), QStringLiteral("12000"));
    d.tauxconaide->setText(QStringLiteral("dix"));
    d.ajoconaide->click();
    QVERIFY(s.dernier().contains(QStringLiteral("« dix » n'est pas un taux valide")));
    QCOMPARE(employes(), 0);
    QCOMPARE(s.script.appels.size(), 4);
}

void TstPersonnelEcran::dirigeantsEtAssocies()
{
    Simulation1 s(QStringLiteral("SARL"));
    const int g = s.associe(QStringLiteral("Gérard"), "600", true);
    const int a = s.associe(QStringLiteral("Anne"), "400", false);
    g1f_FrmCpteResChaSal d;
    d.charger();
    // Rates written at opening: 600 of 1000 is a majority, 400 a minority.
    QCOMPARE(Sql::valeur(QStringLiteral("SELECT ASS_coef FROM associe WHERE ASS_id = ?;"), {g}).toInt(), 36);
    QCOMPARE(Sql::valeur(QStringLiteral("SELECT ASS_coef FROM associe WHERE ASS_id = ?;"), {a}).toInt(), 40);
    QVERIFY(d.Combo4->isVisibleTo(&d) && d.Text1->isVisibleTo(&d) && d.Command7->isVisibleTo(&d));
    QVERIFY(d.Combo1->isVisibleTo(&d) && d.Text4->isVisibleTo(&d));
    QCOMPARE(d.Combo4->currentText(), QStringLiteral("Gérard"));
    QCOMPARE(d.Label1->text(), QStringLiteral("majoritaire"));
    QCOMPARE(d.Label9->text(), QStringLiteral("minoritaire"));
    QCOMPARE(d.nbdir->text(), QStringLiteral("1"));
    QCOMPARE(d.nbrass->text(), QStringLiteral("1"));

    // 24000 at 36 %: 8640, 32640. 10000 at 40 %: 4000, 14000. Together 46640.
    taper(d.Text1, QStringLiteral("24000"));
    d.Command7->click();
    QCOMPARE(Base::monnaie(Sql::valeur(QStringLiteral("SELECT ASS_remuneration FROM associe WHERE ASS_id = ?;"), {g})),
             c("24000"));
    QCOMPARE(d.salbrutdir->text(), m("24 000"));
    QCOMPARE(d.chasocdir->text(), m("8 640"));
    QCOMPARE(d.totdir->text(), m("32 640"));
    QCOMPARE(d.Text1->text(), QStringLiteral("24000"));
    taper(d.Text4, QStringLiteral("10000"));
    d.Command3->click();
    QCOMPARE(d.chasocass->text(), m("4 000"));
    QCOMPARE(d.totass->text(), m("14 000"));
    QCOMPARE(d.totrec->text(), m("46 640"));
    QCOMPARE(d.nbrec->text(), QStringLiteral("2"));

    // A pasted drawing that is not an amount is refused; an empty box stores 0.
    d.Text4->setText(QStringLiteral("beaucoup"));
    d.Command3->click();
    QVERIFY(s.dernier().contains(QStringLiteral("« beaucoup » n'est pas un montant valide")));
    QCOMPARE(d.totass->text(), m("14 000"));
    taper(d.Text4, QString());
    d.Command3->click();
    QCOMPARE(Base::monnaie(Sql::valeur(QStringLiteral("SELECT ASS_remuneration FROM associe WHERE ASS_id = ?;"), {a})),
             Currency());
    QCOMPARE(d.totrec->text(), m("32 640"));

    // Reopened after the capital changed: the rates follow, and so do the costs (24000 x 40 %).
    Sql::executer(QStringLiteral("UPDATE associe SET ASS_montant = ? WHERE ASS_id = ?;"), {Base::enBase(c("600")), a});
    g1f_FrmCpteResChaSal d2;
    d2.charger();
    QCOMPARE(d2.Label1->text(), QStringLiteral("minoritaire"));
    QCOMPARE(d2.Text1->text(), QStringLiteral("24000"));
    QCOMPARE(d2.totdir->text(), m("33 600"));
}

void TstPersonnelEcran::nomPropre()
{
    Simulation1 s(QStringLiteral("Entreprise individuelle"));
    g1f_FrmCpteResChaSal societe;
    const int largeurSociete = societe.width();
    g1f_FrmCpteResChaSal d;
    d.charger();
    QCOMPARE(d.Label1->text(), QStringLiteral("Nom propre"));
    QVERIFY(d.Label4->isVisibleTo(&d));
    QVERIFY(d.Label4->text().startsWith(QStringLiteral("Pour une entreprise en nom propre")));
    QVERIFY(!d.Frame4->isVisibleTo(&d));
    QVERIFY(!d.Combo4->isVisibleTo(&d));
    QVERIFY(d.width() < largeurSociete);
    // Every frame left is whole inside the dialog.
    for (QWidget *w : std::initializer_list<QWidget *>{d.Frame6, d.Frame3, d.Frame2, d.Frame1, d.Frame5})
        QVERIFY(w->geometry().right() < d.width());
    QCOMPARE(d.nbdir->text(), QStringLiteral("1"));
    QCOMPARE(d.totdir->text(), QStringLiteral("0"));
    QCOMPARE(d.nbrec->text(), QStringLiteral("1"));
    taper(d.salnoncad, QStringLiteral("20000"));
    d.ajononcad->click();
    QCOMPARE(d.nbrec->text(), QStringLiteral("2"));
    QCOMPARE(d.totrec->text(), m("28 000"));

    // The simulation's row cannot be read: told, and laid out as a sole proprietorship.
    VG.PJT_id = s.ids.PJT_id + 100;
    g1f_FrmCpteResChaSal perdu;
    perdu.charger();
    QCOMPARE(s.dernier(), QStringLiteral("Ventorel|Problème de forme juridique."));
    QCOMPARE(perdu.Label1->text(), QStringLiteral("Nom propre"));
}

// Both layouts show every text whole, inside the frame that holds it, and the summary's total,
// its "€" and its "Valider" side by side without covering one another.
void TstPersonnelEcran::textesEntiers_data()
{
    QTest::addColumn<QString>("forme");
    QTest::newRow("société") << QStringLiteral("SARL");
    QTest::newRow("nom propre") << QStringLiteral("Entreprise individuelle");
}

void TstPersonnelEcran::textesEntiers()
{
    QFETCH(QString, forme);
    Simulation1 s(forme);
    if (forme == QLatin1String("SARL")) {
        s.associe(QStringLiteral("Gérard"), "600", true);
        s.associe(QStringLiteral("Anne"), "400", false);
    }
    g1f_FrmCpteResChaSal d;
    d.charger();
    d.show();
    for (QLabel *l : d.findChildren<QLabel *>()) {
        if (!l->isVisible() || l->text().isEmpty())
            continue;
        const QString quoi = l->objectName() + QStringLiteral(": ") + l->text().left(40);
        if (l->wordWrap())
            QVERIFY2(l->height() >= l->heightForWidth(l->width()), qPrintable(quoi));
        else
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(quoi));
        QVERIFY2(l->parentWidget()->rect().contains(l->geometry()), qPrintable(quoi));
    }
    QList<QWidget *> recap;
    for (QWidget *w : d.Frame5->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            recap << w;
    for (int i = 0; i < recap.size(); ++i)
        for (int j = i + 1; j < recap.size(); ++j)
            QVERIFY2(!recap[i]->geometry().intersects(recap[j]->geometry()),
                     qPrintable(recap[i]->objectName() + QStringLiteral(" / ") + recap[j]->objectName()));
    QVERIFY(d.Frame5->rect().contains(d.Command8->geometry()));
}

void TstPersonnelEcran::totalSeulementParValider()
{
    Simulation1 s(QStringLiteral("SARL"));
    {
        g1f_FrmCpteResChaSal d;
        d.charger();
        d.show();
        taper(d.salcad, QStringLiteral("20000"));
        d.ajocad->click();
        // The close box: the employee stays, the staff line does not move.
        d.close();
        QCOMPARE(employes(), 1);
        QCOMPARE(s.salaireTotal(), Currency());
    }
    g1f_FrmCpteResChaSal d;
    d.charger();
    d.show();
    QSignalSpy enregistre(&d, &g1f_FrmCpteResChaSal::totalEnregistre);
    d.Command8->click();
    // 20000 x 1,4 = 28000.
    QCOMPARE(s.salaireTotal(), c("28000"));
    QCOMPARE(enregistre.size(), 1);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TstPersonnelEcran::pagesContrats()
{
    Simulation1 s(QStringLiteral("SARL"));
    g1f_FrmCpteResChaSal d;
    d.charger();
    d.show();
    QTest::mouseClick(d.LblContAid, Qt::LeftButton);
    g1g_FrmCpteResContAid *t = d.contrats();
    QVERIFY(t);
    QVERIFY(t->isVisible());
    QCOMPARE(t->windowModality(), Qt::WindowModal);
    QCOMPARE(t->windowTitle(), QStringLiteral("Contrats Aidés"));
    const QList<QPushButton *> details = {t->CmdCIRMA, t->CmdAvenir, t->CmdCIE, t->CmdCAE, t->CmdJeune, t->CmdProf,
                                          t->CmdApprenti};
    for (int i = 0; i < details.size(); ++i) {
        QCOMPARE(details[i]->text(), QStringLiteral("Détails"));
        details[i]->click();
        g1h_FrmCpteResContAid2 *v = t->visionneuse();
        QVERIFY(v && v->isVisible());
        // The page of the last button pressed, with its warning, scrolled back to the top.
        QCOMPARE(v->contrat(), i);
        QCOMPARE(t->Fichier, PagesContrats::fichier(i));
        QVERIFY(v->ImgContrat->text().contains(QStringLiteral("vérifiez-les auprès de")));
        QCOMPARE(v->ImgContrat->y(), 0);
        // To the end: the page moves up by the bar's range, at least 1000 twips.
        v->VScroll1->setValue(v->VScroll1->maximum());
        QVERIFY(v->VScroll1->maximum() >= 1000);
        QCOMPARE(v->ImgContrat->y(), -Graphique::tw(v->VScroll1->maximum()));
        // The foot of the text is within the window then.
        QVERIFY(v->ImgContrat->y() + v->ImgContrat->heightForWidth(v->ImgContrat->width()) <= v->height());
    }
    QVERIFY(t->visionneuse()->ImgContrat->text().contains(QStringLiteral("apprentissage")));
    // A page that cannot be shown says so.
    t->visionneuse()->afficher(PagesContrats::NombreContrats);
    QVERIFY(t->visionneuse()->ImgContrat->text().contains(QStringLiteral("ne peut pas être affichée")));

    // The start-up relief, beside the dialog.
    QTest::mouseClick(d.Label2, Qt::LeftButton);
    g1i_FrmCpteResChaACCRE *r = d.accre();
    QVERIFY(r && r->isVisible());
    QCOMPARE(r->windowTitle(), QStringLiteral("Information ACCRE"));
    QCOMPARE(r->Label2->text(), QStringLiteral("L'ACCRE consiste :"));
    QVERIFY(r->LblAvertissement->text().contains(QStringLiteral("URSSAF")));
    QVERIFY(s.script.appels.isEmpty());
}

void TstPersonnelEcran::depuisLEtape6()
{
    Messages::Script script;
    Messages::installer(&script);
    QTemporaryDir dossier;
    auto fenetre = std::make_unique<a1_FrmMDI>(dossier.filePath(QStringLiteral("Ventorel.mdb")));
    fenetre->resize(1366, 768);
    fenetre->show();
    const Simulation::Identifiants ids = Simulation::creer(QStringLiteral("Essai"), QDate(2026, 1, 1));
    Sql::executer(QStringLiteral("UPDATE projet SET PJT_forme = 'EURL', PJT_drapeau = 6 WHERE PJT_id = ?;"), {ids.PJT_id});
    Outils::simulationCourante(ids);
    fenetre->ouvrirSimulation();
    fenetre->barre()->Image3_Click(6);
    auto *e = qobject_cast<g1a_FrmCpteResCha *>(fenetre->barre()->ecran());
    QVERIFY(e);

    auto ouvrir = [&] {
        e->Command2->click();
        QApplication::processEvents();
        return fenetre->findChild<g1f_FrmCpteResChaSal *>();
    };
    g1f_FrmCpteResChaSal *d = ouvrir();
    QVERIFY(d);
    QVERIFY(d->isVisible());
    taper(d->salcad, QStringLiteral("20000"));
    d->ajocad->click();
    d->Command8->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!fenetre->findChild<g1f_FrmCpteResChaSal *>());
    // 20000 x 1,4 = 28000 on the summary.
    QCOMPARE(e->Label10->text(), m("28 000,00"));

    // Another employee, then the close box: the summary and the line keep 28000.
    d = ouvrir();
    QVERIFY(d);
    taper(d->salnoncad, QStringLiteral("10000"));
    d->ajononcad->click();
    QCOMPARE(d->totrec->text(), m("42 000"));
    d->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(e->Label10->text(), m("28 000,00"));
    QCOMPARE(Charges::montantLigne(ids.CDR_id, QStringLiteral("CHA_salaireTotal")), c("28000"));

    // Passing the step forward: an EURL has no after-profit charge, no loan, rate 0: every year
    // carries the 28000 of staff.
    e->PctApres->click();
    for (int annee = 0; annee < 3; ++annee)
        QCOMPARE(Base::monnaie(Sql::valeur(QStringLiteral("SELECT CDR_total_charge FROM compte_resultat WHERE CDR_id = ?;"),
                                           {ids.CDR_id + annee})),
                 c("28000"));
    fenetre.reset();
    Base::fermer();
    Messages::installer(nullptr);
}

QTEST_MAIN(TstPersonnelEcran)
#include "tst_personnel_ecran.moc"
