/*
 * Describes every table of the file once, as a static list of tables with their columns (name,
 * declared type text, kind, maximum length) and foreign keys. From that list it derives the
 * statements that create the tables and indexes, the reference rows of the kind tables, and the
 * check that a value fits its column. Lookups by table or column name are case-insensitive linear
 * scans over the same list, and the pointers they return point into it.
 */
#include "storage/Schema.h"

#include <QVariant>
#include <limits>

namespace Schema {

// Built once, on the first call, and kept for the program's life, so pointers from table() and
// colonne() never dangle. Each foreign key names a table listed before its own. Length 0 means no
// limit for a text and is unused for other kinds. A key column's definition text is not used by
// creationTable().
const std::vector<Table> &tables()
{
    static const std::vector<Table> t = {
        {"utilisateur",
     {
         {"UTI_id", "AUTOINCREMENT UNIQUE NOT NULL PRIMARY KEY", Genre::Cle, 0},
         {"UTI_nom", "text(30)", Genre::Texte, 30},
         {"UTI_prenom", "text(30)", Genre::Texte, 30},
         {"UTI_age", "short", Genre::Court, 0},
         {"UTI_sexe", "text(1)", Genre::Texte, 1},
         {"UTI_situation_pro", "text(30)", Genre::Texte, 30},
         {"UTI_adresse1", "text(100)", Genre::Texte, 100},
         {"UTI_adresse2", "text(100)", Genre::Texte, 100},
         {"UTI_ville", "text(100)", Genre::Texte, 100},
         {"UTI_cp", "integer", Genre::Entier, 0},
         {"UTI_formation", "text(100)", Genre::Texte, 100},
         {"UTI_bac", "text(20)", Genre::Texte, 20},
         {"UTI_experience_pro", "text(100)", Genre::Texte, 100},
     },
     {
     }},
        {"projet",
     {
         {"PJT_id", "AUTOINCREMENT UNIQUE NOT NULL PRIMARY KEY", Genre::Cle, 0},
         {"PJT_nom_projet", "text(100)", Genre::Texte, 100},
         {"PJT_date_projet", "date", Genre::Date, 0},
         {"PJT_nom_societe", "text(100)", Genre::Texte, 100},
         {"PJT_date_societe", "date", Genre::Date, 0},
         {"PJT_forme", "text(50)", Genre::Texte, 50},
         {"PJT_ville", "text(100)", Genre::Texte, 100},
         // Declared short as the file format has it, but checked as an integer: French postcodes
         // go up to 98xxx, beyond a 16-bit value, and SQLite keeps them whole.
         {"PJT_cp", "short", Genre::Entier, 0},
         {"PJT_objet_social", "text(100)", Genre::Texte, 100},
         {"PJT_activite", "text(100)", Genre::Texte, 100},
         {"PJT_subvention", "text(5)", Genre::Texte, 5},
         {"PJT_adresse1", "text(100)", Genre::Texte, 100},
         {"PJT_adresse2", "text(100)", Genre::Texte, 100},
         {"PJT_drapeau", "short default '0'", Genre::Court, 0},
         {"PJT_UTI_id", "integer", Genre::Entier, 0},
     },
     {
         {"PJT_UTI_id", "utilisateur", "UTI_id"},
     }},
        {"compte_resultat",
     {
         {"CDR_id", "AUTOINCREMENT UNIQUE NOT NULL PRIMARY KEY", Genre::Cle, 0},
         {"CDR_total_charge", "currency default '0'", Genre::Monnaie, 0},
         {"CDR_total_produit_et_prestation", "currency default '0'", Genre::Monnaie, 0},
         {"CDR_annee", "date NOT NULL", Genre::Date, 0},
         {"CDR_subvention", "currency default '0'", Genre::Monnaie, 0},
         {"CDR_pourcentageAugmentationAnnuelle", "short default '0'", Genre::Court, 0},
         {"CDR_PJT_id", "integer NOT NULL", Genre::Entier, 0},
     },
     {
         {"CDR_PJT_id", "projet", "PJT_id"},
     }},
        {"bilan",
     {
         {"BIL_id", "AUTOINCREMENT UNIQUE NOT NULL PRIMARY KEY", Genre::Cle, 0},
         {"BIL_total_actif", "Currency", Genre::Monnaie, 0},
         {"BIL_total_passif", "Currency", Genre::Monnaie, 0},
         {"BIL_annee", "date", Genre::Date, 0},
         {"BIL_PJT_id", "integer NOT NULL", Genre::Entier, 0},
     },
     {
         {"BIL_PJT_id", "projet", "PJT_id"},
     }},
        {"produit",
     {
         {"PDT_id", "AUTOINCREMENT UNIQUE NOT NULL PRIMARY KEY", Genre::Cle, 0},
         {"PDT_nom", "text (20) NOT NULL", Genre::Texte, 20},
         {"PDT_nb", "long NOT NULL", Genre::Entier, 0},
         {"PDT_prix_de_vente", "currency NOT NULL", Genre::Monnaie, 0},
         {"PDT_cout_de_revient", "currency NOT NULL", Genre::Monnaie, 0},
         {"PDT_marge_unitaire", "currency NOT NULL", Genre::Monnaie, 0},
         {"PDT_ca_produit", "currency NOT NULL", Genre::Monnaie, 0},
         {"PDT_taux_de_marge", "currency NOT NULL", Genre::Monnaie, 0},
         {"PDT_CDR_id", "integer NOT NULL", Genre::Entier, 0},
     },
     {
         {"PDT_CDR_id", "compte_resultat", "CDR_id"},
     }},
        {"prestation_service",
     {
         {"PDS_id", "AUTOINCREMENT UNIQUE NOT NULL PRIMARY KEY", Genre::Cle, 0},
         {"PDS_nb_heure", "long NOT NULL", Genre::Entier, 0},
         {"PDS_taux_horaire", "double NOT NULL", Genre::Reel, 0},
         {"PDS_ca_prestation", "double NOT NULL", Genre::Reel, 0},
         {"PDS_CDR_id", "integer NOT NULL", Genre::Entier, 0},
     },
     {
         {"PDS_CDR_id", "compte_resultat", "CDR_id"},
     }},
        {"typeCAP",
     {
         {"TCA_id", "AUTOINCREMENT UNIQUE NOT NULL PRIMARY KEY", Genre::Cle, 0},
         {"TCA_nom", "text(30) NOT NULL", Genre::Texte, 30},
         {"TCA_conseil", "text", Genre::Texte, 0},
     },
     {
     }},
        {"capital",
     {
         {"CAP_id", "AUTOINCREMENT UNIQUE NOT NULL PRIMARY KEY", Genre::Cle, 0},
         {"CAP_annee1", "Currency default '0'", Genre::Monnaie, 0},
         {"CAP_annee2", "Currency default '0'", Genre::Monnaie, 0},
         {"CAP_annee3", "Currency default '0'", Genre::Monnaie, 0},
         {"CAP_annee4", "Currency default '0'", Genre::Monnaie, 0},
         {"CAP_annee5", "Currency default '0'", Genre::Monnaie, 0},
         {"CAP_BIL_id", "integer NOT NULL", Genre::Entier, 0},
         {"CAP_TCA_id", "integer NOT NULL", Genre::Entier, 0},
     },
     {
         {"CAP_TCA_id", "typeCAP", "TCA_id"},
         {"CAP_BIL_id", "bilan", "BIL_id"},
     }},
        {"associe",
     {
         {"ASS_id", "AUTOINCREMENT UNIQUE NOT NULL PRIMARY KEY", Genre::Cle, 0},
         {"ASS_nom", "text(30) NOT NULL", Genre::Texte, 30},
         {"ASS_montant", "Currency default '0'", Genre::Monnaie, 0},
         {"ASS_gerant", "short default '0'", Genre::Court, 0},
         {"ASS_remuneration", "currency default '0'", Genre::Monnaie, 0},
         {"ASS_coef", "integer default '0'", Genre::Entier, 0},
         {"ASS_CAP_id", "integer NOT NULL", Genre::Entier, 0},
     },
     {
         {"ASS_CAP_id", "capital", "CAP_id"},
     }},
        {"typeDFO",
     {
         {"TDF_id", "AUTOINCREMENT UNIQUE NOT NULL PRIMARY KEY", Genre::Cle, 0},
         {"TDF_nom", "text(30) NOT NULL", Genre::Texte, 30},
         {"TDF_conseil", "text", Genre::Texte, 0},
     },
     {
     }},
        {"dette_fourn",
     {
         {"DFO_id", "AUTOINCREMENT UNIQUE NOT NULL PRIMARY KEY", Genre::Cle, 0},
         {"DFO_nom", "text(200) NOT NULL", Genre::Texte, 200},
         {"DFO_mtImmo", "Currency", Genre::Monnaie, 0},
         {"DFO_mtStock", "Currency", Genre::Monnaie, 0},
         {"DFO_BIL_id", "integer NOT NULL", Genre::Entier, 0},
         {"DFO_TDF_id", "integer NOT NULL", Genre::Entier, 0},
     },
     {
         {"DFO_TDF_id", "typeDFO", "TDF_id"},
         {"DFO_BIL_id", "bilan", "BIL_id"},
     }},
        {"emprunt",
     {
         {"EMT_id", "AUTOINCREMENT UNIQUE NOT NULL PRIMARY KEY", Genre::Cle, 0},
         {"EMT_banque", "text(50)", Genre::Texte, 50},
         {"EMT_DateDep", "date NOT NULL", Genre::Date, 0},
         {"EMT_montant", "Currency NOT NULL", Genre::Monnaie, 0},
         {"EMT_taux", "Currency NOT NULL", Genre::Monnaie, 0},
         {"EMT_duree", "short NOT NULL", Genre::Court, 0},
         {"EMT_assurance", "Currency", Genre::Monnaie, 0},
         {"EMT_BIL_id", "integer NOT NULL", Genre::Entier, 0},
     },
     {
         {"EMT_BIL_id", "bilan", "BIL_id"},
     }},
        {"charge",
     {
         {"CHA_id", "AUTOINCREMENT UNIQUE NOT NULL PRIMARY KEY", Genre::Cle, 0},
         {"CHA_nom", "Text(50) NOT NULL", Genre::Texte, 50},
         {"CHA_montant", "currency NOT NULL", Genre::Monnaie, 0},
         {"CHA_taxe", "float NOT NULL", Genre::Reel, 0},
         {"CHA_CCH_id", "integer NOT NULL", Genre::Entier, 0},
         {"CHA_CDR_id", "integer NOT NULL", Genre::Entier, 0},
     },
     {
         {"CHA_CDR_id", "compte_resultat", "CDR_id"},
     }},
        {"employe",
     {
         {"EMP_id", "AUTOINCREMENT UNIQUE NOT NULL PRIMARY KEY", Genre::Cle, 0},
         {"EMP_nom", "Text(50) NOT NULL", Genre::Texte, 50},
         {"EMP_type", "integer NOT NULL", Genre::Entier, 0},
         {"EMP_remuneration", "Currency NOT NULL", Genre::Monnaie, 0},
         {"EMP_taux", "float NOT NULL", Genre::Reel, 0},
         {"EMP_PJT_id", "integer NOT NULL", Genre::Entier, 0},
     },
     {
         {"EMP_PJT_id", "projet", "PJT_id"},
     }},
        {"typeimmo",
     {
         {"TIM_id", "AUTOINCREMENT UNIQUE NOT NULL PRIMARY KEY", Genre::Cle, 0},
         {"TIM_type", "Text(20) NOT NULL", Genre::Texte, 20},
         {"TIM_conseil", "Text", Genre::Texte, 0},
     },
     {
     }},
        {"immo",
     {
         {"IMO_id", "AUTOINCREMENT UNIQUE NOT NULL PRIMARY KEY", Genre::Cle, 0},
         {"IMO_nom", "Text(100) NOT NULL", Genre::Texte, 100},
         {"IMO_montantht", "Currency default '0'", Genre::Monnaie, 0},
         {"IMO_montantttc", "Currency default '0'", Genre::Monnaie, 0},
         {"IMO_tva", "double", Genre::Reel, 0},
         {"IMO_taux", "integer default '1'", Genre::Entier, 0},
         {"IMO_BIL_id", "integer NOT NULL", Genre::Entier, 0},
         {"IMO_TIM_id", "integer NOT NULL", Genre::Entier, 0},
     },
     {
         {"IMO_BIL_id", "bilan", "BIL_id"},
         {"IMO_TIM_id", "typeimmo", "TIM_id"},
     }},
        {"stock",
     {
         {"STK_id", "AUTOINCREMENT UNIQUE NOT NULL PRIMARY KEY", Genre::Cle, 0},
         {"STK_type", "Text(20) NOT NULL", Genre::Texte, 20},
         {"STK_nom", "Text(20) NOT NULL", Genre::Texte, 20},
         {"STK_montantht", "Currency NOT NULL", Genre::Monnaie, 0},
         {"STK_montantttc", "Currency NOT NULL", Genre::Monnaie, 0},
         {"STK_quantite", "integer", Genre::Entier, 0},
         {"STK_tva", "double", Genre::Reel, 0},
         {"STK_BIL_id", "integer NOT NULL", Genre::Entier, 0},
     },
     {
         {"STK_BIL_id", "bilan", "BIL_id"},
     }},
    };
    return t;
}

// The first table whose name matches regardless of case, so "TYPECAP" finds typeCAP. Returns null
// for an unknown name.
const Table *table(const QString &nom)
{
    for (const Table &t : tables())
        if (nom.compare(QLatin1String(t.nom), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// Null when either the table or the column is unknown.
const Colonne *colonne(const QString &nomTable, const QString &nomColonne)
{
    const Table *t = table(nomTable);
    if (!t)
        return nullptr;
    for (const Colonne &c : t->colonnes)
        if (nomColonne.compare(QLatin1String(c.nom), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// Builds one CREATE TABLE statement with every column in list order, followed by every foreign
// key. For example, typeCAP gives "CREATE TABLE [typeCAP] ( [TCA_id] INTEGER PRIMARY KEY
// AUTOINCREMENT UNIQUE NOT NULL, [TCA_nom] text(30) NOT NULL, [TCA_conseil] text );".
QString creationTable(const Table &t)
{
    QStringList parts;
    for (const Colonne &c : t.colonnes) {
        // The key column's own definition text is replaced by a fixed one.
        if (c.genre == Genre::Cle)
            // SQLite's counter: an INTEGER PRIMARY KEY with AUTOINCREMENT never reuses an id.
            parts << QStringLiteral("[%1] INTEGER PRIMARY KEY AUTOINCREMENT UNIQUE NOT NULL").arg(QLatin1String(c.nom));
        else
            parts << QStringLiteral("[%1] %2").arg(QLatin1String(c.nom), QLatin1String(c.definition));
    }
    // Table constraints must follow every column definition, hence the second loop. Each key
    // cascades on delete and update: where the engine enforces foreign keys, removing a bilan
    // removes its capital rows, and those in turn remove their associe rows.
    for (const CleEtrangere &k : t.cles)
        parts << QStringLiteral("FOREIGN KEY (%1) REFERENCES %2 (%3) ON DELETE CASCADE ON UPDATE CASCADE")
                     .arg(QLatin1String(k.colonne), QLatin1String(k.table), QLatin1String(k.reference));
    return QStringLiteral("CREATE TABLE [%1] ( %2 );").arg(QLatin1String(t.nom), parts.join(QStringLiteral(", ")));
}

// Example for immo, with keys IMO_BIL_id to bilan and IMO_TIM_id to typeimmo. The kind column is
// IMO_TIM_id, so the output is idx_immo_IMO_BIL_id on (IMO_BIL_id, IMO_TIM_id) and
// idx_immo_IMO_TIM_id on (IMO_TIM_id) alone. A table with no foreign key gets no index.
QStringList creationIndex(const Table &t)
{
    // One index per foreign-key column. Where a row also refers to a kind table (typeimmo,
    // typeCAP, typeDFO), the index on its owner carries the kind as second column: the screens
    // ask for "the lines of this kind of this balance sheet", and that index answers it without
    // the engine being tempted by the kind's index, which covers every simulation of the file.
    auto estGenre = [](const char *table) {
        // A kind table is recognised only by the "type" prefix of its name, whatever the case.
        // Among the tables listed, that matches typeCAP, typeDFO and typeimmo.
        const QString n = QLatin1String(table);
        return n.startsWith(QLatin1String("type"), Qt::CaseInsensitive);
    };
    // With several kind keys the last one would win. No listed table has more than one.
    const char *colonneGenre = nullptr;
    for (const CleEtrangere &k : t.cles)
        if (estGenre(k.table))
            colonneGenre = k.colonne;
    QStringList out;
    for (const CleEtrangere &k : t.cles) {
        QString colonnes = QLatin1String(k.colonne);
        // The kind column itself keeps a one-column index. Its index is not widened with itself.
        if (colonneGenre && !estGenre(k.table))
            colonnes += QStringLiteral(", ") + QLatin1String(colonneGenre);
        out << QStringLiteral("CREATE INDEX [idx_%1_%2] ON [%1] (%3);").arg(QLatin1String(t.nom), QLatin1String(k.colonne), colonnes);
    }
    return out;
}

// Returns SQL text, not a value. The expression is wrapped in one replace() per pair and then in
// upper(). cleNom("UTI_nom") thus nests 22 replace() calls inside upper(), which turns "Élise"
// into "ELISE". Because É is folded to e before upper(), accented capitals and small letters give
// the same key.
QString cleNom(const QString &expression)
{
    // The engine's upper() knows only unaccented letters. Its parser allows about thirty nested
    // calls: the accents of French names are folded, the rarest (ä, ÿ, œ...) left as they are.
    static const char *const accents[][2] = {
        {"é", "e"}, {"è", "e"}, {"ê", "e"}, {"ë", "e"}, {"à", "a"}, {"â", "a"}, {"î", "i"}, {"ï", "i"},
        {"ô", "o"}, {"ö", "o"}, {"ù", "u"}, {"û", "u"}, {"ü", "u"}, {"ç", "c"}, {"É", "e"}, {"È", "e"},
        {"Ê", "e"}, {"À", "a"}, {"Â", "a"}, {"Î", "i"}, {"Ô", "o"}, {"Ç", "c"},
    };
    // The expression is pasted in unquoted, so it must be a column name or an SQL expression. Each
    // pair is pasted inside single quotes, and none of the pairs contains a quote.
    QString e = expression;
    for (const auto &a : accents)
        e = QStringLiteral("replace(%1, '%2', '%3')").arg(e, QString::fromUtf8(a[0]), QLatin1String(a[1]));
    return QStringLiteral("upper(%1)").arg(e);
}

// The index is built on the folded key and then on the raw name. A query reaches it only when it
// uses the very same expression cleNom() produces. IF NOT EXISTS lets the statement run again on a
// file that already has the index.
QStringList indexSupplementaires()
{
    return {QStringLiteral("CREATE INDEX IF NOT EXISTS [idx_utilisateur_nom] ON [utilisateur] (%1, UTI_nom);")
                .arg(cleNom(QStringLiteral("UTI_nom")))};
}

// Each row is a statement and its bound values, in the order they must run. The typeimmo rows fix
// their ids at 1 to 4. The typeCAP and typeDFO rows take theirs from the AUTOINCREMENT counter, so
// on empty tables they get 1 to 4 and 1 in list order.
std::vector<LigneReference> lignesReference()
{
    const QString tim = QStringLiteral("INSERT INTO typeimmo (TIM_id,TIM_type,TIM_conseil) values (?,?,?);");
    // "typecap" reaches the typeCAP table, since the engine compares table names regardless of
    // case.
    const QString tca = QStringLiteral("INSERT INTO typecap (TCA_nom,TCA_conseil) values (?,?);");
    const QString tdf = QStringLiteral("INSERT INTO typeDFO (TDF_nom,TDF_conseil) values (?,?);");
    return {
        {tim, {1, QStringLiteral("Incorporelles"), QStringLiteral("Conseil incorporelles")}},
        {tim, {2, QStringLiteral("Corporelles"), QStringLiteral("Conseil corporelles")}},
        {tim, {3, QStringLiteral("Financières"), QStringLiteral("Conseil financières")}},
        {tim, {4, QStringLiteral("Trésorerie"), QStringLiteral("Conseil trésorerie")}},
        {tca, {QStringLiteral("Capital personnel"), QStringLiteral("conseil K perso")}},
        {tca, {QStringLiteral("Subventions"), QStringLiteral("conseil SUB")}},
        {tca, {QStringLiteral("CCA"), QStringLiteral("conseil CCA")}},
        {tca, {QStringLiteral("invTTC"), QStringLiteral(" ")}},
        {tdf, {QStringLiteral("Fournisseur"), QStringLiteral("conseil")}},
    };
}

// True when nothing can be checked: an unknown table or column, or a NULL value. It also returns
// true for the kinds that have no limit here: key, money, date and real.
bool tientDans(const QString &nomTable, const QString &nomColonne, const QVariant &valeur)
{
    const Colonne *c = colonne(nomTable, nomColonne);
    if (!c || valeur.isNull())
        return true;
    switch (c->genre) {
    case Genre::Texte:
        // A text length counts UTF-16 units, so "é" counts one and a character beyond the basic
        // plane counts two. Length 0, as for TCA_conseil, accepts any text.
        return c->longueur == 0 || valeur.toString().size() <= c->longueur;
    case Genre::Court: {
        bool ok = false;
        const qlonglong v = valeur.toLongLong(&ok);
        // A value that does not convert, such as "12a", fails. So does 40000 for UTI_age, which is
        // outside -32768 to 32767.
        return ok && v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max();
    }
    case Genre::Entier: {
        bool ok = false;
        const qlonglong v = valeur.toLongLong(&ok);
        // The 32-bit range, so a postcode of 98000 fits PJT_cp even though that column is declared
        // short.
        return ok && v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
    }
    // Money, dates, reals and keys are accepted whatever their value.
    default:
        return true;
    }
}

} // namespace Schema
