#include "storage/Verification.h"
#include "storage/Base.h"
#include "storage/Schema.h"

#include <QSqlQuery>
#include <limits>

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

// Whether a column's values are checked here: the numbers (the texts and dates have no wrong type).
bool verifiee(const Schema::Colonne &c)
{
    switch (c.genre) {
    case Schema::Genre::Monnaie:
    case Schema::Genre::Entier:
    case Schema::Genre::Court:
    case Schema::Genre::Reel:
        return true;
    default:
        return false;
    }
}

// Whether a value, as the engine's driver gives it, does not fit its column. The driver gives an
// integer as a qlonglong, a real as a double, NULL as a null value, a text as a text and a blob
// as bytes.
bool horsType(const QString &table, const Schema::Colonne &c, const QVariant &v)
{
    if (v.isNull())
        return false;
    const int type = v.metaType().id();
    const bool entier = type == QMetaType::LongLong;
    // An integer of the column's width.
    const auto horsBornes = [&](auto zero) {
        using T = decltype(zero);
        return !entier || v.toLongLong() < std::numeric_limits<T>::min() || v.toLongLong() > std::numeric_limits<T>::max();
    };
    switch (c.genre) {
    case Schema::Genre::Monnaie:
        if (!entier)
            return true;
        break;
    case Schema::Genre::Entier:
        if (horsBornes(qint32()))
            return true;
        break;
    case Schema::Genre::Court:
        if (horsBornes(qint16()))
            return true;
        break;
    case Schema::Genre::Reel:
        if (!entier && type != QMetaType::Double)
            return true;
        break;
    default:
        return false;
    }
    return positif(table, c.nom) && (entier ? v.toLongLong() < 0 : v.toDouble() < 0);
}

// For a table of a simulation's rows: its checked columns, and the statement that gives the row
// and those columns' values on the rows of one simulation.
struct Controle {
    QString table;
    std::vector<const Schema::Colonne *> colonnes;
    QString sql;
};

// The statements depend on the tables alone: made once. They only read the values, which are
// tested here: the engine parses them on every opening of the file, and tests written in them
// took it longer to parse than all the rows of a simulation take to read.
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
            QStringList champs;
            for (const Schema::Colonne &col : t.colonnes) {
                if (!verifiee(col))
                    continue;
                c.colonnes.push_back(&col);
                champs << QStringLiteral("[%1]").arg(QLatin1String(col.nom));
            }
            if (c.colonnes.empty())
                continue;
            c.sql = QStringLiteral("SELECT rowid, %1 FROM [%2] WHERE %3 ORDER BY rowid")
                        .arg(champs.join(QStringLiteral(", ")), c.table, cond);
            r.push_back(c);
        }
        return r;
    }();
    return liste;
}

} // namespace

std::vector<Valeur> horsColonne(int PJT_id)
{
    // One statement a table; the values are given column by column, each in row order.
    std::vector<Valeur> r;
    for (const Controle &c : controles()) {
        QSqlQuery q = Sql::executer(c.sql, {PJT_id});
        std::vector<std::vector<Valeur>> parColonne(c.colonnes.size());
        while (q.next()) {
            for (std::size_t i = 0; i < c.colonnes.size(); ++i) {
                const QVariant v = q.value(int(i) + 1);
                if (horsType(c.table, *c.colonnes[i], v))
                    parColonne[i].push_back({c.table, QLatin1String(c.colonnes[i]->nom), q.value(0).toLongLong(), v});
            }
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
