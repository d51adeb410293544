// The user actions of the crash test, run through the logic layer in a child process (forked by
// the test) that kills itself after its N-th statement (or commit). Prints "FAIT <k> <statements>"
// once action k has returned, and "TOTAL <statements>" when it ran to its end.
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

#include <QFile>
#include <QSqlQuery>
#include <csignal>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

long g_compte = 0;
long g_limite = 0;

void apresInstruction(const QString &)
{
    ++g_compte;
    if (g_limite > 0 && g_compte >= g_limite)
        raise(SIGKILL);
}

// What later actions take from earlier ones: the new simulation, its capital row, its products.
struct Suite {
    Simulation::Identifiants ids;
    int cap = 0;
    std::vector<int> produits;
};

// The same, read back from a file the actions before `depuis` were run on.
Suite retrouver(int depuis)
{
    Suite s;
    if (depuis <= 1)
        return s;
    s.ids.PJT_id = Sql::valeur("SELECT PJT_id FROM projet WHERE PJT_nom_projet = 'Crash'").toInt();
    const Simulation::Contexte c = Simulation::charger(s.ids.PJT_id);
    s.ids.BIL_id = c.BIL_id;
    s.ids.CDR_id = c.CDR_id;
    s.cap = c.CAP_id;
    QSqlQuery q = Sql::executer("SELECT PDT_id FROM produit WHERE PDT_CDR_id = ? ORDER BY PDT_id", {s.ids.CDR_id});
    while (q.next())
        s.produits.push_back(q.value(0).toInt());
    return s;
}

} // namespace

int actionsCrash(const QString &base, long limite, int aSupprimer, int depuis, const QString &copies)
{
    if (!Base::ouvrir(base).reussie())
        return 3;
    Suite s = retrouver(depuis);
    g_compte = 0;
    g_limite = limite;
    Sql::surveiller(apresInstruction);

    const std::vector<std::function<void()>> actions = {
        // 1. A new simulation.
        [&] { s.ids = Simulation::creer(QStringLiteral("Crash"), QDate(2026, 12, 13)); },
        // 2. The tangible-asset dialog validated with its seven lines priced.
        [&] {
            std::vector<Actif::LigneImmo> immos;
            for (int i = 0; i < 7; ++i)
                immos.push_back({QStringLiteral("Ligne %1").arg(i), Currency::fromInt(100 * (i + 1)),
                                 Currency::fromInt(100 * (i + 1)), false});
            Actif::enregistrerImmos(s.ids.BIL_id, 2, immos);
        },
        // 3. The raw-material stock dialog validated with three lines.
        [&] {
            std::vector<Actif::LigneStock> stocks;
            for (int i = 0; i < 3; ++i)
                stocks.push_back({QStringLiteral("Stock %1").arg(i), Currency::fromInt(10), Currency::fromInt(30), 3, QVariant(0.0)});
            Actif::enregistrerStocks(s.ids.BIL_id, QStringLiteral("1"), stocks);
        },
        // 4. The personal capital, then three associates added one by one (5 to 7).
        [&] { s.cap = Passif::creerCapital(s.ids.BIL_id, Passif::CapitalPersonnel); },
        [&] { PassifApport::ajouter(s.cap, QStringLiteral("Associé d'0"), Currency::fromInt(1000), true); },
        [&] { PassifApport::ajouter(s.cap, QStringLiteral("Associé d'1"), Currency::fromInt(2000), false); },
        [&] { PassifApport::ajouter(s.cap, QStringLiteral("Associé d'2"), Currency::fromInt(3000), false); },
        // 8. A loan saved.
        [&] {
            Emprunt::Pret pret;
            pret.banque = QStringLiteral("Crédit d'Ici");
            pret.depart = QDate(2026, 10, 1);
            pret.montant = Currency::fromInt(12000);
            pret.taux = *Currency::parse(QStringLiteral("5"));
            pret.duree = 60;
            pret.assurance = *Currency::parse(QStringLiteral("0,36"));
            Emprunt::ajouter(s.ids.BIL_id, pret);
        },
        // 9. Another simulation deleted with all its rows.
        [&] { Simulation::supprimer(aSupprimer); },
        // 10. Three products added at once.
        [&] { s.produits = Produits::ajouter(s.ids.CDR_id, 3); },
        // 11. The charge lines created on the first visit of the charges step.
        [&] { Charges::CreerLignesCharges(s.ids.CDR_id); },
        // 12. The purchases dialog validated with its five amounts.
        [&] {
            Charges::validerDialogue(s.ids.CDR_id, Charges::Dialogue::Achats,
                                     {Currency::fromInt(100), Currency::fromInt(200), Currency::fromInt(300),
                                      Currency::fromInt(400), Currency::fromInt(500)});
        },
        // 13. The charges step left forward: growth rate, after-profit line and the three totals.
        [&] { Charges::cloturer(s.ids.PJT_id, s.ids.BIL_id, s.ids.CDR_id, 10); },
        // 14. A product deleted.
        [&] { Produits::supprimer(s.produits.at(1)); },
        // 15. The receipts budget opened for the first time: its investments row created.
        [&] { Budgets::RemplirBudgets(s.ids); },
        // 16. An investment typed on it.
        [&] { Budgets::enregistrerInvestissement(s.ids.BIL_id, 2, Currency::fromInt(5000)); },
        // 17. The staff dialog opened: the associates' rates rewritten together.
        [&] { Personnel::MettreAJourCoefficients(s.cap); },
        // 18. An employee added, 19. the staff total stored.
        [&] {
            Personnel::ajouter(s.ids.PJT_id, Personnel::Cadre, QStringLiteral("L'employé"), Currency::fromInt(20000),
                               Taux::ChargesPatronales);
        },
        [&] { Personnel::enregistrerTotal(s.ids.PJT_id, s.cap, s.ids.CDR_id, true); },
        // 20. The intangible lines validated with the set-up costs priced 900.
        [&] {
            std::vector<Actif::LigneImmo> incorporels = Actif::lireImmos(s.ids.BIL_id, 1);
            for (Actif::LigneImmo &l : incorporels)
                if (l.nom == QStringLiteral("Frais d établissement"))
                    l = {l.nom, Currency::fromInt(900), Currency::fromInt(900), false};
            Actif::enregistrerImmos(s.ids.BIL_id, 1, incorporels);
        },
        // 21. The depreciation dialog validated: the set-up costs over 3 years, 300 a year.
        [&] {
            std::vector<Amortissements::Bien> biens = Amortissements::lister(s.ids.BIL_id);
            for (Amortissements::Bien &b : biens)
                b.periode = 3;
            Amortissements::valider(s.ids.BIL_id, s.ids.CDR_id, biens);
        },
    };
    if (actions.size() != std::size_t(NombreActionsCrash))
        return 4;

    for (int k = depuis; k <= NombreActionsCrash; ++k) {
        actions[std::size_t(k - 1)]();
        std::printf("FAIT %d %ld\n", k, g_compte);
        std::fflush(stdout);
        // The file as the action left it: each commit wrote it whole, and no journal is pending.
        if (!copies.isEmpty() && !QFile::copy(base, copies + QString::number(k)))
            return 5;
    }

    std::printf("TOTAL %ld\n", g_compte);
    std::fflush(stdout);
    Sql::surveiller(nullptr);
    Base::fermer();
    return 0;
}
