/*
 * Builds and drives the opening-stock dialog: ten rows of name, unit price, quantity list, rate
 * list and line total, placed by the column constants, with three totals and a validation button
 * below. The price and total boxes of each row are paired through poserLigne, and ttcDepuisHt and
 * htDepuisTtc convert one into the other. The quantity and rate lists go through Qtte_Change,
 * QtteOuTaux and Montanttva_Click, which either recompute the row or only refresh the totals.
 * viderLignes resets the rows, lireLignes fills them from the stored stock of m_type, and
 * enregistrer has Actif::verifierStocks check every row before saving.
 */
#include "balance/d_DialogueStock.h"
#include "balance/d_ActifCommun.h"
#include "balance/logic/ActifLignes.h"
#include "core/Nombres.h"
#include "income/logic/Taux.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "shell/FiltreSaisie.h"
#include "shell/Messages.h"
#include "storage/VG.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using Controles::libelle;

namespace {

// Last item of the rate list: while it is the rate text, QtteOuTaux only refreshes the totals, and
// picking it empties the box so a rate can be typed.
const QString Autre = QStringLiteral("Autre");
// Normal VAT rate, written in the same decimal form as the other rate items; it is the first item,
// the rate of an emptied row, and the rate shown for a stored line without one.
const QString TauxNormal = Nombres::general(Taux::Tva);

constexpr int XNom = 20, LNom = 180, XPrix = 210, LPrix = 96, XQtte = 316, LQtte = 76, XTaux = 402, LTaux = 84,
              XTotal = 496, LTotal = 116;
// Dialog width: right edge of the total column plus a 20-pixel margin, 496 + 116 + 20 = 632.
constexpr int Largeur = XTotal + LTotal + 20;

// The first row sits at 96, under the two-line headings, and each row is 30 pixels below the one
// before, so row 9 is at 366.
int yLigne(int i) { return 96 + 30 * i; }


// Quantity typed: digits only (an empty box counts as 0).
std::optional<qint64> lireQuantite(const QString &texte)
{
    // A blank box, or one holding only spaces, reads as 0, so an emptied quantity never blocks a
    // computation; any other text must read as a whole number, or the result is empty.
    if (texte.trimmed().isEmpty())
        return 0;
    return Nombres::lireEntier(texte);
}

QComboBox *liste(QWidget *parent, const char *base, int i, const QStringList &valeurs, int x, int largeur)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(Controles::nomIndice(base, i));
    c->setEditable(true);
    // Enter on typed text adds nothing to the list, so its items stay fixed.
    c->setInsertPolicy(QComboBox::NoInsert);
    // No completion from the list: a rate typed as "5" must not become "5,5".
    c->setCompleter(nullptr);
    c->addItems(valeurs);
    c->setGeometry(x, yLigne(i), largeur, 24);
    c->lineEdit()->setAlignment(Qt::AlignRight);
    return c;
}

} // namespace

d_DialogueStock::d_DialogueStock(const QString &type, const QString &legende, const QString &titre, QWidget *parent)
    : DialogueLignes(parent), m_type(type)
{
    setWindowTitle(legende);
    Titre = libelle(this, "Titre", titre, XNom, 10, Largeur - 2 * XNom, 28);
    QFont ft = Titre->font();
    ft.setPointSizeF(12);
    ft.setBold(true);
    Titre->setFont(ft);

    // Bold centred heading: the single-line headings sit at 64, and two-line ones such as "Prix
    // unitaire" over "HT" use 50 and 68.
    auto entete = [this](const char *nom, const QString &texte, int x, int y, int largeur) {
        QLabel *l = libelle(this, nom, texte, x, y, largeur, 18);
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    };
    entete("LblDesignation", QStringLiteral("Désignation"), XNom, 64, LNom);
    entete("LblPrix1", QStringLiteral("Prix  unitaire"), XPrix - 10, 50, LPrix + 20);
    entete("LblPrix2", QStringLiteral("HT"), XPrix, 68, LPrix);
    entete("LblQuantite", QStringLiteral("Quantité"), XQtte, 64, LQtte);
    entete("LblTva", QStringLiteral("TVA"), XTaux, 64, LTaux);
    entete("LblTotal1", QStringLiteral("Montant total"), XTotal, 50, LTotal);
    entete("LblTotal2", QStringLiteral("TTC"), XTotal, 68, LTotal);

    const QStringList quantites = {"1", "2", "3", "4", "5", "10", "20", "30", "40", "50", "100"};
    const QStringList taux = {TauxNormal, "5,5", "2,6", Autre};
    for (int i = 0; i < NombreLignes; ++i) {
        const int y = yLigne(i);
        auto *nom = new QLineEdit(this);
        nom->setObjectName(Controles::nomIndice("Nom", i));
        nom->setGeometry(XNom, y, LNom, 24);
        // The text is reset only when trimming changes it.
        connect(nom, &QLineEdit::editingFinished, nom, [nom] {
            if (nom->text() != nom->text().trimmed())
                nom->setText(nom->text().trimmed());
        });
        Nom.append(nom);

        auto *pu = new QLineEdit(QStringLiteral("0"), this);
        pu->setObjectName(Controles::nomIndice("prixht", i));
        pu->setAlignment(Qt::AlignRight);
        pu->setGeometry(XPrix, y, LPrix, 24);
        FiltreSaisie::poser(pu, {{FiltreSaisie::Decimale}});

        QComboBox *q = liste(this, "Qtte", i, quantites, XQtte, LQtte);
        FiltreSaisie::poser(q->lineEdit(), {{FiltreSaisie::Chiffres}});
        Qtte.append(q);

        QComboBox *t = liste(this, "Montanttva", i, taux, XTaux, LTaux);
        FiltreSaisie::poser(t->lineEdit(), {{FiltreSaisie::Decimale}});
        Montanttva.append(t);

        auto *total = new QLineEdit(QStringLiteral("0"), this);
        total->setObjectName(Controles::nomIndice("prixttc", i));
        total->setAlignment(Qt::AlignRight);
        total->setGeometry(XTotal, y, LTotal, 24);
        FiltreSaisie::poser(total, {{FiltreSaisie::Decimale}});
        poserLigne(pu, total);

        // Typing a quantity goes through Qtte_Change, which turns an empty box into 0; picking one
        // from the list goes straight to QtteOuTaux.
        connect(q, &QComboBox::editTextChanged, this, [this, i] { Qtte_Change(i); });
        connect(q, &QComboBox::activated, this, [this, i] { QtteOuTaux(i); });
        connect(t, &QComboBox::editTextChanged, this, [this, i] { QtteOuTaux(i); });
        // Picking a rate goes through Montanttva_Click, so that "Autre" empties the box; a typed
        // rate updates the row at once.
        connect(t, &QComboBox::activated, this, [this, i] { Montanttva_Click(i); });
    }

    // The totals start 6 pixels below the last row (396 + 6 = 402), with the separator at 396; the
    // three totals sit at 402, 432 and 460.
    int y = yLigne(NombreLignes) + 6;
    auto *trait = new QFrame(this);
    trait->setFrameShape(QFrame::HLine);
    trait->setGeometry(XNom, y - 6, Largeur - 2 * XNom, 4);
    auto totalLigne = [this](const char *nomLibelle, const QString &texte, const char *nom, int y, int hauteur) {
        QLabel *l = libelle(this, nomLibelle, texte, XPrix, y, XTotal - XPrix - 10, hauteur);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // (hauteur − 24) / 2 centres the 24-high box on its label: it sits 6 pixels down on the
        // 36-high VAT line.
        return caseTotal(nom, XTotal, y + (hauteur - 24) / 2, LTotal);
    };
    TotalHT = totalLigne("LblTotalHT", QStringLiteral("Total HT"), "TotalHT", y, 24);
    TotalTTC = totalLigne("LblTotalTTC", QStringLiteral("Total TTC"), "TotalTTC", y + 30, 24);
    Total_TVA = totalLigne("LblTotalTVA", QStringLiteral("TVA déductible\n(biens et services)"), "Total_TVA", y + 58, 36);
    // The button row is 106 below the start of the totals, and 46 more for the button give a
    // height of 402 + 106 + 46 = 554.
    y += 106;
    boutonValider(Largeur, y);
    setFixedSize(Largeur, y + 46);
}

void d_DialogueStock::viderLignes()
{
    for (int i = 0; i < NombreLignes; ++i) {
        // Each row returns to the normal rate, a quantity of 1, both prices at 0 and an empty
        // name.
        Montanttva[i]->setCurrentIndex(0);
        Montanttva[i]->setEditText(TauxNormal);
        Qtte[i]->setCurrentIndex(0);
        Qtte[i]->setEditText(QStringLiteral("1"));
        prixht[i]->setText(QStringLiteral("0"));
        prixttc[i]->setText(QStringLiteral("0"));
        Nom[i]->clear();
    }
}

void d_DialogueStock::lireLignes()
{
    // Rows are filled in stored order; lines past the tenth are not shown, and rows past the last
    // line keep their contents.
    const std::vector<Actif::LigneStock> lignes = Actif::lireStocks(VG.BIL_id, m_type);
    for (int i = 0; i < int(lignes.size()) && i < NombreLignes; ++i) {
        const Actif::LigneStock &l = lignes[size_t(i)];
        Recalcul = 0;
        // A stored line without a rate shows the normal rate.
        Montanttva[i]->setEditText(l.taux.isNull() ? TauxNormal : Nombres::general(l.taux.toDouble()));
        Nom[i]->setText(l.nom);
        prixht[i]->setText(Nombres::general(l.prixht));
        prixttc[i]->setText(Nombres::general(l.total));
        Qtte[i]->setEditText(QString::number(l.quantite));
    }
}

void d_DialogueStock::ttcDepuisHt(int i)
{
    // The total is written only if all three inputs read; otherwise it stays as typed. An empty
    // rate counts as zero and is then written back as "0".
    const std::optional<Currency> pu = Nombres::lireMontantPositifOuZero(prixht[i]->text());
    const std::optional<qint64> q = lireQuantite(Qtte[i]->currentText());
    const QString texteTaux = Montanttva[i]->currentText();
    const std::optional<Currency> taux =
        texteTaux.isEmpty() ? std::optional<Currency>(Currency()) : Nombres::lireMontantPositifOuZero(texteTaux);
    if (!pu || !q || !taux)
        return;
    // Without a rate, the line bears no VAT and its rate shows 0.
    prixttc[i]->setText(Nombres::general(Actif::totalStock(*pu, *q, *taux)));
    if (texteTaux.isEmpty())
        Montanttva[i]->setEditText(QStringLiteral("0"));
}

void d_DialogueStock::htDepuisTtc(int i)
{
    // Read as in ttcDepuisHt, but from the total; the unit price is written with Nombres::montant,
    // and nothing changes when Actif::prixUnitaireStock gives no price.
    const std::optional<Currency> total = Nombres::lireMontantPositifOuZero(prixttc[i]->text());
    const std::optional<qint64> q = lireQuantite(Qtte[i]->currentText());
    const QString texteTaux = Montanttva[i]->currentText();
    const std::optional<Currency> taux =
        texteTaux.isEmpty() ? std::optional<Currency>(Currency()) : Nombres::lireMontantPositifOuZero(texteTaux);
    if (!total || !q || !taux)
        return;
    // A quantity of 0 cannot share out a total: the unit price waits for a quantity.
    if (const std::optional<Currency> pu = Actif::prixUnitaireStock(*total, *q, *taux)) {
        prixht[i]->setText(Nombres::montant(*pu));
        if (texteTaux.isEmpty())
            Montanttva[i]->setEditText(QStringLiteral("0"));
    }
}

void d_DialogueStock::Qtte_Change(int i)
{
    QComboBox *q = Qtte[i];
    // The "0" put back is selected, so the next key typed replaces it.
    if (q->currentText().isEmpty()) {
        q->setEditText(QStringLiteral("0"));   // runs this handler again with "0"
        q->lineEdit()->selectAll();
        return;
    }
    QtteOuTaux(i);
}

void d_DialogueStock::QtteOuTaux(int i)
{
    const QString taux = Montanttva[i]->currentText();
    // While Chargement is non-zero, or the rate is empty or still "Autre", no rate can be applied,
    // so only the totals are refreshed; otherwise recalculerLigne handles the row.
    if (Chargement != 0 || taux.isEmpty() || taux == Autre) {
        CalculTotaux();
        return;
    }
    recalculerLigne(i);
}

void d_DialogueStock::Montanttva_Click(int i)
{
    // This runs first with the item picked; for "Autre" it only refreshes the totals, and the
    // emptying below fires editTextChanged, so QtteOuTaux runs again with an empty rate.
    QtteOuTaux(i);
    // "Autre": the box is emptied for the user to type the rate.
    if (Chargement == 0 && Montanttva[i]->currentText() == Autre)
        Montanttva[i]->setEditText(QString());
}

Currency d_DialogueStock::htLigne(int i) const
{
    const std::optional<qint64> q = lireQuantite(Qtte[i]->currentText());
    // The base amount for the row is multiplied by the quantity, and an unreadable quantity counts
    // as 0; a base amount of 12,50 with a quantity of 4 gives 50.
    return DialogueLignes::htLigne(i) * (q ? *q : 0);
}

bool d_DialogueStock::enregistrer()
{
    std::vector<Actif::SaisieStock> saisie;
    // All ten rows go to the checker as raw texts, along with Check, which marks the rows whose
    // total was typed last.
    for (int i = 0; i < NombreLignes; ++i)
        saisie.push_back({Nom[i]->text(), prixht[i]->text(), prixttc[i]->text(), Qtte[i]->currentText(),
                          Montanttva[i]->currentText(), Check[i]->isChecked()});
    const Actif::Verdict<Actif::LigneStock> v = Actif::verifierStocks(saisie);
    if (v.refus) {
        const int i = v.refus->ligne;
        // The order matches the zone index of a refusal: 0 name, 1 unit price, 2 total, 3
        // quantity, 4 rate.
        QWidget *zones[] = {Nom[i], prixht[i], prixttc[i], Qtte[i], Montanttva[i]};
        refuser(zones[v.refus->zone], v.refus->texte);
        return false;
    }
    // The result of Action::executer tells the caller whether the lines checked were written.
    return Action::executer(this, Action::Situation::SaisieActif, [&] { Actif::enregistrerStocks(VG.BIL_id, m_type, v.lignes); });
}
