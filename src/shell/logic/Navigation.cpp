/*
 * Gives each step's caption and reads, raises or creates the projet row that holds a simulation's
 * progress flag, with one Sql statement per read or write.
 */
#include "shell/logic/Navigation.h"
#include "storage/Base.h"

namespace Navigation {

QString libelle(int i)
{
    static const char *const libelles[NombreEtapes] = {
        "Qui suis-je? Personnel",
        "Qui suis-je? Structure",
        "                   Mon actif",
        "                   Mon passif",
        "Mon bilan de départ",
        "                   Mes produits",
        "                   Mes charges",
        "Mon seuil de rentabilité",
        "Mon compte de résultat  sur 3 ans",
        "Mon budget des encaissements",
        "Mon budget des décaissements",
        "Mon budget de trésorerie",
    };
    // Any index outside 0..11 gives a null QString, so libelle(12) shows nothing.
    if (i < 0 || i >= NombreEtapes)
        return {};
    return QString::fromUtf8(libelles[i]);
}

int lireDrapeau(int PJT_id)
{
    const QVariant v = Sql::valeur(QStringLiteral("SELECT PJT_drapeau FROM projet WHERE PJT_id = ?;"), {PJT_id});
    // With no row, Sql::valeur gives back an empty QVariant, which is null; a NULL column is null
    // too, so both read as 0.
    return v.isNull() ? 0 : v.toInt();
}

void leverDrapeau(int PJT_id, int valeur)
{
    // The comparison is in the WHERE clause. With the flag at 5, leverDrapeau(id, 3) changes no
    // row. A missing projet row changes none either, without an error.
    Sql::executer(QStringLiteral("UPDATE projet SET PJT_drapeau = ? WHERE PJT_id = ? AND (PJT_drapeau IS NULL OR PJT_drapeau < ?);"),
                  {valeur, PJT_id, valeur});
}

void assurerProjet(int PJT_id)
{
    // When the count is 0, the row is inserted with only its id, and every other column takes its
    // default.
    if (Sql::valeur(QStringLiteral("SELECT count(*) FROM projet WHERE PJT_id = ?;"), {PJT_id}).toInt() == 0)
        Sql::executer(QStringLiteral("INSERT INTO projet (PJT_id) VALUES (?);"), {PJT_id});
}

} // namespace Navigation
