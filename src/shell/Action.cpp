/*
 * Runs a user action and turns what it throws into a message. executer returns true only when the
 * action completes. A database error that marks the file as damaged, met while the file is not
 * already flagged, goes to proposerSauvegarde. That function looks for the latest sound backup,
 * asks the user, and swaps the backup in. At start-up it is called directly, with its own wording.
 * After an accepted swap during an action, the main window is reset once control returns to the
 * event loop. texteTropGrand picks the overflow message from the situation the caller names.
 */
#include "shell/Action.h"
#include "core/Currency.h"
#include "core/Dates.h"
#include "shell/Messages.h"
#include "shell/a1_FrmMDI.h"
#include "storage/Base.h"
#include "storage/ErreurSql.h"

#include <QFileInfo>
#include <QTimer>
#include <exception>

namespace Action {

// Lecture and any other value fall through to the general text after the switch.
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

bool proposerSauvegarde(QWidget *parent, const QString &fichier, const QString &rapport, Moment moment,
                        Base::Ouverture *ouverture)
{
    const QString chemin = fichier;    // the open file's path goes when the copy replaces it
    // The damage is reported only when it is met during an action; at start-up the file was never
    // opened.
    if (moment == Moment::Action)
        Base::signalerEndommagement(rapport);
    // An empty result means no sound backup was found, and the user is only told so.
    const QString copie = Base::derniereSauvegardeSaine(chemin);
    const QString debut =
        moment == Moment::Action
            ? QStringLiteral("Le fichier des simulations est endommagé : la modification n'a pas été enregistrée et, pour ne "
                             "rien abîmer de plus, Ventorel n'y lit et n'y écrit plus rien.")
            : QStringLiteral("Le fichier des simulations est endommagé :\n") + Base::cheminEntier(chemin)
                  + QStringLiteral("\n\nPour ne rien abîmer de plus, Ventorel ne l'a pas ouvert et n'y a rien écrit.");
    if (copie.isEmpty()) {
        if (moment == Moment::Action) {
            Messages::information(parent, QStringLiteral("Message"),
                                  debut + QStringLiteral("\n\nAucune copie en bon état n'a été trouvée dans le dossier "
                                                         "« sauvegardes ». Fermez Ventorel.\n\n")
                                      + rapport,
                                  Messages::Icone::Critique);
        } else {
            // At start-up, the refusal of a file that cannot be opened, as for any other.
            Base::Ouverture refus;
            refus.etat = Base::Etat::Endommagee;
            refus.chemin = chemin;
            Messages::information(parent, QStringLiteral("Attention !"),
                                  Base::messageOuverture(refus)
                                      + QStringLiteral("\n\nAucune copie en bon état n'a été trouvée dans le dossier "
                                                       "« sauvegardes » à côté de lui.\n\n")
                                      + rapport,
                                  Messages::Icone::Avertissement);
        }
        return false;
    }
    // Ventorel-2026-12-12.mdb: the day is the end of the name.
    const QString jour = Dates::texte(QDate::fromString(QFileInfo(copie).completeBaseName().right(10), Qt::ISODate));
    // The default answer is No: the damaged file is replaced only on an explicit yes.
    const bool accepte = Messages::question(
        parent, QStringLiteral("Attention !"),
        debut + QStringLiteral("\n\nLa copie du ") + jour
            + QStringLiteral(" du dossier « sauvegardes » a été vérifiée. Voulez-vous l'ouvrir à la place du fichier "
                             "endommagé ? Celui-ci sera gardé à côté, sous un autre nom ; ce qui a été saisi après le ")
            + jour + QStringLiteral(" n'est pas dans la copie.\n\n") + rapport,
        Messages::Icone::Avertissement, Messages::Defaut::Non);
    if (!accepte)
        return false;
    QString misDeCote;
    // misDeCote receives the name under which the damaged file is kept, shown to the user on
    // success.
    const Base::Ouverture o = Base::remplacerParSauvegarde(chemin, copie, misDeCote);
    if (!o.reussie()) {
        Messages::information(parent, QStringLiteral("Message"),
                              QStringLiteral("La copie du ") + jour + QStringLiteral(" n'a pas pu être ouverte : ") + o.detail,
                              Messages::Icone::Critique);
        return false;
    }
    // The caller's Ouverture is optional and is written only after a successful swap.
    if (ouverture)
        *ouverture = o;
    Messages::information(parent, QStringLiteral("Message"),
                          QStringLiteral("La copie du ") + jour
                              + QStringLiteral(" est ouverte. Le fichier endommagé est gardé sous le nom :\n")
                              + Base::cheminEntier(misDeCote));
    return true;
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
        // A damage error goes to the backup offer only when the file is not already flagged as
        // damaged; every other database error gets the standard message.
        if (Base::estEndommagement(e) && !Base::fichierEndommage()) {
            // The screens of the damaged file go once the action that met the damage is over.
            if (proposerSauvegarde(parent, Base::chemin(), e.rapport(), Moment::Action))
                if (a1_FrmMDI *fenetre = a1_FrmMDI::instance())
                    QTimer::singleShot(0, fenetre, [fenetre] { fenetre->reprendreAuDepart(); });
        } else
            Messages::erreurBase(parent, e);
    } catch (const CurrencyOverflow &) {
        // The caller's situation picks which totals the overflow message names.
        Messages::information(parent, QStringLiteral("Attention !"), texteTropGrand(situation),
                              Messages::Icone::Avertissement);
    } catch (const std::exception &e) {
        Messages::information(parent, QStringLiteral("Message"), QString::fromLocal8Bit(e.what()),
                              Messages::Icone::Critique);
    }
    // Every caught failure ends here with false, even after the user accepted and opened a backup.
    return false;
}

} // namespace Action
