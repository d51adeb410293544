#pragma once

#include "shell/EcranEtape.h"

#include <functional>

#include "shell/ClassesQt.h"
namespace Produits {
struct Produit;
}

// Step 5, "Mes produits": the products sold with their price, cost and quantity a month, the
// services, the subsidies and the growth of the turnover over three years. Every entry is
// written as it changes, once the screen has finished loading.
class g0_FrmCpteResProd : public EcranEtape {
    Q_OBJECT
public:
    explicit g0_FrmCpteResProd(QWidget *parent = nullptr);
    ~g0_FrmCpteResProd() override;

    QGroupBox *frm_select_pdt, *frm_Produits, *frm_Services, *frm_Total, *frm_evolutionCa;
    QLabel *Label11, *Label16;
    QLineEdit *txtGetpdt;
    QComboBox *Combo1;
    QLabel *Label15_0, *Label15_1, *Label2, *Label7, *cout1, *Label3, *Label10;
    QLabel *marge1, *lbl_MU, *lblGetMU100, *Label12, *qtit, *ca1, *Lbl_CATP, *Label8, *Lbl_MP;
    QLineEdit *txtGetNom, *txtGetPU, *txtGetCU, *txtGetQV;
    QPushButton *Command1;
    QLabel *Label5, *Label6, *Label9, *lblCAS;
    QLineEdit *txtGetNH, *txtGetTH;
    QLabel *Label4, *lbl_tmm, *Label13, *lbl_camp, *Label14, *lbl_catps;
    QLabel *Label21, *Label25, *Label28, *Label27, *Label26;
    QLineEdit *txtGetSub1, *txtGetSub2, *txtGetSub3;
    QLabel *Label24, *Label17, *Label18, *Label19, *lbl_EvolCa1, *lbl_EvolCa2, *lbl_EvolCa3, *Label20, *Label23;
    QLineEdit *txtGetEvolTx1, *txtGetEvolTx2;

    void Command1_Click();

protected:
    void charger() override;

private:
    void ajouterProduits(const QString &texte);
    void selectionner(int index);
    void RemplirListeProduits(bool selectionnerPremier);
    void montrerProduit(int PDT_id, bool depuisSelection);
    // A change to the product shown: changer(product as stored) checks the box and stores it,
    // false when it refused; then the product's figures, the averages and, when
    // `chiffresAnnuels`, the yearly turnover are shown again.
    void modifierProduit(const std::function<bool(const Produits::Produit &)> &changer, bool chiffresAnnuels);
    void CalculerMoyennes();
    void ChargerPrestation();
    void annees(bool ecrire);
    void nomModifie(const QString &texte);
    void prixModifie();
    void coutModifie();
    void quantiteModifiee();
    void servicesModifies();
    void subventionModifiee(int annee);
    void tauxModifie();
    // Runs a user action; a database failure or an amount too large is told, never fatal.
    void agir(const std::function<void()> &action);
    bool charge() const;
};
