#pragma once

#include <QString>
#include <functional>

class QWidget;
namespace Base {
struct Ouverture;
}

// A user action (a click, a validation, filling a screen) runs inside Action::executer, which
// catches what the storage and the amounts can throw and tells the user, so that no exception
// ever leaves a slot. The same failure is reported with the same title and icon everywhere:
//   - a database failure: the database's report ("Erreur inconnue n°: ..."), titled "Message",
//     critical icon; the open transaction has already rolled back;
//   - amounts too large for the program: the text of the situation, titled "Attention !",
//     warning icon;
//   - anything else: its description, titled "Message", critical icon.
namespace Action {

// What the user was doing, which says how amounts too large are explained.
enum class Situation {
    Lecture,          // reading or writing rows with no sum: "Les montants sont trop grands..."
    TotauxActif,      // adding up the assets
    TotauxPassif,     // adding up the liabilities
    SaisieActif,      // storing typed asset amounts (the totals of the assets follow)
    TresorerieActif,  // storing the safety treasury
    Emprunt,          // computing a loan's repayments
};

// The text shown when amounts are too large in that situation.
QString texteTropGrand(Situation s);

// Runs `action`; true when it ended normally, false when a failure was reported.
bool executer(QWidget *parent, Situation situation, const std::function<void()> &action);
inline bool executer(QWidget *parent, const std::function<void()> &action)
{
    return executer(parent, Situation::Lecture, action);
}

// The engine found the file `fichier` damaged, during a user action or at start-up: nothing more
// goes to it, and the most recent sound copy of the folder "sauvegardes" (Base::
// derniereSauvegardeSaine) is offered in its place, with the engine's `rapport`. Accepted, the
// damaged file is put aside under another name, never deleted, and the copy opened in its place:
// true, and `ouverture` receives that opening. Refused, no sound copy, or the copy could not be
// put in place: the user is told, nothing more is written and false is returned.
enum class Moment { Action, Demarrage };
bool proposerSauvegarde(QWidget *parent, const QString &fichier, const QString &rapport, Moment moment,
                        Base::Ouverture *ouverture = nullptr);

} // namespace Action
