/*
 * Turns a failed statement into an exception that carries the engine's code, its text and the
 * statement, plus, for a few engine codes, a French sentence telling the user what to do. The
 * QSqlError constructor delegates to the three-text one and only then fills the explanation, so an
 * error built by hand from three texts carries none.
 */
#include "storage/ErreurSql.h"

namespace {

// What the engine's code means for the user, in one sentence that says what to do.
QString explicationPour(const QString &numero)
{
    // The code arrives as text; one that is not a number gives no explanation.
    bool ok = false;
    const int code = numero.toInt(&ok);
    if (!ok)
        return {};
    // Only the low byte is tested, so an extended code such as 267 masks to 11 and reads as
    // damage.
    switch (code & 0xff) {           // the primary code, whatever extended code came with it
    case 13:                         // SQLITE_FULL
        return QStringLiteral("Le disque est plein : la modification n'a pas été enregistrée. Libérez de la place "
                              "puis recommencez.");
    case 8:                          // SQLITE_READONLY
        return QStringLiteral("Le fichier des simulations ne peut plus être modifié (lecture seule) : la modification "
                              "n'a pas été enregistrée. Rendez le fichier et son dossier modifiables, puis relancez "
                              "Ventorel.");
    case 11:                         // SQLITE_CORRUPT
    case 26:                         // SQLITE_NOTADB
        return QStringLiteral("Le fichier des simulations est endommagé : la modification n'a pas été enregistrée. "
                              "Fermez Ventorel et remettez à sa place la dernière copie du dossier « sauvegardes » "
                              "qui se trouve à côté du fichier.");
    case 5:                          // SQLITE_BUSY
    case 6:                          // SQLITE_LOCKED
        return QStringLiteral("Le fichier des simulations est occupé par un autre programme : la modification n'a "
                              "pas été enregistrée. Fermez cet autre programme puis recommencez.");
    case 10:                         // SQLITE_IOERR
    case 14:                         // SQLITE_CANTOPEN
        return QStringLiteral("Le fichier des simulations n'a pas pu être lu ou écrit : la modification n'a pas été "
                              "enregistrée. Vérifiez que le disque est toujours branché et accessible, puis "
                              "recommencez.");
    // Any other code leaves the explanation empty, and only the report is shown.
    default:
        return {};
    }
}

} // namespace

// Without a native code, the number is Qt's error type written as a number. The database's own
// text is preferred to Qt's. The explanation is looked up only from a native code, so a Qt type
// number is never read as an engine code.
ErreurSql::ErreurSql(const QSqlError &erreur, const QString &sql_)
    : ErreurSql(erreur.nativeErrorCode().isEmpty() ? QString::number(int(erreur.type())) : erreur.nativeErrorCode(),
                erreur.databaseText().isEmpty() ? erreur.text() : erreur.databaseText(), sql_)
{
    if (!erreur.nativeErrorCode().isEmpty())
        explication = explicationPour(erreur.nativeErrorCode());
}

// what() holds the description alone, without the number or the statement.
ErreurSql::ErreurSql(const QString &numero_, const QString &description_, const QString &sql_)
    : std::runtime_error(description_.toStdString()), numero(numero_), description(description_), sql(sql_)
{
}

// The prefix is the same whatever the code, including codes that have an explanation.
QString ErreurSql::rapport() const
{
    return QStringLiteral("Erreur inconnue n°: ") + numero + QStringLiteral(", ") + description
           + QStringLiteral(", sql : ") + sql;
}
