#pragma once

#include <QString>
#include <QVariant>
#include <vector>

// Values of a simulation that this program did not write: a file edited with another tool may
// hold an amount stored as a real or as a text, a text in a number column, a number beyond its
// column's range or a negative loan. Read as they are, they would show a wrong figure or stop a
// computation; they are found before the simulation opens, named to the user, and put back to 0
// only once the user agrees.
namespace Verification {

struct Valeur {
    QString table;
    QString colonne;
    qint64 ligne = 0;          // rowid
    QVariant valeur;           // as the file holds it
};

// Every value of the simulation's rows (its entrepreneur, balance sheet, income statements and
// all they own) that does not fit its column, in table then column order.
std::vector<Valeur> horsColonne(int PJT_id);

// The French question put before opening: the simulation's name, each value by table and column
// (the first ten), and what answering yes does.
QString question(const QString &simulation, const std::vector<Valeur> &valeurs);

// Puts each value back to 0, in one transaction.
void remettreAZero(const std::vector<Valeur> &valeurs);

} // namespace Verification
