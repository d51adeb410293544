#pragma once

#include "balance/d_DialogueImmo.h"

// "Immobilisations incorporelles": the intangible assets (immo rows of kind 1). Lines 0 to 3 are
// the four lines every balance sheet starts with; lines 4 to 6 take names typed by the user.
class d2_FrmBilanActifInc : public d_DialogueImmo {
    Q_OBJECT
public:
    explicit d2_FrmBilanActifInc(QWidget *parent = nullptr);
};
