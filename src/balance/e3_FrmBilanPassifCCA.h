#pragma once

#include "balance/e0_DialoguePlan.h"

// "Compte courant et associé": money the associates lend the company on their current
// accounts at the start, and its repayment over years 1 to 3.
class e3_FrmBilanPassifCCA : public DialoguePlanPassif {
    Q_OBJECT
public:
    explicit e3_FrmBilanPassifCCA(QWidget *parent = nullptr);

    QLineEdit *&TxtMTCCA = TxtTotal;
    QLineEdit *(&TxtCCAAnnee)[3] = TxtAnnee;
    QPushButton *&CmdValidCCA = CmdValider;
    QPushButton *&CmdSupprCCA = CmdSupprimer;
    QLabel *LblObligatCCA;
    QLabel *PicInfo1;
    QLabel *LblIdeeCCA;
};
