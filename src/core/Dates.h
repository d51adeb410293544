#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Dates are shown as "dd/mm/yyyy" and kept in the database file as ISO text ("2026-12-13").
namespace Dates {

QString texte(const QDate &d);                       // "13/12/2026"; empty for an invalid date
std::optional<QDate> lire(const QString &text);      // strict "dd/mm/yyyy" and a real calendar day
// A date typed into a box: "dd/mm/yyyy", or with a one-digit day or month ("1/3/2027"), blanks
// around it ignored; a real calendar day. The one reader of every date box.
std::optional<QDate> lireSaisie(const QString &text);
QString iso(const QDate &d);                         // "2026-12-13"
QDate depuisIso(const QString &text);                // invalid date when the text is not ISO

} // namespace Dates
