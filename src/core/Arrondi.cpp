#include "core/Arrondi.h"
#include "core/Decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Arrondi {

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
