#pragma once

#include <QWidget>

class QToolButton;

// The start screen: new simulation, open a simulation, short presentation, quit.
class b1_FrmDepart : public QWidget {
    Q_OBJECT
public:
    explicit b1_FrmDepart(QWidget *parent = nullptr);

    QToolButton *CmdNewPjt;
    QToolButton *CmdOpenPjt;
    QToolButton *CmdPresentVentorel;
    QToolButton *CmdClose;

    // Asks for the name and creates the simulation; true when one was created.
    bool CmdNewPjt_Click();
    void CmdOpenPjt_Click();
    void CmdPresentVentorel_Click();
    void CmdClose_Click();
};
