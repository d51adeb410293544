/*
 * Filters the keys typed into entry boxes. Each Saisie function either leaves the character code
 * as it is, sets it to 0 to refuse it, or swaps it for another, and backspace passes every filter.
 * SaisieDate works differently: it rebuilds the text and caret a date box would hold after the
 * key, adding leading zeros and slashes. It then refuses any result that is not at most three
 * slash-parted runs of digits of lengths up to 2, 2 and 4.
 */
#include "core/Controle.h"

#include <QString>
#include <QStringList>

namespace Controle {

namespace {
bool estChiffre(int t) { return t >= '0' && t <= '9'; }
}

void SaisieChiffres(int &Touche)
{
    if (!estChiffre(Touche) && Touche != Retour)
        Touche = 0;
}

void SaisieLongueur(int longueurTexte, int longueurSelection, int Longueur, int &Touche)
{
    // A non-empty selection lets the key through, because the key replaces the selection and the
    // text does not grow.
    if (longueurTexte >= Longueur && Touche != Retour && longueurSelection == 0)
        Touche = 0;
}

void SaisieBarre(int &Touche)
{
    if (Touche != '/' && Touche != Retour)
        Touche = 0;
}

void SaisieApostrophe(int &Touche)
{
    if (Touche == '\'')
        Touche = ' ';
}

std::optional<TexteSaisi> SaisieDate(const QString &Texte, int Debut, int Fin, int Touche)
{
    // Clamping keeps remove and insert inside the text, whatever positions the caller passes.
    Debut = qBound(0, Debut, int(Texte.size()));
    Fin = qBound(Debut, Fin, int(Texte.size()));
    QString t = Texte;
    t.remove(Debut, Fin - Debut);
    int pos = Debut;
    if (Touche == Retour) {
        // With a selection, backspace only removes the selection. With a bare caret it removes the
        // character before, and at position 0 there is nothing to remove.
        if (Fin == Debut) {
            if (pos == 0)
                return std::nullopt;
            t.remove(--pos, 1);
        }
        return TexteSaisi{t, pos};
    }

    // The part (day, month, year) the caret is in.
    const int debutPartie = pos == 0 ? 0 : int(t.lastIndexOf(QLatin1Char('/'), pos - 1)) + 1;
    const int partie = int(t.left(pos).count(QLatin1Char('/')));
    int finPartie = int(t.indexOf(QLatin1Char('/'), pos));
    const bool barreSuit = finPartie >= 0;
    if (!barreSuit)
        finPartie = int(t.size());
    const int longueurMax = partie < 2 ? 2 : 4;

    if (estChiffre(Touche)) {
        if (finPartie - debutPartie < longueurMax) {
            t.insert(pos, QChar(Touche));
            ++pos;
        } else if (partie < 2 && pos == finPartie && !barreSuit) {
            t.insert(pos, QLatin1Char('/'));
            t.insert(pos + 1, QChar(Touche));
            pos += 2;
        } else {
            return std::nullopt;
        }
    } else if (Touche == '/') {
        // A slash is refused in the year, inside a part, or on an empty part.
        if (partie >= 2 || pos != finPartie || pos == debutPartie)
            return std::nullopt;
        // A one-digit part is padded with a leading zero. For example, "1" then / gives "01/" with
        // the caret at 3.
        if (pos - debutPartie == 1) {
            t.insert(debutPartie, QLatin1Char('0'));
            ++pos;
        }
        if (!barreSuit)
            t.insert(pos, QLatin1Char('/'));
        ++pos;   // over the slash already there, or the one just typed
    } else {
        return std::nullopt;
    }

    // Whatever was in the box before, the key leaves at most a day, a month and a year of
    // digits, parted by slashes.
    const QStringList parties = t.split(QLatin1Char('/'));
    if (parties.size() > 3)
        return std::nullopt;
    for (int i = 0; i < parties.size(); ++i) {
        if (parties[i].size() > (i < 2 ? 2 : 4))
            return std::nullopt;
        for (QChar c : parties[i])
            if (!estChiffre(c.unicode()))
                return std::nullopt;
    }
    return TexteSaisi{t, pos};
}

void SaisieDecimale(int &Touche, const QString &Texte)
{
    const bool virgule = Texte.contains(QLatin1Char(','));
    if (Touche == Retour || estChiffre(Touche))
        return;
    // Only the first separator is accepted, always as a comma. In "12,5", a full stop is refused.
    if ((Touche == ',' || Touche == '.') && !virgule) {
        Touche = ',';
        return;
    }
    Touche = 0;
}

} // namespace Controle
