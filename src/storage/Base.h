#pragma once

#include "core/Currency.h"
#include "storage/ErreurSql.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

// The program's one connection to its database file, opened at start-up and kept for the
// program's life. The file is locked for this copy of the program alone.
namespace Base {

// Marks of our files: PRAGMA application_id and the schema version in PRAGMA user_version.
constexpr int IdentifiantApplication = 0x56544F52;   // "VTOR"
constexpr int VersionSchema = 1;

enum class Etat {
    Ouverte,            // an existing file of ours, opened
    Creee,              // a fresh file: schema and reference rows created
    EchecCreation,      // a fresh file whose schema could not be created (nothing kept)
    Illisible,          // not a database, or not readable
    NonInscriptible,    // the file or its folder cannot be written
    AutreProgramme,     // an SQLite file of another program
    VersionRecente,     // a file written by a newer version of the program
    DejaOuverte,        // another copy of the program holds the file
    Endommagee,         // the engine found the file damaged while opening or checking it
};

struct Ouverture {
    Etat etat = Etat::Illisible;
    QString chemin;
    QString detail;      // database report when the creation failed or the file is damaged; why a file was refused
    QString avertissement;   // something the user should know about an opened file, or empty
    bool reussie() const { return etat == Etat::Ouverte || etat == Etat::Creee; }
};

// Opens the file at `chemin` as the program's connection (closing any earlier one). A missing,
// empty or table-less file is fresh: the schema is created in one transaction. Anything else
// that is not one of our files is refused and left byte for byte as it was.
Ouverture ouvrir(const QString &chemin);
void fermer();
// Start-up: ouvrir(), then the day's copy (sauvegarder), the file checked first, and an older file
// brought up to date (entretenir). A damage the engine reports at any of these steps closes the
// file again and gives Etat::Endommagee with the engine's report, and no copy is taken of it. So
// does a file that lost its "SQLite format 3" mark while "sauvegardes" holds a sound copy of it.
Ouverture ouvrirAuDemarrage(const QString &chemin, const QDate &jour);
bool estOuverte();
QString chemin();
QSqlDatabase connexion();

// Checks that the path still names the file that was opened (same device and inode), as this
// program's last statement left it (same size and time of change: not copied over). A file
// moved, deleted or replaced while the program runs is no longer ours to write: from then on
// every statement is refused without touching either file, and this throws ErreurSql whose
// explanation says so and what to do. Called before every statement and every user action.
void controlerFichier();
// True once the file was found moved, deleted or replaced.
bool fichierPerdu();

// Keeps a copy of the open file in the folder "sauvegardes" beside it, at most once a day, named
// by the day (Ventorel-2026-12-13.mdb for Ventorel.mdb); only the seven most recent copies are
// kept. Called at start-up before anything is written. The file is first checked (PRAGMA
// quick_check): a damaged file is marked as such (fichierEndommage, rapportEndommagement) and not
// copied, so that it never pushes a sound copy out. Returns the new copy's path, or an empty
// text when the day already has its copy or the copy could not be made (which never stops the
// program: the file itself is untouched).
QString sauvegarder(const QDate &jour);
// The folder "sauvegardes" beside the open file, or beside `fichier`.
QString dossierSauvegardes(const QString &fichier = QString());
// The path of the day's copy of the open file, made or not.
QString cheminSauvegarde(const QDate &jour);

// After the day's copy: brings a file of an earlier version up to date. The surname index is
// added; a file that never gives back its free pages (auto_vacuum NONE) is rebuilt once so that
// it does (auto_vacuum INCREMENTAL), only when the day's copy exists. A rebuild cut short (a
// full disk) is undone by the engine: the file stays as it was, to be tried at the next start.
// Returns true when the file was rebuilt.
bool entretenir(const QDate &jour);
// At quit: gives the free pages back to the disk when they are more than a quarter of the file.
// Returns the number of pages given back.
int rendreEspace();
constexpr int SauvegardesGardees = 7;

// The engine found the file damaged (SQLITE_CORRUPT 11, SQLITE_NOTADB 26, extended codes too).
bool estEndommagement(const ErreurSql &e);
// From the first such report on, nothing more is read or written to the file: every statement
// and user action is refused (controlerFichier throws), and no copy of it is made.
void signalerEndommagement(const QString &rapport = QString());
bool fichierEndommage();
// The engine's report of the damage found by sauvegarder(), or empty.
QString rapportEndommagement();
// The most recent copy in the folder "sauvegardes" beside `fichier` (the open file when empty)
// that is one of our files and passes PRAGMA quick_check; empty when there is none. `ecartees`
// receives the copies found damaged.
QString derniereSauvegardeSaine(const QString &fichier = QString(), QStringList *ecartees = nullptr);
// Puts the damaged file `fichier` (the open one, closed first, or one refused at start-up) aside
// under a new name beside it, with its journal, never deleting it; puts a copy of `sauvegarde` in
// its place and opens that. `misDeCote` receives the damaged file's new name. When it cannot be
// done, the damaged file is back under its name (reopened and still refused if it was open).
Ouverture remplacerParSauvegarde(const QString &fichier, const QString &sauvegarde, QString &misDeCote);

// A file's path as a message shows it on a line of its own: nowhere may the line break inside it.
QString cheminEntier(const QString &chemin);
// French message for a refused opening, for the start-up box.
QString messageOuverture(const Ouverture &o);

// Creates the tables, indexes and reference rows on the open connection, in one transaction.
// Throws ErreurSql on the first failing statement (nothing is kept).
void CreerBase();

// Values as the file keeps them.
QVariant enBase(Currency c);                 // integer of ten-thousandths
QVariant enBase(const QDate &d);             // ISO text, NULL for an invalid date
Currency monnaie(const QVariant &v);         // NULL reads as 0
QDate date(const QVariant &v);

} // namespace Base

// Statements with bound values on the program's connection. Each throws ErreurSql on failure,
// on any of its rows too: they are all read before executer returns (the caller reads them as
// usual), so a damaged page never ends them early as if they were all.
namespace Sql {

// Each text is parsed once while the file stays open: the statement is kept prepared for its next
// run, and the query given back holds its rows, its count of changed rows and the new row's id.
QSqlQuery executer(const QString &sql, const QVariantList &valeurs = {});
// First column of the first row, or an invalid QVariant when there is no row.
QVariant valeur(const QString &sql, const QVariantList &valeurs = {});
// Runs an INSERT and returns the id of the new row.
int inserer(const QString &sql, const QVariantList &valeurs = {});

// Called after every statement that succeeded and after every commit, with its text. For the
// crash tests, which stop the program after each statement in turn; empty by default.
void surveiller(void (*apresInstruction)(const QString &sql));
void signalerInstruction(const QString &sql);

} // namespace Sql

// One user action that writes several rows: all of it or nothing. Rolls back unless valider()
// was called, so an exception leaving the scope undoes the partial work.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void valider();

private:
    bool m_fini = false;
};
