#pragma once

#include "shell/EcranEtape.h"

#include "shell/ClassesQt.h"

class ZoneCliquable;

// Step 1: the company to be created, its legal form and purpose.
class c2_FrmQuiSuisJe2 : public EcranEtape {
    Q_OBJECT
public:
    explicit c2_FrmQuiSuisJe2(QWidget *parent = nullptr);

    QLabel *Label2;
    QLabel *Label1;
    QLineEdit *Text6;          // company name
    QLineEdit *Text2;          // creation date
    QComboBox *Combo1;         // legal form, chosen from the list only
    QCheckBox *ObjetSocial[4];
    QPlainTextEdit *Text3;     // activity
    QPlainTextEdit *Text8;     // registered office: address
    QLineEdit *Text9;          // town
    QLineEdit *Text10;         // postcode
    ZoneCliquable *Label4;     // opens the guide on subsidies and exemptions
    ZoneCliquable *Picture4;

    // The legal form accepted last; the box returns to it when a change is refused.
    QString FormePrecedente;

    // A legal form chosen in the list.
    void Combo1_Click();
    // Opens the guide; the step and the bar wait until it is closed.
    void Label4_Click();

protected:
    void charger() override;
    bool enregistrer() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString forme() const;
    void montrerForme(const QString &forme);
};
