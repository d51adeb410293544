/*
 * Builds the figures of the three business-plan charts from the computations the screens use: the
 * final treasury per year, turnover, charges and break-even per year, and the year-1 charges by
 * category. Each function has two overloads. One takes the simulation's identifiers, reads the
 * data and hands it to the other. The other takes data already read, so a caller that holds the
 * data does not read the database again. Amounts are copied as computed; nothing is recomputed
 * here.
 */
#include "report/logic/DonneesGraphiques.h"
#include "storage/VG.h"

namespace Graphiques {

DonneesTresorerie donneesTresorerie(const Budgets::Tresorerie &t)
{
    DonneesTresorerie d;
    d.titre = QStringLiteral("Trésorerie en fin d'année");
    d.annees = {QStringLiteral("Année N"), QStringLiteral("Année N+1"), QStringLiteral("Année N+2")};
    d.tresorerie = t.Tfinale;
    return d;
}

DonneesTresorerie donneesTresorerie(const Simulation::Identifiants &ids)
{
    return donneesTresorerie(Budgets::RemplirTresorerie(ids));
}

DonneesPointMort donneesPointMort(const Rentabilite::Donnees &donnees)
{
    DonneesPointMort d;
    d.titre = QStringLiteral("Chiffre d'affaires, charges et seuil de rentabilité");
    for (int k = 0; k < 3; ++k) {
        // CalculSeuil counts years from 1, the arrays from 0: k = 0 fills index 0 with year 1.
        const Rentabilite::Seuil s = Rentabilite::CalculSeuil(donnees, k + 1);
        const size_t i = size_t(k);
        d.annees[i] = QStringLiteral("Année %1").arg(k + 1);
        d.CA[i] = Valeur::de(s.CA);
        d.CV[i] = Valeur::de(s.CV);
        d.Cf[i] = Valeur::de(s.Cf);
        // Without a break-even turnover the year's SR stays a default Valeur (connue false), so
        // the chart shows no point for that year while CA, CV and Cf are still set.
        if (s.aSeuil)
            d.SR[i] = Valeur::de(s.SR);
    }
    return d;
}

DonneesPointMort donneesPointMort(const Simulation::Identifiants &ids)
{
    return donneesPointMort(Rentabilite::lire(ids.PJT_id, ids.BIL_id, ids.CDR_id));
}

DonneesRepartition donneesRepartition(const Rentabilite::Donnees &donnees)
{
    // Only the first column is read: it does not depend on the growth kept by step 8, and the
    // break-even turnover that the statement leaves in VG is put back as it was.
    Rentabilite::Croissance croissance;
    const double seuil = VG.SeuilCA;
    const Rentabilite::CompteResultat r = Rentabilite::etablir(donnees, croissance);
    VG.SeuilCA = seuil;

    DonneesRepartition d;
    d.titre = QStringLiteral("Répartition des charges de l'année 1");
    // References into r, which lives until the function returns, paired with their captions in the
    // order of the income statement's charges table.
    const struct {
        const std::array<Rentabilite::Case, 3> &ligne;
        const char *libelle;
    } lignes[] = {
        {r.achat, "Matières premières"},      {r.achDiv, "Achats divers"},
        {r.se, "Services extérieurs"},        {r.ase, "Autres services extérieurs"},
        {r.impT, "Impôts et taxes"},          {r.pers, "Charges de personnel"},
        {r.fi, "Charges d'intérêts"},         {r.dap, "Dotations aux amortissements"},
        {r.impSoc, "Impôt sur les sociétés"},
    };
    // Only year-1 cells that hold an amount and are not zero become parts. A "—" cell or a line of
    // 0 is left out, so the parts can be fewer than the nine lines.
    for (const auto &l : lignes)
        if (l.ligne[0].estMontant() && !l.ligne[0].valeur.isZero())
            d.parts.push_back({QString::fromUtf8(l.libelle), l.ligne[0].valeur});
    // When the year-1 total is not an amount, Valeur::de leaves it unknown rather than 0.
    d.total = Valeur::de(r.ttlCh[0]);
    return d;
}

DonneesRepartition donneesRepartition(const Simulation::Identifiants &ids)
{
    return donneesRepartition(Rentabilite::lire(ids.PJT_id, ids.BIL_id, ids.CDR_id));
}

} // namespace Graphiques
