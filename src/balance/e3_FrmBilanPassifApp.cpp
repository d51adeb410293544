/*
 * Lets the user enter the founders' capital. The project's legal form decides between two cases:
 * either one total is typed, or the total is the sum of the associates stored against the capital
 * row VG.CAP_id. The chosen option then decides whether the capital is paid at once or split over
 * five year fields. charger reads the form and the capital row and lays the dialog out through
 * placer. Associate edits are stored at once and set EtatAssocies to 2, which blocks Annuler until
 * the apport is validated or deleted. Validation writes the five payments, emits passifModifie and
 * closes through fermer, the one path closeEvent lets through.
 */
#include "balance/e3_FrmBilanPassifApp.h"
#include "balance/e0_Outils.h"
#include "balance/logic/Passif.h"
#include "balance/logic/PassifApport.h"
#include "core/Nombres.h"
#include "shell/Action.h"
#include "shell/Messages.h"
#include "storage/Base.h"
#include "storage/Schema.h"
#include "storage/VG.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Controles;
using namespace OutilsPassif;

namespace {

// Dialog width in pixels. Frames are inset 16 on each side (Largeur - 32), and the year grid a
// further 12 inside FraApport (Largeur - 56).
constexpr int Largeur = 640;
// Top of the capital title with the associates' frame above it; without that frame the title
// goes up to 1200 twips (80 pixels) and everything below follows it.
constexpr int HautAssocies = 124;
constexpr int HautMontantUnique = 80;

// Hint text that charger puts in LblIdeeApp each time the dialog is loaded.
QString texteIdee()
{
    return QStringLiteral("Attention : perte de réduction d'impôt dans le cas d'un fractionnement de capital. \n"
                          "Pour bénéficier d'un taux d'impôt de 15% sur la part < 38 120 € du bénéfice  \n"
                          "(au lieu de 33,    % habituellement), il faut remplir les 3 conditions :\n"
                          " - le Capital doit être entièrement versé (libéré), \n"
                          " - un Chiffre d'Affaires doit être < 7 630 000 €,\n"
                          " - le Capital doit être détenu pour 75% au moins par des personnes physiques.\n");
}

// Shared wrapper for the information boxes this dialog shows, error messages as well as the notice
// that an associate was added.
void message(QWidget *parent, const QString &titre, const QString &texte)
{
    Messages::information(parent, titre, texte);
}

} // namespace

// Widgets are created at absolute pixel positions. Those whose height depends on whether the
// associates frame is shown are created at y 0 and moved by placer. The constructor calls placer
// last, with false, which gives the associates layout.
e3_FrmBilanPassifApp::e3_FrmBilanPassifApp(QWidget *parent) : Dialogue(parent)
{
    setObjectName(QStringLiteral("e3_FrmBilanPassifApp"));
    setWindowTitle(QStringLiteral("Apport"));

    FraAssocie = cadre(this, "FraAssocie", 16, 10, Largeur - 32, 104);
    Label1 = libelle(FraAssocie, "Label1", QStringLiteral("Attention! Le premier associé est obligatoirement gérant."), 12, 8,
                   560);
    QPalette rouge = Label1->palette();
    rouge.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label1->setPalette(rouge);
    LblNomAsso = libelle(FraAssocie, "LblNomAsso", QStringLiteral("Prénom NOM de l'associé"), 12, 38, 240);
    const int longueurNom = Schema::colonne(QStringLiteral("associe"), QStringLiteral("ASS_nom"))->longueur;
    CboAsso = listeNoms(FraAssocie, "CboAsso", 12, 62, 230, longueurNom);
    LabelMontantAsso = libelle(FraAssocie, "LabelMontantAsso", QStringLiteral("Montant apporté par l'associé"), 256, 38, 220);
    TxtMtAsso = zoneMontant(FraAssocie, "TxtMtAsso", 256, 62, 130);
    ChkGerant = new QCheckBox(QStringLiteral("Gérant"), FraAssocie);
    ChkGerant->setObjectName(QStringLiteral("ChkGerant"));
    ChkGerant->setGeometry(400, 64, 80, 20);
    CmdOkAsso = bouton(FraAssocie, "CmdOkAsso", QStringLiteral("ok"), 484, 60, 52, 28);
    CmdSupprAsso = bouton(FraAssocie, "CmdSupprAsso", QStringLiteral("suppr"), 542, 60, 52, 28);

    LblMontant = libelle(this, "LblMontant", QStringLiteral("Capital apporté "), 16, 0, 300, 18);
    gras(LblMontant);
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    FraCap = cadre(this, "FraCap", 16, 0, Largeur - 32, 50);
    Label2 = libelle(FraCap, "Label2", QStringLiteral("Montant total apporté"), 12, 15, 200);
    TxtAutre = zoneMontant(FraCap, "TxtAutre", 230, 13, 130);
    // The total field starts disabled. charger enables it only for single-amount forms; for other
    // forms RecalculerApport fills it with the associates' sum.
    FraCap->setEnabled(false);

    FraApport = cadre(this, "FraApport", 16, 0, Largeur - 32, 190);
    LblVersement = libelle(FraApport, "LblVersement", QStringLiteral("Type de versement "), 12, 8, 300);
    gras(LblVersement);
    m_options = new QButtonGroup(this);
    const QString libelles[2] = {QStringLiteral("Apport intégral lors de la constitution du capital."),
                                 QStringLiteral("Versement du capital sur 5 ans.")};
    for (int i = 0; i < 2; ++i) {
        OptApport[i] = new QRadioButton(libelles[i], FraApport);
        OptApport[i]->setObjectName(QString::fromLatin1(nomIndice("OptApport", i)));
        OptApport[i]->setGeometry(20, 34 + 24 * i, 560, 22);
        m_options->addButton(OptApport[i], i);
        // The handler runs only when the clicked option differs from m_option. Clicking the option
        // already in force therefore keeps the year fields: otherwise option 0 would clear them
        // again and option 1 would overwrite them with fifths of the total.
        connect(OptApport[i], &QRadioButton::clicked, this, [this, i] {
            if (i != m_option)
                OptApport_Click(i);
        });
    }
    FraTabAPP = cadre(FraApport, "FraTabAPP", 12, 88, Largeur - 56, 90);
    // Heads 0..4 read "Année 1", "Année 3", "Année 2", "Année 4", "Année 5" and sit in year order.
    const int annee[5] = {1, 3, 2, 4, 5};
    // Head i is placed in column annee[i] - 1, while field TxtVerse[i] is placed in column i, so
    // TxtVerse[i] sits under the head of year i + 1. For example, head 1 ("Année 3") goes to x 176
    // + 2 × 80 = 336, above TxtVerse[2].
    for (int i = 0; i < 5; ++i) {
        const int colonne = annee[i] - 1;
        LblAnnee1[i] = libelle(FraTabAPP, nomIndice("LblAnnee1", i).constData(), QStringLiteral("Année %1").arg(annee[i]),
                             176 + colonne * 80, 12, 74);
        LblAnnee1[i]->setAlignment(Qt::AlignCenter);
        TxtVerse[i] = zoneMontant(FraTabAPP, nomIndice("TxtVerse", i).constData(), 176 + i * 80, 44, 74);
    }
    LblMontantVers = libelle(FraTabAPP, "LblMontantVers", QStringLiteral("Montant du Versement"), 10, 46, 160);
    // The year grid stays hidden until option 1 is in force; OptApport_Click and charger show it.
    FraTabAPP->hide();

    cmdvalidBilanP = bouton(this, "cmdvalidBilanP", QStringLiteral("Valider l'apport"), 16, 0, 150, 28);
    CmdSupprApp = bouton(this, "CmdSupprApp", QStringLiteral("Supprimer l'apport"), 176, 0, 150, 28);
    Command1 = bouton(this, "Command1", QStringLiteral("Annuler"), Largeur - 166, 0, 150, 28);
    PctInfo1 = pictoInfo(this, "PctInfo1", 16, 0);
    LblIdeeApp = libelle(this, "LblIdeeApp", QStringLiteral("Idée :"), 56, 0, Largeur - 72, 112);
    LblIdeeApp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3 = libelle(this, "Label3", QStringLiteral("1/3"), Largeur - 44, 0, 30);

    connect(CboAsso, &QComboBox::activated, this, &e3_FrmBilanPassifApp::CboAsso_Click);
    connect(CmdOkAsso, &QPushButton::clicked, this, &e3_FrmBilanPassifApp::CmdOkAsso_Click);
    connect(CmdSupprAsso, &QPushButton::clicked, this, &e3_FrmBilanPassifApp::CmdSupprAsso_Click);
    connect(cmdvalidBilanP, &QPushButton::clicked, this, &e3_FrmBilanPassifApp::cmdvalidBilanP_Click);
    connect(CmdSupprApp, &QPushButton::clicked, this, &e3_FrmBilanPassifApp::CmdSupprApp_Click);
    connect(Command1, &QPushButton::clicked, this, &e3_FrmBilanPassifApp::Command1_Click);

    placer(false);
}

// Moves every block below the associates frame by the same base y and fixes the dialog height at y
// + 474. That gives 598 pixels with associates (y 124) and 554 with a single amount (y 80).
void e3_FrmBilanPassifApp::placer(bool montantUnique)
{
    const int y = montantUnique ? HautMontantUnique : HautAssocies;
    LblMontant->move(16, y);
    Line1->setGeometry(16, y + 17, Largeur - 32, 3);
    FraCap->move(16, y + 28);
    FraApport->move(16, y + 88);
    // Only the buttons' y changes; each keeps the x given in the constructor.
    for (QWidget *b : {static_cast<QWidget *>(cmdvalidBilanP), static_cast<QWidget *>(CmdSupprApp),
                       static_cast<QWidget *>(Command1)})
        b->move(b->x(), y + 292);
    PctInfo1->move(16, y + 338);
    LblIdeeApp->move(56, y + 334);
    Label3->move(Largeur - 44, y + 448);
    setFixedSize(Largeur, y + 474);
}

void e3_FrmBilanPassifApp::charger()
{
    // Starts each load with no associate change pending, so Command1_Click can close until the
    // user edits an associate again.
    EtatAssocies = 1;
    Action::executer(this, [&] {
        const std::optional<QString> forme = PassifApport::formeJuridique(VG.PJT_id);
        // Without a legal form, the previous layout stays and FormeSociale keeps its old value,
        // which the option and validation checks read.
        if (!forme) {
            message(this, QStringLiteral("Ventorel"), QStringLiteral("Problème d'objet social."));
        } else {
            FormeSociale = *forme;
            // A single-amount form hides the associates frame and lets the total be typed. Other
            // forms show the frame and keep the total read-only, filled from the associates.
            const bool unique = PassifApport::formeAMontantUnique(FormeSociale);
            FraAssocie->setVisible(!unique);
            FraCap->setEnabled(unique);
            placer(unique);
        }

        FraTabAPP->hide();
        // A missing capital row is created here, so VG.CAP_id names a row before associates are
        // attached to it.
        const auto ligne = Passif::lireCapital(VG.BIL_id, Passif::CapitalPersonnel);
        if (!ligne) {
            VG.CAP_id = Passif::creerCapital(VG.BIL_id, Passif::CapitalPersonnel);
        } else {
            VG.CAP_id = ligne->id;
            MtTotal = ligne->somme();
            TxtAutre->setText(Nombres::saisie(MtTotal));
            // The saved row picks the option. A total of exactly 1, or a total paid entirely in
            // year 1, selects option 0, and a zero total selects none. Anything else selects
            // option 1 and shows the stored years. For example, 5000 stored as 5000, 0, 0, 0, 0
            // gives option 0, while 1000 in each year gives option 1.
            if (MtTotal == Currency::fromInt(1)) {
                selectionner(0);
            } else if (ligne->annee[0] == MtTotal) {
                if (!MtTotal.isZero())
                    selectionner(0);
            } else {
                selectionner(1);
                // selectionner(1) has already filled the fields with fifths of the total, so the
                // stored amounts are written over them here.
                for (int i = 0; i < 5; ++i)
                    TxtVerse[i]->setText(Nombres::saisie(ligne->annee[i]));
                FraTabAPP->show();
            }
        }

        // MtTotal is cleared once the capital is shown. OptApport_Click and RecalculerApport set
        // it again, from the field or from the associates.
        MtTotal = Currency();
        remplirListe();
        // The first stored associate is loaded into the edit fields and becomes m_idChoisi, the id
        // that CmdOkAsso_Click and CmdSupprAsso_Click pass to PassifApport::trouver.
        const auto associes = PassifApport::associes(VG.CAP_id);
        if (!associes.empty()) {
            const auto &a = associes.front();
            m_idChoisi = a.id;
            CboAsso->setEditText(a.nom);
            TxtMtAsso->setText(Nombres::saisie(a.montant));
            ChkGerant->setChecked(a.gerant);
        }
    });
    LblIdeeApp->setText(texteIdee());
}

// Rebuilds the combo from storage with each associate's id as item data. It leaves no item
// selected and puts back the text that was in the edit field.
void e3_FrmBilanPassifApp::remplirListe()
{
    const QString texte = CboAsso->currentText();
    CboAsso->clear();
    for (const auto &a : PassifApport::associes(VG.CAP_id))
        CboAsso->addItem(a.nom, a.id);
    CboAsso->setCurrentIndex(-1);
    CboAsso->setEditText(texte);
}

// Maps the chosen item back to an associate through its id. If that id is no longer stored, the
// list is rebuilt instead of filling the fields.
void e3_FrmBilanPassifApp::CboAsso_Click(int index)
{
    const int id = CboAsso->itemData(index).toInt();
    Action::executer(this, [&] {
        for (const auto &a : PassifApport::associes(VG.CAP_id)) {
            if (a.id != id)
                continue;
            m_idChoisi = a.id;
            CboAsso->setEditText(a.nom);
            TxtMtAsso->setText(Nombres::saisie(a.montant));
            ChkGerant->setChecked(a.gerant);
            return;
        }
        remplirListe();
    });
}

// setChecked emits no clicked signal, so the handler is called directly; it then runs even when
// Index already equals m_option.
void e3_FrmBilanPassifApp::selectionner(int Index)
{
    OptApport[Index]->setChecked(true);
    OptApport_Click(Index);
}

// An exclusive button group will not uncheck its checked button, so exclusivity is lifted while
// both buttons are cleared. Setting m_option to -1 lets the next click on either option run its
// handler.
void e3_FrmBilanPassifApp::aucuneOption()
{
    m_options->setExclusive(false);
    OptApport[0]->setChecked(false);
    OptApport[1]->setChecked(false);
    m_options->setExclusive(true);
    m_option = -1;
}

// Option 0 hides and empties the year grid. Option 1 checks that the total is a valid amount that
// the legal form allows to be paid over five years, then puts a fifth of it in each year: 10 000
// gives 2 000 five times.
void e3_FrmBilanPassifApp::OptApport_Click(int Index)
{
    m_option = Index;
    if (Index == 0) {
        FraTabAPP->hide();
        for (QLineEdit *t : TxtVerse)
            t->clear();
        return;
    }
    // An empty total is written back as 0 so the parse below has a value to read.
    if (TxtAutre->text().isEmpty())
        TxtAutre->setText(QStringLiteral("0"));
    const auto total = Nombres::lireMontantPositif(TxtAutre->text());
    if (!total) {
        message(this, QStringLiteral("Message"), Passif::messageMontantInvalide(TxtAutre->text()));
        // An invalid total leaves neither option checked, and the grid is hidden.
        aucuneOption();
        FraTabAPP->hide();
        return;
    }
    MtTotal = *total;
    if (!PassifApport::versementSur5AnsAutorise(FormeSociale, MtTotal)) {
        message(this, QStringLiteral("ATTENTION"),
                QStringLiteral("Impossible pour un montant de ") + Nombres::general(MtTotal)
                    + QStringLiteral(" € dans le cas d'une ") + FormeSociale + QStringLiteral(" : le capital est d'au moins ")
                    + Nombres::general(PassifApport::CapitalMinimum) + QStringLiteral(" €."));
        // Falling back re-enters this method with 0, which hides and empties the grid and sets
        // m_option to 0.
        selectionner(0);
        return;
    }
    FraTabAPP->show();
    const Currency cinquieme = MtTotal / Currency::fromInt(5);
    for (QLineEdit *t : TxtVerse)
        t->setText(Nombres::saisie(cinquieme));
}

// Writes the associates' sum as the capital total and returns to option 0. Any five-year split
// typed earlier is cleared and must be entered again for the new total.
void e3_FrmBilanPassifApp::RecalculerApport()
{
    MtTotal = PassifApport::totalAssocies(VG.CAP_id);
    TxtAutre->setText(Nombres::saisie(MtTotal));
    selectionner(0);
}

// Adds the typed associate, or, after confirmation, updates the one PassifApport::trouver matches
// by name and m_idChoisi. Once past the manager check, the list and the total are refreshed even
// when the user declines the update.
void e3_FrmBilanPassifApp::CmdOkAsso_Click()
{
    // The trimmed name is written back so the combo shows the text that will be stored.
    const QString nom = CboAsso->currentText().trimmed();
    CboAsso->setEditText(nom);
    if (nom.isEmpty() || TxtMtAsso->text().isEmpty()) {
        message(this, QStringLiteral("Message"), QStringLiteral("Il faut remplir tous les champs."));
        return;
    }
    const auto montant = Nombres::lireMontantPositif(TxtMtAsso->text());
    if (!montant) {
        message(this, QStringLiteral("Message"), Passif::messageMontantInvalide(TxtMtAsso->text()));
        return;
    }
    Action::executer(this, [&] {
        // The first associate must be a manager. This is checked only while the capital has no
        // associate yet.
        if (PassifApport::associes(VG.CAP_id).empty() && !ChkGerant->isChecked()) {
            message(this, QStringLiteral("Attention"), QStringLiteral("Le premier associé doit obligatoirement être gérant."));
            return;
        }
        const auto existant = PassifApport::trouver(VG.CAP_id, nom, m_idChoisi);
        if (!existant) {
            m_idChoisi = PassifApport::ajouter(VG.CAP_id, nom, *montant, ChkGerant->isChecked());
            message(this, QStringLiteral("Message"),
                    QStringLiteral("L'associé ") + nom + QStringLiteral(" a bien été ajouté dans la liste."));
            // Recording the change makes Command1_Click refuse to close until the apport is
            // validated or deleted.
            EtatAssocies = 2;
        } else if (Messages::question(this, QStringLiteral("Message :"),
                                      nom + QStringLiteral(" existe déjà, voulez-vous modifier ses informations ?"))) {
            m_idChoisi = existant->id;
            PassifApport::modifier(VG.CAP_id, existant->id, nom, *montant, ChkGerant->isChecked());
            EtatAssocies = 2;
        }
        remplirListe();
        RecalculerApport();
    });
}

// Deletes the associate matched by name and m_idChoisi after a confirmation that defaults to No.
// It then recomputes the total, clears the fields and forgets the chosen id.
void e3_FrmBilanPassifApp::CmdSupprAsso_Click()
{
    const QString nom = CboAsso->currentText().trimmed();
    CboAsso->setEditText(nom);
    if (nom.isEmpty() || TxtMtAsso->text().isEmpty()) {
        message(this, QStringLiteral("Message"), QStringLiteral("Il faut remplir tous les champs."));
        return;
    }
    Action::executer(this, [&] {
        const auto associe = PassifApport::trouver(VG.CAP_id, nom, m_idChoisi);
        if (!associe) {
            message(this, QStringLiteral("Message"), QStringLiteral("Erreur de suppr ds ASSO.1 Aucun associé de ce nom : ") + nom);
            return;
        }
        if (!Messages::question(this, QStringLiteral("Message :"),
                                QStringLiteral("Voulez-vous vraiment supprimer ") + nom + QStringLiteral(" ?"),
                                Messages::Icone::Information, Messages::Defaut::Non))
            return;
        PassifApport::supprimer(VG.CAP_id, associe->id);
        RecalculerApport();
        m_idChoisi = 0;
        CboAsso->setEditText(QString());
        TxtMtAsso->clear();
        ChkGerant->setChecked(false);
        EtatAssocies = 2;
        remplirListe();
    });
}

// Checks the inputs and the legal form first, then, inside Action::executer, the managers and the
// five-year plan. Only when the payments were written does it emit passifModifie and close.
void e3_FrmBilanPassifApp::cmdvalidBilanP_Click()
{
    const bool aucune = !OptApport[0]->isChecked() && !OptApport[1]->isChecked();
    // Option 1 needs at least its first year filled, and one of the two options must be chosen.
    if ((OptApport[1]->isChecked() && TxtVerse[0]->text().isEmpty()) || TxtAutre->text().isEmpty() || aucune) {
        message(this, QStringLiteral("Message"), QStringLiteral("Il faut remplir tous les champs."));
        return;
    }
    const auto x = Nombres::lireMontantPositif(TxtAutre->text());
    if (!x) {
        message(this, QStringLiteral("Message"), Passif::messageMontantInvalide(TxtAutre->text()));
        return;
    }
    if (!PassifApport::apportAutorise(FormeSociale, *x)) {
        message(this, QStringLiteral("ATTENTION"),
                QStringLiteral("Apport de ") + Nombres::general(*x) + QStringLiteral(" € impossible pour une ") + FormeSociale
                    + QStringLiteral(" : le capital est d'au moins ") + Nombres::general(PassifApport::CapitalMinimum)
                    + QStringLiteral(" €."));
        return;
    }
    bool ecrit = false;
    Action::executer(this, [&] {
        // The managers stored for the capital are checked before anything is written, and
        // PassifApport::messageGerance gives the text for the error found.
        const PassifApport::Gerance g = PassifApport::gerant(VG.CAP_id);
        if (g.erreur != PassifApport::Gerance::Aucune) {
            message(this, QStringLiteral("Attention !"), PassifApport::messageGerance(g.erreur));
            return;
        }
        Currency y[5];
        // A first year left empty or at 0 means the whole capital is paid at once.
        const QString premiere = TxtVerse[0]->text();
        // The five years are read against the total under the EgaleAuTotal rule. For example, a
        // total of 10 000 with years summing to 9 000 shows the mismatch message with 9 000.
        if (!premiere.isEmpty() && premiere != QLatin1String("0")) {
            QStringList textes;
            for (QLineEdit *t : TxtVerse)
                textes << t->text();
            const Passif::PlanSaisi plan = Passif::lirePlan(textes, *x, Passif::RegleSomme::EgaleAuTotal);
            if (plan.montantInvalide) {
                message(this, QStringLiteral("Message"), Passif::messageMontantInvalide(*plan.montantInvalide));
                return;
            }
            if (plan.sommeRefusee) {
                message(this, QStringLiteral("Message :"),
                        QStringLiteral("Le montant total du capital apporté :") + TxtAutre->text()
                            + QStringLiteral(" est différent de la somme des apports sur 5 ans : ")
                            + Nombres::general(plan.somme) + QLatin1Char('.'));
                return;
            }
            for (int i = 0; i < 5; ++i)
                y[i] = plan.annees[size_t(i)];
        } else {
            // Option 0, or option 1 with year 1 left empty or at 0, puts the whole total in year
            // 1.
            y[0] = *x;
        }
        Passif::ecrireVersements(VG.CAP_id, VG.BIL_id, y);
        ecrit = true;
    });
    // ecrit is set only at the end of the lambda. Any early return inside it leaves the dialog
    // open with nothing emitted.
    if (!ecrit)
        return;
    emit passifModifie();
    fermer();
}

// Deletes the capital row after a confirmation that defaults to No. The signal and the close
// follow only when Action::executer reports success.
void e3_FrmBilanPassifApp::CmdSupprApp_Click()
{
    if (!Messages::question(this, QStringLiteral("Message :"), QStringLiteral("Voulez-vous vraiment supprimer l'apport ?"),
                            Messages::Icone::Information, Messages::Defaut::Non))
        return;
    if (!Action::executer(this, [&] { Passif::supprimerCapital(VG.CAP_id); }))
        return;
    emit passifModifie();
    fermer();
}

void e3_FrmBilanPassifApp::Command1_Click()
{
    // Associate changes are already in storage at this point, so the dialog stays open until the
    // user validates or deletes the apport.
    if (EtatAssocies == 2) {
        message(this, QStringLiteral("Attention"),
                QStringLiteral("Vous avez modifié des associés dans la base, vous devez soit valider l'apport, soit le "
                               "supprimer."));
        return;
    }
    fermer();
}

// All closing goes through here. m_fermeture lets closeEvent pass a close that follows, and the
// result is Accepted even when it comes from Annuler.
void e3_FrmBilanPassifApp::fermer()
{
    m_fermeture = true;
    done(QDialog::Accepted);
}

void e3_FrmBilanPassifApp::reject() { Command1_Click(); }

// A close not started by fermer is ignored and routed through Command1_Click, which either blocks
// it or calls fermer.
void e3_FrmBilanPassifApp::closeEvent(QCloseEvent *event)
{
    if (m_fermeture) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    Command1_Click();
}
