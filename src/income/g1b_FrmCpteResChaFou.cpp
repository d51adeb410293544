/*
 * Defines the purchases dialog as pure data. The form lists five frames: water and electricity in
 * column 0, each with a sample-price text, and three kinds of supplies in column 1, each with one
 * short caption. Every frame holds a single box captioned as an amount subject to VAT. The shared
 * base builds the frames and boxes and stores the boxes into the purchase lines on "Valider".
 */
#include "income/g1b_FrmCpteResChaFou.h"

namespace {

// The sample prices of water and electricity, one fact a line. Half-yearly example: the
// subscription 30,07 (28,50 excluding VAT) plus 60 m3 at 2,37 (142,20) is 172,27.
const QString Eau = QStringLiteral("Eau\n"
                                   "L'abonnement semestriel : 28,50 € HT\n"
                                   "Le mètre cube d'eau potable (1000 litres) :\n"
                                   "- Distribution de l'eau : 1,19 € HT\n"
                                   "- Collecte et traitement des eaux usées : 0,68 € HT\n"
                                   "- Organismes publics : 0,49 €\n"
                                   "soit : 2,37 € TTC le m3 ou 0,24 cent le litre\n"
                                   "Exemple pour une consommation semestrielle de 60 m3 : 30,07 +(60 x 2,37) = 172,27 € TTC");
// Each "\n" starts a new line of the text shown in the frame.
const QString Electricite = QStringLiteral("Electricité\n"
                                           "Le prix dépend :\n"
                                           "- De l'abonnement, exemple 233 euros HT par an pour 12KWH\n"
                                           "- De vos consommations, 9 centimes kwh");

} // namespace

// The boxes are read in frame order, Text2, Text5, Text4, Text3, Text6, and must follow the order
// of the purchase lines in Charges::lignesDialogue. 420 is the width of each column.
g1b_FrmCpteResChaFou::g1b_FrmCpteResChaFou(QWidget *parent)
    : g1_DialogueCharges({Charges::Dialogue::Achats,
                          QStringLiteral("Achats divers"),
                          "Label5",
                          QStringLiteral("Les sommes sont exprimées en euros hors taxes par an"),
                          "Command6",
                          QStringLiteral("€ HT/an"),
                          420,
                          {
                              {"Frame1", QStringLiteral("Eau"), 0, {{"Label1", Eau}}, {{"Text2", true}}},
                              {"Frame2", QStringLiteral("Electricité"), 0, {{"Label7", Electricite}}, {{"Text5", true}}},
                              {"Frame3", QStringLiteral("Fournitures d'entretien && petit équipement"), 1,
                               {{"Label3", QStringLiteral("Consommables")}}, {{"Text4", true}}},
                              {"Frame4", QStringLiteral("Fournitures administratives"), 1,
                               {{"Label4", QStringLiteral("Documentation, papier, stylo...")}}, {{"Text3", true}}},
                              {"Frame5", QStringLiteral("Autres matières && fournitures"), 1,
                               {{"Label6", QStringLiteral("Emballage, conditionnement...")}}, {{"Text6", true}}},
                          }},
                         parent)
{
    setObjectName(QStringLiteral("g1b_FrmCpteResChaFou"));
    // Command6 is only a name for the base's "Valider" button; it is not a second button.
    Command6 = valider();
}
