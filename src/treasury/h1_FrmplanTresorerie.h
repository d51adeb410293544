#pragma once

#include "shell/EcranEtape.h"
#include "treasury/logic/Budgets.h"

class QLabel;
class QLineEdit;
namespace Controles {
class GrilleMontants;
}

// Step 9, "Mon budget des encaissements": receipts, purchases, investments and VAT of years N to
// N+2. The investments made during each year are its only entries, each written as it is typed.
class h1_FrmplanTresorerie : public EcranEtape {
    Q_OBJECT
public:
    explicit h1_FrmplanTresorerie(QWidget *parent = nullptr);

    QLabel *Label2;
    Controles::GrilleMontants *GrilleEncaissements, *GrilleAchats, *GrilleInvestissements, *GrilleTva;
    QLabel *lblAchatsIndetermines;
    QLineEdit *txtGetInv[3];

protected:
    void charger() override;

private:
    void afficher(const Budgets::Encaissements &e);
    void investissementModifie(int annee);
    Budgets::Encaissements m_budgets;
    bool m_charge = false;
};
