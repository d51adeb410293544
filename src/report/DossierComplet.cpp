/*
 * Builds the complete plan as one print document. It fills the dossier's report, composes the
 * plan's pages with text measured on a PDF writer, and puts a contents page in front of them. The
 * returned drawing function paints a page, then the charts placed on it, then its number.
 * Everything that function needs is held in one Contenu shared with it. Pages run in this order:
 * cover, contents, entrepreneur, company, balance sheet, then the plan's pages.
 */
#include "report/DossierComplet.h"
#include "report/Dossier.h"
#include "report/Graphiques.h"
#include "report/RenduEtat.h"
#include "report/logic/DataReport.h"
#include "report/logic/PlanComplet.h"
#include "shell/Action.h"
#include "storage/VG.h"

#include <QApplication>
#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <functional>
#include <memory>

namespace DossierComplet {

namespace {

using Rapport::Page;

// Type of the page numbers and of the contents page.
constexpr double PointsNumero = 8;
constexpr double PointsTitre = 21.75;
constexpr double PointsSommaire = 10.5;

// A chart drawn in its place, in the painter's coordinates.
using DessinGraphique = std::function<void(QPainter &, const QRectF &)>;

// `pages` points into `rapport` and `plan`, so neither may change once it is filled. The whole
// Contenu is held by a shared_ptr so that it lives as long as the drawing function.
struct Contenu {
    std::unique_ptr<DataReport> rapport;
    QList<const Page *> pages;
    QList<Page> plan;       // the contents page, then the pages after the dossier's four
    QList<Rapport::Emplacement> emplacements; // pages counted from the first page after the dossier's four
    QHash<QString, DessinGraphique> graphiques;
    int premierePlan = 0;   // index of the first page after the dossier's four
};

// The charts by the name of their place, each drawing the figures the plan's tables were made with.
QHash<QString, DessinGraphique> dessins(const PlanComplet::Graphiques &g)
{
    // Each lambda captures its own copy of the figures it draws.
    return {{QString::fromLatin1(PlanComplet::GraphiquePointMort),
             [d = g.pointMort](QPainter &p, const QRectF &z) { Graphiques::pointMort(p, z, d); }},
            {QString::fromLatin1(PlanComplet::GraphiqueCharges),
             [d = g.repartition](QPainter &p, const QRectF &z) { Graphiques::repartitionCharges(p, z, d); }},
            {QString::fromLatin1(PlanComplet::GraphiqueTresorerie),
             [d = g.tresorerie](QPainter &p, const QRectF &z) { Graphiques::tresorerie(p, z, d); }}};
}

using Rapport::libelle;

// A dossier page's title as printed at its head (the page's first caption), for the contents.
QString titreImprime(const Page &p)
{
    // The first visible caption that is not blank in the Section4 band; the window caption is used
    // when there is none.
    for (const Rapport::Libelle &l : p.bande(QString::fromLatin1(Rapport::Section4)).libelles)
        if (l.visible && !l.legende.trimmed().isEmpty())
            return l.legende.simplified();
    return p.titreFenetre();
}

Page sommaire(const QList<Rapport::Entree> &entrees)
{
    Page p(QStringLiteral("Sommaire"), QStringLiteral("Sommaire"));
    const QString s4 = QString::fromLatin1(Rapport::Section4), s1 = QString::fromLatin1(Rapport::Section1);
    p.ajouter(s4, libelle(QStringLiteral("Titre"), QStringLiteral("Sommaire"), QRectF(0, 0, Page::Largeur, 12),
                          PointsTitre, true, Rapport::Alignement::Centre));
    p.tracer(s4, QLineF(0, 15, Page::Largeur, 15), 0.5);
    p.hauteur(s4, 22);
    double y = 4;
    int n = 0;
    // Entries are stacked 10 apart, each with its title, its page number and a thin rule under it.
    for (const Rapport::Entree &e : entrees) {
        ++n;
        p.ajouter(s1, libelle(QStringLiteral("Entree%1").arg(n), e.titre, QRectF(10, y, 120, 7), PointsSommaire, false));
        // Entry pages are counted from 0: an entry with page 2 prints "page 3".
        p.ajouter(s1, libelle(QStringLiteral("Page%1").arg(n), QStringLiteral("page %1").arg(e.page + 1),
                              QRectF(130, y, 30, 7), PointsSommaire, false, Rapport::Alignement::Droite));
        p.tracer(s1, QLineF(10, y + 6.5, 160, y + 6.5), 0.1);
        y += 10;
    }
    // The band ends after the last entry; for example, three entries make it 34 high.
    p.hauteur(s1, y);
    return p;
}

// Where the page's 170 x 257 mm lie in the zone (as Rapport::dessiner places them), in pixels.
QRectF feuille(const QPaintDevice &appareil, const QRectF &zone)
{
    // Pixels per millimetre, from the device's logical resolution.
    const double pxX = appareil.logicalDpiX() / 25.4, pxY = appareil.logicalDpiY() / 25.4;
    // The page is shrunk to fit the tighter dimension but never enlarged. At 72 dpi, for example,
    // 170 mm is about 482 px, so a 400 px wide zone gives a scale of about 0.83.
    const double echelle = std::min({1.0, zone.width() / (Page::Largeur * pxX), zone.height() / (Page::Hauteur * pxY)});
    const QSizeF taille(Page::Largeur * pxX * echelle, Page::Hauteur * pxY * echelle);
    // The sheet is centred in the zone.
    return QRectF(QPointF(zone.left() + (zone.width() - taille.width()) / 2,
                          zone.top() + (zone.height() - taille.height()) / 2),
                  taille);
}

// The dossier's typeface.
QFont police(double points)
{
    QFont f;
    // The font families are taken from a blank Page, so the added text matches the dossier's
    // typeface.
    f.setFamilies(Page(QString(), QString()).polices());
    f.setPointSizeF(points);
    return f;
}

void numeroter(QPainter &peintre, const QRectF &zone, int page, int pages)
{
    const QPaintDevice &appareil = *peintre.device();
    const QRectF f = feuille(appareil, zone);
    // The millimetre size in pixels, after scaling.
    const double mm = f.width() / Page::Largeur;
    peintre.save();
    peintre.setFont(police(PointsNumero));
    peintre.setPen(Qt::black);
    // Right-aligned in a 6 mm strip starting 4 mm below the sheet. Page index 2 of 12 prints "page
    // 3 / 12".
    peintre.drawText(QRectF(f.left(), f.bottom() + 4 * mm, f.width(), 6 * mm), Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("page %1 / %2").arg(page + 1).arg(pages));
    peintre.restore();
}

} // namespace

QString libelleAction() { return QStringLiteral("Dossier complet (PDF)…"); }

Impression::Document document(const Simulation::Identifiants &ids, const QString &nomPdf)
{
    auto contenu = std::make_shared<Contenu>();
    contenu->rapport = std::make_unique<DataReport>();
    DataReport &r = *contenu->rapport;
    // The report's pages must be filled before their titles are read for the contents.
    r.remplir();

    // The lines are measured on a PDF writer of the resolution the file is written at.
    QBuffer rien;
    // The buffer only gives the PDF writer somewhere to write; the writer serves to measure text,
    // nothing it writes is kept.
    rien.open(QIODevice::WriteOnly);
    QPdfWriter mesure(&rien);
    const Page modele{QString(), QString()};
    Rapport::Composition composition(
        [&](const Rapport::Libelle &l) { return Rapport::hauteurMm(modele, l, mesure); });
    PlanComplet::Graphiques graphiques;
    PlanComplet::composer(composition, ids, &graphiques);
    contenu->graphiques = dessins(graphiques);
    const QList<Page> plan = composition.pages();

    // Cover, contents, entrepreneur, company, balance sheet, then the plan's pages.
    constexpr int Dossier = 5;
    // The five pages before the plan's: cover 0, contents 1, entrepreneur 2, company 3, balance
    // sheet 4, so the three entries point at indexes 2 to 4.
    QList<Rapport::Entree> entrees = {{titreImprime(r.b_Qui1), 2}, {titreImprime(r.b_Qui2), 3}, {titreImprime(r.c_Bilan), 4}};
    for (Rapport::Entree e : composition.sommaire()) {
        // The composition counts its pages from the first plan page. An entry on its page 0
        // becomes index 5 and prints as "page 6".
        e.page += Dossier;
        entrees.append(e);
    }
    // plan[0] is the contents page and the plan's own pages follow it, which is why the loop below
    // starts at 1.
    contenu->plan.append(sommaire(entrees));
    contenu->plan.append(plan);
    contenu->emplacements = composition.emplacements();
    // The pointers are taken after the last append to `plan`, so a later growth of the list cannot
    // move the pages they point at.
    contenu->pages = {&r.a_PageGarde, &contenu->plan.first(), &r.b_Qui1, &r.b_Qui2, &r.c_Bilan};
    for (int i = 1; i < contenu->plan.size(); ++i)
        contenu->pages.append(&contenu->plan[i]);
    contenu->premierePlan = Dossier;

    Impression::Document d;
    d.titre = QStringLiteral("Dossier complet %1").arg(nomPdf).trimmed();
    d.pages = int(contenu->pages.size());
    d.nomPdf = nomPdf.isEmpty() ? QStringLiteral("Dossier complet") : nomPdf;
    d.dessiner = [contenu](QPainter &peintre, int page, const QRectF &zone) {
        Rapport::dessiner(*contenu->pages.at(page), peintre, zone);
        const QRectF f = feuille(*peintre.device(), zone);
        const double mm = f.width() / Page::Largeur;
        for (const Rapport::Emplacement &e : contenu->emplacements) {
            // Chart places are numbered from the first plan page, so they are shifted by
            // premierePlan before being compared with `page`.
            if (e.page + contenu->premierePlan != page)
                continue;
            const auto dessin = contenu->graphiques.find(e.nom);
            // A place with no chart of that name is left empty.
            if (dessin == contenu->graphiques.end())
                continue;
            // The place is given in millimetres from the sheet's corner and is converted with the
            // sheet's scale.
            const QRectF cadre(f.left() + e.cadre.left() * mm, f.top() + e.cadre.top() * mm, e.cadre.width() * mm,
                               e.cadre.height() * mm);
            peintre.save();
            // The charts' text uses the dossier's typeface at 8 points; save and restore keep that
            // setting from reaching the page number.
            peintre.setFont(police(PointsNumero));
            (*dessin)(peintre, cadre);
            peintre.restore();
        }
        // Only the cover is left unnumbered.
        if (page > 0)
            numeroter(peintre, zone, page, int(contenu->pages.size()));
    };
    return d;
}

bool enregistrer(QWidget *parent)
{
    QString nom;
    // The name is read first, so a database failure stops the action before any file is asked for.
    if (!Action::executer(parent, [&] { nom = DataReport::nomSimulation(); }))
        return false;
    const QString chemin = Impression::demanderCheminPdf(parent, nom.isEmpty() ? QStringLiteral("Dossier complet") : nom);
    // An empty path means the user cancelled.
    if (chemin.isEmpty())
        return false;
    Impression::Document d;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The open simulation's ids are taken from VG, and a wait cursor is shown while the whole plan
    // is read and laid out.
    const bool lu = Action::executer(parent, Action::Situation::TotauxActif,
                                     [&] { d = document({VG.PJT_id, VG.BIL_id, VG.CDR_id}, nom); });
    QApplication::restoreOverrideCursor();
    // The file is written only if the document was built.
    return lu && Impression::ecrireEtDire(parent, d, chemin);
}

} // namespace DossierComplet
