/*
 * Opens the kind-1 asset dialog: seven lines, the first four names locked, no vehicle line.
 */
#include "balance/d2_FrmBilanActifInc.h"

d2_FrmBilanActifInc::d2_FrmBilanActifInc(QWidget *parent)
    : d_DialogueImmo({1, 7, 4, -1, true, QStringLiteral("Immobilisations incorporelles")}, parent)
{
    setObjectName(QStringLiteral("d2_FrmBilanActifInc"));
}
