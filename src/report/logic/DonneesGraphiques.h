#pragma once

#include "analysis/logic/Rentabilite.h"
#include "core/Currency.h"
#include "shell/logic/Simulation.h"
#include "treasury/logic/Budgets.h"

#include <QString>
#include <array>
#include <vector>

// What the charts of the business plan show, taken as they stand from the computations that fill
// the screens (steps 7, 8 and 11): a chart never works a figure out on its own. Reading throws
// ErreurSql.
namespace Graphiques {

// A figure of a chart: an amount, or nothing when the screen shows "—" (cannot be worked out).
struct Valeur {
    bool connue = false;
    Currency montant;

    static Valeur de(const Rentabilite::Case &c) { return {c.estMontant(), c.valeur}; }
    static Valeur de(Currency c) { return {true, c}; }
    friend bool operator==(const Valeur &a, const Valeur &b) = default;
};

// The final treasury of years N, N+1 and N+2, as step 11 shows it.
struct DonneesTresorerie {
    QString titre;
    std::array<QString, 3> annees; // "Année N", "Année N+1", "Année N+2"
    std::array<Currency, 3> tresorerie{};
};
DonneesTresorerie donneesTresorerie(const Budgets::Tresorerie &t);
DonneesTresorerie donneesTresorerie(const Simulation::Identifiants &ids);

// Years 1 to 3 of step 7: turnover against the charges (variable costs and fixed charges) and the
// break-even turnover of each year.
struct DonneesPointMort {
    QString titre;
    std::array<QString, 3> annees; // "Année 1", "Année 2", "Année 3"
    std::array<Valeur, 3> CA, CV, Cf;
    std::array<Valeur, 3> SR; // not known when the year has none (no turnover, no margin...)
    int anneeChoisie = 0; // 1 to 3: the year step 7 shows, drawn stronger; 0 none
};
DonneesPointMort donneesPointMort(const Rentabilite::Donnees &d);
DonneesPointMort donneesPointMort(const Simulation::Identifiants &ids);

// The year-1 charges by category, as the first column of step 8's income statement shows them
// (whole euros), lines of 0 left out, with the statement's total.
struct Part {
    QString libelle;
    Currency montant;
    friend bool operator==(const Part &a, const Part &b) = default;
};
struct DonneesRepartition {
    QString titre;
    std::vector<Part> parts;
    Valeur total; // "Total Charges" of year 1
};
DonneesRepartition donneesRepartition(const Rentabilite::Donnees &d);
DonneesRepartition donneesRepartition(const Simulation::Identifiants &ids);

} // namespace Graphiques
