#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// The tables of the database file, in creation order, with their columns as declared.
// The description drives CreerBase and lets screens check a value against its column before
// writing it (text lengths, integer ranges).
namespace Schema {

enum class Genre { Cle, Texte, Court, Entier, Monnaie, Reel, Date };

struct Colonne {
    const char *nom;
    const char *definition;   // as declared ("text(30)", "currency default '0'", ...)
    Genre genre;
    int longueur;             // greatest number of characters of a text column; 0 for no limit
};

struct CleEtrangere {
    const char *colonne;
    const char *table;
    const char *reference;
};

struct Table {
    const char *nom;
    std::vector<Colonne> colonnes;
    std::vector<CleEtrangere> cles;
};

const std::vector<Table> &tables();
const Table *table(const QString &nom);                      // case-insensitive
const Colonne *colonne(const QString &table, const QString &colonne);

// CREATE TABLE statement of one table, and the index statements for its foreign keys.
QString creationTable(const Table &t);
QStringList creationIndex(const Table &t);

// The sort key of an entrepreneur's surname, as an SQL expression over `expression` (a column
// or a bound value): upper case, the accented letters of French as their plain letter, so that
// "Émile" sorts between "Dupont" and "zoé". Built-in functions only: the index over it leaves the
// file readable and writable by any tool.
QString cleNom(const QString &expression);
// Indexes beyond those of the foreign keys (the surname order), each "CREATE INDEX IF NOT EXISTS".
QStringList indexSupplementaires();

// The reference rows, in insertion order, as statements with bound values.
struct LigneReference {
    QString sql;
    QVariantList valeurs;
};
std::vector<LigneReference> lignesReference();

// Checks a value against its column: a text longer than the column, a number outside a
// short (16-bit) or integer (32-bit) column. True when it fits.
bool tientDans(const QString &table, const QString &colonne, const QVariant &valeur);

} // namespace Schema
