#include "shell/Graphique.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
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
    struct Place { const char *nom; int left, top; };
    static const Place places[] = {{"PctAvant", 3620, 9140}, {"Imprimer", 5480, 9040}, {"PctApres", 7460, 9140}};
    for (const Place &p : places)
        if (QWidget *b = Feuille->findChild<QWidget *>(QLatin1String(p.nom)))
            b->move(tw(p.left), tw(p.top));

    const QSize zone = zoneClient(Feuille);
    const int gauche = tw(LargeurBarre);
    const QRect controles = Feuille->childrenRect();
    const int marge = 12;
    const int largeur = qMax(zone.width() - gauche, controles.right() + 1 + marge);
    const int hauteur = qMax(zone.height(), controles.bottom() + 1 + marge);
    // Where the main window has scrolled, the screen keeps its place among the others.
    QPoint decalage;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(cadre(Feuille)); sub && sub->mdiArea())
        decalage = QPoint(sub->mdiArea()->horizontalScrollBar()->value(), sub->mdiArea()->verticalScrollBar()->value());
    cadre(Feuille)->setGeometry(gauche - decalage.x(), -decalage.y(), largeur, hauteur);
}

void CentrerFenetre(QWidget *Feuille)
{
    QWidget *c = cadre(Feuille);
    QScreen *ecran = c->screen();
    if (!ecran)
        return;
    const QRect r = ecran->availableGeometry();
    QSize taille = c->frameGeometry().size();
    if (taille == c->size() && c->isWindow())
        taille += QSize(CadreLargeur, CadreHauteur);   // not shown yet: no frame known
    // move() places the frame: its top left corner stays on the screen, the title bar with it.
    c->move(qMax(r.x(), r.x() + r.width() / 2 - taille.width() / 2), qMax(r.y(), r.y() + r.height() / 2 - taille.height() / 2));
}

void TenirDansEcran(QWidget *Feuille)
{
    QScreen *ecran = Feuille->screen();
    if (!ecran || Feuille->findChild<QScrollArea *>(QStringLiteral("defilement"), Qt::FindDirectChildrenOnly))
        return;
    const QSize place = ecran->availableGeometry().size() - QSize(CadreLargeur, CadreHauteur);
    const QSize taille = Feuille->size();
    if (taille.width() <= place.width() && taille.height() <= place.height())
        return;

    // The Tab order, kept across the move of the controls.
    QList<QWidget *> ordre;
    for (QWidget *w = Feuille->nextInFocusChain(); w != Feuille; w = w->nextInFocusChain())
        if (Feuille->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            ordre.append(w);

    auto *contenu = new QWidget;
    contenu->setObjectName(QStringLiteral("contenu"));
    contenu->resize(taille);
    const QObjectList enfants = Feuille->children();
    for (QObject *o : enfants) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow())
            continue;
        const QRect g = w->geometry();
        w->setParent(contenu);
        w->setGeometry(g);
    }
    auto *defilement = new QScrollArea(Feuille);
    defilement->setObjectName(QStringLiteral("defilement"));
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setWidget(contenu);
    defilement->setFocusPolicy(Qt::NoFocus);
    const int barre = defilement->verticalScrollBar()->sizeHint().width();
    const bool haute = taille.height() > place.height();
    const bool large = taille.width() + (haute ? barre : 0) > place.width();
    const QSize nouvelle(qMin(place.width(), taille.width() + (haute ? barre : 0)),
                         qMin(place.height(), taille.height() + (large ? barre : 0)));
    Feuille->setMinimumSize(0, 0);
    Feuille->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Feuille->setFixedSize(nouvelle);
    defilement->setGeometry(0, 0, nouvelle.width(), nouvelle.height());
    for (int i = 1; i < ordre.size(); ++i)
        QWidget::setTabOrder(ordre[i - 1], ordre[i]);
    // The control that gets the focus is brought into view, whole: ensureWidgetVisible() would
    // show only the text cursor of an entry box, leaving the box cut at the edge.
    QObject::connect(qApp, &QApplication::focusChanged, defilement, [defilement](QWidget *, QWidget *maintenant) {
        if (!maintenant || !defilement->widget() || !defilement->widget()->isAncestorOf(maintenant))
            return;
        const QRect r(maintenant->mapTo(defilement->widget(), QPoint(0, 0)), maintenant->size());
        defilement->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 8, r.height() / 2 + 8);
    });
}

} // namespace Graphique
