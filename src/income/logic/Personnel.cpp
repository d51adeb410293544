/*
 * Turns the staff of a simulation into yearly costs. Employees come from employe, filtered by
 * category, and managers and associates come from associe, filtered by capital. Each group is
 * summed into Totaux: a head count, the gross pay, and charges worked out from each person's own
 * rate. recapitulatif combines these groups. enregistrerTotal then writes the combined total into
 * the CHA_salaireTotal charge line. An associate's rate is the stored ASS_coef, so
 * MettreAJourCoefficients must run after contributions change, or the totals still use the old
 * shares.
 */
#include "income/logic/Personnel.h"
#include "core/Nombres.h"
#include "income/logic/Charges.h"
#include "income/logic/Taux.h"
#include "storage/Base.h"
#include "storage/Schema.h"

#include <QSqlQuery>

namespace Personnel {

namespace {

// Pay and the charges on it at a rate in percent, to the ten-thousandth.
Currency charges(Currency remuneration, Currency taux) { return Currency::mulDiv(remuneration, taux, Taux::Cent); }

// Reads columns by position, so it relies on the order of ColonnesAssocie, which both associate
// queries select.
Associe lireAssocie(const QSqlQuery &q)
{
    Associe a;
    a.id = q.value(0).toInt();
    a.nom = q.value(1).toString();
    a.montant = Base::monnaie(q.value(2));
    a.remuneration = Base::monnaie(q.value(3));
    a.coef = q.value(4).toInt();
    return a;
}

// Shared by associes and associe; reordering it shifts every index read in lireAssocie.
const QString ColonnesAssocie = QStringLiteral("ASS_id, ASS_nom, ASS_montant, ASS_remuneration, ASS_coef");

} // namespace

QString texteListe(const Employe &e)
{
    QString t = Nombres::general(e.remuneration);
    // Only a subsidised contract shows its rate, since lireSaisie gives the other categories the
    // fixed employer-charge rate.
    if (e.type == ContratAide)
        t += QStringLiteral(" € x ") + Nombres::general(e.taux) + QStringLiteral("% - ");
    else
        t += QStringLiteral(" € - ");
    return t + e.nom;
}

std::vector<Employe> employes(int PJT_id, int type)
{
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT EMP_id, EMP_nom, EMP_remuneration, EMP_taux FROM employe "
                                               "WHERE EMP_type = ? AND EMP_PJT_id = ? ORDER BY EMP_id;"),
                                {type, PJT_id});
    std::vector<Employe> l;
    while (q.next()) {
        Employe e;
        e.id = q.value(0).toInt();
        e.nom = q.value(1).toString();
        e.type = type;
        e.remuneration = Base::monnaie(q.value(2));
        // The rate is read as a plain double, the same way ajouter stores it, and not through
        // Base::monnaie like the pay.
        e.taux = Currency::fromDouble(q.value(3).toDouble());
        l.push_back(e);
    }
    return l;
}

Totaux totauxEmployes(int PJT_id, int type)
{
    Totaux t;
    for (const Employe &e : employes(PJT_id, type)) {
        ++t.nombre;
        t.brut += e.remuneration;
        // Example: 30 000 of pay at a rate of 42 adds 12 600 of charges.
        t.charges += charges(e.remuneration, e.taux);
    }
    return t;
}

// Checks run in a fixed order: empty salary, bad salary, then the rate. The first failure is
// returned, so a bad rate is reported only once the salary is accepted. For the non-subsidised
// categories the rate text is ignored.
Saisie lireSaisie(int type, const QString &salaire, const QString &taux)
{
    Saisie s;
    if (salaire.trimmed().isEmpty()) {
        s.refus = Saisie::SalaireVide;
        return s;
    }
    const std::optional<Currency> sal = Nombres::lireMontantPositif(salaire);
    if (!sal) {
        s.refus = Saisie::SalaireInvalide;
        return s;
    }
    s.salaire = *sal;
    if (type != ContratAide) {
        s.taux = Taux::ChargesPatronales;
        return s;
    }
    if (taux.trimmed().isEmpty()) {
        s.refus = Saisie::TauxVide;
        return s;
    }
    const std::optional<Currency> t = Nombres::lireMontantPositif(taux);
    if (!t) {
        s.refus = Saisie::TauxInvalide;
        return s;
    }
    s.taux = *t;
    return s;
}

// The limit is taken from the schema, so it follows the column's declared length.
int longueurNomMax() { return Schema::colonne(QStringLiteral("employe"), QStringLiteral("EMP_nom"))->longueur; }

// Returns the id Sql::inserer gives the new row; a null name is stored as an empty one.
int ajouter(int PJT_id, int type, const QString &nom, Currency salaire, Currency taux)
{
    // The name column takes no NULL: no name is an empty one.
    return Sql::inserer(QStringLiteral("INSERT INTO employe (EMP_nom, EMP_type, EMP_remuneration, EMP_taux, EMP_PJT_id) "
                                       "VALUES (?, ?, ?, ?, ?);"),
                        {nom.isNull() ? QStringLiteral("") : nom, type, Base::enBase(salaire), taux.toDouble(), PJT_id});
}

bool supprimer(int PJT_id, int type, int EMP_id)
{
    const QSqlQuery q = Sql::executer(
        QStringLiteral("DELETE FROM employe WHERE EMP_id = ? AND EMP_type = ? AND EMP_PJT_id = ?;"), {EMP_id, type, PJT_id});
    // No deleted row means the id does not belong to that simulation or category.
    return q.numRowsAffected() > 0;
}

// Compares the stored rate, so it reflects the last run of MettreAJourCoefficients.
bool Associe::majoritaire() const { return coef == Taux::CoefMajoritaire; }

void MettreAJourCoefficients(int CAP_id)
{
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT ASS_id, ASS_montant FROM associe WHERE ASS_CAP_id = ? ORDER BY ASS_id;"),
                                {CAP_id});
    std::vector<std::pair<int, Currency>> l;
    // All contributions are read first, because every share is measured against the full total.
    Currency total;
    while (q.next()) {
        l.emplace_back(q.value(0).toInt(), Base::monnaie(q.value(1)));
        total += l.back().second;
    }
    Transaction t;
    // Example: contributions 60 and 40 give 120 > 100 (majority) and 80 > 100 (not). Two equal
    // halves of 50 give 100 > 100 for each, so both are minority.
    for (const auto &[id, montant] : l) {
        // More than half: montant / total > 1/2, that is 2 x montant > total, exact on amounts.
        const bool majoritaire = total > Currency() && montant * int64_t(2) > total;
        // The ASS_CAP_id condition keeps the update within the capital being recomputed.
        Sql::executer(QStringLiteral("UPDATE associe SET ASS_coef = ? WHERE ASS_id = ? AND ASS_CAP_id = ?;"),
                      {majoritaire ? Taux::CoefMajoritaire : Taux::CoefMinoritaire, id, CAP_id});
    }
    t.valider();
}

std::vector<Associe> associes(int CAP_id, bool gerants)
{
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT ") + ColonnesAssocie +
                                    QStringLiteral(" FROM associe WHERE ASS_gerant = ? AND ASS_CAP_id = ? ORDER BY ASS_id;"),
                                {gerants ? 1 : 0, CAP_id});
    std::vector<Associe> l;
    while (q.next())
        l.push_back(lireAssocie(q));
    return l;
}

std::optional<Associe> associe(int CAP_id, int ASS_id)
{
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT ") + ColonnesAssocie +
                                    QStringLiteral(" FROM associe WHERE ASS_id = ? AND ASS_CAP_id = ?;"),
                                {ASS_id, CAP_id});
    if (!q.next())
        return std::nullopt;
    return lireAssocie(q);
}

Totaux totauxAssocies(int CAP_id, bool gerants)
{
    Totaux t;
    for (const Associe &a : associes(CAP_id, gerants)) {
        ++t.nombre;
        t.brut += a.remuneration;
        // The stored coefficient is a whole percent and is used directly as the charge rate.
        t.charges += charges(a.remuneration, Currency::fromInt(a.coef));
    }
    return t;
}

std::optional<Currency> lirePrelevement(const QString &texte) { return Nombres::lireMontantPositifOuZero(texte); }

bool enregistrerPrelevement(int CAP_id, int ASS_id, Currency prelevement)
{
    const QSqlQuery q = Sql::executer(QStringLiteral("UPDATE associe SET ASS_remuneration = ? WHERE ASS_id = ? AND ASS_CAP_id = ?;"),
                                      {Base::enBase(prelevement), ASS_id, CAP_id});
    return q.numRowsAffected() > 0;
}

bool estSociete(const QString &forme)
{
    // Any other text, an empty one included, counts as a company.
    return forme != QStringLiteral("Entreprise individuelle") && forme != QStringLiteral("Profession libérale");
}

int Recapitulatif::effectif() const
{
    // For a sole proprietorship, recapitulatif sets the owner's count to 1 and leaves associates
    // uncounted.
    return cadres.nombre + nonCadres.nombre + contratsAides.nombre + dirigeants.nombre + (societe ? associes.nombre : 0);
}

Currency Recapitulatif::total() const
{
    Currency t = cadres.total() + nonCadres.total() + contratsAides.total() + dirigeants.total();
    if (societe)
        t += associes.total();
    return t;
}

// For a sole proprietorship, CAP_id is never read: no associate is queried and the owner adds a
// head but no pay.
Recapitulatif recapitulatif(int PJT_id, int CAP_id, bool societe)
{
    Recapitulatif r;
    r.societe = societe;
    r.cadres = totauxEmployes(PJT_id, Cadre);
    r.nonCadres = totauxEmployes(PJT_id, NonCadre);
    r.contratsAides = totauxEmployes(PJT_id, ContratAide);
    if (societe) {
        r.dirigeants = totauxAssocies(CAP_id, true);
        r.associes = totauxAssocies(CAP_id, false);
    } else {
        r.dirigeants.nombre = 1;
    }
    return r;
}

Currency enregistrerTotal(int PJT_id, int CAP_id, int CDR_id, bool societe)
{
    // Opened before reading, so the total and the write form one unit.
    Transaction t;
    const Currency total = recapitulatif(PJT_id, CAP_id, societe).total();
    // Run within this transaction so that the UPDATE finds the CHA_salaireTotal line even on the
    // first save; without it the update would change no row.
    Charges::creerLignesSiAbsentes(CDR_id);
    Sql::executer(QStringLiteral("UPDATE charge SET CHA_montant = ? WHERE CHA_nom = 'CHA_salaireTotal' AND CHA_CDR_id = ?;"),
                  {Base::enBase(total), CDR_id});
    t.valider();
    return total;
}

} // namespace Personnel
