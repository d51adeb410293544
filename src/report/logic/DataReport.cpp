/*
 * Builds and fills the four fixed pages of the dossier: a cover, the entrepreneur's profile, the
 * company's profile and the opening balance sheet. Each page has a layout method that returns a
 * Page of named labels placed in its bands, and an Imprimer method that first rebuilds its page
 * from that layout, so nothing from an earlier fill remains, then writes into the labels what it
 * reads for the current project, user and balance sheet (VG.PJT_id, VG.UTI_id, VG.BIL_id). remplir
 * runs the four fills and hands out pointers to the pages kept as members. On the profile pages
 * and the later liabilities a database failure leaves labels as laid out, unless the file is
 * damaged or lost, when it is thrown on.
 */
#include "report/logic/DataReport.h"
#include "balance/logic/ActifTotaux.h"
#include "balance/logic/Emprunt.h"
#include "balance/logic/Passif.h"
#include "balance/logic/PassifFournisseur.h"
#include "core/Dates.h"
#include "profile/logic/Champ.h"
#include "profile/logic/Profil.h"
#include "storage/Base.h"
#include "storage/VG.h"

#include <functional>

using namespace Rapport;

namespace {

// Type sizes of the dossier.
constexpr double PointsTitre = 21.75;
// Sizes in points passed to each label; the layouts below give positions and sizes in millimetres.
constexpr double PointsGarde = 12;
constexpr double PointsSociete = 20.25;
constexpr double PointsProfil = 9.75;
constexpr double PointsColonne = 18;
constexpr double PointsBilan = 8.25;
constexpr double PointsConclusion = 9.75;

// The title of a page in its report header, centred over a rule.
void titre(Page &p, const QString &nom, const QString &texte)
{
    // The title box is 12 mm high, its rule lies at 15 mm and the band is 22 mm, leaving 7 mm
    // under the rule.
    p.ajouter(Section4, libelle(nom, texte, QRectF(0, 0, Page::Largeur, 12), PointsTitre, true, Alignement::Centre));
    p.tracer(Section4, QLineF(0, 15, Page::Largeur, 15), 0.5);
    p.hauteur(Section4, 22);
}

// A profile page's rows: the fixed caption on the left, its value label on the right.
void lignesProfil(Page &p, const QList<std::pair<QString, QString>> &lignes)
{
    // Rows every 10 mm from 4 mm down; the value starts at 66 mm, 4 mm right of the 62 mm caption.
    constexpr double Haut = 4, Pas = 10, LargeurLegende = 62, XValeur = 66;
    double y = Haut;
    int n = 1;
    for (const auto &[legende, nom] : lignes) {
        p.ajouter(
            Section1,
            libelle(QStringLiteral("Label%1").arg(n++), legende, QRectF(0, y, LargeurLegende, 6), PointsProfil, true));
        // The value label keeps the given name and starts empty until an Imprimer method writes
        // it.
        p.ajouter(Section1, libelle(nom, QString(), QRectF(XValeur, y, Page::Largeur - XValeur, 6), PointsProfil));
        y += Pas;
    }
    // The band ends after the last row: 4 + 10 × rows, so 114 mm for eleven rows and 84 mm for
    // eight.
    p.hauteur(Section1, y);
}

// A null value reads as an empty string.
QString texteDe(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }

// The placeholder of the lists that nothing was chosen from.
bool estChoix(const QString &texte) { return texte.trimmed() == QStringLiteral("Choix:"); }

// A failure that leaves a label as it was: anything but a file that can no longer be read (the
// engine found it damaged, or it was moved or replaced), which would print a dossier of blanks
// and wrong totals as if all were well.
void siLibelleSeulement(const ErreurSql &e)
{
    // Returns for any other failure, and the caller carries on with the label unchanged.
    if (Base::estEndommagement(e) || Base::fichierEndommage() || Base::fichierPerdu())
        throw e;
}

// Runs one assignment of a profile page; a database failure leaves its label as it was.
void ignorerErreur(const std::function<void()> &affectation)
{
    try {
        affectation();
    } catch (const ErreurSql &e) {
        siLibelleSeulement(e);
    }
}

} // namespace

// The members hold the empty layouts before any fill.
DataReport::DataReport() : a_PageGarde(pageGarde()), b_Qui1(qui1()), b_Qui2(qui2()), c_Bilan(bilan()) {}

// ---------------------------------------------------------------------------------------------
// Layouts (millimetres within the printable area, 170 x 257)

Page DataReport::pageGarde()
{
    Page p(QStringLiteral("a_PageGarde"), QStringLiteral("Page de garde"));
    // Gives the label the name of the fixed label it follows, kept in its `suit` field.
    auto suivant = [](Libelle l, const QString &ancre) {
        l.suit = ancre;
        return l;
    };
    // Two lines at 0 and 7 mm, a rule at 16 mm and a band of 20 mm.
    p.ajouter(Section2, libelle(QStringLiteral("Label1"), QStringLiteral("Projet "), QRectF(0, 0, 20, 6), PointsGarde));
    p.ajouter(Section2,
              suivant(libelle(QStringLiteral("PJT_nom"), QString(), QRectF(0, 0, Page::Largeur, 6), PointsGarde, true),
                      QStringLiteral("Label1")));
    p.ajouter(Section2,
              libelle(QStringLiteral("Label2"), QStringLiteral("créé le "), QRectF(0, 7, 20, 6), PointsGarde));
    p.ajouter(Section2,
              suivant(libelle(QStringLiteral("PJT_date"), QString(), QRectF(0, 7, 60, 6), PointsGarde),
                      QStringLiteral("Label2")));
    p.tracer(Section2, QLineF(0, 16, Page::Largeur, 16));
    p.hauteur(Section2, 20);

    // Company name at 75 mm, a rule at 93 mm from 45 to 125 mm (Page::Largeur − 45), the activity
    // at 99 mm; the detail band is 215 mm.
    p.ajouter(Section1,
              libelle(QStringLiteral("PJT_nom_societe"), QString(), QRectF(0, 75, Page::Largeur, 12), PointsSociete,
                      true, Alignement::Centre));
    p.tracer(Section1, QLineF(45, 93, Page::Largeur - 45, 93), 0.5);
    p.ajouter(Section1,
              libelle(QStringLiteral("PJT_activite"), QString(), QRectF(15, 99, Page::Largeur - 30, 6), PointsGarde,
                      false, Alignement::Centre));
    p.hauteur(Section1, 215);

    // The signature starts at 105 mm; both the first name and the name follow Label5, the name a
    // line lower at 10 mm.
    constexpr double XPar = 105;
    p.ajouter(Section3, libelle(QStringLiteral("Label5"), QStringLiteral("par "), QRectF(XPar, 4, 12, 6), PointsGarde));
    p.ajouter(
        Section3,
        suivant(libelle(QStringLiteral("UTI_prenom"), QString(), QRectF(XPar, 4, Page::Largeur - XPar, 6), PointsGarde),
                QStringLiteral("Label5")));
    p.ajouter(
        Section3,
        suivant(libelle(QStringLiteral("UTI_nom"), QString(), QRectF(XPar, 10, Page::Largeur - XPar, 6), PointsGarde),
                QStringLiteral("Label5")));
    // The three bands add up to 20 + 215 + 20 = 255 mm.
    p.hauteur(Section3, 20);
    return p;
}

Page DataReport::qui1()
{
    Page p(QStringLiteral("b_Qui1"), QStringLiteral("L'entrepreneur"));
    // The title is the page's label Label13; the profile rows are named Label1 to Label11 below.
    titre(p, QStringLiteral("Label13"), QStringLiteral("Profil de l'entrepreneur"));
    lignesProfil(p,
                 {{QStringLiteral("Nom"), QStringLiteral("LblNom")},
                  {QStringLiteral("Prénom"), QStringLiteral("LblPrenom")},
                  {QStringLiteral("Âge"), QStringLiteral("LblAge")},
                  {QStringLiteral("Sexe"), QStringLiteral("LblSexe")},
                  {QStringLiteral("Situation professionnelle"), QStringLiteral("LblSituation")},
                  {QStringLiteral("Adresse"), QStringLiteral("LblAdresse")},
                  {QStringLiteral("Code postal"), QStringLiteral("LblCodePostal")},
                  {QStringLiteral("Ville"), QStringLiteral("LblVille")},
                  {QStringLiteral("Bac +"), QStringLiteral("LblBac")},
                  {QStringLiteral("Formation"), QStringLiteral("LblFormation")},
                  {QStringLiteral("Expérience professionnelle"), QStringLiteral("LblExperience")}});
    return p;
}

Page DataReport::qui2()
{
    Page p(QStringLiteral("b_Qui2"), QStringLiteral("L'entreprise"));
    // The title is Label10, and the eight rows give a band of 84 mm.
    titre(p, QStringLiteral("Label10"), QStringLiteral("Profil de l'entreprise"));
    lignesProfil(p,
                 {{QStringLiteral("Nom"), QStringLiteral("LblNom")},
                  {QStringLiteral("Date"), QStringLiteral("LblDate")},
                  {QStringLiteral("Forme juridique"), QStringLiteral("LblForme")},
                  {QStringLiteral("Objet social"), QStringLiteral("LblObjet")},
                  {QStringLiteral("Activité"), QStringLiteral("LblActivite")},
                  {QStringLiteral("Adresse"), QStringLiteral("LblAdresse")},
                  {QStringLiteral("Code postal"), QStringLiteral("LblCodePostal")},
                  {QStringLiteral("Ville"), QStringLiteral("LblVille")}});
    return p;
}

Page DataReport::bilan()
{
    Page p(QStringLiteral("c_Bilan"), QStringLiteral("Bilan prévisionnel"));
    titre(p, QStringLiteral("Label4"), QStringLiteral("Bilan prévisionnel de départ"));

    // Two columns of 82 mm around a rule at 85 mm: captions, amounts ending at a common right
    // edge, then their "€".
    constexpr double Milieu = Page::Largeur / 2, LargeurColonne = 82, LargeurMontant = 32, LargeurEuro = 5;
    // Rows are 5 mm high, most set 7 mm apart.
    constexpr double HautLigne = 5;
    // Fixed labels are numbered in the order they are created, from Label5.
    int n = 5; // fixed labels after the title Label4
    auto fixe = [&](const QString &texte, QRectF cadre, double points, bool gras = false,
                    Alignement a = Alignement::Gauche) {
        p.ajouter(Section1, libelle(QStringLiteral("Label%1").arg(n++), texte, cadre, points, gras, a));
    };
    // One row of a column starting at x0: its caption (indented unless a heading), its amount and
    // the "€" after it.
    auto ligne = [&](double x0, double y, const QString &legende, const QString &nom, bool euro = true,
                     bool gras = false) {
        // For the assets column at 0: the € at 77 mm, the amount from 44 to 76 mm, the caption
        // from 6 to 44 mm. For the liabilities column at 88: the € at 160, the amount from 127,
        // the caption from 94 to 127 mm.
        const double xEuro = x0 + LargeurColonne - LargeurEuro;
        const double xMontant = xEuro - 1 - LargeurMontant;
        // An empty caption places the amount on the line of a heading, as for Stock, Trésorerie
        // and the totals.
        if (!legende.isEmpty())
            fixe(legende, QRectF(x0 + 6, y, xMontant - x0 - 6, HautLigne), PointsBilan, gras);
        // Amounts start as "0" and are aligned on their decimal comma, so the column lines up
        // whatever the number of digits.
        p.ajouter(Section1,
                  libelle(nom, QStringLiteral("0"), QRectF(xMontant, y, LargeurMontant, HautLigne), PointsBilan, gras,
                          Alignement::Decimale));
        if (euro)
            fixe(QStringLiteral("€"), QRectF(xEuro, y, LargeurEuro, HautLigne), PointsBilan, gras);
    };
    auto rubrique = [&](double x0, double y, const QString &texte) {
        fixe(texte, QRectF(x0 + 1, y, LargeurColonne - 1, HautLigne), PointsBilan, true);
    };

    // The liabilities column starts at 170 − 82 = 88 mm.
    constexpr double XActif = 0, XPassif = Page::Largeur - LargeurColonne;
    fixe(QStringLiteral("ACTIF"), QRectF(XActif, 0, LargeurColonne, 9), PointsColonne, true, Alignement::Centre);
    fixe(QStringLiteral("PASSIF"), QRectF(XPassif, 0, LargeurColonne, 9), PointsColonne, true, Alignement::Centre);
    p.tracer(Section1, QLineF(0, 12, Page::Largeur, 12), 0.5);

    rubrique(XActif, 17, QStringLiteral("Immobilisations"));
    ligne(XActif, 24, QStringLiteral("Incorporelles"), QStringLiteral("IMO_inc_txt"));
    ligne(XActif, 31, QStringLiteral("Corporelles"), QStringLiteral("IMO_cor_txt"));
    ligne(XActif, 38, QStringLiteral("Financières"), QStringLiteral("IMO_fin_txt"), false);
    rubrique(XActif, 47, QStringLiteral("Stock"));
    ligne(XActif, 47, QString(), QStringLiteral("STK_ht_txt"));
    rubrique(XActif, 56, QStringLiteral("TVA déductibles"));
    ligne(XActif, 63, QStringLiteral("Sur immobilisations"), QStringLiteral("TVA_imo"));
    ligne(XActif, 70, QStringLiteral("Sur biens et services"), QStringLiteral("TVA_biens"));
    rubrique(XActif, 79, QStringLiteral("Trésorerie"));
    ligne(XActif, 79, QString(), QStringLiteral("TRS_txt"));

    rubrique(XPassif, 17, QStringLiteral("Capitaux propres"));
    ligne(XPassif, 24, QStringLiteral("Capital"), QStringLiteral("LblMontantK1"));
    rubrique(XPassif, 33, QStringLiteral("Dettes"));
    ligne(XPassif, 40, QStringLiteral("Aides remboursables"), QStringLiteral("LblMontantSub"));
    ligne(XPassif, 47, QStringLiteral("Montant des emprunts"), QStringLiteral("LblMontantEmp"));
    ligne(XPassif, 54, QStringLiteral("Dettes fournisseurs"), QStringLiteral("LblMontantFourn"));
    ligne(XPassif, 61, QStringLiteral("CCA"), QStringLiteral("LblMontantCCA"));

    // A rule at 89 mm over the totals; the middle rule at 85 mm runs from the top rule at 12 mm
    // down to 99 mm, past the totals row.
    p.tracer(Section1, QLineF(0, 89, Page::Largeur, 89), 0.5);
    rubrique(XActif, 92, QStringLiteral("Total général"));
    ligne(XActif, 92, QString(), QStringLiteral("Total_txt1"), true, true);
    rubrique(XPassif, 92, QStringLiteral("Total général"));
    ligne(XPassif, 92, QString(), QStringLiteral("LblTotalPassif"), true, true);
    p.tracer(Section1, QLineF(Milieu, 12, Milieu, 99), 0.5);

    fixe(QStringLiteral("Conclusion"), QRectF(0, 112, Page::Largeur, 6), PointsConclusion, true, Alignement::Centre);
    // Each amount box of the conclusion is 40 mm wide and ends at 35 + 100 − 5 − 1 = 129 mm, with
    // its € from 130 mm.
    constexpr double XConclusion = 35, LargeurConclusion = 100;
    for (const auto &[y, legende, nom] :
         {std::tuple{121.0, QStringLiteral("Somme de l'actif"), QStringLiteral("Total_txt2")},
          std::tuple{128.0, QStringLiteral("Somme du passif"), QStringLiteral("LblSommePassif")}}) {
        fixe(legende, QRectF(XConclusion, y, 50, 6), PointsConclusion);
        p.ajouter(Section1,
                  libelle(nom, QStringLiteral("0"),
                          QRectF(XConclusion + LargeurConclusion - LargeurEuro - 1 - 40, y, 40, 6), PointsConclusion,
                          false, Alignement::Decimale));
        fixe(QStringLiteral("€"), QRectF(XConclusion + LargeurConclusion - LargeurEuro, y, LargeurEuro, 6),
             PointsConclusion);
    }

    // Working labels: the two kinds of stock, never shown.
    for (const QString &nom : {QStringLiteral("STK_ht_txt1"), QStringLiteral("STK_ht_txt2")}) {
        // Hidden labels hold figures that ImprimerBilan writes but the totals do not add.
        Libelle l = libelle(nom, QStringLiteral("0"), QRectF(0, 0, 30, 5), PointsBilan);
        l.visible = false;
        p.ajouter(Section1, l);
    }
    // The detail band is 136 mm, just under the conclusion's last row at 128 + 6 = 134 mm.
    p.hauteur(Section1, 136);
    return p;
}

// ---------------------------------------------------------------------------------------------
// Filling

void DataReport::ImprimerBilan()
{
    // Rebuilt first so that every amount starts again from its laid-out "0".
    c_Bilan = bilan();
    Page &p = c_Bilan;
    const QString s1 = QString::fromLatin1(Section1);

    // Assets, as the assets summary adds them, every figure kept whole.
    const Actif::Totaux t = Actif::RemplirTotaux(VG.BIL_id, Actif::Libelles::SansFormat);
    const std::pair<const char *, Currency> actif[] = {
        {"IMO_inc_txt", t.IMO_inc_txt}, {"IMO_cor_txt", t.IMO_cor_txt}, {"IMO_fin_txt", t.IMO_fin_txt},
        {"STK_ht_txt", t.STK_ht_txt},   {"STK_ht_txt1", t.STK_ht_txt1}, {"STK_ht_txt2", t.STK_ht_txt2},
        {"TVA_imo", t.TVA_imo},         {"TVA_biens", t.TVA_biens},     {"TRS_txt", t.TRS_txt},
    };
    for (const auto &[nom, montant] : actif)
        p.definir(s1, QString::fromLatin1(nom), montant);
    Currency totalActif;
    // The total adds the seven amounts shown, read back from the labels, and leaves out the two
    // hidden stock labels.
    for (const char *nom :
         {"IMO_inc_txt", "IMO_cor_txt", "IMO_fin_txt", "STK_ht_txt", "TVA_imo", "TRS_txt", "TVA_biens"})
        totalActif += p.montant(s1, QString::fromLatin1(nom));
    p.definir(s1, QStringLiteral("Total_txt1"), totalActif);
    // The conclusion shows the same caption as the asset total, copied from its label.
    p.definir(s1, QStringLiteral("Total_txt2"), p.legende(s1, QStringLiteral("Total_txt1")));

    // Liabilities. The capital of the first year is read like the assets (a failure is thrown);
    // after it, a figure that cannot be read stays at 0, and the total adds what was written.
    const int BIL_id = VG.BIL_id;
    // Year k's figure of one kind of capital, or nothing when there is no row for it.
    auto annee = [BIL_id](int TCA_id, int k) -> std::optional<Currency> {
        if (const auto l = Passif::lireCapital(BIL_id, TCA_id))
            return l->annee[k];
        return std::nullopt;
    };
    // No row for the capital leaves LblMontantK1 at its "0".
    if (const std::optional<Currency> k1 = annee(Passif::CapitalPersonnel, 0))
        p.definir(s1, QStringLiteral("LblMontantK1"), *k1);
    // Writes a figure only when one was read; an ErreurSql is swallowed unless siLibelleSeulement
    // throws it again.
    auto passif = [&](const char *nom, const std::function<std::optional<Currency>()> &lire) {
        try {
            if (const std::optional<Currency> m = lire())
                p.definir(s1, QString::fromLatin1(nom), *m);
        } catch (const ErreurSql &e) {
            siLibelleSeulement(e);
        }
    };
    passif("LblMontantCCA", [&] { return annee(Passif::ComptesCourants, 3); });
    passif("LblMontantSub", [&] { return annee(Passif::Subventions, 3); });
    passif("LblMontantEmp", [&] { return std::optional(Emprunt::totalEmprunte(BIL_id)); });
    passif("LblMontantFourn", [&] { return std::optional(PassifFournisseur::totalDettes(BIL_id)); });
    Currency totalPassif;
    // Each liability is read back from its label, so a figure left unwritten adds its "0": if the
    // loans cannot be read, the total is the other four.
    for (const char *nom : {"LblMontantK1", "LblMontantSub", "LblMontantEmp", "LblMontantFourn", "LblMontantCCA"})
        totalPassif += p.montant(s1, QString::fromLatin1(nom));
    p.definir(s1, QStringLiteral("LblTotalPassif"), totalPassif);
    // The conclusion shows the liability total's caption, copied from its label.
    p.definir(s1, QStringLiteral("LblSommePassif"), p.legende(s1, QStringLiteral("LblTotalPassif")));
}

void DataReport::ImprimerQui2()
{
    b_Qui2 = qui2();
    Page &p = b_Qui2;
    const QString s1 = QString::fromLatin1(Section1);
    // The query and every assignment share one guard: a failure stops at that point and keeps what
    // was written before it.
    ignorerErreur([&] {
        QSqlQuery q = Sql::executer(
            QStringLiteral("SELECT PJT_nom_societe, PJT_date_societe, PJT_forme, PJT_objet_social, PJT_activite, "
                           "PJT_adresse1, PJT_cp, PJT_ville FROM projet WHERE PJT_id = ?;"),
            {VG.PJT_id});
        // With no project row every label stays empty.
        if (!q.next())
            return;
        p.definir(s1, QStringLiteral("LblNom"), texteDe(q.value(0)));
        p.definir(s1, QStringLiteral("LblDate"), Dates::texte(Base::date(q.value(1))));
        const QString forme = texteDe(q.value(2));
        // The "Choix:" placeholder means nothing was chosen and is shown as empty.
        p.definir(s1, QStringLiteral("LblForme"), estChoix(forme) ? QString() : forme);
        // One activity a line, in the order of the four characters of the code.
        const QString code = texteDe(q.value(3));
        const QString activites[4] = {QStringLiteral("Artisanal"), QStringLiteral("Commercial"),
                                      QStringLiteral("Industriel"), QStringLiteral("Profession libérale")};
        QString objet;
        // A code "0101" gives "Commercial\nProfession libérale"; a code shorter than four
        // characters counts its missing places as not chosen.
        for (int i = 0; i < 4; ++i)
            if (i < code.size() && code[i] == QLatin1Char('1'))
                objet += activites[i] + (i < 3 ? QStringLiteral("\n") : QString());
        p.definir(s1, QStringLiteral("LblObjet"), objet);
        p.definir(s1, QStringLiteral("LblActivite"), texteDe(q.value(4)));
        p.definir(s1, QStringLiteral("LblAdresse"), texteDe(q.value(5)));
        p.definir(s1, QStringLiteral("LblCodePostal"), Champ::texteCodePostal(q.value(6)));
        p.definir(s1, QStringLiteral("LblVille"), texteDe(q.value(7)));
    });
}

void DataReport::ImprimerQui1()
{
    b_Qui1 = qui1();
    Page &p = b_Qui1;
    const QString s1 = QString::fromLatin1(Section1);
    std::optional<Profil::Fiche> f;
    // A failure, like a missing profile, leaves the page as laid out.
    ignorerErreur([&] { f = Profil::lire(VG.UTI_id); });
    if (!f)
        return;
    // "h" and "f" give the words shown; any other value gives an empty label.
    const QString sexe = f->sexe == QStringLiteral("h") ? QStringLiteral("masculin")
        : f->sexe == QStringLiteral("f")                ? QStringLiteral("féminin")
                                                        : QString();
    const std::pair<const char *, QString> valeurs[] = {
        {"LblNom", f->nom},
        {"LblPrenom", f->prenom},
        {"LblAge", f->age},
        {"LblSexe", sexe},
        {"LblSituation", estChoix(f->situation) ? QString() : f->situation},
        {"LblAdresse", f->adresse},
        {"LblCodePostal", f->cp},
        {"LblVille", f->ville},
        {"LblBac", f->bac},
        {"LblFormation", f->formation},
        {"LblExperience", f->experience},
    };
    for (const auto &[nom, texte] : valeurs)
        p.definir(s1, QString::fromLatin1(nom), texte);
}

void DataReport::ImprimerPageGarde()
{
    a_PageGarde = pageGarde();
    Page &p = a_PageGarde;
    const QString s1 = QString::fromLatin1(Section1), s2 = QString::fromLatin1(Section2),
                  s3 = QString::fromLatin1(Section3);
    QSqlQuery q = Sql::executer(
        QStringLiteral(
            "SELECT PJT_nom_projet, PJT_date_projet, PJT_nom_societe, PJT_activite FROM projet WHERE PJT_id = ?;"),
        {VG.PJT_id});
    // Without a project row the project's labels stay empty.
    if (q.next()) {
        p.definir(s2, QStringLiteral("PJT_nom"), texteDe(q.value(0)));
        p.definir(s2, QStringLiteral("PJT_date"), Dates::texte(Base::date(q.value(1))));
        p.definir(s1, QStringLiteral("PJT_nom_societe"), texteDe(q.value(2)));
        p.definir(s1, QStringLiteral("PJT_activite"), texteDe(q.value(3)));
    }
    // No entrepreneur before the profile is first saved (UTI_id 0): no row, the names stay empty.
    QSqlQuery u =
        Sql::executer(QStringLiteral("SELECT UTI_nom, UTI_prenom FROM utilisateur WHERE UTI_id = ?;"), {VG.UTI_id});
    if (u.next()) {
        p.definir(s3, QStringLiteral("UTI_nom"), texteDe(u.value(0)));
        p.definir(s3, QStringLiteral("UTI_prenom"), texteDe(u.value(1)));
    }
}

QList<const Page *> DataReport::remplir()
{
    // The pointers are to members: they stay valid while this DataReport lives and see the next
    // fill, which rebuilds each page.
    ImprimerBilan();
    ImprimerQui2();
    ImprimerQui1();
    ImprimerPageGarde();
    return {&c_Bilan, &b_Qui2, &b_Qui1, &a_PageGarde};
}

QString DataReport::nomSimulation()
{
    // A missing row or null name gives an empty string.
    const QVariant nom =
        Sql::valeur(QStringLiteral("SELECT PJT_nom_projet FROM projet WHERE PJT_id = ?;"), {VG.PJT_id});
    return nom.isNull() ? QString() : nom.toString();
}
