#pragma once

#include "report/logic/Composition.h"
#include "report/logic/DonneesGraphiques.h"
#include "shell/logic/Simulation.h"

#include <QStringList>

// The pages of the business plan that follow the four pages of the dossier: the break-even point
// of years 1 to 3, the income statement of the three years, the budgets of receipts,
// disbursements and treasury, and every loan's whole schedule. Every figure is taken from the
// computations that fill the screens of steps 3 and 7 to 11 and written as those screens write it;
// nothing is computed here. Reading throws ErreurSql; nothing is written to the database.
namespace PlanComplet {

// The charts the pages make room for, each in its section.
inline constexpr const char *GraphiquePointMort = "pointMort";
inline constexpr const char *GraphiqueCharges = "repartitionCharges";
inline constexpr const char *GraphiqueTresorerie = "tresorerie";

// The sections' titles, in the order they come.
QString titreSeuil();
QString titreCompteResultat();
QString titreEncaissements();
QString titreDecaissements();
QString titreTresorerie();
QString titreEmprunts();

// The figures of the three charts, taken from the same computations as the tables beside them.
struct Graphiques {
    ::Graphiques::DonneesPointMort pointMort;
    ::Graphiques::DonneesRepartition repartition;
    ::Graphiques::DonneesTresorerie tresorerie;
};

// Lays the sections out in `composition`. With `graphiques`, leaves a place for each chart (the
// break-even chart after the three years' tables, the charges' split after the income statement,
// the treasury after its budget) and fills in its figures.
void composer(Rapport::Composition &composition, const Simulation::Identifiants &ids,
              Graphiques *graphiques = nullptr);

// Heights of the charts' places, in millimetres.
inline constexpr double HauteurPointMort = 85;
inline constexpr double HauteurCharges = 75;
inline constexpr double HauteurTresorerie = 70;

} // namespace PlanComplet
