#pragma once

#include <QDialog>
#include <QVector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The opening stock of one type (raw materials, or goods and products): ten lines, each with a
// name, a unit price excluding VAT, a quantity, a VAT rate and the line total including VAT.
// Typing the unit price computes the total and typing the total computes the unit price; a
// change of quantity or rate recomputes from whichever was typed last. "Valider" replaces the
// type's lines of the balance sheet with the named lines on screen.
class d_DialogueStock : public QDialog {
    Q_OBJECT
public:
    static constexpr int NombreLignes = 10;

    QLabel *Titre;
    QVector<QLineEdit *> Nom;
    QVector<QLineEdit *> prixht;       // unit price excluding VAT
    QVector<QComboBox *> Qtte;         // quantity
    QVector<QComboBox *> Montanttva;   // VAT rate in percent
    QVector<QLineEdit *> prixttc;      // line total including VAT
    QVector<QCheckBox *> Check;        // hidden: checked when the total was typed last
    QLabel *TotalHT, *TotalTTC, *Total_TVA;
    QPushButton *Command1;             // "Valider"

    int Chargement = 0;   // -1 while the dialog fills itself
    // Above 0 while a handler writes into a line: the changes this raises only recompute the
    // totals.
    int Recalcul = 0;

    void prixht_Change(int i);
    void prixttc_Change(int i);
    void Qtte_Change(int i);
    void Montanttva_Click(int i);
    void QtteOuTaux(int i);
    void CalculTotaux();
    void Command1_Click();

protected:
    d_DialogueStock(const QString &type, const QString &legende, const QString &titre, QWidget *parent);

private:
    void load();
    QString m_type;
    bool m_lu = false;
};
