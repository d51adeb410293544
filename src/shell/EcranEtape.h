#pragma once

#include "shell/Impression.h"

#include <QWidget>
#include <optional>

class Dialogue;
class QLabel;
class QToolButton;

// Base of the twelve step screens. A step screen is shown beside the navigation bar, which is the
// only one that loads and unloads it. Its previous-step and next-step buttons go through the bar.
class EcranEtape : public QWidget {
    Q_OBJECT
public:
    EcranEtape(int index, QWidget *parent = nullptr);

    int index() const { return m_index; }

    // Load: called by the bar once the screen is in the main window. Places the screen beside the
    // bar, then charger() fills it; Tab goes in reading order and the first field has the focus.
    void load();
    // The first control that Tab reaches (the screen's first field, not the previous-step arrow).
    QWidget *premierChamp() const;

    QToolButton *PctAvant;   // previous step
    QToolButton *Imprimer;   // print
    QToolButton *PctApres;   // next step

    void PctAvant_Click();
    void PctApres_Click();
    // Leaving the step by any way but the next-step arrow (another step of the bar, the step
    // itself, "Retour au menu", the previous-step arrow, closing the main window): what was
    // changed since the screen was filled is written as the next-step arrow writes it, the flag
    // left as it is. False when a value was refused: the user was told, and stays on the step.
    bool quitter();
    // Print: what aImprimer() gives goes to the print preview.
    void Imprimer_Click();

    // Opens a dialog over this step: charger() fills it, then it is shown window-modal (the step
    // and the bar wait for it), centred, never larger than the screen (its controls scroll
    // inside), the focus on its first control, deleted when closed; actualiser() runs when it
    // closes, whatever the answer.
    void ouvrirDialogue(Dialogue *dialogue);

protected:
    // Reads the database and fills the controls.
    virtual void charger() {}
    // Writes what this step writes before moving on; false to stay on the step (the screen has
    // told the user why).
    virtual bool enregistrer() { return true; }
    // Refreshes what a dialog may have changed.
    virtual void actualiser() {}
    // The document the print button prints; nothing when the step prints nothing (it may have told
    // the user why).
    virtual std::optional<Impression::Document> aImprimer() { return std::nullopt; }

    // A title in the screens' common style.
    QLabel *titre(const QString &texte, int x, int y, int largeur, double points = 14.25);

    // True while enregistrer() runs for the next-step arrow, false when the step is left another
    // way (a step that writes more when it is passed forward asks this).
    bool versEtapeSuivante() const { return m_versSuivante; }

    // Moving on: raises the flag to index + 1 if it is lower and opens the next step.
    void avancer();
    // Back: the previous step; from step 0, the start screen.
    void reculer();

private:
    // The screen's own controls that Tab reaches, in Tab order, the three buttons left out.
    QList<QWidget *> champs() const;
    void ordonnerTabulation();
    // What the screen's boxes, lists and options hold, to tell whether the user changed anything.
    QStringList etatSaisies() const;

    QStringList m_etatCharge;
    bool m_enregistre = false;   // written by the next-step arrow, on its way to the next step
    bool m_versSuivante = false; // enregistrer() called by the next-step arrow

    int m_index;
};
