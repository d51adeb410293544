#pragma once

#include "income/g1g_FrmCpteResContAid.h"
#include "income/g1i_FrmCpteResChaACCRE.h"
#include "shell/Dialogue.h"

#include <QPointer>

#include "shell/ClassesQt.h"

class QListWidget;
class ZoneCliquable;

// "Charges de personnel": the employees of three categories, the managers' and associates'
// drawings, and the yearly staff cost that "Valider" stores as the staff charge of year 1.
// Employees and drawings are stored as soon as they are added, deleted or validated; the yearly
// total only by "Valider" of the summary, so that closing the dialog otherwise stores no total.
class g1f_FrmCpteResChaSal : public Dialogue {
    Q_OBJECT
public:
    explicit g1f_FrmCpteResChaSal(QWidget *parent = nullptr);

    void charger() override;

    // Employee frames: managerial, non-managerial, subsidised contracts.
    QGroupBox *Frame6, *Frame3, *Frame2;
    QLabel *Label49, *Label41, *Label28;          // how to add
    QLineEdit *nomcad, *nomnoncad, *nomconaide;    // names (optional)
    QLineEdit *salcad, *salnoncad, *salconaide;    // yearly gross salaries
    QLineEdit *tauxconaide;                        // employer-charge rate of a subsidised contract
    QPushButton *ajocad, *ajononcad, *ajoconaide;
    QLabel *Label48, *Label42, *Label29;          // how to delete
    QListWidget *selcad, *selnoncad, *selconaide;
    QPushButton *supcad, *supnoncad, *supconaide;
    QLabel *nbcad, *nbnoncad, *nbconaide;
    QLabel *salbrutcad, *salbrutnoncad, *salbrutconaide;
    QLabel *chapatcad, *chapatnoncad, *chapatconaide;
    QLabel *totcad, *totnoncad, *totconaide;
    ZoneCliquable *LblContAid;                     // "Infos sur les contrats aidés"

    // Managers and associates.
    QGroupBox *Frame1, *Frame4;
    QLabel *Label1, *Label9;                       // status
    QLabel *Label6, *Label7, *Label16, *Label17;   // drawing prompts
    QComboBox *Combo4, *Combo1;
    QLineEdit *Text1, *Text4;
    QPushButton *Command7, *Command3;
    QLabel *nbdir, *nbrass;
    QLabel *salbrutdir, *salbrutass, *chasocdir, *chasocass, *totdir, *totass;
    ZoneCliquable *Label2;                         // "Voir les avantages de l'ACCRE"
    QLabel *Label4;                                // sole proprietorship: the owner's charges

    // Summary.
    QGroupBox *Frame5;
    QLabel *Label11, *nbrec, *Label40, *totrec;
    QPushButton *Command8;

    bool EstSociete = false;

    void ajouter(int type);                        // ajocad, ajononcad, ajoconaide
    void supprimer(int type);                      // supcad, supnoncad, supconaide
    void Combo4_Click();
    void Combo1_Click();
    void Command7_Click();
    void Command3_Click();
    void Command8_Click();
    void Label2_Click();
    void LblContAid_Click();

    // The windows opened from here, while they are open.
    g1g_FrmCpteResContAid *contrats() const { return m_contrats; }
    g1i_FrmCpteResChaACCRE *accre() const { return m_accre; }

signals:
    // The yearly total was stored.
    void totalEnregistre();

private:
    struct Categorie {
        int type;
        QGroupBox *cadre;
        QLineEdit *nom, *salaire, *taux;
        QListWidget *liste;
        QLabel *nombre, *brut, *charges, *total;
        QList<QWidget *> actifsSiLignes;   // enabled exactly when the category has a row
    };
    Categorie &categorie(int type);
    Categorie construireCategorie(int type, QGroupBox *cadre, const char *suffixe, const QString &genre,
                                  const QString &legendeNombre, QLabel **instrAjout, QLabel **instrSuppr,
                                  QPushButton **ajout, QPushButton **suppr);
    void RafraichirCategorie(int type);
    void CalculerDirigeants();
    void CalculerRecapitulatif();
    void remplirListe(QComboBox *liste, bool gerants);
    void montrerAssocie(QComboBox *liste, QLabel *statut, QLineEdit *prelevement);
    void enregistrerPrelevement(QComboBox *liste, QLineEdit *prelevement, const QString &qui);
    void disposerNomPropre();
    void placerRecapitulatif();

    Categorie m_categories[3];
    QLabel *m_euroRecap = nullptr;   // the "€" after the summary's total
    bool m_lu = false;
    QPointer<g1g_FrmCpteResContAid> m_contrats;
    QPointer<g1i_FrmCpteResChaACCRE> m_accre;
};
