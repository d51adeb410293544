#include "core/Controle.h"

#include <QString>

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

void SaisieDate(int Position, int &Touche)
{
    switch (Position) {
    case 0: case 1: case 3: case 4: case 6: case 7: case 8: case 9:
        SaisieChiffres(Touche);
        break;
    case 2: case 5:
        SaisieBarre(Touche);
        break;
    default:
        if (Touche != Retour)
            Touche = 0;
    }
}

void SaisieDecimale(int &Touche, const QString &Texte)
{
    const bool virgule = Texte.contains(QLatin1Char(','));
    if (Touche == Retour || estChiffre(Touche))
        return;
    if ((Touche == ',' || Touche == '.') && !virgule) {
        Touche = ',';
        return;
    }
    Touche = 0;
}

} // namespace Controle
