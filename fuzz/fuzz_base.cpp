// Opening a database file: whatever the bytes, no crash; a refused file is left as it was.
#include "storage/Base.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

QByteArray empreinte(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char nom[] = "fuzz_base";
    static char *argv[] = {nom, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dossier;

    const QString chemin = dossier.filePath(QStringLiteral("Ventorel.mdb"));
    QFile::remove(chemin);
    QFile::remove(chemin + QStringLiteral("-wal"));
    QFile::remove(chemin + QStringLiteral("-shm"));
    // Half the inputs are laid over a real database's first page, so that the fuzzer reaches the
    // engine and not only the header check.
    QByteArray octets(reinterpret_cast<const char *>(data), qsizetype(size));
    if (size > 0 && (data[0] & 1)) {
        QByteArray entete("SQLite format 3\0", 16);
        octets = entete + octets.mid(1);
    }
    {
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly))
            std::abort();
        f.write(octets);
    }
    const QByteArray avant = empreinte(chemin);
    const Base::Ouverture o = Base::ouvrir(chemin);
    if (o.reussie()) {
        try {
            Sql::valeur(QStringLiteral("SELECT count(*) FROM projet"));
        } catch (const ErreurSql &) {
        }
    }
    Base::fermer();
    if (!o.reussie() && o.etat != Base::Etat::EchecCreation && empreinte(chemin) != avant)
        std::abort();
    return 0;
}
