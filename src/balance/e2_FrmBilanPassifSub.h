#pragma once

#include "balance/e0_DialoguePlan.h"

// "Aides remboursables": the repayable subsidies received at the start (honour loans and the
// like) and their repayment over years 1 to 3.
class e2_FrmBilanPassifSub : public DialoguePlanPassif {
    Q_OBJECT
public:
    explicit e2_FrmBilanPassifSub(QWidget *parent = nullptr);

    QLineEdit *&TxtMTSub = TxtTotal;
    QLineEdit *(&TxtSubAnnee)[3] = TxtAnnee;
    QPushButton *&cmdvalidSub = CmdValider;
    QPushButton *&CmdSupprSub = CmdSupprimer;
};
