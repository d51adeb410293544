#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// Reading an entry box for the column it fills. A value the column cannot hold is not written:
// it comes back as a refusal naming the field, so that the user is told, and the rest of the
// row is still written. An empty box is an empty column (NULL), never a refusal.
namespace Champ {

struct Refus {
    QString champ;    // the field as the screen names it ("Code postal")
    QString raison;   // why it was not recorded
};

struct Lecture {
    QVariant valeur;              // what to write when accepted (NULL for an empty box)
    std::optional<Refus> refus;   // set when the value cannot be written
    bool retenue() const { return !refus.has_value(); }
};

// A text column: refused when longer than the column.
Lecture texte(const QString &table, const QString &colonne, const QString &champ, const QString &saisie);
// A whole-number column (short, integer): digits only, within the column's range.
Lecture nombre(const QString &table, const QString &colonne, const QString &champ, const QString &saisie);
// A date column, typed "dd/mm/yyyy": a real calendar day, kept as ISO text.
Lecture date(const QString &champ, const QString &saisie);

// The warning listing the fields that were not recorded; empty when there is none.
QString message(const QList<Refus> &refus);

// A stored postcode as the screens show it: French postcodes have five digits, so a number
// below 10000 gets its leading zeros back ("01000"). Empty for an empty column.
QString texteCodePostal(const QVariant &valeur);

} // namespace Champ
