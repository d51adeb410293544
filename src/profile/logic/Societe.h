#pragma once

#include "profile/logic/Champ.h"

#include <QStringList>
#include <array>
#include <optional>

// The company of a simulation, kept in its projet row.
namespace Societe {

// The legal forms offered, in the order of the list.
const QStringList &formesJuridiques();

// Company purpose: one character per kind, "1" when chosen, in the order Artisanal, Commercial,
// Industriel, Profession libérale ("0101": commercial and liberal profession).
using Objet = std::array<bool, 4>;
QString encoderObjet(const Objet &objet);
Objet decoderObjet(const QString &texte);

// The company as the screen shows it: texts, empty for an empty column; `forme` empty when none
// was chosen.
struct Fiche {
    QString nom, date, forme, activite, adresse, ville, cp;
    Objet objet{};
};
// The company of the simulation, or nothing while it has no name yet.
std::optional<Fiche> lire(int PJT_id);

// What keeps the user from moving on, one line each, in the order they are checked (a name too
// long for its column counts as one).
QStringList problemes(const Fiche &saisie);
// The message listing them.
QString messageProblemes(const QStringList &problemes);

// Writes the company into the simulation's projet row (texts already trimmed). A field its
// column cannot hold (an impossible date, a postcode out of range, a text too long) keeps the
// column as it was and is listed. Throws ErreurSql.
QList<Champ::Refus> enregistrer(int PJT_id, const Fiche &saisie);

// The personal-capital line (kind 1) of a balance sheet, 0 when there is none.
int capitalPersonnel(int BIL_id);
// Deletes the capital brought (the personal-capital line) with its associates, in one
// transaction, when the legal form changes. Throws ErreurSql.
void supprimerApport(int CAP_id);

} // namespace Societe
