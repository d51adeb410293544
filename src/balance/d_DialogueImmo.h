#pragma once

#include <QDialog>
#include <QVector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The pricing dialog of one kind of fixed assets (intangible or tangible): one line per asset
// with its name, its price excluding VAT, whether VAT at 19,6 % applies, and its price including
// VAT. Typing either price computes the other; the totals follow live. "Valider" replaces the
// kind's lines of the balance sheet with the named lines on screen.
class d_DialogueImmo : public QDialog {
    Q_OBJECT
public:
    int nombreLignes() const { return int(IMO_nom.size()); }

    QVector<QLineEdit *> IMO_nom;
    QVector<QLineEdit *> prixht;
    QVector<QRadioButton *> Opt1;    // "oui": VAT applies
    QVector<QRadioButton *> Opt2;    // "non"
    QVector<QLineEdit *> prixttc;
    QVector<QCheckBox *> Check;      // hidden: checked when the TTC price was typed last
    QLabel *TotalHT, *TotalTTC, *Total_TVA;
    QPushButton *Command1;           // "Valider"

    int Chargement = 0;   // -1 while the dialog fills itself
    // Above 0 while a handler writes the other price of a line: the change that this raises only
    // recomputes the totals, so the two prices never recompute each other endlessly.
    int Recalcul = 0;

    void prixht_Change(int i);
    void prixttc_Change(int i);
    void Opt_Click(int i);
    void CalculTotaux();
    void Command1_Click();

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

    // Fills the lines from the database; the subclass calls it once its own controls exist.
    void load();
    // Runs before the lines are read (the lines' VAT options are set, Chargement is -1).
    virtual void avantLecture() {}
    // Runs after the lines are read (Chargement still -1).
    virtual void apresLecture() {}

    static int yLigne(int i) { return 74 + 30 * i; }
    static constexpr int XNom = 40, LNom = 230;

private:
    Forme m_forme;
    bool m_lu = false;
};
