// The loans' pages of the complete business plan: one small loan's schedule as the pages print it,
// worked by hand, and a table running over several pages telling on each which block it goes on.
#include "TestSupport.h"
#include "balance/logic/Emprunt.h"
#include "report/logic/Composition.h"
#include "report/logic/PlanComplet.h"

#include <QtTest>

namespace {

// Every label a fixed 5 mm high: the breaks depend on the counts only.
double cinqMm(const Rapport::Libelle &) { return 5; }

// The captions of the pages, in layout order, joined by "|", grouping blanks made plain.
QString texte(const QList<Rapport::Page> &pages)
{
    QStringList tout;
    for (const Rapport::Page &p : pages)
        tout += p.legendes();
    QString t = tout.join(QLatin1Char('|'));
    t.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0x00A0), QLatin1Char(' '));
    return t;
}

} // namespace

class TstPlanEcheancier : public QObject {
    Q_OBJECT
private slots:
    void petitEmpruntALaMain();
    void suiteNommeLeBloc();
    void derniereLigneJamaisSeule();
};

void TstPlanEcheancier::petitEmpruntALaMain()
{
    BaseTemporaire base;
    const Simulation::Identifiants ids = Simulation::creer(QStringLiteral("Essai"), QDate(2026, 1, 1));
    Outils::simulationCourante(ids);
    Emprunt::ajouter(ids.BIL_id, pret("10000", "12", "0", 12, QDate(2026, 10, 1)));

    Rapport::Composition composition(cinqMm);
    PlanComplet::composer(composition, ids);
    const QString t = texte(composition.pages());

    // 10 000 at 12 % a year over 12 months from October 2026, no insurance.
    // r = 12 / 100 / 12 = 0,01. (1 + r)^12, each product to 4 decimals:
    //   1,01  1,0201  1,0303  1,0406  1,0510  1,0615  1,0721  1,0828  1,0936  1,1045  1,1155  1,1267
    // M = 10 000 x 0,01 / (1 - 1 / 1,1267) = 112,67 / 0,1267 = 889,266 -> 889,27.
    // Month by month: interest K x 0,01 (to the cent), principal 889,27 - interest, K less principal.
    //   1  100,00  789,27  9 210,73      7  51,44  837,83  4 306,57
    //   2   92,11  797,16  8 413,57      8  43,07  846,20  3 460,37
    //   3   84,14  805,13  7 608,44      9  34,60  854,67  2 605,70
    //   4   76,08  813,19  6 795,25     10  26,06  863,21  1 742,49
    //   5   67,95  821,32  5 973,93     11  17,42  871,85    870,64
    //   6   59,74  829,53  5 144,40     12   8,71  880,56  870,64 - 880,56 < 1 -> 0
    // 2026 (months 1-3): 3 x 889,27 = 2 667,81 paid, 100,00 + 92,11 + 84,14 = 276,25 interest,
    //   789,27 + 797,16 + 805,13 = 2 391,56 principal.
    // 2027 (months 4-12): 9 x 889,27 = 8 003,43 paid; interest 661,32 - 276,25 = 385,07;
    //   principal 10 009,92 - 2 391,56 = 7 618,36 (8 003,43 = 385,07 + 7 618,36).
    // Whole loan: 10 671,24 paid, 661,32 interest, 10 009,92 principal (the payment rounded up
    // from the 4-decimal power repays a little more than was borrowed, as the loan dialog shows).
    QVERIFY2(t.contains(QStringLiteral("|Emprunt N° 1 : Banque|10 000,00 € empruntés le 01/10/2026 sur 12 mois, "
                                       "au taux annuel de 12 %.|")),
             qPrintable(t));
    const QStringList lignes = {
        "1|10/2026|889,27|100,00|789,27|9 210,73",   "2|11/2026|889,27|92,11|797,16|8 413,57",
        "3|12/2026|889,27|84,14|805,13|7 608,44",    "Total|2026|2 667,81|276,25|2 391,56",
        "4|01/2027|889,27|76,08|813,19|6 795,25",    "5|02/2027|889,27|67,95|821,32|5 973,93",
        "6|03/2027|889,27|59,74|829,53|5 144,40",    "7|04/2027|889,27|51,44|837,83|4 306,57",
        "8|05/2027|889,27|43,07|846,20|3 460,37",    "9|06/2027|889,27|34,60|854,67|2 605,70",
        "10|07/2027|889,27|26,06|863,21|1 742,49",   "11|08/2027|889,27|17,42|871,85|870,64",
        "12|09/2027|889,27|8,71|880,56|0",           "Total|2027|8 003,43|385,07|7 618,36",
        "Total du prêt|10 671,24|661,32|10 009,92"};
    // The rows follow one another in that order, nothing between them, and nothing after the last.
    const QString tableau = QStringLiteral("|") + lignes.join(QLatin1Char('|'));
    QVERIFY2(t.endsWith(tableau), qPrintable(t.right(700)));
}

void TstPlanEcheancier::suiteNommeLeBloc()
{
    // 5 mm a row on a 257 mm page: a table of 80 rows under a heading runs over two more pages,
    // each beginning with the section's title, the block's heading and the column's heading.
    Rapport::Composition c(cinqMm);
    c.section(QStringLiteral("Emprunts"));
    c.sousTitre(QStringLiteral("Emprunt N° 2 : Banque 2"));
    Rapport::Tableau t;
    t.colonnes = {Rapport::Colonne{QStringLiteral("Mois"), 40, Rapport::Alignement::Droite}};
    for (int k = 1; k <= 80; ++k)
        t.lignes.append(Rapport::LigneTableau{{QString::number(k)}});
    c.tableau(t);
    c.section(QStringLiteral("Autre"), false);
    c.texte(QStringLiteral("Fin"));
    const QList<Rapport::Page> pages = c.pages();
    QVERIFY(pages.size() >= 2);
    for (int i = 1; i < pages.size(); ++i) {
        const QStringList l = pages[i].legendes();
        QVERIFY2(l.size() > 3, qPrintable(l.join(QLatin1Char('|'))));
        if (l.contains(QStringLiteral("Autre")))
            break;
        QCOMPARE(l.mid(0, 3), (QStringList{QStringLiteral("Emprunts (suite)"),
                                           QStringLiteral("Emprunt N° 2 : Banque 2 (suite)"), QStringLiteral("Mois")}));
    }
    // A new section forgets the block: its page-break says only the section.
    Rapport::Composition d(cinqMm);
    d.section(QStringLiteral("Emprunts"));
    d.sousTitre(QStringLiteral("Emprunt N° 1"));
    d.section(QStringLiteral("Autre"), false);
    d.tableau(t);
    const QList<Rapport::Page> e = d.pages();
    QVERIFY(e.size() >= 2);
    QCOMPARE(e[1].legendes().mid(0, 2), (QStringList{QStringLiteral("Autre (suite)"), QStringLiteral("Mois")}));
}

void TstPlanEcheancier::derniereLigneJamaisSeule()
{
    // Labels 5 mm high: a row takes 5 + 2 x 1,2 = 7,4 mm, the column's heading 7,4 + 0,8 = 8,2 mm.
    // Page 1: title 5 + 1,5 + 6 = 12,5, heading 3 + 5 + 2 = 10, column heading 8,2: 30,7 mm, then
    //   30 rows (30,7 + 30 x 7,4 = 252,7 <= 257; a 31st would end at 260,1).
    // Page 2: title (suite) 12,5, heading (suite) 7, column heading 8,2: 27,7 mm, then 30 rows
    //   (249,7; a 31st would end at 257,1).
    // Row 61, the total, would stand alone on page 3: row 60 goes over with it.
    Rapport::Composition c(cinqMm);
    c.section(QStringLiteral("Emprunts"));
    c.sousTitre(QStringLiteral("Emprunt N° 2 : Banque 2"));
    Rapport::Tableau t;
    t.colonnes = {Rapport::Colonne{QStringLiteral("Mois"), 40, Rapport::Alignement::Droite}};
    for (int k = 1; k <= 61; ++k)
        t.lignes.append(Rapport::LigneTableau{{QString::number(k)}});
    c.tableau(t);
    const QList<Rapport::Page> pages = c.pages();
    QCOMPARE(pages.size(), 3);
    QCOMPARE(pages[1].legendes().last(), QStringLiteral("59"));
    QCOMPARE(pages[2].legendes(), (QStringList{QStringLiteral("Emprunts (suite)"),
                                               QStringLiteral("Emprunt N° 2 : Banque 2 (suite)"),
                                               QStringLiteral("Mois"), QStringLiteral("60"), QStringLiteral("61")}));

    // A year's total falling first on page 2 (row 31 of 40, ruled over) takes row 30 with it.
    Rapport::Composition d(cinqMm);
    d.section(QStringLiteral("Emprunts"));
    d.sousTitre(QStringLiteral("Emprunt N° 2 : Banque 2"));
    Rapport::Tableau u = t;
    u.lignes = u.lignes.mid(0, 40);
    u.lignes[30] = Rapport::LigneTableau{{QStringLiteral("Total")}, true, true};
    d.tableau(u);
    const QList<Rapport::Page> e = d.pages();
    QCOMPARE(e.size(), 2);
    QCOMPARE(e[0].legendes().last(), QStringLiteral("29"));
    QCOMPARE(e[1].legendes().mid(3, 2), (QStringList{QStringLiteral("30"), QStringLiteral("Total")}));
}

QTEST_GUILESS_MAIN(TstPlanEcheancier)
#include "tst_plan_echeancier.moc"
