#pragma once

#include "income/g1_DialogueCharges.h"

// "Achats divers": water, electricity and supplies, the purchases of the charges step.
class g1b_FrmCpteResChaFou : public g1_DialogueCharges {
    Q_OBJECT
public:
    explicit g1b_FrmCpteResChaFou(QWidget *parent = nullptr);

    QPushButton *Command6;   // "Valider"
};
