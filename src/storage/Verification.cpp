#include "storage/Verification.h"
#include "storage/Base.h"
#include "storage/Schema.h"

#include <QSqlQuery>

namespace Verification {

namespace {

bool estGenre(const char *table) { return QLatin1String(table).startsWith(QLatin1String("type"), Qt::CaseInsensitive); }

// The condition that selects a table's rows belonging to one simulation, with one bound value
// (the simulation's id): through the foreign key to its owner, up to projet.
QString condition(const Schema::Table &t)
{
    const QLatin1String nom(t.nom);
    if (nom == QLatin1String("projet"))
        return QStringLiteral("PJT_id = ?");
    if (nom == QLatin1String("utilisateur"))
        return QStringLiteral("UTI_id IN (SELECT PJT_UTI_id FROM projet WHERE PJT_id = ?)");
    for (const Schema::CleEtrangere &k : t.cles) {
        if (estGenre(k.table))
            continue;
        const Schema::Table *proprietaire = Schema::table(QLatin1String(k.table));
        if (!proprietaire)
            break;
        return QStringLiteral("[%1] IN (SELECT [%2] FROM [%3] WHERE %4)")
            .arg(QLatin1String(k.colonne), QLatin1String(k.reference), QLatin1String(k.table), condition(*proprietaire));
    }
    return {};
}

// The loan's figures cannot be negative: a schedule is computed from them.
bool positif(const QString &table, const char *colonne)
{
    return table == QLatin1String("emprunt")
           && (qstrcmp(colonne, "EMT_montant") == 0 || qstrcmp(colonne, "EMT_taux") == 0
               || qstrcmp(colonne, "EMT_duree") == 0 || qstrcmp(colonne, "EMT_assurance") == 0);
}

// An SQL test true for a value that does not fit the column; empty for a column not checked.
QString horsType(const QString &table, const Schema::Colonne &c)
{
    const QString v = QStringLiteral("[%1]").arg(QLatin1String(c.nom));
    QString test;
    switch (c.genre) {
    case Schema::Genre::Monnaie:
        test = QStringLiteral("typeof(%1) NOT IN ('integer', 'null')").arg(v);
        break;
    case Schema::Genre::Entier:
        test = QStringLiteral("typeof(%1) NOT IN ('integer', 'null') OR %1 NOT BETWEEN -2147483648 AND 2147483647").arg(v);
        break;
    case Schema::Genre::Court:
        test = QStringLiteral("typeof(%1) NOT IN ('integer', 'null') OR %1 NOT BETWEEN -32768 AND 32767").arg(v);
        break;
    case Schema::Genre::Reel:
        test = QStringLiteral("typeof(%1) NOT IN ('integer', 'real', 'null')").arg(v);
        break;
    default:
        return {};
    }
    if (positif(table, c.nom))
        test += QStringLiteral(" OR %1 < 0").arg(v);
    return test;
}

// For a table of a simulation's rows: its checked columns, and the statement that gives, on the
// rows of one simulation where any test holds, the row and for each column its test and its value.
struct Controle {
    QString table;
    QStringList colonnes;
    QString sql;
};

// The statements depend on the tables alone: made once.
const std::vector<Controle> &controles()
{
    static const std::vector<Controle> liste = [] {
        std::vector<Controle> r;
        for (const Schema::Table &t : Schema::tables()) {
            const QString cond = condition(t);
            if (cond.isEmpty())
                continue;              // the reference tables, which belong to no simulation
            Controle c;
            c.table = QLatin1String(t.nom);
            // Each test written once, named in the inner query and used by name in the outer one:
            // the engine reads half the text (it is parsed on every opening of the file).
            QStringList champs, drapeaux;
            for (const Schema::Colonne &col : t.colonnes) {
                const QString test = horsType(c.table, col);
                if (test.isEmpty())
                    continue;
                const int i = c.colonnes.size();
                c.colonnes << QLatin1String(col.nom);
                champs << QStringLiteral("(%1) IS 1 AS h%2, [%3]").arg(test).arg(i).arg(QLatin1String(col.nom));
                drapeaux << QStringLiteral("h%1").arg(i);
            }
            if (c.colonnes.isEmpty())
                continue;
            c.sql = QStringLiteral("SELECT * FROM (SELECT rowid, %1 FROM [%2] WHERE %3) WHERE %4 ORDER BY 1")
                        .arg(champs.join(QStringLiteral(", ")), c.table, cond, drapeaux.join(QStringLiteral(" OR ")));
            r.push_back(c);
        }
        return r;
    }();
    return liste;
}

} // namespace

std::vector<Valeur> horsColonne(int PJT_id)
{
    // One statement a table, kept prepared: it runs on every opening of a simulation. The values
    // are given column by column, each in row order.
    std::vector<Valeur> r;
    for (const Controle &c : controles()) {
        QSqlQuery &q = Sql::executerPreparee(c.sql, {PJT_id});
        std::vector<std::vector<Valeur>> parColonne(c.colonnes.size());
        while (q.next()) {
            const qint64 ligne = q.value(0).toLongLong();
            for (int i = 0; i < c.colonnes.size(); ++i)
                if (q.value(1 + 2 * i).toInt() == 1)
                    parColonne[i].push_back({c.table, c.colonnes[i], ligne, q.value(2 + 2 * i)});
        }
        for (const std::vector<Valeur> &v : parColonne)
            r.insert(r.end(), v.begin(), v.end());
    }
    return r;
}

QString question(const QString &simulation, const std::vector<Valeur> &valeurs)
{
    constexpr int Montrees = 10;
    QString t = QStringLiteral("La simulation « %1 » contient des valeurs que Ventorel n'a pas écrites et ne sait pas "
                               "lire :\n")
                    .arg(simulation);
    for (std::size_t i = 0; i < valeurs.size() && i < std::size_t(Montrees); ++i) {
        QString texte = valeurs[i].valeur.toString();
        if (texte.size() > 40)
            texte = texte.left(40) + QStringLiteral("…");
        t += QStringLiteral("- table %1, colonne %2 : « %3 »\n").arg(valeurs[i].table, valeurs[i].colonne, texte);
    }
    if (valeurs.size() > std::size_t(Montrees))
        t += QStringLiteral("- et %1 autres valeurs\n").arg(valeurs.size() - Montrees);
    t += QStringLiteral("\nLues telles quelles, elles donneraient des montants faux. Pour ouvrir la simulation, Ventorel "
                        "les remplace par 0 ; vous pourrez ensuite saisir les bonnes valeurs.\n\n"
                        "Remplacer ces valeurs par 0 et ouvrir la simulation ?");
    return t;
}

void remettreAZero(const std::vector<Valeur> &valeurs)
{
    Transaction tr;
    for (const Valeur &v : valeurs)
        Sql::executer(QStringLiteral("UPDATE [%1] SET [%2] = 0 WHERE rowid = ?").arg(v.table, v.colonne), {v.ligne});
    tr.valider();
}

} // namespace Verification
