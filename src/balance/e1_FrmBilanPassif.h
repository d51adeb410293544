#pragma once

#include "balance/logic/Passif.h"
#include <optional>

#include "shell/EcranEtape.h"

class QLabel;
class QPushButton;

// Step 3, "Mon passif": how the start of the company is financed. Five sources with their
// amounts and an "Evaluer" button each, and the total at creation.
class e1_FrmBilanPassif : public EcranEtape {
    Q_OBJECT
public:
    explicit e1_FrmBilanPassif(QWidget *parent = nullptr);

    // Writes the liabilities amounts of the open simulation into the labels of `MaFeuille` that
    // bear their names (LblMontantK1, LblMontantK, LblMontantSub, LblMontantEmp, LblMontantFourn,
    // LblMontantCCA, LblTotalPassif); a label the form lacks is skipped. Changes no row. On a
    // database failure, or amounts too large to add, the labels keep their captions, the user is
    // told and the result is empty; otherwise it holds the amounts shown.
    static std::optional<Passif::Montants> MAJChampsPassif(QWidget *MaFeuille);

    QLabel *Label6, *Label7, *PicInfo1, *LblDefBilan;
    QLabel *LblTitreCE, *Label1, *LblMontantK1, *Label11, *LblMontantK;
    QLabel *LblTitreCP, *Label3, *LblMontantSub, *LblEmprunt, *LblMontantEmp;
    QLabel *Label12, *LblDetteFourn, *LblMontantFourn, *LblCCA, *LblMontantCCA;
    QLabel *Label14, *LblTotalPassif;
    QPushButton *CmdCapital, *CmdSub, *CmdEmprunt, *CmdFrn, *CmdCCA;

    void CmdCapital_Click();
    void CmdSub_Click();
    void CmdEmprunt_Click();
    void CmdFrn_Click();
    void CmdCCA_Click();

protected:
    void charger() override;

private:
    template <class Dialogue> void ouvrir(Dialogue *d);
};
