/*
 * Edits the two financial assets of the balance sheet. charger reads both amounts and records in
 * m_lu whether the read succeeded; Command1 is enabled only then, so a failed read can never lead
 * to writing empty or stale boxes over the stored amounts. Command1_Click checks the two boxes in
 * order, warns about the first one refused and puts focus in it, then writes both amounts rounded
 * to the cent and closes the dialog only when the write succeeds.
 */
#include "balance/d4_FrmBilanActifFin.h"
#include "balance/d_ActifCommun.h"
#include "balance/logic/ActifSaisie.h"
#include "core/Nombres.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "shell/FiltreSaisie.h"
#include "shell/Messages.h"
#include "storage/VG.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

d4_FrmBilanActifFin::d4_FrmBilanActifFin(QWidget *parent) : Dialogue(parent)
{
    setObjectName(QStringLiteral("d4_FrmBilanActifFin"));
    setWindowTitle(QStringLiteral("Immobilisations financières"));
    Label2 = Controles::libelle(this, "Label2", QStringLiteral("Titres de participation (actions)"), 20, 24, 250, 24);
    Actions = new QLineEdit(this);
    Actions->setObjectName(QStringLiteral("Actions"));
    Actions->setAlignment(Qt::AlignRight);
    Actions->setGeometry(280, 24, 120, 24);
    Controles::libelle(this, "LblEuro1", QStringLiteral("€"), 406, 24, 20, 24);
    Label1 = Controles::libelle(this, "Label1", QStringLiteral("Caution pour local"), 20, 60, 250, 24);
    Caution = new QLineEdit(this);
    Caution->setObjectName(QStringLiteral("Caution"));
    Caution->setAlignment(Qt::AlignRight);
    Caution->setGeometry(280, 60, 120, 24);
    Controles::libelle(this, "LblEuro2", QStringLiteral("€"), 406, 60, 20, 24);
    for (QLineEdit *z : {Actions, Caution})
        FiltreSaisie::poser(z, {{FiltreSaisie::Decimale}});
    Command1 = new QPushButton(QStringLiteral("Valider"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    Command1->setGeometry(160, 104, 120, 30);
    connect(Command1, &QPushButton::clicked, this, &d4_FrmBilanActifFin::Command1_Click);
    setFixedSize(440, 150);
}

void d4_FrmBilanActifFin::charger()
{
    // m_lu takes the result of executer: true only when both amounts were read and shown.
    m_lu = Action::executer(this, [&] {
        const Actif::Financieres f = Actif::lireFinancieres(VG.BIL_id);
        Actions->setText(Nombres::general(f.actions));
        Caution->setText(Nombres::general(f.caution));
    });
    Command1->setEnabled(m_lu);
}

void d4_FrmBilanActifFin::Command1_Click()
{
    // Also stops a call made while the button is disabled, after a failed read.
    if (!m_lu)
        return;
    // An empty box counts as 0; amounts are kept to the cent, as shown.
    const std::optional<Currency> actions = Nombres::lireMontantPositifOuZero(Actions->text());
    // A refused shares amount stops the check before the deposit is read, so only one warning is
    // shown at a time.
    if (!actions) {
        ActifCommun::refuserMontant(this, Label2->text(), Actions->text());
        Actions->setFocus();
        return;
    }
    const std::optional<Currency> caution = Nombres::lireMontantPositifOuZero(Caution->text());
    if (!caution) {
        ActifCommun::refuserMontant(this, Label1->text(), Caution->text());
        Caution->setFocus();
        return;
    }
    // On a failed write the dialog stays open with the amounts as typed.
    if (Action::executer(this, Action::Situation::SaisieActif, [&] {
            Actif::enregistrerFinancieres(VG.BIL_id, {actions->roundedToCents(), caution->roundedToCents()});
        }))
        accept();
}
