#pragma once

#include "core/Currency.h"
#include "shell/Dialogue.h"

#include <QVector>

#include "shell/ClassesQt.h"

// The base of the dialogs where the user types lines of amounts (assets, stocks, charges): each
// line has a price excluding VAT and, in the assets and stocks, a price including VAT, typing one
// computes the other; the totals follow live, and "Valider" checks the lines, stores them and
// closes. A line of a single amount (a charge) has no second box: its total is TotalHT alone, and
// a dialog may leave out any of the three totals. A subclass builds its own columns and says only
// what differs:
//   - how one price of a line is computed from the other (ttcDepuisHt, htDepuisTtc);
//   - what a line adds to the totals (htLigne, ttcLigne);
//   - how the lines are emptied and read (viderLignes, lireLignes, apresLecture);
//   - how they are checked and stored (enregistrer).
// Its constructor builds the controls and calls poserLigne for each line; charger() fills them.
class DialogueLignes : public Dialogue {
    Q_OBJECT
public:
    int nombreLignes() const { return int(prixht.size()); }

    QVector<QLineEdit *> prixht;    // price excluding VAT (a unit price in the stock dialogs)
    QVector<QLineEdit *> prixttc;   // price including VAT (a line total in the stock dialogs);
                                    // null for a line of a single amount
    QVector<QCheckBox *> Check;     // hidden: checked when the price including VAT was typed last
    QLabel *TotalHT = nullptr, *TotalTTC = nullptr, *Total_TVA = nullptr;   // each may be absent
    QPushButton *Command1 = nullptr;   // "Valider", whatever its objectName

    int Chargement = 0;   // -1 while the dialog fills itself
    // Above 0 while a handler writes the other price of a line: the change that this raises only
    // recomputes the totals, so the two prices never recompute each other endlessly.
    int Recalcul = 0;

    void prixht_Change(int i);
    void prixttc_Change(int i);
    // Recomputes line i from the price typed last (after a change of VAT, rate or quantity).
    void recalculerLigne(int i);
    void CalculTotaux();
    void Command1_Click();

    // Fills the lines from the database: empties them, reads them and shows the totals. When the
    // lines cannot be read, the dialog stays read-only, so that it never replaces them.
    void charger() override;

protected:
    explicit DialogueLignes(QWidget *parent);

    // Registers line i's two price boxes, its hidden "typed last" box, and connects them. A line
    // of a single amount passes no `ttc`.
    void poserLigne(QLineEdit *ht, QLineEdit *ttc = nullptr);
    // A total under a column: a sunken panel, right-aligned, "0,00".
    QLabel *caseTotal(const char *nom, int x, int y, int largeur);
    // The "Valider" button, centred in a dialog of this width, at this height.
    QPushButton *boutonValider(int largeurDialogue, int y);
    // A "Valider" button the dialog placed itself (in a layout, under its own name).
    void poserValider(QPushButton *bouton);
    // Tells the user why the lines cannot be stored and puts the focus on the box to correct.
    void refuser(QWidget *zone, const QString &texte);

    // Write the other price of line i; never called for a line of a single amount.
    virtual void ttcDepuisHt(int) {}   // may throw CurrencyOverflow: the box is left as it is
    virtual void htDepuisTtc(int) {}
    virtual Currency htLigne(int i) const;   // the price excluding VAT as typed, 0 if not an amount
    virtual Currency ttcLigne(int i) const;  // the price including VAT as typed, 0 if not an amount
    virtual void viderLignes() = 0;   // Chargement is -1
    virtual void lireLignes() = 0;    // may throw ErreurSql
    virtual void apresLecture() {}
    // Checks and stores the lines; false when something was refused or could not be stored.
    virtual bool enregistrer() = 0;

private:
    bool m_lu = false;
};
