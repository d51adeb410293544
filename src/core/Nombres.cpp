/*
 * Formats amounts and doubles as French text and reads typed numbers back. To format, analyser
 * splits a format text into prefix, digit pattern and suffix. The value is then turned into plain
 * decimal text: Currency's own text, or plainText15 for a double. roundPlain rounds it to the
 * decimals of the format, and disposer pads it, groups the thousands and puts in the decimal
 * comma. The amount readers go through Currency::parse, and lireNombre filters the characters
 * itself before it converts.
 */
#include "core/Nombres.h"
#include "core/Arrondi.h"
#include "core/Decimal.h"

#include <cmath>

namespace Nombres {

namespace {

// Thousands separator of the texts shown: the narrow no-break space.
const QChar Groupe(0x202F);

// The layout that analyser takes from a format text. The defaults, at least one integer digit and
// no decimals, are also what generalDepuis uses.
struct Format {
    QString prefix, suffix;
    bool grouper = false;      // a ',' among the integer digits of the format: thousands grouped
    // Number of '0's before the point. With 0, a zero integer part disappears, so 0.5 comes out as
    // ",5".
    int minInt = 1;
    int fixedDecimals = 0;     // '0' after the point
    int optionalDecimals = 0;  // '#' after the point
    bool percent = false;
};

Format analyser(const QString &format)
{
    Format f;
    int start = -1, end = -1;
    // The pattern runs from the first to the last '#', '0', '.' or ',' in the format. Everything
    // before it is the prefix and everything after it is the suffix, so "0.00 %" has the suffix "
    // %".
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (start < 0) start = i;
            end = i + 1;
        }
    }
    // When the format has no pattern character, the whole format is the prefix and the default
    // layout applies.
    if (start < 0) { f.prefix = format; return f; }
    f.prefix = format.left(start);
    f.suffix = format.mid(end);
    f.percent = format.contains(QLatin1Char('%'));
    const QString pattern = format.mid(start, end - start);
    const int dot = pattern.indexOf(QLatin1Char('.'));
    const QString intPart = dot < 0 ? pattern : pattern.left(dot);
    const QString fracPart = dot < 0 ? QString() : pattern.mid(dot + 1);
    // For "#,##0.00", the integer part "#,##0" gives minInt 1 and grouping, and the fraction "00"
    // gives two fixed decimals.
    f.minInt = int(intPart.count(QLatin1Char('0')));
    f.grouper = intPart.contains(QLatin1Char(','));
    f.fixedDecimals = int(fracPart.count(QLatin1Char('0')));
    f.optionalDecimals = int(fracPart.count(QLatin1Char('#')));
    return f;
}

// Lays out a plain decimal text (see Decimal.h) as the format asks.
QString disposer(const std::string &plainRounded, const Format &f)
{
    bool negative = !plainRounded.empty() && plainRounded[0] == '-';
    std::string body = negative ? plainRounded.substr(1) : plainRounded;
    std::string intPart = body, frac;
    if (const auto dot = body.find('.'); dot != std::string::npos) {
        intPart = body.substr(0, dot);
        frac = body.substr(dot + 1);
    }
    if (intPart == "0" && f.minInt == 0)
        intPart.clear();
    while (static_cast<int>(intPart.size()) < f.minInt)
        intPart.insert(intPart.begin(), '0');
    while (static_cast<int>(frac.size()) < f.fixedDecimals)
        frac.push_back('0');
    QString out = QString::fromStdString(intPart);
    // Separators go in from the right every three digits: "128256" becomes "128 256" and "1500"
    // becomes "1 500".
    if (f.grouper)
        for (qsizetype k = out.size() - 3; k > 0; k -= 3)
            out.insert(k, Groupe);
    if (!frac.empty())
        out += QLatin1Char(',') + QString::fromStdString(frac);
    if (negative)
        out.prepend(QLatin1Char('-'));
    return f.prefix + out + f.suffix;
}

} // namespace

QString formater(double value, const QString &format)
{
    const Format f = analyser(format);
    if (!std::isfinite(value))
        return f.prefix + QStringLiteral("0") + f.suffix;
    // The value is scaled before rounding, so with "0.00 %" the value 0.123456 becomes 12.3456 and
    // rounds to "12,35 %".
    if (f.percent)
        value *= 100.0;
    // Rounding works on the decimal text, so 2.675 rounds as an exact half, to 2,68, even though
    // its binary value is slightly below it.
    return disposer(Decimal::roundPlain(Decimal::plainText15(value), f.fixedDecimals + f.optionalDecimals), f);
}

QString formater(Currency value, const QString &format)
{
    const Format f = analyser(format);
    // A percent format goes through the double form so that the multiplication by 100 applies.
    if (f.percent)
        return formater(value.toDouble(), format);
    return disposer(Decimal::roundPlain(value.toPlainString().toStdString(), f.fixedDecimals + f.optionalDecimals), f);
}

QString montant(Currency value) { return formater(value, QStringLiteral("#,##0.00")); }
QString montant(double value) { return formater(value, QStringLiteral("#,##0.00")); }

namespace {
// The plain text laid out with a decimal comma, thousands grouped or not.
QString generalDepuis(const std::string &plain, bool grouper)
{
    Format f;
    f.grouper = grouper;
    return disposer(plain, f);
}
} // namespace

QString general(Currency value) { return generalDepuis(value.toPlainString().toStdString(), true); }

QString general(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    return generalDepuis(Decimal::plainText15(value), true);
}

QString saisie(Currency value) { return generalDepuis(value.toPlainString().toStdString(), false); }

std::optional<Currency> lireMontant(const QString &text)
{
    return Currency::parse(text);
}

std::optional<Currency> lireMontantOuZero(const QString &text)
{
    // An empty or all-blank text gives a zero amount. Any other text goes to Currency::parse.
    if (text.trimmed().isEmpty()) {
        bool blank = true;
        for (const QChar c : text) if (!c.isSpace()) { blank = false; break; }
        if (blank) return Currency();
    }
    return Currency::parse(text);
}

namespace {
std::optional<Currency> positif(std::optional<Currency> m)
{
    // Zero passes. A negative amount and a failed read both give nothing.
    if (!m || *m < Currency())
        return std::nullopt;
    return m;
}
} // namespace

std::optional<Currency> lireMontantPositif(const QString &text) { return positif(Currency::parse(text)); }
std::optional<Currency> lireMontantPositifOuZero(const QString &text) { return positif(lireMontantOuZero(text)); }

std::optional<qint64> lireEntier(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Only digits are allowed after trimming, so "+5", "-5" and "1 000" fail. toLongLong then
    // rejects values beyond qint64, such as 9223372036854775808.
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

std::optional<double> lireNombre(const QString &text)
{
    QString plain;
    for (const QChar ch : text) {
        if (ch.isSpace()) continue;
        const char16_t u = ch.unicode();
        // Both separators become '.', and the count test below rejects two of them, so "1.234,5"
        // fails.
        if (u == ',' || u == '.') { plain += QLatin1Char('.'); continue; }
        if ((u >= '0' && u <= '9') || u == '-' || u == '+') {
            // A sign is accepted only as the first character kept: "-3,5" reads, "3-5" fails.
            if ((u == '-' || u == '+') && !plain.isEmpty()) return std::nullopt;
            plain += ch;
            continue;
        }
        return std::nullopt;
    }
    if (plain.count(QLatin1Char('.')) > 1) return std::nullopt;
    bool anyDigit = false;
    for (const QChar c : plain) if (c.isDigit()) { anyDigit = true; break; }
    if (!anyDigit || plain.size() > 1000) return std::nullopt;
    bool ok = false;
    const double v = plain.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    // -0.0 becomes 0.0, so "-0" reads as plain zero.
    return v == 0.0 ? 0.0 : v;
}

} // namespace Nombres
