/*
 * Builds a static window of the usual straight-line depreciation rates, placing every label at
 * absolute pixel positions. Three tables of Ligne feed two columns. colonne lays out each table
 * from a given y, writing a bold heading wherever a group starts and an item row with dot leaders
 * up to its rate. The right column is split in two tables, so that a picture and an italic note on
 * passenger cars can sit between them. The window's height follows whichever column ends lower.
 */
#include "income/g1j_FrmCpteResChaAmo.h"
#include "balance/e0_Outils.h"
#include "shell/Controles.h"

#include <QFontMetrics>
#include <QLabel>

using namespace Controles;

namespace {

// One row of the table. objet and taux are always shown; rubrique adds a group heading above the
// row.
struct Ligne {
    const char *rubrique;   // a heading starts a group; null within a group
    const char *objet;
    const char *taux;
};

// The left column, then the right one.
const Ligne Gauche[] = {
    {"Immeubles :", "Maisons d'habitation ordinaires", "1 à 2 %"},
    {nullptr, "Maisons ouvrières", "3 à 4 %"},
    {nullptr, "Bâtiments commerciaux", "2 à 5 %"},
    {nullptr, "Bâtiments industriels", "5 %"},
    {nullptr, "Bâtiments industriels légers ou vétustes", "10 %"},
    {nullptr, "Immeubles à usage de bureaux", "4 %"},
    {"Mobiliers & divers :", "Taux général", "10 %"},
    {nullptr, "Agencements et installations", "5 à 10 %"},
    {nullptr, "Mobilier de construction légère", "10 à 15 %"},
    {"Matériel et outillage fixe :", "Matériel", "10 à 15 %"},
    {nullptr, "Outillage & matériel de bureau", "10 à 20 %"},
    {nullptr, "Cuves, foudres, futailles", "15 %"},
    {nullptr, "Matériel de jeux ou distributeurs automatiques", "10 à 20 %"},
    {nullptr, "Cassettes vidéos données en location", "50 %"},
};
// The upper part of the right column. It ends at "Automobiles", the row the car note refers to.
const Ligne DroiteHaut[] = {
    {nullptr, "Micro-ordinateur", "33,33 %"},
    {nullptr, "Petit outillage", "33 à 50 %"},
    {"Matériel roulants :", "Automobiles", "20 à 25 %"},
};
// The part of the right column below the car note.
const Ligne DroiteBas[] = {
    {nullptr, "Camions", "20 à 25 %"},
    {nullptr, "Autocar", "15 %"},
    {nullptr, "Bétonnières, bulldozers, gros matériel de chantier", "12 à 25 %"},
    {nullptr, "Maisons d'habitation ordinaires", "20 %"},
    {"Brevets :", "Taux", "20 %"},
};

// Pixel sizes: the height of every row, the width of the item column and the width of the rate
// column.
constexpr int Hauteur = 22, LObjet = 330, LTaux = 84;

// An item followed by dots up to its rate.
QString pointille(const QString &texte, const QFont &police, int largeur)
{
    // Builds the dot leader. It measures the text plus a blank, keeps 4 px spare, and fills the
    // remainder with as many whole dots as fit. Example: in 318 px, with text and blank measuring
    // 200 px and a 3 px dot, the remainder is 114 px, which gives 38 dots.
    const QFontMetrics fm(police);
    QString s = texte + QLatin1Char(' ');
    // At least 1, so a font reporting a zero-width dot cannot cause a division by zero.
    const int point = std::max(1, fm.horizontalAdvance(QLatin1Char('.')));
    const int reste = largeur - fm.horizontalAdvance(s) - 4;
    // When the text already fills the width, no dots are added.
    if (reste > 0)
        s += QString(reste / point, QLatin1Char('.'));
    return s;
}

// Places the lines of a column from y and returns the y below them.
template <size_t N> int colonne(QWidget *parent, const Ligne (&lignes)[N], int x, int y)
{
    for (const Ligne &l : lignes) {
        // A heading adds a 6 px gap, then a bold row spanning both columns. The item starts on the
        // row below.
        if (l.rubrique) {
            y += 6;
            QLabel *r = libelle(parent, nullptr, QString::fromUtf8(l.rubrique), x, y, LObjet + LTaux, Hauteur);
            gras(r);
            y += Hauteur;
        }
        // The item is indented 12 px. Its width shrinks by the same amount, so the dots still end
        // where the rate column begins.
        QLabel *o = libelle(parent, nullptr, QString(), x + 12, y, LObjet - 12, Hauteur);
        o->setText(pointille(QString::fromUtf8(l.objet), o->font(), LObjet - 12));
        // The tooltip gives the item without its dots.
        o->setToolTip(QString::fromUtf8(l.objet));
        QLabel *t = libelle(parent, nullptr, QString::fromUtf8(l.taux), x + LObjet, y, LTaux, Hauteur);
        // Rates are right-aligned against the column's outer edge.
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        y += Hauteur;
    }
    return y;
}

} // namespace

g1j_FrmCpteResChaAmo::g1j_FrmCpteResChaAmo(QWidget *parent) : Dialogue(parent)
{
    setObjectName(QStringLiteral("g1j_FrmCpteResChaAmo"));
    setWindowTitle(QStringLiteral("Principaux taux d'armortissement linéaire"));
    Label50 = libelle(this, "Label50", QStringLiteral("Principaux taux d'amortissement linéaire"), 20, 14, 600, 28);
    gras(Label50, 12);
    Label52 = libelle(this, "Label52",
                      QStringLiteral("Nous indiquons ci-après les taux usuels d'amortissement les plus courants, cités "
                                     "par l'administration ou admis par le conseil d'Etat :"),
                      20, 48, 2 * (LObjet + LTaux) + 40, 40);
    Label52->setWordWrap(true);

    // The right column starts at 20 + 330 + 84 + 40 = 474 px.
    const int y0 = 96, xDroite = 20 + LObjet + LTaux + 40;
    const int basGauche = colonne(this, Gauche, 20, y0);
    int y = colonne(this, DroiteHaut, xDroite, y0);
    // Beside a picture, under "Automobiles".
    OutilsPassif::pictoInfo(this, "Image1", xDroite + 12, y + 4);
    Label17 = libelle(this, "Label17",
                      QStringLiteral("Voitures particulières : amortissement ou loyer. N'est pas déductible "
                                     "l'amortissement correspondant, pour une voiture mise en circulation depuis le "
                                     "01.11.1996, à la fraction des prix d'acquisition TTC qui excède 18300 €."),
                      xDroite + 52, y, LObjet + LTaux - 52, 84);
    Label17->setWordWrap(true);
    QFont italique = Label17->font();
    italique.setItalic(true);
    Label17->setFont(italique);
    y = colonne(this, DroiteBas, xDroite, y + 90);
    // The width is 474 + 414 + 20 = 908 px. The height is the lower of the two column bottoms plus
    // a 20 px margin.
    setFixedSize(xDroite + LObjet + LTaux + 20, std::max(basGauche, y) + 20);
}
