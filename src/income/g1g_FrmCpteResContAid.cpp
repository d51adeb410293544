/*
 * Builds the "Contrats Aidés" comparison dialog: a grid with one heading row and one row per
 * contract kind taken from PagesContrats, each row ending in a "Détails" button. Clicking a button
 * passes the row index to Details_Click, which records the page's file in Fichier and shows that
 * page in a single viewer window. The viewer is created on the first click and reused while it
 * stays open. Because it deletes itself on close and is held through a QPointer, the next click
 * after a close builds a new one.
 */
#include "income/g1g_FrmCpteResContAid.h"
#include "income/PagesContrats.h"
#include "income/g1h_FrmCpteResContAid2.h"
#include "shell/Controles.h"
#include "shell/Graphique.h"
#include "shell/Images.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using Graphique::tw;

namespace {

// Sizes in twips, turned into pixels by tw. The table widget and the dialog are both sized from
// them, less 8 pixels.
constexpr int Largeur = 14355;   // twips
constexpr int Hauteur = 9945;

// Makes one table cell. Heading cells are bold white on a dark background. Body cells are white
// with a rule beneath, and the first column is also bold. The label has no parent until the grid
// takes it.
QLabel *cellule(const QString &texte, bool entete, bool premiere)
{
    auto *l = new QLabel(texte);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont f = Controles::police(8.25, entete || premiere);
    l->setFont(f);
    l->setStyleSheet(entete ? QStringLiteral("QLabel { background: #1f3a60; color: white; padding: 4px; }")
                            : QStringLiteral("QLabel { background: white; color: #202020; padding: 4px; "
                                             "border-bottom: 1px solid #9aa7b4; }"));
    return l;
}

} // namespace

g1g_FrmCpteResContAid::g1g_FrmCpteResContAid(QWidget *parent) : Dialogue(parent)
{
    setObjectName(QStringLiteral("g1g_FrmCpteResContAid"));
    setWindowTitle(QStringLiteral("Contrats Aidés"));

    ImgTabCont = new QWidget(this);
    ImgTabCont->setObjectName(QStringLiteral("ImgTabCont"));
    ImgTabCont->setGeometry(0, 0, tw(Largeur) - 8, tw(Hauteur) - 8);
    ImgTabCont->setAutoFillBackground(true);
    QPalette pal = ImgTabCont->palette();
    pal.setColor(QPalette::Window, Images::Fond);
    ImgTabCont->setPalette(pal);
    auto *grille = new QGridLayout(ImgTabCont);
    grille->setContentsMargins(8, 8, 8, 8);
    grille->setHorizontalSpacing(1);
    grille->setVerticalSpacing(1);
    const char *entetes[] = {"Type de contrat", "Personnes concernées", "Rémunération minimale",
                             "Avantages pour l'employeur", ""};
    // The fifth heading is empty because it stands above the button column.
    for (int j = 0; j < 5; ++j)
        grille->addWidget(cellule(QString::fromUtf8(entetes[j]), true, false), 0, j);
    // Pointers to the member fields, so the loop can store each button it creates. The order must
    // match noms and the contract indices of PagesContrats. Both arrays have seven entries, so
    // NombreContrats must not exceed seven.
    QPushButton **boutons[] = {&CmdCIRMA, &CmdAvenir, &CmdCIE, &CmdCAE, &CmdJeune, &CmdProf, &CmdApprenti};
    const char *noms[] = {"CmdCIRMA", "CmdAvenir", "CmdCIE", "CmdCAE", "CmdJeune", "CmdProf", "CmdApprenti"};
    for (int i = 0; i < PagesContrats::NombreContrats; ++i) {
        const PagesContrats::Ligne l = PagesContrats::ligne(i);
        grille->addWidget(cellule(PagesContrats::nom(i), false, true), i + 1, 0);
        grille->addWidget(cellule(l.publics, false, false), i + 1, 1);
        grille->addWidget(cellule(l.remuneration, false, false), i + 1, 2);
        grille->addWidget(cellule(l.avantages, false, false), i + 1, 3);
        auto *b = new QPushButton(QStringLiteral("Détails"));
        b->setObjectName(QLatin1String(noms[i]));
        b->setAutoDefault(false);
        b->setToolTip(QStringLiteral("Détails sur : ") + PagesContrats::nom(i));
        grille->addWidget(b, i + 1, 4, Qt::AlignCenter);
        *boutons[i] = b;
        // i is captured by value, so each button reports its own row.
        connect(b, &QPushButton::clicked, this, [this, i] { Details_Click(i); });
    }
    // The four text columns share the width 16:30:22:30. The button column gets no stretch and
    // keeps its natural width.
    grille->setColumnStretch(0, 16);
    grille->setColumnStretch(1, 30);
    grille->setColumnStretch(2, 22);
    grille->setColumnStretch(3, 30);
    grille->setColumnStretch(4, 0);
    for (int i = 1; i <= PagesContrats::NombreContrats; ++i)
        grille->setRowStretch(i, 1);

    // Same size as ImgTabCont, so the table fills the dialog exactly.
    setFixedSize(tw(Largeur) - 8, tw(Hauteur) - 8);
}

void g1g_FrmCpteResContAid::placer()
{
    // 200 twips from the top-left corner of the screen's free area.
    if (QScreen *e = screen())
        move(e->availableGeometry().topLeft() + QPoint(tw(200), tw(200)));
}

void g1g_FrmCpteResContAid::Details_Click(int contrat)
{
    // Updated on every click, even when the viewer already exists.
    Fichier = PagesContrats::fichier(contrat);
    // Null both before the first click and after the viewer has been closed, since
    // WA_DeleteOnClose deletes it and QPointer then clears itself.
    if (!m_visionneuse) {
        m_visionneuse = new g1h_FrmCpteResContAid2(this);
        m_visionneuse->setAttribute(Qt::WA_DeleteOnClose);
        // Window-modal: this dialog takes no input while the viewer is open.
        m_visionneuse->setWindowModality(Qt::WindowModal);
    }
    m_visionneuse->afficher(contrat);
    Graphique::TenirDansEcran(m_visionneuse);
    // Placed before it is first shown, so that the window manager puts its frame there.
    if (!m_visionneuse->isVisible())
        m_visionneuse->placer();
    // raise and activateWindow bring an already open viewer to the front when another button is
    // clicked.
    m_visionneuse->show();
    m_visionneuse->raise();
    m_visionneuse->activateWindow();
}
