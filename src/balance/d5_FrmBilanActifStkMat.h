#pragma once

#include "balance/d_DialogueStock.h"

// "Stock - Matières premières": the opening stock of raw materials (stock rows of type "1").
class d5_FrmBilanActifStkMat : public d_DialogueStock {
    Q_OBJECT
public:
    explicit d5_FrmBilanActifStkMat(QWidget *parent = nullptr);
};
