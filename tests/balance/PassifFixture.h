#pragma once

// A fresh database with one simulation open (VG filled), its legal form and company date set,
// and the message boxes recorded instead of shown.
#include "TestSupport.h"
#include "shell/Messages.h"
#include "shell/logic/Simulation.h"
#include "storage/VG.h"

class SimulationOuverte {
public:
    explicit SimulationOuverte(const QString &forme = QStringLiteral("SARL"), QDate societe = QDate(2026, 1, 1))
    {
        ids = Simulation::creer(QStringLiteral("Essai"), QDate(2026, 1, 1));
        Sql::executer(QStringLiteral("UPDATE projet SET PJT_forme = ?, PJT_date_societe = ?, PJT_drapeau = 3 WHERE PJT_id = ?;"),
                      {forme.isNull() ? QVariant() : QVariant(forme), Base::enBase(societe), ids.PJT_id});
        Outils::simulationCourante(ids);
        Messages::installer(&script);
    }
    ~SimulationOuverte() { Messages::installer(nullptr); }

    // The last message shown, "title|text"; empty when none.
    QString dernier() const
    {
        if (script.appels.isEmpty())
            return {};
        return script.appels.last().titre + QLatin1Char('|') + script.appels.last().texte;
    }
    int nombreMessages() const { return int(script.appels.size()); }
    void repondre(std::initializer_list<bool> reponses)
    {
        for (bool r : reponses)
            script.reponses << r;
    }

    BaseTemporaire base;
    Simulation::Identifiants ids;
    Messages::Script script;
};

inline Currency montantSql(const QString &sql, const QVariantList &valeurs = {})
{
    return Base::monnaie(Sql::valeur(sql, valeurs));
}
