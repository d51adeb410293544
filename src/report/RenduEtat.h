#pragma once

#include "report/logic/Etat.h"

#include <QRectF>
#include <optional>

class QPainter;
class QPaintDevice;

namespace Rapport {

// Draws a page with the painter, within `zone` (the printable area in the painter's coordinates,
// device pixels). The page's 170 x 257 mm are centred in the zone at their true size, so that an
// A4 sheet without margins gets 20 mm all round, or shrunk to fit a smaller zone. A caption that
// needs more room than its label wraps and pushes down what lies below it in its band; should the
// page then be taller than the sheet, the whole page is drawn smaller. Nothing is ever clipped.
void dessiner(const Page &page, QPainter &peintre, const QRectF &zone);

// Height in millimetres that the page takes once its captions are laid out on `appareil`.
double hauteurMm(const Page &page, const QPaintDevice &appareil);

// Height in millimetres that a label's caption of that page takes on `appareil`, wrapped in the
// width of its box.
double hauteurMm(const Page &page, const Libelle &libelle, const QPaintDevice &appareil);

// Where a label's caption lands on `appareil`, in millimetres from the top-left corner of the page
// at its true size: the box its text takes and, for an amount, where its decimal comma stands (the
// end of a whole number). Nothing for a label hidden, empty or not on the page.
struct PositionLegende {
    QRectF texte;
    double virgule = 0;
};
std::optional<PositionLegende> positionLegende(const Page &page, const QString &bande, const QString &nom,
                                              const QPaintDevice &appareil);

} // namespace Rapport
