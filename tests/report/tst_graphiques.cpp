// The charts of the business plan: the figures they take from the computations of steps 7, 8 and
// 11 (worked by hand in tst_rentabilite.cpp and tst_budgets.cpp, recalled below), and the drawing
// itself, rendered into images.
#include "BudgetsFixture.h"
#include "SimulationRentable.h"
#include "TestSupport.h"
#include "report/Graphiques.h"
#include "storage/VG.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace Graphiques;

namespace {

std::array<Currency, 3> trois(const char *a, const char *b, const char *d) { return {c(a), c(b), c(d)}; }
std::array<Valeur, 3> valeurs(const char *a, const char *b, const char *d)
{
    return {Valeur::de(c(a)), Valeur::de(c(b)), Valeur::de(c(d))};
}

DonneesTresorerie tresorerie(const char *a, const char *b, const char *d)
{
    DonneesTresorerie t;
    t.titre = QStringLiteral("Trésorerie en fin d'année");
    t.annees = {QStringLiteral("Année N"), QStringLiteral("Année N+1"), QStringLiteral("Année N+2")};
    t.tresorerie = trois(a, b, d);
    return t;
}

DonneesPointMort pointMort(const char *ca, const char *cv, const char *cf, const char *sr)
{
    DonneesPointMort p;
    p.titre = QStringLiteral("Seuil");
    p.annees = {QStringLiteral("Année 1"), QStringLiteral("Année 2"), QStringLiteral("Année 3")};
    p.CA = valeurs(ca, ca, ca);
    p.CV = valeurs(cv, cv, cv);
    p.Cf = valeurs(cf, cf, cf);
    p.SR = valeurs(sr, sr, sr);
    p.anneeChoisie = 2;
    return p;
}

DonneesRepartition repartition(std::initializer_list<const char *> montants, const char *total)
{
    DonneesRepartition r;
    r.titre = QStringLiteral("Répartition des charges de l'année 1");
    int k = 0;
    for (const char *m : montants)
        r.parts.push_back({QStringLiteral("Catégorie de charges numéro %1").arg(++k), c(m)});
    r.total = Valeur::de(c(total));
    return r;
}

using Dessin = std::function<void(QPainter &, const QRectF &)>;

// The chart drawn in `zone` of a white image `marge` pixels larger on every side.
QImage rendre(const Dessin &dessin, QSizeF zone, int marge = 20)
{
    QImage image(int(zone.width()) + 2 * marge, int(zone.height()) + 2 * marge, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    dessin(p, QRectF(QPointF(marge, marge), zone));
    return image;
}

bool proche(QRgb a, const QColor &b)
{
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue()) < 30;
}

// The pixels of row y of an image in 32-bit RGB (as drawn by rendre(), or converted).
const QRgb *ligne(const QImage &image, int y) { return reinterpret_cast<const QRgb *>(image.constScanLine(y)); }

// Bounding box of the pixels of a colour within columns [x0, x1).
QRect boite(const QImage &dessinee, const QColor &couleur, int x0 = 0, int x1 = -1)
{
    const QImage image = dessinee.convertToFormat(QImage::Format_RGB32);
    if (x1 < 0)
        x1 = image.width();
    int gauche = x1, droite = -1, haut = -1, bas = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *l = ligne(image, y);
        for (int x = x0; x < x1; ++x) {
            if (!proche(l[x], couleur))
                continue;
            gauche = qMin(gauche, x);
            droite = qMax(droite, x);
            if (haut < 0)
                haut = y;
            bas = y;
        }
    }
    return droite < 0 ? QRect() : QRect(QPoint(gauche, haut), QPoint(droite, bas));
}

} // namespace

class TstGraphiques : public QObject {
    Q_OBJECT
private slots:
    void donneesDeLaSimulation();
    void donneesDuBudget();
    void simulationVide();
    void anneeNegativeEnRouge();
    void resteDansLaZone_data();
    void resteDansLaZone();
    void zonesExtremes();
    void pdfEnTexte();
    void vueDEcran();
};

// The full simulation of tests/support/SimulationRentable.h.
void TstGraphiques::donneesDeLaSimulation()
{
    BaseTemporaire base;
    QVERIFY(base.ouverture.reussie());
    Simulation::Identifiants ids;
    DonneesPointMort p;
    DonneesRepartition r;
    VG.SeuilCA = 12.5;
    VERIFIER_SQL(ids = Simulation::creer(QStringLiteral("Essai"), QDate(2026, 1, 1)); SimulationRentable::remplir(ids);
                 p = donneesPointMort(ids); r = donneesRepartition(ids));

    // Step 7, by hand (tst_rentabilite.cpp): turnover 12 x 7300 = 87600, x 1,10 = 96360, x 1,05 = 101178;
    // variable costs 31200, 31200 x 96360 / 87600 = 34320, 31200 x 101178 / 87600 = 36036;
    // fixed charges 59204,97 - 3000 = 56204,97; 49466,19 x 1,03 + 9233,3333 + 755,01 - 1000 = 59938,52;
    // 52478,680998 + 7733,3333 + 396,32 = 60608,33; margin rate 64,38 % each year, so
    // SR = 56204,97 / 0,6438 = 87301,91; 59938,52 / 0,6438 = 93101,15; 60608,33 / 0,6438 = 94141,55.
    QCOMPARE(p.CA, valeurs("87600", "96360", "101178"));
    QCOMPARE(p.CV, valeurs("31200", "34320", "36036"));
    QCOMPARE(p.Cf, valeurs("56204.97", "59938.52", "60608.33"));
    QCOMPARE(p.SR, valeurs("87301.91", "93101.15", "94141.55"));
    QCOMPARE(p.annees[2], QStringLiteral("Année 3"));

    // Step 8, year 1 in whole euros: purchases of goods 31200; sundry purchases 600 + 1200 + 300 + 450
    // + 250 = 2800; services 7200 + 500 + 1100 + 200 = 9000; other services 1500 + 2000 + 300 + 720 +
    // 150 + 800 + 400 + 230 = 6100; taxes 900 + 300 = 1200; staff 30000; interest 505,45 -> 505;
    // depreciation 9233,33 -> 9233; tax on profit 366,19 -> 366. Total 90404.
    const std::vector<Part> attendu = {
        {QStringLiteral("Matières premières"), c("31200")},
        {QStringLiteral("Achats divers"), c("2800")},
        {QStringLiteral("Services extérieurs"), c("9000")},
        {QStringLiteral("Autres services extérieurs"), c("6100")},
        {QStringLiteral("Impôts et taxes"), c("1200")},
        {QStringLiteral("Charges de personnel"), c("30000")},
        {QStringLiteral("Charges d'intérêts"), c("505")},
        {QStringLiteral("Dotations aux amortissements"), c("9233")},
        {QStringLiteral("Impôt sur les sociétés"), c("366")},
    };
    QCOMPARE(r.parts, attendu);
    QCOMPARE(r.total, Valeur::de(c("90404")));
    // Filling the chart leaves the break-even turnover kept by the program as it was.
    QCOMPARE(VG.SeuilCA, 12.5);
}

// The budgets fixture of tests/support/BudgetsFixture.h with the investments of tst_budgets.cpp.
void TstGraphiques::donneesDuBudget()
{
    BaseTemporaire base;
    QVERIFY(base.ouverture.reussie());
    Simulation::Identifiants ids;
    DonneesTresorerie t;
    VERIFIER_SQL(ids = Simulation::creer(QStringLiteral("Budgets"), QDate(2026, 1, 1)); BudgetsFixture::remplir(ids);
                 Budgets::RemplirBudgets(ids); Budgets::enregistrerInvestissement(ids.BIL_id, 1, c("2392"));
                 Budgets::enregistrerInvestissement(ids.BIL_id, 3, c("5980")); t = donneesTresorerie(ids));
    // N: 8000 + 73760 - (21528 + 32582 + 5390 + 3588 + 1100) = 17572.
    // N+1: 17572 + 86112 - (25833,60 + 35840,20 + 8908,20 + 0 + 3900) = 29202.
    // N+2: 29202 + 107640 - (32292 + 40727,50 + 10265,50 + 5980 + 3400) = 44177.
    QCOMPARE(t.tresorerie, trois("17572", "29202", "44177"));
    QCOMPARE(t.annees[1], QStringLiteral("Année N+1"));
}

// A simulation with nothing typed: no turnover, so no break-even turnover; no charge line.
void TstGraphiques::simulationVide()
{
    BaseTemporaire base;
    QVERIFY(base.ouverture.reussie());
    Simulation::Identifiants ids;
    DonneesPointMort p;
    DonneesRepartition r;
    DonneesTresorerie t;
    VERIFIER_SQL(ids = Simulation::creer(QStringLiteral("Vide"), QDate(2026, 1, 1)); p = donneesPointMort(ids);
                 r = donneesRepartition(ids); t = donneesTresorerie(ids));
    QCOMPARE(p.CA, valeurs("0", "0", "0"));
    for (const Valeur &v : p.SR)
        QVERIFY(!v.connue);
    QVERIFY(r.parts.empty());
    QCOMPARE(r.total, Valeur::de(c("0")));
    QCOMPARE(t.tresorerie, trois("0", "0", "0"));
    // Drawn as they are, without a division by a range of 0.
    const QImage image = rendre(
        [&](QPainter &q, const QRectF &z) {
            tresorerie(q, z, t);
            pointMort(q, z.adjusted(0, 0, 0, 0), p);
            repartitionCharges(q, z, r);
        },
        QSizeF(300, 200));
    QVERIFY(boite(image, couleurNegative()).isNull());
}

// A year in deficit hangs below the zero line, in red; the others stand on it, in blue, their
// heights in proportion to the amounts.
void TstGraphiques::anneeNegativeEnRouge()
{
    const QImage image = rendre(
        [](QPainter &q, const QRectF &z) { tresorerie(q, z, tresorerie("5000", "-3000", "12000")); }, QSizeF(420, 300));
    const int tiers = 420 / 3, x0 = 20;
    const QRect b1 = boite(image, couleurPositive(), x0, x0 + tiers);
    const QRect rouge = boite(image, couleurNegative(), x0 + tiers, x0 + 2 * tiers);
    const QRect b3 = boite(image, couleurPositive(), x0 + 2 * tiers, x0 + 3 * tiers);
    QVERIFY(!b1.isNull() && !rouge.isNull() && !b3.isNull());
    // Nothing red in the positive years, nothing blue in the negative one.
    QVERIFY(boite(image, couleurNegative(), 0, x0 + tiers).isNull());
    QVERIFY(boite(image, couleurNegative(), x0 + 2 * tiers).isNull());
    QVERIFY(boite(image, couleurPositive(), x0 + tiers, x0 + 2 * tiers).isNull());
    // Both blue bars end on the same line; the red one starts just under it.
    QCOMPARE(b1.bottom(), b3.bottom());
    QVERIFY2(rouge.top() > b1.bottom() && rouge.top() <= b1.bottom() + 3,
             qPrintable(QStringLiteral("%1 / %2").arg(rouge.top()).arg(b1.bottom())));
    // 12000 / 5000 and 3000 / 5000, within a pixel or two.
    QVERIFY(std::abs(b3.height() * 5.0 / 12.0 - b1.height()) <= 2);
    QVERIFY(std::abs(b1.height() * 3.0 / 5.0 - rouge.height()) <= 2);
}

void TstGraphiques::resteDansLaZone_data()
{
    QTest::addColumn<int>("graphique");
    QTest::addColumn<QSizeF>("zone");
    const QSizeF tailles[] = {{300, 150}, {180, 120}, {330, 156}, {700, 420}, {2400, 1500}};
    const char *noms[] = {"trésorerie",   "seuil", "répartition", "seuil grands montants", "trésorerie grands montants",
                          "seuil inconnu"};
    for (int g = 0; g < 6; ++g)
        for (const QSizeF &t : tailles)
            QTest::addRow("%s %dx%d", noms[g], int(t.width()), int(t.height())) << g << t;
}

// Whatever the amounts and the size, the chart draws nothing outside its zone and nothing
// reaches the zone's edge (where it would be cut): the edge pixels stay white.
void TstGraphiques::resteDansLaZone()
{
    QFETCH(int, graphique);
    QFETCH(QSizeF, zone);
    const char *enorme = "999999999999.99";
    const Dessin dessins[] = {
        [](QPainter &q, const QRectF &z) { tresorerie(q, z, tresorerie("25000", "-18000.50", "4000")); },
        [](QPainter &q, const QRectF &z) { pointMort(q, z, pointMort("87600", "31200", "56204.97", "87301.91")); },
        [](QPainter &q, const QRectF &z) {
            repartitionCharges(
                q, z, repartition({"31200", "2800", "9000", "6100", "1200", "30000", "505", "9233", "366"}, "90404"));
        },
        [&](QPainter &q, const QRectF &z) { pointMort(q, z, pointMort(enorme, enorme, "-5000", "-225000")); },
        [&](QPainter &q, const QRectF &z) { tresorerie(q, z, tresorerie(enorme, "-999999999999.99", "1")); },
        [](QPainter &q, const QRectF &z) {
            // Years 2 and 3 cannot be worked out (an asset without a period): "Seuil : —".
            DonneesPointMort p = pointMort("87600", "31200", "56204.97", "87301.91");
            p.Cf[1] = p.Cf[2] = p.SR[1] = p.SR[2] = Valeur();
            p.CV[2] = Valeur();
            pointMort(q, z, p);
        },
    };
    const int marge = 20;
    const QImage image = rendre(dessins[graphique], zone, marge);
    const QRect dedans(marge + 1, marge + 1, int(zone.width()) - 2, int(zone.height()) - 2);
    int hors = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *l = ligne(image, y);
        for (int x = 0; x < image.width(); ++x)
            if (!dedans.contains(x, y) && l[x] != qRgb(255, 255, 255))
                ++hors;
    }
    QCOMPARE(hors, 0);
    // Something was drawn.
    int encre = 0;
    for (int y = dedans.top(); y <= dedans.bottom(); ++y) {
        const QRgb *l = ligne(image, y);
        for (int x = dedans.left(); x <= dedans.right(); ++x)
            encre += l[x] != qRgb(255, 255, 255);
    }
    QVERIFY(encre > 100);
}

// Empty, tiny, reversed or enormous zones, and default figures: nothing crashes.
void TstGraphiques::zonesExtremes()
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QRectF zones[] = {{0, 0, 0, 0}, {10, 10, 5, 5}, {50, 50, -40, -30}, {0, 0, 1e7, 1e7}, {0, 0, 200, 200}};
    for (const QRectF &z : zones) {
        tresorerie(p, z, DonneesTresorerie());
        pointMort(p, z, DonneesPointMort());
        repartitionCharges(p, z, DonneesRepartition());
        tresorerie(p, z, tresorerie("0", "0", "0"));
        pointMort(p, z, pointMort("0", "0", "0", "0"));
        repartitionCharges(p, z, repartition({"0", "0"}, "0"));
    }
    p.end();
    QVERIFY(boite(image, couleurNegative()).isNull());
}

// In a PDF at the printer's resolution, through a painter scaled to millimetres as a page layout
// may use, the captions and amounts are text (read back by pdftotext), whole.
void TstGraphiques::pdfEnTexte()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("graphiques.pdf"));
    {
        QPdfWriter pdf(chemin);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(1200);
        QPainter p(&pdf);
        p.scale(1200 / 25.4, 1200 / 25.4); // millimetres
        tresorerie(p, QRectF(20, 20, 170, 70), tresorerie("17572", "-4894.13", "1317.30"));
        pointMort(p, QRectF(20, 100, 170, 90), pointMort("87600", "31200", "56204.97", "87301.91"));
        repartitionCharges(p, QRectF(20, 200, 170, 70), repartition({"31200", "505"}, "90404"));
    }
    QProcess outil;
    outil.start(pdftotext, {chemin, QStringLiteral("-")});
    QVERIFY(outil.waitForFinished(30000));
    const QString texte = QString::fromUtf8(outil.readAllStandardOutput()).replace(QChar(0x202F), QLatin1Char(' '));
    for (const char *attendu :
         {"17 572,00 €", "-4 894,13 €", "1 317,30 €", "Année N+2", "87 600,00 €", "Seuil : 87 301,91 €",
          "Catégorie de charges numéro 2", "505,00 €", "Total des charges : 90 404,00 €"})
        QVERIFY2(texte.contains(QString::fromUtf8(attendu)), attendu);
}

// The screens' widget paints what it was last given, and tells it to a screen reader.
void TstGraphiques::vueDEcran()
{
    Vue v(nullptr, "GraphiqueEssai");
    v.resize(330, 150);
    QVERIFY(std::holds_alternative<std::monostate>(v.donnees()));
    v.afficher(tresorerie("100", "-50", "0"));
    QImage image = v.grab().toImage();
    QVERIFY(!boite(image, couleurPositive()).isNull());
    QVERIFY(!boite(image, couleurNegative()).isNull());
    QCOMPARE(v.accessibleName(), QStringLiteral("Trésorerie en fin d'année"));
    QVERIFY(v.accessibleDescription().contains(QStringLiteral("Année N+1 : -50,00 €")));
    v.vider();
    image = v.grab().toImage();
    QVERIFY(boite(image, couleurPositive()).isNull());
    QVERIFY(v.accessibleDescription().isEmpty());
}

QTEST_MAIN(TstGraphiques)
#include "tst_graphiques.moc"
