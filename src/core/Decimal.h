#pragma once

#include <string>

// Decimal-text helpers shared by the rounding and the Currency conversions. A "plain" text is
// an optional '-', digits, and optionally '.' followed by digits: no exponent, no blanks.
namespace Decimal {

// Rounds n / d to the nearest integer, halves to even (d may be negative).
__int128 divRoundEven(__int128 n, __int128 d);

// Plain text of a finite double with at most 15 significant digits, trailing zeros dropped.
std::string plainText15(double value);

// Rounds a plain text to `decimals` fraction digits, halves to even; result is plain and has no
// trailing fraction zeros ("2.68", "3", "-0.5"). A result of zero is "0".
std::string roundPlain(const std::string &plain, int decimals);

} // namespace Decimal
