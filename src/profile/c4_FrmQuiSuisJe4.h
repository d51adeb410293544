#pragma once

#include <QDialog>

#include "shell/ClassesQt.h"

// The page viewer "Subvention": the explanatory pages of the support schemes, stacked at the same
// place, one open at a time, scrolled with the bar on the right. Two schemes have two pages,
// switched with "Suite".
class c4_FrmQuiSuisJe4 : public QDialog {
    Q_OBJECT
public:
    explicit c4_FrmQuiSuisJe4(QWidget *parent = nullptr);

    QLabel *PctACCRE1;
    QLabel *PctACCRE2;
    QLabel *PctEDEN1;
    QLabel *PctEDEN2;
    QLabel *PctINNOV;
    QLabel *PctANVAR;
    QScrollBar *VScroll1;
    QPushButton *CmdSuite;

    // Opens a page (closing the one open before) at its top; "Suite" is usable on the pages of a
    // two-page scheme only.
    void ouvrir(QLabel *page);
    // A page is open when it is enabled and shown.
    bool ouverte(const QLabel *page) const;
    // The open page, nullptr when none.
    QLabel *pageOuverte() const;

    void VScroll1_Change(int valeur);
    void CmdSuite_Click();

protected:
    void wheelEvent(QWheelEvent *event) override;
    // Page Up and Page Down scroll the page by a screenful, the arrows by a small step, Home and
    // End to the top and the foot, whichever control has the focus.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fermer(QLabel *page);
    QList<QLabel *> pages() const;
};
