/*
 * Builds the page viewer: six rich-text pages from PagesGuide, each created at the dialog's
 * origin, hidden and disabled, plus a scroll bar and a "Suite" button. ouvrir closes every other
 * page, shows the chosen one, enables "Suite" only for the ACCRE and EDEN pages, and brings
 * scrolling back to 0. VScroll1_Change slides the open page up by the scroll value and moves
 * "Suite" by the same amount, keeping it just below the page's foot. Sizes are kept in twips and
 * converted with tw everywhere.
 */
#include "profile/c4_FrmQuiSuisJe4.h"
#include "profile/PagesGuide.h"
#include "shell/Controles.h"
#include "shell/Graphique.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QKeyEvent>
#include <QWheelEvent>

using Graphique::tw;

namespace {

constexpr int LargeurPage = 9255;     // twips
constexpr int HauteurPage = 11640;
constexpr int HauteurVue = 8300;      // the visible part of a page, scroll bar at 0
// At the maximum, the page top is at -4000 twips and the view covers 4000 to 12300. That includes
// the page foot at 11640 and the top of "Suite" at 11740.
constexpr int DefilementMax = 4000;

QLabel *creerPage(QWidget *parent, const char *nom, PagesGuide::Page p)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(nom));
    l->setTextFormat(Qt::RichText);
    l->setText(PagesGuide::texte(p));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral(
        "QLabel { background: white; color: #202020; border: 1px solid #9aa7b4; padding: 16px 30px 16px 30px; }"));
    QFont f = Controles::police(9.75);
    l->setFont(f);
    // Every page has the full page size at the same spot. Only the open one is shown.
    l->setGeometry(0, 0, tw(LargeurPage), tw(HauteurPage));
    l->hide();
    // Hidden plus disabled is the closed state that ouverte tests; fermer sets the same pair.
    l->setEnabled(false);
    return l;
}

} // namespace

c4_FrmQuiSuisJe4::c4_FrmQuiSuisJe4(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("c4_FrmQuiSuisJe4"));
    setWindowTitle(QStringLiteral("Subvention"));

    PctACCRE1 = creerPage(this, "PctACCRE1", PagesGuide::Page::ACCRE1);
    PctACCRE2 = creerPage(this, "PctACCRE2", PagesGuide::Page::ACCRE2);
    PctEDEN1 = creerPage(this, "PctEDEN1", PagesGuide::Page::EDEN1);
    PctEDEN2 = creerPage(this, "PctEDEN2", PagesGuide::Page::EDEN2);
    PctINNOV = creerPage(this, "PctINNOV", PagesGuide::Page::INNOV);
    PctANVAR = creerPage(this, "PctANVAR", PagesGuide::Page::ANVAR);

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    const int largeurBarre = VScroll1->sizeHint().width();
    // The bar stands to the right of the page column and is as tall as the view.
    VScroll1->setGeometry(tw(LargeurPage), 0, largeurBarre, tw(HauteurVue));
    VScroll1->setRange(0, DefilementMax);
    VScroll1->setPageStep(1000);
    VScroll1->setSingleStep(100);

    CmdSuite = new QPushButton(QStringLiteral("Suite"), this);
    CmdSuite->setObjectName(QStringLiteral("CmdSuite"));
    CmdSuite->resize(110, 28);
    // Centred on the page width, 100 twips below the page foot, so it is out of view until the
    // page is scrolled down.
    CmdSuite->move(tw(LargeurPage) / 2 - CmdSuite->width() / 2, tw(HauteurPage + 100));
    CmdSuite->setEnabled(false);
    CmdSuite->show();

    setFixedSize(tw(LargeurPage) + largeurBarre, tw(HauteurVue));

    connect(VScroll1, &QScrollBar::valueChanged, this, &c4_FrmQuiSuisJe4::VScroll1_Change);
    connect(CmdSuite, &QPushButton::clicked, this, &c4_FrmQuiSuisJe4::CmdSuite_Click);
}

QList<QLabel *> c4_FrmQuiSuisJe4::pages() const
{
    return {PctACCRE1, PctACCRE2, PctEDEN1, PctEDEN2, PctINNOV, PctANVAR};
}

bool c4_FrmQuiSuisJe4::ouverte(const QLabel *page) const { return page->isEnabled() && !page->isHidden(); }

QLabel *c4_FrmQuiSuisJe4::pageOuverte() const
{
    for (QLabel *p : pages())
        if (ouverte(p))
            return p;
    return nullptr;
}

void c4_FrmQuiSuisJe4::fermer(QLabel *page)
{
    page->hide();
    page->setEnabled(false);
}

void c4_FrmQuiSuisJe4::ouvrir(QLabel *page)
{
    // One page at a time: the scheme just chosen is the one shown and scrolled.
    for (QLabel *p : pages())
        if (p != page)
            fermer(p);
    page->setEnabled(true);
    page->show();
    // Kept beneath its siblings, so the page sits under the bar and the button.
    page->lower();
    CmdSuite->setEnabled(page == PctACCRE1 || page == PctACCRE2 || page == PctEDEN1 || page == PctEDEN2);
    CmdSuite->show();
    // setValue does not emit valueChanged when the value is unchanged, so at 0 the handler is
    // called directly to place the page and "Suite".
    if (VScroll1->value() != 0)
        VScroll1->setValue(0);
    else
        VScroll1_Change(0);
}

void c4_FrmQuiSuisJe4::VScroll1_Change(int valeur)
{
    if (QLabel *p = pageOuverte())
        p->move(0, -tw(valeur));
    CmdSuite->move(CmdSuite->x(), tw(HauteurPage + 100 - valeur));
}

void c4_FrmQuiSuisJe4::CmdSuite_Click()
{
    // "Suite" toggles ACCRE1 with ACCRE2 and EDEN1 with EDEN2. For any other page, or none, it
    // does nothing.
    if (ouverte(PctACCRE1))
        ouvrir(PctACCRE2);
    else if (ouverte(PctACCRE2))
        ouvrir(PctACCRE1);
    else if (ouverte(PctEDEN1))
        ouvrir(PctEDEN2);
    else if (ouverte(PctEDEN2))
        ouvrir(PctEDEN1);
    else
        return;
    VScroll1->setValue(0);
    CmdSuite->show();
}

void c4_FrmQuiSuisJe4::keyPressEvent(QKeyEvent *event)
{
    // Keys that do not scroll fall through to QDialog, so Escape still closes the viewer.
    if (!Controles::defilerAuClavier(VScroll1, event))
        QDialog::keyPressEvent(event);
}

void c4_FrmQuiSuisJe4::wheelEvent(QWheelEvent *event) { Controles::defilerALaMolette(VScroll1, event); }
