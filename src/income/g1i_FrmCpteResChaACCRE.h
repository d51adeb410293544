#pragma once

#include "shell/Dialogue.h"

class QLabel;

// "Information ACCRE": what the start-up relief for job seekers who create or take over a
// company consists of. Stores nothing.
class g1i_FrmCpteResChaACCRE : public Dialogue {
    Q_OBJECT
public:
    explicit g1i_FrmCpteResChaACCRE(QWidget *parent = nullptr);

    QLabel *Image1;                       // the picture beside the title
    QLabel *Label1, *Label5, *Label2, *Label3, *Label4, *Label6;
    QLabel *LblAvertissement;             // the figures must be checked
};
