#pragma once

#include "shell/Impression.h"
#include "shell/logic/Simulation.h"

class QWidget;

// The complete business plan as one PDF file: the four pages of the dossier (cover, entrepreneur,
// company, opening balance sheet) with a contents page after the cover, then the break-even point
// of years 1 to 3, the income statement, the three budgets and every loan's whole schedule
// (report/logic/PlanComplet.h), every page but the cover numbered "page 3 / 12".
namespace DossierComplet {

// The document of the simulation `ids`, its pages laid out for a PDF file, named `nomPdf`.
// Throws ErreurSql when the database cannot be read.
Impression::Document document(const Simulation::Identifiants &ids, const QString &nomPdf);

// "Dossier complet (PDF)…" for the open simulation: asks where to write it (the simulation's name
// proposed), writes it and tells where it is, or why it could not be written. False when cancelled
// or failed.
bool enregistrer(QWidget *parent);

// The caption of the action.
QString libelleAction();

} // namespace DossierComplet
