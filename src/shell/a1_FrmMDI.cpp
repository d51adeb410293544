#include "shell/a1_FrmMDI.h"
#include "shell/Action.h"
#include "shell/Graphique.h"
#include "shell/Images.h"
#include "shell/Messages.h"
#include "shell/EcranEtape.h"
#include "shell/a3_FrmLaBarAKo.h"
#include "shell/a4_FrmLogoKo.h"
#include "shell/b2_FrmOuvrir.h"
#include "shell/b1_FrmDepart.h"
#include "shell/b3_FrmPresentation.h"
#include "shell/logic/Simulation.h"
#include "core/Dates.h"
#include "storage/Emplacement.h"
#include "storage/VG.h"

#include "shell/Clavier.h"
#include "shell/StyleProgramme.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QListView>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QThread>
#include <QToolButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QTimer>

using Graphique::tw;

namespace {
a1_FrmMDI *g_instance = nullptr;

// Two things the start screen waits for that belong to the whole process: the database driver,
// loaded from its plugin, and the list of the machine's fonts, which the first text drawn reads.
// They are made on other cores while the windows are built (Qt allows both from any thread);
// a window that needs one before it is ready waits for it inside Qt. Each has its own thread:
// the file is opened before the first text is measured, and the fonts take longest, so after
// one another the driver would hold back the fonts. Once per process.
QThread *g_prechargements[2] = {};

void precharger()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    g_prechargements[0] = QThread::create([] {
        QFontDatabase::families();
        // The first text measured (a window title, elided to its bar) also looks up the default
        // font's fallback fonts, which the process keeps for every thread (the font engines
        // themselves are each thread's own).
        QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Ventorel é"));
    });
    g_prechargements[1] = QThread::create([] {
        const QString nom = QStringLiteral("ventorel-prechargement");
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        QSqlDatabase::removeDatabase(nom);
    });
    for (QThread *t : g_prechargements)
        t->start();
}

// Escape pressed anywhere in `ecran` (a screen of the zone, not a dialog: Clavier closes those)
// runs `faire`, while `contexte` lives.
template <class Faire> void surEchap(QWidget *ecran, QObject *contexte, Faire faire)
{
    auto *echap = new QShortcut(QKeySequence(Qt::Key_Escape), ecran, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    QObject::connect(echap, &QShortcut::activated, contexte, faire);
}

void finirPrechargement()
{
    for (QThread *&t : g_prechargements) {
        if (t) {
            t->wait();
            delete t;
            t = nullptr;
        }
    }
}
} // namespace

a1_FrmMDI::a1_FrmMDI(const QString &cheminBase, QWidget *parent)
    : QMainWindow(parent), m_cheminBase(cheminBase.isEmpty() ? Emplacement::fichierParDefaut() : cheminBase)
{
    g_instance = this;
    precharger();
    StyleProgramme::installer();
    setObjectName(QStringLiteral("a1_FrmMDI"));
    setWindowTitle(QStringLiteral("Ventorel"));
    setWindowIcon(Images::icone());
    m_zone = new QMdiArea(this);
    m_zone->setObjectName(QStringLiteral("zone"));
    m_zone->setBackground(Images::Fond);
    // A screen larger than the window (a small display, a large scaling) scrolls, the
    // navigation bar with the step beside it.
    m_zone->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_zone->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_zone->viewport()->installEventFilter(this);
    setCentralWidget(m_zone);
    resize(1024, 768);
    Clavier::installer();
    // The control that gets the focus is scrolled into view. The focus given back when the
    // window is activated (it comes from no control) leaves the view where it is: a step with
    // no field stays at its top, its next-step arrow focused below.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *avant, QWidget *maintenant) {
        if (avant)
            montrer(maintenant);
    });
}

void a1_FrmMDI::montrer(QWidget *w)
{
    // A control only: a screen or its frame, activated by a click anywhere on it, stays where the
    // user scrolled it.
    if (!w || !m_zone->viewport()->isAncestorOf(w) || w->window() != this || qobject_cast<QMdiSubWindow *>(w)
        || qobject_cast<QMdiSubWindow *>(w->parentWidget()))
        return;
    // Nor does a click: what is clicked is in view, and a press that gives the focus to the bar
    // (its first step) must not move the step under the pointer before the button is released.
    if (QApplication::mouseButtons() != Qt::NoButton)
        return;
    const QRect r(w->mapTo(m_zone->viewport(), QPoint(0, 0)), w->size());
    const QRect vue = m_zone->viewport()->rect();
    const int marge = 8;
    int dx = 0, dy = 0;
    if (r.bottom() + marge > vue.bottom())
        dy = r.bottom() + marge - vue.bottom();
    if (r.top() - marge - dy < vue.top())
        dy = r.top() - marge - vue.top();
    if (r.right() + marge > vue.right())
        dx = r.right() + marge - vue.right();
    if (r.left() - marge - dx < vue.left())
        dx = r.left() - marge - vue.left();
    if (dx)
        m_zone->horizontalScrollBar()->setValue(m_zone->horizontalScrollBar()->value() + dx);
    if (dy)
        m_zone->verticalScrollBar()->setValue(m_zone->verticalScrollBar()->value() + dy);
}

a1_FrmMDI::~a1_FrmMDI()
{
    // The screens closing below move the focus; by then this is no longer a main window.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    finirPrechargement();
    if (g_instance == this)
        g_instance = nullptr;
}

a1_FrmMDI *a1_FrmMDI::instance() { return g_instance; }
a4_FrmLogoKo *a1_FrmMDI::logo() const { return m_logo; }
b1_FrmDepart *a1_FrmMDI::depart() const { return m_depart; }
b3_FrmPresentation *a1_FrmMDI::presentation() const { return m_presentation; }
b2_FrmOuvrir *a1_FrmMDI::liste() const { return m_liste; }
a3_FrmLaBarAKo *a1_FrmMDI::barre() const { return m_barre; }

QMdiSubWindow *a1_FrmMDI::ajouter(QWidget *ecran, bool titre)
{
    Qt::WindowFlags flags = titre ? (Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                                  : (Qt::SubWindow | Qt::FramelessWindowHint);
    ecran->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow *sub = m_zone->addSubWindow(ecran, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(ecran->windowTitle());
    sub->setWindowIcon(windowIcon());
    return sub;
}

void a1_FrmMDI::retirer(QWidget *ecran)
{
    if (!ecran)
        return;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(ecran->parentWidget())) {
        m_zone->removeSubWindow(sub);
        sub->hide();
        sub->deleteLater();
    }
    ecran->hide();
    ecran->deleteLater();
}

void a1_FrmMDI::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_demarre) {
        m_demarre = true;
        demarrer();
    }
}

void a1_FrmMDI::demarrer()
{
    afficherLogo();
    // Opened with the day's copy taken (the file checked first) and an older file brought up to date.
    m_ouverture = Base::ouvrirAuDemarrage(m_cheminBase, QDate::currentDate());
    if (m_ouverture.etat == Base::Etat::Endommagee) {
        // Nothing was written to it and no copy taken of it. The most recent sound copy is
        // offered; refused, or none, the program goes no further, as for any file it refuses.
        // The copy put in place is not copied again: "sauvegardes" holds it already.
        if (!Action::proposerSauvegarde(this, m_ouverture.chemin, m_ouverture.detail, Action::Moment::Demarrage,
                                        &m_ouverture))
            return;
    }
    switch (m_ouverture.etat) {
    case Base::Etat::Ouverte:
    case Base::Etat::Creee:
        afficherDepart();
        if (!m_ouverture.avertissement.isEmpty())
            Messages::information(this, QStringLiteral("Attention !"), m_ouverture.avertissement,
                                  Messages::Icone::Avertissement);
        break;
    case Base::Etat::EchecCreation:
        // The schema could not be created: the report is shown, then the start screen as usual.
        Messages::information(this, QStringLiteral("Message"), Base::messageOuverture(m_ouverture),
                              Messages::Icone::Critique);
        afficherDepart();
        break;
    case Base::Etat::DejaOuverte:
        // Another copy holds the file: this one has nothing to show, so it ends once told.
        Messages::information(this, QStringLiteral("Attention !"), Base::messageOuverture(m_ouverture),
                              Messages::Icone::Avertissement);
        QTimer::singleShot(0, this, &QWidget::close);
        break;
    default:
        Messages::information(this, QStringLiteral("Attention !"), Base::messageOuverture(m_ouverture),
                              Messages::Icone::Avertissement);
        break;
    }
}

void a1_FrmMDI::afficherLogo()
{
    if (!m_logo) {
        m_logo = new a4_FrmLogoKo;
        ajouter(m_logo, false)->show();
    }
    placer();
}

void a1_FrmMDI::afficherDepart()
{
    if (!m_depart) {
        m_depart = new b1_FrmDepart;
        ajouter(m_depart, true)->show();
    }
    placer();
    m_depart->parentWidget()->raise();
}

void a1_FrmMDI::afficherPresentation()
{
    if (!m_presentation) {
        m_presentation = new b3_FrmPresentation;
        ajouter(m_presentation, false)->show();
        // Escape goes back, as "Retour" does.
        surEchap(m_presentation, this, [this] { fermerPresentation(); });
    }
    placer();
    m_presentation->parentWidget()->raise();
}

void a1_FrmMDI::fermerPresentation()
{
    const bool ouverte = m_presentation != nullptr;
    retirer(m_presentation);
    m_presentation = nullptr;
    if (!ouverte)
        return;
    // Back to what was under the presentation: the simulation list stays over the logo, and the
    // start screen (or the list) has the focus.
    if (m_liste) {
        m_liste->parentWidget()->raise();
        m_zone->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(m_liste->parentWidget()));
        m_liste->LstPjt->setFocus();
    } else {
        focaliserDepart();
    }
}

void a1_FrmMDI::focaliserDepart()
{
    if (!m_depart || !m_depart->isVisible())
        return;
    m_depart->parentWidget()->raise();
    m_zone->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(m_depart->parentWidget()));
    m_depart->CmdNewPjt->setFocus();
}

void a1_FrmMDI::afficherListe()
{
    if (!m_liste) {
        m_liste = new b2_FrmOuvrir;
        QMdiSubWindow *sub = ajouter(m_liste, true);
        // A title bar with the icon and the close button (which needs the system menu), and
        // neither minimise nor maximise: the list has no cancel button, so this is the way back.
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint);
        sub->show();
        m_liste->load();
        // Escape closes it as its close button does; either way the start screen takes the
        // keyboard back (unless a simulation was opened from the list, which removes both).
        surEchap(m_liste, sub, [sub] { sub->close(); });
        connect(m_liste, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, [this] { focaliserDepart(); }); });
    }
    m_liste->parentWidget()->raise();
    m_liste->LstPjt->setFocus();
}

void a1_FrmMDI::ouvrirSimulation()
{
    fermerPresentation();
    retirer(m_liste);
    retirer(m_depart);
    retirer(m_logo);
    m_liste = nullptr;
    m_depart = nullptr;
    m_logo = nullptr;
    if (m_barre) {
        if (EcranEtape *e = m_barre->ecran())
            retirer(e);
        retirer(m_barre);
    }
    m_zone->horizontalScrollBar()->setValue(0);
    m_zone->verticalScrollBar()->setValue(0);
    m_barre = new a3_FrmLaBarAKo;
    ajouter(m_barre, false)->show();
    m_barre->load();
    nommerSimulation();
}

void a1_FrmMDI::nommerSimulation()
{
    // The caption names the simulation open, however it was opened.
    Simulation::Resume r;
    Action::executer(this, [&] { r = Simulation::resume(VG.PJT_id); });
    if (!r.existe) {
        setWindowTitle(QStringLiteral("Ventorel"));
        return;
    }
    setWindowTitle(QStringLiteral("Projet ") + r.nom + QStringLiteral(", créé le ") + Dates::texte(r.date));
}

void a1_FrmMDI::fermerSimulation()
{
    m_zone->horizontalScrollBar()->setValue(0);
    m_zone->verticalScrollBar()->setValue(0);
    if (m_barre) {
        if (EcranEtape *e = m_barre->ecran())
            retirer(e);
        retirer(m_barre);
        m_barre = nullptr;
    }
    setWindowTitle(QStringLiteral("Ventorel"));
    afficherLogo();
    afficherDepart();
}

void a1_FrmMDI::reprendreAuDepart()
{
    retirer(m_liste);
    m_liste = nullptr;
    retirer(m_presentation);
    m_presentation = nullptr;
    fermerSimulation();
}

void a1_FrmMDI::closeEvent(QCloseEvent *event)
{
    // Closing the program keeps what was typed on the step shown, as leaving it by the bar does.
    // A file moved, replaced or found damaged takes nothing more: once the user has been told
    // (and asked to close Ventorel), the window closes, whatever the step would refuse.
    if (m_barre) {
        if (EcranEtape *e = m_barre->ecran(); e && Action::executer(this, [] {}) && !e->quitter()
                                              && !Base::fichierPerdu() && !Base::fichierEndommage()) {
            event->ignore();
            return;
        }
    }
    Base::rendreEspace();
    QMainWindow::closeEvent(event);
}

bool a1_FrmMDI::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_zone->viewport() && event->type() == QEvent::Resize)
        placer();
    return QMainWindow::eventFilter(watched, event);
}

void a1_FrmMDI::placer()
{
    const QSize zone = m_zone->viewport()->size();
    int basLogo = 0;
    if (m_logo) {
        QWidget *cadre = m_logo->parentWidget();
        cadre->setGeometry(qMax(0, zone.width() / 2 - tw(4300)), qMax(0, zone.height() / 2 - tw(1447)), tw(8445), tw(2925));
        basLogo = cadre->geometry().bottom();
    }
    if (m_depart) {
        QWidget *cadre = m_depart->parentWidget();
        const QSize taille = cadre->sizeHint().expandedTo(m_depart->size());
        const int haut = qMin(basLogo + tw(300), qMax(0, zone.height() - taille.height()));
        cadre->move(qMax(0, zone.width() / 2 - cadre->width() / 2), qMax(0, haut));
    }
    if (m_presentation)
        m_presentation->placer();
    if (m_barre)
        m_barre->placer();
}
