#pragma once

#include "core/Currency.h"

#include <QString>
#include <optional>
#include <vector>

// The founders' capital: how the legal form shapes it, the associates recorded under the
// personal-capital row, and the rule on managers.
namespace PassifApport {

// The legal form chosen at step 1 (empty when none); nothing when the simulation row cannot be
// found.
std::optional<QString> formeJuridique(int PJT_id);

// "EURL", "Entreprise individuelle", "Profession libérale" and "SNC" take one typed total;
// the other forms build the total from their associates.
bool formeAMontantUnique(const QString &forme);
// The least capital of an EURL or a SARL: one euro (the law has set no other minimum since 2003).
inline const Currency CapitalMinimum = Currency::fromInt(1);
// EURL and SARL: the total is 0 (nothing contributed yet) or at least one euro.
bool apportAutorise(const QString &forme, Currency total);
// EURL and SARL can pay any capital of at least one euro at once or over five years.
bool versementSur5AnsAutorise(const QString &forme, Currency total);

struct Associe {
    int id = 0;
    QString nom;
    Currency montant;
    bool gerant = false;
};

// The associates of a capital row, in id order.
std::vector<Associe> associes(int CAP_id);
Currency totalAssocies(int CAP_id);
// The associate a name designates, case not counting: the one chosen in the list (`idChoisi`)
// when it still bears exactly that name, otherwise the first of exactly that name, otherwise the
// first whose name differs only in case.
std::optional<Associe> trouver(int CAP_id, const QString &nom, int idChoisi = 0);
// The amount is written rounded to cents.
int ajouter(int CAP_id, const QString &nom, Currency montant, bool gerant);
void modifier(int CAP_id, int ASS_id, const QString &nom, Currency montant, bool gerant);
void supprimer(int CAP_id, int ASS_id);

// The managers must all hold a majority share (half or more) or all a minority share.
struct Gerance {
    enum Erreur { Aucune, MajoritaireEtMinoritaire, AucunGerant };
    Erreur erreur = Aucune;
    // 0 when there is no associate (nothing checked) or on an error; 1 when the managers are
    // majority holders, 2 when they are minority holders.
    int resultat = 0;
    // Share of each associate in id order (4 decimals); all 0 when the total is 0.
    std::vector<Currency> parts;
};
Gerance gerant(int CAP_id);
QString messageGerance(Gerance::Erreur e);

} // namespace PassifApport
