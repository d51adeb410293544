#pragma once

#include "shell/EcranEtape.h"

#include "shell/ClassesQt.h"

namespace Rentabilite {
struct Seuil;
}
namespace Graphiques {
class Vue;
}

// Step 7, "Mon seuil de rentabilité": for the year chosen in the list, the differential table
// (turnover, variable costs, margin, fixed charges, result, each with its share of the turnover)
// and the break-even turnover. Nothing is written but the progress flag.
class g3_FrmCpteResConc1 : public EcranEtape {
    Q_OBJECT
public:
    explicit g3_FrmCpteResConc1(QWidget *parent = nullptr);

    QLabel *Label12;
    QGroupBox *tab_dif;
    QLabel *Label9;
    QComboBox *Combo1;
    QLabel *Label6, *Label7, *Label8;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QLabel *lblCA, *lblCV, *lblM, *lblCf, *lblRes;
    QLabel *lblPCa, *lblPCV, *lblPM, *lblPCf, *lblPRes;
    QLabel *Label11, *Label10;
    // The three years' turnover, charges and break-even turnover, the chosen year shaded.
    Graphiques::Vue *GraphiqueSeuil;

    // Works out and shows the year of the list's entry (0, 1, 2 for years 1, 2, 3).
    void CalculSeuil(int entree);

protected:
    void charger() override;

private:
    void ChargerAnnees();
    void afficher(const Rentabilite::Seuil &s);
};
