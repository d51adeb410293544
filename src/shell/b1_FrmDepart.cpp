/*
 * Builds the start screen: four icon buttons, each with a label beside it, made in one loop from a
 * table of rows, plus a separator line above the last row. A click on "open" or "presentation"
 * asks the main window (a1_FrmMDI::instance) to show that screen, and "quit" ends the application.
 * Creating a simulation asks for its name, checks it, creates the rows, opens their context by
 * PJT_id and only then tells the main window to open the simulation. Each step runs through
 * Action::executer, and any failed step stops the creation.
 */
#include "shell/b1_FrmDepart.h"
#include "core/Dates.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "shell/Graphique.h"
#include "shell/Images.h"
#include "shell/Messages.h"
#include "shell/a1_FrmMDI.h"
#include "shell/logic/Simulation.h"
#include "storage/VG.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace {

// The font of the labels beside the buttons, 14.25 points.
QFont policeDepart()
{
    QFont f = Controles::police(14.25);
    return f;
}

} // namespace

b1_FrmDepart::b1_FrmDepart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("b1_FrmDepart"));
    setWindowTitle(QStringLiteral("Ventorel"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(236, 240, 244));
    setPalette(pal);

    const int largeur = Graphique::tw(8445);
    // Rows at y 18, 76, 134 and 212 with 48-pixel buttons end at 260, inside the fixed height of
    // 276.
    setFixedSize(largeur, 276);

    // One row: where to store the button, its object name, the text used both as tooltip and
    // label, its icon, and its top.
    struct Ligne { QToolButton **bouton; const char *nom; const char *texte; Images::Bouton image; int y; };
    const Ligne lignes[] = {
        {&CmdNewPjt, "CmdNewPjt", "Créer une nouvelle simulation", Images::Bouton::Nouveau, 18},
        {&CmdOpenPjt, "CmdOpenPjt", "Ouvrir une simulation existante", Images::Bouton::Ouvrir, 76},
        {&CmdPresentVentorel, "CmdPresentVentorel", "Rapide présentation de Ventorel", Images::Bouton::Presentation, 134},
        {&CmdClose, "CmdClose", "Quitter l'application", Images::Bouton::Quitter, 212},
    };
    for (const Ligne &l : lignes) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(l.nom));
        b->setIcon(Images::bouton(l.image, 44));
        b->setIconSize(QSize(44, 44));
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setToolTip(QString::fromUtf8(l.texte));
        // The button is stored into its public member through the row's pointer, so that the
        // connections below find all four.
        b->setGeometry(60, l.y, 48, 48);
        *l.bouton = b;

        auto *lbl = new QLabel(QString::fromUtf8(l.texte), this);
        lbl->setFont(policeDepart());
        lbl->setGeometry(124, l.y, largeur - 140, 48);
        lbl->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        // The label is the button's buddy, so a mnemonic in the label would reach the button.
        lbl->setBuddy(b);
    }
    auto *ligne = new QFrame(this);
    ligne->setObjectName(QStringLiteral("Line1"));
    ligne->setFrameShape(QFrame::HLine);
    ligne->setFrameShadow(QFrame::Sunken);
    // At y 195 the line falls between the presentation row (134 to 182) and the quit row (212).
    ligne->setGeometry(40, 195, largeur - 80, 2);

    // The lambda drops the bool that CmdNewPjt_Click returns.
    connect(CmdNewPjt, &QToolButton::clicked, this, [this] { CmdNewPjt_Click(); });
    connect(CmdOpenPjt, &QToolButton::clicked, this, &b1_FrmDepart::CmdOpenPjt_Click);
    connect(CmdPresentVentorel, &QToolButton::clicked, this, &b1_FrmDepart::CmdPresentVentorel_Click);
    connect(CmdClose, &QToolButton::clicked, this, &b1_FrmDepart::CmdClose_Click);
}

bool b1_FrmDepart::CmdNewPjt_Click()
{
    // Taken before the name dialog, so the date is that of the day the command began, even if the
    // dialog is left open past midnight.
    const QDate jour = QDate::currentDate();
    QWidget *mdi = a1_FrmMDI::instance();
    const auto saisie = Messages::saisirTexte(mdi, QStringLiteral("Nouvelle simulation"), QStringLiteral("Nom du projet : "));
    // Cancelling the dialog, or giving a name that is blank once trimmed, creates nothing and
    // shows no message.
    if (!saisie)
        return false;
    const QString nom = saisie->trimmed();
    if (nom.isEmpty())
        return false;
    // The length is checked after trimming, so spaces at either end do not count towards the
    // limit.
    if (nom.size() > Simulation::longueurNomMax()) {
        Messages::information(mdi, QStringLiteral("Attention !"),
                              QStringLiteral("Le nom du projet ne peut pas dépasser %1 caractères. Aucune simulation n'a été créée.")
                                  .arg(Simulation::longueurNomMax()),
                              Messages::Icone::Avertissement);
        return false;
    }

    Simulation::Identifiants ids;
    // ids is filled by reference only if creer completes; on failure the caller sees false and a
    // warning.
    if (!Action::executer(mdi, [&] { ids = Simulation::creer(nom, jour); })) {
        Messages::information(mdi, QStringLiteral("Attention !"),
                              QStringLiteral("La simulation n'a pas pu être créée ; rien n'a été enregistré."),
                              Messages::Icone::Avertissement);
        return false;
    }
    // The new simulation is opened as one opened from the list: every identifier from its rows.
    bool ouverte = false;
    // Stops both when opening fails and when ouvrirContexte reports that the simulation is not
    // found; VG is then emptied, so nothing of the half-opened context is left behind.
    if (!Action::executer(mdi, [&] { ouverte = Simulation::ouvrirContexte(ids.PJT_id); }) || !ouverte) {
        VG.vider();
        return false;
    }
    // The main window may be missing; the simulation is then created and opened but not shown.
    if (auto *fenetre = a1_FrmMDI::instance())
        fenetre->ouvrirSimulation();   // which names the new simulation in the caption
    return true;
}

void b1_FrmDepart::CmdOpenPjt_Click()
{
    if (auto *fenetre = a1_FrmMDI::instance())
        fenetre->afficherListe();
}

void b1_FrmDepart::CmdPresentVentorel_Click()
{
    if (auto *fenetre = a1_FrmMDI::instance())
        fenetre->afficherPresentation();
}

void b1_FrmDepart::CmdClose_Click()
{
    // Quits the event loop, which closes every window.
    QApplication::quit();
}
