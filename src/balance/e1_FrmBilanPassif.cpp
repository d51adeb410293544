/*
 * Builds the step-3 screen: a definition text, then one line for each financing source, made of a
 * caption and an amount label, five of them with an "Évaluer" button that opens that source's
 * dialog, and a bold total at the bottom. MAJChampsPassif is the only code that writes amounts to
 * the labels, and it finds them by object name. It runs when the screen loads and again each time
 * an open dialog emits passifModifie.
 */
#include "balance/e1_FrmBilanPassif.h"
#include "balance/e0_Outils.h"
#include "balance/e2_FrmBilanPassifSub.h"
#include "balance/e3_FrmBilanPassifApp.h"
#include "balance/e3_FrmBilanPassifCCA.h"
#include "balance/e3_FrmBilanPassifFrn.h"
#include "balance/e4_FrmBilanPassifEmp.h"
#include "balance/logic/Passif.h"
#include "core/Nombres.h"
#include "shell/Action.h"
#include "shell/Messages.h"
#include "shell/a1_FrmMDI.h"
#include "storage/VG.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace Controles;
using namespace OutilsPassif;

namespace {


// Columns of the amount lines.
constexpr int XLibelle = 70, XMontant = 470, LMontant = 130, XBouton = 650;

} // namespace

e1_FrmBilanPassif::e1_FrmBilanPassif(QWidget *parent) : EcranEtape(3, parent)
{
    setObjectName(QStringLiteral("e1_FrmBilanPassif"));

    Label6 = titre(QStringLiteral("Puis-je démarrer mon projet?"), 40, 16, 600);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label7 = titre(QStringLiteral("2) Le Bilan prévisionnel de départ- le Passif"), 40, 52, 640, 12);
    Label7->setObjectName(QStringLiteral("Label7"));

    PicInfo1 = pictoInfo(this, "PicInfo1", 40, 96);
    LblDefBilan = libelle(this, "LblDefBilan",
                        QStringLiteral("Le passif du Bilan reprend ce que l'entreprise \"doit\". Il représente donc les moyens "
                                       "de financement nécessaire lors de sa création."),
                        84, 92, 660, 40);
    LblDefBilan->setWordWrap(true);

    // Adds a caption and an amount label at row y and hands them back through the references; a
    // button is added only when b is non-null, placed 4 pixels higher so it sits on the line.
    auto ligne = [this](const char *nomLibelle, const QString &texte, const char *nomMontant, const char *nomBouton,
                        int y, QLabel *&legende, QLabel *&montantLbl, QPushButton **b) {
        const LegendeMontant lm = legendeEtMontant(this, nomLibelle, texte, nomMontant, XLibelle, y, XMontant - XLibelle, LMontant);
        legende = lm.legende;
        montantLbl = lm.montant;
        if (b)
            *b = bouton(this, nomBouton, QStringLiteral("Évaluer"), XBouton, y - 4, 90, 28);
    };

    LblTitreCE = libelle(this, "LblTitreCE", QStringLiteral("Quels sont vos apports personnels ?"), 40, 150, 500, 22);
    gras(LblTitreCE, 10);
    ligne("Label1", QStringLiteral("Montant du capital apporté :"), "LblMontantK1", "CmdCapital", 184, Label1,
          LblMontantK1, &CmdCapital);
    ligne("Label11", QStringLiteral("Montant des apports sur 5 ans : "), "LblMontantK", nullptr, 210, Label11,
          LblMontantK, nullptr);
    // The five-year line sits under the capital one: one point smaller and indented 20 pixels.
    QFont petite = Label11->font();
    petite.setPointSizeF(petite.pointSizeF() - 1);
    Label11->setFont(petite);
    LblMontantK->setFont(petite);
    Label11->move(XLibelle + 20, 210);

    LblTitreCP = libelle(this, "LblTitreCP", QStringLiteral("Quels sont vos Capitaux empruntés ?"), 40, 254, 500, 22);
    gras(LblTitreCP, 10);
    ligne("Label3", QStringLiteral("Aides remboursables :"), "LblMontantSub", "CmdSub", 288, Label3, LblMontantSub, &CmdSub);
    ligne("LblEmprunt", QStringLiteral("Montant des emprunts :"), "LblMontantEmp", "CmdEmprunt", 322, LblEmprunt,
          LblMontantEmp, &CmdEmprunt);

    Label12 = libelle(this, "Label12", QStringLiteral("Quels sont vos autres crédits ?"), 40, 366, 500, 22);
    gras(Label12, 10);
    ligne("LblDetteFourn", QStringLiteral("Montant dettes Fournisseurs :"), "LblMontantFourn", "CmdFrn", 400,
          LblDetteFourn, LblMontantFourn, &CmdFrn);
    ligne("LblCCA", QStringLiteral("Montant des comptes courants et associés :"), "LblMontantCCA", "CmdCCA", 434, LblCCA,
          LblMontantCCA, &CmdCCA);

    auto *trait = new QFrame(this);
    trait->setFrameShape(QFrame::HLine);
    trait->setFrameShadow(QFrame::Sunken);
    trait->setGeometry(40, 474, 700, 4);
    ligne("Label14", QStringLiteral("Montant total au jour de la création de l'entreprise : "), "LblTotalPassif", nullptr,
          494, Label14, LblTotalPassif, nullptr);
    gras(Label14);
    gras(LblTotalPassif);
    // The total caption starts at the left margin, so its long text fits before the amount column.
    Label14->setGeometry(40, 494, XMontant - 40, 20);

    Imprimer->hide();

    connect(CmdCapital, &QPushButton::clicked, this, &e1_FrmBilanPassif::CmdCapital_Click);
    connect(CmdSub, &QPushButton::clicked, this, &e1_FrmBilanPassif::CmdSub_Click);
    connect(CmdEmprunt, &QPushButton::clicked, this, &e1_FrmBilanPassif::CmdEmprunt_Click);
    connect(CmdFrn, &QPushButton::clicked, this, &e1_FrmBilanPassif::CmdFrn_Click);
    connect(CmdCCA, &QPushButton::clicked, this, &e1_FrmBilanPassif::CmdCCA_Click);
}

std::optional<Passif::Montants> e1_FrmBilanPassif::MAJChampsPassif(QWidget *MaFeuille)
{
    if (!MaFeuille)
        return std::nullopt;
    Passif::Montants m;
    // All the amounts are read before any label is touched, so a failed read leaves every label
    // unchanged.
    if (!Action::executer(MaFeuille, Action::Situation::TotauxPassif, [&] { m = Passif::montants(VG.BIL_id); }))
        return std::nullopt;
    const std::pair<const char *, Currency> valeurs[] = {
        {"LblMontantK1", m.K1}, {"LblMontantK", m.K},       {"LblMontantSub", m.Sub},   {"LblMontantEmp", m.Emp},
        {"LblMontantFourn", m.Fourn}, {"LblMontantCCA", m.CCA}, {"LblTotalPassif", m.Total},
    };
    for (const auto &[nom, valeur] : valeurs)
        if (auto *l = MaFeuille->findChild<QLabel *>(QLatin1String(nom)))
            l->setText(Nombres::montant(valeur));
    return m;
}

// Loading the screen refreshes every label; the returned amounts are not needed here.
void e1_FrmBilanPassif::charger() { MAJChampsPassif(this); }

template <class Dialogue> void e1_FrmBilanPassif::ouvrir(Dialogue *d)
{
    // Each save or delete in the dialog refreshes every amount, the total included, at once: the
    // one refresh path, so that closing the dialog reads nothing again.
    connect(d, &Dialogue::passifModifie, this, [this] { MAJChampsPassif(this); });
    ouvrirDialogue(d);
}

// Each button opens a new dialog of its own type, and ouvrir connects that type's passifModifie
// signal to the refresh.
void e1_FrmBilanPassif::CmdCapital_Click() { ouvrir(new e3_FrmBilanPassifApp); }
void e1_FrmBilanPassif::CmdSub_Click() { ouvrir(new e2_FrmBilanPassifSub); }
void e1_FrmBilanPassif::CmdEmprunt_Click() { ouvrir(new e4_FrmBilanPassifEmp); }
void e1_FrmBilanPassif::CmdFrn_Click() { ouvrir(new e3_FrmBilanPassifFrn); }
void e1_FrmBilanPassif::CmdCCA_Click() { ouvrir(new e3_FrmBilanPassifCCA); }
