/*
 * Lays out the dialog shared by the two amounts that are received at the start and repaid over
 * three years, and wires its two buttons. Texts, object names and the capital row kind all come
 * from the Textes value, so one class serves both dialogs. charger shows the stored row, if there
 * is one. Valider_Click checks the total and the plan before writing them, and Supprimer_Click
 * deletes the stored row after a confirmation. Each emits passifModifie and closes only after its
 * write has gone through.
 */
#include "balance/e0_DialoguePlan.h"
#include "balance/e0_Outils.h"
#include "balance/logic/Passif.h"
#include "core/Nombres.h"
#include "shell/Action.h"
#include "shell/Messages.h"
#include "storage/VG.h"

#include <QFontMetrics>
#include <array>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Controles;
using namespace OutilsPassif;

DialoguePlanPassif::DialoguePlanPassif(const Textes &t, int hauteurEnPlus, QWidget *parent)
    : Dialogue(parent), m_textes(t)
{
    setWindowTitle(t.titre);
    const int largeur = 580;
    setFixedSize(largeur, 250 + hauteurEnPlus);

    FraCCA = cadre(this, "FraCCA", 16, 12, largeur - 32, 190);
    Label3 = libelle(FraCCA, "Label3", t.entete, 12, 10, largeur - 60, 22);
    gras(Label3);
    Label2 = libelle(FraCCA, "Label2", t.libelleTotal, 12, 48, 200);
    TxtTotal = zoneMontant(FraCCA, t.nomTotal, 230, 46, 110);
    LblPlanRmbCCA = libelle(FraCCA, "LblPlanRmbCCA", QStringLiteral("Plan de remboursement :"), 12, 86, 300, 22);
    gras(LblPlanRmbCCA);
    LblCCAAnnee = libelle(FraCCA, "LblCCAAnnée", t.tetes, 225, 112, 320);
    Label1 = libelle(FraCCA, "Label1", t.libelleLigne, 12, 140, 205);

    // The headings are one caption aligned with blanks: shown in a fixed-pitch font, as such a
    // caption is meant to be, and each year box sits under its heading.
    QFont police(QStringLiteral("DejaVu Sans Mono"));
    police.setStyleHint(QFont::Monospace);
    police.setPointSizeF(LblCCAAnnee->font().pointSizeF());
    LblCCAAnnee->setFont(police);
    const QFontMetrics fm(police);
    // Centre of each year heading: the label's x of 225, plus the width of the caption before
    // "Année n", plus half that heading's width. Each search starts after the previous heading, so
    // the three are found in order.
    std::array<int, 3> centres{};
    int depuis = 0;
    for (int i = 0; i < 3; ++i) {
        const QString tete = QStringLiteral("Année %1").arg(i + 1);
        const int pos = int(t.tetes.indexOf(tete, depuis));
        depuis = pos + int(tete.size());
        centres[i] = 225 + fm.horizontalAdvance(t.tetes.left(pos)) + fm.horizontalAdvance(tete) / 2;
    }
    // Year boxes are at most 100 wide and 6 pixels narrower than the closest pair of centres, so
    // neighbours never touch; centres at 280, 390 and 500 give min(100, 104) = 100.
    const int largeurZone = qMin(100, qMin(centres[1] - centres[0], centres[2] - centres[1]) - 6);
    for (int i = 0; i < 3; ++i)
        TxtAnnee[i] = zoneMontant(FraCCA, nomIndice(t.nomAnnee, i).constData(), centres[i] - largeurZone / 2, 138,
                                  largeurZone);

    // The two 140-wide buttons are centred as a pair with a 20-pixel gap: they span 140 to 280 and
    // 300 to 440 on the 580-wide dialog.
    CmdValider = bouton(this, t.nomValider, t.valider, largeur / 2 - 150, height() - 40, 140, 28);
    CmdSupprimer = bouton(this, t.nomSupprimer, QStringLiteral("Supprimer"), largeur / 2 + 10, height() - 40, 140, 28);
    connect(CmdValider, &QPushButton::clicked, this, &DialoguePlanPassif::Valider_Click);
    connect(CmdSupprimer, &QPushButton::clicked, this, &DialoguePlanPassif::Supprimer_Click);
}

void DialoguePlanPassif::charger()
{
    Action::executer(this, [&] {
        // Without a stored row the boxes are left as they are; annee[0..2] hold the three years
        // and annee[3] the total received.
        if (const auto ligne = Passif::lireCapital(VG.BIL_id, m_textes.TCA_id)) {
            for (int i = 0; i < 3; ++i)
                TxtAnnee[i]->setText(Nombres::saisie(ligne->annee[i]));
            TxtTotal->setText(Nombres::saisie(ligne->annee[3]));
        }
    });
}

void DialoguePlanPassif::Valider_Click()
{
    if (TxtTotal->text().isEmpty()) {
        Messages::information(this, QStringLiteral("Message"), QStringLiteral("Il faut remplir tous les champs."));
        return;
    }
    const auto lu = Nombres::lireMontantPositif(TxtTotal->text());
    if (!lu) {
        Messages::information(this, QStringLiteral("Message"), Passif::messageMontantInvalide(TxtTotal->text()));
        return;
    }
    // The plan is checked on the amounts as stored (to the cent); a year left empty is 0, and a
    // plan may start in any year.
    QStringList textes;
    for (QLineEdit *t : TxtAnnee)
        textes << t->text();
    // The year texts are read against the total under the rule AuPlusLeTotal; a refused plan is
    // reported with both the typed total and the sum found.
    const Passif::PlanSaisi plan = Passif::lirePlan(textes, *lu, Passif::RegleSomme::AuPlusLeTotal);
    if (plan.montantInvalide) {
        Messages::information(this, QStringLiteral("Message"), Passif::messageMontantInvalide(*plan.montantInvalide));
        return;
    }
    if (plan.sommeRefusee) {
        Messages::information(this, QStringLiteral("Message :"),
                              m_textes.debutPlan + TxtTotal->text() + m_textes.milieuPlan + Nombres::general(plan.somme)
                                  + QLatin1Char('.'));
        return;
    }
    // If the write fails, the dialog stays open and the screen is not told of any change.
    if (!Action::executer(this, [&] {
            Passif::enregistrerPlan(VG.BIL_id, m_textes.TCA_id, plan.annees[0], plan.annees[1], plan.annees[2], plan.total);
        }))
        return;
    emit passifModifie();
    accept();
}

void DialoguePlanPassif::Supprimer_Click()
{
    // Deleting also needs a typed total, although what gets deleted is the stored row read below.
    if (TxtTotal->text().isEmpty()) {
        Messages::information(this, QStringLiteral("Message"), QStringLiteral("Il faut remplir tous les champs."));
        return;
    }
    // This is set only after supprimerCapital returns, so with no stored row, or a "Non" answer,
    // the dialog stays open.
    bool supprime = false;
    Action::executer(this, [&] {
        const auto ligne = Passif::lireCapital(VG.BIL_id, m_textes.TCA_id);
        if (!ligne) {
            Messages::information(this, QStringLiteral("Message"),
                                  QStringLiteral("Erreur de suppr.1 Rien à supprimer : le montant n'a jamais été validé."));
            return;
        }
        // The default button is "Non", so Enter keeps the row.
        if (!Messages::question(this, QStringLiteral("Message :"), m_textes.question, Messages::Icone::Information,
                                Messages::Defaut::Non))
            return;
        Passif::supprimerCapital(ligne->id);
        supprime = true;
    });
    if (!supprime)
        return;
    emit passifModifie();
    accept();
}
