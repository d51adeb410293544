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
// Every entrepreneur by surname (case and the accents of French aside, see Schema::cleNom), then
// by surname as written, then in creation order. The list of step 0 reads it by pages:
std::vector<Entree> listeNoms();
int nombreNoms();
// `n` entrepreneurs from rank `debut` in that order, `total` being nombreNoms(): a page is
// reached from the nearer end, so that the last one costs what the first one does.
std::vector<Entree> pageNoms(int debut, int n, int total);
// Rank in that order of an entrepreneur, none when it does not exist.
std::optional<int> rangUtilisateur(int UTI_id);
// Rank of the first entrepreneur whose surname is `nom` (case aside unless `casse`), none when
// nobody has it.
std::optional<int> rangNom(const QString &nom, bool casse);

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
