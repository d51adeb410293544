/*
 * Shows the detail page of one contract kind in a fixed-size window. The page is a rich-text
 * QLabel taller than the window, and the window clips it. Scrolling moves the label upward by the
 * bar's value in twips, so bar value 0 shows the top of the page. afficher loads a page, widens
 * the bar's range if the text needs it, and always returns to the top. Wheel and scrolling keys
 * are routed to the bar through Controles helpers.
 */
#include "income/g1h_FrmCpteResContAid2.h"
#include "income/PagesContrats.h"
#include "shell/Controles.h"
#include "shell/Graphique.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

using Graphique::tw;

namespace {

constexpr int LargeurPage = 7500;    // twips
constexpr int HauteurPage = 10170;
constexpr int DefilementMax = 1000;  // the page is this much taller than the window
// 10170 − 1000 = 9170 twips of page are visible at once.
constexpr int HauteurVue = HauteurPage - DefilementMax;

} // namespace

g1h_FrmCpteResContAid2::g1h_FrmCpteResContAid2(QWidget *parent) : Dialogue(parent)
{
    setObjectName(QStringLiteral("g1h_FrmCpteResContAid2"));
    setWindowTitle(QStringLiteral("Contrats Aidés"));

    ImgContrat = new QLabel(this);
    ImgContrat->setObjectName(QStringLiteral("ImgContrat"));
    ImgContrat->setTextFormat(Qt::RichText);
    ImgContrat->setWordWrap(true);
    ImgContrat->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    ImgContrat->setAutoFillBackground(true);
    ImgContrat->setStyleSheet(QStringLiteral(
        "QLabel { background: white; color: #202020; border: 1px solid #9aa7b4; padding: 12px 22px 12px 22px; }"));
    ImgContrat->setFont(Controles::police(9));
    ImgContrat->setGeometry(0, 0, tw(LargeurPage), tw(HauteurPage));

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    const int largeurBarre = VScroll1->sizeHint().width();
    // The bar stands right of the page and is only as tall as the visible part.
    VScroll1->setGeometry(tw(LargeurPage), 0, largeurBarre, tw(HauteurVue));
    VScroll1->setRange(0, DefilementMax);
    VScroll1->setPageStep(900);
    VScroll1->setSingleStep(100);

    // The window is only as tall as the view, which hides the last 1000 twips of the page until
    // the user scrolls.
    setFixedSize(tw(LargeurPage) + largeurBarre, tw(HauteurVue));
    connect(VScroll1, &QScrollBar::valueChanged, this, &g1h_FrmCpteResContAid2::VScroll1_Change);
}

void g1h_FrmCpteResContAid2::afficher(int contrat)
{
    m_contrat = contrat;
    ImgContrat->setText(PagesContrats::detail(contrat));
    // The page keeps its height unless its text needs more (a larger font): the bar then
    // scrolls down to the text's foot.
    const int hauteur = std::max(tw(HauteurPage), ImgContrat->heightForWidth(tw(LargeurPage)));
    ImgContrat->resize(tw(LargeurPage), hauteur);
    // The page's overflow in pixels, times 15, becomes the bar's range. The range is never below
    // DefilementMax, so a page that fits its default height still scrolls its hidden 1000 twips.
    VScroll1->setMaximum(std::max(DefilementMax, (hauteur - tw(HauteurVue)) * 15));
    // setValue with the current value emits no valueChanged, so when the bar is already at 0 the
    // label is repositioned by a direct call.
    if (VScroll1->value() != 0)
        VScroll1->setValue(0);
    else
        VScroll1_Change(0);
}

// A negative offset slides the label up inside the window.
void g1h_FrmCpteResContAid2::VScroll1_Change(int valeur) { ImgContrat->move(0, -tw(valeur)); }

void g1h_FrmCpteResContAid2::placer()
{
    // 200 twips from the top of the screen's free area, 5000 from its left.
    if (QScreen *e = screen()) {
        const QRect libre = e->availableGeometry();
        // Example: with a free width of 1200 px, a 540 px window and CadreLargeur 16, x is at most
        // 644 px, and never below 0. This keeps the window and its frame on screen when tw(5000)
        // would overflow.
        move(libre.topLeft() + QPoint(std::min(tw(5000), std::max(0, libre.width() - width() - Graphique::CadreLargeur)), tw(200)));
    }
}

void g1h_FrmCpteResContAid2::keyPressEvent(QKeyEvent *event)
{
    // Keys the bar does not use go on to Dialogue's own handling.
    if (!Controles::defilerAuClavier(VScroll1, event))
        Dialogue::keyPressEvent(event);
}

// The wheel is always handed to the bar and never passed to the base class.
void g1h_FrmCpteResContAid2::wheelEvent(QWheelEvent *event) { Controles::defilerALaMolette(VScroll1, event); }
