/*
 * Builds the step-1 screen for the company record (name, creation date, legal form, four purpose
 * boxes, activity and registered office) plus a link that opens the subsidies guide. charger reads
 * the record for VG.PJT_id into the controls and remembers the form shown in FormePrecedente.
 * Combo1_Click compares each new choice with that remembered form. When the balance sheet
 * VG.BIL_id holds personal capital, it asks before deleting that capital, and otherwise puts the
 * previous form back. enregistrer gathers the controls into a Societe::Fiche, stops on the
 * problems Societe::problemes reports, and writes the rest, warning about any fields that were
 * refused. forme and montrerForme are the only paths between the combo's index and a form text,
 * with index -1 meaning no form.
 */
#include "profile/c2_FrmQuiSuisJe2.h"
#include "profile/Formulaire.h"
#include "profile/c3_FrmQuiSuisJe3.h"
#include "profile/logic/Societe.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "shell/FiltreSaisie.h"
#include "shell/Images.h"
#include "shell/Messages.h"
#include "shell/ZoneCliquable.h"
#include "storage/VG.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using Controles::libelle;
using namespace Formulaire;

c2_FrmQuiSuisJe2::c2_FrmQuiSuisJe2(QWidget *parent) : EcranEtape(1, parent)
{
    setObjectName(QStringLiteral("c2_FrmQuiSuisJe2"));
    Label2 = titre(QStringLiteral("Qui suis-je? (2)"), 40, 20, 500);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label1 = sousTitre(this, QStringLiteral("Données concernant la Société"), 40, 62, 500);
    Label1->setObjectName(QStringLiteral("Label1"));

    // Left column: the company itself.
    const int xl = 40, xc = 190, lc = 250;
    libelle(this, nullptr, QStringLiteral("Nom"), xl, 110, 140, 22);
    Text6 = ligne(this, "Text6", xc, 109, lc);

    libelle(this, nullptr, QStringLiteral("Date de création"), xl, 145, 145, 22);
    Text2 = ligne(this, "Text2", xc, 144, 100);
    libelle(this, nullptr, QStringLiteral("(format: jj/mm/aaaa)"), xc + 108, 145, 150, 22);

    libelle(this, nullptr, QStringLiteral("Forme juridique"), xl, 180, 145, 22);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(Societe::formesJuridiques());
    Combo1->setPlaceholderText(QStringLiteral("Choix:"));
    // With index -1 the box shows the placeholder, and forme() returns an empty string, which
    // stands for "no legal form" when it is compared or saved.
    Combo1->setCurrentIndex(-1);
    Combo1->setGeometry(xc, 179, lc, 24);
    // Installed so that eventFilter sees key presses before the combo does and can swallow typed
    // characters.
    Combo1->installEventFilter(this);

    libelle(this, nullptr, QStringLiteral("Objet social (plusieurs choix possibles)"), xl, 220, 400, 22);
    const char *const objets[4] = {"Artisanal", "Commercial", "Industriel", "Profession libérale"};
    for (int i = 0; i < 4; ++i) {
        ObjetSocial[i] = new QCheckBox(QString::fromUtf8(objets[i]), this);
        ObjetSocial[i]->setObjectName(QStringLiteral("ObjetSocial(%1)").arg(i));
        // Two columns of two: i % 2 picks the column and i / 2 the row, so "Profession libérale"
        // (i = 3) lands at x = xc + 130, y = 272.
        ObjetSocial[i]->setGeometry(xc + (i % 2) * 130, 246 + (i / 2) * 26, 160, 24);
    }

    libelle(this, nullptr, QStringLiteral("Activité"), xl, 310, 140, 22);
    Text3 = zone(this, "Text3", xc, 309, lc, 84);

    // Right column: the registered office.
    const int xd = 490, xe = 570, ld = 220;
    QLabel *siege = libelle(this, nullptr, QStringLiteral("Siège Social"), xd, 110, 200, 22);
    QFont gras = siege->font();
    gras.setBold(true);
    siege->setFont(gras);
    libelle(this, nullptr, QStringLiteral("Adresse"), xd, 145, 80, 22);
    Text8 = zone(this, "Text8", xe, 144, ld, 64);
    libelle(this, nullptr, QStringLiteral("Ville"), xd, 222, 80, 22);
    Text9 = ligne(this, "Text9", xe, 221, ld);
    libelle(this, nullptr, QStringLiteral("Code postal"), xd, 257, 80, 22);
    Text10 = ligne(this, "Text10", xe, 256, 70);

    // The guide on subsidies and exemptions.
    Picture4 = new ZoneCliquable(this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setPixmap(Images::information(28));
    Picture4->setGeometry(xl, 430, 28, 28);
    Label4 = new ZoneCliquable(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setText(QStringLiteral("Elle bénéficie de subventions et/ou d'exonérations"));
    QFont lien = Label4->font();
    lien.setUnderline(true);
    Label4->setFont(lien);
    QPalette pal = Label4->palette();
    pal.setColor(QPalette::WindowText, Images::Encre);
    Label4->setPalette(pal);
    Label4->setGeometry(xl + 36, 432, 420, 24);

    FiltreSaisie::poser(Text2, {{FiltreSaisie::Date}});
    FiltreSaisie::poser(Text10, {{FiltreSaisie::Chiffres}, {FiltreSaisie::Longueur, 5}});

    // The tab chain runs down the left column, then through the office column; the guide link is
    // not in it.
    setTabOrder(Text6, Text2);
    setTabOrder(Text2, Combo1);
    setTabOrder(Combo1, ObjetSocial[0]);
    setTabOrder(ObjetSocial[0], ObjetSocial[1]);
    setTabOrder(ObjetSocial[1], ObjetSocial[2]);
    setTabOrder(ObjetSocial[2], ObjetSocial[3]);
    setTabOrder(ObjetSocial[3], Text3);
    setTabOrder(Text3, Text8);
    setTabOrder(Text8, Text9);
    setTabOrder(Text9, Text10);

    // activated is emitted only for a user's choice, not for setCurrentIndex, so montrerForme
    // restoring the old form does not call Combo1_Click again.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Label4, &ZoneCliquable::clic, this, &c2_FrmQuiSuisJe2::Label4_Click);
    connect(Picture4, &ZoneCliquable::clic, this, &c2_FrmQuiSuisJe2::Label4_Click);
}

bool c2_FrmQuiSuisJe2::eventFilter(QObject *watched, QEvent *event)
{
    // The legal form is chosen from the list only: a typed character picks nothing. Arrows and
    // the wheel still move through the list like a click, and the space bar opens it.
    if (watched == Combo1 && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // A typed "S" has printable text and is swallowed. Space is let through so the list opens.
        // Arrow keys carry no printable text, so they pass.
        if (k->key() != Qt::Key_Space && !k->text().isEmpty() && k->text()[0].isPrint())
            return true;
    }
    return EcranEtape::eventFilter(watched, event);
}

QString c2_FrmQuiSuisJe2::forme() const { return Combo1->currentIndex() < 0 ? QString() : Combo1->currentText(); }

void c2_FrmQuiSuisJe2::montrerForme(const QString &f)
{
    // An empty form clears the selection, which brings the placeholder back.
    if (f.isEmpty()) {
        Combo1->setCurrentIndex(-1);
        return;
    }
    int i = Combo1->findText(f);
    if (i < 0) {
        // A form no longer offered is still shown as recorded.
        Combo1->addItem(f);
        // The added entry goes last, so its index is count - 1. It stays in the list for the life
        // of the screen.
        i = Combo1->count() - 1;
    }
    Combo1->setCurrentIndex(i);
}

void c2_FrmQuiSuisJe2::charger()
{
    Action::executer(this, [&] {
        if (const std::optional<Societe::Fiche> f = Societe::lire(VG.PJT_id)) {
            Text6->setText(f->nom);
            // An empty stored date leaves the box as it was rather than blanking it.
            if (!f->date.isEmpty())
                Text2->setText(f->date);
            montrerForme(f->forme);
            for (int i = 0; i < 4; ++i)
                ObjetSocial[i]->setChecked(f->objet[i]);
            Formulaire::remplirZone(Text3, f->activite);
            Formulaire::remplirZone(Text8, f->adresse);
            Text9->setText(f->ville);
            Text10->setText(f->cp);
        }
    });
    // Taken after loading, even when the read failed or found nothing, so that the first user
    // choice is compared with what the box really shows.
    FormePrecedente = forme();
}

void c2_FrmQuiSuisJe2::Combo1_Click()
{
    const QString nouvelle = forme();
    // Picking the form already accepted does nothing: no question and no deletion.
    if (nouvelle == FormePrecedente)
        return;
    const bool fait = Action::executer(this, [&] {
        const int cap = Societe::capitalPersonnel(VG.BIL_id);
        // No personal capital on the balance sheet means nothing to lose, so the change is
        // accepted without asking.
        if (cap == 0) {
            FormePrecedente = nouvelle;
            return;
        }
        VG.CAP_id = cap;
        if (Messages::question(this, QStringLiteral("Message :"),
                               QStringLiteral("Voulez-vous vraiment changer la forme juridique, et ainsi supprimer le "
                                              "capital apporté avec ses associés, s'ils existent ?"),
                               Messages::Icone::Information, Messages::Defaut::Non)) {
            // Only a "yes" deletes the contribution and accepts the new form. A "no" puts the
            // combo back on the last accepted form.
            Societe::supprimerApport(cap);
            VG.CAP_id = 0;
            FormePrecedente = nouvelle;
        } else {
            montrerForme(FormePrecedente);
        }
    });
    // executer returned false, so the lambda did not complete. The combo goes back to the last
    // accepted form, exactly as for a refusal.
    if (!fait)
        montrerForme(FormePrecedente);
}

void c2_FrmQuiSuisJe2::Label4_Click() { ouvrirDialogue(new c3_FrmQuiSuisJe3); }

bool c2_FrmQuiSuisJe2::enregistrer()
{
    Societe::Fiche f;
    // Name, town and postcode are trimmed. The date goes through as typed. The multi-line zones
    // are read through texte().
    f.nom = Text6->text().trimmed();
    f.date = Text2->text();
    f.forme = forme();
    for (int i = 0; i < 4; ++i)
        f.objet[i] = ObjetSocial[i]->isChecked();
    f.activite = texte(Text3);
    f.adresse = texte(Text8);
    f.ville = Text9->text().trimmed();
    f.cp = Text10->text().trimmed();

    // Checked before anything is written: any problem aborts the save and returns false, with the
    // stored record untouched.
    const QStringList problemes = Societe::problemes(f);
    if (!problemes.isEmpty()) {
        Messages::information(this, QStringLiteral("Erreur"), Societe::messageProblemes(problemes), Messages::Icone::Critique);
        return false;
    }
    QList<Champ::Refus> refus;
    // A failed write returns false. Refused fields are not a failure: the row is written, the
    // refusals are listed, and the step still returns true.
    if (!Action::executer(this, [&] { refus = Societe::enregistrer(VG.PJT_id, f); }))
        return false;
    if (!refus.isEmpty())
        Messages::information(this, QStringLiteral("Attention !"), Champ::message(refus), Messages::Icone::Avertissement);
    return true;
}
