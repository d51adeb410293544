/*
 * First step of the profile: a form about the entrepreneur (identity, address, training,
 * experience) whose surname box lists the stored people through ModeleNoms. charger reloads that
 * list and shows the person in VG.UTI_id, and choosing a surname loads that person instead.
 * enregistrer checks the surname, gathers every box into a Profil::Fiche and saves it through
 * Profil::enregistrer. m_choisi carries the id of the person the form shows, 0 when none, from
 * loading to saving; the id the save returns becomes both m_choisi and VG.UTI_id. Database calls
 * run inside Action::executer, whose bool result enregistrer uses to stop on failure.
 */
#include "profile/c1_FrmQuiSuisJe1.h"
#include "profile/Formulaire.h"
#include "profile/logic/ModeleNoms.h"
#include "profile/logic/Profil.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "shell/FiltreSaisie.h"
#include "shell/Messages.h"
#include "storage/VG.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>

using Controles::libelle;
using namespace Formulaire;

namespace {
// Prompt shown in the situation box once the form is cleared.
const QString kChoix = QStringLiteral("Choix:");
}

c1_FrmQuiSuisJe1::c1_FrmQuiSuisJe1(QWidget *parent) : EcranEtape(0, parent)
{
    setObjectName(QStringLiteral("c1_FrmQuiSuisJe1"));
    Label2 = titre(QStringLiteral("Qui suis-je? (1)"), 40, 20, 500);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label1 = sousTitre(this, QStringLiteral("Données concernant le dirigeant"), 40, 62, 500);
    Label1->setObjectName(QStringLiteral("Label1"));

    // Left column: who the entrepreneur is and where they live.
    const int xl = 40, xc = 190, lc = 240;
    libelle(this, nullptr, QStringLiteral("Nom"), xl, 110, 140, 22);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // The box is editable so that a new surname can be typed; NoInsert keeps typed text out of the
    // list, and with no completer, typing never makes the box search the list.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setCompleter(nullptr);
    Combo1->setGeometry(xc, 109, lc, 24);
    // The list reads its surnames as it shows them: nothing may ask for every line, neither the
    // box's size (taken from a length, not from the texts) nor the popup's layout (lines of one
    // height).
    m_noms = new ModeleNoms(this);
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Combo1->setMinimumContentsLength(20);
    Combo1->setModel(m_noms);
    if (auto *vue = qobject_cast<QListView *>(Combo1->view()))
        vue->setUniformItemSizes(true);
    // A page that cannot be read is told once the list is done asking.
    connect(m_noms, &ModeleNoms::lectureEchouee, this, [this] {
        if (const std::exception_ptr echec = m_noms->echec())
            Action::executer(this, [&] { std::rethrow_exception(echec); });
    }, Qt::QueuedConnection);

    libelle(this, nullptr, QStringLiteral("Prénom"), xl, 145, 140, 22);
    Text1 = ligne(this, "Text1", xc, 144, lc);

    libelle(this, nullptr, QStringLiteral("Âge"), xl, 180, 140, 22);
    Text2 = ligne(this, "Text2", xc, 179, 50);
    libelle(this, nullptr, QStringLiteral("ans"), xc + 58, 180, 40, 22);

    libelle(this, nullptr, QStringLiteral("Sexe"), xl, 215, 140, 22);
    ChkSexH = new QRadioButton(QStringLiteral("H"), this);
    ChkSexH->setObjectName(QStringLiteral("ChkSexH"));
    ChkSexH->setGeometry(xc, 214, 50, 24);
    ChkSexF = new QRadioButton(QStringLiteral("F"), this);
    ChkSexF->setObjectName(QStringLiteral("ChkSexF"));
    ChkSexF->setGeometry(xc + 60, 214, 50, 24);

    libelle(this, nullptr, QStringLiteral("Situation"), xl, 244, 140, 20);
    libelle(this, nullptr, QStringLiteral("professionnelle"), xl, 262, 140, 20);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->setCompleter(nullptr);
    Combo2->addItems({QStringLiteral("Travailleur"), QStringLiteral("Sans emploi"), QStringLiteral("Etudiant")});
    // With no row selected and a prompt as edit text, the box starts on a prompt rather than on a
    // situation.
    Combo2->setCurrentIndex(-1);
    Combo2->setEditText(QStringLiteral("Choix: "));
    Combo2->setGeometry(xc, 251, lc, 24);

    libelle(this, nullptr, QStringLiteral("Adresse"), xl, 295, 140, 22);
    Text3 = zone(this, "Text3", xc, 294, lc, 64);

    libelle(this, nullptr, QStringLiteral("Ville"), xl, 372, 140, 22);
    Text4 = ligne(this, "Text4", xc, 371, lc);

    libelle(this, nullptr, QStringLiteral("Code postal"), xl, 407, 140, 22);
    Text5 = ligne(this, "Text5", xc, 406, 70);

    // Right column: training and experience.
    const int xd = 480, ld = 300;
    libelle(this, nullptr, QStringLiteral("Formation"), xd, 110, ld, 22);
    Text6 = zone(this, "Text6", xd, 134, ld, 84);

    libelle(this, nullptr, QStringLiteral("Bac +"), xd, 232, 50, 22);
    Text7 = ligne(this, "Text7", xd + 54, 231, 50);
    libelle(this, nullptr, QStringLiteral("ans"), xd + 112, 232, 40, 22);

    libelle(this, nullptr, QStringLiteral("Expérience professionnelle"), xd, 272, ld, 22);
    Text8 = zone(this, "Text8", xd, 296, ld, 134);

    // Age and years of study take digits only; the postcode takes digits, five at most.
    FiltreSaisie::poser(Text2, {{FiltreSaisie::Chiffres}});
    FiltreSaisie::poser(Text7, {{FiltreSaisie::Chiffres}});
    FiltreSaisie::poser(Text5, {{FiltreSaisie::Chiffres}, {FiltreSaisie::Longueur, 5}});
    // Only the address box gets the apostrophe filter; training and experience accept any typed
    // character.
    poserApostrophe(Text3);

    // Tab order runs down the left column and then down the right one.
    setTabOrder(Combo1, Text1);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, ChkSexH);
    setTabOrder(ChkSexH, ChkSexF);
    setTabOrder(ChkSexF, Combo2);
    setTabOrder(Combo2, Text3);
    setTabOrder(Text3, Text4);
    setTabOrder(Text4, Text5);
    setTabOrder(Text5, Text6);
    setTabOrder(Text6, Text7);
    setTabOrder(Text7, Text8);

    connect(Combo1, &QComboBox::activated, this, &c1_FrmQuiSuisJe1::Combo1_Click);
}

void c1_FrmQuiSuisJe1::charger()
{
    // The sex options are cleared outside Action::executer, so they stay blank even when reading
    // fails.
    decocherSexe();
    Action::executer(this, [&] {
        // The list is reread and the surname box emptied before the current user is looked up, so
        // a person who is missing leaves the surname box empty and m_choisi at 0.
        m_noms->recharger();
        Combo1->setCurrentIndex(-1);
        Combo1->setEditText(QString());
        m_choisi = 0;
        if (VG.UTI_id != 0) {
            if (const std::optional<Profil::Fiche> f = Profil::lire(VG.UTI_id)) {
                AfficherUtilisateur(*f);
                Combo1->setEditText(f->nom);
                m_choisi = VG.UTI_id;
            }
        }
    });
}

void c1_FrmQuiSuisJe1::Combo1_Click(int index)
{
    // itemData gives 0 when the row carries no id; in that case the form is cleared and no stored
    // person is chosen.
    const int id = Combo1->itemData(index).toInt();
    if (id == 0) {
        Combo1->setEditText(QString());
        ViderChamps();
        m_choisi = 0;
        return;
    }
    Action::executer(this, [&] {
        // A surname whose record is not found leaves the form and m_choisi as they were.
        if (const std::optional<Profil::Fiche> f = Profil::lire(id)) {
            // The form shows this person only, nothing left from the one shown before.
            ViderChamps();
            AfficherUtilisateur(*f);
            m_choisi = id;
        }
    });
}

// Boxes receive only non-empty stored values, and the sex is ticked only for "h" or "f"; anything
// else keeps what the form showed before, so a caller that wants a clean form clears it first, as
// Combo1_Click does.
void c1_FrmQuiSuisJe1::AfficherUtilisateur(const Profil::Fiche &f)
{
    auto mettre = [](QLineEdit *e, const QString &v) {
        if (!v.isEmpty())
            e->setText(v);
    };
    auto mettreZone = [](QPlainTextEdit *z, const QString &v) {
        if (!v.isEmpty())
            Formulaire::remplirZone(z, v);
    };
    mettre(Text1, f.prenom);
    mettre(Text2, f.age);
    if (f.sexe == QLatin1String("h")) {
        ChkSexH->setChecked(true);
    } else if (f.sexe == QLatin1String("f")) {
        ChkSexF->setChecked(true);
    }
    if (!f.situation.isEmpty())
        Combo2->setEditText(f.situation);
    mettreZone(Text3, f.adresse);
    mettre(Text4, f.ville);
    mettre(Text5, f.cp);
    mettreZone(Text6, f.formation);
    mettre(Text7, f.bac);
    mettreZone(Text8, f.experience);
}

void c1_FrmQuiSuisJe1::decocherSexe()
{
    // Exclusive options cannot be unticked one by one.
    ChkSexH->setAutoExclusive(false);
    ChkSexF->setAutoExclusive(false);
    ChkSexH->setChecked(false);
    ChkSexF->setChecked(false);
    ChkSexH->setAutoExclusive(true);
    ChkSexF->setAutoExclusive(true);
}

// Clears every entry except the surname box, which each caller handles itself.
void c1_FrmQuiSuisJe1::ViderChamps()
{
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text4->clear();
    Text5->clear();
    Text6->clear();
    Text7->clear();
    Text8->clear();
    decocherSexe();
    Combo2->setCurrentIndex(-1);
    Combo2->setEditText(kChoix);
}

bool c1_FrmQuiSuisJe1::enregistrer()
{
    // The trimmed surname is written back into the box so the user sees what is checked and saved;
    // a blank surname or one longer than the column is refused before anything is written.
    const QString nom = Combo1->currentText().trimmed();
    Combo1->setEditText(nom);
    if (nom.isEmpty()) {
        Messages::information(this, QStringLiteral("Erreur"), QStringLiteral("Vous devez rentrer un nom"),
                              Messages::Icone::Critique);
        return false;
    }
    if (nom.size() > Profil::longueurNomMax()) {
        Messages::information(this, QStringLiteral("Erreur"),
                              QStringLiteral("Le nom ne peut pas dépasser %1 caractères").arg(Profil::longueurNomMax()),
                              Messages::Icone::Critique);
        return false;
    }

    Profil::Fiche f;
    f.nom = nom;
    f.prenom = Text1->text().trimmed();
    f.age = Text2->text();
    // "h", "f", or an empty string when neither option is ticked.
    f.sexe = ChkSexH->isChecked() ? QStringLiteral("h") : ChkSexF->isChecked() ? QStringLiteral("f") : QString();
    f.situation = Combo2->currentText().trimmed();
    f.adresse = texte(Text3);
    f.ville = Text4->text().trimmed();
    f.cp = Text5->text();
    f.formation = texte(Text6);
    f.bac = Text7->text().trimmed();
    f.experience = texte(Text8);

    Profil::Enregistrement r;
    // m_choisi tells Profil::enregistrer which stored person the form shows (0 for none); a failed
    // save returns false and leaves VG.UTI_id and m_choisi unchanged.
    if (!Action::executer(this, [&] { r = Profil::enregistrer(VG.PJT_id, f, m_choisi); }))
        return false;
    VG.UTI_id = r.UTI_id;
    m_choisi = r.UTI_id;
    // A non-empty refus still counts as saved: the user is warned through Champ::message and the
    // step returns true.
    if (!r.refus.isEmpty())
        Messages::information(this, QStringLiteral("Attention !"), Champ::message(r.refus), Messages::Icone::Avertissement);
    return true;
}

std::optional<Impression::Document> c1_FrmQuiSuisJe1::aImprimer()
{
    // The profile is printed with the whole dossier at the end of the simulation, never alone:
    // whatever the answer, nothing is printed from here.
    Messages::question(this, QStringLiteral("Impression"),
                       QStringLiteral("Vous désirez imprimer la feuille 'Profil de l'entrepreneur'\n"
                                      "Sachez qu'en fin de simulation vous pourrez imprimer le dossier complet, "
                                      "dont cette feuille fait partie.\n\n"
                                      "Souhaitez-vous quand même lancer l'impression?"));
    return std::nullopt;
}
