#pragma once

#include "core/Currency.h"
#include "shell/EcranEtape.h"

#include "shell/ClassesQt.h"

// Step 6, "Mes charges": the yearly fixed charges by kind, each with the button of the dialog
// where it is evaluated, the loan interest, the tax on the profit of a company and the growth rate
// of the fixed charges. Passing it forward stores the tax or the owner's social charges and the
// charge totals of the three years, which the later steps read.
class g1a_FrmCpteResCha : public EcranEtape {
    Q_OBJECT
public:
    explicit g1a_FrmCpteResCha(QWidget *parent = nullptr);

    // Yearly cost of the products sold, as read when the screen was filled.
    Currency pdtcout;

    QLabel *Label17;
    QLabel *Label2, *Label13, *Label19;     // purchases and supplies
    QLabel *Label3, *Label12, *Label20;     // external services
    QLabel *Label4, *Label11, *Label21;     // taxes
    QLabel *Label5, *Label10, *Label23;     // staff
    QLabel *Label15, *Label8, *Label24;     // loan interest
    QLabel *Label9, *Label7, *Label6;       // depreciation
    QLabel *Label14, *Label16, *Label22;    // corporate income tax
    QLabel *Label18, *Label25;
    QLineEdit *Text1;
    QPushButton *Command9, *Command8, *Command7, *Command2, *Command5, *Command1;

    void Command9_Click();
    void Command8_Click();
    void Command7_Click();
    void Command2_Click();
    void Command5_Click();
    void Command1_Click();

protected:
    void charger() override;
    bool enregistrer() override;
    void actualiser() override;

private:
    // A charge dialog not built yet: says so instead of opening it.
    // The five amounts the dialogs fill, as stored.
    void afficherResume();
    // The growth rate stored for year 1, as the box shows it.
    QString tauxEnregistre();
};
