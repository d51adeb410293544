#include "storage/Emplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace Emplacement {

QString fichierParDefaut()
{
    const QString programme = QCoreApplication::applicationDirPath();
    const QString aCote = QDir(programme).filePath(QLatin1String(NomFichier));
    // Whether this user may create files there is the system's own answer (owner, groups, access
    // lists, a read-only mount), not a reading of the permission bits.
    if (QFileInfo::exists(aCote) || ::access(QFile::encodeName(programme).constData(), W_OK | X_OK) == 0)
        return aCote;
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (donnees.isEmpty())
        return aCote; // no home folder: the opening tells the user the folder cannot be written
    // A folder that cannot be made is left to the opening too, which says so.
    QDir().mkpath(donnees);
    return QDir(donnees).filePath(QLatin1String(NomFichier));
}

} // namespace Emplacement
