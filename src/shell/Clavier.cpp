#include "shell/Clavier.h"
#include "shell/EcranEtape.h"
#include "shell/a3_FrmLaBarAKo.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

namespace {

bool accepteTab(const QWidget *w)
{
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isEnabled() && w->isVisible();
}

// Tab in the open simulation: from the step screen to the bar and back, along the window's chain.
bool tabulerSimulation(QWidget *focus, bool suivant)
{
    a3_FrmLaBarAKo *barre = a3_FrmLaBarAKo::instance();
    if (!barre)
        return false;
    EcranEtape *ecran = barre->ecran();
    auto dedans = [&](const QWidget *w) { return barre->isAncestorOf(w) || (ecran && ecran->isAncestorOf(w)); };
    if (!dedans(focus))
        return false;
    QWidget *w = focus;
    do {
        w = suivant ? w->nextInFocusChain() : w->previousInFocusChain();
    } while (w != focus && !(dedans(w) && accepteTab(w)));
    if (w == focus)
        return false;
    w->setFocus(suivant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace

void Clavier::installer()
{
    static Clavier *filtre = nullptr;
    if (filtre || !qApp)
        return;
    filtre = new Clavier(qApp);
    qApp->installEventFilter(filtre);
}

bool Clavier::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Only the first delivery of a key, to the control that has the focus; none while a list is
    // open (the open list takes its keys).
    auto *focus = qobject_cast<QWidget *>(watched);
    if (!focus || focus->window()->focusWidget() != focus || QApplication::activePopupWidget())
        return false;
    auto *k = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;

    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (mods != Qt::NoModifier)
            return false;
        if (qobject_cast<QPushButton *>(focus) || qobject_cast<QToolButton *>(focus)) {
            auto *b = static_cast<QAbstractButton *>(focus);
            if (b->isEnabled())
                b->click();
            return true;
        }
        return false;
    case Qt::Key_Escape: {
        auto *dialogue = qobject_cast<QDialog *>(focus->window());
        // Qt's own boxes answer Escape themselves, with their cancel answer.
        if (!dialogue || qobject_cast<QMessageBox *>(dialogue) || qobject_cast<QInputDialog *>(dialogue))
            return false;
        dialogue->reject();
        return true;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        return tabulerSimulation(focus, k->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
    default:
        return false;
    }
}
