#pragma once

#include "shell/EcranEtape.h"

class QLabel;
namespace Controles {
class GrilleMontants;
}

// Step 10, "Mon budget des décaissements": the fixed charges and the repayments of the financing
// paid in years N to N+2. It has no entry.
class h2_FrmplanTresorerie : public EcranEtape {
    Q_OBJECT
public:
    explicit h2_FrmplanTresorerie(QWidget *parent = nullptr);

    QLabel *Label2;
    Controles::GrilleMontants *GrilleCharges, *GrilleFinancements;

protected:
    void charger() override;
};
