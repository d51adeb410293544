#pragma once

#include "core/Currency.h"

#include <QString>
#include <optional>

// French texts of numbers: decimal comma, thousands grouped by a narrow no-break space (U+202F)
// in the texts shown ("128 256,58"). Every reader below skips blanks of every kind, so a text
// shown reads back as the same number.
namespace Nombres {

// Formats with a format text such as "##########0.00", "0.00", "0", "0.00 %" or "0.00 €":
// the digits after the point give the decimals ('0' always shown, '#' only when not zero), the
// '0's before it the least number of integer digits, a ',' among them groups the thousands; other
// characters are copied as they stand.
// Halves go to the even neighbour. A '%' multiplies by 100 first.
QString formater(double value, const QString &format);
QString formater(Currency value, const QString &format);

// Fixed two decimals, thousands grouped: "1 500,00", "-0,50".
QString montant(Currency value);
QString montant(double value);

// General form, no trailing zeros, thousands grouped: "1 500", "11,38", "0,1234"; doubles with
// at most 15 significant digits ("2 408,82352941176").
QString general(Currency value);
QString general(double value);
// The general form without grouping ("1500"), for refilling a box whose length is limited to
// the characters one may type into it.
QString saisie(Currency value);

// Reads a number typed by the user: decimal comma or point, blanks of every kind ignored,
// an optional leading sign. Returns nothing for anything else (letters, exponents, two
// separators, an empty text, a value too large for an amount).
std::optional<Currency> lireMontant(const QString &text);
std::optional<double> lireNombre(const QString &text);

// Same, but an empty or blank text counts as 0 (for boxes where an empty box means nothing).
std::optional<Currency> lireMontantOuZero(const QString &text);

// An amount typed into an entry box, which holds no negative amount: nothing for a negative one
// as for a text that is not an amount. The second form takes an empty box as 0.
std::optional<Currency> lireMontantPositif(const QString &text);
std::optional<Currency> lireMontantPositifOuZero(const QString &text);

// A whole number typed into a box (a quantity, a duration, a count): digits only, blanks around
// them ignored. Nothing for an empty text, a sign, a separator or a number beyond 64 bits.
std::optional<qint64> lireEntier(const QString &text);

} // namespace Nombres
