#pragma once

#include "shell/DialogueLignes.h"

#include <QVector>

class QLineEdit;
class QRadioButton;

// The pricing dialog of one kind of fixed assets (intangible or tangible): one line per asset
// with its name, its price excluding VAT, whether VAT at 19,6 % applies, and its price including
// VAT. Typing either price computes the other; the totals follow live. "Valider" replaces the
// kind's lines of the balance sheet with the named lines on screen.
class d_DialogueImmo : public DialogueLignes {
    Q_OBJECT
public:
    QVector<QLineEdit *> IMO_nom;
    QVector<QRadioButton *> Opt1;    // "oui": VAT applies
    QVector<QRadioButton *> Opt2;    // "non"

    void Opt_Click(int i);

protected:
    struct Forme {
        int TIM_id;
        int lignes;            // number of lines
        int fixes;             // the first lines, whose names cannot be changed
        int vehicule;          // the line whose name is chosen in a list, -1 when none
        bool prixEnCentimes;   // prices written rounded to cents, or as typed
        QString titre;
    };
    d_DialogueImmo(const Forme &forme, QWidget *parent);

    // Runs before the lines are read (the lines' VAT options are set, Chargement is -1).
    virtual void avantLecture() {}

    void ttcDepuisHt(int i) override;
    void htDepuisTtc(int i) override;
    void viderLignes() override;
    void lireLignes() override;
    bool enregistrer() override;

    static int yLigne(int i) { return 74 + 30 * i; }
    static constexpr int XNom = 40, LNom = 230;

private:
    Forme m_forme;
};
