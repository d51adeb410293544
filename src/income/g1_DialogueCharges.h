#pragma once

#include "income/logic/Charges.h"
#include "shell/DialogueLignes.h"

#include <QString>
#include <vector>

#include "shell/ClassesQt.h"

// The dialogs of step 6 where the user types the yearly amounts of the charge lines of one
// category (purchases, external services, taxes): frames with explanatory texts and sample
// prices, one amount box per charge line, the category total that follows the boxes, and
// "Valider", which stores every box into its line and closes; the charges step then shows the new
// total. Closing the dialog any other way stores nothing. A dialog says only what it holds, as a
// table of frames; the boxes, in the order of the frames, are the category's lines in the order of
// Charges::lignesDialogue.
class g1_DialogueCharges : public DialogueLignes {
    Q_OBJECT
public:
    // The category total stored by the last "Valider", as the charges step shows it.
    Currency totalValide() const { return m_totalValide; }
    // The frame holding box i, and what names box i in a message ("Eau").
    QGroupBox *cadreDe(int i) const { return m_cadreDe[i]; }
    QString nomZone(int i) const { return m_nomZone[i]; }

protected:
    struct Zone {
        const char *nom;   // objectName of the box
        bool soumis;       // captioned as an amount subject to VAT ("€ HT/an") or not ("€ /an")
    };
    struct Texte {
        const char *nom;
        QString texte;
        bool picto = false;   // shown beside the information picture
    };
    struct Cadre {
        const char *nom;
        QString titre;   // "&&" shows one "&"
        int colonne;     // frames are stacked in columns, from 0
        std::vector<Texte> textes;
        std::vector<Zone> zones;
    };
    struct Forme {
        Charges::Dialogue genre;
        QString titre;
        const char *nomNote;
        QString note;          // the footnote saying how the amounts are expressed
        const char *nomValider;
        QString uniteTotal;    // beside the total
        int largeurColonne;
        std::vector<Cadre> cadres;
    };
    g1_DialogueCharges(const Forme &forme, QWidget *parent);

    QPushButton *valider() const { return Command1; }

    void viderLignes() override;
    void lireLignes() override;
    void apresLecture() override;
    bool enregistrer() override;

private:
    QGroupBox *construireCadre(QWidget *parent, const Cadre &c, int largeurLegende);

    Charges::Dialogue m_genre;
    std::vector<QGroupBox *> m_cadreDe;
    std::vector<QString> m_nomZone;
    Currency m_totalValide;
};
