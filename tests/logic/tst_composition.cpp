// Cutting the plan's flow into pages, with no device: every caption is measured as 4 mm a line
// (a line of about 60 characters), so that the page breaks can be worked out by hand.
#include "TestSupport.h"
#include "report/logic/Composition.h"

using namespace Rapport;

namespace {

double mesure(const Libelle &l)
{
    const double caracteres = std::max(1.0, l.cadre.width() / 170.0 * 60.0);
    return 4.0 * std::ceil(std::max<qsizetype>(1, l.legende.size()) / caracteres);
}

// The captions of a page's detail band, top to bottom, and the lowest edge any label reaches.
QStringList legendes(const Page &p, double *bas = nullptr)
{
    QList<const Libelle *> ls;
    for (const Libelle &l : p.bande(QString::fromLatin1(Section1)).libelles)
        ls << &l;
    std::stable_sort(ls.begin(), ls.end(), [](auto a, auto b) { return a->cadre.top() < b->cadre.top(); });
    QStringList t;
    for (const Libelle *l : ls) {
        t << l->legende;
        if (bas)
            *bas = std::max(*bas, l->cadre.bottom());
    }
    return t;
}

Tableau tableau(int lignes)
{
    Tableau t;
    t.colonnes = {Colonne{QStringLiteral("Mois"), 100, Alignement::Gauche}, Colonne{QStringLiteral("Montant"), 70}};
    for (int k = 1; k <= lignes; ++k)
        t.lignes.append(LigneTableau{{QStringLiteral("ligne %1").arg(k), QStringLiteral("%1,00").arg(k)}});
    return t;
}

} // namespace

class TstComposition : public QObject {
    Q_OBJECT
private slots:
    void tableauSurPlusieursPages();
    void titresEtParagraphes();
};

void TstComposition::tableauSurPlusieursPages()
{
    // Section title 4 mm + 1,5 + rule + 6 = 11,5 mm; the header row 4 + 2 x 1,2 + 0,8 = 7,2 mm;
    // a row 6,4 mm. Page 1: (257 - 11,5 - 7,2) / 6,4 = 37 rows. Next pages: "(suite)" 11,5 mm,
    // header 7,2: 37 rows again; 100 rows: 37 + 37 + 26, three pages.
    Composition c(mesure);
    c.section(QStringLiteral("Emprunts"));
    c.tableau(tableau(100));
    const QList<Page> pages = c.pages();
    QCOMPARE(pages.size(), 3);
    QCOMPARE(c.sommaire().size(), 1);
    QCOMPARE(c.sommaire()[0].page, 0);
    int vues = 0;
    for (int i = 0; i < 3; ++i) {
        double bas = 0;
        const QStringList t = legendes(pages[i], &bas);
        QVERIFY(bas <= Page::Hauteur);
        QCOMPARE(t.value(0), i == 0 ? QStringLiteral("Emprunts") : QStringLiteral("Emprunts (suite)"));
        QCOMPARE(t.mid(1, 2), QStringList({QStringLiteral("Mois"), QStringLiteral("Montant")}));
        const int lignes = (int(t.size()) - 3) / 2;
        QCOMPARE(lignes, i < 2 ? 37 : 26);
        QCOMPARE(t[3], QStringLiteral("ligne %1").arg(vues + 1));
        vues += lignes;
    }
    QCOMPARE(vues, 100);
}

void TstComposition::titresEtParagraphes()
{
    // 35 rows fill 11,5 + 7,2 + 35 x 6,4 + 3 = 245,7 mm: a heading (3 + 4 + 15 to follow) no longer
    // fits and goes to the next page with what follows; a paragraph of five lines (20 mm) after
    // 34 rows (239,3 mm) does not fit either and is not cut; a chart of 80 mm goes where it fits.
    Composition c(mesure);
    c.section(QStringLiteral("A"));
    c.tableau(tableau(35));
    c.sousTitre(QStringLiteral("Titre"));
    c.texte(QStringLiteral("court"));
    c.section(QStringLiteral("B"));
    c.tableau(tableau(34));
    c.texte(QString(300, QLatin1Char('x')));
    c.graphique(QStringLiteral("g"), 80);
    // A section that may share a page does so when it fits, else starts one.
    c.section(QStringLiteral("C"), false, 20);
    const QList<Page> pages = c.pages();
    QCOMPARE(pages.size(), 4);
    QCOMPARE(legendes(pages[1]).mid(0, 3),
             QStringList({QStringLiteral("A (suite)"), QStringLiteral("Titre"), QStringLiteral("court")}));
    QCOMPARE(legendes(pages[3]).mid(0, 2), QStringList({QStringLiteral("B (suite)"), QString(300, QLatin1Char('x'))}));
    QCOMPARE(c.emplacements().size(), 1);
    QCOMPARE(c.emplacements()[0].page, 3);
    QCOMPARE(legendes(pages[3]).last(), QStringLiteral("C"));
    QCOMPARE(c.sommaire().size(), 3);
    QCOMPARE(c.sommaire()[1].page, 2);
    QCOMPARE(c.sommaire()[2].page, 3);
}

QTEST_GUILESS_MAIN(TstComposition)
#include "tst_composition.moc"
