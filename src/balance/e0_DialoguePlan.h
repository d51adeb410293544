#pragma once

#include "shell/Dialogue.h"

#include "shell/ClassesQt.h"

// The two twin dialogs of money received at the start and paid back over the first three
// years: repayable subsidies (capital row of kind 2) and associates' current accounts (kind 3).
// One amount received and a repayment plan over years 1 to 3.
class DialoguePlanPassif : public Dialogue {
    Q_OBJECT
public:
    QFrame *FraCCA;
    QLabel *Label3, *Label2, *LblPlanRmbCCA, *LblCCAAnnee, *Label1;
    QLineEdit *TxtTotal;          // TxtMTSub or TxtMTCCA
    QLineEdit *TxtAnnee[3];       // TxtSubAnnée(0..2) or TxtCCAAnnée(0..2)
    QPushButton *CmdValider;      // cmdvalidSub or CmdValidCCA
    QPushButton *CmdSupprimer;    // CmdSupprSub or CmdSupprCCA

    void Valider_Click();
    void Supprimer_Click();
    void charger() override;

signals:
    // A row was written or deleted: the liabilities amounts have changed.
    void passifModifie();

protected:
    struct Textes {
        int TCA_id;
        const char *nomTotal, *nomAnnee, *nomValider, *nomSupprimer;
        QString titre, entete, libelleTotal, tetes, libelleLigne, valider;
        QString debutPlan, milieuPlan;   // the plan message around the two amounts
        QString question;
    };
    DialoguePlanPassif(const Textes &t, int hauteurEnPlus, QWidget *parent);

private:
    Textes m_textes;
};
