/*
 * Rounds on exact integers or on decimal digits, halves to even, so a result never depends on how
 * a double is stored in binary. plainText15 makes the plain text that roundPlain then rounds.
 */
#include "core/Decimal.h"

#include <cstdio>
#include <cstdlib>

namespace Decimal {

__int128 divRoundEven(__int128 n, __int128 d)
{
    // With d made positive, the half test compares against d alone. C++ division truncates toward
    // zero, so r takes the sign of n.
    if (d < 0) { n = -n; d = -d; }
    __int128 q = n / d;
    __int128 r = n % d;           // same sign as n
    const __int128 twice = (r < 0 ? -r : r) * 2;
    // With 7/2, q is 3, r is 1 and twice is 2, which equals d; q is odd, so q becomes 4. With 5/2,
    // q stays 2. With -7/2, q is -3 and becomes -4.
    if (twice > d || (twice == d && (q % 2 != 0)))
        q += (n < 0) ? -1 : 1;
    return q;
}

std::string plainText15(double value)
{
    if (value == 0.0)
        return "0";
    char buf[64];
    // One digit before the point and fourteen after make 15 significant digits. For 0.1 this gives
    // "1.00000000000000e-01": digits trim to "1", exponent is -1, pointPos is 0 and the result is
    // "0.1".
    std::snprintf(buf, sizeof buf, "%.14e", value);   // d.dddddddddddddde±XX: 15 significant digits
    std::string s(buf);
    bool negative = false;
    if (s[0] == '-') { negative = true; s.erase(0, 1); }
    const auto e = s.find('e');
    const int exponent = std::atoi(s.c_str() + e + 1);
    std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // value = 0.digits * 10^(exponent + 1)
    const int pointPos = exponent + 1;
    std::string out;
    if (pointPos <= 0) {
        out = "0." + std::string(-pointPos, '0') + digits;
    } else if (pointPos >= static_cast<int>(digits.size())) {
        // For 1500 the text is "1.5e+03": digits are "15" and pointPos is 4, so two zeros are
        // appended and the result is "1500".
        out = digits + std::string(pointPos - digits.size(), '0');
    } else {
        out = digits.substr(0, pointPos) + "." + digits.substr(pointPos);
    }
    return negative ? "-" + out : out;
}

std::string roundPlain(const std::string &plain, int decimals)
{
    bool negative = !plain.empty() && plain[0] == '-';
    std::string body = negative ? plain.substr(1) : plain;
    std::string intPart = body, frac;
    if (const auto dot = body.find('.'); dot != std::string::npos) {
        intPart = body.substr(0, dot);
        frac = body.substr(dot + 1);
    }
    if (intPart.empty())
        intPart = "0";

    if (static_cast<int>(frac.size()) > decimals) {
        const char next = frac[decimals];
        bool restNonZero = false;
        for (size_t i = decimals + 1; i < frac.size(); ++i)
            if (frac[i] != '0') { restNonZero = true; break; }
        std::string kept = intPart + frac.substr(0, decimals);
        // The dropped part rounds up when it is above a half. An exact half rounds up only when
        // the last kept digit is odd: "2.675" to 2 decimals keeps "267", the next digit is 5 with
        // nothing after it, 7 is odd, and the result is 2.68.
        bool up = next > '5' || (next == '5' && restNonZero);
        if (next == '5' && !restNonZero)
            up = ((kept.back() - '0') % 2) != 0;
        if (up) {
            int i = static_cast<int>(kept.size()) - 1;
            // The carry runs through the nines. "9.995" to 2 decimals keeps "999", which becomes
            // "1000" with a leading 1 inserted. That splits into "10" and "00", and the zeros are
            // trimmed, giving "10".
            while (i >= 0 && kept[i] == '9') { kept[i] = '0'; --i; }
            if (i < 0) kept.insert(kept.begin(), '1');
            else ++kept[i];
        }
        intPart = kept.substr(0, kept.size() - decimals);
        frac = kept.substr(kept.size() - decimals);
    }
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    size_t nz = 0;
    while (nz + 1 < intPart.size() && intPart[nz] == '0')
        ++nz;
    intPart.erase(0, nz);
    // A value that rounds to zero loses its sign: "-0.00004" to 4 decimals gives "0", not "-0".
    if (intPart == "0" && frac.empty())
        negative = false;
    std::string out = intPart;
    if (!frac.empty())
        out += "." + frac;
    return negative ? "-" + out : out;
}

} // namespace Decimal
