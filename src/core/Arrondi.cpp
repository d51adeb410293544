#include "core/Arrondi.h"
#include "core/Decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Arrondi {

int64_t diviserAuPair(int64_t n, int64_t d)
{
    return static_cast<int64_t>(Decimal::divRoundEven(static_cast<__int128>(n), static_cast<__int128>(d)));
}

QString texteDecimal15(double value)
{
    return QString::fromStdString(Decimal::plainText15(value));
}

double arrondir(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const std::string rounded = Decimal::roundPlain(Decimal::plainText15(value), decimals);
    const double r = std::strtod(rounded.c_str(), nullptr);
    if (!std::isfinite(r))
        return value;          // next to the largest double: a whole number, already rounded
    return r == 0.0 ? 0.0 : r; // never hand back a negative zero
}

} // namespace Arrondi
