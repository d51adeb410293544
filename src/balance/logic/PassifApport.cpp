/*
 * Applies the legal-form rules to the founders' contribution and manages the associate rows
 * attached to a personal-capital row. The form is read from the projet table, and only EURL and
 * SARL are held to CapitalMinimum. associes is the one reader of the associate table;
 * totalAssocies, trouver and gerant each work over its id-ordered list. Writes round the amount to
 * cents and match both the associate id and the capital row.
 */
#include "balance/logic/PassifApport.h"
#include "storage/Base.h"

#include <QSqlQuery>

namespace PassifApport {

namespace {

bool aMinimumLegal(const QString &forme)
{
    // These are the forms apportAutorise and versementSur5AnsAutorise hold to CapitalMinimum;
    // every other form passes both checks.
    return forme == QLatin1String("EURL") || forme == QLatin1String("SARL");
}

} // namespace

std::optional<QString> formeJuridique(int PJT_id)
{
    const QVariant forme = Sql::valeur(QStringLiteral("SELECT PJT_forme FROM projet WHERE PJT_id = ?;"), {PJT_id});
    // An invalid value from Sql::valeur gives nothing, rather than an empty form.
    if (!forme.isValid())
        return std::nullopt;
    return forme.toString();
}

bool formeAMontantUnique(const QString &forme)
{
    return forme == QLatin1String("EURL") || forme == QStringLiteral("Entreprise individuelle")
        || forme == QStringLiteral("Profession libérale") || forme == QLatin1String("SNC");
}

bool apportAutorise(const QString &forme, Currency total)
{
    if (!aMinimumLegal(forme))
        return true;
    // A zero total passes, as nothing has been contributed yet; 0.50 fails.
    return total.isZero() || total >= CapitalMinimum;
}

bool versementSur5AnsAutorise(const QString &forme, Currency total)
{
    if (!aMinimumLegal(forme))
        return true;
    // Unlike apportAutorise, a zero total fails here: paying over five years needs at least
    // CapitalMinimum.
    return total >= CapitalMinimum;
}

std::vector<Associe> associes(int CAP_id)
{
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT ASS_id, ASS_nom, ASS_montant, ASS_gerant FROM associe "
                                               "WHERE ASS_CAP_id = ? ORDER BY ASS_id;"),
                                {CAP_id});
    std::vector<Associe> l;
    while (q.next())
        l.push_back({q.value(0).toInt(), q.value(1).toString(), Base::monnaie(q.value(2)), q.value(3).toInt() == 1});
    return l;
}

Currency totalAssocies(int CAP_id)
{
    Currency total;
    for (const Associe &a : associes(CAP_id))
        total += a.montant;
    return total;
}

std::optional<Associe> trouver(int CAP_id, const QString &nom, int idChoisi)
{
    const std::vector<Associe> l = associes(CAP_id);
    // Three passes run in order of preference: the chosen id bearing the exact name, then the
    // first exact name, then the first case-insensitive match. An idChoisi of 0 skips the first
    // pass.
    for (const Associe &a : l)
        if (idChoisi != 0 && a.id == idChoisi && a.nom == nom)
            return a;
    for (const Associe &a : l)
        if (a.nom == nom)
            return a;
    for (const Associe &a : l)
        if (a.nom.compare(nom, Qt::CaseInsensitive) == 0)
            return a;
    return std::nullopt;
}

int ajouter(int CAP_id, const QString &nom, Currency montant, bool gerant)
{
    return Sql::inserer(QStringLiteral("INSERT INTO associe (ASS_nom, ASS_montant, ASS_gerant, ASS_CAP_id) VALUES (?, ?, ?, ?);"),
                        {nom, Base::enBase(montant.roundedToCents()), gerant ? 1 : 0, CAP_id});
}

void modifier(int CAP_id, int ASS_id, const QString &nom, Currency montant, bool gerant)
{
    // Matching on ASS_CAP_id as well means an id belonging to another capital row is left
    // unchanged.
    Sql::executer(QStringLiteral("UPDATE associe SET ASS_nom = ?, ASS_montant = ?, ASS_gerant = ? "
                                 "WHERE ASS_id = ? AND ASS_CAP_id = ?;"),
                  {nom, Base::enBase(montant.roundedToCents()), gerant ? 1 : 0, ASS_id, CAP_id});
}

void supprimer(int CAP_id, int ASS_id)
{
    Sql::executer(QStringLiteral("DELETE FROM associe WHERE ASS_id = ? AND ASS_CAP_id = ?;"), {ASS_id, CAP_id});
}

Gerance gerant(int CAP_id)
{
    Gerance g;
    const std::vector<Associe> l = associes(CAP_id);
    if (l.empty())
        return g;
    Currency total;
    for (const Associe &a : l)
        total += a.montant;
    // This is half of one unit, the majority threshold; a share of exactly one half counts as a
    // majority.
    const Currency moitie = Currency::fromRaw(Currency::Scale / 2);
    bool majoritaire = false, minoritaire = false;
    for (const Associe &a : l) {
        // With nothing contributed at all, nobody holds a share: every manager is a minority one.
        const Currency part = total.isZero() ? Currency() : a.montant / total;
        g.parts.push_back(part);
        if (!a.gerant)
            continue;
        if (part >= moitie)
            majoritaire = true;
        else
            minoritaire = true;
    }
    // Managers on both sides of one half are an error, and so is having no manager at all.
    // Otherwise resultat says which side all the managers stand on.
    if (majoritaire && minoritaire)
        g.erreur = Gerance::MajoritaireEtMinoritaire;
    else if (!majoritaire && !minoritaire)
        g.erreur = Gerance::AucunGerant;
    else
        g.resultat = majoritaire ? 1 : 2;
    return g;
}

QString messageGerance(Gerance::Erreur e)
{
    switch (e) {
    case Gerance::MajoritaireEtMinoritaire:
        return QStringLiteral("Il ne peut exister un gérant détenant la majorité des parts, et un gérant détenant une "
                              "minorité. Veuillez modifier la gérance.");
    case Gerance::AucunGerant:
        return QStringLiteral("Il faut au moins un associé gérant dans la société.");
    case Gerance::Aucune:
        break;
    }
    // Aucune gives an empty message.
    return {};
}

} // namespace PassifApport
