/*
 * Builds an asset dialog from a Forme: each line has a name box, an HT price, a yes/no VAT pair
 * and a TTC price, with totals and a validate button below. Names are locked on the first
 * forme.fixes lines and on the vehicle line. lireLignes fills lines from the stored rows of kind
 * TIM_id; a VAT choice recomputes its line through Opt_Click except while loading. enregistrer
 * hands every line to Actif::verifierImmos, focuses the refused box, or writes the lines returned.
 */
#include "balance/d_DialogueImmo.h"
#include "balance/d_ActifCommun.h"
#include "balance/logic/ActifLignes.h"
#include "core/Nombres.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "shell/FiltreSaisie.h"
#include "shell/Messages.h"
#include "storage/VG.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using Controles::libelle;

namespace {


// Columns: HT price, "oui" radio, "non" radio and TTC price; both price boxes are LPrix wide.
constexpr int XHt = 282, LPrix = 100, XOui = 398, XNon = 452, XTtc = 512;


} // namespace

d_DialogueImmo::d_DialogueImmo(const Forme &forme, QWidget *parent) : DialogueLignes(parent), m_forme(forme)
{
    setWindowTitle(forme.titre);
    // The dialog is as wide as the end of the TTC column plus a margin: 512 + 100 + 24 = 636
    // pixels.
    const int largeur = XTtc + LPrix + 24;

    QLabel *entete = libelle(this, "LblDesignation", QStringLiteral("Désignation"), XNom, 28, LNom, 20);
    entete->setAlignment(Qt::AlignCenter);
    QLabel *l = libelle(this, "LblPrixHT", QStringLiteral("Prix HT"), XHt, 28, LPrix, 20);
    l->setAlignment(Qt::AlignCenter);
    l = libelle(this, "LblTva1", QStringLiteral("Appliquer une TVA"), XOui - 16, 12, 132, 20);
    l->setAlignment(Qt::AlignCenter);
    l = libelle(this, "LblTva2", QStringLiteral("à 19,6 % ?"), XOui - 16, 30, 132, 20);
    l->setAlignment(Qt::AlignCenter);
    l = libelle(this, "LblPrixTTC", QStringLiteral("Prix TTC"), XTtc, 28, LPrix, 20);
    l->setAlignment(Qt::AlignCenter);
    // Only the five header labels exist at this point, so only they turn bold; the total labels
    // made later keep the regular font.
    for (QLabel *t : findChildren<QLabel *>()) {
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
    }

    for (int i = 0; i < forme.lignes; ++i) {
        const int y = yLigne(i);
        auto *nom = new QLineEdit(this);
        nom->setObjectName(Controles::nomIndice("IMO_nom", i));
        nom->setGeometry(XNom, y, LNom, 24);
        nom->setEnabled(i >= forme.fixes && i != forme.vehicule);
        // The text is compared first, so setText runs only when leading or trailing blanks are
        // removed.
        connect(nom, &QLineEdit::editingFinished, nom, [nom] {
            if (nom->text() != nom->text().trimmed())
                nom->setText(nom->text().trimmed());
        });
        IMO_nom.append(nom);

        auto *ht = new QLineEdit(QStringLiteral("0"), this);
        ht->setObjectName(Controles::nomIndice("prixht", i));
        ht->setAlignment(Qt::AlignRight);
        ht->setGeometry(XHt, y, LPrix, 24);
        FiltreSaisie::poser(ht, {{FiltreSaisie::Decimale}});

        // One group per line makes "oui" and "non" exclusive within the line, never across lines.
        // "oui" is checked before any signal is connected, so building the line computes nothing.
        auto *groupe = new QButtonGroup(this);
        auto *oui = new QRadioButton(QStringLiteral("oui"), this);
        oui->setObjectName(Controles::nomIndice("Opt1", i));
        oui->setGeometry(XOui, y, 52, 24);
        auto *non = new QRadioButton(QStringLiteral("non"), this);
        non->setObjectName(Controles::nomIndice("Opt2", i));
        non->setGeometry(XNon, y, 52, 24);
        groupe->addButton(oui);
        groupe->addButton(non);
        oui->setChecked(true);
        Opt1.append(oui);
        Opt2.append(non);

        auto *ttc = new QLineEdit(QStringLiteral("0"), this);
        ttc->setObjectName(Controles::nomIndice("prixttc", i));
        ttc->setAlignment(Qt::AlignRight);
        ttc->setGeometry(XTtc, y, LPrix, 24);
        FiltreSaisie::poser(ttc, {{FiltreSaisie::Decimale}});
        poserLigne(ht, ttc);

        // Only the button that turns on calls Opt_Click, so one change of choice recomputes the
        // line once rather than twice.
        connect(oui, &QRadioButton::toggled, this, [this, i](bool on) { if (on) Opt_Click(i); });
        connect(non, &QRadioButton::toggled, this, [this, i](bool on) { if (on) Opt_Click(i); });
    }

    // Totals under the price columns.
    int y = yLigne(forme.lignes) + 6;
    auto *trait = new QFrame(this);
    trait->setFrameShape(QFrame::HLine);
    trait->setGeometry(XNom, y - 6, largeur - XNom - 12, 4);
    auto total = [this](const char *nom, int x, int y) { return caseTotal(nom, x, y, LPrix); };
    l = libelle(this, "LblTotalHT", QStringLiteral("Total HT"), XNom, y, XHt - XNom - 10, 24);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TotalHT = total("TotalHT", XHt, y);
    l = libelle(this, "LblTotalTTC", QStringLiteral("Total TTC"), XOui - 16, y, XTtc - XOui + 6, 24);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TotalTTC = total("TotalTTC", XTtc, y);
    y += 34;
    l = libelle(this, "LblTotalTVA", QStringLiteral("TVA déductible\n(immobilisations)"), XOui - 60, y - 4, XTtc - XOui + 50, 36);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The deductible VAT gets its own row, 34 pixels under the totals, with a two-line label.
    Total_TVA = total("Total_TVA", XTtc, y + 2);
    y += 48;

    boutonValider(largeur, y);
    setFixedSize(largeur, y + 46);
}

// Every line goes back to "oui" before avantLecture, which lets a subclass reset its own controls
// (the tangible dialog refills its vehicle list).
void d_DialogueImmo::viderLignes()
{
    for (int i = 0; i < nombreLignes(); ++i)
        Opt1[i]->setChecked(true);
    avantLecture();
}

void d_DialogueImmo::lireLignes()
{
    // Stored rows beyond the dialog's lines are ignored; lines with no stored row keep what
    // viderLignes left.
    const std::vector<Actif::LigneImmo> lignes = Actif::lireImmos(VG.BIL_id, m_forme.TIM_id);
    for (int i = 0; i < int(lignes.size()) && i < nombreLignes(); ++i) {
        const Actif::LigneImmo &l = lignes[size_t(i)];
        IMO_nom[i]->setText(l.nom);
        Recalcul = 0;
        (l.tva ? Opt1[i] : Opt2[i])->setChecked(true);
        // Prices are shown with all their decimals as stored, not reformatted to two.
        prixht[i]->setText(Nombres::general(l.ht));
        prixttc[i]->setText(Nombres::general(l.ttc));
    }
}

// An HT price that does not read as zero or positive leaves the TTC box untouched.
void d_DialogueImmo::ttcDepuisHt(int i)
{
    if (const std::optional<Currency> ht = Nombres::lireMontantPositifOuZero(prixht[i]->text()))
        prixttc[i]->setText(Nombres::montant(Actif::ttcDepuisHt(*ht, Opt1[i]->isChecked())));
}

void d_DialogueImmo::htDepuisTtc(int i)
{
    // Same rule the other way: a TTC price that does not read leaves the HT box as it is.
    if (const std::optional<Currency> ttc = Nombres::lireMontantPositifOuZero(prixttc[i]->text()))
        prixht[i]->setText(Nombres::montant(Actif::htDepuisTtc(*ttc, Opt1[i]->isChecked())));
}

void d_DialogueImmo::Opt_Click(int i)
{
    // While lines are being filled, a VAT choice set from the stored rows must not recompute and
    // overwrite the stored prices.
    if (Chargement != 0)
        return;
    // The line follows the price typed last.
    recalculerLigne(i);
}

bool d_DialogueImmo::enregistrer()
{
    // Names, both price texts and the two choices of every line go to the check as typed; reading
    // and rounding happen in Actif::verifierImmos.
    std::vector<Actif::SaisieImmo> saisie;
    for (int i = 0; i < nombreLignes(); ++i)
        saisie.push_back({IMO_nom[i]->text(), prixht[i]->text(), prixttc[i]->text(), Opt1[i]->isChecked(), Check[i]->isChecked()});
    const Actif::Verdict<Actif::LigneImmo> v = Actif::verifierImmos(saisie, m_forme.prixEnCentimes);
    if (v.refus) {
        const int i = v.refus->ligne;
        // The refusal's zone picks the box to focus: 0 the name, 1 the HT price, 2 the TTC price.
        QWidget *zones[] = {IMO_nom[i], prixht[i], prixttc[i]};
        refuser(zones[v.refus->zone], v.refus->texte);
        return false;
    }
    // The dialog's answer is whether the write succeeded; a failed write returns false.
    return Action::executer(this, Action::Situation::SaisieActif,
                            [&] { Actif::enregistrerImmos(VG.BIL_id, m_forme.TIM_id, v.lignes); });
}
