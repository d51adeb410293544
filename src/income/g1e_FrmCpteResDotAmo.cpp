/*
 * Builds the depreciation dialog: one row per depreciable asset read from the balance sheet,
 * showing its name, its amount, an editable period in years and the resulting yearly amount.
 * charger() tears down the old rows and rebuilds them, wiring each period box so that finishing an
 * edit re-reads it and recomputes its yearly amount. "Valider" re-reads every period, stops at the
 * first invalid one, then stores all the assets with Amortissements::valider and closes. placer()
 * sizes the dialog to the number of rows, and the underlined caption opens a window of
 * depreciation rates.
 */
#include "income/g1e_FrmCpteResDotAmo.h"
#include "balance/e0_Outils.h"
#include "core/Nombres.h"
#include "income/g1j_FrmCpteResChaAmo.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "shell/FiltreSaisie.h"
#include "shell/Graphique.h"
#include "shell/Messages.h"
#include "shell/ZoneCliquable.h"
#include "storage/VG.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Controles;

namespace {

// Columns of a row: name, amount, "€ à amortir sur", period, "an(s) , soit par an :", yearly
// amount, "€".
constexpr int XNom = 20, LNom = 200, XMontant = 224, LMontant = 110, XSur = 340, LSur = 124, XPeriode = 468,
              LPeriode = 52, XSoit = 526, LSoit = 150, XAnnuite = 680, LAnnuite = 150, XEuro = 834, Largeur = 870;
// Row i sits at YLignes + i × Pas, so the third row is at 104 + 2 × 34 = 172.
constexpr int YLignes = 104, Pas = 34;

} // namespace

g1e_FrmCpteResDotAmo::g1e_FrmCpteResDotAmo(QWidget *parent) : Dialogue(parent)
{
    setObjectName(QStringLiteral("g1e_FrmCpteResDotAmo"));
    setWindowTitle(QStringLiteral("Dotations aux amortissements"));
    Label7 = libelle(this, "Label7", QStringLiteral("Dotations aux amortissements"), XNom, 14, 600, 28);
    gras(Label7, 12);
    Image1 = OutilsPassif::pictoInfo(this, "Image1", XNom, 52);
    Label8 = new ZoneCliquable(this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setText(QStringLiteral("Information sur les principaux taux d'amortissement linéaire"));
    QFont italique = Label8->font();
    italique.setItalic(true);
    italique.setUnderline(true);
    Label8->setFont(italique);
    Label8->setCursor(Qt::PointingHandCursor);
    Label8->setGeometry(XNom + 42, 56, 600, 24);
    LblAucun = libelle(this, "LblAucun", QStringLiteral("Aucune immobilisation à amortir n'a été saisie au bilan de départ."),
                       XNom, YLignes, Largeur - 2 * XNom, 24);
    Command1 = bouton(this, "Command1", QStringLiteral("Valider"), (Largeur - 120) / 2, YLignes + 40, 120, 30);
    connect(Command1, &QPushButton::clicked, this, &g1e_FrmCpteResDotAmo::Command1_Click);
    connect(Label8, &ZoneCliquable::clic, this, &g1e_FrmCpteResDotAmo::Label8_Click);
    placer();
}

g1e_FrmCpteResDotAmo::~g1e_FrmCpteResDotAmo()
{
    // A box that loses the focus as the dialog goes (the main window closed over it) must not
    // reach the rows, already destroyed.
    for (QLineEdit *z : Text1)
        z->disconnect(this);
}

void g1e_FrmCpteResDotAmo::viderLignes()
{
    // Disconnecting before deleting stops a focused box that is being deleted from sending
    // editingFinished into rows that are already gone.
    for (QLineEdit *z : Text1)
        z->disconnect(this);
    for (QList<QLabel *> *l : {&Label1, &Label2, &Label4, &Label5, &Label3, &Label6}) {
        qDeleteAll(*l);
        l->clear();
    }
    qDeleteAll(Text1);
    Text1.clear();
}

void g1e_FrmCpteResDotAmo::charger()
{
    viderLignes();
    // Cleared first, so a failed read leaves no rows behind.
    m_biens.clear();
    // m_lu records whether the read worked; it later enables "Valider" and guards Command1_Click.
    m_lu = Action::executer(this, [this] { m_biens = Amortissements::lister(VG.BIL_id); });
    QWidget *precedent = Label8;
    for (int i = 0; i < int(m_biens.size()); ++i) {
        const Amortissements::Bien &b = m_biens[size_t(i)];
        const int y = YLignes + i * Pas;
        const int n = i + 1;
        Label1 << libelle(this, nomIndice("Label1", n).constData(), b.nom, XNom, y + 2, LNom, 22);
        Label2 << libelle(this, nomIndice("Label2", n).constData(), Nombres::general(b.montant), XMontant, y + 2,
                          LMontant, 22);
        Label2.last()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label4 << libelle(this, nomIndice("Label4", n).constData(), QStringLiteral("€ à amortir sur"), XSur, y + 2,
                          LSur, 22);
        QLineEdit *z = zone(this, nomIndice("Text1", n).constData(), XPeriode, y, LPeriode, 3);
        z->setAlignment(Qt::AlignRight);
        // The box starts from the stored period, which lirePeriode restores whenever the input is
        // invalid.
        z->setText(QString::number(b.periode));
        FiltreSaisie::poser(z, {{FiltreSaisie::Chiffres}});
        // Closing the dialog takes the focus from the box too: nothing to tell then.
        connect(z, &QLineEdit::editingFinished, this, [this, i] {
            if (isVisible())
                lirePeriode(i);
        });
        Text1 << z;
        Label5 << libelle(this, nomIndice("Label5", n).constData(), QStringLiteral("an(s) , soit par an :"), XSoit,
                          y + 2, LSoit, 22);
        // The yearly amount is computed from the asset's amount and period by
        // Amortissements::annuite.
        Label3 << libelle(this, nomIndice("Label3", n).constData(),
                          Nombres::general(Amortissements::annuite(b.montant, b.periode)), XAnnuite, y + 2, LAnnuite, 22);
        Label3.last()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label6 << libelle(this, nomIndice("Label6", n).constData(), QStringLiteral("€"), XEuro, y + 2, 20, 22);
        // Tab order runs from the information caption through the period boxes, top to bottom,
        // then to "Valider".
        setTabOrder(precedent, z);
        precedent = z;
    }
    setTabOrder(precedent, Command1);
    Command1->setEnabled(m_lu);
    placer();
}

void g1e_FrmCpteResDotAmo::placer()
{
    const int n = int(Text1.size());
    LblAucun->setVisible(n == 0);
    // std::max keeps one row of space for the "no asset" text. With no rows the button sits at 104
    // + 34 + 12 = 150; with three rows it sits at 218, and the dialog is 268 pixels tall.
    const int yBouton = YLignes + std::max(n, 1) * Pas + 12;
    Command1->move(Command1->x(), yBouton);
    setFixedSize(Largeur, yBouton + 30 + 20);
}

bool g1e_FrmCpteResDotAmo::lirePeriode(int i)
{
    // An index outside the rows is rejected, so the loop and the focus handlers never reach past
    // m_biens.
    if (i < 0 || i >= Text1.size())
        return false;
    Amortissements::Bien &b = m_biens[size_t(i)];
    const std::optional<int> p = Amortissements::lirePeriode(Text1[i]->text());
    // On invalid input the message names the asset, the box gets the last valid period back, and
    // b.periode is left unchanged.
    if (!p) {
        Messages::information(this, QStringLiteral("Message"),
                              QStringLiteral("La durée d'amortissement « %1 » de « %2 » n'est pas valide : saisissez un "
                                             "nombre entier d'années, 1 au moins.")
                                  .arg(Text1[i]->text().trimmed(), b.nom));
        Text1[i]->setText(QString::number(b.periode));
        return false;
    }
    b.periode = *p;
    // The box is rewritten with the parsed number, and the yearly amount is recomputed from it.
    Text1[i]->setText(QString::number(*p));
    Label3[i]->setText(Nombres::general(Amortissements::annuite(b.montant, b.periode)));
    return true;
}

void g1e_FrmCpteResDotAmo::Command1_Click()
{
    // Without a successful read there is nothing to store.
    if (!m_lu)
        return;
    // Every period is read again: the box being typed in may not have lost the focus yet.
    for (int i = 0; i < Text1.size(); ++i)
        if (!lirePeriode(i)) {
            // The first invalid box gets the focus with its text selected, so only one message
            // appears per click.
            Text1[i]->setFocus();
            Text1[i]->selectAll();
            return;
        }
    // The dialog closes only when storing succeeds; otherwise it stays open with the periods as
    // typed.
    if (Action::executer(this, [this] { Amortissements::valider(VG.BIL_id, VG.CDR_id, m_biens); }))
        accept();
}

void g1e_FrmCpteResDotAmo::Label8_Click()
{
    // The rates window is a window-modal child that deletes itself when closed; it is sized, kept
    // on screen and centred before it is shown.
    auto *d = new g1j_FrmCpteResChaAmo(this);
    d->setWindowFlag(Qt::Dialog);
    d->setWindowModality(Qt::WindowModal);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->adjustSize();
    Graphique::TenirDansEcran(d);
    Graphique::CentrerFenetre(d);
    d->show();
}
