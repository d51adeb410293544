/*
 * Edits the bank loans of the current balance (VG.BIL_id) and shows, for the loan selected, its
 * repayment schedule over the first year in a 13-row grid of labels. charger reads the company
 * creation date, rebuilds the list "1".."N" plus "Nouveau" and shows loan 1. Picking an entry
 * calls afficher, which reloads the loans and matches the one whose id sits at the same position
 * in IdsEmprunts. Validation either updates the selected loan or adds a new one, redraws the
 * schedule through TabAmort, which reads the boxes rather than the stored loan, refreshes
 * MtTotalEmprunts and emits passifModifie; deletion does the same. The start date is checked
 * against DateSociete when the user leaves the box after a change and again on validation.
 */
#include "balance/e4_FrmBilanPassifEmp.h"
#include "balance/e0_Outils.h"
#include "balance/logic/Emprunt.h"
#include "balance/logic/Passif.h"
#include "core/Dates.h"
#include "core/Nombres.h"
#include "shell/Action.h"
#include "shell/FiltreSaisie.h"
#include "shell/Messages.h"
#include "storage/Base.h"
#include "storage/Schema.h"
#include "storage/VG.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

using namespace Controles;
using namespace OutilsPassif;

namespace {

// Each frame is Largeur - 32 wide, leaving a 16-pixel margin on both sides of the dialog.
constexpr int Largeur = 760;
// CboEmp_Click recognises the "new loan" entry by comparing the item text with this string, so the
// same constant must be used when adding that entry.
const QString Nouveau = QStringLiteral("Nouveau");
const QString TitreDate = QStringLiteral("ATTENTION Donnée erronée");

} // namespace

e4_FrmBilanPassifEmp::e4_FrmBilanPassifEmp(QWidget *parent) : Dialogue(parent)
{
    setObjectName(QStringLiteral("e4_FrmBilanPassifEmp"));
    setWindowTitle(QStringLiteral("Liste des emprunts"));
    setFixedSize(Largeur, 648);

    FraEmprunt = cadre(this, "FraEmprunt", 16, 10, Largeur - 32, 180);
    Label5 = libelle(FraEmprunt, "Label5", QStringLiteral("Description des emprunts :"), 12, 8, 400, 22);
    gras(Label5);
    LblNumEmp = libelle(FraEmprunt, "LblNumEmp", QStringLiteral("Emprunt N°:"), 12, 44, 150);
    CboEmp = new QComboBox(FraEmprunt);
    CboEmp->setObjectName(QStringLiteral("CboEmp"));
    CboEmp->setGeometry(165, 42, 120, 24);
    CboEmp->setStyleSheet(QStringLiteral("QComboBox { background-color: #d4d0c8; }"));
    // Lets eventFilter swallow key presses on the list, so it can only be changed with the mouse.
    CboEmp->installEventFilter(this);
    LblOrgBq = libelle(FraEmprunt, "LblOrgBq", QStringLiteral("Organisme bancaire :"), 12, 80, 150);
    // The bank box takes the declared length of column EMT_banque, so the name typed follows what
    // the table can store.
    const int longueurBanque = Schema::colonne(QStringLiteral("emprunt"), QStringLiteral("EMT_banque"))->longueur;
    TxtOrgBq = zone(FraEmprunt, "TxtOrgBq", 165, 78, 200, longueurBanque);
    // TxtOrgBq is also filtered so that eventFilter can trim its text when the box loses focus.
    FiltreSaisie::poser(TxtOrgBq, {{FiltreSaisie::Apostrophe}});
    TxtOrgBq->installEventFilter(this);
    LblMoisDep = libelle(FraEmprunt, "LblMoisDep", QStringLiteral("Date de départ :"), 12, 116, 150);
    TxtDateDep = zone(FraEmprunt, "TxtDateDep", 165, 114, 120, 10);
    // The date is checked from eventFilter on focus loss, not through a signal.
    TxtDateDep->installEventFilter(this);

    LblDurMois = libelle(FraEmprunt, "LblDurMois", QStringLiteral("Durée en mois :"), 400, 44, 190);
    TxtDurMois = zone(FraEmprunt, "TxtDurMois", 595, 42, 60, 3);
    TxtDurMois->setAlignment(Qt::AlignRight);
    // At most three digits, so up to 999 months can be typed; cmdvalidEmp_Click narrows this to
    // 1..Emprunt::DureeMaxMois.
    FiltreSaisie::poser(TxtDurMois, {{FiltreSaisie::Chiffres}, {FiltreSaisie::Longueur, 3}});
    LblMtEmp = libelle(FraEmprunt, "LblMtEmp", QStringLiteral("Montant de l'emprunt :"), 400, 80, 190);
    TxtMtEmp = zoneMontant(FraEmprunt, "TxtMtEmp", 595, 78, 110);
    LblMtTx = libelle(FraEmprunt, "LblMtTx", QStringLiteral("Taux annuel d'emprunt :"), 400, 116, 190);
    TxtMtTx = zoneMontant(FraEmprunt, "TxtMtTx", 595, 114, 60, 5);
    Label7 = libelle(FraEmprunt, "Label7", QStringLiteral("%"), 660, 116, 20);
    LblMtAss = libelle(FraEmprunt, "LblMtAss", QStringLiteral("Taux annuel de l'assurance:"), 400, 152, 190);
    TxtMtAss = zoneMontant(FraEmprunt, "TxtMtAss", 595, 150, 60, 5);
    Label8 = libelle(FraEmprunt, "Label8", QStringLiteral("%"), 660, 152, 20);

    cmdvalidEmp = bouton(this, "cmdvalidEmp", QStringLiteral("Validation"), 16, 202, 130, 28);
    cmdSupprEmp = bouton(this, "cmdSupprEmp", QStringLiteral("Suppression"), 156, 202, 130, 28);

    FraTabAmort = cadre(this, "FraTabAmort", 16, 242, Largeur - 32, 350);
    LblEmpruntTitreTab = libelle(FraTabAmort, "LblEmpruntTitreTab",
                               QStringLiteral("Tableau des amortissements d'emprunt bancaire :"), 12, 8, 500, 22);
    gras(LblEmpruntTitreTab);
    struct Colonne { int x, largeur; };
    // Headers and table rows share these positions, so each figure sits right-aligned under its
    // header.
    const Colonne colonnes[5] = {{12, 100}, {128, 130}, {270, 160}, {442, 130}, {584, 126}};
    const char *nomsTetes[5] = {"Lbl1", "Label1", "Label2", "Label3", "Label4"};
    const QString tetes[5] = {QStringLiteral("Échéance N°"), QStringLiteral("Mensualité"),
                              QStringLiteral("Montant des intérêts"), QStringLiteral("Amortissement"),
                              QStringLiteral("Capital restant")};
    // Pointers to the member pointers let the loop assign Lbl1 and Label1..Label4 themselves.
    QLabel **titres[5] = {&Lbl1, &Label1, &Label2, &Label3, &Label4};
    for (int c = 0; c < 5; ++c) {
        *titres[c] = libelle(FraTabAmort, nomsTetes[c], tetes[c], colonnes[c].x, 38, colonnes[c].largeur);
        (*titres[c])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gras(*titres[c]);
    }
    // Each entry is one of the five member arrays. Only row 0 is created here; poserLignesTableau
    // copies it downwards.
    QLabel **tableaux[5] = {LblEch, LblMens, LblInt, LblAmort, LblKrest};
    const char *nomsTableaux[5] = {"LblEch", "LblMens", "LblInt", "LblAmort", "LblKrest"};
    for (int c = 0; c < 5; ++c) {
        tableaux[c][0] = libelle(FraTabAmort, nomIndice(nomsTableaux[c], 0).constData(), QStringLiteral("0"),
                               colonnes[c].x, 64, colonnes[c].largeur, 17);
        tableaux[c][0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    Label6 = libelle(FraTabAmort, "Label6",
                   QStringLiteral("(Simulations d'amortissements pris uniquement sur l'année de création de l'entreprise)"),
                   12, 322, Largeur - 60);

    Command1 = bouton(this, "Command1", QStringLiteral("Fermer"), Largeur - 146, 606, 130, 28);

    connect(CboEmp, &QComboBox::activated, this, &e4_FrmBilanPassifEmp::CboEmp_Click);
    connect(cmdvalidEmp, &QPushButton::clicked, this, &e4_FrmBilanPassifEmp::cmdvalidEmp_Click);
    connect(cmdSupprEmp, &QPushButton::clicked, this, &e4_FrmBilanPassifEmp::cmdSupprEmp_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);

    // Must come after row 0 of each column exists, since every new row copies the one above it.
    poserLignesTableau();
}

void e4_FrmBilanPassifEmp::ChargerDateSociete()
{
    // When the date cannot be read, DateSociete becomes an invalid QDate, and refuserDate then
    // asks the user to enter the creation date.
    const std::optional<QDate> d = Emprunt::dateSociete(VG.PJT_id);
    if (!d)
        Messages::information(this, TitreDate, QStringLiteral("Erreur de connexion à la base."));
    DateSociete = d.value_or(QDate());
}

void e4_FrmBilanPassifEmp::charger()
{
    // The reads run inside Action::executer, which wraps the database calls.
    Action::executer(this, [&] {
        ChargerDateSociete();
        const auto prets = Emprunt::lister(VG.BIL_id);
        NbEmprunts = int(prets.size());
        // With no loan, only "Nouveau" is listed and selected, and the schedule is hidden.
        if (prets.empty()) {
            remplirListe(0);
            FraTabAmort->hide();
        } else {
            remplirListe(1);
            // Loan 1 is both selected and displayed. setCurrentIndex does not emit activated, so
            // afficher has to be called here.
            afficher(1);
        }
    });
}

// Builds rows 1..12 of each column as copies of the row above. Each copy is placed the height of
// row 0 plus 2 pixels lower. Rows that already exist are skipped, so a second call creates
// nothing.
void e4_FrmBilanPassifEmp::poserLignesTableau()
{
    QLabel **tableaux[5] = {LblEch, LblMens, LblInt, LblAmort, LblKrest};
    for (QLabel **t : tableaux) {
        for (int k = 1; k < LignesTableau; ++k) {
            if (t[k])
                continue;
            // Example: row 0 at y 64 with height 17 gives row 1 at 83 and row 12 at 64 + 12 × 19 =
            // 292.
            const QLabel *avant = t[k - 1];
            QLabel *l = new QLabel(avant->text(), avant->parentWidget());
            const QString nom = avant->objectName();
            // The new name is the name of the row above cut before its first '(' with "(k)" added.
            // A name without '(' is kept whole, because QString::left with -1 returns the full
            // string.
            l->setObjectName(nom.left(nom.indexOf(QLatin1Char('('))) + QStringLiteral("(%1)").arg(k));
            l->setGeometry(avant->x(), avant->y() + t[0]->height() + 2, avant->width(), avant->height());
            l->setAlignment(avant->alignment());
            l->show();
            t[k] = l;
        }
    }
    // Index 12, the last of LignesTableau, is the total row.
    for (QLabel *l : {LblEch[12], LblMens[12], LblInt[12], LblAmort[12], LblKrest[12]})
        gras(l);
}

void e4_FrmBilanPassifEmp::remplirListe(int numero)
{
    // Slot 0 holds a placeholder, so the loan at combo index i has its id at IdsEmprunts[i + 1].
    IdsEmprunts.assign(1, 0);
    CboEmp->clear();
    const auto prets = Emprunt::lister(VG.BIL_id);
    NbEmprunts = int(prets.size());
    for (int k = 0; k < NbEmprunts; ++k) {
        IdsEmprunts.push_back(prets[k].id);
        // Each numbered entry keeps the loan id as item data, which cmdvalidEmp_Click and
        // cmdSupprEmp_Click read back; "Nouveau" carries 0.
        CboEmp->addItem(QString::number(k + 1), prets[k].id);
    }
    CboEmp->addItem(Nouveau, 0);
    // Example: with 3 loans, numero 2 selects index 1 ("2"), while numero 0 or 4 selects index 3
    // ("Nouveau").
    CboEmp->setCurrentIndex(numero >= 1 && numero <= NbEmprunts ? numero - 1 : NbEmprunts);
}

int e4_FrmBilanPassifEmp::numeroAffiche() const
{
    const int i = CboEmp->currentIndex();
    // Returns 0 for "Nouveau" (index NbEmprunts) and for no selection (-1).
    return i >= 0 && i < NbEmprunts ? i + 1 : 0;
}

void e4_FrmBilanPassifEmp::viderZones()
{
    for (QLineEdit *z : {TxtOrgBq, TxtDateDep, TxtDurMois, TxtMtEmp, TxtMtTx, TxtMtAss}) {
        z->clear();
        // Clearing the flag keeps the emptied date from being checked when the box later loses
        // focus.
        z->setModified(false);
    }
}

void e4_FrmBilanPassifEmp::afficher(int numero)
{
    // The loans are read again, so a loan removed elsewhere is detected rather than shown from
    // stale data.
    for (const auto &p : Emprunt::lister(VG.BIL_id)) {
        // numero counts from 1, as in the list; an out-of-range value matches nothing and leads to
        // the empty form below.
        if (numero < 1 || numero >= int(IdsEmprunts.size()) || p.id != IdsEmprunts[numero])
            continue;
        TxtOrgBq->setText(p.banque);
        TxtDateDep->setText(Dates::texte(p.depart));
        TxtMtEmp->setText(Nombres::saisie(p.montant));
        TxtMtTx->setText(Nombres::saisie(p.taux));
        TxtDurMois->setText(QString::number(p.duree));
        TxtMtAss->setText(Nombres::saisie(p.assurance));
        for (QLineEdit *z : {TxtOrgBq, TxtDateDep, TxtDurMois, TxtMtEmp, TxtMtTx, TxtMtAss})
            z->setModified(false);
        // TabAmort reads the boxes, so it must come after they are filled.
        TabAmort();
        FraTabAmort->show();
        return;
    }
    // The loan is gone: show the list as it now is.
    remplirListe(0);
    viderZones();
    FraTabAmort->hide();
}

void e4_FrmBilanPassifEmp::CboEmp_Click(int index)
{
    // An index of -1 means no item; "Nouveau" shows an empty form with no schedule.
    if (index < 0 || CboEmp->itemText(index) == Nouveau) {
        viderZones();
        FraTabAmort->hide();
        return;
    }
    // The combo index is 0-based and afficher expects the 1-based loan number.
    Action::executer(this, [&] { afficher(index + 1); });
}

bool e4_FrmBilanPassifEmp::dateAcceptable(const QDate &d) const
{
    return Emprunt::departAcceptable(d, DateSociete);
}

void e4_FrmBilanPassifEmp::refuserDate()
{
    // The message explains either that the creation date is missing or the allowed range. The
    // range runs from the creation date to 31/12 of that year, with the year written in two
    // digits.
    if (!DateSociete.isValid())
        Messages::information(this, TitreDate,
                              QStringLiteral("La date de création de la société n'est pas renseignée : indiquez-la à "
                                             "l'étape « Qui suis-je? Structure »."));
    else
        Messages::information(this, TitreDate,
                              QStringLiteral("La date de l'emprunt doit être choisie lors de l'année de la création de la "
                                             "société. (Compris entre ")
                                  + Dates::texte(DateSociete) + QStringLiteral(" et 31/12/")
                                  + DateSociete.toString(QStringLiteral("yy")) + QStringLiteral(")."));
    // Emptying the box and clearing its flag means leaving it again does not repeat the refusal.
    TxtDateDep->clear();
    TxtDateDep->setModified(false);
}

bool e4_FrmBilanPassifEmp::TxtDateDep_LostFocus()
{
    const QString t = TxtDateDep->text();
    // The flag is cleared before checking, so each change is checked once even if it is then
    // refused.
    TxtDateDep->setModified(false);
    const auto d = Dates::lireSaisie(t);
    if (!d || !dateAcceptable(*d)) {
        refuserDate();
        return false;
    }
    // The question quotes the date as the box now shows it ("1/4/2026" has become "01/04/2026").
    TxtDateDep->setText(Dates::texte(*d));
    // Declining the confirmation is handled like an invalid date, and the box is emptied.
    if (!Messages::question(this, QStringLiteral("ATTENTION :"),
                            TxtDateDep->text() + QStringLiteral(" : Confirmez-vous la date ? "))) {
        refuserDate();
        return false;
    }
    return true;
}

bool e4_FrmBilanPassifEmp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == CboEmp && event->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent *>(event)->key();
        // Returning true consumes every key except Tab and Backtab, which still move the focus.
        return touche != Qt::Key_Tab && touche != Qt::Key_Backtab;   // the list is chosen with the mouse only
    }
    if (event->type() == QEvent::FocusOut) {
        const auto raison = static_cast<QFocusEvent *>(event)->reason();
        // Focus moving to another window or a popup, such as the message boxes opened by the check
        // itself, does not trigger the check. m_verificationDate also blocks a nested check while
        // one is running.
        const bool versAutreFenetre = raison == Qt::ActiveWindowFocusReason || raison == Qt::PopupFocusReason;
        // Spaces around the bank name are trimmed when leaving the box.
        if (watched == TxtOrgBq && TxtOrgBq->text() != TxtOrgBq->text().trimmed())
            TxtOrgBq->setText(TxtOrgBq->text().trimmed());
        // The date is checked when the user leaves the box after changing it.
        if (watched == TxtDateDep && !versAutreFenetre && TxtDateDep->isModified() && !m_verificationDate) {
            m_verificationDate = true;
            // The result is ignored here. A refused date has already been cleared by refuserDate.
            TxtDateDep_LostFocus();
            m_verificationDate = false;
        }
    }
    // Returns what QDialog's filter returns for every event not consumed above.
    return QDialog::eventFilter(watched, event);
}

void e4_FrmBilanPassifEmp::TabAmort()
{
    // The totals are zeroed first. If the inputs turn out incomplete, rows 0..11 keep their
    // previous figures but the totals read 0.
    for (QLabel *l : {LblMens[12], LblInt[12], LblAmort[12], LblKrest[12]})
        l->setText(QStringLiteral("0"));
    const auto taux = Nombres::lireNombre(TxtMtTx->text());
    // An empty insurance box counts as a rate of 0.
    const auto assurance = Nombres::lireNombre(TxtMtAss->text().isEmpty() ? QStringLiteral("0") : TxtMtAss->text());
    const auto montant = Nombres::lireMontantPositif(TxtMtEmp->text());
    const auto depart = Dates::lireSaisie(TxtDateDep->text());
    const auto duree = Nombres::lireEntier(TxtDurMois->text());
    // The duration is checked against int's range before the cast below.
    if (!taux || !assurance || !montant || !depart || !duree || *duree > std::numeric_limits<int>::max()) {
        Messages::information(this, QStringLiteral("Message"), QStringLiteral("Erreur TabAmort : l'emprunt est incomplet."));
        return;
    }
    Emprunt::Tableau t;
    // The computation runs under Action::Situation::Emprunt; if it fails, the grid keeps the
    // zeroed totals and earlier rows.
    if (!Action::executer(this, Action::Situation::Emprunt, [&] {
            // The schedule takes the combined monthly rate of interest and insurance and the start
            // month.
            t = Emprunt::tableauPremiereAnnee(*montant, Emprunt::tauxMensuel(*taux, *assurance), int(*duree), depart->month());
        }))
        return;
    const int Y1 = int(t.lignes.size());
    for (int k = 0; k < 12; ++k) {
        // Rows the schedule does not reach, from Y1 to 11, are blanked.
        if (k >= Y1) {
            for (QLabel *l : {LblEch[k], LblMens[k], LblInt[k], LblAmort[k], LblKrest[k]})
                l->clear();
            continue;
        }
        const Emprunt::LigneTableau &l = t.lignes[k];
        LblEch[k]->setText(QString::number(k + 1));
        // Figures rounded to cents are shown with their two decimals; the capital repaid reads "0".
        LblMens[k]->setText(Nombres::montant(l.mensualite));
        LblInt[k]->setText(Nombres::montant(l.interet));
        LblAmort[k]->setText(Nombres::montant(l.amortissement));
        LblKrest[k]->setText(l.capitalRestant.isZero() ? QStringLiteral("0") : Nombres::montant(l.capitalRestant));
    }
    LblEch[12]->setText(QStringLiteral("Total"));
    LblMens[12]->setText(Nombres::montant(t.totalMensualites));
    LblInt[12]->setText(Nombres::montant(t.totalInterets));
    LblAmort[12]->setText(Nombres::montant(t.totalAmortissements));
    // The remaining-capital column has no total.
    LblKrest[12]->setText(QStringLiteral("-"));
}

void e4_FrmBilanPassifEmp::cmdvalidEmp_Click()
{
    // The bank name is trimmed before saving, even when focus never left its box.
    TxtOrgBq->setText(TxtOrgBq->text().trimmed());
    // The bank and the insurance may be empty; the other four boxes are required.
    if (TxtMtTx->text().isEmpty() || TxtMtEmp->text().isEmpty() || TxtDurMois->text().isEmpty()
        || TxtDateDep->text().isEmpty()) {
        Messages::information(this, QStringLiteral("Message"), QStringLiteral("Il faut remplir tous les champs."));
        return;
    }
    // Writing "0" into the box means TabAmort later reads the same insurance rate that is stored.
    if (TxtMtAss->text().isEmpty())
        TxtMtAss->setText(QStringLiteral("0"));

    Emprunt::Pret p;
    p.banque = TxtOrgBq->text();
    // The amount and both rates are each checked before any of them is read. The first invalid one
    // is quoted in the message.
    for (QLineEdit *z : {TxtMtEmp, TxtMtTx, TxtMtAss}) {
        if (!Nombres::lireMontantPositif(z->text())) {
            Messages::information(this, QStringLiteral("Message"), Passif::messageMontantInvalide(z->text()));
            return;
        }
    }
    // Only the amount is rounded to cents; the rates are stored as typed.
    p.montant = Nombres::lireMontantPositif(TxtMtEmp->text())->roundedToCents();
    p.taux = *Nombres::lireMontantPositif(TxtMtTx->text());
    p.assurance = *Nombres::lireMontantPositif(TxtMtAss->text());
    const auto duree = Nombres::lireEntier(TxtDurMois->text());
    if (!duree || *duree < 1 || *duree > Emprunt::DureeMaxMois) {
        Messages::information(this, QStringLiteral("Message"),
                              QStringLiteral("La durée de l'emprunt doit être comprise entre 1 et %1 mois.")
                                  .arg(Emprunt::DureeMaxMois));
        return;
    }
    p.duree = int(*duree);
    const auto depart = Dates::lireSaisie(TxtDateDep->text());
    // The same date rule as on focus loss, but without the confirmation question.
    if (!depart || !dateAcceptable(*depart)) {
        refuserDate();
        return;
    }
    p.depart = *depart;
    // Repayments too large to compute are refused before anything is written.
    if (!Emprunt::remboursementsCalculables(p)) {
        Messages::information(this, QStringLiteral("Attention !"), Action::texteTropGrand(Action::Situation::Emprunt),
                              Messages::Icone::Avertissement);
        return;
    }

    const bool fait = Action::executer(this, [&] {
        // The loan shown is the one its number designated when it was chosen.
        const int numero = numeroAffiche();
        // A numbered loan is selected: after confirmation it is updated, using the id held as its
        // combo item data.
        if (numero > 0) {
            if (Messages::question(this, QStringLiteral("Message :"),
                                   QStringLiteral("L'emprunt %1 existe déjà, voulez-vous modifier ses informations ?")
                                       .arg(numero))) {
                p.id = CboEmp->currentData().toInt();
                Emprunt::modifier(VG.BIL_id, p);
                // The box is rewritten with the rounded amount that was stored, so the schedule
                // matches the database.
                TxtMtEmp->setText(Nombres::saisie(p.montant));   // the schedule of the amount stored
                TabAmort();
                FraTabAmort->show();
            }
        } else {
            Emprunt::ajouter(VG.BIL_id, p);
            // NbEmprunts still holds the old count. Example: with 2 loans, 3 is passed, and after
            // the reload index 2 ("3"), the last numbered entry, is selected.
            remplirListe(NbEmprunts + 1);
            TxtMtEmp->setText(Nombres::saisie(p.montant));
            TabAmort();
            FraTabAmort->show();
        }
        // The total is recomputed even when the user declined the update.
        MtTotalEmprunts = Emprunt::totalEmprunte(VG.BIL_id);
    });
    // The signal is emitted only when the block ran to its end, whether or not the question was
    // accepted.
    if (!fait)
        return;
    emit passifModifie();
}

void e4_FrmBilanPassifEmp::cmdSupprEmp_Click()
{
    const int numero = numeroAffiche();
    if (numero == 0) {
        Messages::information(this, QStringLiteral("Message"), QStringLiteral("Veuillez sélectionner un emprunt."));
        return;
    }
    // The id is read from the selected item before the question is asked.
    const int id = CboEmp->currentData().toInt();
    // The default button is "Non", so pressing Enter keeps the loan.
    if (!Messages::question(this, QStringLiteral("Message :"),
                            QStringLiteral("Voulez-vous vraiment supprimer l'emprunt %1 ?").arg(numero),
                            Messages::Icone::Information, Messages::Defaut::Non))
        return;
    const bool fait = Action::executer(this, [&] {
        Emprunt::supprimer(VG.BIL_id, id);
        MtTotalEmprunts = Emprunt::totalEmprunte(VG.BIL_id);
        FraTabAmort->hide();
        viderZones();
        // After deletion the form is emptied and the list shows "Nouveau".
        remplirListe(0);
    });
    if (!fait)
        return;
    emit passifModifie();
}
