#pragma once

#include "income/g1_DialogueCharges.h"

// "Services extérieurs": subcontracting, rents, upkeep, insurance, fees, advertising, transport,
// post and telephone, travel and bank services.
class g1c_FrmCpteResChaServ : public g1_DialogueCharges {
    Q_OBJECT
public:
    explicit g1c_FrmCpteResChaServ(QWidget *parent = nullptr);

    QPushButton *Command6;   // "Valider"
};
