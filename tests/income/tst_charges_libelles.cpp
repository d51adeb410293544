// The words of step 6 and of its dialogs, control by control: the program's own captions are kept
// letter for letter (the users' printed guide quotes them), blanks and all; "&&" in a frame title
// shows one "&".
#include "income/g1a_FrmCpteResCha.h"
#include "income/g1b_FrmCpteResChaFou.h"
#include "income/g1c_FrmCpteResChaServ.h"
#include "income/g1d_FrmCpteResChaImp.h"
#include "income/g1e_FrmCpteResDotAmo.h"
#include "income/g1j_FrmCpteResChaAmo.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <memory>

namespace {

// The caption of a control as the user sees it.
QString texteDe(const QWidget *racine, const QString &nom)
{
    // The root is checked first because a dialog's own caption is tested by giving its object
    // name, such as "g1a_FrmCpteResCha", and findChild searches only descendants, so the dialog
    // itself would never be found.
    const QWidget *w = racine->objectName() == nom ? racine : racine->findChild<QWidget *>(nom);
    // A missing control returns a readable marker instead of a null pointer, so the row fails in
    // QCOMPARE, which prints "<absent>" against the expected caption, rather than crashing.
    if (!w)
        return QStringLiteral("<absent>");
    // The casts are tried in a fixed order (label, button, group box); any other widget falls
    // through to its window title.
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    // Only group-box titles are unescaped: a title stored as "Fournitures d'entretien && petit
    // équipement" compares equal to the expected "Fournitures d'entretien & petit équipement".
    // Label and button texts are returned as stored.
    if (const auto *g = qobject_cast<const QGroupBox *>(w))
        return QString(g->title()).replace(QStringLiteral("&&"), QStringLiteral("&"));
    // This branch serves the dialogs themselves, whose captions are window titles, for example
    // "Compte de résultat - Les Charges" for g1a.
    return w->windowTitle();
}

// Maps a short screen code to a newly built dialog of that type. An unknown code returns nullptr,
// which libelles rejects with QVERIFY. The caller owns the widget.
std::unique_ptr<QWidget> creer(const QString &ecran)
{
    if (ecran == QLatin1String("g1a"))
        return std::make_unique<g1a_FrmCpteResCha>();
    if (ecran == QLatin1String("g1b"))
        return std::make_unique<g1b_FrmCpteResChaFou>();
    if (ecran == QLatin1String("g1c"))
        return std::make_unique<g1c_FrmCpteResChaServ>();
    if (ecran == QLatin1String("g1d"))
        return std::make_unique<g1d_FrmCpteResChaImp>();
    if (ecran == QLatin1String("g1e"))
        return std::make_unique<g1e_FrmCpteResDotAmo>();
    if (ecran == QLatin1String("g1j"))
        return std::make_unique<g1j_FrmCpteResChaAmo>();
    return nullptr;
}

} // namespace

// A data-driven test: QtTest calls libelles once for each row that libelles_data adds, and names
// each failing row by screen and control.
class TstChargesLibelles : public QObject {
    Q_OBJECT
private slots:
    void libelles_data();
    void libelles();
};

void TstChargesLibelles::libelles_data()
{
    // The column names must match the QFETCH names in libelles; otherwise the fetch fails at run
    // time.
    QTest::addColumn<QString>("ecran");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("texte");
    // Row names join screen and control, for example "g1b Label3". This keeps rows distinct even
    // where two screens use the same control name. Screen and control names are ASCII, so
    // fromLatin1 is enough, while the expected text is a QString because it carries accents.
    const auto ligne = [](const char *ecran, const char *controle, const QString &texte) {
        QTest::addRow("%s %s", ecran, controle) << QString::fromLatin1(ecran) << QString::fromLatin1(controle) << texte;
    };

    // Step 6: the buttons read "Evaluer"; the loan-interest caption ends with a blank.
    for (const char *b : {"Command9", "Command8", "Command7", "Command2", "Command1"})
        ligne("g1a", b, QStringLiteral("Evaluer"));
    // Command5 is the only step-6 button that reads "Modifier" rather than "Evaluer".
    ligne("g1a", "Command5", QStringLiteral("Modifier"));
    ligne("g1a", "Label2", QStringLiteral("Achats divers"));
    ligne("g1a", "Label3", QStringLiteral("Services extérieurs"));
    ligne("g1a", "Label4", QStringLiteral("Impôts et taxes"));
    ligne("g1a", "Label5", QStringLiteral("Charges de personnel"));
    ligne("g1a", "Label15", QStringLiteral("Charges financières "));
    ligne("g1a", "Label9", QStringLiteral("Dotations aux amortissements"));
    ligne("g1a", "Label14", QStringLiteral("Impôt sur les sociétés"));
    // Label16 shows an amount: "0,00" is its caption straight after construction, with a decimal
    // comma.
    ligne("g1a", "Label16", QStringLiteral("0,00"));
    ligne("g1a", "Label18", QStringLiteral("Taux de croissance des charges fixes par an"));
    ligne("g1a", "Label25", QStringLiteral("%"));
    for (const char *u : {"Label19", "Label20", "Label21", "Label23", "Label24", "Label6", "Label22"})
        ligne("g1a", u, QStringLiteral("€ HT/an"));
    // The control name here is the dialog's own object name, so texteDe takes the root branch and
    // compares its window title.
    ligne("g1a", "g1a_FrmCpteResCha", QStringLiteral("Compte de résultat - Les Charges"));

    // Purchases. The water sample keeps its layout; its total is the sum 30,07 + 60 x 2,37.
    ligne("g1b", "g1b_FrmCpteResChaFou", QStringLiteral("Achats divers"));
    ligne("g1b", "Frame1", QStringLiteral("Eau"));
    // The expected text includes its "\n" line breaks, so any change to line layout fails the row.
    // The sample adds up: 60 x 2,37 = 142,20, and 30,07 + 142,20 = 172,27.
    ligne("g1b", "Label1",
          QStringLiteral("Eau\nL'abonnement semestriel : 28,50 € HT\nLe mètre cube d'eau potable (1000 litres) :\n"
                         "- Distribution de l'eau : 1,19 € HT\n- Collecte et traitement des eaux usées : 0,68 € HT\n"
                         "- Organismes publics : 0,49 €\nsoit : 2,37 € TTC le m3 ou 0,24 cent le litre\n"
                         "Exemple pour une consommation semestrielle de 60 m3 : 30,07 +(60 x 2,37) = 172,27 € TTC"));
    ligne("g1b", "Frame2", QStringLiteral("Electricité"));
    ligne("g1b", "Label7",
          QStringLiteral("Electricité\nLe prix dépend :\n- De l'abonnement, exemple 233 euros HT par an pour 12KWH\n"
                         "- De vos consommations, 9 centimes kwh"));
    // Frame3 is one of the group boxes whose stored title holds "&&"; the single "&" here relies
    // on the unescaping in texteDe.
    ligne("g1b", "Frame3", QStringLiteral("Fournitures d'entretien & petit équipement"));
    ligne("g1b", "Label3", QStringLiteral("Consommables"));
    ligne("g1b", "Frame4", QStringLiteral("Fournitures administratives"));
    ligne("g1b", "Label4", QStringLiteral("Documentation, papier, stylo..."));
    ligne("g1b", "Frame5", QStringLiteral("Autres matières & fournitures"));
    ligne("g1b", "Label6", QStringLiteral("Emballage, conditionnement..."));
    ligne("g1b", "Label5", QStringLiteral("Les sommes sont exprimées en euros hors taxes par an"));
    ligne("g1b", "Command6", QStringLiteral("Valider"));

    // External services: the words of the frames as the program has always had them.
    ligne("g1c", "g1c_FrmCpteResChaServ", QStringLiteral("Services extérieurs"));
    ligne("g1c", "Frame12", QStringLiteral("Sous Traitance"));
    ligne("g1c", "Frame1", QStringLiteral("Loyers de crédit-bail"));
    ligne("g1c", "Label1",
          QStringLiteral("Le crédit-bail est une technique de financement des investissements professionnels. Le chef "
                         "d'entreprise choisit un équipement et convient avec le vendeur des conditions de l'achat. Une "
                         "société de crédit-bail achète le matériel et loue celui-ci à l'utilisateur. A terme : il peut "
                         "rendre l'équipement, le racheter pour sa valeur résiduelle fixée au départ, continuer à le "
                         "louer moyennant un loyer très réduit."));
    ligne("g1c", "Frame2", QStringLiteral("Loyers & charges locatives"));
    ligne("g1c", "Frame4", QStringLiteral("Entretien"));
    ligne("g1c", "Frame3", QStringLiteral("Assurances"));
    ligne("g1c", "Label3", QStringLiteral("Biens & responsabilité civile"));
    ligne("g1c", "Frame11", QStringLiteral("Documentation"));
    ligne("g1c", "Label10", QStringLiteral("Technique & générale"));
    ligne("g1c", "Label25", QStringLiteral("Montant :"));
    // The lower-case "honoraires" is the caption exactly as shown and is expected as is.
    ligne("g1c", "Frame6", QStringLiteral("honoraires"));
    ligne("g1c", "Label4", QStringLiteral("Expert comptable, avocat, cotisation syndicale, centre de gestion agréé..."));
    ligne("g1c", "Frame7", QStringLiteral("Frais publicitaire"));
    ligne("g1c", "Label6", QStringLiteral("Plaquettes, sites internet, cartes de vistes..."));
    ligne("g1c", "Frame13", QStringLiteral("Transport"));
    ligne("g1c", "Frame5", QStringLiteral("Affranchissement & téléphone"));
    ligne("g1c", "Label7",
          QStringLiteral("Poste, courtier, transporteur spécial, ADSL, téléphone fixe, téléphone portable..."));
    ligne("g1c", "Frame8", QStringLiteral("Voyage & déplacement"));
    ligne("g1c", "Frame10", QStringLiteral("Services bancaires"));
    ligne("g1c", "Label9", QStringLiteral("Ouverture compte, chéquier, CB, Assurance, services optionnels..."));
    ligne("g1c", "Label2", QStringLiteral("Les sommes sont exprimées en euros hors taxes par an"));
    ligne("g1c", "Command6", QStringLiteral("Valider"));

    // Taxes.
    ligne("g1d", "g1d_FrmCpteResChaImp", QStringLiteral("Impôts et taxes"));
    ligne("g1d", "Frame1", QStringLiteral("Taxe professionnelle"));
    ligne("g1d", "Label3",
          QStringLiteral("La taxe professionnelle est due chaque année par les personnes physiques ou morales qui "
                         "exercent en France, à titre habituel, une activité professionnelle non salariée."));
    ligne("g1d", "Label7", QStringLiteral("Les diverses exonérations prévues peuvent être de plein droit ou temporaires."));
    ligne("g1d", "Label8",
          QStringLiteral("La taxe est établie dans chaque commune où le redevable dispose de locaux ou de terrains."));
    // The expected sentence ends with a blank, which must stay for the comparison to pass.
    ligne("g1d", "Label9",
          QStringLiteral("Il est a noter que le créateur d'entreprise est exonéré du paiement de la taxe professionnelle "
                         "la première année "));
    ligne("g1d", "Frame2", QStringLiteral("Autres taxes & impôts"));
    ligne("g1d", "Label1",
          QStringLiteral("Dans le cadre du pacte de relance pour la ville et des mesures pour les jeunes entreprises "
                         "innovantes des exonérations sont possible"));
    ligne("g1d", "Label4", QStringLiteral("Impôts et taxes"));
    // The taxes dialog says "euros par an" without "hors taxes", unlike the purchases and services
    // dialogs; each is checked separately.
    ligne("g1d", "Label2", QStringLiteral("Les sommes sont exprimées en euros par an"));
    ligne("g1d", "Command2", QStringLiteral("Valider"));

    // Depreciation and the usual rates.
    ligne("g1e", "g1e_FrmCpteResDotAmo", QStringLiteral("Dotations aux amortissements"));
    ligne("g1e", "Label7", QStringLiteral("Dotations aux amortissements"));
    ligne("g1e", "Label8", QStringLiteral("Information sur les principaux taux d'amortissement linéaire"));
    ligne("g1e", "Command1", QStringLiteral("Valider"));
    // The dialog's window title and Label50 are compared separately, each against its own exact
    // wording.
    ligne("g1j", "g1j_FrmCpteResChaAmo", QStringLiteral("Principaux taux d'armortissement linéaire"));
    ligne("g1j", "Label50", QStringLiteral("Principaux taux d'amortissement linéaire"));
    ligne("g1j", "Label52",
          QStringLiteral("Nous indiquons ci-après les taux usuels d'amortissement les plus courants, cités par "
                         "l'administration ou admis par le conseil d'Etat :"));
}

// Runs once per data row. It builds the screen, looks up the control and compares its caption.
void TstChargesLibelles::libelles()
{
    QFETCH(QString, ecran);
    QFETCH(QString, controle);
    QFETCH(QString, texte);
    // A fresh dialog is built for each row, so no row sees another's state. The unique_ptr deletes
    // it even when a check below returns early.
    const std::unique_ptr<QWidget> w = creer(ecran);
    QVERIFY(w);
    // On a mismatch QCOMPARE prints both strings, including trailing blanks and line breaks.
    QCOMPARE(texteDe(w.get(), controle), texte);
}

// QTEST_MAIN supplies main and the application object that the widgets need. The moc include that
// follows is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstChargesLibelles)
#include "tst_charges_libelles.moc"
