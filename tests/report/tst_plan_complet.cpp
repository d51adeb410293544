// The complete business plan written from step 11's "Dossier complet (PDF)…", on a realistic
// simulation (SimulationRentable.h, with a second loan carrying insurance, an opening treasury,
// supplier debts, repayable subsidies, current accounts and an investment): every row of steps 7
// to 11 and of the loan dialog is read from the screens' own widgets and must stand as a line of
// the PDF's text (pdftotext -layout), every sentence must be there, and every amount of the plan's
// pages must be one the screens show. The loans' schedules go to their last payment, and their
// yearly totals add up to the loan payments of step 10.
#include "BudgetsFixture.h"
#include "DossierFixture.h"
#include "SimulationRentable.h"
#include "TestFenetre.h"
#include "analysis/g3_FrmCpteResConc1.h"
#include "analysis/g4_FrmCpteResConc2.h"
#include "balance/e4_FrmBilanPassifEmp.h"
#include "core/Nombres.h"
#include "shell/Controles.h"
#include "shell/logic/Navigation.h"
#include "storage/VG.h"
#include "treasury/h1_FrmplanTresorerie.h"
#include "treasury/h2_FrmplanTresorerie.h"
#include "treasury/h3_FrmplanTresorerie.h"
#include "treasury/logic/Budgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

QString S(const char *s) { return QString::fromUtf8(s); }

// A line as pdftotext gives it and as the tests write it: blanks of every kind as one space.
QString aplatir(const QString &t) { return Fixture::aplatir(t); }

// The pages of the PDF, each as its lines (flattened, empty ones left out).
QList<QStringList> lignesPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QList<QStringList> pages;
    for (const QString &page : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'))) {
        QStringList lignes;
        for (const QString &l : page.split(QLatin1Char('\n')))
            if (!aplatir(l).isEmpty())
                lignes << aplatir(l);
        if (!lignes.isEmpty())
            pages << lignes;
    }
    return pages;
}

const QRegularExpression &motifMontant()
{
    static const QRegularExpression m(QStringLiteral("-?\\d{1,3}(?: \\d{3})*,\\d{2}"));
    return m;
}

QStringList montantsDe(const QString &texte)
{
    QStringList m;
    for (auto it = motifMontant().globalMatch(aplatir(texte)); it.hasNext();)
        m << it.next().captured();
    return m;
}

// The loans of the simulation, as typed on step 3.
struct PretTest {
    const char *banque, *depart, *montant, *taux, *assurance;
    int duree;
};
const PretTest Prets[] = {{"Crédit du port", "2026-03-01", "12000", "4.5", "0.36", 84},
                          {"Banque", "2026-07-01", "18000", "6", "0", 36}};

} // namespace

class TstPlanComplet : public TestFenetre {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { fermerFenetre(); }
    void chiffresDesEcrans();
    void annulationEtEchec();

private:
    EcranEtape *ecran() const { return m_w->barre() ? m_w->barre()->ecran() : nullptr; }
    void aller(int etape)
    {
        m_w->barre()->Image3_Click(etape);
        QApplication::processEvents();
    }
    // A row as the screen shows it: its caption and its cells.
    void ligne(const QStringList &cellules)
    {
        QStringList c;
        for (const QString &t : cellules)
            if (!aplatir(t).isEmpty())
                c << aplatir(t);
        if (!c.isEmpty())
            m_lignes << c.join(QLatin1Char(' '));
        for (const QString &t : cellules)
            for (const QString &m : montantsDe(t))
                m_montants.insert(m);
    }
    void grille(const Controles::GrilleMontants *g)
    {
        for (int k = 0; k < g->lignes(); ++k) {
            QStringList c{g->legende(k)->text()};
            for (int a = 0; a < g->annees(); ++a)
                if (QLabel *m = g->montant(k, a))
                    c << m->text();
            ligne(c);
        }
    }
    void phrase(const QString &texte)
    {
        m_phrases << aplatir(texte);
        for (const QString &m : montantsDe(texte))
            m_montants.insert(m);
    }

    QString m_modele;
    QStringList m_lignes, m_phrases;
    QSet<QString> m_montants;
};

void TstPlanComplet::initTestCase()
{
    ouvrirFenetre();
    m_script.saisies << QStringLiteral("Plan complet");
    m_w->depart()->CmdNewPjt->click();
    QApplication::processEvents();
    QVERIFY(VG.PJT_id != 0);
    const Simulation::Identifiants ids{VG.PJT_id, VG.BIL_id, VG.CDR_id};
    VERIFIER_SQL({
        // The loan with insurance first: the fixture's charges then count both loans' interest.
        Emprunt::Pret p;
        const PretTest &t = Prets[0];
        p.banque = S(t.banque);
        p.depart = QDate::fromString(QString::fromLatin1(t.depart), Qt::ISODate);
        p.montant = c(t.montant);
        p.taux = c(t.taux);
        p.assurance = c(t.assurance);
        p.duree = t.duree;
        Emprunt::ajouter(ids.BIL_id, p);
        SimulationRentable::remplir(ids);
        BudgetsFixture::tresorerie(ids, "8000");
        Passif::enregistrerPlan(ids.BIL_id, Passif::Subventions, c("0"), c("1000"), c("1000"), c("3000"));
        Passif::enregistrerPlan(ids.BIL_id, Passif::ComptesCourants, c("500"), c("500"), c("0"), c("2000"));
        Budgets::enregistrerInvestissement(ids.BIL_id, 2, c("2392"));
        Navigation::leverDrapeau(ids.PJT_id, 11);
    });
    fermerFenetre();
    m_modele = garderBase(QStringLiteral("plan"));
}

void TstPlanComplet::chiffresDesEcrans()
{
    ouvrirFenetre(m_modele);
    ouvrirSimulation(7);

    // Step 7, each year of the list.
    auto *seuil = qobject_cast<g3_FrmCpteResConc1 *>(ecran());
    QVERIFY(seuil);
    for (int annee = 0; annee < 3; ++annee) {
        seuil->Combo1->setCurrentIndex(annee);
        QApplication::processEvents();
        ligne({seuil->Label1->text(), seuil->lblCA->text(), seuil->lblPCa->text()});
        ligne({seuil->Label2->text(), seuil->lblCV->text(), seuil->lblPCV->text()});
        ligne({seuil->Label3->text(), seuil->lblM->text(), seuil->lblPM->text()});
        ligne({seuil->Label4->text(), seuil->lblCf->text(), seuil->lblPCf->text()});
        ligne({seuil->Label5->text(), seuil->lblRes->text(), seuil->lblPRes->text()});
        phrase(seuil->Label10->text());
    }
    // Step 8.
    aller(8);
    auto *cr = qobject_cast<g4_FrmCpteResConc2 *>(ecran());
    QVERIFY(cr);
    grille(cr->Charges);
    grille(cr->Produits);
    phrase(cr->lblConclusion->text());
    // Steps 9 to 11.
    aller(9);
    auto *enc = qobject_cast<h1_FrmplanTresorerie *>(ecran());
    QVERIFY(enc);
    for (auto *g : {enc->GrilleEncaissements, enc->GrilleAchats, enc->GrilleInvestissements, enc->GrilleTva})
        grille(g);
    QStringList inv{S("Investissemnt TTC en cours d'exercice")};
    for (QLineEdit *z : enc->txtGetInv)
        inv << Nombres::montant(*Nombres::lireMontantOuZero(z->text()));
    QCOMPARE(aplatir(inv[2]), S("2 392,00"));
    ligne(inv);
    aller(10);
    auto *dec = qobject_cast<h2_FrmplanTresorerie *>(ecran());
    QVERIFY(dec);
    grille(dec->GrilleCharges);
    grille(dec->GrilleFinancements);
    const QStringList annuites = {dec->GrilleFinancements->montant(0, 0)->text(),
                                  dec->GrilleFinancements->montant(0, 1)->text(),
                                  dec->GrilleFinancements->montant(0, 2)->text()};
    aller(11);
    auto *tre = qobject_cast<h3_FrmplanTresorerie *>(ecran());
    QVERIFY(tre);
    for (auto *g : {tre->GrilleDepart, tre->GrilleDecaissements, tre->GrilleFinale})
        grille(g);
    phrase(tre->lblConclusion->text());

    // The loan dialog of step 3: the first-year schedule of each loan.
    QStringList echeances;
    {
        e4_FrmBilanPassifEmp d;
        d.charger();
        for (int n = 1; n <= 2; ++n) {
            d.CboEmp_Click(d.CboEmp->findText(QString::number(n)));
            const QDate depart = QDate::fromString(QString::fromLatin1(Prets[n - 1].depart), Qt::ISODate);
            int lignes = 0;
            for (int k = 0; k < 12 && !d.LblEch[k]->text().isEmpty(); ++k, ++lignes)
                echeances << aplatir(QStringList{d.LblEch[k]->text(), depart.addMonths(k).toString(QStringLiteral("MM/yyyy")),
                                                 d.LblMens[k]->text(), d.LblInt[k]->text(), d.LblAmort[k]->text(),
                                                 d.LblKrest[k]->text()}
                                         .join(QLatin1Char(' ')));
            QCOMPARE(lignes, 13 - depart.month());
            echeances << aplatir(QStringList{S("Total 2026"), d.LblMens[12]->text(), d.LblInt[12]->text(),
                                             d.LblAmort[12]->text()}
                                     .join(QLatin1Char(' ')));
        }
    }

    // The PDF, written where the save dialog says.
    const QString pdf = m_dossier.filePath(QStringLiteral("plan.pdf"));
    m_script.appels.clear();
    m_script.fichiers << pdf;
    tre->DossierComplet->click();
    QCOMPARE(m_script.appels.size(), 2);
    QCOMPARE(m_script.appels[0].genre, Messages::Appel::Fichier);
    QVERIFY(m_script.appels[0].texte.endsWith(QStringLiteral("Plan complet.pdf")));
    QVERIFY(m_script.appels[1].texte.startsWith(S("Le document est enregistré sous :")));
    QVERIFY(QFile::exists(pdf));
    const QList<QStringList> pages = lignesPdf(pdf);
    QVERIFY(pages.size() > 10);

    // Every page but the cover numbered out of the whole.
    for (int i = 1; i < pages.size(); ++i)
        QCOMPARE(pages[i].last(), QStringLiteral("page %1 / %2").arg(i + 1).arg(pages.size()));

    // The plan's pages: from the break-even point to the loans' schedules.
    int seuilPage = -1, empruntsPage = -1;
    for (int i = 2; i < pages.size(); ++i) {
        if (seuilPage < 0 && pages[i].first() == S("Seuil de rentabilité"))
            seuilPage = i;
        if (empruntsPage < 0 && pages[i].first() == S("Tableaux d'amortissement des emprunts"))
            empruntsPage = i;
    }
    QVERIFY(seuilPage > 4 && empruntsPage > seuilPage);
    // The contents give those pages, and the dossier's pages by the titles printed on them.
    QVERIFY(pages[1].contains(S("Bilan prévisionnel de départ page 5")));
    QVERIFY(pages[1].contains(QStringLiteral("Seuil de rentabilité page %1").arg(seuilPage + 1)));
    QVERIFY(pages[1].contains(QStringLiteral("Tableaux d'amortissement des emprunts page %1").arg(empruntsPage + 1)));

    QStringList plan, emprunts;
    for (int i = seuilPage; i < pages.size(); ++i)
        (i < empruntsPage ? plan : emprunts) << pages[i];
    for (const QString &l : std::as_const(m_lignes))
        QVERIFY2(plan.contains(l), qPrintable(QStringLiteral("absent du PDF : ") + l));
    const QString texte = plan.join(QLatin1Char(' '));
    for (const QString &p : std::as_const(m_phrases))
        QVERIFY2(texte.contains(p), qPrintable(QStringLiteral("phrase absente : ") + p));
    // Every amount of those pages, tables and charts alike, is one the screens show.
    for (const QString &m : montantsDe(texte))
        QVERIFY2(m_montants.contains(m), qPrintable(QStringLiteral("montant qu'aucun écran ne montre : ") + m));

    // The loans: the first year as the dialog shows it, then every month to the last payment
    // (84 and 36 lines), and each year's payments of both loans adding up to step 10's loan
    // payments.
    for (const QString &l : std::as_const(echeances))
        QVERIFY2(emprunts.contains(l), qPrintable(QStringLiteral("échéance absente : ") + l));
    static const QRegularExpression mois(QStringLiteral("^\\d+ \\d{2}/\\d{4} "));
    QStringList lignesMois;
    for (const QString &l : std::as_const(emprunts))
        if (mois.match(l).hasMatch())
            lignesMois << l;
    QCOMPARE(lignesMois.size(), 84 + 36);
    QVERIFY(lignesMois[83].startsWith(QStringLiteral("84 02/2033 ")));
    QVERIFY(lignesMois.last().startsWith(QStringLiteral("36 06/2029 ")));
    for (int annee = 0; annee < 3; ++annee) {
        Currency somme;
        int prets = 0;
        for (const QString &l : std::as_const(emprunts))
            if (l.startsWith(QStringLiteral("Total %1 ").arg(2026 + annee))) {
                somme += *Nombres::lireMontant(montantsDe(l).value(0));
                ++prets;
            }
        QCOMPARE(prets, 2);
        QCOMPARE(Nombres::montant(somme), annuites[annee]);
    }
}

void TstPlanComplet::annulationEtEchec()
{
    ouvrirFenetre(m_modele);
    ouvrirSimulation(11);
    auto *tre = qobject_cast<h3_FrmplanTresorerie *>(ecran());
    QVERIFY(tre);
    QCOMPARE(tre->DossierComplet->text(), S("Dossier complet (PDF)…"));

    // Cancelled: nothing but the save dialog.
    m_script.appels.clear();
    m_script.fichiers << std::nullopt;
    tre->DossierComplet->click();
    QCOMPARE(m_script.appels.size(), 1);

    // A folder that does not exist: told in French, no file.
    const QString absent = m_dossier.filePath(QStringLiteral("absent/plan.pdf"));
    m_script.appels.clear();
    m_script.fichiers << absent;
    tre->DossierComplet->click();
    QCOMPARE(m_script.appels.size(), 2);
    QCOMPARE(m_script.appels[1].titre, S("Impression"));
    QVERIFY(m_script.appels[1].texte.startsWith(S("Le document n'a pas pu être enregistré sous :")));
    QVERIFY(m_script.appels[1].texte.contains(S("le dossier n'existe pas")));
    QVERIFY(!QFile::exists(absent));

    // A file already there is replaced whole; the dossier button still prints its four pages.
    const QString fichier = m_dossier.filePath(QStringLiteral("ancien.pdf"));
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("ancien");
    f.close();
    m_script.fichiers << fichier;
    tre->DossierComplet->click();
    QVERIFY(lignesPdf(fichier).size() > 10);
    tre->Imprimer2->click();
    QCOMPARE(m_impressions.sorties.size(), 1);
    QCOMPARE(m_impressions.sorties[0].pages, 4);
}

QTEST_MAIN(TstPlanComplet)
#include "tst_plan_complet.moc"
