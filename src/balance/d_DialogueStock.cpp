#include "balance/d_DialogueStock.h"
#include "balance/d_ActifCommun.h"
#include "balance/logic/ActifSaisie.h"
#include "core/Nombres.h"
#include "income/logic/Taux.h"
#include "shell/Action.h"
#include "shell/FiltreSaisie.h"
#include "shell/Messages.h"
#include "storage/Schema.h"
#include "storage/VG.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ActifCommun::libelle;

namespace {

const QString Autre = QStringLiteral("Autre");
const QString TauxNormal = Nombres::general(Taux::Tva);

constexpr int XNom = 20, LNom = 180, XPrix = 210, LPrix = 96, XQtte = 316, LQtte = 76, XTaux = 402, LTaux = 84,
              XTotal = 496, LTotal = 116;
constexpr int Largeur = XTotal + LTotal + 20;

int yLigne(int i) { return 96 + 30 * i; }

QString nomObjet(const char *base, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i); }

// Quantity typed: digits only (an empty box counts as 0).
std::optional<qint64> lireQuantite(const QString &texte)
{
    if (texte.trimmed().isEmpty())
        return 0;
    return Nombres::lireEntier(texte);
}

QComboBox *liste(QWidget *parent, const char *base, int i, const QStringList &valeurs, int x, int largeur)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(nomObjet(base, i));
    c->setEditable(true);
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
    : QDialog(parent), m_type(type)
{
    setWindowTitle(legende);
    Titre = libelle(this, "Titre", titre, XNom, 10, Largeur - 2 * XNom, 28);
    QFont ft = Titre->font();
    ft.setPointSizeF(12);
    ft.setBold(true);
    Titre->setFont(ft);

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
        nom->setObjectName(nomObjet("Nom", i));
        nom->setGeometry(XNom, y, LNom, 24);
        connect(nom, &QLineEdit::editingFinished, nom, [nom] {
            if (nom->text() != nom->text().trimmed())
                nom->setText(nom->text().trimmed());
        });
        Nom.append(nom);

        auto *pu = new QLineEdit(QStringLiteral("0"), this);
        pu->setObjectName(nomObjet("prixht", i));
        pu->setAlignment(Qt::AlignRight);
        pu->setGeometry(XPrix, y, LPrix, 24);
        FiltreSaisie::poser(pu, {{FiltreSaisie::Decimale}});
        prixht.append(pu);

        QComboBox *q = liste(this, "Qtte", i, quantites, XQtte, LQtte);
        FiltreSaisie::poser(q->lineEdit(), {{FiltreSaisie::Chiffres}});
        Qtte.append(q);

        QComboBox *t = liste(this, "Montanttva", i, taux, XTaux, LTaux);
        FiltreSaisie::poser(t->lineEdit(), {{FiltreSaisie::Decimale}});
        Montanttva.append(t);

        auto *total = new QLineEdit(QStringLiteral("0"), this);
        total->setObjectName(nomObjet("prixttc", i));
        total->setAlignment(Qt::AlignRight);
        total->setGeometry(XTotal, y, LTotal, 24);
        FiltreSaisie::poser(total, {{FiltreSaisie::Decimale}});
        prixttc.append(total);

        auto *c = new QCheckBox(this);
        c->setObjectName(nomObjet("Check", i));
        c->hide();
        Check.append(c);

        connect(pu, &QLineEdit::textChanged, this, [this, i] { prixht_Change(i); });
        connect(total, &QLineEdit::textChanged, this, [this, i] { prixttc_Change(i); });
        connect(q, &QComboBox::editTextChanged, this, [this, i] { Qtte_Change(i); });
        connect(q, &QComboBox::activated, this, [this, i] { QtteOuTaux(i); });
        connect(t, &QComboBox::editTextChanged, this, [this, i] { QtteOuTaux(i); });
        connect(t, &QComboBox::activated, this, [this, i] { Montanttva_Click(i); });
    }

    int y = yLigne(NombreLignes) + 6;
    auto *trait = new QFrame(this);
    trait->setFrameShape(QFrame::HLine);
    trait->setGeometry(XNom, y - 6, Largeur - 2 * XNom, 4);
    auto totalLigne = [this](const char *nomLibelle, const QString &texte, const char *nom, int y, int hauteur) {
        QLabel *l = libelle(this, nomLibelle, texte, XPrix, y, XTotal - XPrix - 10, hauteur);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLabel *v = libelle(this, nom, QStringLiteral("0,00"), XTotal, y + (hauteur - 24) / 2, LTotal, 24);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setFrameShape(QFrame::Panel);
        v->setFrameShadow(QFrame::Sunken);
        return v;
    };
    TotalHT = totalLigne("LblTotalHT", QStringLiteral("Total HT"), "TotalHT", y, 24);
    TotalTTC = totalLigne("LblTotalTTC", QStringLiteral("Total TTC"), "TotalTTC", y + 30, 24);
    Total_TVA = totalLigne("LblTotalTVA", QStringLiteral("TVA déductible\n(biens et services)"), "Total_TVA", y + 58, 36);
    y += 106;
    Command1 = new QPushButton(QStringLiteral("Valider"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    Command1->setGeometry(Largeur / 2 - 60, y, 120, 30);
    connect(Command1, &QPushButton::clicked, this, &d_DialogueStock::Command1_Click);
    setFixedSize(Largeur, y + 46);

    load();
}

void d_DialogueStock::load()
{
    Chargement = -1;
    for (int i = 0; i < NombreLignes; ++i) {
        Montanttva[i]->setCurrentIndex(0);
        Montanttva[i]->setEditText(TauxNormal);
        Qtte[i]->setCurrentIndex(0);
        Qtte[i]->setEditText(QStringLiteral("1"));
        prixht[i]->setText(QStringLiteral("0"));
        prixttc[i]->setText(QStringLiteral("0"));
        Nom[i]->clear();
    }
    m_lu = Action::executer(this, [&] {
        const std::vector<Actif::LigneStock> lignes = Actif::lireStocks(VG.BIL_id, m_type);
        for (int i = 0; i < int(lignes.size()) && i < NombreLignes; ++i) {
            const Actif::LigneStock &l = lignes[size_t(i)];
            Recalcul = 0;
            Montanttva[i]->setEditText(l.taux.isNull() ? TauxNormal : Nombres::general(l.taux.toDouble()));
            Nom[i]->setText(l.nom);
            prixht[i]->setText(Nombres::general(l.prixht));
            prixttc[i]->setText(Nombres::general(l.total));
            Qtte[i]->setEditText(QString::number(l.quantite));
            Check[i]->setChecked(false);
        }
    });
    // Without its lines the dialog must not replace them: it stays read-only.
    if (!m_lu)
        Command1->setEnabled(false);
    Chargement = 0;
    CalculTotaux();
}

void d_DialogueStock::prixht_Change(int i)
{
    QLineEdit *zone = prixht[i];
    if (zone->text().isEmpty()) {
        zone->setText(QStringLiteral("0"));   // runs this handler again with "0"
        zone->selectAll();
        return;
    }
    if (Chargement == 0 && Recalcul <= 0) {
        ++Recalcul;
        const std::optional<Currency> pu = Nombres::lireMontantPositifOuZero(zone->text());
        const std::optional<qint64> q = lireQuantite(Qtte[i]->currentText());
        const QString texteTaux = Montanttva[i]->currentText();
        const std::optional<Currency> taux =
            texteTaux.isEmpty() ? std::optional<Currency>(Currency()) : Nombres::lireMontantPositifOuZero(texteTaux);
        if (pu && q && taux) {
            try {
                // Without a rate, the line bears no VAT and its rate shows 0.
                prixttc[i]->setText(Nombres::general(Actif::totalStock(*pu, *q, *taux)));
                if (texteTaux.isEmpty())
                    Montanttva[i]->setEditText(QStringLiteral("0"));
            } catch (const CurrencyOverflow &) {
                // Left as it is: validation refuses the line.
            }
        }
        Check[i]->setChecked(false);
        --Recalcul;
    }
    CalculTotaux();
}

void d_DialogueStock::prixttc_Change(int i)
{
    QLineEdit *zone = prixttc[i];
    if (zone->text().isEmpty()) {
        zone->setText(QStringLiteral("0"));
        zone->selectAll();
        return;
    }
    if (Chargement == 0 && Recalcul <= 0) {
        ++Recalcul;
        const std::optional<Currency> total = Nombres::lireMontantPositifOuZero(zone->text());
        const std::optional<qint64> q = lireQuantite(Qtte[i]->currentText());
        const QString texteTaux = Montanttva[i]->currentText();
        const std::optional<Currency> taux =
            texteTaux.isEmpty() ? std::optional<Currency>(Currency()) : Nombres::lireMontantPositifOuZero(texteTaux);
        if (total && q && taux) {
            try {
                // A quantity of 0 cannot share out a total: the unit price waits for a quantity.
                if (const std::optional<Currency> pu = Actif::prixUnitaireStock(*total, *q, *taux)) {
                    prixht[i]->setText(Nombres::montant(*pu));
                    if (texteTaux.isEmpty())
                        Montanttva[i]->setEditText(QStringLiteral("0"));
                }
            } catch (const CurrencyOverflow &) {
            }
        }
        Check[i]->setChecked(true);
        --Recalcul;
    }
    CalculTotaux();
}

void d_DialogueStock::Qtte_Change(int i)
{
    QComboBox *q = Qtte[i];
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
    if (Chargement != 0 || taux.isEmpty() || taux == Autre) {
        CalculTotaux();
        return;
    }
    if (Check[i]->isChecked())
        prixttc_Change(i);
    else
        prixht_Change(i);
}

void d_DialogueStock::Montanttva_Click(int i)
{
    QtteOuTaux(i);
    // "Autre": the box is emptied for the user to type the rate.
    if (Chargement == 0 && Montanttva[i]->currentText() == Autre)
        Montanttva[i]->setEditText(QString());
}

void d_DialogueStock::CalculTotaux()
{
    Currency ht, ttc;
    try {
        for (int i = 0; i < NombreLignes; ++i) {
            const std::optional<qint64> q = lireQuantite(Qtte[i]->currentText());
            const Currency pu = Nombres::lireMontantPositifOuZero(prixht[i]->text()).value_or(Currency());
            ht += pu * (q ? *q : 0);
            ttc += Nombres::lireMontantPositifOuZero(prixttc[i]->text()).value_or(Currency());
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

void d_DialogueStock::Command1_Click()
{
    if (!m_lu)
        return;
    const QString ligne = QStringLiteral("ligne %1");
    std::vector<Actif::LigneStock> lignes;
    for (int i = 0; i < NombreLignes; ++i) {
        const QString nom = Nom[i]->text().trimmed();
        if (nom.isEmpty())
            continue;    // a line without a name is not kept
        const QString ou = ligne.arg(i + 1);
        if (!Schema::tientDans(QStringLiteral("stock"), QStringLiteral("STK_nom"), nom)) {
            ActifCommun::refuser(this, QStringLiteral("La désignation de la %1 est trop longue (%2 caractères au plus).")
                                           .arg(ou)
                                           .arg(Schema::colonne(QStringLiteral("stock"), QStringLiteral("STK_nom"))->longueur));
            Nom[i]->setFocus();
            return;
        }
        const std::optional<Currency> pu = Nombres::lireMontantPositifOuZero(prixht[i]->text());
        if (!pu) {
            ActifCommun::refuserMontant(this, QStringLiteral("Prix unitaire HT, ") + ou, prixht[i]->text());
            prixht[i]->setFocus();
            return;
        }
        const std::optional<Currency> total = Nombres::lireMontantPositifOuZero(prixttc[i]->text());
        if (!total) {
            ActifCommun::refuserMontant(this, QStringLiteral("Montant total TTC, ") + ou, prixttc[i]->text());
            prixttc[i]->setFocus();
            return;
        }
        const std::optional<qint64> q = lireQuantite(Qtte[i]->currentText());
        if (!q || !Schema::tientDans(QStringLiteral("stock"), QStringLiteral("STK_quantite"), *q)) {
            ActifCommun::refuser(this, QStringLiteral("La quantité de la %1 n'est pas valide : « %2 ».").arg(ou, Qtte[i]->currentText()));
            Qtte[i]->setFocus();
            return;
        }
        if (*q == 0 && Check[i]->isChecked() && !total->isZero()) {
            ActifCommun::refuser(this, QStringLiteral("La quantité de la %1 est nulle : le prix unitaire ne peut pas être "
                                                      "calculé à partir du montant total.\nVeuillez indiquer la quantité.")
                                           .arg(ou));
            Qtte[i]->setFocus();
            return;
        }
        const QString texteTaux = Montanttva[i]->currentText().trimmed();
        const std::optional<Currency> taux = texteTaux.isEmpty() ? std::nullopt : Nombres::lireMontantPositifOuZero(texteTaux);
        if (!taux) {
            ActifCommun::refuser(this, texteTaux.isEmpty()
                                           ? QStringLiteral("Veuillez indiquer le taux de TVA de la %1 (0 s'il n'y en a pas).").arg(ou)
                                           : QStringLiteral("Le taux de TVA de la %1 n'est pas valide : « %2 ».").arg(ou, texteTaux));
            Montanttva[i]->setFocus();
            return;
        }
        // The total follows the unit price typed last; when it could not be computed (too large
        // an amount) its box still shows an older figure, which must not be stored.
        if (!Check[i]->isChecked()) {
            try {
                Actif::totalStock(*pu, *q, *taux);
            } catch (const CurrencyOverflow &) {
                ActifCommun::refuser(this, QStringLiteral("Les montants de la %1 sont trop grands.").arg(ou));
                prixht[i]->setFocus();
                return;
            }
        }
        lignes.push_back({nom, *pu, *total, *q, QVariant(taux->toDouble())});
    }
    try {
        // The totals of the balance sheet must be able to add these amounts.
        Currency ht, ttc;
        for (const Actif::LigneStock &l : lignes) {
            ht += l.prixht * l.quantite;
            ttc += l.total;
        }
    } catch (const CurrencyOverflow &) {
        ActifCommun::refuser(this, QStringLiteral("Les montants saisis sont trop grands."));
        return;
    }
    if (Action::executer(this, Action::Situation::SaisieActif, [&] { Actif::enregistrerStocks(VG.BIL_id, m_type, lignes); }))
        accept();
}
