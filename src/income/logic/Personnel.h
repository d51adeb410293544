#pragma once

#include "core/Currency.h"

#include <QString>
#include <optional>
#include <vector>

// Staff costs of year 1: the employees of three categories, the managers and the other associates
// of the personal capital with their drawings, and the yearly total stored as the staff charge
// line. Every function reading or writing the database throws ErreurSql when it fails.
namespace Personnel {

// EMP_type of the three categories of employees.
enum Type { Cadre = 2, NonCadre = 3, ContratAide = 4 };

struct Employe {
    int id = 0;
    QString nom;
    int type = Cadre;
    Currency remuneration;   // yearly gross pay
    Currency taux;           // employer-charge rate, percent
};

// The line of a list: "30 000 € - Dupont", and for a subsidised contract "12 000 € x 10% - Durand".
QString texteListe(const Employe &e);

// Head count, gross pay, employer charges (pay x rate / 100) and total cost of a group of people.
struct Totaux {
    int nombre = 0;
    Currency brut;
    Currency charges;
    Currency total() const { return brut + charges; }
};

// Employees of a category, in the order they were added.
std::vector<Employe> employes(int PJT_id, int type);
Totaux totauxEmployes(int PJT_id, int type);

// What the boxes of an addition hold once read. The rate box is read for a subsidised contract
// only; the other categories take the employer-charge rate.
struct Saisie {
    enum Refus { Aucun, SalaireVide, SalaireInvalide, TauxVide, TauxInvalide };
    Refus refus = Aucun;
    Currency salaire;
    Currency taux;
};
Saisie lireSaisie(int type, const QString &salaire, const QString &taux);
// Longest name the column holds.
int longueurNomMax();

// Adds an employee of that category; returns its id. The name may be empty.
int ajouter(int PJT_id, int type, const QString &nom, Currency salaire, Currency taux);
// Deletes the employee EMP_id when it belongs to the simulation and the category; false when there
// was none.
bool supprimer(int PJT_id, int type, int EMP_id);

// ---- Managers and associates ----

struct Associe {
    int id = 0;
    QString nom;
    Currency montant;        // contribution to the capital
    Currency remuneration;   // yearly drawing
    int coef = 0;            // social-charge rate, percent
    bool majoritaire() const;
};

// Writes each associate's rate from its share of the capital: CoefMajoritaire above one half,
// CoefMinoritaire otherwise (exactly one half, and every associate of a capital that sums to 0).
void MettreAJourCoefficients(int CAP_id);
// Managers (gerants true) or the other associates, in id order.
std::vector<Associe> associes(int CAP_id, bool gerants);
std::optional<Associe> associe(int CAP_id, int ASS_id);
Totaux totauxAssocies(int CAP_id, bool gerants);

// A drawing box: empty is 0; nothing for a text that is not a non-negative amount.
std::optional<Currency> lirePrelevement(const QString &texte);
// Stores the drawing of ASS_id; false when it is not an associate of that capital.
bool enregistrerPrelevement(int CAP_id, int ASS_id, Currency prelevement);

// ---- The whole ----

// Sole proprietorship ("Entreprise individuelle", "Profession libérale") or company.
bool estSociete(const QString &forme);

struct Recapitulatif {
    bool societe = true;
    Totaux cadres, nonCadres, contratsAides;
    Totaux dirigeants;   // a sole proprietorship: the owner alone, counted 1, with nothing to pay
                         // here (the owner's charges come from the profit)
    Totaux associes;     // left out of a sole proprietorship's summary
    int effectif() const;
    Currency total() const;
};
Recapitulatif recapitulatif(int PJT_id, int CAP_id, bool societe);

// Stores the summary's total as the staff charge line of year 1 (creating the charge lines when
// they are missing), in one transaction; returns the amount stored.
Currency enregistrerTotal(int PJT_id, int CAP_id, int CDR_id, bool societe);

} // namespace Personnel
