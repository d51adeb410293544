#pragma once

#include <QString>
#include <cstdint>

namespace Arrondi {

// Divides n by d (d > 0) rounding the quotient to the nearest integer, halves to even.
int64_t diviserAuPair(int64_t n, int64_t d);

// Rounds a double to `decimals` decimals (0..15), halves to even. The decision is made on the
// number's shortest decimal text (15 significant digits, as shown to the user), so 2.675 is
// treated as the half it was typed as and becomes 2.68.
double arrondir(double value, int decimals);

inline double arrondi2(double value) { return arrondir(value, 2); }

// Decimal text of a finite double with at most 15 significant digits, point separator,
// no exponent ("2408.82352941176", "0.1", "-3"). Used by the formatters and by the rounding.
QString texteDecimal15(double value);

} // namespace Arrondi
