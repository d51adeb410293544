/*
 * Builds the step 6 screen of yearly fixed charges: seven rows of caption, amount and unit, six of
 * them with a button, then a separator and the growth-rate box. charger() creates the charge
 * lines, copies the loan interest from the balance sheet and fills every amount. actualiser()
 * refills only the five dialog-fed amounts after a dialog. enregistrer() checks the typed rate
 * first, then either stores the rate alone or, when moving forward, closes the step through
 * Charges::cloturer and shows what it returns. The storage calls run inside Action::executer,
 * whose boolean result decides whether enregistrer goes on.
 */
#include "income/g1a_FrmCpteResCha.h"
#include "income/g1f_FrmCpteResChaSal.h"
#include "balance/logic/Emprunt.h"
#include "core/Nombres.h"
#include "income/g1b_FrmCpteResChaFou.h"
#include "income/g1c_FrmCpteResChaServ.h"
#include "income/g1d_FrmCpteResChaImp.h"
#include "income/logic/Charges.h"
#include "income/g1e_FrmCpteResDotAmo.h"
#include "income/logic/Exercices.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "shell/Messages.h"
#include "shell/a3_FrmLaBarAKo.h"
#include "storage/VG.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Controles;

namespace {

// Columns of the charge lines: caption, amount, unit, button.
constexpr int XLegende = 40, LLegende = 340, XMontant = 390, LMontant = 140, XUnite = 538, XBouton = 630;
// Rows start at Y0 and are Pas apart, so the seventh row, the corporate tax, sits at 150 + 6 × 40
// = 390.
constexpr int LBouton = 110, Y0 = 150, Pas = 40;

// Every row, whatever its kind, shows the same unit caption.
QString unite() { return QStringLiteral("€ HT/an"); }

} // namespace

g1a_FrmCpteResCha::g1a_FrmCpteResCha(QWidget *parent) : EcranEtape(6, parent)
{
    setObjectName(QStringLiteral("g1a_FrmCpteResCha"));
    setWindowTitle(QStringLiteral("Compte de résultat - Les Charges"));

    titre(QStringLiteral("Mon projet est-il rentable?"), 20, 8, 600);
    titre(QStringLiteral("Compte de résultat - Les Charges"), 20, 40, 600, 12);

    // The text spans from the caption column to the end of the button column: 630 + 110 − 40 = 700
    // pixels.
    Label17 = libelle(this, "Label17",
                      QStringLiteral("Toutes les charges listées ci-dessous correspondent aux dépenses incompressibles "
                                     "inhérentes à la gestion de votre entreprise peu importe le chiffre d'affaires "
                                     "réalisé, ces charges appelées fixes seront dues."),
                      XLegende, 80, XBouton + LBouton - XLegende, 54);
    Label17->setWordWrap(true);
    QFont italique = Label17->font();
    italique.setItalic(true);
    Label17->setFont(italique);

    // ligne places a row at the current y without moving it; only boutonLigne advances y. Each
    // ligne must therefore be followed by boutonLigne, except the last row, which advances y
    // itself further down.
    int y = Y0;
    auto ligne = [&](const char *nomLegende, const QString &texte, const char *nomMontant, const char *nomUnite,
                     QLabel *&legende, QLabel *&montantLbl, QLabel *&uniteLbl) {
        // Captions sit 2 pixels lower than the 26-pixel amount box so that their text lines up
        // with it.
        legende = libelle(this, nomLegende, texte, XLegende, y + 2, LLegende, 22);
        montantLbl = caseMontant(this, nomMontant, XMontant, y, LMontant, 26);
        uniteLbl = libelle(this, nomUnite, unite(), XUnite, y + 2, XBouton - XUnite - 8, 22);
    };
    auto boutonLigne = [&](const char *nom, const QString &texte) {
        QPushButton *b = bouton(this, nom, texte, XBouton, y - 1, LBouton, 28);
        y += Pas;
        return b;
    };

    ligne("Label2", QStringLiteral("Achats divers"), "Label13", "Label19", Label2, Label13, Label19);
    Command9 = boutonLigne("Command9", QStringLiteral("Evaluer"));
    ligne("Label3", QStringLiteral("Services extérieurs"), "Label12", "Label20", Label3, Label12, Label20);
    Command8 = boutonLigne("Command8", QStringLiteral("Evaluer"));
    ligne("Label4", QStringLiteral("Impôts et taxes"), "Label11", "Label21", Label4, Label11, Label21);
    Command7 = boutonLigne("Command7", QStringLiteral("Evaluer"));
    ligne("Label5", QStringLiteral("Charges de personnel"), "Label10", "Label23", Label5, Label10, Label23);
    Command2 = boutonLigne("Command2", QStringLiteral("Evaluer"));
    ligne("Label15", QStringLiteral("Charges financières "), "Label8", "Label24", Label15, Label8, Label24);
    Command5 = boutonLigne("Command5", QStringLiteral("Modifier"));
    Command5->setToolTip(QStringLiteral("Les intérêts des emprunts se modifient au passif du bilan"));
    ligne("Label9", QStringLiteral("Dotations aux amortissements"), "Label7", "Label6", Label9, Label7, Label6);
    Command1 = boutonLigne("Command1", QStringLiteral("Evaluer"));
    ligne("Label14", QStringLiteral("Impôt sur les sociétés"), "Label16", "Label22", Label14, Label16, Label22);
    // The tax row has no button, so y is advanced here, with 10 extra pixels for the separator.
    // With rows ending at 390, y becomes 440 and the line is drawn at 418.
    y += Pas + 10;

    auto *trait = new QFrame(this);
    trait->setFrameShape(QFrame::HLine);
    trait->setFrameShadow(QFrame::Sunken);
    trait->setGeometry(XLegende, y - 22, XBouton + LBouton - XLegende, 4);
    Label18 = libelle(this, "Label18", QStringLiteral("Taux de croissance des charges fixes par an"), XLegende, y + 2,
                      LLegende, 22);
    Text1 = zone(this, "Text1", XMontant, y, 80, 10);
    Text1->setAlignment(Qt::AlignRight);
    Text1->setText(QStringLiteral("0"));
    Label25 = libelle(this, "Label25", QStringLiteral("%"), XMontant + 86, y + 2, 20, 22);

    Imprimer->hide();

    connect(Command9, &QPushButton::clicked, this, &g1a_FrmCpteResCha::Command9_Click);
    connect(Command8, &QPushButton::clicked, this, &g1a_FrmCpteResCha::Command8_Click);
    connect(Command7, &QPushButton::clicked, this, &g1a_FrmCpteResCha::Command7_Click);
    connect(Command2, &QPushButton::clicked, this, &g1a_FrmCpteResCha::Command2_Click);
    connect(Command5, &QPushButton::clicked, this, &g1a_FrmCpteResCha::Command5_Click);
    connect(Command1, &QPushButton::clicked, this, &g1a_FrmCpteResCha::Command1_Click);
}

void g1a_FrmCpteResCha::charger()
{
    // The charge lines are created first, so the cost, interest and summary reads below find them.
    Action::executer(this, [this] {
        Charges::CreerLignesCharges(VG.CDR_id);
        pdtcout = Charges::coutProduits(VG.CDR_id);
        // The loan line follows the loans of the balance sheet each time the step opens.
        const Currency interets = Emprunt::totaux(VG.BIL_id).MtA1Tot;
        Charges::enregistrerInterets(VG.CDR_id, interets);
        Label8->setText(Nombres::montant(interets));
        afficherResume();
        // Only the company regime shows the tax row and reads its amount; for any other regime the
        // three labels are hidden.
        const bool societe = Charges::regime(Charges::lireForme(VG.PJT_id)) == Charges::Regime::ImpotSocietes;
        for (QLabel *l : {Label14, Label16, Label22})
            l->setVisible(societe);
        if (societe)
            Label16->setText(Nombres::montant(Charges::montantLigne(VG.CDR_id, Charges::nomLigneApresBenefice())));
        // The box is reset to the stored year-1 rate, dropping anything typed on an earlier visit.
        Text1->setText(tauxEnregistre());
    });
}

void g1a_FrmCpteResCha::afficherResume()
{
    const Charges::Resume r = Charges::resume(VG.CDR_id);
    Label13->setText(Nombres::montant(r.achats));
    Label12->setText(Nombres::montant(r.services));
    Label11->setText(Nombres::montant(r.impots));
    Label10->setText(Nombres::montant(r.personnel));
    Label7->setText(Nombres::montant(r.amortissements));
}

QString g1a_FrmCpteResCha::tauxEnregistre()
{
    // Index 0 is year 1, so at least one exercise must exist for the project.
    return QString::number(Exercices::lire(VG.PJT_id)[0].augmentation);
}

void g1a_FrmCpteResCha::actualiser()
{
    // Only the five amounts fed by the dialogs are refreshed; the interest and the tax keep what
    // charger() showed.
    Action::executer(this, [this] { afficherResume(); });
}

bool g1a_FrmCpteResCha::enregistrer()
{
    // An empty box reads as 0; any text that is not a percentage of at least −100 gives no value.
    const std::optional<int> taux = Charges::lireTauxCroissance(Text1->text());
    if (!taux) {
        Messages::information(this, QStringLiteral("Message"),
                              QStringLiteral("Le taux de croissance « %1 » n'est pas valide : saisissez un nombre de "
                                             "pour cent, -100 au moins (une case vide vaut 0).")
                                  .arg(Text1->text().trimmed()));
        // The box falls back to the stored rate, so nothing invalid stays on screen.
        Action::executer(this, [this] { Text1->setText(tauxEnregistre()); });
        Text1->setFocus();
        return false;
    }
    if (!versEtapeSuivante()) {
        // Left another way: the rate typed is kept, the totals stay as the step last left them.
        return Action::executer(this, [&] {
            // The rate belongs to year 1's income statement, taken from the exercises rather than
            // from VG.CDR_id.
            const int CDR_an1 = Exercices::lire(VG.PJT_id)[0].CDR_id;
            Charges::enregistrerTaux(CDR_an1, *taux);
        });
    }
    Charges::Cloture c;
    // If the closing fails, false is returned before anything on screen changes.
    if (!Action::executer(this, [&] { c = Charges::cloturer(VG.PJT_id, VG.BIL_id, VG.CDR_id, *taux); }))
        return false;
    // The parsed number replaces the typed text.
    Text1->setText(QString::number(*taux));
    // The regime returned by the closing picks what is shown: the tax for a company, a message
    // with the owner's social charges for that regime, and nothing for any other.
    if (c.regime == Charges::Regime::ImpotSocietes)
        Label16->setText(Nombres::montant(c.apresBenefice));
    else if (c.regime == Charges::Regime::ChargesSociales)
        Messages::information(this, QStringLiteral("Charges sociales dirigeant"),
                              QStringLiteral("Le montant de vos charges sociales est de ") +
                                  Nombres::general(c.chargesSociales) + QStringLiteral(" €"));
    return true;
}

// The purchases, services and taxes dialogs store their lines on "Valider"; actualiser() then
// shows the new totals.
void g1a_FrmCpteResCha::Command9_Click() { ouvrirDialogue(new g1b_FrmCpteResChaFou); }
void g1a_FrmCpteResCha::Command8_Click() { ouvrirDialogue(new g1c_FrmCpteResChaServ); }
void g1a_FrmCpteResCha::Command7_Click() { ouvrirDialogue(new g1d_FrmCpteResChaImp); }
void g1a_FrmCpteResCha::Command2_Click() { ouvrirDialogue(new g1f_FrmCpteResChaSal); }
void g1a_FrmCpteResCha::Command1_Click() { ouvrirDialogue(new g1e_FrmCpteResDotAmo); }

void g1a_FrmCpteResCha::Command5_Click()
{
    // The loan interest is edited at step 3; without a bar instance the click does nothing.
    if (a3_FrmLaBarAKo *barre = a3_FrmLaBarAKo::instance())
        barre->allerA(3, index());
}
