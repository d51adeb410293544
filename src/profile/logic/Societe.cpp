/*
 * Reads and writes the company fields of a simulation's projet row, checks the typed company
 * before the user moves on, and deletes a balance sheet's personal-capital line. The company
 * purpose is kept as a four-character string of '0' and '1' through encoderObjet and decoderObjet.
 * problemes checks the typed company independently of writing, and messageProblemes turns its
 * lines into one message. enregistrer builds a single UPDATE from the fields Champ accepts and
 * returns the refused ones.
 */
#include "profile/logic/Societe.h"
#include "core/Dates.h"
#include "storage/Base.h"
#include "storage/Schema.h"

namespace Societe {

namespace {

const QString T = QStringLiteral("projet");

QString texteDe(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }

} // namespace

const QStringList &formesJuridiques()
{
    static const QStringList formes = {
        QStringLiteral("Entreprise individuelle"), QStringLiteral("Profession libérale"), QStringLiteral("EURL"),
        QStringLiteral("SNC"), QStringLiteral("SARL"), QStringLiteral("SA"), QStringLiteral("SAS"),
    };
    return formes;
}

QString encoderObjet(const Objet &objet)
{
    QString texte;
    // One character per kind, in array order. For example, {false, true, false, true} gives
    // "0101".
    for (bool coche : objet)
        texte += coche ? QLatin1Char('1') : QLatin1Char('0');
    return texte;
}

Objet decoderObjet(const QString &texte)
{
    // Missing characters stay false and characters after the fourth are ignored: "1" gives {true,
    // false, false, false}. Any character other than '1' reads as unchecked.
    Objet objet{};
    for (int i = 0; i < 4 && i < texte.size(); ++i)
        objet[i] = texte[i] == QLatin1Char('1');
    return objet;
}

std::optional<Fiche> lire(int PJT_id)
{
    QSqlQuery q = Sql::executer(
        QStringLiteral("SELECT PJT_nom_societe, PJT_date_societe, PJT_forme, PJT_objet_social, PJT_activite, "
                       "PJT_adresse1, PJT_ville, PJT_cp FROM projet WHERE PJT_id = ?;"),
        {PJT_id});
    // With no row, or a NULL or empty company name, the simulation is treated as having no company
    // yet.
    if (!q.next() || texteDe(q.value(0)).isEmpty())
        return std::nullopt;
    Fiche f;
    f.nom = texteDe(q.value(0));
    f.date = Dates::texte(Base::date(q.value(1)));
    f.forme = texteDe(q.value(2));
    f.objet = decoderObjet(texteDe(q.value(3)));
    f.activite = texteDe(q.value(4));
    f.adresse = texteDe(q.value(5));
    f.ville = texteDe(q.value(6));
    f.cp = Champ::texteCodePostal(q.value(7));
    return f;
}

QStringList problemes(const Fiche &s)
{
    QStringList liste;
    const QString colonneNom = QStringLiteral("PJT_nom_societe");
    if (s.nom.trimmed().isEmpty())
        liste << QStringLiteral("- le nom de la société n'est pas renseigné");
    else if (!Schema::tientDans(T, colonneNom, s.nom.trimmed()))
        // Left out, the name would leave the company unnamed: the form reads as empty on return.
        liste << QStringLiteral("- le nom de la société dépasse %1 caractères").arg(Schema::colonne(T, colonneNom)->longueur);
    // Only the length of the date is checked here. A date of the right length that cannot exist is
    // refused later, by Champ::date in enregistrer.
    if (s.date.size() != 10)
        liste << QStringLiteral("- la date de création n'est pas valide");
    if (s.forme.isEmpty())
        liste << QStringLiteral("- la forme juridique n'est pas renseignée");
    // Comparing with a value-initialised Objet tests that none of the four kinds is checked.
    if (s.objet == Objet{})
        liste << QStringLiteral("- l'objet social n'est pas renseigné");
    return liste;
}

QString messageProblemes(const QStringList &problemes)
{
    // The header line is followed by a blank line, then one problem per line.
    return QStringLiteral("Attention    \n\n") + problemes.join(QLatin1Char('\n'));
}

QList<Champ::Refus> enregistrer(int PJT_id, const Fiche &s)
{
    const std::pair<const char *, Champ::Lecture> champs[] = {
        {"PJT_nom_societe", Champ::texte(T, QStringLiteral("PJT_nom_societe"), QStringLiteral("Nom de la société"), s.nom)},
        {"PJT_date_societe", Champ::date(QStringLiteral("Date de création"), s.date)},
        {"PJT_forme", Champ::texte(T, QStringLiteral("PJT_forme"), QStringLiteral("Forme juridique"), s.forme)},
        {"PJT_objet_social", Champ::texte(T, QStringLiteral("PJT_objet_social"), QStringLiteral("Objet social"), encoderObjet(s.objet))},
        {"PJT_activite", Champ::texte(T, QStringLiteral("PJT_activite"), QStringLiteral("Activité"), s.activite)},
        {"PJT_adresse1", Champ::texte(T, QStringLiteral("PJT_adresse1"), QStringLiteral("Adresse du siège social"), s.adresse)},
        {"PJT_ville", Champ::texte(T, QStringLiteral("PJT_ville"), QStringLiteral("Ville du siège social"), s.ville)},
        {"PJT_cp", Champ::nombre(T, QStringLiteral("PJT_cp"), QStringLiteral("Code postal du siège social"), s.cp)},
    };
    QList<Champ::Refus> refus;
    QStringList affectations;
    QVariantList valeurs;
    for (const auto &[colonne, lecture] : champs) {
        // A refused field keeps its column's current value, because it never enters the SET
        // clause.
        if (!lecture.retenue()) {
            refus.append(*lecture.refus);
            continue;
        }
        affectations << QLatin1String(colonne) + QStringLiteral(" = ?");
        valeurs << lecture.valeur;
    }
    // When every field is refused, no UPDATE is run at all.
    if (!affectations.isEmpty()) {
        // The id is appended last to match the WHERE placeholder.
        valeurs << PJT_id;
        Sql::executer(QStringLiteral("UPDATE projet SET %1 WHERE PJT_id = ?;").arg(affectations.join(QStringLiteral(", "))),
                      valeurs);
    }
    return refus;
}

int capitalPersonnel(int BIL_id)
{
    // Kind 1 is the personal-capital line; if a sheet has several, the one with the lowest CAP_id
    // is taken.
    const QVariant id = Sql::valeur(
        QStringLiteral("SELECT CAP_id FROM capital WHERE CAP_BIL_id = ? AND CAP_TCA_id = 1 ORDER BY CAP_id LIMIT 1;"), {BIL_id});
    return id.isValid() ? id.toInt() : 0;
}

void supprimerApport(int CAP_id)
{
    Transaction t;
    // The associates that refer to the capital line are deleted before the line itself, in the
    // same transaction.
    Sql::executer(QStringLiteral("DELETE FROM associe WHERE ASS_CAP_id = ?;"), {CAP_id});
    Sql::executer(QStringLiteral("DELETE FROM capital WHERE CAP_id = ?;"), {CAP_id});
    t.valider();
}

} // namespace Societe
