/*
 * Builds the program's presentation screen: a tab widget with three pages, each made of a picture
 * panel from a builder function and a "Retour" button. The pages have no layout: placerPages sets
 * the panel's and the button's positions by hand whenever the screen is resized or shown, from
 * this widget's size, and placer first stretches the enclosing sub-window over the main window's
 * free area. The style sheet finds the three panels by their object names, so those names must
 * stay as set in the constructor. "Retour" on any page asks the main window to close the
 * presentation.
 */
#include "shell/b3_FrmPresentation.h"
#include "shell/Controles.h"
#include "shell/Graphique.h"
#include "shell/Images.h"
#include "shell/a1_FrmMDI.h"
#include "storage/Base.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

using Graphique::tw;

namespace {

// The selectors match the object names given in the constructor; the panels are plain widgets, and
// WA_StyledBackground is what lets them draw this background and border.
const QString kStyleImage = QStringLiteral(
    "#Picture1, #Picture2, #Picture3 { background: #fbfcfd; border: 1px solid #1f3a60; border-radius: 8px; }"
    "QLabel { color: #1f3a60; }");

// A wrapping rich-text block aligned top-left in 10.5 points, used for every paragraph of the
// pages.
QLabel *texte(const QString &html, QWidget *parent)
{
    auto *l = new QLabel(html, parent);
    l->setWordWrap(true);
    l->setTextFormat(Qt::RichText);
    l->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    QFont f = Controles::police(10.5);
    l->setFont(f);
    return l;
}

// A picture of the presentation: a page whose first block is the given text; the caller adds
// what follows it.
std::pair<QWidget *, QVBoxLayout *> page(QWidget *parent, const QString &html)
{
    auto *w = new QWidget(parent);
    auto *lay = new QVBoxLayout(w);
    // Margins around the page's content, inside the panel's border.
    lay->setContentsMargins(28, 22, 28, 22);
    lay->addWidget(texte(html, w));
    return {w, lay};
}

QWidget *imagePresentation(QWidget *parent)
{
    auto [w, lay] = page(parent, QStringLiteral(
        "<h2>Ventorel : la simulation financière de votre future entreprise</h2>"
        "<p>Vous allez créer une petite entreprise ? Ventorel vous guide pas à pas pour chiffrer votre projet, "
        "sans connaissances comptables préalables.</p>"
        "<p><b>Vous décrivez :</b></p>"
        "<ul><li>qui vous êtes et ce que sera votre entreprise (forme juridique, activité, date de création) ;</li>"
        "<li>ce qu'elle possédera et ce qu'elle devra le premier jour : matériel, stocks, apports, prêts ;</li>"
        "<li>ce qu'elle vendra et ce qu'elle dépensera chaque année.</li></ul>"
        "<p><b>Ventorel calcule pour vous :</b></p>"
        "<ul><li>le bilan de départ, qui met en face vos besoins et vos financements ;</li>"
        "<li>le seuil de rentabilité : le chiffre d'affaires à partir duquel vous gagnez de l'argent ;</li>"
        "<li>le compte de résultat prévisionnel sur trois ans ;</li>"
        "<li>les budgets des encaissements, des décaissements et de la trésorerie sur trois ans.</li></ul>"
        "<p>Le dossier obtenu s'imprime pour être présenté à votre banque ou à vos partenaires. "
        "Tous les montants sont exprimés en euros, au centime près.</p>"));
    // The stretch keeps the text at the top of a panel taller than it.
    lay->addStretch();
    return w;
}

QWidget *imageUtilisation(QWidget *parent)
{
    auto [w, lay] = page(parent, QStringLiteral(
        "<h2>Comment utiliser Ventorel</h2>"
        "<ol>"
        "<li><b>Créez une simulation</b> depuis l'écran d'accueil et donnez-lui un nom. Vous pouvez en garder "
        "plusieurs, par exemple pour comparer deux hypothèses.</li>"
        "<li><b>Suivez les douze étapes</b> affichées dans la barre de gauche, dans l'ordre : votre profil, "
        "votre entreprise, votre actif, votre passif, votre bilan de départ, vos produits, vos charges, puis "
        "les résultats et les budgets.</li>"
        "<li><b>Passez à l'étape suivante</b> avec la flèche en bas à droite de l'écran ; revenez en arrière "
        "avec la flèche de gauche. Une étape ne s'ouvre qu'une fois toutes les précédentes franchies ; vous "
        "pouvez ensuite revenir sur n'importe quelle étape déjà atteinte en cliquant dans la barre.</li>"
        "<li><b>Détaillez vos montants</b> avec les boutons « Évaluer » : chaque fenêtre de saisie enregistre ses "
        "lignes quand vous la validez.</li>"
        "<li><b>Rien n'est à sauvegarder</b> : ce que vous validez est enregistré aussitôt. Pour reprendre plus "
        "tard, choisissez « Ouvrir une simulation existante » sur l'écran d'accueil ; c'est aussi là qu'une "
        "simulation se supprime.</li>"
        "<li><b>Imprimez le dossier</b> depuis la dernière étape, le budget de trésorerie.</li>"
        "</ol>"
        "<p>« Retour au menu », en bas de la barre, vous ramène à l'écran d'accueil.</p>"));
    // Where the simulations are kept, for whoever wants to carry them or keep a copy.
    const QString chemin = Base::chemin();
    // With no path, the paragraph about the file is left out entirely.
    if (!chemin.isEmpty()) {
        // A long path breaks after its separators, as any text does after a slash.
        auto *fichier = texte(QStringLiteral("<p>Vos simulations sont enregistrées dans le fichier :<br><b>%1</b><br>"
                                             "Copiez ce fichier pour les emporter ou les mettre à l'abri. Ventorel en "
                                             "garde aussi une copie par jour dans le dossier « sauvegardes » à côté de "
                                             "lui.</p>")
                                  .arg(QDir::toNativeSeparators(chemin).toHtmlEscaped()),
                              w);
        // The same object name as the path label of the list of simulations.
        fichier->setObjectName(QStringLiteral("LblFichier"));
        lay->addWidget(fichier);
    }
    lay->addStretch();
    return w;
}

QWidget *imageLegende(QWidget *parent)
{
    auto [w, lay] = page(parent, QStringLiteral(
        "<h2>Légende de la barre des étapes</h2>"
        "<p>Chaque étape de la barre de gauche est marquée d'une puce :</p>"));
    // Column 0 holds the bullet pictures and column 1 their texts; only the text column stretches
    // (set after the loop).
    auto *grille = new QGridLayout;
    grille->setHorizontalSpacing(18);
    grille->setVerticalSpacing(14);
    struct Ligne { Images::Puce puce; const char *texte; };
    const Ligne lignes[] = {
        {Images::Puce::Courante, "<b>L'étape affichée</b> : sa puce est orange et son titre est écrit en noir gras."},
        {Images::Puce::Normale, "<b>Une autre étape</b> : cliquez sur sa puce ou sur son titre pour l'ouvrir, si vous "
                                "l'avez déjà atteinte. Sinon, rien ne se passe : terminez d'abord les étapes précédentes."},
        {Images::Puce::SurvolPuce, "<b>La puce sous la souris</b> grossit et les étapes suivantes s'écartent pour "
                                   "montrer celle que vous allez choisir."},
        {Images::Puce::SurvolTexte, "<b>Le titre sous la souris</b> : sa puce s'éclaire et son titre passe en gras."},
    };
    // The grid row of each legend line, counted from 0.
    int rang = 0;
    for (const Ligne &l : lignes) {
        auto *image = new QLabel(w);
        image->setPixmap(Images::puce(l.puce, 44));
        image->setFixedSize(48, 48);
        // Each 44-pixel bullet is centred in a 48-pixel square over a teal rounded background.
        image->setStyleSheet(QStringLiteral("background: rgb(0,128,128); border-radius: 6px;"));
        image->setAlignment(Qt::AlignCenter);
        grille->addWidget(image, rang, 0, Qt::AlignTop);
        // fromUtf8 because the table's literals hold accented characters.
        grille->addWidget(texte(QString::fromUtf8(l.texte), w), rang, 1);
        ++rang;
    }
    grille->setColumnStretch(1, 1);
    lay->addLayout(grille);
    lay->addWidget(texte(QStringLiteral(
        "<p>Les fenêtres de saisie qui s'ouvrent depuis une étape bloquent la barre jusqu'à ce que vous les "
        "fermiez. Les champs de montant n'acceptent que des chiffres et une virgule décimale ; "
        "un point tapé devient une virgule.</p>"), w));
    lay->addStretch();
    return w;
}

} // namespace

b3_FrmPresentation::b3_FrmPresentation(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("b3_FrmPresentation"));
    setAutoFillBackground(true);
    // The tab widget has no layout either; it is fitted to this widget on every resize and show.
    Onglets = new QTabWidget(this);
    Onglets->setObjectName(QStringLiteral("Onglets"));
    // Set on this widget, the style sheet reaches every panel and label below it.
    setStyleSheet(kStyleImage);

    QFont policeBouton = Controles::police(9.75);

    // One tab: its title, the builder of its panel, the member and object name for the panel, and
    // the member and object name for its button.
    struct Onglet { const char *titre; QWidget *(*image)(QWidget *); QWidget **picture; const char *nomPicture;
                    QPushButton **bouton; const char *nomBouton; };
    const Onglet onglets[] = {
        {"Présentation", imagePresentation, &Picture2, "Picture2", &CmdRetour1, "CmdRetour1"},
        {"Utilisation", imageUtilisation, &Picture1, "Picture1", &CmdRetour2, "CmdRetour2"},
        {"Légende", imageLegende, &Picture3, "Picture3", &CmdRetour3, "CmdRetour3"},
    };
    for (const Onglet &o : onglets) {
        // Created without a parent; addTab gives the page to the tab widget.
        auto *page = new QWidget;
        *o.picture = o.image(page);
        (*o.picture)->setObjectName(QLatin1String(o.nomPicture));
        (*o.picture)->setAttribute(Qt::WA_StyledBackground);
        *o.bouton = new QPushButton(QStringLiteral("Retour"), page);
        (*o.bouton)->setObjectName(QLatin1String(o.nomBouton));
        (*o.bouton)->setFont(policeBouton);
        (*o.bouton)->resize(tw(2055), tw(495));
        // All three buttons lead to the same handler.
        connect(*o.bouton, &QPushButton::clicked, this, &b3_FrmPresentation::CmdRetour_Click);
        Onglets->addTab(page, QString::fromUtf8(o.titre));
    }
}

void b3_FrmPresentation::placer()
{
    // The frame is the sub-window holding this screen, or the screen itself when it has no parent.
    QWidget *cadre = parentWidget() ? parentWidget() : this;
    QSize zone = cadre->parentWidget() ? cadre->parentWidget()->size() : size();
    // Inside an MDI area the viewport's size replaces the grandparent's size, so the frame covers
    // only the free area.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(cadre); sub && sub->mdiArea())
        zone = sub->mdiArea()->viewport()->size();
    // The frame is put at the area's top-left and fills it.
    cadre->setGeometry(0, 0, zone.width(), zone.height());
}

void b3_FrmPresentation::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Onglets->setGeometry(rect());
    placerPages();
}

void b3_FrmPresentation::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Done again on show, since each page's offset inside this widget (used by placerPages) is
    // only final once the tab widget is laid out.
    Onglets->setGeometry(rect());
    placerPages();
}

void b3_FrmPresentation::placerPages()
{
    // The picture is centred above the "Retour" button, which sits centred near the bottom;
    // positions are worked out in the screen's own coordinates.
    const int h = height(), w = width();
    // Width is at most tw(12600), leaving 12 pixels on each side; height is at most tw(8900) and
    // leaves tw(900) + 70 at the bottom for the button, but never goes below 100. With a width of
    // 800, the width is min(tw(12600), 776).
    const QSize taillePicture(qMin(tw(12600), w - 24), qMax(100, qMin(tw(8900), h - tw(900) - 70)));
    for (QWidget *pic : {Picture1, Picture2, Picture3}) {
        QWidget *page = pic->parentWidget();
        // The page's top-left in this widget's coordinates; subtracting it turns a point of this
        // widget into one of the page. A page at (2, 30) and a target at (100, 60) give (98, 30).
        const QPoint origine = page->mapTo(this, QPoint(0, 0));
        // Centred horizontally, but never closer than 12 to the left edge.
        const int gauche = qMax(12, (w - taillePicture.width()) / 2);
        // Centred in the height left above the button, but never higher than 8 below the page's
        // top, which keeps it clear of the tab bar.
        const int haut = qMax(origine.y() + 8, (h - tw(900) - taillePicture.height()) / 2);
        pic->setGeometry(QRect(QPoint(gauche, haut) - origine, taillePicture));
    }
    for (QPushButton *b : {CmdRetour1, CmdRetour2, CmdRetour3}) {
        QWidget *page = b->parentWidget();
        const QPoint origine = page->mapTo(this, QPoint(0, 0));
        // tw(1027) is about half of the button's tw(2055) width, so the button sits centred, its
        // top tw(900) above the bottom.
        b->move(QPoint(w / 2 - tw(1027), h - tw(900)) - origine);
    }
}

void b3_FrmPresentation::CmdRetour_Click()
{
    // Nothing happens when there is no main window.
    if (auto *fenetre = a1_FrmMDI::instance())
        fenetre->fermerPresentation();
}
