#pragma once

#include "shell/Dialogue.h"

class QLabel;
class QScrollBar;

// "Contrats Aidés": the page of one kind of subsidised contract, taller than the window, scrolled
// with the bar on the right.
class g1h_FrmCpteResContAid2 : public Dialogue {
    Q_OBJECT
public:
    explicit g1h_FrmCpteResContAid2(QWidget *parent = nullptr);

    QLabel *ImgContrat;
    QScrollBar *VScroll1;   // in twips, 0 at the top of the page

    // Shows the page of a kind (PagesContrats::Contrat) from its top; a number that is no kind
    // shows a page saying it cannot be shown.
    void afficher(int contrat);
    int contrat() const { return m_contrat; }
    void VScroll1_Change(int valeur);
    // Near the top of the screen, to the right of the table's first column.
    void placer();

protected:
    void wheelEvent(QWheelEvent *event) override;
    // Page Up and Page Down scroll a screenful, the arrows a small step, Home and End to the top
    // and the foot, whichever control has the focus.
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_contrat = -1;
};
