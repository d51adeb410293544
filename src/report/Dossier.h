#pragma once

#include "report/logic/DataReport.h"
#include "shell/Impression.h"

#include <memory>

class QWidget;

// The printed dossier of the open simulation, the one thing the program prints: its four pages
// filled from the database and shown in the print preview, from which the user prints them or
// saves them as a PDF file ("Enregistrer en PDF…", named after the simulation).
namespace Dossier {

// Fills the pages and shows them; the call returns once the preview is closed. A database failure
// while filling is told (Action::executer) and nothing is shown: false.
bool imprimer(QWidget *parent);

// Fills the four pages of `rapport` (DataReport::remplir) and makes them a document of four pages
// in the dossier's order, named `nomPdf` for its PDF file; the preview takes the window caption of
// the page it shows.
Impression::Document document(std::shared_ptr<DataReport> rapport, const QString &nomPdf);

} // namespace Dossier
