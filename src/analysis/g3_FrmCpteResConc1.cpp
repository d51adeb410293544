/*
 * Builds the step-7 screen: a group box with a year list and a five-row table of amounts and
 * shares of turnover, a label explaining the break-even turnover, and a chart beside them. Opening
 * the screen (charger) refills the list with three years and works out year 1. Each later choice
 * in the list runs CalculSeuil for that entry. CalculSeuil reads the project's data again, passes
 * it to Rentabilite::CalculSeuil for the table and to the chart with the chosen year marked, and
 * afficher copies the result into the labels.
 */
#include "analysis/g3_FrmCpteResConc1.h"
#include "analysis/logic/Rentabilite.h"
#include "report/Graphiques.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "storage/VG.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace {

using Controles::libelle;

// An empty, right-aligned label of height 24 for an amount or a share, which afficher fills later.
QLabel *valeur(QWidget *parent, const char *nom, int x, int y, int largeur)
{
    QLabel *l = libelle(parent, nom, QString(), x, y, largeur, 24);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// A sunken horizontal rule 2 pixels high, given an object name so it can be found among the
// children.
void trait(QWidget *parent, const char *nom, int x, int y, int largeur)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromUtf8(nom));
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(x, y, largeur, 2);
}

} // namespace

// Step number 7 goes to EcranEtape. Every widget is placed at fixed pixel coordinates.
g3_FrmCpteResConc1::g3_FrmCpteResConc1(QWidget *parent) : EcranEtape(7, parent)
{
    setObjectName(QStringLiteral("g3_FrmCpteResConc1"));
    setWindowTitle(QStringLiteral("Seuil de rentabilité"));
    Label12 = titre(QStringLiteral("Seuil de rentabilité"), 20, 10, 600);
    Label12->setObjectName(QStringLiteral("Label12"));

    tab_dif = new QGroupBox(QStringLiteral("Tableau differentiel"), this);
    tab_dif->setObjectName(QStringLiteral("tab_dif"));
    tab_dif->setGeometry(20, 60, 570, 290);
    Label9 = libelle(tab_dif, "Label9", QStringLiteral("Choix de l'année:"), 16, 30, 170, 26);
    Combo1 = new QComboBox(tab_dif);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(190, 30, 140, 26);
    Combo1->setPlaceholderText(QStringLiteral("Choix"));
    Label9->setBuddy(Combo1);

    // Left edge and width of the caption, amount and share columns. The rules run from the
    // captions' left edge to the shares' right edge: 430 + 120 − 16 = 534 pixels.
    const int xl = 16, ll = 220, xm = 250, lm = 160, xp = 430, lp = 120;
    Label6 = libelle(tab_dif, "Label6", QStringLiteral("Eléments"), xl, 76, ll, 24);
    Label7 = libelle(tab_dif, "Label7", QStringLiteral("Montants"), xm, 76, lm, 24);
    Label8 = libelle(tab_dif, "Label8", QStringLiteral("% CA"), xp, 76, lp, 24);
    for (QLabel *l : {Label6, Label7, Label8})
        Controles::gras(l);
    Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    trait(tab_dif, "Line1", xl, 104, xp + lp - xl);

    // Each row gives the member pointers it fills, their object names and its caption, so one loop
    // builds all five rows and writes each member through its pointer.
    const struct {
        QLabel **legende, **montant, **part;
        const char *nomLegende, *nomMontant, *nomPart;
        const char *texte;
    } lignes[] = {
        {&Label1, &lblCA, &lblPCa, "Label1", "lblCA", "lblPCa", "Chiffre d'affaires"},
        {&Label2, &lblCV, &lblPCV, "Label2", "lblCV", "lblPCV", "Coûts variables"},
        {&Label3, &lblM, &lblPM, "Label3", "lblM", "lblPM", "Marge"},
        {&Label4, &lblCf, &lblPCf, "Label4", "lblCf", "lblPCf", "Charges fixes"},
        {&Label5, &lblRes, &lblPRes, "Label5", "lblRes", "lblPRes", "Résultat"},
    };
    // Rows are 32 pixels apart: 112, 144, 176 and 208, then 244 for the result after the 4-pixel
    // shift below.
    int y = 112;
    for (const auto &l : lignes) {
        // A second rule goes above the result row, and the row moves 4 pixels further down to make
        // room for it.
        if (l.legende == &Label5) {
            trait(tab_dif, "Line2", xl, y - 4, xp + lp - xl);
            y += 4;
        }
        *l.legende = libelle(tab_dif, l.nomLegende, QString::fromUtf8(l.texte), xl, y, ll, 24);
        *l.montant = valeur(tab_dif, l.nomMontant, xm, y, lm);
        *l.part = valeur(tab_dif, l.nomPart, xp, y, lp);
        y += 32;
    }
    Controles::gras(Label5);
    Controles::gras(lblRes);
    Controles::gras(lblPRes);

    Label11 = libelle(this, "Label11", QStringLiteral("Calcul du seuil de rentabilité (SR) :"), 20, 366, 600, 24);
    Controles::gras(Label11);
    Label10 = libelle(this, "Label10", QString(), 20, 394, 600, 100);
    Label10->setWordWrap(true);
    Label10->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    GraphiqueSeuil = new Graphiques::Vue(this, "GraphiqueSeuil");
    // Beside the table, within the width of the screen at 125 %.
    GraphiqueSeuil->setGeometry(600, 66, 270, 284);

    // An index of −1 means no entry is chosen, as when the list is empty. Nothing is worked out
    // then.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            CalculSeuil(i);
    });
}

// Opening the screen refills the year list, and that also works out year 1.
void g3_FrmCpteResConc1::charger() { ChargerAnnees(); }

void g3_FrmCpteResConc1::ChargerAnnees()
{
    // The list's signals are blocked while it is refilled, so clearing and adding entries trigger
    // no computation. Because setCurrentIndex(0) emits nothing while blocked, year 1 is then
    // worked out once, explicitly.
    const QSignalBlocker bloque(Combo1);
    Combo1->clear();
    for (int k = 0; k < 3; ++k)
        Combo1->addItem(QStringLiteral("Année %1").arg(k + 1), VG.CDR_id + k);
    Combo1->setCurrentIndex(0);
    CalculSeuil(0);
}

void g3_FrmCpteResConc1::CalculSeuil(int entree)
{
    Action::executer(this, [&] {
        // The data is read again on every choice, so the table reflects what is stored at that
        // moment.
        const Rentabilite::Donnees d = Rentabilite::lire(VG.PJT_id, VG.BIL_id, VG.CDR_id);
        // The list's entries count from 0 and Rentabilite's years from 1, so entree + 1 is passed
        // both for the table and for the chart.
        afficher(Rentabilite::CalculSeuil(d, entree + 1));
        Graphiques::DonneesPointMort g = Graphiques::donneesPointMort(d);
        g.anneeChoisie = entree + 1;
        GraphiqueSeuil->afficher(g);
    });
}

void g3_FrmCpteResConc1::afficher(const Rentabilite::Seuil &s)
{
    lblCA->setText(s.CA.texte());
    lblCV->setText(s.CV.texte());
    lblCf->setText(s.Cf.texte());
    // The turnover is always 100 % of itself, so this share is shown for any year, even one
    // without turnover.
    lblPCa->setText(Rentabilite::Case::montant(Currency::fromInt(100)).texte());
    if (!s.complet)
        return;   // a turnover of 0 has no shares: the rest stays as it was
    lblPCV->setText(s.PCV.texte());
    lblM->setText(s.M.texte());
    lblPM->setText(s.PM.texte());
    lblPCf->setText(s.PCf.texte());
    lblRes->setText(s.Res.texte());
    lblPRes->setText(s.PRes.texte());
    Label10->setText(s.phrase);
}
