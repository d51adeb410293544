/*
 * Draws the business plan's three charts with a QPainter, and provides a widget that paints
 * whichever chart it was last given. Each chart function saves the painter and clips to its zone.
 * It then builds a Mise that turns the device's dpi and the painter's scale into a pixel unit and
 * a text size, and gives up if the zone is too small. It draws the title, shrinks the text until
 * the measured captions fit, maps amounts through an Axe that always spans zero, and restores the
 * painter on every exit. Vue::afficher stores the figures in a variant and passes a text version
 * to decrire, which sets it for screen readers and schedules a repaint. paintEvent then picks the
 * chart from the variant's alternative.
 */
#include "report/Graphiques.h"
#include "core/Nombres.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace Graphiques {

namespace {

// The palette. Bleu and Rouge are also returned by couleurPositive and couleurNegative; RougeFonce
// hatches and labels negative bars; Bande shades the chosen year's row.
const QColor Encre(0x20, 0x20, 0x20);
const QColor Trait(0x60, 0x60, 0x60);
const QColor Bleu(0x2b, 0x57, 0x8c);
const QColor Rouge(0xc6, 0x28, 0x28);
const QColor RougeFonce(0x70, 0x10, 0x10);
const QColor BleuClair(0x9d, 0xb9, 0xd9);
const QColor Ocre(0xd9, 0x8c, 0x3a);
const QColor Bande(0xec, 0xf1, 0xf7);

// The painter's state for one chart: its unit (one screen pixel at 96 dpi, in the painter's
// coordinates) and the text size in painter units.
struct Mise {
    // Held by reference, so a Mise must not outlive the painter it was built on; every chart
    // function keeps it local.
    QPainter &p;
    double u = 1; // one pixel at 96 dpi
    double taille = 10; // text height asked of the font (pixel size)
    double dpi = 96;
    QFont police;

    Mise(QPainter &peintre, const QRectF &zone, double lignesVoulues) : p(peintre)
    {
        const QPaintDevice *appareil = p.device();
        // Falls back to 96 dpi when the painter has no device or the device reports no resolution.
        const double resolution = appareil && appareil->logicalDpiY() > 0 ? appareil->logicalDpiY() : 96.0;
        // The square root of the determinant is the mean scale of the world transform: a painter
        // scaled by 2 on both axes has determinant 4 and gives 2.
        double echelle = std::sqrt(std::abs(p.worldTransform().determinant()));
        // The negated comparison also catches NaN, so a degenerate transform counts as unscaled.
        if (!(echelle > 0) || !std::isfinite(echelle))
            echelle = 1;
        dpi = resolution;
        // A 600 dpi printer with an unscaled painter gives u = 6.25; a 96 dpi screen with a
        // painter scaled by 2 gives u = 0.5.
        u = dpi / 96.0 / echelle;
        // Eight points in painter units; at 96 dpi and scale 1 this is 8 × 96 / 72 ≈ 10.67.
        const double huitPoints = 8.0 * dpi / 72.0 / echelle;
        // Room for the lines of text the chart needs and a plot of about as much.
        taille = std::min(huitPoints, zone.height() / (lignesVoulues * 1.25));
        police = p.font();
        regler(taille);
    }
    void regler(double t)
    {
        // The text never goes below half a pixel, whatever the fit asks for.
        taille = std::max(t, 0.5 * u);
        // Through the point size, which keeps a fraction of a pixel (a painter scaled to
        // millimetres asks for texts of 2 or 3 units).
        police.setPointSizeF(taille * 72.0 / dpi);
        // Each regler call also returns to regular weight, which titre relies on to undo its bold.
        police.setBold(false);
        p.setFont(police);
    }
    // Shrinks the text so that `largeur` (measured at the current size) fits in `place`.
    void tenir(double largeur, double place)
    {
        // Only ever shrinks, proportionally. A caption 120 wide for 90 of room at size 10 becomes
        // size 7.5. Zero widths are skipped to avoid a division by zero.
        if (largeur > place && largeur > 0 && place > 0)
            regler(taille * place / largeur);
    }
    // Both measures use the painter's current font, so they follow the latest regler or gras.
    double hauteur() const { return QFontMetricsF(p.font()).height(); }
    double largeur(const QString &t) const { return QFontMetricsF(p.font()).horizontalAdvance(t); }
    // Changes only the painter's font, not `police`; the next regler resets the weight.
    void gras(bool g)
    {
        QFont f = p.font();
        f.setBold(g);
        p.setFont(f);
    }
};

// Formats the amount as the screens do and adds the euro sign; every caption is measured through
// this same text.
QString euros(Currency c) { return Nombres::montant(c) + QStringLiteral(" €"); }

// Lowest and highest value of the axis, 0 always inside; never an empty range.
struct Axe {
    // A default Axe spans [0, 1]. pointMort starts from this through de({}), so its top is never
    // below 1.
    double bas = 0, haut = 1;
    void inclure(double v)
    {
        // NaN and infinite values leave the range unchanged.
        if (!std::isfinite(v))
            return;
        bas = std::min(bas, v);
        haut = std::max(haut, v);
    }
    // Starts from [0, 0] so zero is always inside. All-negative values give [min, 0] and
    // all-positive values give [0, max].
    static Axe de(std::initializer_list<double> valeurs)
    {
        Axe a;
        a.haut = 0;
        for (double v : valeurs)
            a.inclure(v);
        // Only an all-zero or empty set reaches here; it becomes [0, 1] so part never divides by
        // zero.
        if (!(a.haut > a.bas))
            a.haut = a.bas + 1;
        return a;
    }
    // Fraction of the range below v, clamped to 0..1. With bas −100 and haut 300, v = 0 gives
    // 0.25.
    double part(double v) const { return (std::clamp(v, bas, haut) - bas) / (haut - bas); }
};

// Draws 45° hatching 5 pixels apart. Lines start one height to the left of the box so the
// lower-left corner is also covered; the clip trims them to the box.
void hachurer(QPainter &p, const QRectF &r, const QColor &couleur, double u)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // save/restore undoes both the added clip and the pen.
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(QPen(couleur, 1.0 * u));
    const double pas = 5 * u;
    for (double x = r.left() - r.height(); x < r.right(); x += pas)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    p.restore();
}

void barre(QPainter &p, const QRectF &r, const QColor &fond, double u, const QColor *hachure = nullptr)
{
    // Normalised so that bars given with reversed corners (negative amounts, leftward bars) still
    // fill.
    const QRectF n = r.normalized();
    p.fillRect(n, fond);
    if (hachure)
        hachurer(p, n, *hachure, u);
}

// The title on the first line of the zone; returns the zone below it.
QRectF titre(Mise &m, const QRectF &zone, const QString &texte)
{
    if (texte.isEmpty())
        return zone;
    // tenir may shrink the text for a long title; regler(taille) afterwards restores both the
    // chart's size and regular weight.
    const double taille = m.taille;
    m.gras(true);
    m.tenir(m.largeur(texte), zone.width());
    const double h = m.hauteur();
    m.p.setPen(Encre);
    m.p.drawText(QRectF(zone.left(), zone.top(), zone.width(), h), Qt::AlignCenter, texte);
    m.regler(taille);
    // The rest of the zone starts 0.3 of a line below the title.
    return zone.adjusted(0, h * 1.3, 0, 0);
}

// The chart's room: too small a zone draws nothing.
bool tropPetite(const QRectF &zone, double u) { return zone.width() < 24 * u || zone.height() < 24 * u; }

} // namespace

// Exposed so tests and legends use the same colours the bars are painted with.
QColor couleurPositive() { return Bleu; }
QColor couleurNegative() { return Rouge; }

// ---------------------------------------------------------------------------------------------

void tresorerie(QPainter &p, const QRectF &zone, const DonneesTresorerie &d)
{
    // Clip to the zone; each early return below restores the painter first.
    p.save();
    p.setClipRect(zone, Qt::IntersectClip);
    // Asks for room for about 9 lines of text.
    Mise m(p, zone, 9);
    if (tropPetite(zone, m.u)) {
        p.restore();
        return;
    }
    // A 2-pixel margin on every side before the title.
    QRectF z = titre(m, zone.adjusted(2 * m.u, 2 * m.u, -2 * m.u, -2 * m.u), d.titre);

    // Every amount and year caption fits its third of the width.
    const double creneau = z.width() / 3;
    double plusLarge = 0;
    for (size_t i = 0; i < 3; ++i)
        plusLarge = std::max({plusLarge, m.largeur(euros(d.tresorerie[i])), m.largeur(d.annees[i])});
    m.tenir(plusLarge, creneau * 0.96);
    const double h = m.hauteur();

    // Room for an amount over the highest bar and, when a year is negative, under the lowest.
    const bool unNegatif =
        std::any_of(d.tresorerie.begin(), d.tresorerie.end(), [](Currency c) { return c < Currency(); });
    const QRectF annees(z.left(), z.bottom() - h * 1.35, z.width(), h * 1.35);
    const double dessous = unNegatif ? h * 1.1 : h * 0.1;
    // The plot starts one label line below the title, so the top bar's amount fits above it, and
    // ends above the year strip and any room kept for negative labels.
    const QRectF trace(z.left(), z.top() + h * 1.1, z.width(), annees.top() - z.top() - h * 1.1 - dessous);
    if (trace.height() <= 0) {
        p.restore();
        return;
    }
    Axe axe = Axe::de({d.tresorerie[0].toDouble(), d.tresorerie[1].toDouble(), d.tresorerie[2].toDouble()});
    // Maps an amount to a height. On a 200-unit plot with axis −100..300, zero sits 50 units above
    // the plot's bottom.
    auto y = [&](double v) { return trace.bottom() - axe.part(v) * trace.height(); };
    const double y0 = y(0);

    for (size_t i = 0; i < 3; ++i) {
        const double v = d.tresorerie[i].toDouble();
        const double centre = z.left() + creneau * (double(i) + 0.5);
        // Bars take 55 % of their slot, capped at 40 text heights.
        const double l = std::min(creneau * 0.55, 40 * h);
        // The bar spans from zero to the value whichever side it lies, so it grows down for a
        // negative year.
        const QRectF r(QPointF(centre - l / 2, std::min(y(v), y0)), QPointF(centre + l / 2, std::max(y(v), y0)));
        const bool negatif = d.tresorerie[i] < Currency();
        if (negatif)
            barre(p, r, Rouge, m.u, &RougeFonce);
        else
            barre(p, r, Bleu, m.u);
        p.setPen(negatif ? RougeFonce : Encre);
        // A negative year's amount goes under its bar; any other amount goes over it.
        const QRectF etiquette = negatif ? QRectF(centre - creneau / 2, r.bottom() + 0.1 * h, creneau, h)
                                         : QRectF(centre - creneau / 2, r.top() - 1.1 * h, creneau, h);
        p.drawText(etiquette, Qt::AlignCenter, euros(d.tresorerie[i]));
        p.setPen(Encre);
        p.drawText(QRectF(centre - creneau / 2, annees.top() + 0.35 * h, creneau, h), Qt::AlignCenter, d.annees[i]);
    }
    // The zero line is drawn after the bars so it stays visible across them.
    p.setPen(QPen(Encre, 1.5 * m.u));
    p.drawLine(QPointF(trace.left(), y0), QPointF(trace.right(), y0));
    p.restore();
}

// ---------------------------------------------------------------------------------------------

void pointMort(QPainter &p, const QRectF &zone, const DonneesPointMort &d)
{
    p.save();
    p.setClipRect(zone, Qt::IntersectClip);
    // Asks for room for about 12 lines of text.
    Mise m(p, zone, 12);
    if (tropPetite(zone, m.u)) {
        p.restore();
        return;
    }
    QRectF z = titre(m, zone.adjusted(2 * m.u, 2 * m.u, -2 * m.u, -2 * m.u), d.titre);

    // The order matches the legend's cases 0 to 3 further down.
    const QString legendes[4] = {QStringLiteral("Chiffre d'affaires"), QStringLiteral("Coûts variables"),
                                 QStringLiteral("Charges fixes"), QStringLiteral("Seuil de rentabilité")};
    // The legend on two lines of two entries; each entry a swatch and its caption.
    double legendeLarge = 0;
    for (const QString &t : legendes)
        legendeLarge = std::max(legendeLarge, m.largeur(t));
    // Each legend entry is its caption plus about two text sizes for the swatch, and must fit half
    // the width.
    m.tenir(legendeLarge + 2 * m.taille, z.width() / 2 * 0.95);

    // The years' captions at the left.
    double anneeLarge = 0;
    for (const QString &t : d.annees)
        anneeLarge = std::max(anneeLarge, m.largeur(t));
    m.tenir(anneeLarge, z.width() * 0.22);
    // Labels of the amounts: each fits in half the plot.
    double montantLarge = 0;
    // Only known figures are measured, as only they get a label.
    for (size_t i = 0; i < 3; ++i) {
        if (d.CA[i].connue)
            montantLarge = std::max(montantLarge, m.largeur(euros(d.CA[i].montant)));
        if (d.SR[i].connue)
            montantLarge = std::max(montantLarge, m.largeur(QStringLiteral("Seuil : ") + euros(d.SR[i].montant)));
    }
    const double gauche = std::max(anneeLarge, m.largeur(d.annees[0])) + 6 * m.u;
    // The longest amount label may take half the width left after the year column.
    m.tenir(montantLarge, (z.width() - gauche) * 0.5);
    // Measured in bold, as the chosen year is written.
    m.gras(true);
    anneeLarge = 0;
    for (const QString &t : d.annees)
        anneeLarge = std::max(anneeLarge, m.largeur(t));
    m.gras(false);
    const double h = m.hauteur();

    const QRectF legende(z.left(), z.bottom() - 2.3 * h, z.width(), 2.3 * h);
    const QRectF trace(z.left() + anneeLarge + 6 * m.u, z.top(), z.width() - anneeLarge - 6 * m.u,
                       legende.top() - z.top() - 0.3 * h);
    // Gives up unless each of the three rows can be more than one text line tall.
    if (trace.height() <= 3 * h || trace.width() <= 0) {
        p.restore();
        return;
    }

    Axe axe = Axe::de({});
    for (size_t i = 0; i < 3; ++i) {
        if (d.CA[i].connue)
            axe.inclure(d.CA[i].montant.toDouble());
        // An unknown variable cost counts as 0, so the fixed charges then start at the axis
        // origin.
        const double cv = d.CV[i].connue ? d.CV[i].montant.toDouble() : 0;
        axe.inclure(cv);
        if (d.Cf[i].connue)
            axe.inclure(cv + d.Cf[i].montant.toDouble());
        if (d.SR[i].connue)
            axe.inclure(d.SR[i].montant.toDouble());
    }
    auto x = [&](double v) { return trace.left() + axe.part(v) * trace.width(); };
    const double x0 = x(0);

    const double rang = trace.height() / 3;
    // Each row holds two bars with a 0.15 gap, plus about 1.6 lines for padding and the break-even
    // label. With rang 60 and h 10, (60 − 16) / 2.3 ≈ 19.1, inside the 2..20 clamp.
    const double epaisseur = std::clamp((rang - 1.6 * h) / 2.3, 0.2 * h, 2.0 * h);
    for (size_t i = 0; i < 3; ++i) {
        const double haut = trace.top() + rang * double(i);
        // anneeChoisie counts from 1; any value outside 1..3 shades no row.
        const bool choisie = d.anneeChoisie == int(i) + 1;
        if (choisie)
            p.fillRect(QRectF(z.left(), haut, z.width(), rang), Bande);
        const double yCA = haut + 0.2 * h;
        const double yCh = yCA + epaisseur * 1.15;
        m.gras(choisie);
        p.setPen(Encre);
        // The year's caption is centred on the height of both bars.
        p.drawText(QRectF(z.left(), yCA, anneeLarge + 4 * m.u, yCh + epaisseur - yCA), Qt::AlignLeft | Qt::AlignVCenter,
                   d.annees[i]);
        m.gras(false);

        // The turnover's amount inside its bar, at its start, away from the break-even line that
        // usually lies near its end; after the bar when the bar is too short to hold it.
        auto etiquette = [&](const QRectF &r, const QString &texte) {
            // The label goes in white at the bar's start when the bar is at least the text plus 6
            // pixels wide. Otherwise it goes in ink, 2 pixels past the bar's end.
            const double l = m.largeur(texte) + 6 * m.u;
            const bool dedans = r.width() >= l;
            const QRectF place(dedans ? r.left() : r.right() + 2 * m.u, r.top(), l, r.height());
            p.setPen(dedans ? Qt::white : Encre);
            p.drawText(place, Qt::AlignCenter, texte);
        };

        if (d.CA[i].connue) {
            const QRectF r(QPointF(x0, yCA), QPointF(x(d.CA[i].montant.toDouble()), yCA + epaisseur));
            barre(p, r, Bleu, m.u);
            etiquette(r.normalized(), euros(d.CA[i].montant));
        }
        const double cv = d.CV[i].connue ? d.CV[i].montant.toDouble() : 0;
        if (d.CV[i].connue)
            barre(p, QRectF(QPointF(x0, yCh), QPointF(x(cv), yCh + epaisseur)), BleuClair, m.u);
        if (d.Cf[i].connue) {
            const QRectF r(QPointF(x(cv), yCh), QPointF(x(cv + d.Cf[i].montant.toDouble()), yCh + epaisseur));
            barre(p, r, Ocre, m.u, &Encre);
        }
        // The dash is shown only when the turnover is known and above zero.
        if (!d.SR[i].connue && d.CA[i].connue && d.CA[i].montant > Currency()) {
            // A turnover but no break-even turnover: the dash the screens show for a figure that
            // cannot be worked out.
            p.setPen(Encre);
            p.drawText(QRectF(trace.left(), yCh + epaisseur + 0.15 * h, trace.width(), h),
                       Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Seuil : —"));
        }
        if (d.SR[i].connue) {
            const double xs = x(d.SR[i].montant.toDouble());
            p.setPen(QPen(Encre, 1.5 * m.u, Qt::DashLine));
            p.drawLine(QPointF(xs, yCA - 0.15 * h), QPointF(xs, yCh + epaisseur + 0.15 * h));
            const QString texte = QStringLiteral("Seuil : ") + euros(d.SR[i].montant);
            const double l = m.largeur(texte) + 2 * m.u;
            // Centred on the dashed line but kept inside the plot. The max stops the bounds from
            // crossing when the label is wider than the plot.
            double gaucheTexte = std::clamp(xs - l / 2, trace.left(), std::max(trace.left(), trace.right() - l));
            p.setPen(Encre);
            p.drawText(QRectF(gaucheTexte, yCh + epaisseur + 0.15 * h, l, h), Qt::AlignCenter, texte);
        }
    }
    p.setPen(QPen(Encre, 1.0 * m.u));
    // The zero axis is drawn over the bars of all three rows.
    p.drawLine(QPointF(x0, trace.top()), QPointF(x0, trace.bottom()));

    // Legend: two entries a line.
    const double carre = 0.8 * h;
    for (int k = 0; k < 4; ++k) {
        // k % 2 picks the column and k / 2 the line, giving two entries a line.
        const double gx = legende.left() + (k % 2) * legende.width() / 2;
        const double gy = legende.top() + 0.2 * h + (k / 2) * 1.05 * h;
        const QRectF s(gx, gy + (h - carre) / 2, carre * 1.4, carre);
        switch (k) {
        case 0: barre(p, s, Bleu, m.u); break;
        case 1: barre(p, s, BleuClair, m.u); break;
        case 2: barre(p, s, Ocre, m.u, &Encre); break;
        // The fourth entry is a dashed stroke like the break-even marker, not a swatch.
        default:
            p.setPen(QPen(Encre, 1.5 * m.u, Qt::DashLine));
            p.drawLine(QPointF(s.center().x(), s.top() - 0.1 * h), QPointF(s.center().x(), s.bottom() + 0.1 * h));
        }
        p.setPen(Encre);
        p.drawText(QRectF(s.right() + 0.4 * h, gy, legende.width() / 2 - s.width() - 0.4 * h, h),
                   Qt::AlignLeft | Qt::AlignVCenter, legendes[k]);
    }
    p.restore();
}

// ---------------------------------------------------------------------------------------------

void repartitionCharges(QPainter &p, const QRectF &zone, const DonneesRepartition &d)
{
    p.save();
    p.setClipRect(zone, Qt::IntersectClip);
    const size_t n = d.parts.size();
    // Asks for about 1.3 lines a category, with at least three categories, plus three lines for
    // the title and total.
    Mise m(p, zone, double(std::max<size_t>(n, 3)) * 1.3 + 3);
    if (tropPetite(zone, m.u)) {
        p.restore();
        return;
    }
    QRectF z = titre(m, zone.adjusted(2 * m.u, 2 * m.u, -2 * m.u, -2 * m.u), d.titre);

    const QString total = d.total.connue ? QStringLiteral("Total des charges : ") + euros(d.total.montant) : QString();
    double libelleLarge = 0, montantLarge = 0;
    double plusGrand = 0;
    for (const Part &part : d.parts) {
        libelleLarge = std::max(libelleLarge, m.largeur(part.libelle));
        montantLarge = std::max(montantLarge, m.largeur(euros(part.montant)));
        // The largest absolute amount sets full length, so negative categories are scaled too.
        plusGrand = std::max(plusGrand, std::abs(part.montant.toDouble()));
    }
    // Captions take at most 45 % of the width, amounts 30 %, the total the whole line.
    const double avant = m.taille;
    m.tenir(libelleLarge, z.width() * 0.45);
    // The amounts were measured at the starting size. Scaling by the shrink so far gives their
    // current width: 50 measured at size 10 becomes 40 at size 8.
    m.tenir(montantLarge * m.taille / avant, z.width() * 0.30);
    m.tenir(m.largeur(total), z.width());
    // Re-measured at the final size, since the layout below uses these widths.
    libelleLarge = montantLarge = 0;
    for (const Part &part : d.parts) {
        libelleLarge = std::max(libelleLarge, m.largeur(part.libelle));
        montantLarge = std::max(montantLarge, m.largeur(euros(part.montant)));
    }
    const double h = m.hauteur();

    const QRectF pied(z.left(), z.bottom() - 1.3 * h, z.width(), 1.3 * h);
    const QRectF liste(z.left(), z.top(), z.width(), pied.top() - z.top());
    p.setPen(Encre);
    if (!total.isEmpty()) {
        m.gras(true);
        p.drawText(pied, Qt::AlignRight | Qt::AlignVCenter, total);
        m.gras(false);
    }
    // The total is drawn before this check, so an empty list still shows it under the message.
    if (n == 0) {
        p.drawText(liste, Qt::AlignCenter, QStringLiteral("Aucune charge en année 1"));
        p.restore();
        return;
    }
    // Rows share the list's height but are never taller than 2.2 lines.
    const double rang = std::min(liste.height() / double(n), 2.2 * h);
    const double debut = liste.left() + libelleLarge + 6 * m.u;
    // The bar room is what remains between the captions and the amounts, never negative.
    const double longueur = std::max(0.0, liste.right() - montantLarge - 6 * m.u - debut);
    for (size_t i = 0; i < n; ++i) {
        const Part &part = d.parts[i];
        const double haut = liste.top() + rang * double(i);
        p.setPen(Encre);
        p.drawText(QRectF(liste.left(), haut, libelleLarge + 2 * m.u, rang), Qt::AlignLeft | Qt::AlignVCenter,
                   part.libelle);
        // Proportional to the largest amount: with 200 of room and a largest amount of 1000, a
        // part of 250 gets 50.
        const double l = plusGrand > 0 ? longueur * std::abs(part.montant.toDouble()) / plusGrand : 0;
        const double e = std::min(rang * 0.7, 1.2 * h);
        const QRectF r(debut, haut + (rang - e) / 2, l, e);
        barre(p, r, part.montant < Currency() ? Rouge : Bleu, m.u);
        // The amount follows the end of its own bar, not a fixed column.
        p.drawText(QRectF(r.right() + 4 * m.u, haut, montantLarge + 2 * m.u, rang), Qt::AlignLeft | Qt::AlignVCenter,
                   euros(part.montant));
    }
    p.restore();
}

// ---------------------------------------------------------------------------------------------

Vue::Vue(QWidget *parent, const char *nom) : QWidget(parent)
{
    setObjectName(QString::fromUtf8(nom));
    // paintEvent fills the whole widget white, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The figures of a chart as one text, for a screen reader.
namespace {

QString texteValeur(const Valeur &v) { return v.connue ? euros(v.montant) : QStringLiteral("—"); }

} // namespace

void Vue::afficher(const DonneesTresorerie &d)
{
    m_donnees = d;
    QStringList l;
    for (size_t i = 0; i < 3; ++i)
        l << d.annees[i] + QStringLiteral(" : ") + euros(d.tresorerie[i]);
    decrire(d.titre, l);
}

void Vue::afficher(const DonneesPointMort &d)
{
    m_donnees = d;
    QStringList l;
    for (size_t i = 0; i < 3; ++i)
        l << QStringLiteral("%1 : chiffre d'affaires %2, coûts variables %3, charges fixes %4, seuil %5")
                 .arg(d.annees[i], texteValeur(d.CA[i]), texteValeur(d.CV[i]), texteValeur(d.Cf[i]),
                      texteValeur(d.SR[i]));
    decrire(d.titre, l);
}

void Vue::afficher(const DonneesRepartition &d)
{
    m_donnees = d;
    QStringList l;
    for (const Part &part : d.parts)
        l << part.libelle + QStringLiteral(" : ") + euros(part.montant);
    if (d.total.connue)
        l << QStringLiteral("Total des charges : ") + euros(d.total.montant);
    decrire(d.titre, l);
}

void Vue::vider()
{
    // With std::monostate, paintEvent draws only the white ground and the frame.
    m_donnees = std::monostate();
    decrire(QString(), {});
}

void Vue::decrire(const QString &titre, const QStringList &lignes)
{
    setAccessibleName(titre);
    setAccessibleDescription(lignes.join(QStringLiteral(" ; ")));
    // update schedules the repaint rather than painting now.
    update();
}

void Vue::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(0xb0, 0xb0, 0xb0));
    // The half-pixel inset puts the 1-pixel frame exactly on pixel rows.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    const QRectF zone = QRectF(rect()).adjusted(4, 4, -4, -4);
    // Antialiasing is switched on only after the frame, so the border stays sharp.
    p.setRenderHint(QPainter::Antialiasing);
    // The stored alternative picks the chart; std::monostate draws none.
    if (const auto *t = std::get_if<DonneesTresorerie>(&m_donnees))
        tresorerie(p, zone, *t);
    else if (const auto *s = std::get_if<DonneesPointMort>(&m_donnees))
        pointMort(p, zone, *s);
    else if (const auto *r = std::get_if<DonneesRepartition>(&m_donnees))
        repartitionCharges(p, zone, *r);
}

} // namespace Graphiques
