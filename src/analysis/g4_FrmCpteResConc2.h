#pragma once

#include "shell/EcranEtape.h"

#include <array>

class QLabel;

namespace Controles {
class GrilleMontants;
}
namespace Rentabilite {
struct Case;
struct CompteResultat;
}

// Step 8, "Mon compte de résultat sur 3 ans": the income statement of years 1 to 3 in two sides,
// charges on the left and products on the right, the profit under the charges or the loss under
// the products and two totals that balance, and a conclusion. Worked out once, when it opens;
// nothing is written but the progress flag.
class g4_FrmCpteResConc2 : public EcranEtape {
    Q_OBJECT
public:
    explicit g4_FrmCpteResConc2(QWidget *parent = nullptr);

    QLabel *Label41;
    Controles::GrilleMontants *Charges, *Produits;
    QLabel *lblConclusion;

    // The amount cell of a row of either side, by the row's name and year (1 to 3): "lblBenef", 2.
    QLabel *cellule(const char *ligne, int annee) const;

protected:
    void charger() override;

private:
    void afficher(const Rentabilite::CompteResultat &r);
    void poser(Controles::GrilleMontants *g, int ligne, const std::array<Rentabilite::Case, 3> &cases);

    struct {
        int achat, achDiv, se, ase, impT, pers, fi, dap, exc, impSoc, ttlCh, benef, totInt;
    } m_ch{};
    struct {
        int ca, sub, fin, exc, perte, ttlPdt;
    } m_pr{};
};
