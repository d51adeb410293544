/*
 * Shows the warnings of the assets screens: refuserMontant puts the typed text and the box's name
 * into the single warning that refuser shows.
 */
#include "balance/d_ActifCommun.h"
#include "core/Nombres.h"
#include "shell/Images.h"
#include "shell/Messages.h"

#include <QLabel>

namespace ActifCommun {

void refuserMontant(QWidget *parent, const QString &ou, const QString &texte)
{
    refuser(parent, QStringLiteral("« %1 » n'est pas un montant valide (%2).\nVeuillez le corriger.").arg(texte, ou));
}

void refuser(QWidget *parent, const QString &texte)
{
    Messages::information(parent, QStringLiteral("Attention !"), texte, Messages::Icone::Avertissement);
}

} // namespace ActifCommun
