#pragma once

#include "shell/Dialogue.h"

#include "shell/ClassesQt.h"

// "Immobilisations financières": the shares held and the rent deposit, the two financial assets
// of every balance sheet. They bear no VAT; their amount is written in place.
class d4_FrmBilanActifFin : public Dialogue {
    Q_OBJECT
public:
    explicit d4_FrmBilanActifFin(QWidget *parent = nullptr);

    QLabel *Label2, *Label1;
    QLineEdit *Actions;    // "Titres de participation (actions)"
    QLineEdit *Caution;    // "Caution pour local"
    QPushButton *Command1;

    void Command1_Click();
    void charger() override;

private:
    bool m_lu = false;
};
