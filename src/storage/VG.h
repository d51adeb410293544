#pragma once

#include "core/Currency.h"

// Which simulation is open, and a few working values that several screens share.
struct ContexteSimulation {
    int PJT_id = 0;       // the open simulation
    int BIL_id = 0;       // its opening balance sheet
    int CDR_id = 0;       // its year-1 income statement; year n is CDR_id + n - 1
    int UTI_id = 0;       // its entrepreneur, 0 when none
    int CAP_id = 0;       // its personal-capital row, 0 when none
    Currency CAProduits;  // monthly turnover of all the products, shared by the products screen
    double SeuilCA = 0;
    int PDTCourant = 0;
    int FormChargee = 0;

    // Forgets the open simulation (the five identifiers).
    void vider()
    {
        PJT_id = BIL_id = CDR_id = UTI_id = CAP_id = 0;
    }
};

extern ContexteSimulation VG;
