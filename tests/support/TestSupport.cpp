#include "TestSupport.h"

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

} // namespace Outils
