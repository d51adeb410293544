#pragma once

#include "core/Currency.h"

#include <array>

// The three income-statement years of a simulation: its compte_resultat rows taken in id order
// as years 1, 2 and 3 (they are created together with the simulation).
namespace Exercices {

struct Exercice {
    int CDR_id = 0;                   // 0 when the simulation lacks that year
    Currency chiffreAffaires;         // CDR_total_produit_et_prestation
    Currency subvention;              // CDR_subvention
    Currency totalCharges;            // CDR_total_charge
    int augmentation = 0;             // CDR_pourcentageAugmentationAnnuelle
};

// Years 1, 2 and 3 of the simulation. Throws ErreurSql when they cannot be read.
std::array<Exercice, 3> lire(int PJT_id);

} // namespace Exercices
