#pragma once

#include "balance/logic/ActifSaisie.h"

#include <QString>
#include <optional>
#include <vector>

// Checking the lines typed in the assets entry dialogs before they are stored: the texts of the
// boxes go in, and out come either the lines to store or the first refusal, in line order, with
// the box to correct. A line with no name is not stored; it is refused when it holds an amount,
// since the totals on screen count it.
namespace Actif {

struct Refus {
    int ligne = 0;   // from 0
    enum Zone { Nom, Prix, Total, Quantite, Taux } zone = Nom;
    QString texte;
};

template <class Ligne> struct Verdict {
    std::vector<Ligne> lignes;
    std::optional<Refus> refus;
};

// One fixed-asset line as typed. `ttcTape`: the price including VAT was typed last, and the
// price excluding VAT follows it. Prix is the price excluding VAT, Total the one including it.
struct SaisieImmo {
    QString nom;
    QString ht;
    QString ttc;
    bool tva = true;
    bool ttcTape = false;
};
// `enCentimes`: the prices are stored rounded to cents rather than as typed.
Verdict<LigneImmo> verifierImmos(const std::vector<SaisieImmo> &saisie, bool enCentimes);

// One stock line as typed; Prix is the unit price excluding VAT, Total the line total.
// `totalTape`: the total was typed last, and the unit price follows it.
struct SaisieStock {
    QString nom;
    QString prixht;
    QString total;
    QString quantite;   // empty counts as 0
    QString taux;
    bool totalTape = false;
};
Verdict<LigneStock> verifierStocks(const std::vector<SaisieStock> &saisie);

} // namespace Actif
