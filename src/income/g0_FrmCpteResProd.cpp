/*
 * Builds the step-5 screen at fixed positions and keeps it in step with the stored project.
 * charger fills every box from storage. After that, each user edit is read, checked and written at
 * once through Produits, and the figures it changes are shown again. VG holds the shared state:
 * PJT_id and CDR_id pick the rows, PDTCourant the product whose boxes are shown, FormChargee
 * whether loading has finished, and CAProduits the monthly product turnover. Edit handlers do
 * nothing until charger has set FormChargee to 1, and product handlers do nothing while PDTCourant
 * is 0. Every write runs through agir, so a failure is told without closing the screen.
 */
#include "income/g0_FrmCpteResProd.h"
#include "balance/e0_Outils.h"
#include "balance/logic/Passif.h"
#include "core/Nombres.h"
#include "income/logic/Produits.h"
#include "shell/Action.h"
#include "shell/FiltreSaisie.h"
#include "shell/Messages.h"
#include "storage/ErreurSql.h"
#include "storage/VG.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <limits>

using namespace Controles;
using namespace OutilsPassif;

namespace {

// A titled group box placed by absolute geometry, like every widget of this screen; Qt's parent
// owns it.
QGroupBox *groupe(QWidget *parent, const char *nom, const QString &titre, int x, int y, int largeur, int hauteur)
{
    auto *g = new QGroupBox(titre, parent);
    g->setObjectName(QString::fromUtf8(nom));
    g->setGeometry(x, y, largeur, hauteur);
    return g;
}

// A read-only amount label 22 pixels high, made by caseMontant, for figures the screen computes
// rather than the user types.
QLabel *valeur(QWidget *parent, const char *nom, int x, int y, int largeur, const QString &texte = QString())
{
    return caseMontant(parent, nom, x, y, largeur, 22, texte);
}

// A box for a whole count: right-aligned like the amount boxes, with a filter that lets only
// digits be typed; longueurMax bounds its length, so txtGetpdt with 1 takes a single digit.
QLineEdit *zoneEntier(QWidget *parent, const char *nom, int x, int y, int largeur, int longueurMax)
{
    QLineEdit *z = zone(parent, nom, x, y, largeur, longueurMax);
    z->setAlignment(Qt::AlignRight);
    FiltreSaisie::poser(z, {{FiltreSaisie::Chiffres}});
    return z;
}

// A whole number typed into a box that holds digits only; nothing when it is not one or is too
// large for the column. An empty box is 0.
std::optional<int> lireEntier(const QString &texte)
{
    // Checked before parsing so that an emptied box means 0 rather than a refusal.
    if (texte.trimmed().isEmpty())
        return 0;
    const std::optional<qint64> n = Nombres::lireEntier(texte);
    // Read as 64 bits first so that a value past the int range, such as 3000000000, is refused
    // rather than wrapped.
    if (!n || *n > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*n);
}

QString general(Currency c) { return Nombres::general(c); }

// An amount or rate box as it is being typed: a box holding only the decimal comma (the user
// typing ",5") counts as 0 until the digits come, rather than being refused and reset.
std::optional<Currency> lireSaisie(const QString &texte)
{
    const QString t = texte.trimmed();
    // Both separators are taken alone, so "." typed first behaves like ",".
    if (t == QLatin1String(",") || t == QLatin1String("."))
        return Currency();
    return Nombres::lireMontantPositif(texte);
}

// The amount typed in a box; an emptied box shows and counts 0. A text that is not an amount is
// told and the box gets back the amount stored.
std::optional<Currency> montantSaisi(QWidget *parent, QLineEdit *z, Currency stocke)
{
    // An emptied box is put back to "0" before reading, so the stored value becomes 0 rather than
    // the edit being refused.
    if (z->text().trimmed().isEmpty())
        z->setText(QStringLiteral("0"));
    const std::optional<Currency> m = lireSaisie(z->text());
    if (!m) {
        Messages::information(parent, QStringLiteral("Message"), Passif::messageMontantInvalide(z->text()));
        // setText does not emit textEdited, so putting the stored amount back does not call the
        // edit handler again.
        z->setText(general(stocke));
    }
    return m;
}

// The whole number typed in a box, the same way; `refus` names what is refused (%1: the text).
std::optional<int> entierSaisi(QWidget *parent, QLineEdit *z, int stocke, const QString &refus)
{
    if (z->text().trimmed().isEmpty())
        z->setText(QStringLiteral("0"));
    const std::optional<int> n = lireEntier(z->text());
    if (!n) {
        Messages::information(parent, QStringLiteral("Message"), refus.arg(z->text().trimmed()));
        // Same reset as for amounts; the message has the trimmed text in place of %1.
        z->setText(QString::number(stocke));
    }
    return n;
}

} // namespace

// The base class is given 5, the step this screen stands for.
g0_FrmCpteResProd::g0_FrmCpteResProd(QWidget *parent) : EcranEtape(5, parent)
{
    setObjectName(QStringLiteral("g0_FrmCpteResProd"));
    setWindowTitle(QStringLiteral("Compte de résultat - Les Produits"));

    titre(QStringLiteral("Mon projet est-il rentable?"), 20, 8, 600);
    titre(QStringLiteral("Compte de résultat - Les Produits"), 20, 40, 600, 12);

    // Left column: the product menu, the selected product and the services.
    frm_select_pdt = groupe(this, "frm_select_pdt", QStringLiteral("Menu produits"), 20, 74, 540, 84);
    Label11 = libelle(frm_select_pdt, "Label11", QStringLiteral("Ajout de produit"), 12, 24, 200);
    txtGetpdt = zoneEntier(frm_select_pdt, "txtGetpdt", 230, 22, 40, 1);
    Label16 = libelle(frm_select_pdt, "Label16", QStringLiteral("Sélectionner le produit :"), 12, 52, 200);
    Combo1 = new QComboBox(frm_select_pdt);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(230, 50, 290, 24);
    Combo1->setPlaceholderText(QStringLiteral("Choix"));

    frm_Produits = groupe(this, "frm_Produits", QStringLiteral("Produits"), 20, 164, 540, 262);
    // Shared columns of the product and service frames: captions at xl, boxes at xz with width lz,
    // percentage labels at xp.
    const int xl = 12, xz = 300, lz = 110, xp = 420;
    Label15_0 = libelle(frm_Produits, "Label15(0)", QStringLiteral("Nom du produit"), xl, 26, 280);
    txtGetNom = zone(frm_Produits, "txtGetNom", xz, 24, 220, Produits::longueurNomMax());
    Label15_1 = libelle(frm_Produits, "Label15(1)", QStringLiteral("Prix de vente unitaire HT"), xl, 56, 280);
    txtGetPU = zoneMontant(frm_Produits, "txtGetPU", xz, 54, lz, 20);
    Label2 = valeur(frm_Produits, "Label2", xp, 55, 70);
    Label7 = libelle(frm_Produits, "Label7", QStringLiteral("%"), xp + 74, 56, 20);
    cout1 = libelle(frm_Produits, "cout1", QStringLiteral("Coût de revient unitaire HT"), xl, 86, 280);
    txtGetCU = zoneMontant(frm_Produits, "txtGetCU", xz, 84, lz, 20);
    Label3 = valeur(frm_Produits, "Label3", xp, 85, 70);
    Label10 = libelle(frm_Produits, "Label10", QStringLiteral("%"), xp + 74, 86, 20);
    marge1 = libelle(frm_Produits, "marge1", QStringLiteral("Marge unitaire"), xl, 116, 280);
    lbl_MU = valeur(frm_Produits, "lbl_MU", xz, 115, lz, QStringLiteral("0"));
    lblGetMU100 = valeur(frm_Produits, "lblGetMU100", xp, 115, 70);
    Label12 = libelle(frm_Produits, "Label12", QStringLiteral("%"), xp + 74, 116, 20);
    qtit = libelle(frm_Produits, "qtit\\3511", QStringLiteral("Quantité vendue par mois (prévisionnelle)"), xl, 146, 285);
    txtGetQV = zoneEntier(frm_Produits, "txtGetQV", xz, 144, lz, 9);
    ca1 = libelle(frm_Produits, "ca1", QStringLiteral("CA total mensuel HT (prévisionnel)"), xl, 176, 280);
    Lbl_CATP = valeur(frm_Produits, "Lbl_CATP", xz, 175, lz);
    Label8 = libelle(frm_Produits, "Label8", QStringLiteral("Marge mensuelle HT (prévisionnelle)"), xl, 206, 280);
    Lbl_MP = valeur(frm_Produits, "Lbl_MP", xz, 205, lz);
    Command1 = bouton(frm_Produits, "Command1", QStringLiteral("Supprimer le produit"), xl, 232, 180, 24);

    frm_Services = groupe(this, "frm_Services", QStringLiteral("Prestation de services"), 20, 432, 540, 116);
    Label5 = libelle(frm_Services, "Label5", QStringLiteral("Nombre d'heures mensuel"), xl, 26, 280);
    txtGetNH = zoneEntier(frm_Services, "txtGetNH", xz, 24, lz, 9);
    Label6 = libelle(frm_Services, "Label6", QStringLiteral("Taux horaire facturé HT"), xl, 56, 280);
    txtGetTH = zoneMontant(frm_Services, "txtGetTH", xz, 54, lz, 20);
    Label9 = libelle(frm_Services, "Label9", QStringLiteral("CA total (prévisionnel)"), xl, 86, 280);
    lblCAS = valeur(frm_Services, "lblCAS", xz, 85, lz, QStringLiteral("0"));

    // Right column: the monthly summary, the subsidies and the turnover of the three years.
    const int xd = 580;
    frm_Total = groupe(this, "frm_Total", QStringLiteral("Résultat mensuel"), xd, 74, 560, 116);
    Label4 = libelle(frm_Total, "Label4", QStringLiteral("Taux de marge moyen sur tous les produits:"), 12, 26, 380);
    lbl_tmm = valeur(frm_Total, "lbl_tmm", 400, 25, 140);
    Label13 = libelle(frm_Total, "Label13", QStringLiteral("CA moyen sur tous les produits:"), 12, 56, 380);
    lbl_camp = valeur(frm_Total, "lbl_camp", 400, 55, 140);
    Label14 = libelle(frm_Total, "Label14", QStringLiteral("CA Total sur tous les produits et services:"), 12, 86, 380);
    lbl_catps = valeur(frm_Total, "lbl_catps", 400, 85, 140);

    Label21 = libelle(this, "Label21", QStringLiteral("Vos subventions "), xd, 200, 300, 22);
    gras(Label21, 10);
    Label25 = libelle(this, "Label25", QStringLiteral("Montant des subventions non remboursables:"), xd, 226, 400);
    // The three year columns, 180 pixels apart, used by both the year captions and the subsidy
    // boxes.
    const int xa[3] = {xd + 20, xd + 200, xd + 380};
    Label28 = libelle(this, "Label28", QStringLiteral("Année 1"), xa[0], 252, 140);
    Label27 = libelle(this, "Label27", QStringLiteral("Année 2"), xa[1], 252, 140);
    Label26 = libelle(this, "Label26", QStringLiteral("Année 3"), xa[2], 252, 140);
    txtGetSub1 = zoneMontant(this, "txtGetSub1", xa[0], 274, 140, 20);
    txtGetSub2 = zoneMontant(this, "txtGetSub2", xa[1], 274, 140, 20);
    txtGetSub3 = zoneMontant(this, "txtGetSub3", xa[2], 274, 140, 20);

    Label24 = libelle(this, "Label24", QStringLiteral("Votre CA:"), xd, 314, 300, 22);
    gras(Label24, 10);
    frm_evolutionCa = groupe(this, "frm_evolutionCa", QStringLiteral("Évolution du CA sur 3 ans en pourcentage"), xd,
                             340, 560, 110);
    Label17 = libelle(frm_evolutionCa, "Label17", QStringLiteral("Année 1"), 12, 26, 120);
    Label18 = libelle(frm_evolutionCa, "Label18", QStringLiteral("Année 2"), 202, 26, 120);
    Label19 = libelle(frm_evolutionCa, "Label19", QStringLiteral("Année 3"), 392, 26, 120);
    lbl_EvolCa1 = valeur(frm_evolutionCa, "lbl_EvolCa1", 12, 50, 140);
    lbl_EvolCa2 = valeur(frm_evolutionCa, "lbl_EvolCa2", 202, 50, 140);
    lbl_EvolCa3 = valeur(frm_evolutionCa, "lbl_EvolCa3", 392, 50, 140);
    txtGetEvolTx1 = zoneMontant(frm_evolutionCa, "txtGetEvolTx1", 130, 78, 60, 8);
    Label20 = libelle(frm_evolutionCa, "Label20", QStringLiteral("%"), 194, 80, 16);
    txtGetEvolTx2 = zoneMontant(frm_evolutionCa, "txtGetEvolTx2", 320, 78, 60, 8);
    Label23 = libelle(frm_evolutionCa, "Label23", QStringLiteral("%"), 384, 80, 16);

    // Every number box starts at "0"; charger and montrerProduit overwrite the ones they fill from
    // storage.
    for (QLineEdit *z : {txtGetPU, txtGetCU, txtGetQV, txtGetNH, txtGetTH, txtGetSub1, txtGetSub2, txtGetSub3,
                         txtGetEvolTx1, txtGetEvolTx2})
        z->setText(QStringLiteral("0"));

    // The print button is not used here; the product frame, the list and its caption stay hidden
    // until RemplirListeProduits finds a product.
    Imprimer->hide();
    frm_Produits->hide();
    Combo1->hide();
    Label16->hide();

    // textEdited, not textChanged: only typing triggers a write, so the setText calls in charger,
    // montrerProduit and the reset helpers never do.
    connect(txtGetpdt, &QLineEdit::textEdited, this, [this](const QString &t) { ajouterProduits(t); });
    // activated fires only on a user choice, so the setCurrentIndex calls in RemplirListeProduits
    // and selectionner do not reload a product.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int i) { selectionner(i); });
    connect(txtGetNom, &QLineEdit::textEdited, this, [this](const QString &t) { nomModifie(t); });
    connect(txtGetPU, &QLineEdit::textEdited, this, [this] { prixModifie(); });
    connect(txtGetCU, &QLineEdit::textEdited, this, [this] { coutModifie(); });
    connect(txtGetQV, &QLineEdit::textEdited, this, [this] { quantiteModifiee(); });
    connect(txtGetNH, &QLineEdit::textEdited, this, [this] { servicesModifies(); });
    connect(txtGetTH, &QLineEdit::textEdited, this, [this] { servicesModifies(); });
    // The year passed here, 1 to 3, is what subventionModifiee uses to pick its box and index the
    // stored subsidies.
    connect(txtGetSub1, &QLineEdit::textEdited, this, [this] { subventionModifiee(1); });
    connect(txtGetSub2, &QLineEdit::textEdited, this, [this] { subventionModifiee(2); });
    connect(txtGetSub3, &QLineEdit::textEdited, this, [this] { subventionModifiee(3); });
    // Both rate boxes share one handler, which finds its box through sender().
    connect(txtGetEvolTx1, &QLineEdit::textEdited, this, [this] { tauxModifie(); });
    connect(txtGetEvolTx2, &QLineEdit::textEdited, this, [this] { tauxModifie(); });
    connect(Command1, &QPushButton::clicked, this, &g0_FrmCpteResProd::Command1_Click);

    setTabOrder(txtGetpdt, Combo1);
    setTabOrder(Combo1, txtGetNom);
    setTabOrder(txtGetNom, txtGetPU);
    setTabOrder(txtGetPU, txtGetCU);
    setTabOrder(txtGetCU, txtGetQV);
    setTabOrder(txtGetQV, Command1);
    setTabOrder(Command1, txtGetNH);
    setTabOrder(txtGetNH, txtGetTH);
    setTabOrder(txtGetTH, txtGetSub1);
    setTabOrder(txtGetSub1, txtGetSub2);
    setTabOrder(txtGetSub2, txtGetSub3);
    setTabOrder(txtGetSub3, txtGetEvolTx1);
    setTabOrder(txtGetEvolTx1, txtGetEvolTx2);
}

// Marks the screen as not loaded, so charge() is false once it is gone.
g0_FrmCpteResProd::~g0_FrmCpteResProd() { VG.FormChargee = 0; }

// True only between the end of charger and the destructor.
bool g0_FrmCpteResProd::charge() const { return VG.FormChargee == 1; }

void g0_FrmCpteResProd::agir(const std::function<void()> &action) { Action::executer(this, action); }

void g0_FrmCpteResProd::charger()
{
    // Reset before loading; CalculerMoyennes sets it again from the stored products.
    VG.CAProduits = Currency();
    // Held at 0 while the boxes are filled, so no edit handler writes during loading; it is set to
    // 1 after agir returns, even when the action failed.
    VG.FormChargee = 0;
    agir([this] {
        // Whether the product menu shows depends on menuProduitsVisible applied to the project's
        // lireObjetSocial; this visibility also decides where the focus goes at the end.
        frm_select_pdt->setVisible(Produits::menuProduitsVisible(Produits::lireObjetSocial(VG.PJT_id)));
        CalculerMoyennes();
        ChargerPrestation();
        const std::array<Currency, 3> s = Produits::lireSubventions(VG.PJT_id);
        txtGetSub1->setText(general(s[0]));
        txtGetSub2->setText(general(s[1]));
        txtGetSub3->setText(general(s[2]));
        const Produits::Taux t = Produits::tauxDerives(VG.PJT_id);
        // These rates come from tauxDerives, which tauxModifie also uses to put back a refused
        // rate.
        txtGetEvolTx1->setText(general(t.taux1));
        txtGetEvolTx2->setText(general(t.taux2));
        // The years are shown as stored, which is what the later steps read; recomputing them
        // from the rounded rates would show other amounts than the rows hold.
        const std::array<Currency, 3> a = Produits::lireChiffres(VG.PJT_id);
        lbl_EvolCa1->setText(general(a[0].roundedToCents()));
        lbl_EvolCa2->setText(general(a[1].roundedToCents()));
        lbl_EvolCa3->setText(general(a[2].roundedToCents()));
        // Selecting the first product fills its boxes and sets PDTCourant; with no product,
        // PDTCourant is set to 0.
        RemplirListeProduits(true);
    });
    VG.FormChargee = 1;
    if (frm_select_pdt->isVisible())
        txtGetpdt->setFocus();
    else
        txtGetNH->setFocus();
}

void g0_FrmCpteResProd::CalculerMoyennes()
{
    // CDR_id selects the products; when nombre is 0, the two averages show "0" whatever Moyennes
    // holds.
    const Produits::Moyennes m = Produits::CalculerMoyennes(VG.CDR_id);
    VG.CAProduits = m.totalMensuel;
    if (m.nombre == 0) {
        lbl_tmm->setText(QStringLiteral("0"));
        lbl_camp->setText(QStringLiteral("0"));
    } else {
        lbl_tmm->setText(general(m.tauxMoyen));
        lbl_camp->setText(general(m.caMoyen));
    }
    // The grand total is refreshed here and in ChargerPrestation, so a change to either a product
    // or the services updates it.
    lbl_catps->setText(general(Produits::mensuelTotal(VG.CDR_id)));
}

void g0_FrmCpteResProd::ChargerPrestation()
{
    const Produits::Prestation p = Produits::ChargerPrestation(VG.CDR_id);
    txtGetNH->setText(QString::number(p.heures));
    txtGetTH->setText(general(p.tauxHoraire));
    lblCAS->setText(general(p.caMensuel));
    lbl_catps->setText(general(Produits::mensuelTotal(VG.CDR_id)));
}

void g0_FrmCpteResProd::annees(bool ecrire)
{
    // A rate text that does not read as an amount counts 0 here, so the figures never stop on a
    // half-typed rate.
    const Currency t1 = Nombres::lireMontantPositifOuZero(txtGetEvolTx1->text()).value_or(Currency());
    const Currency t2 = Nombres::lireMontantPositifOuZero(txtGetEvolTx2->text()).value_or(Currency());
    // Writes only when asked and once loaded; otherwise the three years are computed from the
    // monthly total and the two rates and shown without being stored.
    const Produits::Chiffres c = ecrire && charge()
                                     ? Produits::enregistrerChiffres(VG.PJT_id, VG.CDR_id, t1, t2)
                                     : Produits::chiffresAnnuels(Produits::mensuelTotal(VG.CDR_id), t1, t2);
    lbl_EvolCa1->setText(general(c.affiche[0]));
    lbl_EvolCa2->setText(general(c.affiche[1]));
    lbl_EvolCa3->setText(general(c.affiche[2]));
}

void g0_FrmCpteResProd::RemplirListeProduits(bool selectionnerPremier)
{
    // Taken before clear(), which leaves the combo with no current item.
    const int courant = Combo1->currentIndex();
    Combo1->clear();
    for (const Produits::Produit &p : Produits::lister(VG.CDR_id))
        Combo1->addItem(p.nom, p.id);
    const bool aucun = Combo1->count() == 0;
    frm_Produits->setVisible(!aucun);
    Combo1->setVisible(!aucun);
    Label16->setVisible(!aucun);
    if (aucun) {
        VG.PDTCourant = 0;
        return;
    }
    if (selectionnerPremier)
        selectionner(0);
    else
        Combo1->setCurrentIndex(qBound(0, courant, Combo1->count() - 1));
}

void g0_FrmCpteResProd::selectionner(int index)
{
    // An index outside the list, such as -1, changes nothing.
    if (index < 0 || index >= Combo1->count())
        return;
    Combo1->setCurrentIndex(index);
    // The product id is the item data that RemplirListeProduits attached.
    VG.PDTCourant = Combo1->itemData(index).toInt();
    agir([this] { montrerProduit(VG.PDTCourant, true); });
}

void g0_FrmCpteResProd::montrerProduit(int PDT_id, bool depuisSelection)
{
    const std::optional<Produits::Produit> p = Produits::lire(PDT_id);
    if (!p)
        return;
    // Only a fresh selection fills the edit boxes; after an edit they keep the user's text, since
    // setText would reset the cursor and reformat the number being typed.
    if (depuisSelection) {
        txtGetNom->setText(p->nom);
        txtGetPU->setText(general(p->prix));
        txtGetCU->setText(general(p->cout));
        txtGetQV->setText(QString::number(p->quantite));
    }
    // The price is the 100 % base of the percentage column.
    Label2->setText(QStringLiteral("100"));
    // When the chosen variant gives no defined percentages, a selection blanks the two percentage
    // labels, while an edit leaves the last ones shown.
    const Produits::Pourcentages pc = depuisSelection ? Produits::pourcentagesSelection(p->prix, p->cout)
                                                      : Produits::pourcentagesEdition(p->prix, p->cout);
    if (pc.definis) {
        Label3->setText(general(pc.cout));
        lblGetMU100->setText(general(pc.marge));
    } else if (depuisSelection) {
        Label3->setText(QString());
        lblGetMU100->setText(QString());
    }
    lbl_MU->setText(general(p->margeUnitaire));
    Lbl_CATP->setText(general(p->caMensuel));
    Lbl_MP->setText(general(p->margeMensuelle));
}

void g0_FrmCpteResProd::ajouterProduits(const QString &texte)
{
    if (texte.trimmed().isEmpty())
        return;
    // Text that is not an acceptable count is cleared without a message.
    const std::optional<int> n = Produits::lireNombreAAjouter(texte);
    if (!n) {
        txtGetpdt->clear();
        return;
    }
    agir([&] {
        // Singular or plural by the count: 3 gives "3 produits ont été ajoutés...".
        const QString fin = *n == 1 ? QStringLiteral(" produit a été ajouté. Veuillez sélectionner le produit ci-dessous")
                                    : QStringLiteral(" produits ont été ajoutés. Veuillez sélectionner le produit ci-dessous");
        Messages::information(this, QStringLiteral("Message"), QString::number(*n) + fin);
        Produits::ajouter(VG.CDR_id, *n);
        // The list is refilled with the first product selected, and the averages are recomputed
        // with the new rows.
        RemplirListeProduits(true);
        CalculerMoyennes();
    });
    // Cleared for the next count; clear() does not emit textEdited.
    txtGetpdt->clear();
}

void g0_FrmCpteResProd::nomModifie(const QString &texte)
{
    // There is nothing to rename before loading or while no product is selected.
    if (!charge() || VG.PDTCourant == 0)
        return;
    agir([&] {
        Produits::renommer(VG.PDTCourant, texte);
        // The list item is found by product id, not by position, so the rename reaches the right
        // entry.
        const int i = Combo1->findData(VG.PDTCourant);
        if (i >= 0)
            Combo1->setItemText(i, texte);
    });
}

void g0_FrmCpteResProd::modifierProduit(const std::function<bool(const Produits::Produit &)> &changer,
                                        bool chiffresAnnuels)
{
    if (!charge() || VG.PDTCourant == 0)
        return;
    agir([&] {
        const std::optional<Produits::Produit> avant = Produits::lire(VG.PDTCourant);
        // A stored product that cannot be read, or a box that changer refused, ends the change
        // without redrawing.
        if (!avant || !changer(*avant))
            return;
        // With false, the product's computed figures are redrawn but its edit boxes keep what was
        // typed.
        montrerProduit(VG.PDTCourant, false);
        CalculerMoyennes();
        if (chiffresAnnuels)
            annees(true);
    });
}

void g0_FrmCpteResProd::prixModifie()
{
    modifierProduit(
        [this](const Produits::Produit &avant) {
            const std::optional<Currency> prix = montantSaisi(this, txtGetPU, avant.prix);
            if (prix)
                Produits::modifierPrix(VG.PDTCourant, *prix);
            return prix.has_value();
        },
        true);
}

void g0_FrmCpteResProd::coutModifie()
{
    modifierProduit(
        [this](const Produits::Produit &avant) {
            const std::optional<Currency> cout = montantSaisi(this, txtGetCU, avant.cout);
            if (!cout)
                return false;
            const std::optional<Produits::CoutModifie> r = Produits::modifierCout(VG.PDTCourant, *cout);
            // When modifierCout refuses a cost above the price, the box is set to "0". changer
            // still returns true, so the figures are redrawn from storage.
            if (r && r->refuse) {
                Messages::information(
                    this, QStringLiteral("Message"),
                    QStringLiteral("Vous ne pouvez pas avoir un coût de revient supérieur au prix de vente"));
                txtGetCU->setText(QStringLiteral("0"));
            }
            return true;
        },
        false);
}

void g0_FrmCpteResProd::quantiteModifiee()
{
    modifierProduit(
        [this](const Produits::Produit &avant) {
            const std::optional<int> n = entierSaisi(
                this, txtGetQV, avant.quantite,
                QStringLiteral("La quantité « %1 » n'est pas valide : saisissez un nombre entier."));
            if (n)
                Produits::modifierQuantite(VG.PDTCourant, *n);
            return n.has_value();
        },
        true);
}

void g0_FrmCpteResProd::servicesModifies()
{
    if (!charge())
        return;
    agir([this] {
        const Produits::Prestation avant = Produits::ChargerPrestation(VG.CDR_id);
        // An emptied rate box shows "0" at once, even if the hours are then refused and nothing is
        // written.
        if (txtGetTH->text().trimmed().isEmpty())
            txtGetTH->setText(QStringLiteral("0"));
        // Hours are checked before the rate; a refusal of either writes neither.
        const std::optional<int> heures = entierSaisi(
            this, txtGetNH, avant.heures,
            QStringLiteral("Le nombre d'heures « %1 » n'est pas valide : saisissez un nombre entier."));
        if (!heures)
            return;
        const std::optional<Currency> taux = montantSaisi(this, txtGetTH, avant.tauxHoraire);
        if (!taux)
            return;
        // Hours and rate are written together; the row returned gives the monthly service turnover
        // shown below them.
        const Produits::Prestation p = Produits::enregistrerPrestation(VG.CDR_id, *heures, *taux);
        lblCAS->setText(general(p.caMensuel));
        CalculerMoyennes();
        annees(true);
    });
}

void g0_FrmCpteResProd::subventionModifiee(int annee)
{
    if (!charge())
        return;
    // annee is 1 to 3, as connected in the constructor; it also indexes the stored subsidies.
    QLineEdit *z = annee == 1 ? txtGetSub1 : annee == 2 ? txtGetSub2 : txtGetSub3;
    agir([&] {
        // A refused amount puts back that year's stored subsidy; a valid one is written without
        // touching the yearly turnover.
        const std::optional<Currency> m = montantSaisi(this, z, Produits::lireSubventions(VG.PJT_id)[annee - 1]);
        if (!m)
            return;
        Produits::enregistrerSubvention(VG.PJT_id, annee, *m);
    });
}

void g0_FrmCpteResProd::tauxModifie()
{
    if (!charge())
        return;
    // sender() is the rate box whose textEdited fired; when it is not a QLineEdit, only the years
    // are recomputed.
    QLineEdit *z = qobject_cast<QLineEdit *>(sender());
    agir([&] {
        if (z) {
            if (z->text().trimmed().isEmpty())
                z->setText(QStringLiteral("0"));
            // Uses lireSaisie, so a box holding only "," while a decimal is being typed is
            // accepted as 0.
            if (!lireSaisie(z->text())) {
                Messages::information(this, QStringLiteral("Message"),
                                      QStringLiteral("Le taux « %1 » n'est pas valide : saisissez un nombre positif.")
                                          .arg(z->text().trimmed()));
                // A refused rate is replaced by the value tauxDerives gives for that box.
                const Produits::Taux t = Produits::tauxDerives(VG.PJT_id);
                z->setText(general(z == txtGetEvolTx1 ? t.taux1 : t.taux2));
                return;
            }
        }
        // annees reads both rate boxes, so an edit to either recomputes and stores all three
        // years.
        annees(true);
    });
}

void g0_FrmCpteResProd::Command1_Click()
{
    // Nothing to delete while no product is selected.
    if (VG.PDTCourant == 0)
        return;
    agir([this] {
        // After the delete, the first remaining product is selected, or the product frame is
        // hidden when none is left. ChargerPrestation then refreshes the service boxes and the
        // grand total.
        Produits::supprimer(VG.PDTCourant);
        RemplirListeProduits(true);
        CalculerMoyennes();
        ChargerPrestation();
        annees(true);
    });
}
