#pragma once

class QWidget;
class QSize;

// Positions of the screens are given in twips: 15 twips make one pixel at 96 dpi.
namespace Graphique {

constexpr int tw(int twips) { return (twips * 2 + 15) / 30; }   // twips to pixels, rounded

constexpr int LargeurBarre = 2800;   // the navigation bar's width, in twips

// Places a step screen beside the navigation bar, filling the rest of the main window, and puts
// its buttons PctAvant, Imprimer and PctApres at their fixed places. A main window too small for
// the screen's controls makes the screen as large as they need: the main window scrolls.
void PlacerEtape(QWidget *Feuille);
// Centres a window on the display, its title bar on the screen.
void CentrerFenetre(QWidget *Feuille);
// A window larger than the display's free area (at a large display scaling) becomes as large as
// that area, its controls scrolling inside. Call it before the window is shown.
void TenirDansEcran(QWidget *Feuille);
// Room kept for the frame and title bar that the system adds around a window.
constexpr int CadreLargeur = 16, CadreHauteur = 40;

} // namespace Graphique
