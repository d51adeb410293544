#pragma once

#include "profile/logic/Champ.h"

#include <QString>
#include <optional>
#include <vector>

// The entrepreneur (utilisateur): kept apart from the simulations, so that the same person can be
// chosen again for another simulation.
namespace Profil {

// First entry of the surname list; its leading blank sorts it before every surname.
QString nouvelUtilisateur();

struct Entree {
    int UTI_id = 0;
    QString nom;
};
// Every entrepreneur by surname (case and accents aside), then in creation order.
std::vector<Entree> listeNoms();

// An entrepreneur as the screen shows it: every column as text, empty for an empty column.
// `sexe` is "h", "f" or empty.
struct Fiche {
    QString nom, prenom, age, sexe, situation, adresse, ville, cp, formation, bac, experience;
};
std::optional<Fiche> lire(int UTI_id);

// Greatest length of a surname (the column holds 30 characters).
int longueurNomMax();

// The stored entrepreneur that the typed one is: the first row with the same surname and first
// name; otherwise the entrepreneur chosen on the screen (`choisi`, 0 for none) if it still has
// this surname, its first name being corrected; otherwise 0 (a new entrepreneur).
// Another person is never taken because only one of the two names matches.
int correspondant(const QString &nom, const QString &prenom, int choisi);

struct Enregistrement {
    int UTI_id = 0;
    QList<Champ::Refus> refus;   // fields not recorded
};

// Records the entrepreneur typed (texts already trimmed) and links the simulation to it, in one
// transaction. An empty surname, or one longer than its column, writes nothing (UTI_id 0). A field its column cannot hold is
// left out (an existing row keeps its value) and listed; an empty `sexe` leaves the column as it
// is. Throws ErreurSql, nothing being kept.
Enregistrement enregistrer(int PJT_id, const Fiche &saisie, int choisi);

} // namespace Profil
