#pragma once

#include "core/Currency.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// Products and services sold, the subsidies and the turnover of the three years (step 5).
// Products and the services row hang on the year-1 income statement (CDR_id); the turnover and
// subsidies of the three years are found through the simulation (PJT_id).
// Every function reading or writing the database throws ErreurSql when it fails.
namespace Produits {

// ---- Activity flags ----

// Whether the product menu is offered for these activity flags (PJT_objet_social, four "0"/"1"
// for craft, commercial, industrial, liberal profession): not for a liberal profession, that is
// flags ending in "1" or reading as the number 1. Empty flags offer it.
bool menuProduitsVisible(const QString &objetSocial);
QString lireObjetSocial(int PJT_id);

// ---- One product ----

// Figures derived from price, cost and monthly quantity, exact to the ten-thousandth.
struct Derives {
    Currency margeUnitaire;    // price - cost (negative when the price was lowered below the cost)
    Currency caMensuel;        // quantity x price
    Currency margeMensuelle;   // quantity x unit margin
};
Derives calculer(Currency prix, Currency cout, int quantite);

// The cost and the margin as percentages of the price, rounded to two decimals; `definis` is
// false (both boxes blank) when the price or the cost is 0. After an edit of the price or cost the
// cost percentage is held to four decimals before its rounding; when a product is selected it is
// rounded straight from the quotient.
struct Pourcentages {
    bool definis = false;
    Currency cout;     // cost / price x 100
    Currency marge;    // 100 - cost / price x 100
};
Pourcentages pourcentagesEdition(Currency prix, Currency cout);
Pourcentages pourcentagesSelection(Currency prix, Currency cout);

// A cost strictly above the price is refused (the cost then becomes 0).
bool coutRefuse(Currency prix, Currency cout);

struct Produit {
    int id = 0;
    QString nom;
    int quantite = 0;            // PDT_nb
    Currency prix;               // PDT_prix_de_vente
    Currency cout;               // PDT_cout_de_revient
    Currency margeUnitaire;      // PDT_marge_unitaire
    Currency caMensuel;          // PDT_ca_produit
    Currency margeMensuelle;     // PDT_taux_de_marge (an amount)
};

// Longest product name the column holds.
int longueurNomMax();

// The products of the year-1 income statement, in the order they were added.
std::vector<Produit> lister(int CDR_id);
std::optional<Produit> lire(int PDT_id);

// Adds `nombre` products named "produit1" to "produitN" with zero figures, in one transaction;
// returns their ids. Numbering restarts at 1 at every addition.
std::vector<int> ajouter(int CDR_id, int nombre);
// Text of the product-count box: a whole number from 1 up, or nothing to add (empty, blank, 0,
// not a number, too large).
std::optional<int> lireNombreAAjouter(const QString &texte);

// Edits of the product PDT_id; each writes the edited column and the three derived figures in
// one statement and returns the row as stored. False / nothing when the product does not exist.
bool renommer(int PDT_id, const QString &nom);   // false too when the name is longer than the column
std::optional<Produit> modifierPrix(int PDT_id, Currency prix);
struct CoutModifie {
    Produit produit;
    bool refuse = false;          // the cost was above the price: 0 was stored instead
};
std::optional<CoutModifie> modifierCout(int PDT_id, Currency cout);
std::optional<Produit> modifierQuantite(int PDT_id, int quantite);
void supprimer(int PDT_id);

// ---- Averages over all products ----

struct Moyennes {
    int nombre = 0;
    Currency totalMensuel;   // sum of the monthly turnovers of the products
    Currency tauxMoyen;      // average of 100 - 100 x cost / price (0 for a product without price or cost), 2 decimals
    Currency caMoyen;        // totalMensuel / nombre, 2 decimals
};
Moyennes CalculerMoyennes(int CDR_id);

// ---- Services ----

struct Prestation {
    int heures = 0;          // PDS_nb_heure
    Currency tauxHoraire;    // PDS_taux_horaire
    Currency caMensuel;      // PDS_ca_prestation = hours x rate
};
// The services row of the year, created with zeros when missing.
Prestation ChargerPrestation(int CDR_id);
Prestation enregistrerPrestation(int CDR_id, int heures, Currency tauxHoraire);

// Monthly turnover of products and services: the services' plus the sum of the products'.
Currency mensuelTotal(int CDR_id);

// ---- Turnover of the three years ----

// Year 1 = 12 x monthly total; year 2 = year 1 rounded to cents, grown by taux1 %; year 3 = year 2
// rounded to cents, grown by taux2 %. `stocke` keeps four decimals (what the rows receive),
// `affiche` is rounded to cents (what the screen shows).
struct Chiffres {
    std::array<Currency, 3> stocke;
    std::array<Currency, 3> affiche;
};
Chiffres chiffresAnnuels(Currency mensuel, Currency taux1, Currency taux2);

// Computes the three years from the stored products and services and writes them into the
// three compte_resultat rows of the simulation, in one transaction.
Chiffres enregistrerChiffres(int PJT_id, int CDR_id, Currency taux1, Currency taux2);

// The two growth rates derived back from the stored years, rounded to two decimals; both 0 when
// the three years are 0. A rate whose base year is 0 reads as 0.
struct Taux {
    Currency taux1, taux2;
};
Taux tauxDerives(int PJT_id);

// The turnover of the three years as stored (four decimals), years 1, 2, 3.
std::array<Currency, 3> lireChiffres(int PJT_id);

// ---- Subsidies ----

std::array<Currency, 3> lireSubventions(int PJT_id);
// annee: 1, 2 or 3.
void enregistrerSubvention(int PJT_id, int annee, Currency montant);

} // namespace Produits
