/*
 * Builds a static information window about the ACCRE start-up relief. A vertical column holds a
 * row with an icon and a centred title, five wrapped paragraphs, and a rich-text notice. The
 * notice joins a note on the later ACRE scheme with the warning text that
 * PagesContrats::avertissement returns for the URSSAF. The window has a fixed width of 600 px. Its
 * minimum height is taken from the layout at that width, so the wrapped text is not cut. Nothing
 * is read from or written to the database.
 */
#include "income/g1i_FrmCpteResChaACCRE.h"
#include "income/PagesContrats.h"
#include "shell/Controles.h"
#include "shell/Images.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Creates a word-wrapped paragraph label with an object name so that it can be found by name. When
// gras is set, the text is bold.
QLabel *paragraphe(QWidget *parent, const char *nom, const QString &texte, bool gras = false)
{
    auto *l = new QLabel(texte, parent);
    l->setObjectName(QLatin1String(nom));
    l->setWordWrap(true);
    l->setFont(Controles::police(0, gras));
    return l;
}

} // namespace

g1i_FrmCpteResChaACCRE::g1i_FrmCpteResChaACCRE(QWidget *parent) : Dialogue(parent)
{
    setObjectName(QStringLiteral("g1i_FrmCpteResChaACCRE"));
    setWindowTitle(QStringLiteral("Information ACCRE"));

    auto *colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(20, 16, 20, 16);
    colonne->setSpacing(10);
    auto *haut = new QHBoxLayout;
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Images::information(36));
    Label1 = new QLabel(QStringLiteral("ACCRE"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Controles::police(14, true));
    Label1->setAlignment(Qt::AlignCenter);
    haut->addWidget(Image1);
    // The title gets stretch 1, so it is centred in the width left beside the icon.
    haut->addWidget(Label1, 1);
    colonne->addLayout(haut);

    // Created in name order, but the loop below sets the display order, where Label5 comes first.
    Label5 = paragraphe(this, "Label5",
                        QStringLiteral(" Il s'agit d'une aide attribuée aux demandeurs d'emploi pour les inciter à créer "
                                       "ou reprendre une entreprise, ou à exercer une activité professionnelle non "
                                       "salariée"));
    Label2 = paragraphe(this, "Label2", QStringLiteral("L'ACCRE consiste :"), true);
    Label3 = paragraphe(this, "Label3",
                        QStringLiteral("Au maintien gratuit de l'affiliation à la sécurité sociale : sont pris en charge "
                                       "pour le créateur (statut salarié ou non salarié) les cotisations (patronales et "
                                       "salariales pour les salariés) : assurance maladie, maternité, invalidité, décès, "
                                       "risque accident du travail, prestations familiales, assurance de base vieillesse "
                                       "et veuvage (sauf assurance vieillesse complémentaire)."));
    Label4 = paragraphe(this, "Label4",
                        QStringLiteral("En une exonération de charges sociales pendant un an à compter, soit de la date "
                                       "de l'affiliation au régime des non-salariés, soit du début de l'activité de "
                                       "l'entreprise, si l'assuré relève d'un régime de salarié."));
    Label6 = paragraphe(this, "Label6",
                        QStringLiteral("A rester salarié tout étant créateur : vous pouvez cumuler un emploi salarié avec "
                                       "une activité indépendante, ou obtenir un congé non rémunéré d'un an pour "
                                       "création d'entreprise (renouvelable une fois)."));
    // This order is the reading order: introduction, heading, then the three points.
    for (QLabel *l : {Label5, Label2, Label3, Label4, Label6})
        colonne->addWidget(l);

    LblAvertissement = new QLabel(this);
    LblAvertissement->setObjectName(QStringLiteral("LblAvertissement"));
    LblAvertissement->setWordWrap(true);
    // Rich text, so the <p> markup and whatever markup the warning carries are rendered, not shown
    // as text.
    LblAvertissement->setTextFormat(Qt::RichText);
    LblAvertissement->setText(
        QStringLiteral("<p>Depuis 2019, l'ACCRE s'appelle l'ACRE (aide aux créateurs et repreneurs d'entreprise) ; "
                       "elle est ouverte plus largement, mais l'exonération est partielle et dépend des revenus.</p>")
        + PagesContrats::avertissement(QStringLiteral("l'URSSAF")));
    colonne->addWidget(LblAvertissement);
    // When the window is taller than its content, the trailing stretch keeps the paragraphs packed
    // at the top.
    colonne->addStretch(1);

    // The width must be fixed before heightForWidth is asked. Otherwise the height would be worked
    // out for a wrapping the window never shows.
    setFixedWidth(600);
    // The height needed by the wrapped labels at 600 px becomes the minimum, so a larger font
    // lengthens the window instead of clipping text.
    setMinimumHeight(colonne->heightForWidth(600));
}
