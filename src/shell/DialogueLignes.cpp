/*
 * Holds the logic that every line dialog shares: registering each line's boxes, working out one
 * price from the other, and keeping the totals up to date. poserLigne connects each box's
 * textChanged to prixht_Change or prixttc_Change with the line's index; these call the subclass's
 * conversion, mark in the hidden box which price was typed last, and end in CalculTotaux. charger
 * sets Chargement to -1 so that filling the boxes converts nothing, reads through
 * Action::executer, and enables "Valider" only when the read succeeded.
 */
#include "shell/DialogueLignes.h"
#include "core/Nombres.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "shell/Messages.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

DialogueLignes::DialogueLignes(QWidget *parent) : Dialogue(parent) {}

void DialogueLignes::poserLigne(QLineEdit *ht, QLineEdit *ttc)
{
    // The index is the count before appending, so the lambdas capture 0 for the first line; a null
    // ttc is still appended so the vectors keep one entry per line.
    const int i = nombreLignes();
    prixht.append(ht);
    prixttc.append(ttc);
    auto *c = new QCheckBox(this);
    c->setObjectName(QStringLiteral("Check(%1)").arg(i));
    c->hide();
    Check.append(c);
    connect(ht, &QLineEdit::textChanged, this, [this, i] { prixht_Change(i); });
    if (ttc)
        connect(ttc, &QLineEdit::textChanged, this, [this, i] { prixttc_Change(i); });
}

QLabel *DialogueLignes::caseTotal(const char *nom, int x, int y, int largeur)
{
    return Controles::caseMontant(this, nom, x, y, largeur);
}

QPushButton *DialogueLignes::boutonValider(int largeurDialogue, int y)
{
    auto *b = new QPushButton(QStringLiteral("Valider"), this);
    b->setObjectName(QStringLiteral("Command1"));
    b->setAutoDefault(false);
    // Width 400 puts the 120-wide button at x 140.
    b->setGeometry(largeurDialogue / 2 - 60, y, 120, 30);
    poserValider(b);
    return b;
}

void DialogueLignes::poserValider(QPushButton *bouton)
{
    Command1 = bouton;
    connect(Command1, &QPushButton::clicked, this, &DialogueLignes::Command1_Click);
}

void DialogueLignes::charger()
{
    Chargement = -1;
    viderLignes();
    m_lu = Action::executer(this, [&] {
        lireLignes();
        // Runs only after a successful read: every line starts as if its price excluding VAT was
        // typed last.
        for (QCheckBox *c : Check)
            c->setChecked(false);
    });
    Command1->setEnabled(m_lu);
    apresLecture();
    // Back to 0 before the totals, so typing from now on converts; the totals are computed once
    // over all loaded lines.
    Chargement = 0;
    CalculTotaux();
}

void DialogueLignes::prixht_Change(int i)
{
    QLineEdit *zone = prixht[i];
    if (zone->text().isEmpty()) {
        // The nested call does the conversion and totals, so this one only selects the "0" so that
        // the next digit replaces it.
        zone->setText(QStringLiteral("0"));   // runs this handler again with "0"
        zone->selectAll();
        return;
    }
    // When ttcDepuisHt writes the other box, prixttc_Change runs with Recalcul at 1, skips its
    // conversion and only recomputes the totals.
    if (Chargement == 0 && Recalcul <= 0 && prixttc[i]) {
        ++Recalcul;
        try {
            ttcDepuisHt(i);
        } catch (const CurrencyOverflow &) {
            // Left as it is: validation refuses the line.
        }
        Check[i]->setChecked(false);
        --Recalcul;
    }
    CalculTotaux();
}

void DialogueLignes::prixttc_Change(int i)
{
    QLineEdit *zone = prixttc[i];
    if (zone->text().isEmpty()) {
        zone->setText(QStringLiteral("0"));
        zone->selectAll();
        return;
    }
    if (Chargement == 0 && Recalcul <= 0) {
        ++Recalcul;
        try {
            htDepuisTtc(i);
        } catch (const CurrencyOverflow &) {
        }
        Check[i]->setChecked(true);
        --Recalcul;
    }
    CalculTotaux();
}

void DialogueLignes::recalculerLigne(int i)
{
    // Running the handler of the price typed last works the other price out again from it.
    if (Check[i]->isChecked())
        prixttc_Change(i);
    else
        prixht_Change(i);
}

Currency DialogueLignes::htLigne(int i) const
{
    // Text the reader rejects counts as Currency(), the zero shown elsewhere as 0,00.
    return Nombres::lireMontantPositifOuZero(prixht[i]->text()).value_or(Currency());
}

Currency DialogueLignes::ttcLigne(int i) const
{
    // A line with a single amount adds nothing to TotalTTC.
    if (!prixttc[i])
        return Currency();
    return Nombres::lireMontantPositifOuZero(prixttc[i]->text()).value_or(Currency());
}

void DialogueLignes::CalculTotaux()
{
    Currency ht, ttc;
    try {
        for (int i = 0; i < nombreLignes(); ++i) {
            ht += htLigne(i);
            ttc += ttcLigne(i);
        }
        if (TotalHT)
            TotalHT->setText(Nombres::montant(ht));
        if (TotalTTC)
            TotalTTC->setText(Nombres::montant(ttc));
        // The VAT is the difference of the two totals as shown.
        if (Total_TVA)
            Total_TVA->setText(Nombres::montant(ttc.roundedToCents() - ht.roundedToCents()));
    } catch (const CurrencyOverflow &) {
        // On overflow every total that exists shows "###" rather than a partial sum.
        for (QLabel *l : {TotalHT, TotalTTC, Total_TVA})
            if (l)
                l->setText(QStringLiteral("###"));
    }
}

void DialogueLignes::refuser(QWidget *zone, const QString &texte)
{
    Messages::information(this, QStringLiteral("Attention !"), texte, Messages::Icone::Avertissement);
    if (zone)
        zone->setFocus();
}

void DialogueLignes::Command1_Click()
{
    // Nothing is stored when the read failed; the dialog closes only when enregistrer succeeds, so
    // a refused line keeps it open.
    if (m_lu && enregistrer())
        accept();
}
