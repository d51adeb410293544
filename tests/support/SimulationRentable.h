#pragma once

// A simulation filled as a user going through steps 2 to 6 would, through the program's own
// computations: a SARL selling two products and services, charges in every category, staff,
// three depreciable assets over 5, 3 and 2 years and one loan. The figures it leads to are
// worked by hand in tests/logic/tst_rentabilite.cpp.
#include "TestSupport.h"
#include "balance/logic/Emprunt.h"
#include "income/logic/Amortissements.h"
#include "income/logic/Charges.h"
#include "income/logic/Produits.h"
#include "shell/logic/Simulation.h"
#include "storage/Base.h"

namespace SimulationRentable {

inline void produit(int CDR_id, const char *prix, const char *cout, int quantite)
{
    const int id = Produits::ajouter(CDR_id, 1).front();
    Produits::modifierPrix(id, c(prix));
    Produits::modifierCout(id, c(cout));
    Produits::modifierQuantite(id, quantite);
}

inline void ligne(int CDR_id, const char *nom, const char *montant)
{
    Sql::executer(QStringLiteral("UPDATE charge SET CHA_montant = ? WHERE CHA_nom = ? AND CHA_CDR_id = ?;"),
                  {Base::enBase(c(montant)), QString::fromUtf8(nom), CDR_id});
}

// Throws ErreurSql when a statement fails.
inline void remplir(const Simulation::Identifiants &ids)
{
    Sql::executer(QStringLiteral("UPDATE projet SET PJT_forme = 'SARL', PJT_date_societe = '2026-01-01', "
                                 "PJT_drapeau = 7 WHERE PJT_id = ?;"),
                  {ids.PJT_id});
    // Step 5: 100 a month at 50 (cost 20), 50 a month at 30 (cost 12), 20 hours at 40;
    // turnover growing by 10 % then 5 %; subsidies 3000 and 1000.
    produit(ids.CDR_id, "50", "20", 100);
    produit(ids.CDR_id, "30", "12", 50);
    Produits::enregistrerPrestation(ids.CDR_id, 20, c("40"));
    Produits::enregistrerChiffres(ids.PJT_id, ids.CDR_id, c("10"), c("5"));
    Produits::enregistrerSubvention(ids.PJT_id, 1, c("3000"));
    Produits::enregistrerSubvention(ids.PJT_id, 2, c("1000"));

    // Step 3: 18000 at 6 % over 36 months from July of year 1.
    Emprunt::ajouter(ids.BIL_id, pret("18000", "6", "0", 36, QDate(2026, 7, 1)));

    // Step 6: the charge dialogs, the staff total, the loan interest line, depreciation.
    Charges::CreerLignesCharges(ids.CDR_id);
    Charges::validerDialogue(ids.CDR_id, Charges::Dialogue::Achats, {c("600"), c("1200"), c("300"), c("450"), c("250")});
    Charges::validerDialogue(ids.CDR_id, Charges::Dialogue::Services,
                             {c("0"), c("0"), c("7200"), c("0"), c("500"), c("1100"), c("200"), c("1500"), c("2000"),
                              c("300"), c("720"), c("150"), c("800"), c("400"), c("230")});
    Charges::validerDialogue(ids.CDR_id, Charges::Dialogue::Impots, {c("900"), c("300")});
    ligne(ids.CDR_id, "CHA_salaireTotal", "30000");
    Charges::enregistrerInterets(ids.CDR_id, Emprunt::totaux(ids.BIL_id).MtA1Tot);

    const struct {
        const char *nom, *montant;
        int periode;
    } biens[] = {{"Materiel", "12000", 5}, {"Véhicule", "15000", 3}, {"Mobilier", "1000", 3},
                 {"Materiel informatique", "3000", 2}};
    for (const auto &b : biens)
        Sql::executer(QStringLiteral("UPDATE immo SET IMO_montantht = ? WHERE IMO_nom = ? AND IMO_BIL_id = ?;"),
                      {Base::enBase(c(b.montant)), QString::fromUtf8(b.nom), ids.BIL_id});
    std::vector<Amortissements::Bien> liste = Amortissements::lister(ids.BIL_id);
    for (Amortissements::Bien &bien : liste)
        for (const auto &b : biens)
            if (bien.nom == QString::fromUtf8(b.nom))
                bien.periode = b.periode;
    Amortissements::valider(ids.BIL_id, ids.CDR_id, liste);

    // Leaving step 6 forward with fixed charges growing by 3 % a year.
    Charges::cloturer(ids.PJT_id, ids.BIL_id, ids.CDR_id, 3);
}

} // namespace SimulationRentable
