/*
 * Sets up the repayable-subsidies dialog on the shared three-year plan base. It passes
 * DialoguePlanPassif the liability kind Passif::Subventions, the object names of its total, year,
 * validate and delete controls, and every caption and message text, along with 0 and the parent.
 */
#include "balance/e2_FrmBilanPassifSub.h"
#include "balance/logic/Passif.h"

e2_FrmBilanPassifSub::e2_FrmBilanPassifSub(QWidget *parent)
    : DialoguePlanPassif(
          {Passif::Subventions, "TxtMTSub", "TxtSubAnnée", "cmdvalidSub", "CmdSupprSub",
           QStringLiteral("Aides remboursables"),
           QStringLiteral("Apport d'aides remboursables lors de la première année :"),
           QStringLiteral("Montant total perçu :"), QStringLiteral("  Année 1    Année 2   Année 3"),
           QStringLiteral("Remboursement sur les 3 ans:"), QStringLiteral("Validation"),
           QStringLiteral("Le montant total des subventions :"),
           QStringLiteral(" est inférieur à la somme des remboursements sur 3 ans : "),
           QStringLiteral("Voulez-vous vraiment supprimer les subventions ?")},
          0, parent)
{
    setObjectName(QStringLiteral("e2_FrmBilanPassifSub"));
}
