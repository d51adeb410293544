#pragma once

// Keystroke filters called from the key handlers of the entry boxes. Each works on the character
// code of the key being typed: it leaves it to accept the key, sets it to 0 to cancel it, or
// replaces it. Codes: 8 backspace, 32 blank, 39 apostrophe, 44 comma, 46 full stop, 47 slash,
// 48 to 57 the digits.
#include <QString>
#include <optional>

namespace Controle {

constexpr int Retour = 8;

void SaisieChiffres(int &Touche);
// Cancels any key but backspace when the box already holds `Longueur` characters or more and
// nothing is selected in it.
void SaisieLongueur(int longueurTexte, int longueurSelection, int Longueur, int &Touche);
void SaisieBarre(int &Touche);
void SaisieApostrophe(int &Touche);
// A key typed into a "dd/mm/yyyy" box whose text is `Texte`, replacing [Debut, Fin) (the
// selection; Debut == Fin is the caret). The ways a French user types a date all give
// "dd/mm/yyyy": "1/3/2027" (a slash after one digit puts a 0 before it), "01032027" (a digit after
// a whole day or month puts the slash before it), and typing over a selected date. Gives the text
// and the caret after the key, or nothing when the key is refused.
struct TexteSaisi {
    QString texte;
    int curseur = 0;
};
std::optional<TexteSaisi> SaisieDate(const QString &Texte, int Debut, int Fin, int Touche);
// Digits, backspace and one decimal comma; a full stop becomes a comma. `Texte` is the box's
// text before the key.
void SaisieDecimale(int &Touche, const QString &Texte);

} // namespace Controle
