#pragma once

#include "report/logic/DonneesGraphiques.h"

#include <QRectF>
#include <QStringList>
#include <QWidget>
#include <variant>

class QPainter;

// The charts of the business plan, drawn with a painter: the same code draws on a screen, in the
// print preview and in a PDF at the printer's resolution. Each chart stays inside `zone` (in the
// painter's coordinates; a scaled painter is taken into account), takes the family of the
// painter's font and sizes its texts itself: 8 points at most, smaller when the zone is small or
// an amount is long. Amounts are written as the screens write them ("1 234,50 €").
// Nothing is divided by a range of 0: empty or zero figures draw an empty chart.
// On an A4 page, 170 mm wide, about 70 mm of height suit the treasury, 90 mm the break-even chart,
// and 8 mm a category plus 16 mm the chart of the charges.
namespace Graphiques {

// The final treasury of years N to N+2: one bar a year from a zero line, a negative year red and
// hatched (readable in black and white), its amount over (or under) the bar, the years below.
void tresorerie(QPainter &p, const QRectF &zone, const DonneesTresorerie &d);

// For each year, a bar of the turnover and one of the charges (variable costs, then fixed charges,
// hatched), the break-even turnover marked by a dashed line across both with its amount; a legend
// at the foot. The chosen year (anneeChoisie) is shaded.
void pointMort(QPainter &p, const QRectF &zone, const DonneesPointMort &d);

// The year-1 charges by category: one bar a category with its caption and amount, largest bar at
// full length, the total at the foot.
void repartitionCharges(QPainter &p, const QRectF &zone, const DonneesRepartition &d);

// Colours, for the tests and the legends.
QColor couleurPositive();
QColor couleurNegative();

// A screen's chart: paints the figures it was last given on a white ground, nothing before; a
// screen reader reads its title and figures. It takes no focus.
class Vue : public QWidget {
    Q_OBJECT
public:
    Vue(QWidget *parent, const char *nom);

    void afficher(const DonneesTresorerie &d);
    void afficher(const DonneesPointMort &d);
    void afficher(const DonneesRepartition &d);
    void vider();
    using Donnees = std::variant<std::monostate, DonneesTresorerie, DonneesPointMort, DonneesRepartition>;
    // What the chart shows (nothing yet: std::monostate).
    const Donnees &donnees() const { return m_donnees; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The title and figures as the accessible name and description, then a repaint.
    void decrire(const QString &titre, const QStringList &lignes);

    Donnees m_donnees;
};

} // namespace Graphiques
