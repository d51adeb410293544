/*
 * Converts dates between QDate and two text forms: the dd/MM/yyyy shown and typed in boxes, and
 * the ISO text kept in the file. lire is the strict reader, and lireSaisie tries it first before
 * it accepts a one-digit day or month.
 */
#include "core/Dates.h"

#include <QStringList>

namespace Dates {

QString texte(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

std::optional<QDate> lire(const QString &text)
{
    const QString t = text.trimmed();
    // The length and slash checks come first so that the mid and left calls below always see a
    // two-digit day, a two-digit month and a four-digit year; "2026-12-13" fails here.
    if (t.size() != 10 || t[2] != QLatin1Char('/') || t[5] != QLatin1Char('/'))
        return std::nullopt;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9'))
            return std::nullopt;
    // A day that does not exist, such as 31/02/2027, makes an invalid QDate, and the next test
    // rejects it.
    const QDate d(t.mid(6, 4).toInt(), t.mid(3, 2).toInt(), t.left(2).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

std::optional<QDate> lireSaisie(const QString &text)
{
    if (const auto d = lire(text))
        return d;
    // For "1/3/2027" this gives the parts "1", "3" and "2027", so day 1, month 3 and year 2027.
    // The year must have four digits, so "1/3/27" fails.
    const QStringList parties = text.trimmed().split(QLatin1Char('/'));
    if (parties.size() != 3)
        return std::nullopt;
    const int longueurs[3][2] = {{1, 2}, {1, 2}, {4, 4}};
    int valeurs[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        const QString &p = parties[k];
        if (p.size() < longueurs[k][0] || p.size() > longueurs[k][1])
            return std::nullopt;
        for (const QChar c : p)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        valeurs[k] = p.toInt();
    }
    const QDate d(valeurs[2], valeurs[1], valeurs[0]);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QString iso(const QDate &d)
{
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

QDate depuisIso(const QString &text)
{
    // Only the first ten characters are read, so any text after the date part is ignored.
    return QDate::fromString(text.left(10), Qt::ISODate);
}

} // namespace Dates
