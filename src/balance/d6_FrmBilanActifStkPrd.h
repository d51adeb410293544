#pragma once

#include "balance/d_DialogueStock.h"

// "Stock - Marchandises ou produits": the opening stock of goods and products (stock rows of
// type "2").
class d6_FrmBilanActifStkPrd : public d_DialogueStock {
    Q_OBJECT
public:
    explicit d6_FrmBilanActifStkPrd(QWidget *parent = nullptr);
};
