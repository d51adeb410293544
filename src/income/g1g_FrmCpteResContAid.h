#pragma once

#include "income/g1h_FrmCpteResContAid2.h"
#include "shell/Dialogue.h"

#include <QPointer>

class QPushButton;
class QWidget;

// "Contrats Aidés": the seven kinds of subsidised employment contract side by side (people
// concerned, minimum pay, what the employer gains), each with a "Détails" button that opens its
// page in the viewer. Stores nothing.
class g1g_FrmCpteResContAid : public Dialogue {
    Q_OBJECT
public:
    explicit g1g_FrmCpteResContAid(QWidget *parent = nullptr);

    QWidget *ImgTabCont;   // the comparison table
    QPushButton *CmdCIRMA, *CmdAvenir, *CmdCIE, *CmdCAE, *CmdJeune, *CmdProf, *CmdApprenti;

    // Opens the page of a kind (PagesContrats::Contrat) in the viewer, over this window.
    void Details_Click(int contrat);
    // Near the top-left corner of the screen, as large as the table.
    void placer();

    // The last page opened ("ContratCIE"), empty before any.
    QString Fichier;
    g1h_FrmCpteResContAid2 *visionneuse() const { return m_visionneuse; }

private:
    QPointer<g1h_FrmCpteResContAid2> m_visionneuse;
};
