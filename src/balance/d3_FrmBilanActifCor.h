#pragma once

#include "balance/d_DialogueImmo.h"

class QComboBox;
class ZoneCliquable;

// "Immobilisations corporelles": the tangible assets (immo rows of kind 2). Lines 0 to 5 are the
// standard lines, line 6 the vehicle whose kind is chosen in a list (a passenger car bears VAT
// that cannot be deducted, a utility vehicle VAT that can), lines 7 to 9 take names typed by the
// user.
class d3_FrmBilanActifCor : public d_DialogueImmo {
    Q_OBJECT
public:
    explicit d3_FrmBilanActifCor(QWidget *parent = nullptr);

    static constexpr int LigneVehicule = 6;

    QComboBox *Combo1;
    ZoneCliquable *Picture1;

    void Combo1_Click();
    void Picture1_Click();

protected:
    void avantLecture() override;
    void apresLecture() override;
};
