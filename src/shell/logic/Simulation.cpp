/*
 * Creates a simulation's starting rows, reads its name and date, gathers the identifiers VG holds
 * for the open simulation, and deletes a simulation. creer and supprimer run inside a Transaction,
 * whose destructor rolls back unless valider() succeeded, so a throw midway keeps nothing. charger
 * finds the rows the way creer lays them out: the first bilan row, and year 1 of the three
 * compte_resultat rows. ouvrirContexte writes VG only after charger has finished every read.
 */
#include "shell/logic/Simulation.h"
#include "storage/Base.h"
#include "storage/Schema.h"
#include "storage/VG.h"

namespace Simulation {

const LigneImmo (&lignesImmoStandard())[14]
{
    // The depreciation step finds lines by these exact names, blank in "Frais d établissement"
    // and missing accents included.
    static const LigneImmo lignes[14] = {
        {"Frais d établissement", 1},
        {"Fond commercial", 1},
        {"Droit au bail", 1},
        {"Logiciels", 1},
        {"Terrain", 2},
        {"Constructions", 2},
        {"Materiel", 2},
        {"Mobilier", 2},
        {"Materiel informatique", 2},
        {"Telephone, internet", 2},
        // The vehicle list of the tangible assets dialog starts on a tourism vehicle, whose VAT
        // cannot be deducted: the line starts without VAT to match it.
        {"Véhicule", 2, true},
        {"Titres de participation (actions)", 3},
        {"Caution pour local", 3},
        {"Trésorerie de sécurité", 4},
    };
    return lignes;
}

int longueurNomMax()
{
    // The limit comes from the schema's description of the column, so it follows any change there.
    return Schema::colonne(QStringLiteral("projet"), QStringLiteral("PJT_nom_projet"))->longueur;
}

Identifiants creer(const QString &nom, const QDate &jour)
{
    Identifiants ids;
    // The date is converted once and used for projet, bilan and all three compte_resultat rows. An
    // invalid date is stored as a null text.
    const QVariant d = Base::enBase(jour);
    Transaction t;
    ids.PJT_id = Sql::inserer(QStringLiteral("INSERT INTO projet (PJT_nom_projet,PJT_date_projet) values (?,?);"),
                              {nom, d});
    ids.BIL_id = Sql::inserer(QStringLiteral("INSERT INTO bilan (BIL_PJT_id,BIL_annee) values (?,?);"),
                              {ids.PJT_id, d});
    for (const LigneImmo &l : lignesImmoStandard()) {
        // The TIM_id 4 line gets IMO_montantttc from a default-constructed Currency instead of
        // leaving the column empty.
        if (l.TIM_id == 4)
            Sql::executer(QStringLiteral("INSERT INTO immo (IMO_nom,IMO_BIL_id,IMO_TIM_id,IMO_montantttc) values (?,?,?,?);"),
                          {QString::fromUtf8(l.nom), ids.BIL_id, l.TIM_id, Base::enBase(Currency())});
        else if (l.sansTva)
            Sql::executer(QStringLiteral("INSERT INTO immo (IMO_nom,IMO_BIL_id,IMO_TIM_id,IMO_tva) values (?,?,?,?);"),
                          {QString::fromUtf8(l.nom), ids.BIL_id, l.TIM_id, 0});
        else
            Sql::executer(QStringLiteral("INSERT INTO immo (IMO_nom,IMO_BIL_id,IMO_TIM_id) values (?,?,?);"),
                          {QString::fromUtf8(l.nom), ids.BIL_id, l.TIM_id});
    }
    // All three years carry the same date d; only year 1's id is kept.
    for (int annee = 1; annee <= 3; ++annee) {
        const int id = Sql::inserer(QStringLiteral("INSERT INTO compte_resultat (CDR_PJT_id,CDR_annee) values (?,?);"),
                                    {ids.PJT_id, d});
        if (annee == 1)
            ids.CDR_id = id;
    }
    // If the file was replaced meanwhile, valider throws and the destructor rolls back every
    // insert.
    t.valider();
    return ids;
}

} // namespace Simulation

#include <QSqlQuery>

namespace Simulation {

Resume resume(int PJT_id)
{
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT PJT_id, PJT_date_projet, PJT_nom_projet FROM projet WHERE PJT_id = ?;"),
                                {PJT_id});
    // With no row, a default Resume comes back, with existe false.
    if (!q.next())
        return {};
    // Base::date reads the first ten characters as an ISO date, so a NULL date gives an invalid
    // QDate.
    return {true, q.value(0).toInt(), Base::date(q.value(1)), q.value(2).isNull() ? QString() : q.value(2).toString()};
}

Contexte charger(int PJT_id)
{
    Contexte c;
    const QVariant id = Sql::valeur(QStringLiteral("SELECT PJT_id FROM projet WHERE PJT_id = ?;"), {PJT_id});
    // Sql::valeur gives an invalid QVariant only when no row came back.
    if (!id.isValid())
        return c;
    c.existe = true;
    c.PJT_id = id.toInt();
    c.UTI_id = Sql::valeur(QStringLiteral("SELECT PJT_UTI_id FROM projet WHERE PJT_id = ?;"), {PJT_id}).toInt();
    c.BIL_id = Sql::valeur(QStringLiteral("SELECT min(BIL_id) FROM bilan WHERE BIL_PJT_id = ?;"), {PJT_id}).toInt();
    const QVariant cdr = Sql::valeur(QStringLiteral("SELECT max(CDR_id) FROM compte_resultat WHERE CDR_PJT_id = ?;"), {PJT_id});
    // Takes the greatest id minus 2: rows 31, 32 and 33 give 31. With no rows the result is 0.
    c.CDR_id = cdr.isNull() ? 0 : cdr.toInt() - 2;
    // With BIL_id 0 (no bilan), no row matches and CAP_id reads as 0.
    c.CAP_id = Sql::valeur(QStringLiteral("SELECT min(CAP_id) FROM capital WHERE CAP_BIL_id = ? AND CAP_TCA_id = 1;"),
                           {c.BIL_id}).toInt();
    return c;
}

bool ouvrirContexte(int PJT_id)
{
    // If charger throws, the exception leaves before any VG field is written.
    const Contexte c = charger(PJT_id);
    if (!c.existe)
        return false;
    VG.PJT_id = c.PJT_id;
    VG.BIL_id = c.BIL_id;
    VG.CDR_id = c.CDR_id;
    VG.UTI_id = c.UTI_id;
    VG.CAP_id = c.CAP_id;
    return true;
}

bool supprimer(int PJT_id)
{
    Transaction t;
    QSqlQuery q = Sql::executer(QStringLiteral("DELETE FROM projet WHERE PJT_id = ?;"), {PJT_id});
    // The count comes from the rows the DELETE changed: 0 when no projet has that id.
    const bool fait = q.numRowsAffected() > 0;
    t.valider();
    return fait;
}

} // namespace Simulation
