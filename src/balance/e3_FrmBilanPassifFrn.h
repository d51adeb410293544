#pragma once

#include "core/Currency.h"

#include "shell/Dialogue.h"

#include "shell/ClassesQt.h"

// "Dettes Fournisseurs": the suppliers that will not be paid at once when the company starts,
// with what is owed to each on fixed assets and on stock (VAT included).
class e3_FrmBilanPassifFrn : public Dialogue {
    Q_OBJECT
public:
    explicit e3_FrmBilanPassifFrn(QWidget *parent = nullptr);

    void charger() override;

    QFrame *FraDetteFourn;
    QLabel *Label1, *LblFournisseur, *LblNBJourFourn, *LblMontantFourn;
    QComboBox *CboFournisseur;
    QLineEdit *TxtMontantFourn;   // owed on fixed assets
    QLineEdit *TxtNBJourFourn;    // owed on stock
    QPushButton *CmdAjoutFourn, *CmdSupprFourn, *Command1;

    int IdFournisseur = 0;        // the supplier chosen in the list or last looked up
    Currency MtTotalFourn;

    void CboFournisseur_Click(int index);
    void CmdAjoutFourn_Click();
    void CmdSupprFourn_Click();

signals:
    void passifModifie();

private:
    void remplirListe();
    void recalculerTotal();
};
