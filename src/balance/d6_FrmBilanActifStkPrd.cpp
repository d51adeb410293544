/*
 * Opens the stock dialog on rows of type "2", goods or products, with its title and heading.
 */
#include "balance/d6_FrmBilanActifStkPrd.h"

d6_FrmBilanActifStkPrd::d6_FrmBilanActifStkPrd(QWidget *parent)
    : d_DialogueStock(QStringLiteral("2"), QStringLiteral("Stock - Marchandises ou produits"),
                      QStringLiteral("Stock de marchandises ou produits"), parent)
{
    setObjectName(QStringLiteral("d6_FrmBilanActifStkPrd"));
}
