// Keystroke filters: keys typed one by one into a box, as its key handler sees them. Whatever the
// keys, an amount box never holds two commas or a sign, a date box at most a day, a month and a
// year of digits parted by slashes, a digits box only digits, and a length-limited box never grows
// past its limit. In the date box some bytes move the caret or select, as the arrows and the mouse do.
#include "core/Controle.h"

#include <QString>
#include <QStringList>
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
    int cDecimal = 0, cDate = 0, fDate = 0, cChiffres = 0, cLimite = 0;
    for (size_t i = 0; i < size; ++i) {
        int code = data[i] == 1 ? Controle::Retour : data[i];
        int t = code;
        Controle::SaisieDecimale(t, decimal);
        taper(decimal, cDecimal, t);

        // 2: caret to the start, 3: to the end, 4: one left, 5: one right, 6: select all;
        // any other byte is a key typed over the selection, if any.
        switch (data[i]) {
        case 2: cDate = fDate = 0; break;
        case 3: cDate = fDate = int(date.size()); break;
        case 4: cDate = fDate = qMax(0, cDate - 1); break;
        case 5: cDate = fDate = qMin(int(date.size()), fDate + 1); break;
        case 6: cDate = 0; fDate = int(date.size()); break;
        default:
            if (const auto r = Controle::SaisieDate(date, cDate, fDate, code)) {
                if (r->curseur < 0 || r->curseur > r->texte.size())
                    std::abort();
                date = r->texte;
                cDate = fDate = r->curseur;
            }
        }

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
    const QStringList parties = date.split(QLatin1Char('/'));
    if (parties.size() > 3)
        std::abort();
    for (int i = 0; i < parties.size(); ++i) {
        if (parties[i].size() > (i < 2 ? 2 : 4))
            std::abort();
        for (QChar c : parties[i])
            if (!c.isDigit())
                std::abort();
    }
    for (QChar c : chiffres)
        if (!c.isDigit())
            std::abort();
    if (limite.size() > 5)
        std::abort();
    return 0;
}
