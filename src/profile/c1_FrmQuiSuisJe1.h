#pragma once

#include "shell/EcranEtape.h"

class ModeleNoms;
#include "shell/ClassesQt.h"

namespace Profil { struct Fiche; }

// Step 0: the entrepreneur who will run the company.
class c1_FrmQuiSuisJe1 : public EcranEtape {
    Q_OBJECT
public:
    explicit c1_FrmQuiSuisJe1(QWidget *parent = nullptr);

    QLabel *Label2;
    QLabel *Label1;
    QComboBox *Combo1;        // surname, and the list of entrepreneurs
    QLineEdit *Text1;         // first name
    QLineEdit *Text2;         // age
    QRadioButton *ChkSexH;
    QRadioButton *ChkSexF;
    QComboBox *Combo2;        // professional situation
    QPlainTextEdit *Text3;    // address
    QLineEdit *Text4;         // town
    QLineEdit *Text5;         // postcode
    QPlainTextEdit *Text6;    // training
    QLineEdit *Text7;         // years after the baccalaureate
    QPlainTextEdit *Text8;    // professional experience

    // An entry chosen in the surname list.
    void Combo1_Click(int index);

    // The entrepreneur chosen in the list (or shown at load), 0 for a new one.
    int choisi() const { return m_choisi; }

protected:
    void charger() override;
    bool enregistrer() override;
    std::optional<Impression::Document> aImprimer() override;

private:
    void AfficherUtilisateur(const Profil::Fiche &f);
    void ViderChamps();
    void decocherSexe();

    int m_choisi = 0;
    ModeleNoms *m_noms;
};
