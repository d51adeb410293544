#include "shell/Action.h"
#include "core/Currency.h"
#include "shell/Messages.h"
#include "storage/Base.h"
#include "storage/ErreurSql.h"

#include <exception>

namespace Action {

QString texteTropGrand(Situation s)
{
    switch (s) {
    case Situation::TotauxActif: return QStringLiteral("Les montants de l'actif sont trop grands pour être additionnés.");
    case Situation::TotauxPassif: return QStringLiteral("Les montants du passif sont trop grands pour être additionnés.");
    case Situation::SaisieActif: return QStringLiteral("Les montants saisis sont trop grands pour les totaux de l'actif.");
    case Situation::TresorerieActif:
        return QStringLiteral("La trésorerie de sécurité est trop grande pour les totaux de l'actif.");
    case Situation::Emprunt:
        return QStringLiteral("Les remboursements de cet emprunt ne peuvent être calculés : vérifiez son taux et sa durée.");
    case Situation::Lecture: break;
    }
    return QStringLiteral("Les montants sont trop grands pour être calculés.");
}

bool executer(QWidget *parent, Situation situation, const std::function<void()> &action)
{
    try {
        // The file may have been moved or replaced since the last action: nothing is done then.
        if (Base::estOuverte())
            Base::controlerFichier();
        action();
        return true;
    } catch (const ErreurSql &e) {
        Messages::erreurBase(parent, e);
    } catch (const CurrencyOverflow &) {
        Messages::information(parent, QStringLiteral("Attention !"), texteTropGrand(situation),
                              Messages::Icone::Avertissement);
    } catch (const std::exception &e) {
        Messages::information(parent, QStringLiteral("Message"), QString::fromLocal8Bit(e.what()),
                              Messages::Icone::Critique);
    }
    return false;
}

} // namespace Action
