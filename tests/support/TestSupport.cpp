#include "TestSupport.h"
#include "storage/VG.h"

#include <QCryptographicHash>
#include <QFile>

Currency c(const QString &texte)
{
    const std::optional<Currency> montant = Currency::parse(texte);
    if (!montant)
        qFatal("c(\"%s\"): not an amount", qPrintable(texte));
    return *montant;
}

Currency c(const char *texte) { return c(QString::fromUtf8(texte)); }

BaseTemporaire::BaseTemporaire()
{
    m_chemin = m_dossier.filePath(QStringLiteral("Ventorel.mdb"));
    ouverture = Base::ouvrir(m_chemin);
}

BaseTemporaire::~BaseTemporaire()
{
    Base::fermer();
}

namespace Outils {

int compter(const QString &table, const QString &colonne, const QVariant &valeur)
{
    if (colonne.isEmpty())
        return Sql::valeur(QStringLiteral("SELECT count(*) FROM [%1]").arg(table)).toInt();
    return Sql::valeur(QStringLiteral("SELECT count(*) FROM [%1] WHERE [%2] = ?").arg(table, colonne), {valeur}).toInt();
}

QByteArray empreinte(const QString &chemin)
{
    QFile f(chemin);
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
