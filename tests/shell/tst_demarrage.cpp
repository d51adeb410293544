// The program from start-up to a created simulation, driven offscreen.
#include "TestSupport.h"
#include "shell/Messages.h"
#include "shell/a1_FrmMDI.h"
#include "shell/a3_FrmLaBarAKo.h"
#include "shell/a4_FrmLogoKo.h"
#include "shell/b1_FrmDepart.h"
#include "shell/b2_FrmOuvrir.h"
#include "shell/b3_FrmPresentation.h"
#include "shell/EcranEtape.h"
#include "storage/VG.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QFileInfo>
#include <QProcess>
#include <QTextBoundaryFinder>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

class TstDemarrage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void premierLancementPuisRelance();
    void fichierRefuse();
    void fichierEndommageAuDemarrage_data();
    void fichierEndommageAuDemarrage();
    void secondeCopieSeFerme();
    void nouvelleSimulation();
    void nomVideOuAnnule_data();
    void nomVideOuAnnule();
    void nomAvecApostropheEtNomTropLong();
    void echecDeCreationNeLaisseRien();
    void presentation();
    void cheminDuFichier_data();
    void cheminDuFichier();

private:
    QTemporaryDir m_dossier;
    Messages::Script m_script;
    QString chemin() const { return m_dossier.filePath("Ventorel.mdb"); }
    QString sauvegardes() const { return m_dossier.filePath("sauvegardes"); }
};

void TstDemarrage::init()
{
    m_script = Messages::Script();
    Messages::installer(&m_script);
    QFile::remove(chemin());
    // A text put in place of the file is taken for the file damaged when sound copies of it were kept.
    QDir(sauvegardes()).removeRecursively();
}

void TstDemarrage::cleanup()
{
    Messages::installer(nullptr);
    Base::fermer();
}

void TstDemarrage::premierLancementPuisRelance()
{
    {
        VG.PJT_id = 42;
        a1_FrmMDI w(chemin());
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Ventorel"));
        QCOMPARE(w.ouverture().etat, Base::Etat::Creee);
        QVERIFY(w.logo());
        QVERIFY(w.depart());
        QCOMPARE(VG.PJT_id, 0);                     // the logo's load forgets the simulation
        QVERIFY(m_script.appels.isEmpty());
        QCOMPARE(w.depart()->findChildren<QToolButton *>().size(), 4);
        Sql::executer("INSERT INTO projet (PJT_nom_projet) VALUES ('garde')");
    }
    Base::fermer();
    a1_FrmMDI w(chemin());
    w.show();
    QCOMPARE(w.ouverture().etat, Base::Etat::Ouverte);   // the schema is not created twice
    QCOMPARE(Outils::compter("projet"), 1);
}

void TstDemarrage::fichierRefuse()
{
    QFile f(chemin());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("pas une base");
    f.close();
    a1_FrmMDI w(chemin());
    w.show();
    QCOMPARE(m_script.appels.size(), 1);
    QCOMPARE(m_script.appels[0].titre, QStringLiteral("Attention !"));
    QCOMPARE(m_script.appels[0].texte, QStringLiteral("Problème de base de données : ") + QFileInfo(chemin()).absoluteFilePath()
                                           + QStringLiteral("\nCe fichier n'est pas une base de données de Ventorel ; il n'a "
                                                            "pas été modifié."));
    QVERIFY(w.logo());
    QVERIFY(!w.depart());                          // the start screen is not shown
}

namespace {
void ecrire(const QString &fichier, qint64 position, const QByteArray &octets)
{
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(position));
    QCOMPARE(f.write(octets), qint64(octets.size()));
}
} // namespace

void TstDemarrage::fichierEndommageAuDemarrage_data()
{
    // Where the file is damaged: "page" the page holding the simulations (found by the check
    // made before the day's copy), "entete" the engine's header after its mark (the engine
    // refuses to read it), "marque" the mark itself (not even an SQLite file any more).
    QTest::addColumn<QString>("degat");
    QTest::addColumn<bool>("copieSaine");      // the copy of 11/12/2020 in "sauvegardes" is sound
    QTest::addColumn<bool>("accepter");
    QTest::newRow("page, copie acceptee") << "page" << true << true;
    QTest::newRow("page, copie refusee") << "page" << true << false;
    QTest::newRow("en-tete, copie acceptee") << "entete" << true << true;
    QTest::newRow("marque, copie refusee") << "marque" << true << false;
    QTest::newRow("page, aucune copie saine") << "page" << false << false;
    QTest::newRow("en-tete, aucune copie saine") << "entete" << false << false;
}

// A file found damaged at start-up is neither written nor copied: the most recent sound copy is
// offered. Accepted, the damaged file is kept aside and the program starts on the copy; refused,
// or without a sound copy, nothing on disk changes and the program goes no further.
void TstDemarrage::fichierEndommageAuDemarrage()
{
    QFETCH(QString, degat);
    QFETCH(bool, copieSaine);
    QFETCH(bool, accepter);
    QCOMPARE(Base::ouvrir(chemin()).etat, Base::Etat::Creee);
    Sql::executer("INSERT INTO projet (PJT_nom_projet) VALUES ('Saine')");
    const QString copie = Base::sauvegarder(QDate(2020, 12, 11));
    QVERIFY(!copie.isEmpty());
    Sql::executer("INSERT INTO projet (PJT_nom_projet) VALUES ('Plus tard')");
    const int racine = Sql::valeur("SELECT rootpage FROM sqlite_master WHERE name = 'projet'").toInt();
    const int taillePage = Sql::valeur("PRAGMA page_size").toInt();
    Base::fermer();
    if (degat == "page")
        ecrire(chemin(), qint64(racine - 1) * taillePage, QByteArray(64, char(0xFF)));
    else if (degat == "entete")
        ecrire(chemin(), 16, QByteArray(84, char(0xFF)));   // page size 65535: no such size
    else
        ecrire(chemin(), 0, QByteArray(16, '\0'));
    if (!copieSaine)
        ecrire(copie, 16, QByteArray(84, char(0xFF)));
    const QByteArray endommage = Outils::empreinte(chemin());
    const QStringList copiesAvant = QDir(sauvegardes()).entryList(QDir::Files);
    QCOMPARE(copiesAvant, QStringList{"Ventorel-2020-12-11.mdb"});

    m_script.reponses << accepter;
    {
        a1_FrmMDI w(chemin());
        w.show();
        QApplication::processEvents();
        QVERIFY(!m_script.appels.isEmpty());
        const Messages::Appel premier = m_script.appels.first();
        QStringList aCote = QDir(m_dossier.path()).entryList({"Ventorel.mdb.endommage-*"}, QDir::Files);
        aCote.removeIf([](const QString &f) { return f.endsWith(QLatin1String("-journal")); });
        // No copy of the damaged file among the kept ones, whatever the answer.
        QCOMPARE(QDir(sauvegardes()).entryList(QDir::Files), copiesAvant);
        if (!copieSaine) {
            QCOMPARE(m_script.appels.size(), 1);
            QCOMPARE(premier.genre, Messages::Appel::Information);
            QCOMPARE(premier.titre, QStringLiteral("Attention !"));
            QVERIFY2(premier.texte.startsWith(QStringLiteral("Problème de base de données : ")
                                              + QFileInfo(chemin()).absoluteFilePath()
                                              + QStringLiteral("\n\nCe fichier est endommagé ; Ventorel ne l'a pas modifié."
                                                               "\n\nAucune copie en bon état n'a été trouvée dans le "
                                                               "dossier « sauvegardes » à côté de lui.")),
                     qPrintable(premier.texte));
        } else {
            QCOMPARE(premier.genre, Messages::Appel::Question);
            QCOMPARE(premier.titre, QStringLiteral("Attention !"));
            QVERIFY2(premier.texte.startsWith(QStringLiteral("Le fichier des simulations est endommagé :\n")),
                     qPrintable(premier.texte));
            QVERIFY(premier.texte.contains(QStringLiteral("Pour ne rien abîmer de plus, Ventorel ne l'a pas ouvert et n'y a "
                                                          "rien écrit.\n\nLa copie du 11/12/2020 du dossier « sauvegardes » "
                                                          "a été vérifiée. Voulez-vous l'ouvrir à la place du fichier "
                                                          "endommagé ?")));
            // The engine's own words follow: a page it cannot read, a file it does not take as a database.
            if (degat == "page")
                QVERIFY2(premier.texte.contains(QStringLiteral("Erreur inconnue n°: 11")), qPrintable(premier.texte));
            if (degat == "entete")
                QVERIFY2(premier.texte.contains(QStringLiteral("Erreur inconnue n°: 26")), qPrintable(premier.texte));
        }
        if (accepter) {
            QCOMPARE(m_script.appels.size(), 2);
            QVERIFY(m_script.appels[1].texte.startsWith(QStringLiteral("La copie du 11/12/2020 est ouverte.")));
            QCOMPARE(aCote.size(), 1);
            QCOMPARE(Outils::empreinte(m_dossier.filePath(aCote.first())), endommage);
            QVERIFY(w.ouverture().reussie());
            QVERIFY(w.depart());
            QCOMPARE(Sql::valeur("SELECT group_concat(PJT_nom_projet) FROM projet").toString(), QStringLiteral("Saine"));
            m_script.saisies << QStringLiteral("Reprise");
            QVERIFY(w.depart()->CmdNewPjt_Click());
            QCOMPARE(Outils::compter("projet"), 2);
        } else {
            QCOMPARE(m_script.appels.size(), 1);
            QVERIFY(aCote.isEmpty());
            QVERIFY(!w.depart());
            QVERIFY(!Base::estOuverte());
        }
    }
    if (!accepter)
        QCOMPARE(Outils::empreinte(chemin()), endommage);
    Base::fermer();
    for (const QString &f : QDir(m_dossier.path()).entryList({"Ventorel.mdb*"}, QDir::Files))
        QFile::remove(m_dossier.filePath(f));
}

void TstDemarrage::secondeCopieSeFerme()
{
    {
        QCOMPARE(Base::ouvrir(chemin()).etat, Base::Etat::Creee);
        Base::fermer();
    }
    // Another copy of the program holds the file.
    QProcess autre;
    autre.start(QStringLiteral(TENIR_BASE), {chemin()});
    QVERIFY(autre.waitForStarted(5000) && autre.waitForReadyRead(10000));
    QVERIFY(autre.readLine().startsWith("OUVERT"));

    a1_FrmMDI w(chemin());
    w.show();
    QCOMPARE(w.ouverture().etat, Base::Etat::DejaOuverte);
    QCOMPARE(m_script.appels.size(), 1);
    QCOMPARE(m_script.appels[0].titre, QStringLiteral("Attention !"));
    // The path stands on a line of its own, whole: no place inside it where the line may break.
    const QStringList lignes = Messages::enParagraphes(m_script.appels[0].texte).split(QLatin1Char('\n'));
    QVERIFY(lignes.size() >= 3);
    const QString ligne = lignes[1];
    QCOMPARE(QString(ligne).remove(QChar(0x2060)), QFileInfo(chemin()).absoluteFilePath());
    QTextBoundaryFinder coupures(QTextBoundaryFinder::Line, ligne);
    int places = 0;
    for (qsizetype p = coupures.toNextBoundary(); p > 0 && p < ligne.size(); p = coupures.toNextBoundary())
        ++places;
    QCOMPARE(places, 0);
    // Then this copy closes: no empty window is left.
    QTRY_VERIFY(!w.isVisible());
    QVERIFY(!w.depart());

    autre.closeWriteChannel();
    QVERIFY(autre.waitForFinished(5000));
}

void TstDemarrage::nouvelleSimulation()
{
    a1_FrmMDI w(chemin());
    w.show();
    m_script.saisies << QStringLiteral("   Boulangerie du port  ");
    w.depart()->CmdNewPjt->click();

    QCOMPARE(m_script.appels.size(), 1);
    QCOMPARE(m_script.appels[0].genre, Messages::Appel::Saisie);
    QCOMPARE(m_script.appels[0].titre, QStringLiteral("Nouvelle simulation"));
    QCOMPARE(m_script.appels[0].texte, QStringLiteral("Nom du projet : "));

    const QDate jour = QDate::currentDate();
    const QString iso = jour.toString(Qt::ISODate);
    QCOMPARE(w.windowTitle(), QStringLiteral("Projet Boulangerie du port, créé le ") + jour.toString("dd/MM/yyyy"));

    // One projet, one bilan, fourteen immo, three compte_resultat rows, all dated today.
    QSqlQuery p = Sql::executer("SELECT PJT_id, PJT_nom_projet, PJT_date_projet, PJT_drapeau, PJT_UTI_id FROM projet");
    QVERIFY(p.next());
    QCOMPARE(p.value(1).toString(), QStringLiteral("Boulangerie du port"));
    QCOMPARE(p.value(2).toString(), iso);
    QCOMPARE(p.value(3).toInt(), 0);
    QVERIFY(p.value(4).isNull());
    QCOMPARE(VG.PJT_id, p.value(0).toInt());
    QVERIFY(!p.next());

    QCOMPARE(Outils::compter("bilan"), 1);
    QCOMPARE(Sql::valeur("SELECT BIL_id FROM bilan").toInt(), VG.BIL_id);
    QCOMPARE(Sql::valeur("SELECT BIL_annee FROM bilan").toString(), iso);
    QCOMPARE(Sql::valeur("SELECT BIL_PJT_id FROM bilan").toInt(), VG.PJT_id);

    QSqlQuery cdr = Sql::executer("SELECT CDR_id, CDR_annee FROM compte_resultat WHERE CDR_PJT_id = ? ORDER BY CDR_id", {VG.PJT_id});
    QList<int> ids;
    while (cdr.next()) {
        ids << cdr.value(0).toInt();
        QCOMPARE(cdr.value(1).toString(), iso);
    }
    QCOMPARE(ids, QList<int>({VG.CDR_id, VG.CDR_id + 1, VG.CDR_id + 2}));
    QCOMPARE(VG.UTI_id, 0);

    QSqlQuery immo = Sql::executer("SELECT IMO_nom, IMO_TIM_id, IMO_montantht, IMO_montantttc, IMO_taux, IMO_tva FROM immo WHERE IMO_BIL_id = ? ORDER BY IMO_id", {VG.BIL_id});
    QStringList noms;
    QList<int> genres;
    QStringList tva;
    while (immo.next()) {
        noms << immo.value(0).toString();
        genres << immo.value(1).toInt();
        QCOMPARE(immo.value(2).toLongLong(), 0LL);
        QCOMPARE(immo.value(3).toLongLong(), 0LL);
        QCOMPARE(immo.value(4).toInt(), 1);
        tva << (immo.value(5).isNull() ? QStringLiteral("-") : immo.value(5).toString());
    }
    // Only the vehicle line starts without VAT (a tourism vehicle's VAT is not deductible); the
    // others are empty, read as bearing VAT.
    QCOMPARE(tva, QStringList({"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "0", "-", "-", "-"}));
    QCOMPARE(noms, QStringList({QString::fromUtf8("Frais d établissement"), "Fond commercial", "Droit au bail", "Logiciels",
                                "Terrain", "Constructions", "Materiel", "Mobilier", "Materiel informatique",
                                "Telephone, internet", QString::fromUtf8("Véhicule"), "Titres de participation (actions)",
                                "Caution pour local", QString::fromUtf8("Trésorerie de sécurité")}));
    QCOMPARE(genres, QList<int>({1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 4}));

    // The bar and step 0 take the place of the logo and the start screen.
    QApplication::processEvents();
    QVERIFY(!w.logo());
    QVERIFY(!w.depart());
    QVERIFY(w.barre());
    QVERIFY(w.barre()->ecran());
    QCOMPARE(w.barre()->ecran()->index(), 0);
}

void TstDemarrage::nomVideOuAnnule_data()
{
    QTest::addColumn<bool>("annule");
    QTest::addColumn<QString>("nom");
    QTest::newRow("annule") << true << QString();
    QTest::newRow("vide") << false << QString();
    QTest::newRow("blancs") << false << QStringLiteral("    ");
}

void TstDemarrage::nomVideOuAnnule()
{
    QFETCH(bool, annule);
    QFETCH(QString, nom);
    a1_FrmMDI w(chemin());
    w.show();
    if (annule)
        m_script.saisies << std::nullopt;
    else
        m_script.saisies << nom;
    QVERIFY(!w.depart()->CmdNewPjt_Click());
    QCOMPARE(Outils::compter("projet"), 0);
    QCOMPARE(Outils::compter("immo"), 0);
    QCOMPARE(w.windowTitle(), QStringLiteral("Ventorel"));
    QVERIFY(w.depart());
    QCOMPARE(VG.PJT_id, 0);
}

void TstDemarrage::nomAvecApostropheEtNomTropLong()
{
    a1_FrmMDI w(chemin());
    w.show();
    m_script.saisies << QString(101, QLatin1Char('x'));
    QVERIFY(!w.depart()->CmdNewPjt_Click());
    QCOMPARE(Outils::compter("projet"), 0);
    QCOMPARE(m_script.appels.last().titre, QStringLiteral("Attention !"));

    m_script.saisies << QStringLiteral("L'atelier d'Éric");
    QVERIFY(w.depart()->CmdNewPjt_Click());
    QCOMPARE(Sql::valeur("SELECT PJT_nom_projet FROM projet").toString(), QStringLiteral("L'atelier d'Éric"));
}

void TstDemarrage::echecDeCreationNeLaisseRien()
{
    a1_FrmMDI w(chemin());
    w.show();
    // A trigger that refuses the third income-statement year makes the creation fail half way.
    Sql::executer("CREATE TRIGGER refus BEFORE INSERT ON compte_resultat "
                  "WHEN (SELECT count(*) FROM compte_resultat WHERE CDR_PJT_id = NEW.CDR_PJT_id) = 2 "
                  "BEGIN SELECT RAISE(ABORT, 'disque plein'); END");
    m_script.saisies << QStringLiteral("Projet condamné");
    QVERIFY(!w.depart()->CmdNewPjt_Click());
    for (const char *t : {"projet", "bilan", "immo", "compte_resultat"})
        QVERIFY2(Outils::compter(t) == 0, t);
    QCOMPARE(VG.PJT_id, 0);
    QCOMPARE(w.windowTitle(), QStringLiteral("Ventorel"));
    QCOMPARE(m_script.appels.size(), 3);
    QVERIFY(m_script.appels[1].texte.startsWith(QStringLiteral("Erreur inconnue n°: ")));
    QVERIFY(m_script.appels[1].texte.contains(QStringLiteral("disque plein")));
    QCOMPARE(m_script.appels[2].texte, QStringLiteral("La simulation n'a pas pu être créée ; rien n'a été enregistré."));
}

void TstDemarrage::presentation()
{
    a1_FrmMDI w(chemin());
    w.show();
    w.depart()->CmdPresentVentorel->click();
    b3_FrmPresentation *p = w.presentation();
    QVERIFY(p);
    QCOMPARE(p->Onglets->count(), 3);
    QCOMPARE(p->Onglets->tabText(0), QStringLiteral("Présentation"));
    QCOMPARE(p->Onglets->tabText(1), QStringLiteral("Utilisation"));
    QCOMPARE(p->Onglets->tabText(2), QString::fromUtf8("Légende"));
    for (QPushButton *b : {p->CmdRetour1, p->CmdRetour2, p->CmdRetour3})
        QCOMPARE(b->text(), QStringLiteral("Retour"));
    QVERIFY(w.depart());                          // the start screen stays underneath
    p->CmdRetour2->click();
    QApplication::processEvents();
    QVERIFY(!w.presentation());
    QVERIFY(w.depart());
}

// The "Utilisation" page and the simulation list say which file is open, whole: the page wraps
// a long path within its width, the list takes two lines and only then shortens it in the
// middle, keeping the file's name; its tooltip always holds the whole path.
// "Fichier : /tmp/vtr-123456/Projets/Boulangerie/Ventorel.mdb" is 56 characters, less than two
// lines of the list; six folders of 37 letters are more than three.
void TstDemarrage::cheminDuFichier_data()
{
    QTest::addColumn<QString>("dossiers");
    QTest::addColumn<bool>("abrege");
    QTest::newRow("court") << QString() << false;
    QTest::newRow("deux lignes") << QStringLiteral("Projets/Boulangerie") << false;
    const QString long_ = QStringLiteral("UnDossierDontLeNomEstVraimentTresLong");
    QTest::newRow("trop long") << QStringList(6, long_).join(QLatin1Char('/')) << true;
}

void TstDemarrage::cheminDuFichier()
{
    QFETCH(QString, dossiers);
    QFETCH(bool, abrege);
    // Under a short folder of known length, whatever the temporary folder of the machine.
    QTemporaryDir racine(QStringLiteral("/tmp/vtr-XXXXXX"));
    QVERIFY(racine.isValid());
    QVERIFY(QDir(racine.path()).mkpath(dossiers.isEmpty() ? QStringLiteral(".") : dossiers));
    const QString fichier =
        QDir(racine.path())
            .filePath(dossiers.isEmpty() ? QStringLiteral("Ventorel.mdb") : dossiers + QStringLiteral("/Ventorel.mdb"));
    const QString natif = QDir::toNativeSeparators(fichier);
    a1_FrmMDI w(fichier);
    w.resize(1366, 768);
    w.show();
    QVERIFY(w.ouverture().reussie());

    w.depart()->CmdPresentVentorel->click();
    auto *page = w.presentation()->Picture1->findChild<QLabel *>(QStringLiteral("LblFichier"));
    QVERIFY(page);
    QVERIFY(page->text().contains(natif.toHtmlEscaped()));
    w.presentation()->Onglets->setCurrentIndex(1);
    QApplication::processEvents();
    QTextDocument mise; // the label's text laid out at its width: no line runs past it
    mise.setDefaultFont(page->font());
    mise.setDocumentMargin(0);
    mise.setHtml(page->text());
    mise.setTextWidth(page->contentsRect().width());
    QVERIFY2(mise.idealWidth() <= page->contentsRect().width(),
             qPrintable(QStringLiteral("%1 > %2").arg(mise.idealWidth()).arg(page->contentsRect().width())));
    w.presentation()->CmdRetour2->click();
    QApplication::processEvents();

    w.depart()->CmdOpenPjt->click();
    QLabel *liste = w.liste()->LblFichier;
    QCOMPARE(liste->toolTip(), natif);
    const QStringList lignes = liste->text().split(QLatin1Char('\n'));
    QVERIFY(lignes.size() <= 2);
    for (const QString &ligne : lignes)
        QVERIFY2(liste->fontMetrics().horizontalAdvance(ligne) <= liste->contentsRect().width(), qPrintable(ligne));
    QVERIFY(liste->height() >= lignes.size() * liste->fontMetrics().lineSpacing());
    const QString montre = lignes.join(QString());
    QVERIFY(montre.startsWith(QStringLiteral("Fichier : ")));
    if (abrege) {
        QVERIFY(montre.contains(QChar(0x2026)));
        QVERIFY(montre.endsWith(QStringLiteral("/Ventorel.mdb")));
    } else {
        QCOMPARE(montre, QStringLiteral("Fichier : ") + natif);
    }
}

QTEST_MAIN(TstDemarrage)
#include "tst_demarrage.moc"
