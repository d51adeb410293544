#include "balance/d_DialogueImmo.h"
#include "balance/d_ActifCommun.h"
#include "balance/logic/ActifSaisie.h"
#include "core/Nombres.h"
#include "shell/Action.h"
#include "shell/FiltreSaisie.h"
#include "shell/Messages.h"
#include "storage/Schema.h"
#include "storage/VG.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using ActifCommun::libelle;

namespace {


constexpr int XHt = 282, LPrix = 100, XOui = 398, XNon = 452, XTtc = 512;

// A box's amount for the live figures: what is not an amount counts for nothing.
Currency montantOuZero(const QLineEdit *zone)
{
    return Nombres::lireMontantPositifOuZero(zone->text()).value_or(Currency());
}

QString nomObjet(const char *base, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i); }

} // namespace

d_DialogueImmo::d_DialogueImmo(const Forme &forme, QWidget *parent) : QDialog(parent), m_forme(forme)
{
    setWindowTitle(forme.titre);
    const int largeur = XTtc + LPrix + 24;

    QLabel *entete = libelle(this, "LblDesignation", QStringLiteral("Désignation"), XNom, 28, LNom, 20);
    entete->setAlignment(Qt::AlignCenter);
    QLabel *l = libelle(this, "LblPrixHT", QStringLiteral("Prix HT"), XHt, 28, LPrix, 20);
    l->setAlignment(Qt::AlignCenter);
    l = libelle(this, "LblTva1", QStringLiteral("Appliquer une TVA"), XOui - 16, 12, 132, 20);
    l->setAlignment(Qt::AlignCenter);
    l = libelle(this, "LblTva2", QStringLiteral("à 19.6% ?"), XOui - 16, 30, 132, 20);
    l->setAlignment(Qt::AlignCenter);
    l = libelle(this, "LblPrixTTC", QStringLiteral("Prix TTC"), XTtc, 28, LPrix, 20);
    l->setAlignment(Qt::AlignCenter);
    for (QLabel *t : findChildren<QLabel *>()) {
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
    }

    for (int i = 0; i < forme.lignes; ++i) {
        const int y = yLigne(i);
        auto *nom = new QLineEdit(this);
        nom->setObjectName(nomObjet("IMO_nom", i));
        nom->setGeometry(XNom, y, LNom, 24);
        nom->setEnabled(i >= forme.fixes && i != forme.vehicule);
        connect(nom, &QLineEdit::editingFinished, nom, [nom] {
            if (nom->text() != nom->text().trimmed())
                nom->setText(nom->text().trimmed());
        });
        IMO_nom.append(nom);

        auto *ht = new QLineEdit(QStringLiteral("0"), this);
        ht->setObjectName(nomObjet("prixht", i));
        ht->setAlignment(Qt::AlignRight);
        ht->setGeometry(XHt, y, LPrix, 24);
        FiltreSaisie::poser(ht, {{FiltreSaisie::Decimale}});
        prixht.append(ht);

        auto *groupe = new QButtonGroup(this);
        auto *oui = new QRadioButton(QStringLiteral("oui"), this);
        oui->setObjectName(nomObjet("Opt1", i));
        oui->setGeometry(XOui, y, 52, 24);
        auto *non = new QRadioButton(QStringLiteral("non"), this);
        non->setObjectName(nomObjet("Opt2", i));
        non->setGeometry(XNon, y, 52, 24);
        groupe->addButton(oui);
        groupe->addButton(non);
        oui->setChecked(true);
        Opt1.append(oui);
        Opt2.append(non);

        auto *ttc = new QLineEdit(QStringLiteral("0"), this);
        ttc->setObjectName(nomObjet("prixttc", i));
        ttc->setAlignment(Qt::AlignRight);
        ttc->setGeometry(XTtc, y, LPrix, 24);
        FiltreSaisie::poser(ttc, {{FiltreSaisie::Decimale}});
        prixttc.append(ttc);

        auto *c = new QCheckBox(this);
        c->setObjectName(nomObjet("Check", i));
        c->hide();
        Check.append(c);

        connect(ht, &QLineEdit::textChanged, this, [this, i] { prixht_Change(i); });
        connect(ttc, &QLineEdit::textChanged, this, [this, i] { prixttc_Change(i); });
        connect(oui, &QRadioButton::toggled, this, [this, i](bool on) { if (on) Opt_Click(i); });
        connect(non, &QRadioButton::toggled, this, [this, i](bool on) { if (on) Opt_Click(i); });
    }

    // Totals under the price columns.
    int y = yLigne(forme.lignes) + 6;
    auto *trait = new QFrame(this);
    trait->setFrameShape(QFrame::HLine);
    trait->setGeometry(XNom, y - 6, largeur - XNom - 12, 4);
    auto total = [this](const char *nom, int x, int y) {
        QLabel *v = libelle(this, nom, QStringLiteral("0,00"), x, y, LPrix, 24);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setFrameShape(QFrame::Panel);
        v->setFrameShadow(QFrame::Sunken);
        return v;
    };
    l = libelle(this, "LblTotalHT", QStringLiteral("Total HT"), XNom, y, XHt - XNom - 10, 24);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TotalHT = total("TotalHT", XHt, y);
    l = libelle(this, "LblTotalTTC", QStringLiteral("Total TTC"), XOui - 16, y, XTtc - XOui + 6, 24);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TotalTTC = total("TotalTTC", XTtc, y);
    y += 34;
    l = libelle(this, "LblTotalTVA", QStringLiteral("TVA déductible\n(immobilisations)"), XOui - 60, y - 4, XTtc - XOui + 50, 36);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Total_TVA = total("Total_TVA", XTtc, y + 2);
    y += 48;

    Command1 = new QPushButton(QStringLiteral("Valider"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    Command1->setGeometry(largeur / 2 - 60, y, 120, 30);
    connect(Command1, &QPushButton::clicked, this, &d_DialogueImmo::Command1_Click);
    setFixedSize(largeur, y + 46);
}

void d_DialogueImmo::load()
{
    TotalTTC->setText(QStringLiteral("0,00"));
    TotalHT->setText(QStringLiteral("0,00"));
    Total_TVA->setText(QStringLiteral("0,00"));
    Chargement = -1;
    for (int i = 0; i < nombreLignes(); ++i)
        Opt1[i]->setChecked(true);
    avantLecture();
    m_lu = Action::executer(this, [&] {
        const std::vector<Actif::LigneImmo> lignes = Actif::lireImmos(VG.BIL_id, m_forme.TIM_id);
        for (int i = 0; i < int(lignes.size()) && i < nombreLignes(); ++i) {
            const Actif::LigneImmo &l = lignes[size_t(i)];
            IMO_nom[i]->setText(l.nom);
            Recalcul = 0;
            (l.tva ? Opt1[i] : Opt2[i])->setChecked(true);
            prixht[i]->setText(Nombres::general(l.ht));
            prixttc[i]->setText(Nombres::general(l.ttc));
            Check[i]->setChecked(false);
        }
    });
    // Without its lines the dialog must not replace them: it stays read-only.
    if (!m_lu)
        Command1->setEnabled(false);
    apresLecture();
    Chargement = 0;
    CalculTotaux();
}

void d_DialogueImmo::prixht_Change(int i)
{
    QLineEdit *zone = prixht[i];
    if (zone->text().isEmpty()) {
        zone->setText(QStringLiteral("0"));   // runs this handler again with "0"
        zone->selectAll();
        return;
    }
    if (Chargement == 0 && Recalcul <= 0) {
        ++Recalcul;
        if (const std::optional<Currency> ht = Nombres::lireMontantPositifOuZero(zone->text())) {
            try {
                prixttc[i]->setText(Nombres::montant(Actif::ttcDepuisHt(*ht, Opt1[i]->isChecked())));
            } catch (const CurrencyOverflow &) {
                // Left as it is: validation refuses the line.
            }
        }
        Check[i]->setChecked(false);
        --Recalcul;
    }
    CalculTotaux();
}

void d_DialogueImmo::prixttc_Change(int i)
{
    QLineEdit *zone = prixttc[i];
    if (zone->text().isEmpty()) {
        zone->setText(QStringLiteral("0"));
        zone->selectAll();
        return;
    }
    if (Chargement == 0 && Recalcul <= 0) {
        ++Recalcul;
        if (const std::optional<Currency> ttc = Nombres::lireMontantPositifOuZero(zone->text())) {
            try {
                prixht[i]->setText(Nombres::montant(Actif::htDepuisTtc(*ttc, Opt1[i]->isChecked())));
            } catch (const CurrencyOverflow &) {
            }
        }
        Check[i]->setChecked(true);
        --Recalcul;
    }
    CalculTotaux();
}

void d_DialogueImmo::Opt_Click(int i)
{
    if (Chargement != 0)
        return;
    // The line follows the price typed last.
    if (Check[i]->isChecked())
        prixttc_Change(i);
    else
        prixht_Change(i);
}

void d_DialogueImmo::CalculTotaux()
{
    Currency ht, ttc;
    try {
        for (int i = 0; i < nombreLignes(); ++i) {
            ht += montantOuZero(prixht[i]);
            ttc += montantOuZero(prixttc[i]);
        }
        // The VAT is the difference of the two totals as shown.
        TotalHT->setText(Nombres::montant(ht));
        TotalTTC->setText(Nombres::montant(ttc));
        Total_TVA->setText(Nombres::montant(ttc.roundedToCents() - ht.roundedToCents()));
    } catch (const CurrencyOverflow &) {
        for (QLabel *l : {TotalHT, TotalTTC, Total_TVA})
            l->setText(QStringLiteral("###"));
    }
}

void d_DialogueImmo::Command1_Click()
{
    if (!m_lu)
        return;
    std::vector<Actif::LigneImmo> lignes;
    for (int i = 0; i < nombreLignes(); ++i) {
        const QString nom = IMO_nom[i]->text().trimmed();
        if (nom.isEmpty())
            continue;    // a line without a name is not kept
        if (!Schema::tientDans(QStringLiteral("immo"), QStringLiteral("IMO_nom"), nom)) {
            ActifCommun::refuser(this, QStringLiteral("La désignation de la ligne %1 est trop longue (%2 caractères au plus).")
                                           .arg(i + 1)
                                           .arg(Schema::colonne(QStringLiteral("immo"), QStringLiteral("IMO_nom"))->longueur));
            IMO_nom[i]->setFocus();
            return;
        }
        Actif::LigneImmo l;
        l.nom = nom;
        l.tva = Opt1[i]->isChecked();
        const std::optional<Currency> ht = Nombres::lireMontantPositifOuZero(prixht[i]->text());
        const std::optional<Currency> ttc = Nombres::lireMontantPositifOuZero(prixttc[i]->text());
        if (!ht || !ttc) {
            QLineEdit *fautif = ht ? prixttc[i] : prixht[i];
            ActifCommun::refuserMontant(this, QStringLiteral("%1, ligne %2").arg(ht ? QStringLiteral("Prix TTC") : QStringLiteral("Prix HT")).arg(i + 1),
                                        fautif->text());
            fautif->setFocus();
            return;
        }
        // The other price follows the one typed last; when it could not be computed (too large
        // an amount) its box still shows an older figure, which must not be stored.
        try {
            if (Check[i]->isChecked())
                Actif::htDepuisTtc(*ttc, l.tva);
            else
                Actif::ttcDepuisHt(*ht, l.tva);
        } catch (const CurrencyOverflow &) {
            ActifCommun::refuser(this, QStringLiteral("Les montants de la ligne %1 sont trop grands.").arg(i + 1));
            (Check[i]->isChecked() ? prixttc[i] : prixht[i])->setFocus();
            return;
        }
        l.ht = m_forme.prixEnCentimes ? ht->roundedToCents() : *ht;
        l.ttc = m_forme.prixEnCentimes ? ttc->roundedToCents() : *ttc;
        lignes.push_back(l);
    }
    try {
        // The totals of the balance sheet must be able to add these amounts.
        Currency ht, ttc;
        for (const Actif::LigneImmo &l : lignes) {
            ht += l.ht;
            ttc += l.ttc;
        }
    } catch (const CurrencyOverflow &) {
        ActifCommun::refuser(this, QStringLiteral("Les montants saisis sont trop grands."));
        return;
    }
    if (Action::executer(this, Action::Situation::SaisieActif, [&] { Actif::enregistrerImmos(VG.BIL_id, m_forme.TIM_id, lignes); }))
        accept();
}
