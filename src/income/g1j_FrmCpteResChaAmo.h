#pragma once

#include "shell/Dialogue.h"

class QLabel;

// The usual straight-line depreciation rates, for information.
class g1j_FrmCpteResChaAmo : public Dialogue {
    Q_OBJECT
public:
    explicit g1j_FrmCpteResChaAmo(QWidget *parent = nullptr);

    QLabel *Label50, *Label52, *Label17;
};
