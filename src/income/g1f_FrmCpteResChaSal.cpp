/*
 * Builds the staff-charges dialog: five frames side by side (three employee categories, managers,
 * associates) and a summary row below them. Each employee frame is built by construireCategorie
 * into a Categorie kept in m_categories, and the same widgets are also stored in the named public
 * members. Add and delete handlers find a category by type, write through Personnel, then redraw
 * that category with RafraichirCategorie and the summary with CalculerRecapitulatif. charger must
 * run first: it loads everything inside Action::executer and sets m_lu, which every writing
 * handler checks. Only the summary's "Valider" stores the yearly total, then emits totalEnregistre
 * and closes.
 */
#include "income/g1f_FrmCpteResChaSal.h"
#include "balance/logic/PassifApport.h"
#include "core/Nombres.h"
#include "income/g1g_FrmCpteResContAid.h"
#include "income/g1i_FrmCpteResChaACCRE.h"
#include "income/logic/Charges.h"
#include "income/logic/Personnel.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "shell/Graphique.h"
#include "shell/Images.h"
#include "shell/Messages.h"
#include "shell/ZoneCliquable.h"
#include "storage/VG.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Controles;

namespace {

// Columns of the frames, in pixels: five frames side by side, the summary below.
constexpr int LargeurCadre = 196;
// Gap between two frames. With the 10-pixel left margin, xCadre(2) = 10 + 2 × 202 = 414.
constexpr int Ecart = 6;
// Frames start at y = 8, so they end at 604; the summary at YRecap = 612 sits 8 pixels below them.
constexpr int HauteurCadre = 596;
constexpr int YRecap = 612;
// largeurPour drops the gap after the last frame and adds a 10-pixel right margin: largeurPour(5)
// = 1020 + 10 − 6 = 1024, and largeurPour(4) = 822.
constexpr int xCadre(int colonne) { return 10 + colonne * (LargeurCadre + Ecart); }
// Width of the dialog with n frames.
constexpr int largeurPour(int n) { return xCadre(n) + 10 - Ecart; }
// Rows of the totals inside a frame.
constexpr int YTotaux = 474;
// The four total rows sit at y = 474, 496, 518 and 540, so the last one ends at 560, just above
// the links placed at 566.
constexpr int PasTotaux = 22;

// A full-height frame in the given column, 8 pixels from the top of the dialog.
QGroupBox *groupe(QWidget *parent, const char *nom, const QString &titre, int colonne)
{
    auto *g = new QGroupBox(titre, parent);
    g->setObjectName(QString::fromUtf8(nom));
    g->setGeometry(xCadre(colonne), 8, LargeurCadre, HauteurCadre);
    return g;
}

// Inset by 8 pixels on each side of a frame. Word-wrapped and top-aligned, so a long instruction
// reads from the top of its box.
QLabel *texte(QWidget *parent, const char *nom, const QString &t, int y, int hauteur)
{
    QLabel *l = libelle(parent, nom, t, 8, y, LargeurCadre - 16, hauteur);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// One row of totals: its caption, its value and, for an amount, the " €" after it.
struct LigneTotal {
    QLabel *legende, *valeur, *euro;
};
// For rang 2 the row is at 474 + 2 × 22 = 518. An amount's value spans 106 to 176 with the "€" at
// 178; a count's value spans 146 to 176 and its caption gets 138 pixels.
LigneTotal ligneTotal(QWidget *parent, const char *nom, const QString &legende, int rang, bool euro)
{
    const int y = YTotaux + rang * PasTotaux;
    LigneTotal l;
    // A count is short: its caption takes the room of the amounts.
    const int xValeur = euro ? 106 : 146;
    l.legende = libelle(parent, nullptr, legende, 8, y, xValeur - 8, 20);
    l.valeur = libelle(parent, nom, QStringLiteral("0"), xValeur, y, 176 - xValeur, 20);
    l.valeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Left null for a count; callers check it before using it.
    l.euro = euro ? libelle(parent, nullptr, QStringLiteral("€"), 178, y, 14, 20) : nullptr;
    return l;
}

// An underlined, word-wrapped clickable label spanning the frame's inner width. WA_Hover is what
// lets the :hover rule of the style sheet take effect.
ZoneCliquable *lien(QWidget *parent, const char *nom, const QString &t, int y)
{
    auto *z = new ZoneCliquable(parent);
    z->setObjectName(QString::fromUtf8(nom));
    z->setText(t);
    QFont f = z->font();
    f.setUnderline(true);
    z->setFont(f);
    z->setWordWrap(true);
    z->setCursor(Qt::PointingHandCursor);
    // The button-text colour, red while the pointer is over it.
    z->setAttribute(Qt::WA_Hover);
    z->setStyleSheet(QStringLiteral("QLabel { color: palette(button-text); } QLabel:hover { color: red; }"));
    z->setGeometry(8, y, LargeurCadre - 16, 22);
    return z;
}

QString general(Currency c) { return Nombres::general(c); }

// Title of the plain information messages; warnings use "Attention !" instead.
const QString TitreDefaut = QStringLiteral("Ventorel");

} // namespace

// Lays out one employee frame at fixed heights and returns its Categorie. The instruction labels
// and the two buttons go back through out-pointers so the constructor can store them in its named
// members. Object names are a prefix plus the suffix: "nom" + "cad" gives "nomcad".
g1f_FrmCpteResChaSal::Categorie g1f_FrmCpteResChaSal::construireCategorie(
    int type, QGroupBox *cadre, const char *suffixe, const QString &genre, const QString &legendeNombre,
    QLabel **instrAjout, QLabel **instrSuppr, QPushButton **ajout, QPushButton **suppr)
{
    const QByteArray s(suffixe);
    Categorie c;
    c.type = type;
    c.cadre = cadre;
    // Only a subsidised contract asks for a rate: it gets its own add instruction and a rate
    // field.
    const bool aide = type == Personnel::ContratAide;
    *instrAjout = texte(cadre, nullptr,
                        aide ? QStringLiteral("Pour ajouter un nouveau \"%1\", entrez son salaire ainsi que le taux associé "
                                              "et cliquez sur [Ajout]").arg(genre)
                             : QStringLiteral("Pour ajouter un nouveau \"%1\", entrez son salaire et cliquez sur [Ajout]")
                                   .arg(genre),
                        20, 80);
    texte(cadre, nullptr, QStringLiteral("Nom (facultatif)"), 102, 18);
    c.nom = zone(cadre, ("nom" + s).constData(), 8, 120, LargeurCadre - 16, Personnel::longueurNomMax());
    texte(cadre, nullptr, QStringLiteral("Salaire annuel brut (en euros)"), 148, 34);
    c.salaire = zoneMontant(cadre, ("sal" + s).constData(), 8, 182, 120, 12);
    libelle(cadre, nullptr, QStringLiteral("€"), 132, 182, 14, 24);
    // Null for the other categories; ajouter and lireSaisie then get an empty rate, and the field
    // is not cleared.
    c.taux = nullptr;
    if (aide) {
        texte(cadre, nullptr, QStringLiteral("Taux (en %)"), 210, 18);
        c.taux = zoneMontant(cadre, ("taux" + s).constData(), 8, 228, 80, 8);
    }
    *ajout = bouton(cadre, ("ajo" + s).constData(), QStringLiteral("Ajout"), 8, 258, 80);
    *instrSuppr = texte(cadre, nullptr,
                        QStringLiteral("Pour supprimer un \"%1\", selectionnez le salaire associé et cliquez sur [Suppr]")
                            .arg(genre),
                        290, 64);
    c.liste = new QListWidget(cadre);
    c.liste->setObjectName(QString::fromLatin1("sel" + s));
    c.liste->setGeometry(8, 356, LargeurCadre - 16, 80);
    *suppr = bouton(cadre, ("sup" + s).constData(), QStringLiteral("Suppr"), 8, 440, 80);

    const LigneTotal nombre = ligneTotal(cadre, ("nb" + s).constData(), legendeNombre, 0, false);
    const LigneTotal brut = ligneTotal(cadre, ("salbrut" + s).constData(), QStringLiteral("Salaire Brut"), 1, true);
    const LigneTotal charges = ligneTotal(cadre, ("chapat" + s).constData(), QStringLiteral("Ch. Patronales"), 2, true);
    const LigneTotal total = ligneTotal(cadre, ("tot" + s).constData(), QStringLiteral("Coût total"), 3, true);
    c.nombre = nombre.valeur;
    c.brut = brut.valeur;
    c.charges = charges.valeur;
    c.total = total.valeur;
    // The delete instruction, the list, "Suppr" and every caption, value and "€" of the totals.
    // RafraichirCategorie enables them only while the category has rows.
    c.actifsSiLignes = {*instrSuppr, c.liste, *suppr};
    for (const LigneTotal &l : {nombre, brut, charges, total}) {
        c.actifsSiLignes << l.legende << l.valeur;
        if (l.euro)
            c.actifsSiLignes << l.euro;
    }
    return c;
}

// Builds all five frames and the summary, wires the buttons and sets the tab order. Data is loaded
// later, by charger.
g1f_FrmCpteResChaSal::g1f_FrmCpteResChaSal(QWidget *parent) : Dialogue(parent)
{
    setObjectName(QStringLiteral("g1f_FrmCpteResChaSal"));
    setWindowTitle(QStringLiteral("Charges de personnel"));

    Frame6 = groupe(this, "Frame6", QStringLiteral("Cadre"), 0);
    Frame3 = groupe(this, "Frame3", QStringLiteral("Non Cadre"), 1);
    Frame2 = groupe(this, "Frame2", QStringLiteral("Contrat aidé"), 2);
    Frame1 = groupe(this, "Frame1", QStringLiteral("Dirigeant"), 3);
    Frame4 = groupe(this, "Frame4", QStringLiteral("Associé"), 4);

    // Index 0 to 2 follows the frames from left to right. categorie() falls back to index 0 for an
    // unknown type.
    m_categories[0] = construireCategorie(Personnel::Cadre, Frame6, "cad", QStringLiteral("cadre"),
                                          QStringLiteral("Total cadre"), &Label49, &Label48, &ajocad, &supcad);
    m_categories[1] = construireCategorie(Personnel::NonCadre, Frame3, "noncad", QStringLiteral("non cadre"),
                                          QStringLiteral("Total non cadre"), &Label41, &Label42, &ajononcad, &supnoncad);
    m_categories[2] = construireCategorie(Personnel::ContratAide, Frame2, "conaide", QStringLiteral("contrat aidé"),
                                          QStringLiteral("Total contrat aidé"), &Label28, &Label29, &ajoconaide,
                                          &supconaide);
    // construireCategorie creates the instruction labels without a name, so they are named here
    // from the out-pointers.
    Label49->setObjectName(QStringLiteral("Label49"));
    Label48->setObjectName(QStringLiteral("Label48"));
    Label41->setObjectName(QStringLiteral("Label41"));
    Label42->setObjectName(QStringLiteral("Label42"));
    Label28->setObjectName(QStringLiteral("Label28"));
    Label29->setObjectName(QStringLiteral("Label29"));
    const Categorie &cad = m_categories[0], &noncad = m_categories[1], &conaide = m_categories[2];
    // The public members point to the same widgets as the Categorie records, so a change made
    // through either one shows in both.
    nomcad = cad.nom; salcad = cad.salaire; selcad = cad.liste;
    nbcad = cad.nombre; salbrutcad = cad.brut; chapatcad = cad.charges; totcad = cad.total;
    nomnoncad = noncad.nom; salnoncad = noncad.salaire; selnoncad = noncad.liste;
    nbnoncad = noncad.nombre; salbrutnoncad = noncad.brut; chapatnoncad = noncad.charges; totnoncad = noncad.total;
    nomconaide = conaide.nom; salconaide = conaide.salaire; tauxconaide = conaide.taux; selconaide = conaide.liste;
    nbconaide = conaide.nombre; salbrutconaide = conaide.brut; chapatconaide = conaide.charges; totconaide = conaide.total;
    LblContAid = lien(Frame2, "LblContAid", QStringLiteral("Infos sur les contrats aidés"), 566);

    // Managers.
    Label1 = texte(Frame1, "Label1", QString(), 20, 20);
    gras(Label1);
    Combo4 = new QComboBox(Frame1);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Combo4->setGeometry(8, 46, LargeurCadre - 16, 24);
    Label6 = texte(Frame1, "Label6", QStringLiteral("Veuillez préciser  le montant de votre prélèvement annuel"), 76, 52);
    Text1 = zoneMontant(Frame1, "Text1", 8, 130, 110, 12);
    Label7 = libelle(Frame1, "Label7", QStringLiteral("€ / an"), 124, 130, 60, 24);
    Command7 = bouton(Frame1, "Command7", QStringLiteral("Valider"), 8, 162, 80);
    Label4 = texte(Frame1, "Label4",
                   QStringLiteral("Pour une entreprise en nom propre, les charges du dirigeant sont calculées à partir du "
                                  "bénéfice et seront donc actualisées après le décompte des charges"),
                   200, 200);
    // Shown only by disposerNomPropre, for a sole proprietorship.
    Label4->hide();
    const LigneTotal dirN = ligneTotal(Frame1, "nbdir", QStringLiteral("Total dirigeant"), 0, false);
    const LigneTotal dirB = ligneTotal(Frame1, "salbrutdir", QStringLiteral("Salaire Brut"), 1, true);
    const LigneTotal dirC = ligneTotal(Frame1, "chasocdir", QStringLiteral("Ch. Sociales"), 2, true);
    const LigneTotal dirT = ligneTotal(Frame1, "totdir", QStringLiteral("Coût total"), 3, true);
    nbdir = dirN.valeur; salbrutdir = dirB.valeur; chasocdir = dirC.valeur; totdir = dirT.valeur;
    Label2 = lien(Frame1, "Label2", QStringLiteral("Voir les avantages de l'ACCRE"), 566);

    // Associates.
    Label9 = texte(Frame4, "Label9", QString(), 20, 20);
    gras(Label9);
    Combo1 = new QComboBox(Frame4);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(8, 46, LargeurCadre - 16, 24);
    // Reuses the managers' prompt text.
    Label16 = texte(Frame4, "Label16", Label6->text(), 76, 52);
    Text4 = zoneMontant(Frame4, "Text4", 8, 130, 110, 12);
    Label17 = libelle(Frame4, "Label17", QStringLiteral("€ / an"), 124, 130, 60, 24);
    Command3 = bouton(Frame4, "Command3", QStringLiteral("Valider"), 8, 162, 80);
    const LigneTotal assN = ligneTotal(Frame4, "nbrass", QStringLiteral("Total associé"), 0, false);
    const LigneTotal assB = ligneTotal(Frame4, "salbrutass", QStringLiteral("Salaire Brut"), 1, true);
    const LigneTotal assC = ligneTotal(Frame4, "chasocass", QStringLiteral("Ch. Sociales"), 2, true);
    const LigneTotal assT = ligneTotal(Frame4, "totass", QStringLiteral("Coût total"), 3, true);
    nbrass = assN.valeur; salbrutass = assB.valeur; chasocass = assC.valeur; totass = assT.valeur;
    // These stay hidden until remplirListe finds at least one manager or associate to show.
    for (QWidget *w : std::initializer_list<QWidget *>{Label6, Label7, Combo4, Text1, Command7, Label16, Label17, Combo1,
                                                        Text4, Command3, Label9})
        w->hide();

    // Summary.
    Frame5 = new QGroupBox(QStringLiteral("Récapitulatif"), this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    // Spans the five frames minus the margins; placerRecapitulatif lays out its row again when the
    // width changes.
    Frame5->setGeometry(10, YRecap, largeurPour(5) - 20, 62);
    Label11 = libelle(Frame5, "Label11", QStringLiteral("Effectif total :"), 14, 26, 120, 24);
    nbrec = libelle(Frame5, "nbrec", QStringLiteral("0"), 134, 26, 40, 24);
    gras(nbrec);
    Label40 = libelle(Frame5, "Label40", QStringLiteral("Montant total annuel lié aux charges du personnel  :"), 200, 26,
                      400, 24);
    totrec = libelle(Frame5, "totrec", QStringLiteral("0"), 600, 26, 110, 24);
    totrec->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gras(totrec);
    m_euroRecap = libelle(Frame5, nullptr, QStringLiteral("€"), 714, 26, 16, 24);
    gras(m_euroRecap);
    // 14 pixels from the right edge of the summary: 124 = 110 (its width) + 14.
    Command8 = bouton(Frame5, "Command8", QStringLiteral("Valider"), Frame5->width() - 124, 22, 110, 30);
    // Run here so the first layout follows the same rule as the narrower dialog of
    // disposerNomPropre.
    placerRecapitulatif();

    // 612 + 72 = 684: the 62-pixel summary ends at 674, leaving a 10-pixel bottom margin.
    setFixedSize(largeurPour(5), YRecap + 72);

    // Each lambda binds its category type, so one ajouter or supprimer serves all three frames.
    connect(ajocad, &QPushButton::clicked, this, [this] { ajouter(Personnel::Cadre); });
    connect(ajononcad, &QPushButton::clicked, this, [this] { ajouter(Personnel::NonCadre); });
    connect(ajoconaide, &QPushButton::clicked, this, [this] { ajouter(Personnel::ContratAide); });
    connect(supcad, &QPushButton::clicked, this, [this] { supprimer(Personnel::Cadre); });
    connect(supnoncad, &QPushButton::clicked, this, [this] { supprimer(Personnel::NonCadre); });
    connect(supconaide, &QPushButton::clicked, this, [this] { supprimer(Personnel::ContratAide); });
    // remplirListe blocks these signals while it refills a combo, then calls the matching handler
    // once itself.
    connect(Combo4, &QComboBox::currentIndexChanged, this, &g1f_FrmCpteResChaSal::Combo4_Click);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &g1f_FrmCpteResChaSal::Combo1_Click);
    connect(Command7, &QPushButton::clicked, this, &g1f_FrmCpteResChaSal::Command7_Click);
    connect(Command3, &QPushButton::clicked, this, &g1f_FrmCpteResChaSal::Command3_Click);
    connect(Command8, &QPushButton::clicked, this, &g1f_FrmCpteResChaSal::Command8_Click);
    connect(Label2, &ZoneCliquable::clic, this, &g1f_FrmCpteResChaSal::Label2_Click);
    connect(LblContAid, &ZoneCliquable::clic, this, &g1f_FrmCpteResChaSal::LblContAid_Click);

    // Reading order: the frames from left to right, then the summary's button.
    const QList<QWidget *> ordre{nomcad, salcad, ajocad, selcad, supcad, nomnoncad, salnoncad, ajononcad, selnoncad, supnoncad,
             nomconaide, salconaide, tauxconaide, ajoconaide, selconaide, supconaide, LblContAid,
             Combo4, Text1, Command7, Label2, Combo1, Text4, Command3, Command8};
    // Chains each widget to the next one: 25 widgets give 24 setTabOrder calls.
    for (int i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
}

// Linear search over the three categories. An unknown type gets the managerial category rather
// than a failure.
g1f_FrmCpteResChaSal::Categorie &g1f_FrmCpteResChaSal::categorie(int type)
{
    for (Categorie &c : m_categories)
        if (c.type == type)
            return c;
    return m_categories[0];
}

// Loads the lists, the drawings and the totals from storage. It must run before any handler can
// write anything.
void g1f_FrmCpteResChaSal::charger()
{
    // Zeroed first, so a load that fails shows zeros rather than stale figures.
    for (QLabel *l : {nbcad, nbnoncad, nbconaide, nbdir, nbrass, nbrec, salbrutcad, salbrutnoncad, salbrutconaide,
                      salbrutdir, salbrutass, chapatcad, chapatnoncad, chapatconaide, chasocdir, chasocass, totcad,
                      totnoncad, totconaide, totdir, totass, totrec})
        l->setText(QStringLiteral("0"));
    // m_lu holds the result of Action::executer, which the handlers test before writing anything.
    m_lu = Action::executer(this, [&] {
        for (const Categorie &c : m_categories)
            RafraichirCategorie(c.type);
        Personnel::MettreAJourCoefficients(VG.CAP_id);
        const std::optional<QString> forme = PassifApport::formeJuridique(VG.PJT_id);
        // With no legal form found, a message is shown and the dialog lays itself out as a sole
        // proprietorship.
        if (!forme) {
            Messages::information(this, TitreDefaut, QStringLiteral("Problème de forme juridique."));
            EstSociete = false;
        } else {
            EstSociete = Personnel::estSociete(*forme);
        }
        if (!EstSociete) {
            disposerNomPropre();
        } else {
            remplirListe(Combo4, true);
            remplirListe(Combo1, false);
        }
        CalculerDirigeants();
        CalculerRecapitulatif();
    });
    // A button keeps its current state (delete buttons depend on their rows) but all of them are
    // disabled when loading failed.
    for (QWidget *w : std::initializer_list<QWidget *>{ajocad, ajononcad, ajoconaide, supcad, supnoncad, supconaide,
                                                        Command7, Command3, Command8})
        w->setEnabled(w->isEnabled() && m_lu);
}

// Marks the manager frame "Nom propre", shows the owner's note, hides the associates and narrows
// the summary and the dialog to four frames (822 pixels). Frame5 is resized before
// placerRecapitulatif because that method reads its width.
void g1f_FrmCpteResChaSal::disposerNomPropre()
{
    Label1->setText(QStringLiteral("Nom propre"));
    Label4->show();
    Frame4->hide();
    Frame5->resize(largeurPour(4) - 20, Frame5->height());
    placerRecapitulatif();
    setFixedSize(largeurPour(4), height());
    Graphique::CentrerFenetre(this);
}

// The summary's row from its right end: "Valider", the "€", the total, and the caption of the
// total just before it, so that the narrower dialog of a sole proprietorship keeps them apart.
void g1f_FrmCpteResChaSal::placerRecapitulatif()
{
    Command8->move(Frame5->width() - 124, Command8->y());
    m_euroRecap->move(Command8->x() - 10 - m_euroRecap->width(), m_euroRecap->y());
    totrec->move(m_euroRecap->x() - 4 - totrec->width(), totrec->y());
    // With five frames: Frame5 width 1004, "Valider" at 880, "€" at 854, the total at 740; the
    // caption then spans 185 to 736, right-aligned against the total.
    const int x = nbrec->geometry().right() + 12;
    Label40->setGeometry(x, Label40->y(), totrec->x() - 4 - x, Label40->height());
    Label40->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Refills a combo with managers (gerants true) or associates, keeping the selected person by id if
// they are still listed, otherwise selecting the first entry, or none when the list is empty.
void g1f_FrmCpteResChaSal::remplirListe(QComboBox *liste, bool gerants)
{
    const int choisi = liste->currentData().toInt();
    const std::vector<Personnel::Associe> l = Personnel::associes(VG.CAP_id, gerants);
    {
        // Without the blocker, every clear and add would fire currentIndexChanged and reload the
        // person's fields; the handler is called once after the block instead.
        const QSignalBlocker bloque(liste);
        liste->clear();
        for (const Personnel::Associe &a : l)
            liste->addItem(a.nom, a.id);
        const int i = liste->findData(choisi);
        liste->setCurrentIndex(i >= 0 ? i : (l.empty() ? -1 : 0));
    }
    // The prompt, combo, field, button and status of a frame are shown only when someone is
    // listed.
    const bool visibles = !l.empty();
    if (gerants) {
        for (QWidget *w : std::initializer_list<QWidget *>{Label6, Label7, Combo4, Text1, Command7, Label1})
            w->setVisible(visibles);
        Combo4_Click();
    } else {
        for (QWidget *w : std::initializer_list<QWidget *>{Label16, Label17, Combo1, Text4, Command3, Label9})
            w->setVisible(visibles);
        Combo1_Click();
    }
}

// Rebuilds a category's list from storage, keeping each employee's id under Qt::UserRole for
// supprimer, and redraws its four totals.
void g1f_FrmCpteResChaSal::RafraichirCategorie(int type)
{
    Categorie &c = categorie(type);
    const std::vector<Personnel::Employe> l = Personnel::employes(VG.PJT_id, type);
    const Personnel::Totaux t = Personnel::totauxEmployes(VG.PJT_id, type);
    c.liste->clear();
    for (const Personnel::Employe &e : l) {
        auto *item = new QListWidgetItem(Personnel::texteListe(e), c.liste);
        item->setData(Qt::UserRole, e.id);
    }
    for (QWidget *w : c.actifsSiLignes)
        w->setEnabled(!l.empty());
    c.nombre->setText(QString::number(t.nombre));
    c.brut->setText(general(t.brut));
    c.charges->setText(general(t.charges));
    c.total->setText(general(t.total()));
}

// Both the managers' and the associates' frames come from one recapitulatif, which also depends on
// EstSociete.
void g1f_FrmCpteResChaSal::CalculerDirigeants()
{
    const Personnel::Recapitulatif r = Personnel::recapitulatif(VG.PJT_id, VG.CAP_id, EstSociete);
    nbdir->setText(QString::number(r.dirigeants.nombre));
    salbrutdir->setText(general(r.dirigeants.brut));
    chasocdir->setText(general(r.dirigeants.charges));
    totdir->setText(general(r.dirigeants.total()));
    nbrass->setText(QString::number(r.associes.nombre));
    salbrutass->setText(general(r.associes.brut));
    chasocass->setText(general(r.associes.charges));
    totass->setText(general(r.associes.total()));
}

// Recomputes the whole recapitulatif just for the head count and the overall total.
void g1f_FrmCpteResChaSal::CalculerRecapitulatif()
{
    const Personnel::Recapitulatif r = Personnel::recapitulatif(VG.PJT_id, VG.CAP_id, EstSociete);
    nbrec->setText(QString::number(r.effectif()));
    totrec->setText(general(r.total()));
}

// Checks the typed salary (and the rate for a subsidised contract) with lireSaisie. A refusal
// shows its message and marks the field at fault; otherwise the employee is stored and the entry
// fields are cleared.
void g1f_FrmCpteResChaSal::ajouter(int type)
{
    if (!m_lu)
        return;
    Categorie &c = categorie(type);
    const Personnel::Saisie s = Personnel::lireSaisie(type, c.salaire->text(), c.taux ? c.taux->text() : QString());
    QLineEdit *fautive = nullptr;
    switch (s.refus) {
    case Personnel::Saisie::Aucun:
        break;
    case Personnel::Saisie::SalaireVide:
        Messages::information(this, TitreDefaut, QStringLiteral("Le champs 'salaire' doit être renseigné"));
        fautive = c.salaire;
        break;
    case Personnel::Saisie::SalaireInvalide:
        Messages::information(this, QStringLiteral("Attention !"),
                              QStringLiteral("« %1 » n'est pas un salaire valide. Entrez un montant en euros, par "
                                             "exemple 24000 ou 1850,50.")
                                  .arg(c.salaire->text()),
                              Messages::Icone::Avertissement);
        fautive = c.salaire;
        break;
    case Personnel::Saisie::TauxVide:
        Messages::information(this, TitreDefaut,
                              QStringLiteral("Le champs 'taux' doit être renseigné : entrez le taux des charges "
                                             "patronales du contrat aidé, en %."));
        fautive = c.taux;
        break;
    case Personnel::Saisie::TauxInvalide:
        Messages::information(this, QStringLiteral("Attention !"),
                              QStringLiteral("« %1 » n'est pas un taux valide. Entrez un pourcentage, par exemple 10 "
                                             "ou 12,5.")
                                  .arg(c.taux->text()),
                              Messages::Icone::Avertissement);
        fautive = c.taux;
        break;
    }
    // Runs even after a refusal, so the list and totals are redrawn from storage either way.
    Action::executer(this, [&] {
        if (!fautive) {
            Personnel::ajouter(VG.PJT_id, type, c.nom->text(), s.salaire, s.taux);
            c.nom->clear();
            c.salaire->clear();
            if (c.taux)
                c.taux->clear();
        }
        RafraichirCategorie(type);
        CalculerRecapitulatif();
    });
    // The field at fault gets focus with its text selected for retyping; after a success focus
    // goes back to the name for the next entry.
    if (fautive) {
        fautive->setFocus();
        fautive->selectAll();
    } else {
        c.nom->setFocus();
    }
}

// Deletes the selected employee of a category, by the id stored in its list item.
void g1f_FrmCpteResChaSal::supprimer(int type)
{
    if (!m_lu)
        return;
    Categorie &c = categorie(type);
    QListWidgetItem *item = c.liste->currentItem();
    // Nothing selected: nothing to delete.
    if (!item || !item->isSelected())
        return;
    const int id = item->data(Qt::UserRole).toInt();
    // Kept so the selection stays at the same position: deleting row 2 of 3 leaves 2 rows, and row
    // min(2, 1) = 1 gets selected.
    const int rang = c.liste->currentRow();
    Action::executer(this, [&] {
        Personnel::supprimer(VG.PJT_id, type, id);
        RafraichirCategorie(type);
        CalculerRecapitulatif();
    });
    if (c.liste->count() > 0)
        c.liste->setCurrentRow(std::min(rang, c.liste->count() - 1));
}

// Fills the status label and the drawing field from the selected person. They are cleared first,
// so having no selection, or an id not found, leaves them empty.
void g1f_FrmCpteResChaSal::montrerAssocie(QComboBox *liste, QLabel *statut, QLineEdit *prelevement)
{
    statut->clear();
    prelevement->clear();
    if (liste->currentIndex() < 0)
        return;
    Action::executer(this, [&] {
        if (const std::optional<Personnel::Associe> a = Personnel::associe(VG.CAP_id, liste->currentData().toInt())) {
            statut->setText(a->majoritaire() ? QStringLiteral("majoritaire") : QStringLiteral("minoritaire"));
            prelevement->setText(Nombres::saisie(a->remuneration));
        }
    });
}

void g1f_FrmCpteResChaSal::Combo4_Click() { montrerAssocie(Combo4, Label1, Text1); }
void g1f_FrmCpteResChaSal::Combo1_Click() { montrerAssocie(Combo1, Label9, Text4); }

// Reads the typed drawing. A refusal keeps the text selected and stores nothing; a valid amount is
// stored for the selected person, then that combo is refilled and the totals recomputed.
void g1f_FrmCpteResChaSal::enregistrerPrelevement(QComboBox *liste, QLineEdit *prelevement, const QString &qui)
{
    if (!m_lu || liste->currentIndex() < 0)
        return;
    const std::optional<Currency> p = Personnel::lirePrelevement(prelevement->text());
    if (!p) {
        Messages::information(this, QStringLiteral("Attention !"),
                              QStringLiteral("« %1 » n'est pas un montant valide (prélèvement annuel de %2). Entrez un "
                                             "montant en euros, par exemple 24000 ou 1850,50.")
                                  .arg(prelevement->text(), qui),
                              Messages::Icone::Avertissement);
        prelevement->setFocus();
        prelevement->selectAll();
        return;
    }
    Action::executer(this, [&] {
        Personnel::enregistrerPrelevement(VG.CAP_id, liste->currentData().toInt(), *p);
        // Refilling by id keeps the same person selected, and the handler it calls shows the
        // stored amount again.
        remplirListe(liste, liste == Combo4);
        CalculerDirigeants();
        CalculerRecapitulatif();
    });
}

// qui is the displayed name of the selected person, used in the refusal message.
void g1f_FrmCpteResChaSal::Command7_Click() { enregistrerPrelevement(Combo4, Text1, Combo4->currentText()); }
void g1f_FrmCpteResChaSal::Command3_Click() { enregistrerPrelevement(Combo1, Text4, Combo1->currentText()); }

// Stores the yearly staff total as the year-1 charge. Only when that succeeds is the total shown,
// totalEnregistre emitted and the dialog accepted; otherwise it stays open.
void g1f_FrmCpteResChaSal::Command8_Click()
{
    if (!m_lu)
        return;
    Currency total;
    if (Action::executer(this, [&] {
            total = Personnel::enregistrerTotal(VG.PJT_id, VG.CAP_id, VG.CDR_id, EstSociete);
        })) {
        totrec->setText(general(total));
        emit totalEnregistre();
        accept();
    }
}

// Opens the ACCRE window once and raises it on later clicks. With WA_DeleteOnClose the QPointer
// goes null when the window closes, so the next click builds it again.
void g1f_FrmCpteResChaSal::Label2_Click()
{
    // Beside this dialog, which stays usable.
    if (!m_accre) {
        m_accre = new g1i_FrmCpteResChaACCRE(this);
        m_accre->setAttribute(Qt::WA_DeleteOnClose);
        m_accre->setWindowModality(Qt::NonModal);
        m_accre->adjustSize();
        Graphique::TenirDansEcran(m_accre);
        m_accre->show();
        Graphique::CentrerFenetre(m_accre);
    }
    m_accre->show();
    m_accre->raise();
    m_accre->activateWindow();
}

// A second click only raises the window that is open. The QPointer empties when the window is
// deleted on close, so it can then be opened again.
void g1f_FrmCpteResChaSal::LblContAid_Click()
{
    // Over this dialog, which waits for it to close.
    if (m_contrats) {
        m_contrats->raise();
        return;
    }
    m_contrats = new g1g_FrmCpteResContAid(this);
    m_contrats->setAttribute(Qt::WA_DeleteOnClose);
    m_contrats->setWindowModality(Qt::WindowModal);
    Graphique::TenirDansEcran(m_contrats);
    // Placed before it is shown, so that the window manager puts its frame there.
    m_contrats->placer();
    m_contrats->show();
}
