/*
 * Builds the "Subventions" dialog: four rows, each pairing a scheme's text with a button drawn by
 * iconePage, and a close button below them. Each button obtains the single page viewer through
 * ouvrirVisionneuse and asks it to open that scheme's first page. The viewer is created on first
 * use and tracked with a QPointer. done closes the viewer, if one is open, before the dialog
 * itself finishes.
 */
#include "profile/c3_FrmQuiSuisJe3.h"
#include "profile/c4_FrmQuiSuisJe4.h"
#include "shell/Controles.h"
#include "shell/Graphique.h"
#include "shell/Images.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>

namespace {

// The picture of the buttons: a sheet of paper with lines of text and a folded corner.
QIcon iconePage()
{
    // A 40-pixel transparent square. The sheet runs from x 9 to 32 and y 3 to 37, with its
    // top-right corner cut from (25, 3) to (32, 10).
    const int c = 40;
    QPixmap pm(c, c);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath feuille;
    feuille.moveTo(9, 3);
    feuille.lineTo(25, 3);
    feuille.lineTo(32, 10);
    feuille.lineTo(32, 37);
    feuille.lineTo(9, 37);
    feuille.closeSubpath();
    p.setPen(QPen(Images::Encre, 2));
    p.setBrush(Qt::white);
    p.drawPath(feuille);
    // These two strokes draw the fold as an L inside the cut corner.
    p.drawLine(QPointF(25, 3), QPointF(25, 10));
    p.drawLine(QPointF(25, 10), QPointF(32, 10));
    p.setPen(QPen(Images::Accent, 2));
    for (int y = 15; y <= 31; y += 5)
        p.drawLine(QPointF(13, y), QPointF(y == 31 ? 22 : 28, y));
    return QIcon(pm);
}

} // namespace

c3_FrmQuiSuisJe3::c3_FrmQuiSuisJe3(QWidget *parent) : Dialogue(parent)
{
    setObjectName(QStringLiteral("c3_FrmQuiSuisJe3"));
    setWindowTitle(QStringLiteral("Subventions"));
    QFont f = Controles::police(9.75);
    setFont(f);

    // Rows from top to bottom: innovative company, ACCRE, EDEN, ANVAR.
    struct Ligne { int label; const char *texte; QToolButton **bouton; const char *nom; };
    // Rows are listed top to bottom, but each fills Label[l.label], so Label(3) is the top row and
    // Label(0) the bottom one. bouton points at the member that receives the row's button.
    const Ligne lignes[4] = {
        {3, "Elle rentre dans le cadre d' Entreprise Innovante", &Picture1, "Picture1"},
        {1, "Elle bénéficie des aides de l' ACCRE", &Picture2, "Picture2"},
        {2, "Elle bénéficie de l'aide EDEN", &Picture3, "Picture3"},
        {0, "Elle bénéficie des aides de l'ANVAR", &Picture4, "Picture4"},
    };
    const QIcon icone = iconePage();
    // Rows sit 60 pixels apart from y = 20. After four rows y is 260, so "Fermer" sits at 270 and
    // the dialog is 320 pixels high.
    int y = 20;
    for (const Ligne &l : lignes) {
        Label[l.label] = new QLabel(QString::fromUtf8(l.texte), this);
        Label[l.label]->setObjectName(QStringLiteral("Label(%1)").arg(l.label));
        Label[l.label]->setGeometry(30, y, 420, 48);
        Label[l.label]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(l.nom));
        b->setIcon(icone);
        b->setIconSize(QSize(40, 40));
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setToolTip(QStringLiteral("Voir les pages d'explication"));
        b->setGeometry(460, y, 48, 48);
        *l.bouton = b;
        y += 60;
    }
    Command1 = new QPushButton(QStringLiteral("Fermer"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(200, y + 10, 120, 30);
    setFixedSize(540, y + 60);

    connect(Picture1, &QToolButton::clicked, this, &c3_FrmQuiSuisJe3::Picture1_Click);
    connect(Picture2, &QToolButton::clicked, this, &c3_FrmQuiSuisJe3::Picture2_Click);
    connect(Picture3, &QToolButton::clicked, this, &c3_FrmQuiSuisJe3::Picture3_Click);
    connect(Picture4, &QToolButton::clicked, this, &c3_FrmQuiSuisJe3::Picture4_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
}

c4_FrmQuiSuisJe4 *c3_FrmQuiSuisJe3::ouvrirVisionneuse()
{
    if (!m_visionneuse) {
        // A child of the guide with WA_DeleteOnClose, so closing the viewer deletes it and nulls
        // the QPointer. The next click then builds a fresh viewer.
        m_visionneuse = new c4_FrmQuiSuisJe4(this);
        m_visionneuse->setAttribute(Qt::WA_DeleteOnClose);
        m_visionneuse->show();
        Graphique::CentrerFenetre(m_visionneuse);
    }
    // Brings an already open viewer back in front as well.
    m_visionneuse->show();
    m_visionneuse->raise();
    m_visionneuse->activateWindow();
    return m_visionneuse;
}

// Since C++17 the object expression is evaluated before the call's arguments, so m_visionneuse is
// already set when PctINNOV is read.
void c3_FrmQuiSuisJe3::Picture1_Click() { ouvrirVisionneuse()->ouvrir(m_visionneuse->PctINNOV); }
void c3_FrmQuiSuisJe3::Picture2_Click() { ouvrirVisionneuse()->ouvrir(m_visionneuse->PctACCRE1); }
void c3_FrmQuiSuisJe3::Picture3_Click() { ouvrirVisionneuse()->ouvrir(m_visionneuse->PctEDEN1); }
void c3_FrmQuiSuisJe3::Picture4_Click() { ouvrirVisionneuse()->ouvrir(m_visionneuse->PctANVAR); }

void c3_FrmQuiSuisJe3::done(int resultat)
{
    // The QPointer is null when the user already closed the viewer.
    if (m_visionneuse)
        m_visionneuse->close();
    QDialog::done(resultat);
}
