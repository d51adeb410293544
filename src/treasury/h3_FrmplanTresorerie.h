#pragma once

#include "shell/EcranEtape.h"

class QLabel;
class QPushButton;
namespace Controles {
class GrilleMontants;
}
namespace Graphiques {
class Vue;
}

// Step 11, "Mon budget de trésorerie", the last of the walk: the treasury of years N to N+2, each
// year starting from the final treasury of the year before, and a sentence on its balance. Its
// button prints the whole dossier.
class h3_FrmplanTresorerie : public EcranEtape {
    Q_OBJECT
public:
    explicit h3_FrmplanTresorerie(QWidget *parent = nullptr);

    QLabel *Label27;
    Controles::GrilleMontants *GrilleDepart, *GrilleDecaissements, *GrilleFinale;
    QLabel *lblAchatsIndetermines;
    QLabel *lblConclusion;
    QPushButton *Imprimer2;
    // The final treasury of the three years.
    Graphiques::Vue *GraphiqueTresorerie;
    // "Dossier complet (PDF)…": the whole business plan written as one PDF file.
    QPushButton *DossierComplet;

    void Imprimer2_Click();
    void DossierComplet_Click();

protected:
    void charger() override;

private:
    // Prints the whole dossier.
    void imprimerDossier();
};
