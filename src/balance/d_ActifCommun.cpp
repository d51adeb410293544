#include "balance/d_ActifCommun.h"
#include "core/Nombres.h"
#include "shell/Images.h"
#include "shell/Messages.h"

#include <QLabel>

namespace ActifCommun {

QLabel *libelle(QWidget *parent, const char *nom, const QString &texte, int x, int y, int largeur, int hauteur)
{
    auto *l = new QLabel(texte, parent);
    l->setObjectName(QLatin1String(nom));
    l->setGeometry(x, y, largeur, hauteur);
    return l;
}

void refuserMontant(QWidget *parent, const QString &ou, const QString &texte)
{
    refuser(parent, QStringLiteral("« %1 » n'est pas un montant valide (%2).\nVeuillez le corriger.").arg(texte, ou));
}

void refuser(QWidget *parent, const QString &texte)
{
    Messages::information(parent, QStringLiteral("Attention !"), texte, Messages::Icone::Avertissement);
}

} // namespace ActifCommun
