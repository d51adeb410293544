#pragma once

#include "income/g1_DialogueCharges.h"

// "Impôts et taxes": the business tax and the other taxes, amounts that bear no VAT.
class g1d_FrmCpteResChaImp : public g1_DialogueCharges {
    Q_OBJECT
public:
    explicit g1d_FrmCpteResChaImp(QWidget *parent = nullptr);

    QPushButton *Command2;   // "Valider"
};
