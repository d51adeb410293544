/*
 * Shared helpers for the tests: amounts read from text, loans from "Banque", and database files
 * copied from one empty file built once per test program. BaseTemporaire opens its copy as the
 * program's connection and closes it when destroyed. fichierVide() opens and closes that
 * connection itself, so its first call must come while no file is open.
 */
#include "TestSupport.h"
#include "storage/VG.h"

#include <QCryptographicHash>
#include <cstdlib>
#include <QFile>

Currency c(const QString &texte)
{
    // Text Currency::parse cannot read gives no value, and qFatal then ends the whole test
    // program.
    const std::optional<Currency> montant = Currency::parse(texte);
    if (!montant)
        qFatal("c(\"%s\"): not an amount", qPrintable(texte));
    return *montant;
}

Currency c(const char *texte) { return c(QString::fromUtf8(texte)); }

Emprunt::Pret pret(const char *montant, const char *taux, const char *assurance, int duree, QDate depart)
{
    Emprunt::Pret p;
    p.banque = QStringLiteral("Banque");
    p.depart = depart;
    p.montant = c(montant);
    p.taux = c(taux);
    p.assurance = c(assurance);
    p.duree = duree;
    return p;
}

BaseTemporaire::BaseTemporaire(Neuve neuve)
{
    m_chemin = m_dossier.filePath(QStringLiteral("Ventorel.mdb"));
    // With Neuve::Creee nothing is at the path yet, so Base::ouvrir creates the file.
    if (neuve == Neuve::Copie)
        Outils::copieVide(m_chemin);
    ouverture = Base::ouvrir(m_chemin);
}

BaseTemporaire::~BaseTemporaire()
{
    Base::fermer();
}

namespace Outils {

QString fichierVide()
{
    static QTemporaryDir dossier;
    // The lambda runs only on the first call, so the tables are created once.
    static const QString chemin = [] {
        if (Base::estOuverte())
            qFatal("Outils::fichierVide: first called while a file is open; call it before opening one");
        const QString f = dossier.filePath(QStringLiteral("vide.mdb"));
        const Base::Ouverture o = Base::ouvrir(f);
        if (o.etat != Base::Etat::Creee)
            qFatal("Outils::fichierVide: cannot create %s: %s", qPrintable(f), qPrintable(Base::messageOuverture(o)));
        Base::fermer();
        return f;
    }();
    return chemin;
}

QString copieVide(const QString &chemin)
{
    // QFile::copy will not overwrite an existing file, so the old one is removed first.
    QFile::remove(chemin);
    if (!QFile::copy(fichierVide(), chemin))
        qFatal("Outils::copieVide: cannot copy the empty file to %s", qPrintable(chemin));
    return chemin;
}

int compter(const QString &table, const QString &colonne, const QVariant &valeur)
{
    // Table and column names go in brackets because only values can be bound.
    if (colonne.isEmpty())
        return Sql::valeur(QStringLiteral("SELECT count(*) FROM [%1]").arg(table)).toInt();
    return Sql::valeur(QStringLiteral("SELECT count(*) FROM [%1] WHERE [%2] = ?").arg(table, colonne), {valeur}).toInt();
}

QByteArray empreinte(const QString &chemin)
{
    QFile f(chemin);
    // An unreadable file gives an empty array, never a 32-byte SHA-256 hash.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void simulationCourante(const Simulation::Identifiants &ids)
{
    if (!Simulation::ouvrirContexte(ids.PJT_id))
        qFatal("simulationCourante: simulation %d does not exist", ids.PJT_id);
}

} // namespace Outils
