#pragma once

#include "core/Currency.h"
#include "storage/Base.h"

#include <QTemporaryDir>
#include <QTest>

namespace QTest {
template <> inline char *toString(const Currency &c)
{
    return qstrdup(c.toPlainString().toUtf8().constData());
}
} // namespace QTest

// A fresh database file in a temporary folder, opened as the program's connection.
class BaseTemporaire {
public:
    BaseTemporaire();
    ~BaseTemporaire();
    QString chemin() const { return m_chemin; }
    Base::Ouverture ouverture;

private:
    QTemporaryDir m_dossier;
    QString m_chemin;
};

namespace Outils {
// Rows of a table, optionally filtered by "column = value".
int compter(const QString &table, const QString &colonne = QString(), const QVariant &valeur = QVariant());
} // namespace Outils

#define VERIFIER_SQL(...)                                                                        \
    do {                                                                                           \
        try {                                                                                      \
            __VA_ARGS__;                                                                                \
        } catch (const ErreurSql &e) {                                                             \
            QFAIL(qPrintable(e.rapport()));                                                        \
        }                                                                                          \
    } while (0)
