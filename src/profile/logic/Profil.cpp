/*
 * Reads and writes the utilisateur table: the ordered surname list and its pages, the rank of an
 * entrepreneur or of a surname, one entrepreneur's fields, and the write that links a projet row
 * to an entrepreneur. Every listing and ranking query relies on the one order built by ordre():
 * the key Schema::cleNom makes of UTI_nom, then UTI_nom, then UTI_id. Because of that shared
 * order, pageNoms, rangUtilisateur and rangNom give the same rank to the same row. enregistrer
 * first keeps only the fields Champ accepts. It then picks the row through correspondant, inserts
 * or updates it and links the projet, all inside one Transaction that only valider commits.
 */
#include "profile/logic/Profil.h"
#include "storage/Base.h"
#include "storage/Schema.h"

#include <QSqlError>
#include <algorithm>

namespace Profil {

namespace {

const QString T = QStringLiteral("utilisateur");

// A NULL column becomes an empty string, which is how the screen shows an empty column.
QString texteDe(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }

} // namespace

QString nouvelUtilisateur() { return QStringLiteral(" Nouvel utilisateur..."); }

// The limit is the column length declared in Schema, so changing the schema changes it here too.
int longueurNomMax() { return Schema::colonne(T, QStringLiteral("UTI_nom"))->longueur; }

namespace {

QString cle() { return Schema::cleNom(QStringLiteral("UTI_nom")); }

QString ordre(bool inverse)
{
    const QString sens = inverse ? QStringLiteral(" DESC") : QString();
    // With inverse set, every term is reversed, giving " ORDER BY <key> DESC, UTI_nom DESC, UTI_id
    // DESC". That is the exact mirror of the ascending order, which pageNoms needs. Ending on
    // UTI_id makes the order total, so each row has a single rank.
    return QStringLiteral(" ORDER BY %1%2, UTI_nom%2, UTI_id%2").arg(cle(), sens);
}

std::vector<Entree> lireNoms(const QString &sql, const QVariantList &valeurs)
{
    std::vector<Entree> liste;
    QSqlQuery q = Sql::executer(sql, valeurs);
    // Column 0 is the id and column 1 the surname; a NULL surname is read as empty.
    while (q.next())
        liste.push_back({q.value(0).toInt(), texteDe(q.value(1))});
    // A damaged page met halfway must not pass for the end of the list.
    if (q.lastError().isValid())
        throw ErreurSql(q.lastError(), sql);
    return liste;
}

} // namespace

std::vector<Entree> listeNoms()
{
    return lireNoms(QStringLiteral("SELECT UTI_id, UTI_nom FROM utilisateur") + ordre(false), {});
}

int nombreNoms()
{
    return Sql::valeur(QStringLiteral("SELECT count(*) FROM utilisateur;")).toInt();
}

std::vector<Entree> pageNoms(int debut, int n, int total)
{
    // Keeps the page from running past the end. For example, debut 95, n 10 and total 100 give n
    // 5.
    n = std::min(n, total - debut);
    // Returns nothing when the start is negative or no row is left from debut.
    if (n <= 0 || debut < 0)
        return {};
    // The number of rows after the page, which is the offset needed when reading from the far end.
    const int apres = total - debut - n;
    // When at least as many rows follow the page as precede it, the ascending offset (debut) is
    // the smaller one.
    if (apres >= debut)
        return lireNoms(QStringLiteral("SELECT UTI_id, UTI_nom FROM utilisateur") + ordre(false) + QStringLiteral(" LIMIT ? OFFSET ?;"),
                        {n, debut});
    std::vector<Entree> page = lireNoms(QStringLiteral("SELECT UTI_id, UTI_nom FROM utilisateur") + ordre(true)
                                            + QStringLiteral(" LIMIT ? OFFSET ?;"),
                                        {n, apres});
    // Worked case: total 100000, debut 99900 and n 50 give apres 50. The descending query with
    // OFFSET 50 returns ranks 99949 down to 99900, and reversing them restores ascending order.
    std::reverse(page.begin(), page.end());
    return page;
}

std::optional<int> rangUtilisateur(int UTI_id)
{
    // Reads this entrepreneur's key and surname; with no such row there is no rank.
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT %1, UTI_nom FROM utilisateur WHERE UTI_id = ?;").arg(cle()), {UTI_id});
    if (!q.next())
        return std::nullopt;
    const QVariant k = q.value(0), nom = q.value(1);
    // Surnames without a key (none) come first, in creation order; then by key, surname, id.
    const QVariant sansCle = Sql::valeur(QStringLiteral("SELECT count(*) FROM utilisateur WHERE %1 IS NULL AND %2;")
                                             .arg(cle(), k.isNull() ? QStringLiteral("UTI_id < ?") : QStringLiteral("1 = 1")),
                                         k.isNull() ? QVariantList{UTI_id} : QVariantList{});
    // A keyless entrepreneur's rank is the number of keyless rows with a smaller id.
    if (k.isNull())
        return sansCle.toInt();
    // Rows whose key sorts before this one.
    const int avant = Sql::valeur(QStringLiteral("SELECT count(*) FROM utilisateur WHERE %1 < ?;").arg(cle()), {k}).toInt();
    // Rows with the same key that come first, by surname and then by id.
    const int memeCle = Sql::valeur(QStringLiteral("SELECT count(*) FROM utilisateur WHERE %1 = ? AND (UTI_nom < ? OR (UTI_nom = ? AND UTI_id < ?));")
                                        .arg(cle()),
                                    {k, nom, nom, UTI_id})
                            .toInt();
    // For example, 2 keyless rows, 40 rows with a smaller key and 3 earlier rows with the same key
    // give rank 45.
    return sansCle.toInt() + avant + memeCle;
}

std::optional<int> rangNom(const QString &nom, bool casse)
{
    // Every surname with the same key, in the list's order: the first one equal to `nom`.
    const std::vector<Entree> memes = lireNoms(QStringLiteral("SELECT UTI_id, UTI_nom FROM utilisateur WHERE %1 = %2")
                                                   .arg(cle(), Schema::cleNom(QStringLiteral("?")))
                                                   + ordre(false),
                                               {nom});
    // Among those rows, only an exact match counts, with or without case depending on `casse`.
    // Qt::CaseInsensitive sets case aside but not a difference that only the key sets aside.
    for (const Entree &e : memes)
        if (e.nom.compare(nom, casse ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0)
            return rangUtilisateur(e.UTI_id);
    return std::nullopt;
}

std::optional<Fiche> lire(int UTI_id)
{
    QSqlQuery q = Sql::executer(
        QStringLiteral("SELECT UTI_nom, UTI_prenom, UTI_age, UTI_sexe, UTI_situation_pro, UTI_adresse1, UTI_ville, "
                       "UTI_cp, UTI_formation, UTI_bac, UTI_experience_pro FROM utilisateur WHERE UTI_id = ?;"),
        {UTI_id});
    if (!q.next())
        return std::nullopt;
    Fiche f;
    f.nom = texteDe(q.value(0));
    f.prenom = texteDe(q.value(1));
    f.age = texteDe(q.value(2));
    f.sexe = texteDe(q.value(3));
    f.situation = texteDe(q.value(4));
    f.adresse = texteDe(q.value(5));
    f.ville = texteDe(q.value(6));
    // The postcode goes through Champ::texteCodePostal, unlike the other columns, which go through
    // texteDe.
    f.cp = Champ::texteCodePostal(q.value(7));
    f.formation = texteDe(q.value(8));
    f.bac = texteDe(q.value(9));
    f.experience = texteDe(q.value(10));
    return f;
}

int correspondant(const QString &nom, const QString &prenom, int choisi)
{
    // IFNULL makes a NULL name equal to an empty typed name. ORDER BY UTI_id takes the oldest row
    // when several people share both names.
    const QVariant meme = Sql::valeur(
        QStringLiteral("SELECT UTI_id FROM utilisateur WHERE IFNULL(UTI_nom, '') = ? AND IFNULL(UTI_prenom, '') = ? "
                       "ORDER BY UTI_id LIMIT 1;"),
        {nom, prenom});
    if (meme.isValid())
        return meme.toInt();
    // With no entrepreneur chosen on the screen, only an exact match on both names can be reused.
    if (choisi != 0) {
        // The chosen row is kept only if its surname is unchanged. For example, choisi 7 stored as
        // "Martin Jean" and typed as "Martin Jeanne" returns 7, and enregistrer then rewrites its
        // first name.
        const QVariant corrige = Sql::valeur(
            QStringLiteral("SELECT UTI_id FROM utilisateur WHERE UTI_id = ? AND IFNULL(UTI_nom, '') = ?;"), {choisi, nom});
        if (corrige.isValid())
            return corrige.toInt();
    }
    return 0;
}

Enregistrement enregistrer(int PJT_id, const Fiche &s, int choisi)
{
    // UTI_nom must stay first, because the checks below read champs[0] as the surname.
    const std::pair<const char *, Champ::Lecture> champs[] = {
        {"UTI_nom", Champ::texte(T, QStringLiteral("UTI_nom"), QStringLiteral("Nom"), s.nom)},
        {"UTI_prenom", Champ::texte(T, QStringLiteral("UTI_prenom"), QStringLiteral("Prénom"), s.prenom)},
        {"UTI_age", Champ::nombre(T, QStringLiteral("UTI_age"), QStringLiteral("Âge"), s.age)},
        {"UTI_sexe", Champ::texte(T, QStringLiteral("UTI_sexe"), QStringLiteral("Sexe"), s.sexe)},
        {"UTI_situation_pro", Champ::texte(T, QStringLiteral("UTI_situation_pro"), QStringLiteral("Situation professionnelle"), s.situation)},
        {"UTI_adresse1", Champ::texte(T, QStringLiteral("UTI_adresse1"), QStringLiteral("Adresse"), s.adresse)},
        {"UTI_ville", Champ::texte(T, QStringLiteral("UTI_ville"), QStringLiteral("Ville"), s.ville)},
        {"UTI_cp", Champ::nombre(T, QStringLiteral("UTI_cp"), QStringLiteral("Code postal"), s.cp)},
        {"UTI_formation", Champ::texte(T, QStringLiteral("UTI_formation"), QStringLiteral("Formation"), s.formation)},
        {"UTI_bac", Champ::texte(T, QStringLiteral("UTI_bac"), QStringLiteral("Bac +"), s.bac)},
        {"UTI_experience_pro", Champ::texte(T, QStringLiteral("UTI_experience_pro"), QStringLiteral("Expérience professionnelle"), s.experience)},
    };

    Enregistrement r;
    // Without a surname that fits, there is nobody to record.
    if (s.nom.isEmpty() || !champs[0].second.retenue()) {
        // A surname too long is listed as refused; an empty surname returns no refusal, only
        // UTI_id 0.
        if (!champs[0].second.retenue())
            r.refus.append(*champs[0].second.refus);
        return r;
    }
    QStringList colonnes;
    QVariantList valeurs;
    for (const auto &[colonne, lecture] : champs) {
        // A refused field is listed and left out of both the INSERT and the UPDATE.
        if (!lecture.retenue()) {
            r.refus.append(*lecture.refus);
            continue;
        }
        // No option ticked leaves the sex as it was.
        if (qstrcmp(colonne, "UTI_sexe") == 0 && s.sexe.isEmpty())
            continue;
        colonnes << QLatin1String(colonne);
        valeurs << lecture.valeur;
    }

    Transaction t;
    // The choice between insert and update is made inside the transaction, just before the write.
    r.UTI_id = correspondant(s.nom, s.prenom, choisi);
    // At this point UTI_nom has passed the check above, so the INSERT always has at least that
    // column.
    if (r.UTI_id == 0) {
        QStringList marques;
        for (qsizetype i = 0; i < colonnes.size(); ++i)
            marques << QStringLiteral("?");
        r.UTI_id = Sql::inserer(QStringLiteral("INSERT INTO utilisateur (%1) VALUES (%2);")
                                    .arg(colonnes.join(QStringLiteral(", ")), marques.join(QStringLiteral(", "))),
                                valeurs);
    } else if (!colonnes.isEmpty()) {
        QStringList affectations;
        for (const QString &c : colonnes)
            affectations << c + QStringLiteral(" = ?");
        // The id is bound last to fill the WHERE placeholder after the SET values.
        valeurs << r.UTI_id;
        Sql::executer(QStringLiteral("UPDATE utilisateur SET %1 WHERE UTI_id = ?;").arg(affectations.join(QStringLiteral(", "))),
                      valeurs);
    }
    // The simulation is linked to the entrepreneur whether the row was inserted, updated or left
    // unchanged.
    Sql::executer(QStringLiteral("UPDATE projet SET PJT_UTI_id = ? WHERE PJT_id = ?;"), {r.UTI_id, PJT_id});
    t.valider();
    return r;
}

} // namespace Profil
