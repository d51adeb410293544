#pragma once

// A simulation filled as far as step 8, for the budget steps: turnover, subsidies and charge totals
// of three years, two products, year-1 charge lines, assets with and without VAT, an opening
// treasury, a supplier debt on assets, repayable subsidies, current accounts and an interest-free
// loan, so that every budget figure can be worked out by hand.
//
//   year                     1         2         3
//   turnover excl. VAT   60000     72000     90000
//   subsidies             2000         0         0
//   total charges        40000     44000     50000
//   products: 100 x 10 + 200 x 2,50 = 1500 of cost a month
//   charges with VAT (x 1,196): water 1000, electricity 1200, insurance 800, fees 1500 = 4500
//   charges without VAT: rent 6000, staff 20000, taxes 500, after-profit 700 = 27200
//     (loan interest 300 and depreciation 2000 are stored too, and left out of the budgets)
//   assets excl. VAT: software 2000 and equipment 5000 with VAT, vehicle 10000 without
//   opening treasury 8000; supplier debt on assets 1196
//   repayable subsidies 0 / 1000 / 1000 (3000 received); current accounts 500 / 500 / 0 (2000)
//   loan 12000 at 0 % over 60 months from 1 October 2026: 200 a month, 3 / 12 / 12 months
#include "TestSupport.h"
#include "balance/logic/Emprunt.h"
#include "balance/logic/Passif.h"
#include "income/logic/Charges.h"
#include "shell/logic/Simulation.h"

namespace BudgetsFixture {

inline void ecrire(const QString &sql, const QVariantList &v) { Sql::executer(sql, v); }

inline void chiffres(const Simulation::Identifiants &ids, int annee, const char *ca, const char *sub, const char *ch)
{
    ecrire(QStringLiteral("UPDATE compte_resultat SET CDR_total_produit_et_prestation = ?, CDR_subvention = ?, "
                          "CDR_total_charge = ? WHERE CDR_id = ?;"),
           {Base::enBase(c(ca)), Base::enBase(c(sub)), Base::enBase(c(ch)), ids.CDR_id + annee - 1});
}

inline void charge(const Simulation::Identifiants &ids, const char *nom, const char *montant)
{
    ecrire(QStringLiteral("UPDATE charge SET CHA_montant = ? WHERE CHA_nom = ? AND CHA_CDR_id = ?;"),
           {Base::enBase(c(montant)), QString::fromUtf8(nom), ids.CDR_id});
}

inline void produit(const Simulation::Identifiants &ids, const char *nom, int nb, const char *cout)
{
    const QVariant z = Base::enBase(Currency());
    ecrire(QStringLiteral("INSERT INTO produit (PDT_nom, PDT_nb, PDT_prix_de_vente, PDT_cout_de_revient, "
                          "PDT_marge_unitaire, PDT_ca_produit, PDT_taux_de_marge, PDT_CDR_id) VALUES (?,?,?,?,?,?,?,?);"),
           {QString::fromUtf8(nom), nb, z, Base::enBase(c(cout)), z, z, z, ids.CDR_id});
}

inline void immo(const Simulation::Identifiants &ids, const char *nom, const char *ht, int tva)
{
    ecrire(QStringLiteral("UPDATE immo SET IMO_montantht = ?, IMO_tva = ? WHERE IMO_nom = ? AND IMO_BIL_id = ?;"),
           {Base::enBase(c(ht)), tva, QString::fromUtf8(nom), ids.BIL_id});
}

inline void tresorerie(const Simulation::Identifiants &ids, const char *montant)
{
    ecrire(QStringLiteral("UPDATE immo SET IMO_montantttc = ? WHERE IMO_TIM_id = 4 AND IMO_BIL_id = ?;"),
           {Base::enBase(c(montant)), ids.BIL_id});
}

// Fills the simulation `ids` (created by Simulation::creer) as described above.
inline void remplir(const Simulation::Identifiants &ids)
{
    chiffres(ids, 1, "60000", "2000", "40000");
    chiffres(ids, 2, "72000", "0", "44000");
    chiffres(ids, 3, "90000", "0", "50000");
    produit(ids, "Article A", 100, "10");
    produit(ids, "Article B", 200, "2.5");
    Charges::CreerLignesCharges(ids.CDR_id);
    charge(ids, "CHA_eau", "1000");
    charge(ids, "CHA_electricite", "1200");
    charge(ids, "CHA_assurances", "800");
    charge(ids, "CHA_honoraire", "1500");
    charge(ids, "CHA_loyersChargesLocatives", "6000");
    charge(ids, "CHA_salaireTotal", "20000");
    charge(ids, "CHA_taxesPro", "500");
    charge(ids, "CHA_chargeApresBenefice", "700");
    charge(ids, "CHA_emprunt", "300");
    charge(ids, "CHA_dotationAmortissement", "2000");
    immo(ids, "Logiciels", "2000", 1);
    immo(ids, "Materiel", "5000", 1);
    immo(ids, "Véhicule", "10000", 0);
    tresorerie(ids, "8000");
    ecrire(QStringLiteral("INSERT INTO dette_fourn (DFO_nom, DFO_mtImmo, DFO_mtStock, DFO_BIL_id, DFO_TDF_id) "
                          "VALUES (?, ?, ?, ?, 1);"),
           {QStringLiteral("Fournisseur"), Base::enBase(c("1196")), Base::enBase(Currency()), ids.BIL_id});
    Passif::enregistrerPlan(ids.BIL_id, Passif::Subventions, c("0"), c("1000"), c("1000"), c("3000"));
    Passif::enregistrerPlan(ids.BIL_id, Passif::ComptesCourants, c("500"), c("500"), c("0"), c("2000"));
    Emprunt::ajouter(ids.BIL_id, pret("12000", "0", "0", 60, QDate(2026, 10, 1)));
}

} // namespace BudgetsFixture
