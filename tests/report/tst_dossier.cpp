// The printed dossier as the user gets it: the four pages in a PDF whose text holds every caption,
// the print preview and its "Enregistrer en PDF…", and what is told when a file cannot be written.
#include "DossierFixture.h"
#include "report/Dossier.h"
#include "report/RenduEtat.h"
#include "shell/Impression.h"
#include "shell/Messages.h"

#include <QAction>
#include <QApplication>
#include <QLibraryInfo>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

using namespace Fixture;

namespace {

// The simulation of the worked example, with a company and an entrepreneur.
void remplirTout(const Simulation1 &s)
{
    s.bilanComplet();
    s.projet("PJT_nom_societe", S("Au Bon Pain"));
    s.projet("PJT_date_societe", S("2027-02-01"));
    s.projet("PJT_forme", S("SARL"));
    s.projet("PJT_objet_social", S("0101"));
    s.projet("PJT_activite", S("Boulangerie, pâtisserie et salon de thé"));
    s.projet("PJT_adresse1", S("3 quai des Pêcheurs\nBâtiment B"));
    s.projet("PJT_cp", 29900);
    s.projet("PJT_ville", S("Concarneau"));
    s.utilisateur({S("Le Goff"), S("Élise"), 34, S("f"), S("Sans emploi"), S("12 rue Neuve"), S("Quimper"), 29000,
                   S("CAP boulanger\nBrevet de maîtrise"), S("2"), S("Dix ans de fournil à Brest")});
}

} // namespace

class TstDossier : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pdfDuDossier();
    void texteTropLong();
    void miseEnPage();
    void enregistrer_data();
    void enregistrer();
    void nomPropose_data();
    void nomPropose();
    void apercu();
    void boutonsEnFrancais();
    void baseIllisible();
    void pageAbimee();

private:
    std::unique_ptr<QTemporaryDir> m_dossier;
    Impression::VersPdf m_sortie;
    Messages::Script m_script;
};

void TstDossier::init()
{
    m_dossier = std::make_unique<QTemporaryDir>();
    m_sortie = Impression::VersPdf{m_dossier->path(), {}};
    Impression::installer(&m_sortie);
    m_script = Messages::Script();
    Messages::installer(&m_script);
}

void TstDossier::cleanup()
{
    Impression::installer(nullptr);
    Messages::installer(nullptr);
    m_dossier.reset();
}

void TstDossier::pdfDuDossier()
{
    Simulation1 s;
    VERIFIER_SQL(remplirTout(s));
    QVERIFY(Dossier::imprimer(nullptr));
    QVERIFY(m_script.appels.isEmpty());
    QCOMPARE(m_sortie.sorties.size(), 1);
    QCOMPARE(m_sortie.sorties[0].pages, 4);
    QCOMPARE(m_sortie.sorties[0].titre, S("Dossier Boulangerie du port"));

    // Every caption set is in the text of its page, the pages in the dossier's order.
    const QStringList pages = textePages(m_sortie.sorties[0].fichier);
    QCOMPARE(pages.size(), 4);
    DataReport attendu;
    VERIFIER_SQL(attendu.remplir());
    const Rapport::Page *ordre[] = {&attendu.c_Bilan, &attendu.b_Qui2, &attendu.b_Qui1, &attendu.a_PageGarde};
    for (int i = 0; i < 4; ++i)
        for (const QString &legende : ordre[i]->legendes())
            QVERIFY2(pages[i].contains(aplatir(legende)),
                     qPrintable(QStringLiteral("page %1 : « %2 » absent de « %3 »").arg(i + 1).arg(legende, pages[i])));
    // A few figures of the worked example, as a reader finds them.
    QVERIFY(pages[0].contains(S("Total général 4 061,78 €")));
    QVERIFY(pages[0].contains(S("Montant des emprunts 15 000 €")));
    QVERIFY(pages[1].contains(S("Objet social Commercial")));
    QVERIFY(pages[3].contains(S("Projet Boulangerie du port")));
    QVERIFY(pages[3].contains(S("par Élise")));
    // The hidden working labels are not printed: 30 and 25 appear nowhere on their own.
    QVERIFY(!QRegularExpression(QStringLiteral("(^| )(30|25)( |$)")).match(pages[0]).hasMatch());
}

void TstDossier::texteTropLong()
{
    // Texts as long as their columns allow, every word too long for a line and line breaks
    // everywhere: the page grows, then shrinks to the sheet, and the last row is still printed.
    Simulation1 s;
    const QString longue = QString(100, QLatin1Char('W'));
    const QString lignes = QStringList(50, S("a")).join(QLatin1Char('\n'));
    VERIFIER_SQL(s.utilisateur(
        {S("Le Goff"), S("Élise"), 34, S("f"), longue, lignes, longue, 29000, lignes, S("2"), S("Fin du fournil")}));
    DataReport r;
    r.ImprimerQui1();
    QPdfWriter pdf(m_dossier->filePath(S("long.pdf")));
    QVERIFY(Rapport::hauteurMm(r.b_Qui1, pdf) > Rapport::Page::Hauteur);
    QVERIFY(Dossier::imprimer(nullptr));
    const QStringList pages = textePages(m_sortie.sorties[0].fichier);
    QCOMPARE(pages.size(), 4);
    QVERIFY2(pages[2].contains(S("Expérience professionnelle Fin du fournil")), qPrintable(pages[2]));
}

void TstDossier::miseEnPage()
{
    QPdfWriter pdf(m_dossier->filePath(S("mise-en-page.pdf")));
    Simulation1 s;
    VERIFIER_SQL(s.bilanComplet());
    // 0,1234 more of stock VAT: 10,9034 and a total of 4 061,9034, four decimals in each column.
    VERIFIER_SQL(s.stock("2", 1, "0", "0.1234"));
    // A company name over three lines and an activity over three: the cover's free space takes them.
    VERIFIER_SQL(s.projet("PJT_nom_societe", S("Société Nouvelle des Boulangeries Artisanales de Cornouaille et du "
                                               "Finistère Sud")));
    VERIFIER_SQL(s.projet("PJT_activite", S("Boulangerie, pâtisserie et salon de thé\nLivraisons\nTraiteur")));
    DataReport r;
    VERIFIER_SQL(r.remplir());
    QCOMPARE(Rapport::hauteurMm(r.a_PageGarde, pdf), Rapport::Page::Hauteur); // drawn at its true size

    // Every comma of a column at the same place, a whole number ending there, the bold total's
    // too; no amount runs past its box into its "€".
    const char *colonnes[][7] = {
        {"IMO_inc_txt", "IMO_cor_txt", "IMO_fin_txt", "STK_ht_txt", "TVA_imo", "TVA_biens", "Total_txt1"},
        {"LblMontantK1", "LblMontantSub", "LblMontantEmp", "LblMontantFourn", "LblMontantCCA", "LblTotalPassif", nullptr},
        {"Total_txt2", "LblSommePassif", nullptr},
    };
    for (const auto &noms : colonnes) {
        std::optional<double> virgule;
        for (const char *nom : noms) {
            if (!nom)
                break;
            const auto e = Rapport::positionLegende(r.c_Bilan, S(Rapport::Section1), S(nom), pdf);
            QVERIFY2(e, nom);
            if (!virgule)
                virgule = e->virgule;
            QVERIFY2(qAbs(e->virgule - *virgule) < 0.05,
                     qPrintable(QStringLiteral("%1 : %2 / %3").arg(S(nom)).arg(e->virgule).arg(*virgule)));
            QVERIFY2(e->texte.right() <= r.c_Bilan.libelle(S(Rapport::Section1), S(nom))->cadre.right() + 0.01, nom);
        }
    }
}

void TstDossier::enregistrer_data()
{
    QTest::addColumn<QString>("chemin"); // relative to the test's folder; empty: cancelled
    QTest::addColumn<bool>("ecrit");
    QTest::newRow("nouveau fichier") << S("dossier.pdf") << true;
    QTest::newRow("fichier remplacé") << S("ancien.pdf") << true;
    QTest::newRow("dossier absent") << S("absent/dossier.pdf") << false;
    QTest::newRow("dossier qui est un fichier") << S("ancien.pdf/dossier.pdf") << false;
    QTest::newRow("annulé") << QString() << false;
}

void TstDossier::enregistrer()
{
    QFETCH(QString, chemin);
    QFETCH(bool, ecrit);
    Simulation1 s;
    VERIFIER_SQL(remplirTout(s));
    const QString ancien = m_dossier->filePath(S("ancien.pdf"));
    {
        QFile f(ancien);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ancien contenu");
    }
    const QString cible = chemin.isEmpty() ? QString() : m_dossier->filePath(chemin);
    m_script.fichiers << (cible.isEmpty() ? std::nullopt : std::optional(cible));
    const QStringList avant = QDir(m_dossier->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    Impression::Document d;
    VERIFIER_SQL(d = Dossier::document(std::make_shared<DataReport>(), DataReport::nomSimulation()));
    QCOMPARE(Impression::enregistrerPdf(nullptr, d), ecrit);

    QCOMPARE(m_script.appels.first().genre, Messages::Appel::Fichier);
    QCOMPARE(m_script.appels.first().titre, S("Enregistrer en PDF"));
    if (cible.isEmpty()) {
        QCOMPARE(m_script.appels.size(), 1);
    } else {
        QCOMPARE(m_script.appels.size(), 2);
        QCOMPARE(m_script.appels[1].titre, S("Impression"));
        QVERIFY2(m_script.appels[1].texte.startsWith(ecrit ? S("Le document est enregistré sous")
                                                           : S("Le document n'a pas pu être enregistré")),
                 qPrintable(m_script.appels[1].texte));
    }
    if (ecrit) {
        QCOMPARE(textePages(cible).size(), 4);
    } else {
        // Nothing left behind, and the file already there untouched.
        QCOMPARE(QDir(m_dossier->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), avant);
        QFile f(ancien);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("ancien contenu"));
    }
}

void TstDossier::nomPropose_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("fichier");
    QTest::newRow("simple") << S("Boulangerie du port") << S("Boulangerie du port.pdf");
    QTest::newRow("caractères interdits") << S("Projet 2027/2028: \"A?\"") << S("Projet 2027_2028_ _A__.pdf");
    QTest::newRow("point en tête") << S("..caché") << S("caché.pdf");
    QTest::newRow("blancs") << S("   ") << S("Dossier.pdf");
}

void TstDossier::nomPropose()
{
    QFETCH(QString, nom);
    QFETCH(QString, fichier);
    const QString chemin = Impression::cheminPropose(nom);
    QCOMPARE(QFileInfo(chemin).fileName(), fichier);
    QVERIFY(QFileInfo(chemin).isAbsolute());
}

void TstDossier::apercu()
{
    // The real preview: titled after the page shown, it offers "Enregistrer en PDF…" proposing
    // the simulation's name.
    Impression::installer(nullptr);
    Simulation1 s(S("Épicerie fine"));
    VERIFIER_SQL(remplirTout(s));
    const QString cible = m_dossier->filePath(S("apercu.pdf"));
    m_script.fichiers << cible;
    QStringList titres;
    bool action = false;
    QTimer::singleShot(0, [&] {
        auto *apercu = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!apercu)
            return;
        titres << apercu->windowTitle();
        // To the last page by its button, back one, on by one (Qt's own texts: no translation
        // is loaded here).
        for (const char *bouton : {"Last page", "Previous page", "Next page"}) {
            for (QAction *a : apercu->findChildren<QAction *>())
                if (a->text() == S(bouton))
                    a->trigger();
            titres << apercu->windowTitle();
        }
        if (auto *a = apercu->findChild<QAction *>(S("EnregistrerPdf"))) {
            action = a->text() == S("Enregistrer en PDF…");
            a->trigger();
        }
        apercu->reject();
    });
    QVERIFY(Dossier::imprimer(nullptr));
    QCOMPARE(titres, (QStringList{S("Bilan prévisionnel"), S("Page de garde"), S("L'entrepreneur"), S("Page de garde")}));
    QVERIFY(action);
    QCOMPARE(m_script.appels.size(), 2);
    QCOMPARE(QFileInfo(m_script.appels[0].texte).fileName(), S("Épicerie fine.pdf"));
    QCOMPARE(textePages(cible).size(), 4);
}

void TstDossier::boutonsEnFrancais()
{
    // The preview's own buttons come from Qt's French translations, which the program loads at
    // start-up (qt6-translations-l10n).
    QTranslator t;
    QVERIFY(t.load(QLocale(QLocale::French), S("qtbase"), S("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCOMPARE(t.translate("QPrintPreviewDialog", "Print"), S("Imprimer"));
}

void TstDossier::baseIllisible()
{
    Simulation1 s;
    VERIFIER_SQL(Sql::executer(S("ALTER TABLE stock RENAME TO stock_ailleurs;")));
    QVERIFY(!Dossier::imprimer(nullptr));
    QCOMPARE(m_script.appels.size(), 1);
    QCOMPARE(m_script.appels[0].titre, S("Message"));
    QVERIFY(m_script.appels[0].texte.startsWith(S("Erreur inconnue")));
    QVERIFY(m_sortie.sorties.isEmpty());
}

// A damaged page under the loans, met while the balance sheet's liabilities are read: no dossier
// with its loans left blank and a wrong total, but the damaged file told (no copy to offer here).
void TstDossier::pageAbimee()
{
    Simulation1 s;
    VERIFIER_SQL(remplirTout(s));
    int racine = 0, taillePage = 0;
    VERIFIER_SQL(racine = Sql::valeur(S("SELECT rootpage FROM sqlite_master WHERE name = 'emprunt'")).toInt();
                 taillePage = Sql::valeur(S("PRAGMA page_size")).toInt());
    Base::fermer();
    QFile f(s.base.chemin());
    QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(qint64(racine - 1) * taillePage));
    f.write(QByteArray(8, char(0xFF)));
    f.close();
    QVERIFY(Base::ouvrir(s.base.chemin()).reussie());

    QVERIFY(!Dossier::imprimer(nullptr));
    QVERIFY(m_sortie.sorties.isEmpty());
    QCOMPARE(m_script.appels.size(), 1);
    QVERIFY2(m_script.appels[0].texte.startsWith(S("Le fichier des simulations est endommagé")),
             qPrintable(m_script.appels[0].texte));
}

QTEST_MAIN(TstDossier)
#include "tst_dossier.moc"
