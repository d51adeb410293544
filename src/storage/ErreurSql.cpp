#include "storage/ErreurSql.h"

ErreurSql::ErreurSql(const QSqlError &erreur, const QString &sql_)
    : ErreurSql(erreur.nativeErrorCode().isEmpty() ? QString::number(int(erreur.type())) : erreur.nativeErrorCode(),
                erreur.databaseText().isEmpty() ? erreur.text() : erreur.databaseText(), sql_)
{
}

ErreurSql::ErreurSql(const QString &numero_, const QString &description_, const QString &sql_)
    : std::runtime_error(description_.toStdString()), numero(numero_), description(description_), sql(sql_)
{
}

QString ErreurSql::rapport() const
{
    return QStringLiteral("Erreur inconnue n°: ") + numero + QStringLiteral(", ") + description
           + QStringLiteral(", sql : ") + sql;
}
