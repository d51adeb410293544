#pragma once

#include "shell/DialogueLignes.h"

#include <QVector>

#include "shell/ClassesQt.h"

// The opening stock of one type (raw materials, or goods and products): ten lines, each with a
// name, a unit price excluding VAT, a quantity, a VAT rate and the line total including VAT.
// Typing the unit price computes the total and typing the total computes the unit price; a
// change of quantity or rate recomputes from whichever was typed last. "Valider" replaces the
// type's lines of the balance sheet with the named lines on screen.
class d_DialogueStock : public DialogueLignes {
    Q_OBJECT
public:
    static constexpr int NombreLignes = 10;

    QLabel *Titre;
    QVector<QLineEdit *> Nom;
    QVector<QComboBox *> Qtte;         // quantity
    QVector<QComboBox *> Montanttva;   // VAT rate in percent
    // prixht: the unit price excluding VAT; prixttc: the line total including VAT; Check: checked
    // when the total was typed last.

    void Qtte_Change(int i);
    void Montanttva_Click(int i);
    void QtteOuTaux(int i);

protected:
    d_DialogueStock(const QString &type, const QString &legende, const QString &titre, QWidget *parent);

    void ttcDepuisHt(int i) override;
    void htDepuisTtc(int i) override;
    Currency htLigne(int i) const override;
    void viderLignes() override;
    void lireLignes() override;
    bool enregistrer() override;

private:
    QString m_type;
};
