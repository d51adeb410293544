#pragma once

#include <QString>

// The twelve steps of a simulation and its progress flag (PJT_drapeau): step i may be opened
// once the flag is at least i; moving forward from step k raises it to k + 1, never lowers it.
namespace Navigation {

constexpr int NombreEtapes = 12;

// Caption of step i in the navigation bar, exactly as shown (blanks included).
QString libelle(int i);

// The flag of the simulation; throws ErreurSql when it cannot be read. A missing row or an
// empty flag reads as 0.
int lireDrapeau(int PJT_id);
// Raises the flag to `valeur` if it is lower (one statement, so it can never go down).
void leverDrapeau(int PJT_id, int valeur);
// Makes sure the simulation's projet row exists (creates an empty one with that id otherwise).
void assurerProjet(int PJT_id);

} // namespace Navigation
