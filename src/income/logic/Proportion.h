#pragma once

#include "core/Currency.h"
#include "core/Decimal.h"

#include <cstdint>
#include <limits>

// a x num / den worked exactly, rounded once to `decimales` decimals (0 to 4), halves to even:
// a rate applied to an amount never rounds twice. Throws CurrencyOverflow when it does not fit.
namespace Proportion {

inline Currency multiplierDiviser(Currency a, int64_t num, int64_t den, int decimales = 4)
{
    __int128 pas = 1;
    for (int i = decimales; i < 4; ++i)
        pas *= 10;
    const __int128 n = static_cast<__int128>(a.raw()) * num;
    const __int128 r = Decimal::divRoundEven(n, static_cast<__int128>(den) * pas) * pas;
    if (r > std::numeric_limits<int64_t>::max() || r < std::numeric_limits<int64_t>::min())
        throw CurrencyOverflow();
    return Currency::fromRaw(static_cast<int64_t>(r));
}

} // namespace Proportion
