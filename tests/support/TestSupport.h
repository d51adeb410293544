#pragma once

#include "balance/logic/Emprunt.h"
#include "core/Currency.h"
#include "shell/logic/Simulation.h"
#include "storage/Base.h"

#include <QTemporaryDir>
#include <QTest>

namespace QTest {
template <> inline char *toString(const Currency &c)
{
    return qstrdup(c.toPlainString().toUtf8().constData());
}
} // namespace QTest

// An amount written in a test, in the program's own reading ("1234.56", "1 234,56"). A text that
// is not an amount stops the test program: it is a mistake in the test.
Currency c(const char *texte);
Currency c(const QString &texte);

// A loan from "Banque": amount, annual rate and insurance rate in percent, months, first day.
Emprunt::Pret pret(const char *montant, const char *taux, const char *assurance, int duree, QDate depart);

// A fresh database file in a temporary folder, opened as the program's connection: a copy of
// Outils::fichierVide(), opened as an existing file (`ouverture.etat` is then Ouverte), or with
// Neuve::Creee created here by Base::ouvrir, for a test of creation.
class BaseTemporaire {
public:
    enum class Neuve { Copie, Creee };
    explicit BaseTemporaire(Neuve neuve = Neuve::Copie);
    ~BaseTemporaire();
    QString chemin() const { return m_chemin; }
    Base::Ouverture ouverture;

private:
    QTemporaryDir m_dossier;
    QString m_chemin;
};

namespace Outils {
// A new file with its tables and no simulation, created once by the program's own code for the
// whole test program (the first call must come while no file is open): copy it, never open it.
// Creating the tables takes about 2 ms; a copy a tenth of that.
QString fichierVide();
// `chemin` made a copy of fichierVide() (what was there is replaced); gives `chemin` back.
QString copieVide(const QString &chemin);
// Rows of a table, optionally filtered by "column = value".
int compter(const QString &table, const QString &colonne = QString(), const QVariant &valeur = QVariant());
// SHA-256 of a file's bytes, empty when it cannot be read: to show that a file was left untouched.
QByteArray empreinte(const QString &chemin);
// Makes the simulation the open one, as opening it from the list does: VG holds its three ids and
// no entrepreneur or capital row yet.
void simulationCourante(const Simulation::Identifiants &ids);
} // namespace Outils

#define VERIFIER_SQL(...)                                                                        \
    do {                                                                                           \
        try {                                                                                      \
            __VA_ARGS__;                                                                                \
        } catch (const ErreurSql &e) {                                                             \
            QFAIL(qPrintable(e.rapport()));                                                        \
        }                                                                                          \
    } while (0)
