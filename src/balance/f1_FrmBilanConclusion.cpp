/*
 * Shows the opening balance sheet: assets on the left, liabilities on the right, and below them a
 * verdict comparing the two totals. The constructor lays out caption/amount label pairs in two
 * columns. charger refills both sides on each display. The liability labels are filled through
 * e1_FrmBilanPassif::MAJChampsPassif, given this form. The asset labels are filled from
 * Actif::RemplirTotaux. A verdict is shown only when both sides could be added up.
 */
#include "balance/f1_FrmBilanConclusion.h"
#include "balance/e0_Outils.h"
#include "balance/e1_FrmBilanPassif.h"
#include "balance/logic/ActifTotaux.h"
#include "balance/logic/Passif.h"
#include "core/Nombres.h"
#include "shell/Graphique.h"
#include "shell/Action.h"
#include "shell/Messages.h"
#include "storage/VG.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>

using namespace Controles;
using namespace OutilsPassif;
using Graphique::tw;

namespace {


// Columns: assets on the left, liabilities on the right.
constexpr int XActif = 40, XMontantActif = 250, XPassif = 440, XMontantPassif = 660, LMontant = 110;

} // namespace

f1_FrmBilanConclusion::f1_FrmBilanConclusion(QWidget *parent) : EcranEtape(4, parent)
{
    setObjectName(QStringLiteral("f1_FrmBilanConclusion"));
    setWindowTitle(QStringLiteral("Puis-je démarrer mon projet?"));

    Label40 = titre(QStringLiteral("Bilan prévisionnel de départ :"), XActif, 16, 600);
    Label40->setObjectName(QStringLiteral("Label40"));
    Label3 = libelle(this, "Label3", QStringLiteral("ACTIF:"), XActif, 64, 200, 22);
    gras(Label3, 11);
    Label35 = libelle(this, "Label35", QStringLiteral("PASSIF:"), XPassif, 64, 200, 22);
    gras(Label35, 11);

    // A bold, 300-pixel-wide group heading.
    auto titreGroupe = [this](const char *nom, const QString &texte, int x, int y) {
        QLabel *l = libelle(this, nom, texte, x, y, 300);
        gras(l);
        return l;
    };
    // The caption runs from x to the amount column, so it is xMontant - x wide. Example: 60 to 250
    // gives a 190-pixel caption and a 110-pixel amount. Both created labels are stored through the
    // reference arguments into the members.
    auto ligne = [this](const char *nomLibelle, const QString &texte, const char *nomMontant, int x, int xMontant, int y,
                        QLabel *&legende, QLabel *&montantLbl) {
        const LegendeMontant lm = legendeEtMontant(this, nomLibelle, texte, nomMontant, x, y, xMontant - x, LMontant);
        legende = lm.legende;
        montantLbl = lm.montant;
    };

    Label19 = titreGroupe("Label19", QStringLiteral("Immobilisations (H.T.) :"), XActif, 100);
    ligne("Label23", QStringLiteral("Incorporelles"), "IMO_inc_txt", XActif + 20, XMontantActif, 124, Label23, IMO_inc_txt);
    ligne("Label24", QStringLiteral("Corporelles"), "IMO_cor_txt", XActif + 20, XMontantActif, 146, Label24, IMO_cor_txt);
    ligne("Label25", QStringLiteral("Financières"), "IMO_fin_txt", XActif + 20, XMontantActif, 168, Label25, IMO_fin_txt);
    ligne("Label20", QStringLiteral("Stocks (H.T.) :"), "STK_ht_txt", XActif, XMontantActif, 200, Label20, STK_ht_txt);
    gras(Label20);
    // These two hidden labels sit on top of STK_ht_txt. RemplirTotaux still writes their values.
    STK_ht_txt1 = libelle(this, "STK_ht_txt1", QStringLiteral("0"), XMontantActif, 200, LMontant);
    STK_ht_txt1->hide();
    STK_ht_txt2 = libelle(this, "STK_ht_txt2", QStringLiteral("0"), XMontantActif, 200, LMontant);
    STK_ht_txt2->hide();
    Label21 = titreGroupe("Label21", QStringLiteral("TVA déductibles :"), XActif, 232);
    ligne("Label26", QStringLiteral("Sur immobilisations"), "TVA_imo", XActif + 20, XMontantActif, 256, Label26, TVA_imo);
    ligne("Label27", QStringLiteral("Sur biens et services"), "TVA_biens", XActif + 20, XMontantActif, 278, Label27,
          TVA_biens);
    ligne("Label22", QStringLiteral("Trésorerie :"), "TRS_txt", XActif, XMontantActif, 310, Label22, TRS_txt);
    gras(Label22);

    Label39 = titreGroupe("Label39", QStringLiteral("Capitaux propres :"), XPassif, 100);
    ligne("Label38", QStringLiteral("Capital"), "LblMontantK1", XPassif + 20, XMontantPassif, 124, Label38, LblMontantK1);
    ligne("Label37", QStringLiteral("Compte Courant et Associés"), "LblMontantCCA", XPassif + 20, XMontantPassif, 146,
          Label37, LblMontantCCA);
    Label2 = titreGroupe("Label2", QStringLiteral("Dettes :"), XPassif, 178);
    ligne("Label9", QStringLiteral("Aides remboursables :"), "LblMontantSub", XPassif + 20, XMontantPassif, 202, Label9,
          LblMontantSub);
    ligne("LblEmprunt", QStringLiteral("Montant des emprunts :"), "LblMontantEmp", XPassif + 20, XMontantPassif, 224,
          LblEmprunt, LblMontantEmp);
    ligne("LblDetteFourn", QStringLiteral("Montant dettes Fournisseurs :"), "LblMontantFourn", XPassif + 20,
          XMontantPassif, 246, LblDetteFourn, LblMontantFourn);

    auto *trait = new QFrame(this);
    trait->setFrameShape(QFrame::HLine);
    trait->setFrameShadow(QFrame::Sunken);
    // The rule runs from XActif to 20 pixels past the liability amounts: 660 + 110 + 20 - 40 = 750
    // pixels.
    trait->setGeometry(XActif, 340, XMontantPassif + LMontant + 20 - XActif, 4);
    ligne("Label17", QStringLiteral("Total Général :"), "Total_txt1", XActif, XMontantActif, 352, Label17, Total_txt1);
    ligne("Label10", QStringLiteral("Total Général :"), "LblTotalPassif", XPassif, XMontantPassif, 352, Label10,
          LblTotalPassif);
    for (QLabel *l : {Label17, Total_txt1, Label10, LblTotalPassif})
        gras(l);

    Label7 = titreGroupe("Label7", QStringLiteral("Conclusion :"), XActif, 394);
    gras(Label7, 11);
    ligne("Label1", QStringLiteral("Somme de l'actif"), "Total_txt2", XActif + 20, XMontantActif, 422, Label1, Total_txt2);
    ligne("Label5", QStringLiteral("Somme du passif"), "LblSommePassif", XActif + 20, XMontantActif, 444, Label5,
          LblSommePassif);

    // The three verdicts share one place, at 7080 twips; one of them is shown.
    LblCCLPlus = libelle(this, "LblCCLPlus", QString(), XActif, tw(7080), 720, 120);
    LblCCLMoins = libelle(this, "LblCCLMoins", QString(), XActif, tw(7080), 720, 120);
    LblCCLOK = libelle(this, "LblCCLOK", QString(), XActif, tw(7080), 720, 120);
    // All three verdict labels are hidden at first. verdict shows exactly one of them.
    for (QLabel *l : {LblCCLPlus, LblCCLMoins, LblCCLOK}) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        gras(l);
        l->hide();
    }
    // Only the label for a liability total below the asset total is drawn in red.
    QPalette rouge = LblCCLMoins->palette();
    rouge.setColor(QPalette::WindowText, QColor(255, 0, 0));
    LblCCLMoins->setPalette(rouge);

    // Printing the dossier is not offered from this step.
    Imprimer->hide();
}

void f1_FrmBilanConclusion::charger()
{
    // MAJChampsPassif fills this form's liability labels, including LblTotalPassif, and returns no
    // value when that fails.
    const std::optional<Passif::Montants> passif = e1_FrmBilanPassif::MAJChampsPassif(this);
    // Verdicts from an earlier display are hidden first, so a failed total leaves none shown.
    for (QLabel *l : {LblCCLMoins, LblCCLPlus, LblCCLOK})
        l->hide();
    // Must follow MAJChampsPassif, since it copies the liability total that call has just
    // displayed.
    LblSommePassif->setText(LblTotalPassif->text());
    const std::optional<Actif::Totaux> actif = RemplirTotaux();
    // A side that could not be added up gives no total to judge.
    if (passif && actif)
        verdict(passif->Total, actif->Total_txt2);
}

std::optional<Actif::Totaux> f1_FrmBilanConclusion::RemplirTotaux()
{
    Actif::Totaux t;
    // Errors are reported against the top-level window. On failure the asset labels keep their
    // previous text.
    if (!Action::executer(window(), Action::Situation::TotauxActif,
                          [&] { t = Actif::RemplirTotaux(VG.BIL_id, Actif::Libelles::BilanDepart); }))
        return std::nullopt;
    // Pairs each label with its total, so one loop writes every amount, including the hidden stock
    // labels.
    const std::pair<QLabel *, Currency> valeurs[] = {
        {IMO_inc_txt, t.IMO_inc_txt}, {IMO_cor_txt, t.IMO_cor_txt}, {IMO_fin_txt, t.IMO_fin_txt},
        {STK_ht_txt, t.STK_ht_txt},   {STK_ht_txt1, t.STK_ht_txt1}, {STK_ht_txt2, t.STK_ht_txt2},
        {TVA_imo, t.TVA_imo},         {TVA_biens, t.TVA_biens},     {TRS_txt, t.TRS_txt},
        {Total_txt1, t.Total_txt1},   {Total_txt2, t.Total_txt2},
    };
    for (const auto &[l, v] : valeurs)
        l->setText(Nombres::montant(v));
    return t;
}

void f1_FrmBilanConclusion::verdict(Currency passif, Currency actif)
{
    // The two totals are compared as shown, to the cent.
    const Passif::Verdict v = Passif::verdict(passif, actif);
    // The label shown follows the verdict: liabilities above assets, below assets, or equal.
    QLabel *l = v == Passif::Verdict::PassifSuperieur   ? LblCCLPlus
                : v == Passif::Verdict::PassifInferieur ? LblCCLMoins
                                                        : LblCCLOK;
    l->setText(Passif::texteVerdict(v));
    l->show();
}
