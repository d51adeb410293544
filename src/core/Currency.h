#pragma once

#include <QMetaType>
#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>

// Fixed-point amount: a 64-bit count of ten-thousandths. Conversions, products and quotients
// round to four decimals with halves going to the even neighbour. Any result that would not fit
// raises CurrencyOverflow instead of wrapping.
class CurrencyOverflow : public std::overflow_error {
public:
    CurrencyOverflow() : std::overflow_error("montant hors limites") {}
};

class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(int64_t tenThousandths) { Currency c; c.m_raw = tenThousandths; return c; }
    static Currency fromInt(int64_t units);
    // Rounds the double to four decimals, half to even, working on its shortest decimal text so
    // that 0.00005 is a true half and not a binary neighbour of one.
    static Currency fromDouble(double value);
    // Reads "1234,56", "1234.56", "-0,5", blanks of any kind ignored. No exponent, no thousands
    // separators other than blanks. Returns nothing for text that is not an amount or does not fit.
    static std::optional<Currency> parse(const QString &text);

    constexpr int64_t raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / double(Scale); }
    bool isZero() const { return m_raw == 0; }

    // Amount rounded to two decimals (half to even), kept as a Currency.
    Currency roundedToCents() const;
    // Amount rounded to n decimals (0 to 4), half to even.
    Currency rounded(int decimals) const;

    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator-() const;
    Currency operator*(Currency o) const;   // product of two amounts, rounded to 4 decimals
    Currency operator/(Currency o) const;   // quotient, rounded to 4 decimals; division by zero throws
    Currency operator*(int64_t n) const;
    // a x num / den with an exact 128-bit product, rounded once to `decimals` decimals (0 to 4),
    // halves to even: the way to apply a rate or a fraction without rounding twice. The second
    // form takes the fraction as a ratio of two amounts (1,196 = 119,6 / 100). A zero den, or a
    // result that does not fit, throws CurrencyOverflow.
    static Currency mulDiv(Currency a, int64_t num, int64_t den, int decimals = 4);
    static Currency mulDiv(Currency a, Currency num, Currency den, int decimals = 4);
    Currency &operator+=(Currency o) { *this = *this + o; return *this; }
    Currency &operator-=(Currency o) { *this = *this - o; return *this; }

    friend constexpr bool operator==(Currency a, Currency b) { return a.m_raw == b.m_raw; }
    friend constexpr auto operator<=>(Currency a, Currency b) { return a.m_raw <=> b.m_raw; }

    // Plain text for programs and tests: "-1234.5678" (point, all four decimals trimmed of zeros).
    QString toPlainString() const;

private:
    int64_t m_raw = 0;
};

Q_DECLARE_METATYPE(Currency)
