#pragma once

#include <QDate>
#include <QString>

// Creating a simulation: the projet row and the rows it starts with.
namespace Simulation {

struct Identifiants {
    int PJT_id = 0;
    int BIL_id = 0;
    int CDR_id = 0;   // year 1; years 2 and 3 follow
};

// The fourteen standard asset lines of a new balance sheet, in insertion order.
struct LigneImmo {
    const char *nom;
    int TIM_id;
    bool sansTva = false;   // created with "Appliquer une TVA : non" (IMO_tva 0), else IMO_tva empty
};
const LigneImmo (&lignesImmoStandard())[14];

// Greatest length of a simulation's name (the column holds 100 characters).
int longueurNomMax();

// Inserts the projet, bilan, fourteen immo and three compte_resultat rows dated `jour`, in one
// transaction. Throws ErreurSql (nothing kept) when a statement fails.
Identifiants creer(const QString &nom, const QDate &jour);

} // namespace Simulation

#include <vector>

namespace Simulation {

// A simulation's name and date, as the window caption shows them.
struct Resume {
    bool existe = false;
    int PJT_id = 0;
    QDate date;          // invalid when the row has none
    QString nom;         // null when the row has none
};

// One simulation's name and date; `existe` false when it does not exist.
Resume resume(int PJT_id);

// The five identifiers of VG for a simulation: balance sheet, year-1 income statement,
// entrepreneur (0 when none) and personal-capital row (0 when none).
// `existe` false when the simulation does not exist (its id may be 0 or below in a file another
// tool wrote).
struct Contexte {
    bool existe = false;
    int PJT_id = 0, BIL_id = 0, CDR_id = 0, UTI_id = 0, CAP_id = 0;
};
Contexte charger(int PJT_id);

// Makes PJT_id the open simulation: sets every one of VG's five identifiers from its rows, so
// that nothing of the simulation open before stays. Used alike after creating a simulation and
// when opening one from the list. False, VG unchanged, when it does not exist. Throws ErreurSql
// (VG unchanged) when reading fails.
bool ouvrirContexte(int PJT_id);

// Deletes a simulation and every row it owns, in one transaction. False when it did not exist.
bool supprimer(int PJT_id);

} // namespace Simulation
