/*
 * Sets up the current-account dialog on the shared three-year plan base, passing
 * Passif::ComptesCourants, the control names and its texts. It then adds an obligation line and an
 * explanatory hint at fixed positions.
 */
#include "balance/e3_FrmBilanPassifCCA.h"
#include "balance/e0_Outils.h"
#include "balance/logic/Passif.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace Controles;
using namespace OutilsPassif;

// Unlike the subsidies dialog, this one passes 200 rather than 0 after the texts. Its sum message
// says the total is "différent de" the repayments rather than "inférieur à".
e3_FrmBilanPassifCCA::e3_FrmBilanPassifCCA(QWidget *parent)
    : DialoguePlanPassif(
          {Passif::ComptesCourants, "TxtMTCCA", "TxtCCAAnnée", "CmdValidCCA", "CmdSupprCCA",
           QStringLiteral("Compte courant et associé "),
           QStringLiteral("Apport sur Compte courant et associé lors de la première année:"),
           QStringLiteral("Montant total :"), QStringLiteral("  Année 1        Année 2         Année 3"),
           QStringLiteral("Apport remboursable sur 3 ans:"), QStringLiteral("Valider"),
           QStringLiteral("Le montant total du CCA :"),
           QStringLiteral(" est différent de la somme des remboursements sur 3 ans : "),
           QStringLiteral("Voulez-vous vraiment supprimer le CCA ?")},
          200, parent)
{
    setObjectName(QStringLiteral("e3_FrmBilanPassifCCA"));
    // FraCCA is made 32 pixels taller so that the obligation label placed inside it at y 182 has
    // room.
    FraCCA->resize(FraCCA->width(), FraCCA->height() + 32);
    LblObligatCCA = libelle(FraCCA, "LblObligatCCA", QStringLiteral("Obligation : La déclaration de prêt aux impôts."), 12,
                          182, 500);
    PicInfo1 = pictoInfo(this, "PicInfo1", 16, 252);
    // The hint spans the dialog width minus its 56-pixel left offset and a 16-pixel right margin,
    // hence width() - 72.
    LblIdeeCCA = libelle(this, "LblIdéeCCA", QStringLiteral("Idée : "), 56, 250, width() - 72, 150);
    LblIdeeCCA->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblIdeeCCA->setText(
        QStringLiteral("Plutôt  que  d'apporter  la  totalité  de la mise de  départ  en  capital,\n"
                       "il  est  peut-être  intéressant  d'apporter  une partie des apports dans \n"
                       "un compte courant d'associé. Cette opération s'apparente à la déclaration\n"
                       "de  prêt  qui  est  souhaitable  d'enregistrer  auprès  des  impôts.\n"
                       "\n"
                       "Enfin, vous  avez  la  possibilité  de  rémunérer  ces  comptes  courants\n"
                       "à  un  taux  défini  par  la  loi  ( 5,75 %  par  trimestre )\n"
                       "et dans certaines limites.\n"));
}
