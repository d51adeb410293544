/*
 * Builds the controls that screens are made of, at absolute pixel positions, each widget parented
 * to the given widget, which owns it, and named with setObjectName when a name is given. montant
 * pairs an amount label with a separate " €" label, reached later only through the "euro"
 * property; gras reads that property to keep both in one font. GrilleMontants keeps its headers,
 * captions and amounts in three vectors and, after any header or row is added, calls placer to
 * move every label and resize itself. The two scrolling helpers turn keys and wheel notches into
 * scroll bar values.
 */
#include "shell/Controles.h"
#include "core/Nombres.h"
#include "shell/FiltreSaisie.h"

#include <QFrame>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

namespace Controles {

QByteArray nomIndice(const char *nom, int i) { return QByteArray(nom) + '(' + QByteArray::number(i) + ')'; }

QFont police(double points, bool gras)
{
    QFont f;
    f.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    // A size of 0 or less keeps the default QFont size, which follows the application's font.
    if (points > 0)
        f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

void gras(QWidget *w, double points)
{
    QFont f = w->font();
    f.setBold(true);
    if (points > 0)
        f.setPointSizeF(points);
    w->setFont(f);
    // Only labels built by montant carry this property; for any other widget the cast gives null
    // and only w changes. Without it a bold amount would sit beside a regular " €".
    if (auto *euro = qobject_cast<QWidget *>(w->property("euro").value<QObject *>()))
        euro->setFont(f);
}

QLabel *libelle(QWidget *parent, const char *nom, const QString &texte, int x, int y, int largeur, int hauteur)
{
    auto *l = new QLabel(texte, parent);
    if (nom)
        l->setObjectName(QString::fromUtf8(nom));
    l->setGeometry(x, y, largeur, hauteur);
    return l;
}

QLabel *montant(QWidget *parent, const char *nom, int x, int y, int largeur, const QString &texte)
{
    QLabel *l = libelle(parent, nom, texte, x, y, largeur);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The sign is a sibling in the same parent, not a child of the amount, so moving the amount
    // later leaves it in place.
    auto *euro = new QLabel(QStringLiteral(" €"), parent);
    euro->setGeometry(x + largeur, y, 20, 20);
    euro->setFont(l->font());
    // Stored as a QObject pointer in a QVariant so that gras can find the sign again.
    l->setProperty("euro", QVariant::fromValue<QObject *>(euro));
    return l;
}

QLabel *caseMontant(QWidget *parent, const char *nom, int x, int y, int largeur, int hauteur, const QString &texte)
{
    QLabel *l = libelle(parent, nom, texte, x, y, largeur, hauteur);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

QLineEdit *zone(QWidget *parent, const char *nom, int x, int y, int largeur, int longueurMax)
{
    auto *z = new QLineEdit(parent);
    z->setObjectName(QString::fromUtf8(nom));
    z->setGeometry(x, y, largeur, 24);
    // 0 or less leaves QLineEdit's own default limit.
    if (longueurMax > 0)
        z->setMaxLength(longueurMax);
    return z;
}

QLineEdit *zoneMontant(QWidget *parent, const char *nom, int x, int y, int largeur, int longueurMax)
{
    QLineEdit *z = zone(parent, nom, x, y, largeur, longueurMax);
    z->setAlignment(Qt::AlignRight);
    // The filter gets the same longueurMax as setMaxLength, so with the default 10 both typing and
    // pasting stop at 10 characters.
    FiltreSaisie::poser(z, {{FiltreSaisie::Decimale}, {FiltreSaisie::Longueur, longueurMax}});
    return z;
}

QPushButton *bouton(QWidget *parent, const char *nom, const QString &texte, int x, int y, int largeur, int hauteur)
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(QString::fromUtf8(nom));
    b->setGeometry(x, y, largeur, hauteur);
    // Not auto-default, so Enter in a dialog never falls to this button; Clavier presses only the
    // focused button.
    b->setAutoDefault(false);
    return b;
}

QFrame *cadre(QWidget *parent, const char *nom, int x, int y, int largeur, int hauteur)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromUtf8(nom));
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(x, y, largeur, hauteur);
    return f;
}

void LegendeMontant::afficher(Currency valeur) const { montant->setText(Nombres::montant(valeur)); }

LegendeMontant legendeEtMontant(QWidget *parent, const char *nomLegende, const QString &texte, const char *nomMontant,
                                int x, int y, int largeurLegende, int largeurMontant)
{
    QLabel *l = libelle(parent, nomLegende, texte, x, y, largeurLegende);
    // The amount starts where the caption ends: x 40 and largeurLegende 200 put it at 240, and its
    // " €" at 240 + largeurMontant.
    return {l, montant(parent, nomMontant, x + largeurLegende, y, largeurMontant)};
}

GrilleMontants::GrilleMontants(QWidget *parent, const char *nom, int x, int y, Mesures mesures, Nommage nommage)
    : QWidget(parent), m_mesures(mesures), m_nommage(nommage)
{
    setObjectName(QString::fromUtf8(nom));
    move(x, y);
    // With no header and no row yet, placer sizes the grid to the caption column plus annees
    // columns wide and 0 high.
    placer();
}

void GrilleMontants::entetes(const QStringList &textes)
{
    // Old headers are deleted first, so a second call replaces them rather than stacking them.
    qDeleteAll(m_entetes);
    m_entetes.clear();
    // Only as many headers as both years and texts: 3 years and 2 texts give 2 headers, and extra
    // texts are dropped.
    for (int a = 0; a < m_mesures.annees && a < textes.size(); ++a) {
        QLabel *e = libelle(this, nullptr, textes[a], 0, 0, m_mesures.largeurColonne, m_mesures.hauteurLigne);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setFont(police(0, true));
        // A label added to a grid that is already visible stays hidden unless shown.
        e->show();
        m_entetes.append(e);
    }
    placer();
}

int GrilleMontants::ajouterLigne(const char *nom, const QString &texte, bool total)
{
    QLabel *l = libelle(this, (QByteArray(nom) + "Legende").constData(), texte, 0, 0, m_mesures.largeurLegende,
                        m_mesures.hauteurLigne);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (total)
        gras(l);
    l->show();
    m_legendes.append(l);
    QVector<QLabel *> ligne;
    for (int a = 0; a < m_mesures.annees; ++a) {
        // For nom "lblCA" and a = 0, Annee gives "lblCA1" and Indice gives "lblCA(0)".
        const QByteArray n = m_nommage == Nommage::Annee ? QByteArray(nom) + QByteArray::number(a + 1) : nomIndice(nom, a);
        QLabel *m = libelle(this, n.constData(), Nombres::montant(Currency()), 0, 0, m_mesures.largeurColonne,
                            m_mesures.hauteurLigne);
        m->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (total)
            gras(m);
        m->show();
        ligne.append(m);
    }
    m_montants.append(ligne);
    placer();
    // A row's number is its index in m_legendes, the same index in m_montants.
    return lignes() - 1;
}

int GrilleMontants::ajouterTitre(const QString &texte)
{
    QLabel *l = libelle(this, nullptr, texte, 0, 0, m_mesures.largeurLegende, m_mesures.hauteurLigne);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont f = police(0, true);
    f.setItalic(true);
    l->setFont(f);
    l->show();
    m_legendes.append(l);
    // The empty vector keeps m_montants level with m_legendes, so row numbers agree and montant()
    // finds nothing on this row.
    m_montants.append(QVector<QLabel *>());
    placer();
    return lignes() - 1;
}

void GrilleMontants::remplir(int ligne, int annee, Currency valeur)
{
    // Null for a title row or a year beyond the row's amounts, so such a call changes nothing.
    if (QLabel *m = montant(ligne, annee))
        m->setText(Nombres::montant(valeur));
}

void GrilleMontants::remplir(int ligne, const std::vector<Currency> &valeurs)
{
    // Stops at the shorter: 3 years and 2 values fill years 0 and 1 only.
    for (int a = 0; a < m_mesures.annees && a < int(valeurs.size()); ++a)
        remplir(ligne, a, valeurs[size_t(a)]);
}

void GrilleMontants::vider()
{
    for (const QVector<QLabel *> &ligne : m_montants)
        for (QLabel *m : ligne)
            m->setText(Nombres::montant(Currency()));
}

void GrilleMontants::placer()
{
    const int h = m_mesures.hauteurLigne;
    const int x0 = m_mesures.largeurLegende;
    const int premiere = m_entetes.isEmpty() ? 0 : 1;
    for (int a = 0; a < m_entetes.size(); ++a)
        m_entetes[a]->move(x0 + a * m_mesures.largeurColonne, 0);
    for (int r = 0; r < lignes(); ++r) {
        // With headers and a height of 24, row 2 sits at y = (1 + 2) × 24 = 72.
        const int y = (premiere + r) * h;
        m_legendes[r]->move(0, y);
        for (int a = 0; a < m_montants[r].size(); ++a)
            m_montants[r][a]->move(x0 + a * m_mesures.largeurColonne, y);
    }
    // Default measures, headers and 5 rows: 260 + 3 × 110 = 590 wide, 6 × 24 = 144 high.
    resize(x0 + m_mesures.annees * m_mesures.largeurColonne, (premiere + lignes()) * h);
}

bool defilerAuClavier(QScrollBar *barre, QKeyEvent *event)
{
    int valeur = barre->value();
    switch (event->key()) {
    case Qt::Key_PageDown: valeur += barre->pageStep(); break;
    case Qt::Key_PageUp: valeur -= barre->pageStep(); break;
    case Qt::Key_Down: valeur += barre->singleStep(); break;
    case Qt::Key_Up: valeur -= barre->singleStep(); break;
    case Qt::Key_Home: valeur = barre->minimum(); break;
    case Qt::Key_End: valeur = barre->maximum(); break;
    default:
        return false;
    }
    // setValue clamps to the bar's range, so Page Down near the end stops at the maximum.
    barre->setValue(valeur);
    // Accepted only for the keys handled here; any other key is left unaccepted for the window.
    event->accept();
    return true;
}

void defilerALaMolette(QScrollBar *barre, QWheelEvent *event)
{
    // angleDelta is 120 per notch: one notch toward the user (-120) with singleStep 20 adds 60,
    // forward subtracts 60; a touchpad delta of 40 gives 20.
    barre->setValue(barre->value() - event->angleDelta().y() * barre->singleStep() * 3 / 120);
    event->accept();
}

} // namespace Controles
