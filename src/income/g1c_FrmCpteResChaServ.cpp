/*
 * Defines the external-services dialog as data for the shared base: twelve frames, six in each
 * column. Fifteen boxes in all: rents, post and telephone, and travel each hold two boxes, the
 * first captioned as an amount subject to VAT and the second not, while insurance holds a single
 * box without VAT. The boxes are matched, in frame order, to the service lines of
 * Charges::lignesDialogue, so here Text12 comes before Text5. Reordering frames or boxes moves
 * amounts onto other lines.
 */
#include "income/g1c_FrmCpteResChaServ.h"

namespace {

// The explanatory text of the leasing frame, shown beside its box.
const QString CreditBail = QStringLiteral(
    "Le crédit-bail est une technique de financement des investissements professionnels. Le chef d'entreprise "
    "choisit un équipement et convient avec le vendeur des conditions de l'achat. Une société de crédit-bail achète "
    "le matériel et loue celui-ci à l'utilisateur. A terme : il peut rendre l'équipement, le racheter pour sa "
    "valeur résiduelle fixée au départ, continuer à le louer moyennant un loyer très réduit.");

} // namespace

// The insurance box is captioned as an amount without VAT, as insurance bears none.
g1c_FrmCpteResChaServ::g1c_FrmCpteResChaServ(QWidget *parent)
    : g1_DialogueCharges(
          {Charges::Dialogue::Services,
           QStringLiteral("Services extérieurs"),
           "Label2",
           QStringLiteral("Les sommes sont exprimées en euros hors taxes par an"),
           "Command6",
           QStringLiteral("€ HT/an"),
           420,
           {
               {"Frame12", QStringLiteral("Sous Traitance"), 0, {}, {{"Text15", true}}},
               {"Frame1", QStringLiteral("Loyers de crédit-bail"), 0, {{"Label1", CreditBail}}, {{"Text2", true}}},
               {"Frame2", QStringLiteral("Loyers && charges locatives"), 0, {}, {{"Text12", true}, {"Text5", false}}},
               {"Frame4", QStringLiteral("Entretien"), 0, {}, {{"Text3", true}}},
               {"Frame3", QStringLiteral("Assurances"), 0, {{"Label3", QStringLiteral("Biens & responsabilité civile")}},
                {{"Text4", false}}},
               {"Frame11", QStringLiteral("Documentation"), 0,
                {{"Label10", QStringLiteral("Technique & générale")}, {"Label25", QStringLiteral("Montant :")}},
                {{"Text14", true}}},
               {"Frame6", QStringLiteral("honoraires"), 1,
                {{"Label4", QStringLiteral("Expert comptable, avocat, cotisation syndicale, centre de gestion agréé...")}},
                {{"Text1", true}}},
               {"Frame7", QStringLiteral("Frais publicitaire"), 1,
                {{"Label6", QStringLiteral("Plaquettes, sites internet, cartes de vistes...")}}, {{"Text8", true}}},
               {"Frame13", QStringLiteral("Transport"), 1, {}, {{"Text16", true}}},
               {"Frame5", QStringLiteral("Affranchissement && téléphone"), 1,
                {{"Label7", QStringLiteral("Poste, courtier, transporteur spécial, ADSL, téléphone fixe, "
                                           "téléphone portable...")}},
                {{"Text11", true}, {"Text7", false}}},
               {"Frame8", QStringLiteral("Voyage && déplacement"), 1, {}, {{"Text13", true}, {"Text9", false}}},
               {"Frame10", QStringLiteral("Services bancaires"), 1,
                {{"Label9", QStringLiteral("Ouverture compte, chéquier, CB, Assurance, services optionnels...")}},
                {{"Text10", true}}},
           }},
          parent)
{
    // Command6 names the base's "Valider" button.
    setObjectName(QStringLiteral("g1c_FrmCpteResChaServ"));
    Command6 = valider();
}
