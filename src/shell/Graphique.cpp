#include "shell/Graphique.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

namespace Graphique {

namespace {

// The window that is moved: the MDI frame around a screen, or the screen itself.
QWidget *cadre(QWidget *w)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
        return sub;
    return w;
}

QSize zoneClient(QWidget *w)
{
    QWidget *c = cadre(w);
    if (auto *sub = qobject_cast<QMdiSubWindow *>(c); sub && sub->mdiArea())
        return sub->mdiArea()->viewport()->size();
    if (c->parentWidget())
        return c->parentWidget()->size();
    return c->size();
}

} // namespace

void PlacerEtape(QWidget *Feuille)
{
    const QSize zone = zoneClient(Feuille);
    const int gauche = tw(LargeurBarre);
    cadre(Feuille)->setGeometry(gauche, 0, qMax(0, zone.width() - gauche), zone.height());

    struct Place { const char *nom; int left, top; };
    static const Place places[] = {{"PctAvant", 3620, 9140}, {"Imprimer", 5480, 9040}, {"PctApres", 7460, 9140}};
    for (const Place &p : places)
        if (QWidget *b = Feuille->findChild<QWidget *>(QLatin1String(p.nom)))
            b->move(tw(p.left), tw(p.top));
}

void CentrerFenetre(QWidget *Feuille)
{
    QWidget *c = cadre(Feuille);
    QScreen *ecran = c->screen();
    if (!ecran)
        return;
    const QRect r = ecran->geometry();
    const QSize taille = c->frameGeometry().size().isEmpty() ? c->size() : c->frameGeometry().size();
    c->move(r.x() + r.width() / 2 - taille.width() / 2, r.y() + r.height() / 2 - taille.height() / 2);
}

} // namespace Graphique
