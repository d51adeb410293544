#pragma once

class QWidget;
class QSize;

// Positions of the screens are given in twips: 15 twips make one pixel at 96 dpi.
namespace Graphique {

constexpr int tw(int twips) { return (twips * 2 + 15) / 30; }   // twips to pixels, rounded
constexpr int enTwips(int pixels) { return pixels * 15; }

constexpr int LargeurBarre = 2800;   // the navigation bar's width, in twips

// Places a step screen beside the navigation bar, filling the rest of the main window, and puts
// its buttons PctAvant, Imprimer and PctApres at their fixed places.
void PlacerEtape(QWidget *Feuille);
// Centres a window on the display.
void CentrerFenetre(QWidget *Feuille);

} // namespace Graphique
