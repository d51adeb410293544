#pragma once

#include "income/logic/Amortissements.h"
#include "shell/Dialogue.h"

#include <QList>
#include <vector>

#include "shell/ClassesQt.h"

class ZoneCliquable;

// "Dotations aux amortissements": one row per depreciable fixed asset of the opening balance
// sheet, with its period in whole years and its yearly depreciation; "Valider" stores the periods
// and the yearly total as the year-1 depreciation charge.
class g1e_FrmCpteResDotAmo : public Dialogue {
    Q_OBJECT
public:
    explicit g1e_FrmCpteResDotAmo(QWidget *parent = nullptr);
    ~g1e_FrmCpteResDotAmo() override;

    QLabel *Label7;           // title
    QLabel *Image1;           // the information picture
    ZoneCliquable *Label8;    // opens the usual rates
    QLabel *LblAucun;         // shown when no asset is to be depreciated
    QPushButton *Command1;    // "Valider"
    // Row i (from 0 here; named from 1, as the rows are numbered): name, amount, "€ à amortir
    // sur", period, "an(s) , soit par an :", yearly amount, "€".
    QList<QLabel *> Label1, Label2, Label4, Label5, Label3, Label6;
    QList<QLineEdit *> Text1;

    void charger() override;
    void Command1_Click();
    void Label8_Click();

private:
    // The period typed in row i: read, shown with its yearly amount, or refused with a message
    // and the period kept put back. False when refused.
    bool lirePeriode(int i);
    void viderLignes();
    void placer();

    std::vector<Amortissements::Bien> m_biens;
    bool m_lu = false;
};
