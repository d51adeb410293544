// The user actions of the crash test, run through the logic layer in a child process (forked by
// the test) that kills itself after its N-th statement (or commit). Prints "FAIT <k>" once action k
// has returned, and "TOTAL <statements>" when it ran to its end.
#include "ActionsCrash.h"
#include "balance/logic/ActifSaisie.h"
#include "balance/logic/Emprunt.h"
#include "balance/logic/Passif.h"
#include "balance/logic/PassifApport.h"
#include "income/logic/Amortissements.h"
#include "income/logic/Charges.h"
#include "income/logic/Personnel.h"
#include "income/logic/Taux.h"
#include "income/logic/Produits.h"
#include "shell/logic/Simulation.h"
#include "storage/Base.h"
#include "treasury/logic/Budgets.h"

#include <csignal>
#include <cstdio>

namespace {

long g_compte = 0;
long g_limite = 0;

void apresInstruction(const QString &)
{
    ++g_compte;
    if (g_limite > 0 && g_compte >= g_limite)
        raise(SIGKILL);
}

void fait(int k)
{
    std::printf("FAIT %d\n", k);
    std::fflush(stdout);
}

} // namespace

int actionsCrash(const QString &base, long limite, int aSupprimer)
{
    if (!Base::ouvrir(base).reussie())
        return 3;
    g_compte = 0;
    g_limite = limite;
    Sql::surveiller(apresInstruction);

    // 1. A new simulation.
    const Simulation::Identifiants ids = Simulation::creer(QStringLiteral("Crash"), QDate(2026, 12, 13));
    fait(1);
    // 2. The tangible-asset dialog validated with its seven lines priced.
    std::vector<Actif::LigneImmo> immos;
    for (int i = 0; i < 7; ++i)
        immos.push_back({QStringLiteral("Ligne %1").arg(i), Currency::fromInt(100 * (i + 1)), Currency::fromInt(100 * (i + 1)), false});
    Actif::enregistrerImmos(ids.BIL_id, 2, immos);
    fait(2);
    // 3. The raw-material stock dialog validated with three lines.
    std::vector<Actif::LigneStock> stocks;
    for (int i = 0; i < 3; ++i)
        stocks.push_back({QStringLiteral("Stock %1").arg(i), Currency::fromInt(10), Currency::fromInt(30), 3, QVariant(0.0)});
    Actif::enregistrerStocks(ids.BIL_id, QStringLiteral("1"), stocks);
    fait(3);
    // 4. The personal capital, then three associates added one by one (5 to 7).
    const int cap = Passif::creerCapital(ids.BIL_id, Passif::CapitalPersonnel);
    fait(4);
    for (int i = 0; i < 3; ++i) {
        PassifApport::ajouter(cap, QStringLiteral("Associé d'%1").arg(i), Currency::fromInt(1000 * (i + 1)), i == 0);
        fait(5 + i);
    }
    // 8. A loan saved.
    Emprunt::Pret pret;
    pret.banque = QStringLiteral("Crédit d'Ici");
    pret.depart = QDate(2026, 10, 1);
    pret.montant = Currency::fromInt(12000);
    pret.taux = *Currency::parse(QStringLiteral("5"));
    pret.duree = 60;
    pret.assurance = *Currency::parse(QStringLiteral("0,36"));
    Emprunt::ajouter(ids.BIL_id, pret);
    fait(8);
    // 9. Another simulation deleted with all its rows.
    Simulation::supprimer(aSupprimer);
    fait(9);

    // 10. Three products added at once.
    const std::vector<int> produits = Produits::ajouter(ids.CDR_id, 3);
    fait(10);
    // 11. The charge lines created on the first visit of the charges step.
    Charges::CreerLignesCharges(ids.CDR_id);
    fait(11);
    // 12. The purchases dialog validated with its five amounts.
    Charges::validerDialogue(ids.CDR_id, Charges::Dialogue::Achats,
                             {Currency::fromInt(100), Currency::fromInt(200), Currency::fromInt(300),
                              Currency::fromInt(400), Currency::fromInt(500)});
    fait(12);
    // 13. The charges step left forward: growth rate, after-profit line and the three totals.
    Charges::cloturer(ids.PJT_id, ids.BIL_id, ids.CDR_id, 10);
    fait(13);
    // 14. A product deleted.
    Produits::supprimer(produits[1]);
    fait(14);
    // 15. The receipts budget opened for the first time: its investments row created.
    Budgets::RemplirBudgets(ids);
    fait(15);
    // 16. An investment typed on it.
    Budgets::enregistrerInvestissement(ids.BIL_id, 2, Currency::fromInt(5000));
    fait(16);
    // 17. The staff dialog opened: the associates' rates rewritten together.
    Personnel::MettreAJourCoefficients(cap);
    fait(17);
    // 18. An employee added, 19. the staff total stored.
    Personnel::ajouter(ids.PJT_id, Personnel::Cadre, QStringLiteral("L'employé"), Currency::fromInt(20000),
                       Taux::ChargesPatronales);
    fait(18);
    Personnel::enregistrerTotal(ids.PJT_id, cap, ids.CDR_id, true);
    fait(19);
    // 20. The intangible lines validated with the set-up costs priced 900.
    std::vector<Actif::LigneImmo> incorporels = Actif::lireImmos(ids.BIL_id, 1);
    for (Actif::LigneImmo &l : incorporels)
        if (l.nom == QStringLiteral("Frais d établissement"))
            l = {l.nom, Currency::fromInt(900), Currency::fromInt(900), false};
    Actif::enregistrerImmos(ids.BIL_id, 1, incorporels);
    fait(20);
    // 21. The depreciation dialog validated: the set-up costs over 3 years, 300 a year.
    std::vector<Amortissements::Bien> biens = Amortissements::lister(ids.BIL_id);
    for (Amortissements::Bien &b : biens)
        b.periode = 3;
    Amortissements::valider(ids.BIL_id, ids.CDR_id, biens);
    fait(21);

    std::printf("TOTAL %ld\n", g_compte);
    std::fflush(stdout);
    Sql::surveiller(nullptr);
    Base::fermer();
    return 0;
}
