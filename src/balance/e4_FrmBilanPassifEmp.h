#pragma once

#include "core/Currency.h"

#include <QDate>
#include "shell/Dialogue.h"
#include <vector>

#include "shell/ClassesQt.h"

// "Liste des emprunts": the bank loans taken to start the company, and the repayment schedule
// of the loan shown over the first year.
class e4_FrmBilanPassifEmp : public Dialogue {
    Q_OBJECT
public:
    explicit e4_FrmBilanPassifEmp(QWidget *parent = nullptr);

    void charger() override;

    static constexpr int LignesTableau = 13;   // 12 months and the total row

    QFrame *FraEmprunt;
    QLabel *Label5, *LblNumEmp, *LblOrgBq, *LblMoisDep, *LblDurMois, *LblMtEmp, *LblMtTx, *LblMtAss, *Label7, *Label8;
    QComboBox *CboEmp;
    QLineEdit *TxtOrgBq, *TxtDateDep, *TxtDurMois, *TxtMtEmp, *TxtMtTx, *TxtMtAss;
    QPushButton *cmdvalidEmp, *cmdSupprEmp, *Command1;
    QFrame *FraTabAmort;
    QLabel *LblEmpruntTitreTab, *Lbl1, *Label1, *Label2, *Label3, *Label4, *Label6;
    QLabel *LblEch[LignesTableau] = {}, *LblMens[LignesTableau] = {}, *LblInt[LignesTableau] = {},
           *LblAmort[LignesTableau] = {}, *LblKrest[LignesTableau] = {};

    QDate DateSociete;
    std::vector<int> IdsEmprunts;   // EMT_id of loan k at index k; index 0 unused
    int NbEmprunts = 0;
    Currency MtTotalEmprunts;

    void CboEmp_Click(int index);
    // Checks the start date typed; empties the box after saying why when it is refused.
    bool TxtDateDep_LostFocus();
    void cmdvalidEmp_Click();
    void cmdSupprEmp_Click();

signals:
    void passifModifie();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ChargerDateSociete();
    void poserLignesTableau();
    void TabAmort();
    // Rebuilds the list "1".."N", "Nouveau" and shows `numero` (0 for "Nouveau").
    void remplirListe(int numero);
    void afficher(int numero);
    void viderZones();
    int numeroAffiche() const;
    bool dateAcceptable(const QDate &d) const;
    void refuserDate();

    bool m_verificationDate = false;
};
