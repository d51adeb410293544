/*
 * Builds a charges dialog from a Forme description. Each Cadre becomes a group box in the column
 * it names, holding its texts and one captioned amount box per Zone. The footnote, the total and a
 * Valider button sit under the columns. Each amount box is handed to poserLigne, and the dialog
 * fills, clears and saves the boxes by index through prixht, with m_genre choosing which charges
 * Charges reads and writes for the current CDR_id. On saving, the first text that does not read as
 * an amount is refused with the name of its frame, and nothing is written.
 */
#include "income/g1_DialogueCharges.h"
#include "balance/e0_Outils.h"
#include "core/Nombres.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "shell/FiltreSaisie.h"
#include "storage/VG.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Captions and units of the amount boxes, chosen by Zone::soumis; the constructor measures them to
// size the captions and the total's unit.
const QString Soumis = QStringLiteral("Montant soumis à la TVA:");
const QString NonSoumis = QStringLiteral("Montant non soumis à la TVA:");
const QString UniteSoumis = QStringLiteral("€ HT/an");
const QString UniteNonSoumis = QStringLiteral("€ /an");
constexpr int LargeurZone = 110;

// A wrapping plain-text label; a null nom leaves the object name unset.
QLabel *texte(QWidget *parent, const char *nom, const QString &t)
{
    auto *l = new QLabel(t, parent);
    if (nom)
        l->setObjectName(QString::fromUtf8(nom));
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The frame title as shown: "&&" is one "&".
QString titreAffiche(const QString &titre)
{
    return QString(titre).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace

g1_DialogueCharges::g1_DialogueCharges(const Forme &f, QWidget *parent) : DialogueLignes(parent), m_genre(f.genre)
{
    setWindowTitle(f.titre);

    // Everything sits in one page laid out by Qt, so that texts wrap and nothing is clipped at any
    // scaling; the page is the dialog's only child widget, which the kit may put in a scroll area.
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("page"));
    auto *principal = new QVBoxLayout(page);
    principal->setContentsMargins(12, 12, 12, 12);
    principal->setSpacing(10);

    const QFontMetrics fm(page->font());
    // The wider caption plus 6 pixels is every caption's minimum width, so boxes line up across
    // the frames of a column whatever captions they hold.
    const int largeurLegende = std::max(fm.horizontalAdvance(Soumis), fm.horizontalAdvance(NonSoumis)) + 6;

    auto *colonnes = new QHBoxLayout;
    colonnes->setSpacing(12);
    principal->addLayout(colonnes);
    std::vector<QVBoxLayout *> colonne;
    for (const Cadre &c : f.cadres) {
        // Columns are created on demand up to the highest index met: a first frame in column 2
        // creates columns 0, 1 and 2. Frames go into their column in the order of f.cadres.
        while (int(colonne.size()) <= c.colonne) {
            colonne.push_back(new QVBoxLayout);
            colonne.back()->setSpacing(8);
            colonnes->addLayout(colonne.back());
        }
        QGroupBox *g = construireCadre(page, c, largeurLegende);
        g->setFixedWidth(f.largeurColonne);
        colonne[size_t(c.colonne)]->addWidget(g);
    }
    // The stretch keeps the frames packed at the top of the shorter columns.
    for (QVBoxLayout *c : colonne)
        c->addStretch(1);

    // The footnote, then the category total as the charges step will show it.
    auto *bas = new QHBoxLayout;
    QLabel *note = texte(page, f.nomNote, f.note);
    QFont italique = note->font();
    italique.setItalic(true);
    note->setFont(italique);
    // The note takes the spare width, which pushes the total to the right.
    bas->addWidget(note, 1);
    QLabel *legende = new QLabel(QStringLiteral("Total :"), page);
    legende->setObjectName(QStringLiteral("LblTotal"));
    Controles::gras(legende);
    bas->addWidget(legende);
    TotalHT = Controles::caseMontant(page, "TotalHT", 0, 0, 130);
    TotalHT->setFixedSize(130, 24);
    Controles::gras(TotalHT);
    bas->addWidget(TotalHT);
    QLabel *unite = new QLabel(f.uniteTotal, page);
    unite->setObjectName(QStringLiteral("LblUniteTotal"));
    // At least as wide as UniteSoumis, the longer unit, so the total box stays in place whichever
    // unit f.uniteTotal gives.
    unite->setMinimumWidth(fm.horizontalAdvance(UniteSoumis) + 4);
    bas->addWidget(unite);
    principal->addLayout(bas);

    QPushButton *b = Controles::bouton(page, f.nomValider, QStringLiteral("Valider"), 0, 0, 120, 30);
    b->setFixedSize(120, 30);
    principal->addWidget(b, 0, Qt::AlignHCenter);
    poserValider(b);

    // The page is sized to its layout, and the dialog is fixed to that size.
    page->adjustSize();
    page->move(0, 0);
    setFixedSize(page->size());
}

QGroupBox *g1_DialogueCharges::construireCadre(QWidget *parent, const Cadre &c, int largeurLegende)
{
    auto *g = new QGroupBox(c.titre, parent);
    g->setObjectName(QString::fromUtf8(c.nom));
    auto *v = new QVBoxLayout(g);
    v->setSpacing(4);
    for (const Texte &t : c.textes) {
        QLabel *l = texte(g, t.nom, t.texte);
        if (!t.picto) {
            v->addWidget(l);
            continue;
        }
        auto *h = new QHBoxLayout;
        // The picto is aligned to the top of its text and named "Image" followed by t.nom.
        h->addWidget(OutilsPassif::pictoInfo(g, (QByteArray("Image") + t.nom).constData(), 0, 0), 0, Qt::AlignTop);
        h->addWidget(l, 1);
        v->addLayout(h);
    }
    auto *grille = new QGridLayout;
    grille->setHorizontalSpacing(6);
    grille->setVerticalSpacing(4);
    for (int r = 0; r < int(c.zones.size()); ++r) {
        const Zone &z = c.zones[size_t(r)];
        QLabel *l = new QLabel(z.soumis ? Soumis : NonSoumis, g);
        l->setObjectName(QStringLiteral("Lbl") + QString::fromUtf8(z.nom));
        l->setMinimumWidth(largeurLegende);
        QLineEdit *zone = Controles::zone(g, z.nom, 0, 0, LargeurZone);
        zone->setFixedWidth(LargeurZone);
        zone->setAlignment(Qt::AlignRight);
        FiltreSaisie::poser(zone, {{FiltreSaisie::Decimale}});
        QLabel *u = new QLabel(z.soumis ? UniteSoumis : UniteNonSoumis, g);
        u->setObjectName(QStringLiteral("Unite") + QString::fromUtf8(z.nom));
        grille->addWidget(l, r, 0);
        grille->addWidget(zone, r, 1);
        grille->addWidget(u, r, 2);
        poserLigne(zone);
        // m_cadreDe and m_nomZone gain one entry per box, in the order the boxes go to poserLigne;
        // enregistrer indexes m_nomZone with a box's index in prixht.
        m_cadreDe.push_back(g);
        // In a message: the frame, and the box's caption where the frame holds two.
        QString nom = titreAffiche(c.titre);
        if (c.zones.size() > 1)
            nom += z.soumis ? QStringLiteral(", montant soumis à la TVA") : QStringLiteral(", montant non soumis à la TVA");
        m_nomZone.push_back(nom);
    }
    // The empty fourth column takes the spare width, keeping caption, box and unit together on the
    // left.
    grille->setColumnStretch(3, 1);
    v->addLayout(grille);
    return g;
}

void g1_DialogueCharges::viderLignes()
{
    for (QLineEdit *z : prixht)
        z->setText(QStringLiteral("0"));
}

void g1_DialogueCharges::lireLignes()
{
    const std::vector<Currency> montants = Charges::lireDialogue(VG.CDR_id, m_genre);
    // Bounded by both counts, so boxes beyond the amounts read keep their text.
    for (int i = 0; i < nombreLignes() && i < int(montants.size()); ++i)
        prixht[i]->setText(Nombres::general(montants[size_t(i)]));
}

// Each box's amount is selected, so that what the user types into the box that has the focus when
// the dialog opens replaces it ("120", not "0120").
void g1_DialogueCharges::apresLecture()
{
    for (QLineEdit *z : prixht)
        z->selectAll();
}

bool g1_DialogueCharges::enregistrer()
{
    std::vector<QString> textes;
    for (QLineEdit *z : prixht)
        textes.push_back(z->text());
    std::vector<Currency> montants;
    // The result is the index of the first refused text, or negative when none is refused.
    const int refus = Charges::lireSaisies(textes, montants);
    if (refus >= 0) {
        refuser(prixht[refus], Charges::messageRefus(textes[size_t(refus)], m_nomZone[size_t(refus)]));
        // The refused text is selected so that typing replaces it.
        prixht[refus]->selectAll();
        return false;
    }
    // m_totalValide is set inside the action; executer's result is what enregistrer returns.
    return Action::executer(this, [&] { m_totalValide = Charges::validerDialogue(VG.CDR_id, m_genre, montants); });
}
