#include "balance/d_ActifCommun.h"
#include "core/Nombres.h"
#include "shell/Images.h"
#include "shell/Messages.h"

#include <QLabel>
#include <QPainter>

namespace ActifCommun {

QPixmap imageInformation(int cote)
{
    QPixmap pm(cote, cote);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Images::Encre);
    p.drawEllipse(QRectF(1, 1, cote - 2, cote - 2));
    p.setBrush(Qt::white);
    const double u = cote / 16.0;
    p.drawEllipse(QRectF(7 * u, 3 * u, 2 * u, 2 * u));
    p.drawRoundedRect(QRectF(7 * u, 6.5 * u, 2 * u, 6.5 * u), u * 0.5, u * 0.5);
    return pm;
}

QLabel *libelle(QWidget *parent, const char *nom, const QString &texte, int x, int y, int largeur, int hauteur)
{
    auto *l = new QLabel(texte, parent);
    l->setObjectName(QLatin1String(nom));
    l->setGeometry(x, y, largeur, hauteur);
    return l;
}

std::optional<Currency> lireMontant(const QString &texte)
{
    const std::optional<Currency> m = Nombres::lireMontantOuZero(texte);
    if (!m || *m < Currency())
        return std::nullopt;
    return m;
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
