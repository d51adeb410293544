/*
 * Edits the supplier debts of the current balance VG.BIL_id. Each supplier has a name, an amount
 * owed on fixed assets and one owed on stock. The combo lists the stored suppliers with their ids,
 * and picking one loads its amounts. Valider adds a supplier or updates one by exact name;
 * Supprimer removes the one matched by name and IdFournisseur. Valider, once its inputs pass, and
 * each confirmed deletion recompute MtTotalFourn and emit passifModifie.
 */
#include "balance/e3_FrmBilanPassifFrn.h"
#include "balance/e0_Outils.h"
#include "balance/logic/Passif.h"
#include "balance/logic/PassifFournisseur.h"
#include "core/Nombres.h"
#include "shell/Action.h"
#include "shell/Messages.h"
#include "storage/Schema.h"
#include "storage/VG.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Controles;
using namespace OutilsPassif;

e3_FrmBilanPassifFrn::e3_FrmBilanPassifFrn(QWidget *parent) : Dialogue(parent)
{
    setObjectName(QStringLiteral("e3_FrmBilanPassifFrn"));
    setWindowTitle(QStringLiteral("Dettes Fournisseurs"));
    const int largeur = 560;
    setFixedSize(largeur, 250);

    FraDetteFourn = cadre(this, "FraDetteFourn", 16, 12, largeur - 32, 170);
    Label1 = libelle(FraDetteFourn, "Label1", QStringLiteral("Montant des dettes fournisseurs lors de la première année :"),
                   12, 10, largeur - 60, 22);
    gras(Label1);
    const int longueurNom = Schema::colonne(QStringLiteral("dette_fourn"), QStringLiteral("DFO_nom"))->longueur;
    LblFournisseur = libelle(FraDetteFourn, "LblFournisseur", QStringLiteral("Nom du Fournisseur :"), 12, 50, 200);
    CboFournisseur = listeNoms(FraDetteFourn, "CboFournisseur", 220, 48, 270, longueurNom);
    // Each label faces the other-named field. LblNBJourFourn ("immobilisé", y 88) labels
    // TxtMontantFourn, and LblMontantFourn ("stocké", y 126) labels TxtNBJourFourn.
    LblNBJourFourn = libelle(FraDetteFourn, "LblNBJourFourn", QStringLiteral("Montant TTC immobilisé :"), 12, 88, 200);
    TxtMontantFourn = zoneMontant(FraDetteFourn, "TxtMontantFourn", 220, 86, 130);
    LblMontantFourn = libelle(FraDetteFourn, "LblMontantFourn", QStringLiteral("Montant TTC stocké :"), 12, 126, 200);
    TxtNBJourFourn = zoneMontant(FraDetteFourn, "TxtNBJourFourn", 220, 124, 130);

    CmdAjoutFourn = bouton(this, "CmdAjoutFourn", QStringLiteral("Valider"), 16, 200, 130, 28);
    CmdAjoutFourn->setToolTip(QStringLiteral("'Ajouter' ou 'Modifier' si le fournisseur existe."));
    CmdSupprFourn = bouton(this, "CmdSupprFourn", QStringLiteral("Supprimer"), 156, 200, 130, 28);
    Command1 = bouton(this, "Command1", QStringLiteral("Fermer"), largeur - 146, 200, 130, 28);

    connect(CboFournisseur, &QComboBox::activated, this, &e3_FrmBilanPassifFrn::CboFournisseur_Click);
    connect(CmdAjoutFourn, &QPushButton::clicked, this, &e3_FrmBilanPassifFrn::CmdAjoutFourn_Click);
    connect(CmdSupprFourn, &QPushButton::clicked, this, &e3_FrmBilanPassifFrn::CmdSupprFourn_Click);
    // Fermer closes through QDialog::reject with no pending-change check. Additions, updates and
    // deletions are all stored when they are made.
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills the list and shows the first stored debt in the fields, making its id IdFournisseur.
void e3_FrmBilanPassifFrn::charger()
{
    Action::executer(this, [&] {
        const auto dettes = PassifFournisseur::dettes(VG.BIL_id);
        remplirListe();
        if (!dettes.empty()) {
            CboFournisseur->setEditText(dettes.front().nom);
            IdFournisseur = dettes.front().id;
            TxtMontantFourn->setText(Nombres::saisie(dettes.front().immo));
            TxtNBJourFourn->setText(Nombres::saisie(dettes.front().stock));
        }
    });
}

// Rebuilds the combo with each debt's id as item data. It keeps the text being typed and leaves no
// item selected.
void e3_FrmBilanPassifFrn::remplirListe()
{
    const QString texte = CboFournisseur->currentText();
    CboFournisseur->clear();
    for (const auto &d : PassifFournisseur::dettes(VG.BIL_id))
        CboFournisseur->addItem(d.nom, d.id);
    CboFournisseur->setCurrentIndex(-1);
    CboFournisseur->setEditText(texte);
}

void e3_FrmBilanPassifFrn::CboFournisseur_Click(int index)
{
    // The debt is found by the id held in the item's data, not by the text shown.
    const int id = CboFournisseur->itemData(index).toInt();
    Action::executer(this, [&] {
        for (const auto &d : PassifFournisseur::dettes(VG.BIL_id)) {
            if (d.id != id)
                continue;
            IdFournisseur = d.id;
            CboFournisseur->setEditText(d.nom);
            TxtMontantFourn->setText(Nombres::saisie(d.immo));
            TxtNBJourFourn->setText(Nombres::saisie(d.stock));
            return;
        }
        remplirListe();   // the list was stale
    });
}

// Runs after each Valider and each confirmed deletion. Listeners of passifModifie are signalled
// even when a declined update changed nothing.
void e3_FrmBilanPassifFrn::recalculerTotal()
{
    MtTotalFourn = PassifFournisseur::totalDettes(VG.BIL_id);
    emit passifModifie();
}

void e3_FrmBilanPassifFrn::CmdAjoutFourn_Click()
{
    const QString nom = CboFournisseur->currentText().trimmed();
    CboFournisseur->setEditText(nom);
    if (nom.isEmpty()) {
        Messages::information(this, QStringLiteral("Message"), QStringLiteral("Il faut remplir tous les champs."));
        return;
    }
    // Empty amounts are written back as 0, so a supplier can be stored with a name only. When both
    // amounts fail to parse, the message names the fixed-asset field.
    if (TxtMontantFourn->text().isEmpty())
        TxtMontantFourn->setText(QStringLiteral("0"));
    if (TxtNBJourFourn->text().isEmpty())
        TxtNBJourFourn->setText(QStringLiteral("0"));
    const auto immo = Nombres::lireMontantPositif(TxtMontantFourn->text());
    const auto stock = Nombres::lireMontantPositif(TxtNBJourFourn->text());
    if (!immo || !stock) {
        Messages::information(this, QStringLiteral("Message"),
                              Passif::messageMontantInvalide(!immo ? TxtMontantFourn->text() : TxtNBJourFourn->text()));
        return;
    }
    Action::executer(this, [&] {
        // Matching here is by exact name only. An existing supplier becomes IdFournisseur even if
        // the user declines to update it.
        const auto existant = PassifFournisseur::trouverExact(VG.BIL_id, nom);
        if (!existant) {
            IdFournisseur = PassifFournisseur::ajouter(VG.BIL_id, nom, *immo, *stock);
            remplirListe();
        } else {
            IdFournisseur = existant->id;
            if (Messages::question(this, QStringLiteral("Message :"),
                                   nom + QStringLiteral(" existe déjà, voulez-vous modifier ses informations ?"))) {
                PassifFournisseur::modifier(VG.BIL_id, IdFournisseur, nom, *immo, *stock);
                remplirListe();
            }
        }
        recalculerTotal();
    });
}

// Deletion matches by name together with IdFournisseur and asks with No as the default. After
// deleting, it clears the id, recomputes the total, empties the fields and rebuilds the list.
void e3_FrmBilanPassifFrn::CmdSupprFourn_Click()
{
    const QString nom = CboFournisseur->currentText().trimmed();
    CboFournisseur->setEditText(nom);
    if (nom.isEmpty()) {
        Messages::information(this, QStringLiteral("Message"), QStringLiteral("Il faut remplir tous les champs."));
        return;
    }
    Action::executer(this, [&] {
        const auto dette = PassifFournisseur::trouver(VG.BIL_id, nom, IdFournisseur);
        if (!dette) {
            Messages::information(this, QStringLiteral("Message"),
                                  QStringLiteral("Erreur de suppr ds Fourn.1 Aucun fournisseur de ce nom : ") + nom);
            return;
        }
        if (!Messages::question(this, QStringLiteral("Message :"), QStringLiteral("Voulez-vous vraiment supprimer ") + nom
                                                                         + QStringLiteral(" ?"),
                                Messages::Icone::Information, Messages::Defaut::Non))
            return;
        IdFournisseur = dette->id;
        PassifFournisseur::supprimer(VG.BIL_id, IdFournisseur);
        IdFournisseur = 0;
        recalculerTotal();
        CboFournisseur->setEditText(QString());
        TxtMontantFourn->clear();
        TxtNBJourFourn->clear();
        remplirListe();
    });
}
