/*
 * Builds the step-2 assets screen: three asset rows and two stock rows whose amounts come from
 * pricing dialogs, plus a safety treasury typed here. charger reads the stored treasury into its
 * box, then RemplirTotaux fills the row amounts and five hidden labels from Actif::RemplirTotaux;
 * actualiser runs RemplirTotaux again. Each "Évaluer" button opens its row's dialog through
 * Command_Click with the row's number. enregistrer accepts only a non-negative amount, writes it
 * rounded to the cent and returns false, focus back in the box, when the amount is refused or the
 * write fails.
 */
#include "balance/d1_FrmBilanActif.h"
#include "balance/d2_FrmBilanActifInc.h"
#include "balance/d3_FrmBilanActifCor.h"
#include "balance/d4_FrmBilanActifFin.h"
#include "balance/d5_FrmBilanActifStkMat.h"
#include "balance/d6_FrmBilanActifStkPrd.h"
#include "balance/d_ActifCommun.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "shell/Images.h"
#include "balance/logic/ActifSaisie.h"
#include "balance/logic/ActifTotaux.h"
#include "core/Nombres.h"
#include "shell/FiltreSaisie.h"
#include "shell/Messages.h"
#include "shell/ZoneCliquable.h"
#include "storage/VG.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using Controles::libelle;
using Controles::police;

namespace {


// Columns of the rows, in pixels.
constexpr int XLibelle = 70, XMontant = 300, LMontant = 130, XUnite = 436, XBouton = 500;

} // namespace

d1_FrmBilanActif::d1_FrmBilanActif(QWidget *parent) : EcranEtape(2, parent)
{
    setObjectName(QStringLiteral("d1_FrmBilanActif"));
    // Every widget sits at fixed pixel positions; rows are 24 pixels high, with 34 pixels between
    // rows of one group and the column x values from the constants above.
    Label6 = titre(QStringLiteral("Puis-je démarrer mon projet?"), 40, 20, 640, 14.25);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label7 = titre(QStringLiteral("1) Le Bilan prévisionnel - l' Actif"), 40, 60, 640, 12);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setFont(police(12, false));
    Label9 = libelle(this, "Label9",
                     QStringLiteral("L'actif du Bilan comporte tout ce que l'entreprise possède. Il s'agit donc d'énumérer "
                                    "les besoins de votre entreprise lors de sa création."),
                     40, 96, 620, 44);
    Label9->setWordWrap(true);

    // Group headings ("Immobilisations", "Stock", "Trésorerie"): a bold 10-point label 300 pixels
    // wide at the left margin.
    auto section = [this](const char *nom, const QString &texte, int y) {
        QLabel *l = libelle(this, nom, texte, 40, y, 300, 24);
        l->setFont(police(10, true));
        return l;
    };
    // Row amounts start at "0,00", right-aligned, until RemplirTotaux replaces them.
    auto montant = [this](const char *nom, int y) {
        QLabel *l = libelle(this, nom, QStringLiteral("0,00"), XMontant, y, LMontant, 24);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Worked out from the dialogs, not typed: a sunken box on the screen's own background,
        // unlike the white box of the safety treasury that is typed here.
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    };
    auto unite = [this](const QString &texte, int y) { libelle(this, "", texte, XUnite, y, 56, 24); };
    // Each button captures its row number, so the one slot Command_Click serves all five rows; it
    // sits one pixel higher and two taller than the 24-pixel row so that it frames the row's
    // amount.
    auto bouton = [this](const char *nom, int y, int i) {
        auto *b = new QPushButton(QStringLiteral("Évaluer"), this);
        b->setObjectName(QLatin1String(nom));
        b->setGeometry(XBouton, y - 1, 90, 26);
        connect(b, &QPushButton::clicked, this, [this, i] { Command_Click(i); });
        return b;
    };

    Label1 = section("Label1", QStringLiteral("Immobilisations"), 160);
    Label2 = libelle(this, "Label2", QStringLiteral("Incorporelles"), XLibelle, 192, 220, 24);
    IMO_inc_txt = montant("IMO_inc_txt", 192);
    unite(QStringLiteral("€ HT"), 192);
    Command1 = bouton("Command1", 192, 1);
    Label3 = libelle(this, "Label3", QStringLiteral("Corporelles"), XLibelle, 226, 220, 24);
    IMO_cor_txt = montant("IMO_cor_txt", 226);
    unite(QStringLiteral("€ HT"), 226);
    Command2 = bouton("Command2", 226, 2);
    Label4 = libelle(this, "Label4", QStringLiteral("Financières"), XLibelle, 260, 220, 24);
    IMO_fin_txt = montant("IMO_fin_txt", 260);
    unite(QStringLiteral("€"), 260);
    Command3 = bouton("Command3", 260, 3);

    Label25 = section("Label25", QStringLiteral("Stock"), 306);
    Label13 = libelle(this, "Label13", QStringLiteral("Matières premières"), XLibelle, 338, 220, 24);
    STK_ht_txt1 = montant("STK_ht_txt1", 338);
    unite(QStringLiteral("€ HT"), 338);
    Command4 = bouton("Command4", 338, 4);
    Label10 = libelle(this, "Label10", QStringLiteral("Marchandises ou Produits"), XLibelle, 372, 220, 24);
    STK_ht_txt2 = montant("STK_ht_txt2", 372);
    unite(QStringLiteral("€ HT"), 372);
    Command5 = bouton("Command5", 372, 5);
    // A rule under the two stock rows, as wide as the amount column, above their total shown at y
    // 410.
    auto *trait = new QFrame(this);
    trait->setFrameShape(QFrame::HLine);
    trait->setGeometry(XMontant, 402, LMontant, 4);
    STK_ht_txt = montant("STK_ht_txt", 410);
    unite(QStringLiteral("€ HT"), 410);

    Label15 = section("Label15", QStringLiteral("Trésorerie"), 456);
    Label14 = libelle(this, "Label14", QStringLiteral("Trésorerie de sécurité"), XLibelle, 488, 220, 24);
    // Starts at "0", and the decimal filter limits what can be typed; validity is still checked on
    // leaving the box and on saving.
    txtGetNomP = new QLineEdit(QStringLiteral("0"), this);
    txtGetNomP->setObjectName(QStringLiteral("txtGetNomP"));
    txtGetNomP->setAlignment(Qt::AlignRight);
    txtGetNomP->setGeometry(XMontant, 488, LMontant, 24);
    FiltreSaisie::poser(txtGetNomP, {{FiltreSaisie::Decimale}});
    // Every change runs txtGetNomP_Change, which puts "0" back into an emptied box.
    connect(txtGetNomP, &QLineEdit::textChanged, this, [this] { txtGetNomP_Change(); });
    // Once the box is left, the amount is shown like the other amounts of the screen.
    txtGetNomP->installEventFilter(this);
    unite(QStringLiteral("€"), 488);
    Picture2 = new ZoneCliquable(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setPixmap(Images::information(24));
    Picture2->setGeometry(XBouton, 488, 24, 24);
    Picture2->setCursor(Qt::PointingHandCursor);
    Picture2->setToolTip(QStringLiteral("Trésorerie de sécurité"));
    connect(Picture2, &ZoneCliquable::clic, this, &d1_FrmBilanActif::Picture2_Click);

    // Labels that are never shown, 10 by 10 pixels at the corner; they keep the VAT, treasury and
    // total figures that RemplirTotaux writes unrounded.
    auto cache = [this](const char *nom) {
        QLabel *l = libelle(this, nom, QStringLiteral("0,00"), 0, 0, 10, 10);
        l->hide();
        return l;
    };
    TVA_imo = cache("TVA_imo");
    TVA_biens = cache("TVA_biens");
    TRS_txt = cache("TRS_txt");
    Total_txt1 = cache("Total_txt1");
    Total_txt2 = cache("Total_txt2");
    // The print button of the step is hidden on this screen.
    Imprimer->hide();
}

void d1_FrmBilanActif::charger()
{
    // The result of executer is ignored: when the read fails the box keeps its text and the totals
    // are still filled.
    Action::executer(window(), [&] { txtGetNomP->setText(Nombres::montant(Actif::lireTresorerie(VG.BIL_id))); });
    RemplirTotaux();
}

void d1_FrmBilanActif::RemplirTotaux()
{
    // A failed read returns before any label is written, so every label keeps its previous value.
    Actif::Totaux t;
    if (!Action::executer(window(), Action::Situation::TotauxActif,
                          [&] { t = Actif::RemplirTotaux(VG.BIL_id, Actif::Libelles::EtapeActif); }))
        return;
    // The six row amounts show two decimals; the hidden labels keep the amounts as they are.
    IMO_inc_txt->setText(Nombres::montant(t.IMO_inc_txt));
    IMO_cor_txt->setText(Nombres::montant(t.IMO_cor_txt));
    IMO_fin_txt->setText(Nombres::montant(t.IMO_fin_txt));
    STK_ht_txt->setText(Nombres::montant(t.STK_ht_txt));
    STK_ht_txt1->setText(Nombres::montant(t.STK_ht_txt1));
    STK_ht_txt2->setText(Nombres::montant(t.STK_ht_txt2));
    // Nombres::general keeps every decimal, where Nombres::montant on the six visible amounts
    // shows two.
    TVA_imo->setText(Nombres::general(t.TVA_imo));
    TVA_biens->setText(Nombres::general(t.TVA_biens));
    TRS_txt->setText(Nombres::general(t.TRS_txt));
    Total_txt1->setText(Nombres::general(t.Total_txt1));
    Total_txt2->setText(Nombres::general(t.Total_txt2));
}

void d1_FrmBilanActif::txtGetNomP_Change()
{
    // An emptied box shows 0, selected so that the next key replaces it.
    if (txtGetNomP->text().isEmpty()) {
        // Writing "0" fires textChanged again, but the box is no longer empty then, so the handler
        // does not loop.
        txtGetNomP->setText(QStringLiteral("0"));
        txtGetNomP->selectAll();
    }
}

void d1_FrmBilanActif::Command_Click(int i)
{
    Dialogue *d = nullptr;
    // Numbers 1 to 3 are the asset rows (intangible, tangible, financial), 4 and 5 the stock rows
    // (raw materials, goods); any other number opens nothing.
    switch (i) {
    case 1: d = new d2_FrmBilanActifInc; break;
    case 2: d = new d3_FrmBilanActifCor; break;
    case 3: d = new d4_FrmBilanActifFin; break;
    case 4: d = new d5_FrmBilanActifStkMat; break;
    case 5: d = new d6_FrmBilanActifStkPrd; break;
    default: return;
    }
    ouvrirDialogue(d);
}

void d1_FrmBilanActif::Picture2_Click()
{
    // The hint suggests a treasury of about three months of fixed charges; nothing here computes
    // it.
    Messages::information(window(), QStringLiteral("Trésorerie de sécurité"),
                          QStringLiteral("Afin de pallier d'éventuels problèmes de trésorerie il est souhaitable dès le départ\n"
                                         "de constituer une trésorerie de sécurité qui peut s'élever à 3 mois de frais fixes."));
}

bool d1_FrmBilanActif::eventFilter(QObject *watched, QEvent *event)
{
    // Only an amount that reads as zero or positive is reformatted; any other text stays as typed
    // so that enregistrer can refuse it and name it. The event always goes on to the base filter,
    // so focus handling itself is unchanged.
    if (watched == txtGetNomP && event->type() == QEvent::FocusOut)
        if (const auto m = Nombres::lireMontantPositifOuZero(txtGetNomP->text()))
            txtGetNomP->setText(Nombres::montant(*m));
    return EcranEtape::eventFilter(watched, event);
}

bool d1_FrmBilanActif::enregistrer()
{
    // An amount the parser refuses (a negative one, for instance) stops the save with a warning
    // naming the box and quoting its text.
    const std::optional<Currency> montant = Nombres::lireMontantPositifOuZero(txtGetNomP->text());
    if (!montant) {
        ActifCommun::refuserMontant(window(), QStringLiteral("Trésorerie de sécurité"), txtGetNomP->text());
        txtGetNomP->setFocus();
        return false;
    }
    // The amount is written rounded to the cent; a failed write also returns false with focus back
    // in the box.
    if (!Action::executer(window(), Action::Situation::TresorerieActif,
                          [&] { Actif::enregistrerTresorerie(VG.BIL_id, montant->roundedToCents()); })) {
        txtGetNomP->setFocus();
        return false;
    }
    return true;
}
