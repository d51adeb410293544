/*
 * Builds and drives the navigation bar shown while a simulation is open: a bullet and a caption
 * for each step, plus a quit picture and its words. placer() sizes the bar's child window to the
 * zone's height and re-places the step screen beside it. A click or Enter on a step goes through
 * Image3_Click, which reads the project's flag and asks the shown step to quitter() before
 * afficherEtape swaps step screens through the main window. The hover handlers redraw bullets and
 * captions, and EtatSurvol keeps repeated pointer moves from redrawing everything.
 */
#include "shell/a3_FrmLaBarAKo.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "shell/EcranEtape.h"
#include "shell/Etapes.h"
#include "shell/Graphique.h"
#include "shell/Images.h"
#include "shell/Messages.h"
#include "shell/ZoneCliquable.h"
#include "shell/a1_FrmMDI.h"
#include "storage/Base.h"
#include "storage/VG.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QMouseEvent>

using Graphique::tw;

namespace {

// Set by each constructor; cleared only by the destructor of that same bar, so instance() can
// return null.
a3_FrmLaBarAKo *g_barre = nullptr;

// Sizes of the bullet pictures, in twips.
constexpr int PuceNormale = 600;
constexpr int PuceSurvol = 1125;
constexpr int GauchePuce = 120;

// Captions use 8.25 points, bold for the current step.
QFont policeLibelle(bool gras)
{
    QFont f = Controles::police(8.25);
    f.setBold(gras);
    return f;
}

// QLabel draws its text in the WindowText role, so setting that role recolours the text.
void colorer(QLabel *l, const QColor &c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

} // namespace

a3_FrmLaBarAKo::a3_FrmLaBarAKo(QWidget *parent) : QWidget(parent)
{
    g_barre = this;
    setObjectName(QStringLiteral("a3_FrmLaBarAKo"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    // Without setAutoFillBackground above, this teal Window colour would not be painted.
    pal.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(pal);
    // Needed so moves over the background reach mouseMoveEvent with no button held; that is what
    // resets the hover layout.
    setMouseTracking(true);

    Image9 = new QLabel(this);
    Image9->setObjectName(QStringLiteral("Image9"));
    Image9->setGeometry(tw(120), tw(120), tw(2560), tw(600));
    // The picture is made at the label's size, so the geometry must be set first.
    Image9->setPixmap(Images::titreBarre(Image9->size()));

    for (int i = 0; i < Navigation::NombreEtapes; ++i) {
        Image3[i] = new ZoneCliquable(this);
        Image3[i]->setObjectName(QStringLiteral("Image3(%1)").arg(i));
        Image3[i]->setAlignment(Qt::AlignCenter);
        Label3[i] = new ZoneCliquable(this);
        Label3[i]->setObjectName(QStringLiteral("Label3(%1)").arg(i));
        Label3[i]->setText(Navigation::libelle(i));
        Label3[i]->setWordWrap(true);
        Label3[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Each lambda captures its own copy of i, so every control reports its own step.
        connect(Image3[i], &ZoneCliquable::clic, this, [this, i] { Image3_Click(i); });
        connect(Label3[i], &ZoneCliquable::clic, this, [this, i] { Label3_Click(i); });
        connect(Image3[i], &ZoneCliquable::survol, this, [this, i] { Image3_MouseMove(i); });
        connect(Label3[i], &ZoneCliquable::survol, this, [this, i] { Label3_MouseMove(i); });
    }

    Command1 = new ZoneCliquable(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setPixmap(Images::bouton(Images::Bouton::Quitter, 32));
    Label6_12 = new ZoneCliquable(this);
    Label6_12->setObjectName(QStringLiteral("Label6(12)"));
    Label6_12->setText(QStringLiteral("Retour au menu"));
    Label6_12->setFont(policeLibelle(true));
    colorer(Label6_12, Qt::white);
    connect(Command1, &ZoneCliquable::clic, this, &a3_FrmLaBarAKo::Command1_Click);
    // Label6_12 is declared as a QLabel, so it is cast back to reach the clic signal.
    connect(static_cast<ZoneCliquable *>(Label6_12), &ZoneCliquable::clic, this, &a3_FrmLaBarAKo::Command1_Click);

    // With the keyboard, each step is reached by its caption, and the way back by its words.
    for (ZoneCliquable *image : Image3)
        image->setFocusPolicy(Qt::NoFocus);
    // The pictures take no focus, so Tab passes only through the captions and then "Retour au
    // menu".
    Command1->setFocusPolicy(Qt::NoFocus);
    const QList<QWidget *> ordre = ordreTabulation();
    for (int i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);

    // The layout is ready before load() is called, with step 0 marked as current.
    dispositionStandard(0);
}

QList<QWidget *> a3_FrmLaBarAKo::ordreTabulation() const
{
    QList<QWidget *> ordre;
    for (ZoneCliquable *libelle : Label3)
        ordre.append(libelle);
    ordre.append(Label6_12);
    return ordre;
}

a3_FrmLaBarAKo::~a3_FrmLaBarAKo()
{
    if (g_barre == this)
        g_barre = nullptr;
}

a3_FrmLaBarAKo *a3_FrmLaBarAKo::instance() { return g_barre; }

EcranEtape *a3_FrmLaBarAKo::ecran() const { return m_ecran; }

void a3_FrmLaBarAKo::placer()
{
    // Inside the zone, the child window is moved and resized rather than the bar itself.
    QWidget *cadre = parentWidget() ? parentWidget() : this;
    int hauteur = height();
    QPoint decalage;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(cadre); sub && sub->mdiArea()) {
        hauteur = sub->mdiArea()->viewport()->height();
        // Child window positions are viewport coordinates, so subtracting the scroll values puts
        // the bar at the scrolled content's origin.
        decalage = QPoint(sub->mdiArea()->horizontalScrollBar()->value(), sub->mdiArea()->verticalScrollBar()->value());
    }
    // "Retour au menu" below the last step, or at the foot of the bar when there is room. On a
    // screen too low for it, the bar grows past the foot of the main window, which then scrolls.
    const int haut = qMax(tw(9600), hauteur - tw(720));
    // 36 is the height of the quit picture, and 12 pixels are left below it.
    hauteur = qMax(hauteur, haut + 36 + 12);
    cadre->setGeometry(-decalage.x(), -decalage.y(), tw(Graphique::LargeurBarre), hauteur);
    Command1->setGeometry(tw(GauchePuce), haut, 36, 36);
    Label6_12->setGeometry(tw(840), haut, tw(1900), 36);
    // The step screen sits beside the bar, so it is re-placed whenever the bar is.
    if (m_ecran)
        Graphique::PlacerEtape(m_ecran);
}

void a3_FrmLaBarAKo::load()
{
    placer();
    // A new simulation starts on step 0, which afficherEtape below shows.
    indexprec = 0;
    Action::executer(a1_FrmMDI::instance(), [&] { Navigation::assurerProjet(VG.PJT_id); });
    dispositionStandard(0);
    afficherEtape(0);
}

void a3_FrmLaBarAKo::marquer(int i, bool courant)
{
    // Out-of-range indexes are ignored, so any index can be passed.
    if (i < 0 || i >= Navigation::NombreEtapes)
        return;
    Image3[i]->setPixmap(Images::puce(courant ? Images::Puce::Courante : Images::Puce::Normale, tw(PuceNormale)));
    Image3[i]->resize(tw(PuceNormale), tw(PuceNormale));
    Label3[i]->setFont(policeLibelle(courant));
    colorer(Label3[i], courant ? Qt::black : Qt::white);
}

void a3_FrmLaBarAKo::dispositionStandard(int courant)
{
    // Values are in twips. Each step sits 720 lower and its caption 120 below its bullet's top;
    // for example, step 3 has its bullet at 3000 and its caption at 3120.
    int hautPuce = 840, hautLibelle = 960;
    for (int i = 0; i < Navigation::NombreEtapes; ++i) {
        Image3[i]->setGeometry(tw(GauchePuce), tw(hautPuce), tw(PuceNormale), tw(PuceNormale));
        Label3[i]->setGeometry(tw(840), tw(hautLibelle), tw(1455), tw(540));
        marquer(i, i == courant);
        hautPuce += 720;
        hautLibelle += 720;
    }
}

void a3_FrmLaBarAKo::afficherEtape(int i)
{
    a1_FrmMDI *mdi = a1_FrmMDI::instance();
    // The old screen is unloaded before the new one is created. With no main window, the screen is
    // shown on its own.
    if (m_ecran && mdi)
        mdi->retirer(m_ecran);
    m_ecran = Etapes::creer(i);
    if (mdi) {
        mdi->ajouter(m_ecran, false)->show();
    } else {
        m_ecran->show();
    }
    m_ecran->load();
}

void a3_FrmLaBarAKo::Image3_Click(int Index)
{
    if (Index < 0 || Index >= Navigation::NombreEtapes)
        return;
    // A flag that cannot be read lets only the first step open.
    int drapeau = 0;
    Action::executer(a1_FrmMDI::instance(), [&] { drapeau = Navigation::lireDrapeau(VG.PJT_id); });
    // For example, a flag of 3 opens steps 0 to 3, and a click on step 4 does nothing.
    if (drapeau < Index)
        return;
    // The step shown keeps what was typed on it, even when it is the one reopened.
    if (m_ecran && !m_ecran->quitter())
        return;
    afficherEtape(Index);
    // Unmarking comes first, so a step that is reopened ends up marked.
    marquer(indexprec, false);
    marquer(Index, true);
    indexprec = Index;
}

void a3_FrmLaBarAKo::allerA(int index, int depuis)
{
    // The step asking is the one marked as left, whatever the bar last showed.
    indexprec = depuis;
    Image3_Click(index);
}

void a3_FrmLaBarAKo::Image3_MouseMove(int Index)
{
    // Moving again over the bullet that is already enlarged changes nothing.
    if (Index == IndexSurvol && EtatSurvol == 1)
        return;
    dispositionStandard(indexprec);
    // The hovered caption moves 400 twips right and 200 down. For Index 2, the next bullet lands
    // at tw(2280) plus tw(1120).
    Label3[Index]->move(Label3[Index]->x() + tw(400), Label3[Index]->y() + tw(200));
    if (Index + 1 < Navigation::NombreEtapes) {
        // The next step makes room for the larger bullet: its bullet 1120 below this one, its
        // caption 960 below this caption as just moved down, so that it stays level with its
        // bullet. Every later step keeps the usual spacing.
        int hautPuce = tw(840 + Index * 720) + tw(1120);
        int hautLibelle = Label3[Index]->y() + tw(960);
        for (int i = Index + 1; i < Navigation::NombreEtapes; ++i) {
            Image3[i]->move(Image3[i]->x(), hautPuce);
            Label3[i]->move(Label3[i]->x(), hautLibelle);
            hautPuce += tw(720);
            hautLibelle += tw(720);
        }
    }
    Image3[Index]->setPixmap(Images::puce(Images::Puce::SurvolPuce, tw(PuceSurvol)));
    Image3[Index]->resize(tw(PuceSurvol), tw(PuceSurvol));
    // The enlarged bullet overlaps its neighbours, so it is drawn above them.
    Image3[Index]->raise();
    Label3[Index]->setFont(policeLibelle(true));
    colorer(Label3[Index], Qt::white);
    EtatSurvol = 1;
    IndexSurvol = Index;
}

void a3_FrmLaBarAKo::Label3_MouseMove(int Index)
{
    if (EtatSurvol == 2)
        return;
    for (int i = 0; i < Navigation::NombreEtapes; ++i)
        marquer(i, i == indexprec);
    // Every step is reset to its marked state first, then the hovered one gets the caption-hover
    // bullet at its normal size.
    Image3[Index]->setPixmap(Images::puce(Images::Puce::SurvolTexte, tw(PuceNormale)));
    Label3[Index]->setFont(policeLibelle(true));
    colorer(Label3[Index], Qt::white);
    EtatSurvol = 2;
}

void a3_FrmLaBarAKo::Form_MouseMove()
{
    if (EtatSurvol == 3)
        return;
    // The usual layout comes back, with the step shown marked.
    dispositionStandard(indexprec);
    EtatSurvol = 3;
}

void a3_FrmLaBarAKo::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    Form_MouseMove();
}

void a3_FrmLaBarAKo::Command1_Click()
{
    a1_FrmMDI *mdi = a1_FrmMDI::instance();
    if (!mdi)
        return;
    // If the step refuses to be left, the simulation stays open.
    if (m_ecran && !m_ecran->quitter())
        return;
    mdi->fermerSimulation();
}
