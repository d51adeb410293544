#pragma once

#include "shell/logic/Navigation.h"

#include <QPointer>
#include <QWidget>

class EcranEtape;
class QLabel;
class ZoneCliquable;

// The navigation bar on the left of the main window while a simulation is open: the twelve
// steps, the step shown, and the way back to the start screen. It alone loads and unloads the
// step screens.
class a3_FrmLaBarAKo : public QWidget {
    Q_OBJECT
public:
    explicit a3_FrmLaBarAKo(QWidget *parent = nullptr);
    ~a3_FrmLaBarAKo() override;

    static a3_FrmLaBarAKo *instance();

    // Load: the bar in place, the simulation's projet row checked, step 0 shown.
    void load();
    void placer();

    int indexprec = 0;       // the step shown; read it, move through allerA
    int EtatSurvol = 0;      // 1 over a bullet, 2 over a caption, 3 back over the background
    int IndexSurvol = -1;    // the bullet last entered

    ZoneCliquable *Image3[Navigation::NombreEtapes];
    ZoneCliquable *Label3[Navigation::NombreEtapes];
    ZoneCliquable *Command1;
    QLabel *Label6_12;
    QLabel *Image9;

    EcranEtape *ecran() const;
    // The bar's controls in Tab order: the twelve steps, then "Retour au menu".
    QList<QWidget *> ordreTabulation() const;

    // A step screen's way to move: from step `depuis` (the one asking) to step `index`, as a click
    // on that step would, with the same checks (flag, what was typed on the step kept).
    void allerA(int index, int depuis);

    void Image3_Click(int Index);
    void Label3_Click(int Index) { Image3_Click(Index); }
    void Image3_MouseMove(int Index);
    void Label3_MouseMove(int Index);
    void Form_MouseMove();
    void Command1_Click();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void dispositionStandard(int courant);
    void marquer(int i, bool courant);
    void afficherEtape(int i);

    QPointer<EcranEtape> m_ecran;
};
