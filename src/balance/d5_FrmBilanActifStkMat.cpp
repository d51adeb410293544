/*
 * Opens the stock dialog on rows of type "1", raw materials, with its title and heading.
 */
#include "balance/d5_FrmBilanActifStkMat.h"

d5_FrmBilanActifStkMat::d5_FrmBilanActifStkMat(QWidget *parent)
    : d_DialogueStock(QStringLiteral("1"), QStringLiteral("Stock - Matières premières"),
                      QStringLiteral("Stock de matières premières"), parent)
{
    setObjectName(QStringLiteral("d5_FrmBilanActifStkMat"));
}
