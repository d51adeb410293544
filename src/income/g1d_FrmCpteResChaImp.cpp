/*
 * Defines the taxes dialog as data: two frames stacked in column 0, each with one box captioned
 * without VAT, under the "€ /an" unit and a footnote that leaves out "hors taxes". The columns are
 * 560 pixels wide, wider than in the other charge dialogs, to hold the long explanatory texts.
 */
#include "income/g1d_FrmCpteResChaImp.h"

// Label9 carries the picto flag, so it is the only text shown beside the information picture.
// Text6 and Text1 map, in that order, to the tax lines of Charges::lignesDialogue.
g1d_FrmCpteResChaImp::g1d_FrmCpteResChaImp(QWidget *parent)
    : g1_DialogueCharges(
          {Charges::Dialogue::Impots,
           QStringLiteral("Impôts et taxes"),
           "Label2",
           QStringLiteral("Les sommes sont exprimées en euros par an"),
           "Command2",
           QStringLiteral("€ /an"),
           560,
           {
               {"Frame1",
                QStringLiteral("Taxe professionnelle"),
                0,
                {{"Label3", QStringLiteral("La taxe professionnelle est due chaque année par les personnes physiques ou "
                                           "morales qui exercent en France, à titre habituel, une activité "
                                           "professionnelle non salariée.")},
                 {"Label7", QStringLiteral("Les diverses exonérations prévues peuvent être de plein droit ou temporaires.")},
                 {"Label8", QStringLiteral("La taxe est établie dans chaque commune où le redevable dispose de locaux ou "
                                           "de terrains.")},
                 {"Label9",
                  QStringLiteral("Il est a noter que le créateur d'entreprise est exonéré du paiement de la taxe "
                                 "professionnelle la première année "),
                  true}},
                {{"Text6", false}}},
               {"Frame2",
                QStringLiteral("Autres taxes && impôts"),
                0,
                {{"Label1", QStringLiteral("Dans le cadre du pacte de relance pour la ville et des mesures pour les jeunes "
                                           "entreprises innovantes des exonérations sont possible")},
                 {"Label4", QStringLiteral("Impôts et taxes")}},
                {{"Text1", false}}},
           }},
          parent)
{
    setObjectName(QStringLiteral("g1d_FrmCpteResChaImp"));
    // Here the "Valider" button is named Command2.
    Command2 = valider();
}
