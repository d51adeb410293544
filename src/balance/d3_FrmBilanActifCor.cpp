#include "balance/d3_FrmBilanActifCor.h"
#include "balance/d_ActifCommun.h"
#include "shell/Images.h"
#include "shell/Messages.h"
#include "shell/ZoneCliquable.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {
const QString Tourisme = QStringLiteral("Véhicule de tourisme");
const QString Utilitaire = QStringLiteral("Véhicule utilitaire");
} // namespace

d3_FrmBilanActifCor::d3_FrmBilanActifCor(QWidget *parent)
    : d_DialogueImmo({2, 10, 6, LigneVehicule, false, QStringLiteral("Immobilisations corporelles")}, parent)
{
    setObjectName(QStringLiteral("d3_FrmBilanActifCor"));
    // The list lies over the vehicle line's name box, which stays hidden.
    QLineEdit *nom = IMO_nom[LigneVehicule];
    nom->hide();
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(nom->geometry());
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    setTabOrder(prixttc[LigneVehicule - 1], Combo1);
    setTabOrder(Combo1, prixht[LigneVehicule]);

    Picture1 = new ZoneCliquable(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(Images::information(22));
    Picture1->setGeometry(nom->x() - 30, nom->y() + 1, 22, 22);
    Picture1->setCursor(Qt::PointingHandCursor);
    Picture1->setToolTip(QStringLiteral("Véhicule particulier / Véhicule utilitaire"));
    connect(Picture1, &ZoneCliquable::clic, this, &d3_FrmBilanActifCor::Picture1_Click);
}

void d3_FrmBilanActifCor::avantLecture()
{
    Combo1->clear();
    Combo1->addItems({Tourisme, Utilitaire});
    Combo1->setCurrentIndex(0);
    Combo1_Click();
}

void d3_FrmBilanActifCor::apresLecture()
{
    // The list shows the kind of vehicle already chosen; a line never chosen ("Véhicule") keeps
    // its name and VAT choice until the user picks in the list.
    const int i = Combo1->findText(IMO_nom[LigneVehicule]->text());
    if (i >= 0)
        Combo1->setCurrentIndex(i);
}

void d3_FrmBilanActifCor::Combo1_Click()
{
    Recalcul = 0;
    const QString choix = Combo1->currentText();
    if (choix == IMO_nom[LigneVehicule]->text())
        return;
    IMO_nom[LigneVehicule]->setText(choix);
    // The VAT on a passenger car cannot be deducted; the option's click recomputes the line.
    if (choix == Tourisme)
        Opt2[LigneVehicule]->setChecked(true);
    else
        Opt1[LigneVehicule]->setChecked(true);
}

void d3_FrmBilanActifCor::Picture1_Click()
{
    Messages::information(this, QStringLiteral("Véhicule particulier / Véhicule utilitaire"),
                          QStringLiteral("L'abréviation 'vp' (voiture particulière) correspond à un véhicule de tourisme\n"
                                         "dont la TVA n'est pas déductible, tandis que la TVA grevant l'achat d'un\n"
                                         "véhicule utilitaire est récupérable (TVA déductible sur immobilisation)."));
}
