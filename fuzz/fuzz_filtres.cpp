// Keystroke filters: keys typed one by one into a box, as its key handler sees them. Whatever the
// keys, an amount box never holds two commas or a sign, a date box only digits and slashes in
// their places, a digits box only digits, and a length-limited box never grows past its limit.
#include "core/Controle.h"

#include <QString>
#include <cstdlib>

namespace {

void taper(QString &texte, int &curseur, int touche)
{
    if (touche == 0)
        return;
    if (touche == Controle::Retour) {
        if (curseur > 0) {
            texte.remove(curseur - 1, 1);
            --curseur;
        }
        return;
    }
    texte.insert(curseur, QChar(touche));
    ++curseur;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString decimal, date, chiffres, limite;
    int cDecimal = 0, cDate = 0, cChiffres = 0, cLimite = 0;
    for (size_t i = 0; i < size; ++i) {
        int code = data[i] == 1 ? Controle::Retour : data[i];
        int t = code;
        Controle::SaisieDecimale(t, decimal);
        taper(decimal, cDecimal, t);

        t = code;
        Controle::SaisieDate(cDate, t);
        taper(date, cDate, t);

        t = code;
        Controle::SaisieChiffres(t);
        taper(chiffres, cChiffres, t);

        t = code;
        Controle::SaisieChiffres(t);
        Controle::SaisieLongueur(int(limite.size()), 0, 5, t);
        taper(limite, cLimite, t);

        t = code;
        Controle::SaisieApostrophe(t);
        if (t == '\'')
            std::abort();
    }
    if (decimal.count(QLatin1Char(',')) > 1 || decimal.contains(QLatin1Char('-')) || decimal.contains(QLatin1Char('.')))
        std::abort();
    for (QChar c : decimal)
        if (!c.isDigit() && c != QLatin1Char(','))
            std::abort();
    for (int i = 0; i < date.size(); ++i) {
        const bool barre = i == 2 || i == 5;
        if (i >= 10 || (barre ? date[i] != QLatin1Char('/') : !date[i].isDigit()))
            std::abort();
    }
    for (QChar c : chiffres)
        if (!c.isDigit())
            std::abort();
    if (limite.size() > 5)
        std::abort();
    return 0;
}
