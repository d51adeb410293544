#pragma once

#include <QSqlError>
#include <QString>
#include <stdexcept>

// A statement that failed, with what the database said. Thrown by the storage helpers and caught
// where a user action ends, which shows its report and lets the open transaction roll back.
class ErreurSql : public std::runtime_error {
public:
    ErreurSql(const QSqlError &erreur, const QString &sql);
    ErreurSql(const QString &numero, const QString &description, const QString &sql);

    // "Erreur inconnue n°: <number>, <description>, sql : <statement>"
    QString rapport() const;

    QString numero;
    QString description;
    QString sql;
    // What happened and what to do, in one French sentence for the user, shown before the report;
    // empty when the failure has nothing to tell beyond the report.
    QString explication;
};
