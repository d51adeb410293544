/*
 * Implements a fixed-point money type whose raw 64-bit value counts ten-thousandths, the four
 * decimals fromPlain pads every amount to. Text, doubles and whole units become that raw value
 * through fromPlain or fromInt. Arithmetic runs on 128-bit intermediates rounded by
 * Decimal::divRoundEven, then passes through checked, which throws CurrencyOverflow when the
 * result leaves the 64-bit range.
 */
#include "core/Currency.h"
#include "core/Decimal.h"

#include <cmath>
#include <limits>

namespace {

constexpr __int128 kMax = std::numeric_limits<int64_t>::max();
constexpr __int128 kMin = std::numeric_limits<int64_t>::min();

// Every result that may leave the int64 range comes through here, so overflow throws instead of
// wrapping.
Currency checked(__int128 v)
{
    if (v > kMax || v < kMin)
        throw CurrencyOverflow();
    return Currency::fromRaw(static_cast<int64_t>(v));
}

// Reads a plain decimal text (see Decimal.h) holding at most 4 fraction digits.
std::optional<Currency> fromPlain(const std::string &plain)
{
    bool negative = false;
    size_t i = 0;
    if (i < plain.size() && (plain[i] == '-' || plain[i] == '+')) { negative = plain[i] == '-'; ++i; }
    __int128 v = 0;
    int fracDigits = -1;
    bool anyDigit = false;
    for (; i < plain.size(); ++i) {
        const char c = plain[i];
        if (c == '.') {
            if (fracDigits >= 0) return std::nullopt;
            fracDigits = 0;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        anyDigit = true;
        if (fracDigits >= 0) {
            if (++fracDigits > 4) return std::nullopt;
        }
        v = v * 10 + (c - '0');
        // The cap of ten times kMax stops a long run of digits well before the 128-bit accumulator
        // could overflow. The exact range check comes after scaling.
        if (v > kMax * 10) return std::nullopt;   // far beyond any amount; stop before __int128 overflows
    }
    if (!anyDigit) return std::nullopt;
    // Pads to four fraction digits. For example, "12.5" reads as 125, then three more factors of
    // ten give raw 125000.
    for (int k = fracDigits < 0 ? 0 : fracDigits; k < 4; ++k)
        v *= 10;
    if (negative) v = -v;
    if (v > kMax || v < kMin) return std::nullopt;
    return Currency::fromRaw(static_cast<int64_t>(v));
}

} // namespace

Currency Currency::fromInt(int64_t units)
{
    return checked(static_cast<__int128>(units) * Scale);
}

Currency Currency::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw CurrencyOverflow();
    if (std::fabs(value) > 1e15)
        throw CurrencyOverflow();
    // The 15-significant-digit text of the double is rounded to four decimals, so the value as
    // shown decides the amount, not its binary expansion.
    const auto c = fromPlain(Decimal::roundPlain(Decimal::plainText15(value), 4));
    if (!c)
        throw CurrencyOverflow();
    return *c;
}

std::optional<Currency> Currency::parse(const QString &text)
{
    std::string plain;
    plain.reserve(text.size());
    for (const QChar ch : text) {
        // Blanks of any kind are skipped, so "1 234,5" becomes "1234.5"; comma and full stop both
        // stand for the decimal point.
        if (ch.isSpace())
            continue;                     // ordinary, non-breaking and narrow non-breaking blanks
        const char16_t u = ch.unicode();
        if (u == ',' || u == '.') { plain.push_back('.'); continue; }
        if ((u >= '0' && u <= '9') || u == '-' || u == '+') {
            // A sign is accepted only as the first character kept.
            if ((u == '-' || u == '+') && !plain.empty()) return std::nullopt;
            plain.push_back(static_cast<char>(u));
            continue;
        }
        return std::nullopt;
    }
    // Accept more than four decimals by rounding them, as a typed 0,12345 is still an amount.
    const auto dot = plain.find('.');
    if (dot != std::string::npos && plain.find('.', dot + 1) != std::string::npos)
        return std::nullopt;
    // Texts holding only a sign or a point, and no digit, are refused.
    if (plain.empty() || plain == "-" || plain == "+" || plain == "." || plain == "-." || plain == "+.")
        return std::nullopt;
    std::string body = plain;
    if (body[0] == '+') body.erase(0, 1);
    if (body.size() > 40) return std::nullopt;
    // A trailing point is dropped and a missing 0 before a leading point is added. For example,
    // "12." becomes "12", and ".5" and "-.5" become "0.5" and "-0.5".
    if (body.size() >= 2 && body.back() == '.') body.pop_back();
    if (!body.empty() && body[0] == '.') body.insert(0, "0");
    if (body.size() >= 2 && body[0] == '-' && body[1] == '.') body.insert(1, "0");
    return fromPlain(Decimal::roundPlain(body, 4));
}

Currency Currency::rounded(int decimals) const
{
    // At four decimals or more the value is already exact, and a negative count rounds to whole
    // units.
    if (decimals >= 4) return *this;
    if (decimals < 0) decimals = 0;
    __int128 unit = 1;
    // unit is 10 to the power (4 - decimals), which is 100 for cents. For example, 2.675 is raw
    // 26750; divided by 100 it gives 267.5, rounded to 268, so the result is 2.68.
    for (int k = decimals; k < 4; ++k) unit *= 10;
    return checked(Decimal::divRoundEven(m_raw, unit) * unit);
}

Currency Currency::roundedToCents() const { return rounded(2); }

Currency Currency::operator+(Currency o) const { return checked(static_cast<__int128>(m_raw) + o.m_raw); }
Currency Currency::operator-(Currency o) const { return checked(static_cast<__int128>(m_raw) - o.m_raw); }
Currency Currency::operator-() const { return checked(-static_cast<__int128>(m_raw)); }
Currency Currency::operator*(int64_t n) const { return checked(static_cast<__int128>(m_raw) * n); }

Currency Currency::operator*(Currency o) const
{
    // The product of two raw values carries the scale twice, so one Scale is divided out.
    return checked(Decimal::divRoundEven(static_cast<__int128>(m_raw) * o.m_raw, Scale));
}

Currency Currency::operator/(Currency o) const
{
    // Division by zero throws the same CurrencyOverflow as an out-of-range result.
    if (o.m_raw == 0)
        throw CurrencyOverflow();
    // Scaling the dividend first keeps four decimals in the quotient.
    return checked(Decimal::divRoundEven(static_cast<__int128>(m_raw) * Scale, o.m_raw));
}

Currency Currency::mulDiv(Currency a, int64_t num, int64_t den, int decimals)
{
    if (den == 0)
        throw CurrencyOverflow();
    // decimals is clamped to the range 0 to 4.
    if (decimals > 4) decimals = 4;
    if (decimals < 0) decimals = 0;
    __int128 unit = 1;
    for (int k = decimals; k < 4; ++k) unit *= 10;
    // |a| x |num| <= 2^126 and |den| x unit < 2^78: neither overflows 128 bits.
    const __int128 q = Decimal::divRoundEven(static_cast<__int128>(a.m_raw) * num, static_cast<__int128>(den) * unit);
    // q is rounded once, straight to the requested decimals. For example, 100 times 1/3 at 2
    // decimals is 1000000 / 300, rounded to 3333; times 100 that gives raw 333300, which is 33.33.
    if (q > kMax || q < kMin)
        throw CurrencyOverflow();
    return checked(q * unit);
}

Currency Currency::mulDiv(Currency a, Currency num, Currency den, int decimals)
{
    return mulDiv(a, num.m_raw, den.m_raw, decimals);
}

QString Currency::toPlainString() const
{
    const __int128 v = m_raw;
    const bool negative = v < 0;
    // Working on the unsigned magnitude keeps the negation of the int64 minimum representable.
    unsigned __int128 a = negative ? static_cast<unsigned __int128>(-v) : static_cast<unsigned __int128>(v);
    const auto units = static_cast<unsigned long long>(a / Scale);
    auto frac = static_cast<unsigned long long>(a % Scale);
    QString s = QString::number(units);
    // Trailing zeros of the fraction are cut. For example, raw 120000 gives "12" and raw 125000
    // gives "12.5".
    if (frac) {
        QString f = QString::number(frac).rightJustified(4, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0'))) f.chop(1);
        s += QLatin1Char('.') + f;
    }
    return negative ? QLatin1Char('-') + s : s;
}
