#pragma once

#include "balance/logic/ActifTotaux.h"
#include <optional>

#include "shell/EcranEtape.h"

class QLabel;

// Step 4, "Mon bilan de départ": the opening balance sheet, assets beside liabilities, and
// whether the planned financing covers the planned needs. It owns no data.
class f1_FrmBilanConclusion : public EcranEtape {
    Q_OBJECT
public:
    explicit f1_FrmBilanConclusion(QWidget *parent = nullptr);

    QLabel *Label40, *Label3, *Label35;
    // Assets.
    QLabel *Label19, *Label23, *IMO_inc_txt, *Label24, *IMO_cor_txt, *Label25, *IMO_fin_txt;
    QLabel *Label20, *STK_ht_txt, *STK_ht_txt1, *STK_ht_txt2;
    QLabel *Label21, *Label26, *TVA_imo, *Label27, *TVA_biens;
    QLabel *Label22, *TRS_txt, *Label17, *Total_txt1;
    // Liabilities.
    QLabel *Label39, *Label38, *LblMontantK1, *Label37, *LblMontantCCA;
    QLabel *Label2, *Label9, *LblMontantSub, *LblEmprunt, *LblMontantEmp, *LblDetteFourn, *LblMontantFourn;
    QLabel *Label10, *LblTotalPassif;
    // Conclusion.
    QLabel *Label7, *Label1, *Total_txt2, *Label5, *LblSommePassif;
    QLabel *LblCCLPlus, *LblCCLMoins, *LblCCLOK;

protected:
    void charger() override;

private:
    // False when the assets could not be added up (the user has been told).
    std::optional<Actif::Totaux> RemplirTotaux();
    void verdict(Currency passif, Currency actif);
};
