#pragma once

#include "shell/EcranEtape.h"

#include "shell/ClassesQt.h"

class ZoneCliquable;

// Step 2, "Mon actif": the assets of the opening balance sheet. Each group of assets has its
// pricing dialog; the safety treasury is typed here and written when the user moves on.
class d1_FrmBilanActif : public EcranEtape {
    Q_OBJECT
public:
    explicit d1_FrmBilanActif(QWidget *parent = nullptr);

    QLabel *Label6, *Label7, *Label9;
    QLabel *Label1, *Label2, *Label3, *Label4;          // "Immobilisations" and its three rows
    QLabel *Label25, *Label13, *Label10;                // "Stock" and its two rows
    QLabel *Label15, *Label14;                          // "Trésorerie" and its row
    QLabel *IMO_inc_txt, *IMO_cor_txt, *IMO_fin_txt;
    QLabel *STK_ht_txt1, *STK_ht_txt2, *STK_ht_txt;
    QLabel *TVA_imo, *TVA_biens, *TRS_txt, *Total_txt1, *Total_txt2;   // hidden
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5;
    QLineEdit *txtGetNomP;                              // safety treasury
    ZoneCliquable *Picture2;

    // Fills the eleven total labels from the database.
    void RemplirTotaux();

    void Command_Click(int i);   // 1 to 5: the pricing dialog of the row
    void Picture2_Click();

protected:
    void charger() override;
    bool enregistrer() override;
    void actualiser() override { RemplirTotaux(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void txtGetNomP_Change();
};
