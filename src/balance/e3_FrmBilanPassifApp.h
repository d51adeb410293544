#pragma once

#include "core/Currency.h"

#include "shell/Dialogue.h"

#include "shell/ClassesQt.h"

// "Apport": the capital the founders bring, how it is paid up (at once or over five years) and,
// for the company forms with several members, the associates and their managers.
class e3_FrmBilanPassifApp : public Dialogue {
    Q_OBJECT
public:
    explicit e3_FrmBilanPassifApp(QWidget *parent = nullptr);

    void charger() override;

    QFrame *FraAssocie;
    QLabel *Label1, *LblNomAsso, *LabelMontantAsso;
    QComboBox *CboAsso;
    QLineEdit *TxtMtAsso;
    QCheckBox *ChkGerant;
    QPushButton *CmdOkAsso, *CmdSupprAsso;
    QLabel *LblMontant;
    QFrame *Line1;
    QFrame *FraCap;
    QLabel *Label2;
    QLineEdit *TxtAutre;
    QFrame *FraApport;
    QLabel *LblVersement;
    QRadioButton *OptApport[2];
    QFrame *FraTabAPP;
    QLabel *LblAnnee1[5];
    QLabel *LblMontantVers;
    QLineEdit *TxtVerse[5];
    QPushButton *cmdvalidBilanP, *CmdSupprApp, *Command1;
    QLabel *PctInfo1, *LblIdeeApp, *Label3;

    Currency MtTotal;
    QString FormeSociale;
    int EtatAssocies = 1;   // 2 once an associate was added, modified or deleted

    void CboAsso_Click(int index);
    void CmdOkAsso_Click();
    void CmdSupprAsso_Click();
    void OptApport_Click(int Index);
    void cmdvalidBilanP_Click();
    void CmdSupprApp_Click();
    void Command1_Click();

signals:
    void passifModifie();

public slots:
    // Escape and the window's close button are "Annuler".
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void placer(bool montantUnique);
    void remplirListe();
    void RecalculerApport();
    // Selects an option as a click on it would, running its handler.
    void selectionner(int Index);
    void aucuneOption();
    void fermer();

    QButtonGroup *m_options;
    int m_option = -1;
    int m_idChoisi = 0;
    bool m_fermeture = false;
};
