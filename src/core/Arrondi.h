#pragma once

#include <QString>
#include <cstdint>

namespace Arrondi {

// Rounds a double to `decimals` decimals (0..15), halves to even. The decision is made on the
// number's shortest decimal text (15 significant digits, as shown to the user), so 2.675 is
// treated as the half it was typed as and becomes 2.68.
double arrondir(double value, int decimals);

inline double arrondi2(double value) { return arrondir(value, 2); }

} // namespace Arrondi
