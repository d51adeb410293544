/*
 * Behaviour shared by every step screen: it builds the three foot buttons, loads a step, and moves
 * between steps through the navigation bar. Loading scrolls to the top, places the screen, fills
 * it, snapshots its entries, orders Tab and sets the focus. etatSaisies() turns the entry controls
 * into a text snapshot, taken after charger() and after each successful write; quitter() writes
 * only when the current snapshot differs from it. PctApres_Click raises m_versSuivante for the
 * length of enregistrer(), and m_enregistre while avancer() runs, so a quitter() called meanwhile
 * does not write a second time. Dialogs opened through ouvrirDialogue() call actualiser() when
 * they close.
 */
#include "shell/EcranEtape.h"
#include "shell/Dialogue.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "shell/Graphique.h"
#include "shell/Images.h"
#include "shell/Messages.h"
#include "shell/a1_FrmMDI.h"
#include "shell/a3_FrmLaBarAKo.h"
#include "shell/logic/Navigation.h"
#include "storage/Base.h"
#include "storage/VG.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace {

// Builds one 52-pixel auto-raise tool button with a 48-pixel icon. Its object name is what
// Graphique::PlacerEtape looks up to move it to its fixed place.
QToolButton *bouton(QWidget *parent, const char *nom, Images::Fleche f, const QString &bulle)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nom));
    b->setIcon(QIcon(Images::fleche(f)));
    b->setIconSize(QSize(48, 48));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(bulle);
    b->resize(52, 52);
    return b;
}

} // namespace

EcranEtape::EcranEtape(int index, QWidget *parent) : QWidget(parent), m_index(index)
{
    // The background is filled with the palette's window colour, so the MDI area behind the screen
    // does not show through.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Images::Fond);
    setPalette(pal);
    PctAvant = bouton(this, "PctAvant", Images::Fleche::Gauche, QStringLiteral("Étape précédente"));
    Imprimer = bouton(this, "Imprimer", Images::Fleche::Imprimante, QStringLiteral("Imprimer"));
    PctApres = bouton(this, "PctApres", Images::Fleche::Droite, QStringLiteral("Étape suivante"));
    connect(PctAvant, &QToolButton::clicked, this, &EcranEtape::PctAvant_Click);
    connect(PctApres, &QToolButton::clicked, this, &EcranEtape::PctApres_Click);
    connect(Imprimer, &QToolButton::clicked, this, &EcranEtape::Imprimer_Click);
}

void EcranEtape::load()
{
    // A step opens at its top, whatever the previous one was scrolled to.
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    auto enHaut = [sub] {
        if (sub && sub->mdiArea()) {
            sub->mdiArea()->horizontalScrollBar()->setValue(0);
            sub->mdiArea()->verticalScrollBar()->setValue(0);
        }
    };
    enHaut();
    // Placement comes before charger() fills the controls.
    Graphique::PlacerEtape(this);
    charger();
    // The snapshot is taken after charger(), so the values it loaded count as unchanged.
    m_etatCharge = etatSaisies();
    ordonnerTabulation();
    // Never null: premierChamp() falls back to the next-step arrow.
    QWidget *p = premierChamp();
    p->setFocus(Qt::OtherFocusReason);
    // A step with no field (the income statement, a budget) gives the focus to the next-step
    // arrow at its foot, and still opens at its top, where its title and figures start.
    if (p == PctApres)
        enHaut();
}

// Walks the focus chain once around, from this widget back to itself. It keeps the descendants
// that take Tab focus and have no focus proxy, and leaves out the three foot buttons by pointer.
// Disabled or hidden controls stay in the list.
QList<QWidget *> EcranEtape::champs() const
{
    QList<QWidget *> liste;
    const QWidget *boutons[] = {PctAvant, Imprimer, PctApres};
    for (QWidget *w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && !std::count(std::begin(boutons), std::end(boutons), w))
            liste.append(w);
    return liste;
}

void EcranEtape::ordonnerTabulation()
{
    // Reading order: the screen's own controls in the order the screen gave them, then the three
    // buttons at its foot, then the navigation bar's steps and "Retour au menu".
    QList<QWidget *> ordre = champs();
    ordre << PctAvant << Imprimer << PctApres;
    // The bar's controls are added only when the bar lives in the same top-level window as this
    // screen.
    if (a3_FrmLaBarAKo *barre = a3_FrmLaBarAKo::instance(); barre && barre->window() == window())
        ordre << barre->ordreTabulation();
    // Each pair is chained in turn. For [A, B, C], setTabOrder(A, B) runs, then setTabOrder(B, C),
    // so Tab follows the list.
    for (int i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
}

QWidget *EcranEtape::premierChamp() const
{
    // Disabled or hidden fields are skipped. With none left, the answer is the next-step arrow,
    // which load() uses to recognise a step with no field.
    for (QWidget *w : champs())
        if (w->isEnabled() && w->isVisibleTo(this))
            return w;
    return PctApres;
}

QLabel *EcranEtape::titre(const QString &texte, int x, int y, int largeur, double points)
{
    auto *l = new QLabel(texte, this);
    QFont f = Controles::police(points);
    f.setBold(true);
    l->setFont(f);
    // The height is one line of the bold font plus 6 pixels; the width is the caller's.
    l->setGeometry(x, y, largeur, QFontMetrics(f).height() + 6);
    return l;
}

void EcranEtape::PctAvant_Click() { reculer(); }

void EcranEtape::Imprimer_Click()
{
    // When a step prints nothing, no document comes back and the click stops here.
    if (const std::optional<Impression::Document> document = aImprimer())
        Impression::imprimer(this, *document);
}

void EcranEtape::PctApres_Click()
{
    // The flag is up only while enregistrer() runs, so versEtapeSuivante() is false for writes
    // made through quitter().
    m_versSuivante = true;
    const bool ecrit = enregistrer();
    m_versSuivante = false;
    if (!ecrit)
        return;
    // After a successful write, the written values become the reference for later change checks.
    m_etatCharge = etatSaisies();
    m_enregistre = true;
    avancer();
    m_enregistre = false;
}

bool EcranEtape::quitter()
{
    // Leaves without calling enregistrer() when nothing changed since the last fill or write, or
    // while the next-step arrow is already on its way.
    if (m_enregistre || etatSaisies() == m_etatCharge)
        return true;
    // A refused value keeps the user on the step and leaves the snapshot as it was, so the next
    // attempt to leave tries the write again.
    if (!enregistrer())
        return false;
    m_etatCharge = etatSaisies();
    return true;
}

// Each entry reads "objectName=value", in findChildren() order. Comparing two lists with ==
// therefore relies on that order and on the names staying the same between calls.
QStringList EcranEtape::etatSaisies() const
{
    QStringList etat;
    for (const QWidget *w : findChildren<QWidget *>()) {
        QString valeur;
        if (const auto *l = qobject_cast<const QLineEdit *>(w)) {
            if (qobject_cast<const QComboBox *>(l->parentWidget()))
                continue;   // the list's own box: the list tells its text
            valeur = l->text();
        } else if (const auto *c = qobject_cast<const QComboBox *>(w)) {
            // Both the index and the text are kept, so an editable list whose text changes while
            // its index stays the same still counts as changed. For example, index 2 showing "abc"
            // gives "2|abc".
            valeur = QString::number(c->currentIndex()) + QLatin1Char('|') + c->currentText();
        } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
            // Plain push buttons hold no entry.
            if (!b->isCheckable())
                continue;
            valeur = b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        } else if (const auto *p = qobject_cast<const QPlainTextEdit *>(w)) {
            valeur = p->toPlainText();
        } else if (const auto *t = qobject_cast<const QTextEdit *>(w)) {
            // Read-only text areas are left out: the user cannot change them.
            if (t->isReadOnly())
                continue;
            valeur = t->toPlainText();
        } else {
            continue;
        }
        etat << w->objectName() + QLatin1Char('=') + valeur;
    }
    return etat;
}

void EcranEtape::avancer()
{
    a3_FrmLaBarAKo *barre = a3_FrmLaBarAKo::instance();
    // The last step has no next one, so nothing is raised and nothing is opened.
    if (m_index + 1 >= Navigation::NombreEtapes)
        return;
    // The flag for the current project is raised through Action::executer. When that reports
    // failure, the step stays where it is.
    if (!Action::executer(a1_FrmMDI::instance(), [&] { Navigation::leverDrapeau(VG.PJT_id, m_index + 1); }))
        return;
    if (barre)
        barre->allerA(m_index + 1, m_index);
}

void EcranEtape::reculer()
{
    a3_FrmLaBarAKo *barre = a3_FrmLaBarAKo::instance();
    if (!barre)
        return;
    // From the first step, the bar's Command1_Click leads out of the steps instead of to a step
    // -1.
    if (m_index == 0) {
        barre->Command1_Click();
        return;
    }
    barre->allerA(m_index - 1, m_index);
}

void EcranEtape::ouvrirDialogue(Dialogue *dialogue)
{
    // charger() runs before adjustSize(), so the size fits the filled controls.
    dialogue->charger();
    // The dialog is parented to the main window when there is one, otherwise to this screen's
    // window. The Qt::Dialog flag keeps it a separate window.
    dialogue->setParent(a1_FrmMDI::instance() ? static_cast<QWidget *>(a1_FrmMDI::instance()) : window(), Qt::Dialog);
    dialogue->setWindowModality(Qt::WindowModal);
    // The dialog deletes itself once closed, so the caller must neither keep nor delete it after
    // this call.
    dialogue->setAttribute(Qt::WA_DeleteOnClose);
    // Connected before show(), so actualiser() runs on every way of closing.
    connect(dialogue, &QDialog::finished, this, [this] { actualiser(); });
    dialogue->adjustSize();
    // Shrinking to the screen comes first, so centring uses the final size.
    Graphique::TenirDansEcran(dialogue);
    Graphique::CentrerFenetre(dialogue);
    dialogue->show();
    // The focus on the dialog's first control that takes it, not on whatever Qt picked.
    for (QWidget *w = dialogue->nextInFocusChain(); w != dialogue; w = w->nextInFocusChain())
        if (dialogue->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isEnabled()
            && w->isVisibleTo(dialogue)) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
}
