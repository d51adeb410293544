#pragma once

#include "shell/Controles.h"

class QLabel;
class QWidget;

// What the three budget screens share: the year columns and a block of amount rows under its heading.
namespace BudgetEcran {

// Widths of the budget grids: the captions' column and each year's column.
Controles::MesuresGrille mesures(int largeurLegende);

// The headings of the year columns.
QStringList annees();

// A bold block heading.
QLabel *entete(QWidget *parent, const char *nom, const QString &texte, int x, int y, int largeur);

// A note in small italics, hidden until there is something to tell.
QLabel *note(QWidget *parent, const char *nom, int x, int y, int largeur);

} // namespace BudgetEcran
