#pragma once

#include "profile/c4_FrmQuiSuisJe4.h"
#include "shell/Dialogue.h"

#include <QPointer>

#include "shell/ClassesQt.h"

// The guide "Subventions": four public support schemes, each opening its pages in the viewer.
class c3_FrmQuiSuisJe3 : public Dialogue {
    Q_OBJECT
public:
    explicit c3_FrmQuiSuisJe3(QWidget *parent = nullptr);

    QLabel *Label[4];        // Label(0) ANVAR, Label(1) ACCRE, Label(2) EDEN, Label(3) innovative company
    QToolButton *Picture1;   // innovative company
    QToolButton *Picture2;   // ACCRE
    QToolButton *Picture3;   // EDEN
    QToolButton *Picture4;   // ANVAR
    QPushButton *Command1;   // "Fermer"

    void Picture1_Click();
    void Picture2_Click();
    void Picture3_Click();
    void Picture4_Click();

    // The page viewer, while it is open.
    c4_FrmQuiSuisJe4 *visionneuse() const { return m_visionneuse; }

    // Closing the guide closes the viewer with it.
    void done(int resultat) override;

private:
    c4_FrmQuiSuisJe4 *ouvrirVisionneuse();

    QPointer<c4_FrmQuiSuisJe4> m_visionneuse;
};
