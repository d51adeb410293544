/*
 * Lays out the business plan's later sections into a Composition, in the order composer calls
 * them: break-even per year, income statement, receipts, disbursements, treasury, then loan
 * schedules. composer reads the profitability data once and passes it to the first two sections;
 * the budget and loan sections read their own data from the identifiers. Each section turns
 * figures into text the way the screens do (Case::texte, Nombres::montant) and appends titles,
 * tables and notes to the Composition. With a Graphiques pointer, the break-even, income-statement
 * and treasury sections also store the chart figures and reserve a named place of fixed height
 * after their tables.
 */
#include "report/logic/PlanComplet.h"
#include "analysis/logic/Rentabilite.h"
#include "balance/logic/Emprunt.h"
#include "core/Dates.h"
#include "core/Nombres.h"
#include "treasury/logic/Budgets.h"

using Rapport::Alignement;
using Rapport::Colonne;
using Rapport::LigneTableau;
using Rapport::Tableau;

namespace PlanComplet {

QString titreSeuil() { return QStringLiteral("Seuil de rentabilité"); }
QString titreCompteResultat() { return QStringLiteral("Compte de Résultat sur 3 années"); }
QString titreEncaissements() { return QStringLiteral("Budget des encaissements"); }
QString titreDecaissements() { return QStringLiteral("Budget des décaissements"); }
QString titreTresorerie() { return QStringLiteral("Budget de trésorerie"); }
QString titreEmprunts() { return QStringLiteral("Tableaux d'amortissement des emprunts"); }

namespace {

// Captions are UTF-8 literals with accented letters, so they are decoded as UTF-8.
QString S(const char *texte) { return QString::fromUtf8(texte); }

// A table of a caption column and one column per year.
Tableau parAnnee(const QString &entete, double largeurLegende, const QStringList &annees)
{
    Tableau t;
    t.colonnes.append(Colonne{entete, largeurLegende, Alignement::Gauche});
    // The year columns share what the caption column leaves of the printable width: a 98 mm
    // caption with three years gives (170 − 98) / 3 = 24 mm each; an 80 mm caption gives 30 mm.
    const double largeur = (Rapport::Page::Largeur - largeurLegende) / annees.size();
    for (const QString &a : annees)
        t.colonnes.append(Colonne{a, largeur, Alignement::Droite});
    return t;
}

LigneTableau ligne(const QString &legende, const QStringList &montants, bool gras = false, bool traitAvant = false)
{
    LigneTableau l;
    // A row has the caption cell followed by the amounts, so three amounts make four cells,
    // matching a parAnnee table of three years.
    l.cellules = QStringList{legende} + montants;
    l.gras = gras;
    l.traitAvant = traitAvant;
    return l;
}

LigneTableau titreLigne(const QString &texte)
{
    LigneTableau l;
    // A title row carries a single cell and is marked as a title instead of holding amounts.
    l.cellules = {texte};
    l.titre = true;
    return l;
}

// Amounts as the budget grids show them.
QStringList montants(const Budgets::Annees &a)
{
    return {Nombres::montant(a[0]), Nombres::montant(a[1]), Nombres::montant(a[2])};
}

// Cells as steps 7 and 8 show them.
QStringList cases(const std::array<Rentabilite::Case, 3> &c) { return {c[0].texte(), c[1].texte(), c[2].texte()}; }

QStringList anneesBudget() { return {S("Année N"), S("Année N+1"), S("Année N+2")}; }

// Wide enough for the longest caption of step 11 on one line.
constexpr double LegendeBudget = 98;

void seuils(Rapport::Composition &c, const Rentabilite::Donnees &d, Graphiques *g)
{
    c.section(titreSeuil());
    for (int annee = 1; annee <= 3; ++annee) {
        const Rentabilite::Seuil s = Rentabilite::CalculSeuil(d, annee);
        c.sousTitre(S("Tableau differentiel : année %1").arg(annee));
        Tableau t;
        t.colonnes = {Colonne{S("Eléments"), 80, Alignement::Gauche}, Colonne{S("Montants"), 45, Alignement::Droite},
                      Colonne{S("% CA"), 45, Alignement::Droite}};
        // 100 is formatted as a Case, so the turnover's share is written like the other % cells.
        const QString cent = Rentabilite::Case::montant(Currency::fromInt(100)).texte();
        // A year without turnover has no shares, no margin and no result: those cells stay empty.
        auto part = [&](const Rentabilite::Case &k) { return s.complet ? k.texte() : QString(); };
        // Résultat is the bold row with a rule above it, closing the table.
        t.lignes = {ligne(S("Chiffre d'affaires"), {s.CA.texte(), cent}),
                    ligne(S("Coûts variables"), {s.CV.texte(), part(s.PCV)}),
                    ligne(S("Marge"), {part(s.M), part(s.PM)}),
                    ligne(S("Charges fixes"), {s.Cf.texte(), part(s.PCf)}),
                    ligne(S("Résultat"), {part(s.Res), part(s.PRes)}, true, true)};
        c.tableau(t);
        // The calculation text is printed only for a complete year, the same condition that
        // empties the share cells.
        if (s.complet) {
            c.texte(S("Calcul du seuil de rentabilité (SR) :"), true);
            c.texte(s.phrase);
        }
    }
    // The chart place comes once, after the tables of all three years, and its figures are
    // computed from the same data d.
    if (g) {
        g->pointMort = ::Graphiques::donneesPointMort(d);
        c.graphique(QString::fromLatin1(GraphiquePointMort), HauteurPointMort);
    }
}

void compteResultat(Rapport::Composition &c, const Rentabilite::Donnees &d, Graphiques *g)
{
    // Built with the growth kept for step 8, so the three columns match that screen.
    const Rentabilite::CompteResultat r = Rentabilite::etablir(d, Rentabilite::croissanceRetenue());
    const QStringList annees = {S("An 1"), S("An 2"), S("An 3")};
    // Rows with no computation behind them show 0 in each of the three years, formatted like the
    // other amounts.
    const QString zero = Nombres::montant(Currency());
    const QStringList zeros = {zero, zero, zero};
    c.section(titreCompteResultat());

    // An 80 mm caption column leaves 30 mm for each of the three years.
    Tableau ch = parAnnee(S("Charges"), 80, annees);
    ch.lignes = {titreLigne(S("Charges d'exploitation :")),
                 titreLigne(S("Achats")),
                 ligne(S("Matières premières"), cases(r.achat)),
                 ligne(S("Achats divers"), cases(r.achDiv)),
                 ligne(S("Services extérieurs"), cases(r.se)),
                 ligne(S("Autres services extérieurs"), cases(r.ase)),
                 ligne(S("Impôts et taxes"), cases(r.impT)),
                 ligne(S("Charges de personnel"), cases(r.pers)),
                 titreLigne(S("Charges financières :")),
                 ligne(S("Charges d'intèrêts"), cases(r.fi)),
                 ligne(S("Dotation aux amortissemnts"), cases(r.dap)),
                 ligne(S("Charges exceptionnelles"), zeros),
                 ligne(S("Impôt sur les sociétés"), cases(r.impSoc)),
                 ligne(S("Total Charges"), cases(r.ttlCh), true, true),
                 ligne(S("Bénéfice"), cases(r.benef)),
                 ligne(S("TOTAL"), cases(r.totInt), true, true)};
    c.tableau(ch);

    Tableau pr = parAnnee(S("Produits"), 80, annees);
    pr.lignes = {titreLigne(S("Produits d'exploitation")),
                 ligne(S("Chiffre d'affaires"), cases(r.ca)),
                 ligne(S("Subventions"), cases(r.sub)),
                 ligne(S("Produits financiers"), zeros),
                 ligne(S("Produits exceptionnels"), zeros),
                 ligne(S("Perte"), cases(r.perte)),
                 ligne(S("TOTAL"), cases(r.ttlPdt), true, true)};
    c.tableau(pr);
    // The statement's conclusion follows both the charges and the products tables.
    c.texte(r.conclusion);
    if (g) {
        g->repartition = ::Graphiques::donneesRepartition(d);
        c.graphique(QString::fromLatin1(GraphiqueCharges), HauteurCharges);
    }
}

void encaissements(Rapport::Composition &c, const Simulation::Identifiants &ids)
{
    const Budgets::Encaissements e = Budgets::encaissements(ids);
    c.section(titreEncaissements());
    // No header over the caption column: the title rows inside the table name each block.
    Tableau t = parAnnee(QString(), LegendeBudget, anneesBudget());
    t.lignes = {titreLigne(S("Budget des encaissements")), ligne(S("CA TTC"), montants(e.CA)),
                titreLigne(S("Budget des achats")), ligne(S("Coût de revient TTC"), montants(e.Cr))};
    t.lignes += {titreLigne(S("Budget des investissements")),
                ligne(S("Investissemnt TTC en cours d'exercice"), montants(e.INV)),
                ligne(S("Investissement TTC de départ"), montants(e.Inv)),
                titreLigne(S("Budget de TVA")),
                ligne(S("TVA collectée"), montants(e.TVAC)),
                ligne(S("TVA déductible"), montants(e.TVAD)),
                ligne(S("TVA à payer"), montants(e.TVAP), true, true)};
    c.tableau(t);
    // The note about undetermined purchases is added only when the receipts computation flags it.
    if (e.achatsIndetermines)
        c.texte(Budgets::texteAchatsIndetermines(), false, true);
}

void decaissements(Rapport::Composition &c, const Simulation::Identifiants &ids)
{
    const Budgets::Decaissements d = Budgets::RemplirDecaissements(ids);
    // Under the receipts when the whole table fits there.
    c.section(titreDecaissements(), false, 60);
    Tableau t = parAnnee(QString(), LegendeBudget, anneesBudget());
    t.lignes = {titreLigne(S("Budget des décaissements des charges fixes annuelles")),
                ligne(S("Total charges soumises à TVA"), montants(d.Chtva)),
                ligne(S("Total charges non soumises à TVA"), montants(d.ChNtva)),
                titreLigne(S("Budget des décaissements des emprunts, aides remboursables et comptes courants "
                             "associés")),
                ligne(S("Annuités d'emprunts"), montants(d.Emp)),
                ligne(S("Aides remboursables"), montants(d.AR)),
                ligne(S("CCA"), montants(d.CCA))};
    c.tableau(t);
}

void tresorerie(Rapport::Composition &c, const Simulation::Identifiants &ids, Graphiques *graphiques)
{
    // The same Tresorerie value feeds the table, the conclusion and the chart, so they cannot
    // disagree.
    const Budgets::Tresorerie t = Budgets::RemplirTresorerie(ids);
    c.section(titreTresorerie());
    Tableau g = parAnnee(QString(), LegendeBudget, anneesBudget());
    g.lignes = {ligne(S("Trésorerie de départ"), montants(t.Tdepart), true),
                ligne(S("Encaissements"), montants(t.CA)),
                titreLigne(S("Décaissements")),
                ligne(S("Achats TTC"), montants(t.Cr)),
                ligne(S("Charges fixes TTC"), montants(t.ch)),
                ligne(S("TVA"), montants(t.tva)),
                ligne(S("Investissements TTC"), montants(t.Inv)),
                ligne(S("Emprunts,aides remboursables et compte courant associé TTC"), montants(t.EAC)),
                ligne(S("Trésorerie finale"), montants(t.Tfinale), true, true)};
    c.tableau(g);
    // Same note and same condition as under the receipts, here taken from the treasury
    // computation.
    if (t.achatsIndetermines)
        c.texte(Budgets::texteAchatsIndetermines(), false, true);
    c.texte(t.conclusion, true);
    if (graphiques) {
        graphiques->tresorerie = ::Graphiques::donneesTresorerie(t);
        c.graphique(QString::fromLatin1(GraphiqueTresorerie), HauteurTresorerie);
    }
}

void emprunts(Rapport::Composition &c, const Simulation::Identifiants &ids)
{
    // Loans are listed by the balance sheet's identifier; their order is the order the list
    // returns.
    const std::vector<Emprunt::Pret> prets = Emprunt::lister(ids.BIL_id);
    c.section(titreEmprunts());
    // With no loan, one sentence stands in for every schedule.
    if (prets.empty()) {
        c.texte(S("La simulation ne compte aucun emprunt."));
        return;
    }
    int numero = 0;
    for (const Emprunt::Pret &p : prets) {
        ++numero;
        // A blank or whitespace-only bank name gives the title with the number alone.
        c.sousTitre(p.banque.trimmed().isEmpty() ? S("Emprunt N° %1").arg(numero)
                                                 : S("Emprunt N° %1 : %2").arg(numero).arg(p.banque.trimmed()));
        const Currency r = Emprunt::tauxMensuel(p.taux, p.assurance);
        // A schedule is computed only with a valid start date and at least one month. Otherwise
        // the empty Echeancier leads to the notice below and the loop moves on to the next loan.
        const Emprunt::Echeancier e = p.depart.isValid() && p.duree >= 1
                                          ? Emprunt::echeancier(p.montant, r, p.duree, p.depart.month())
                                          : Emprunt::Echeancier{};
        // The first arg call fills %1 and %2 together; the next two calls fill %3 and %4.
        QString description = S("%1 € empruntés le %2 sur %3 mois, au taux annuel de %4 %")
                                  .arg(Nombres::montant(p.montant), Dates::texte(p.depart))
                                  .arg(p.duree)
                                  .arg(Nombres::general(p.taux));
        // The insurance clause appears only when its rate is not zero.
        if (!p.assurance.isZero())
            description += S(" et une assurance de %1 % l'an").arg(Nombres::general(p.assurance));
        c.texte(description + QLatin1Char('.'));
        if (e.lignes.empty()) {
            c.texte(S("L'échéancier de cet emprunt ne peut pas être établi : sa date de départ ou sa durée manque."),
                    false, true);
            continue;
        }
        Tableau t;
        t.colonnes = {Colonne{S("Échéance N°"), 22, Alignement::Droite}, Colonne{S("Mois"), 22, Alignement::Droite},
                      Colonne{S("Mensualité"), 30, Alignement::Droite},
                      Colonne{S("Montant des intérêts"), 32, Alignement::Droite},
                      Colonne{S("Amortissement"), 32, Alignement::Droite},
                      Colonne{S("Capital restant"), 32, Alignement::Droite}};
        // Rows are grouped by schedule year. Each year names an inclusive range of row indices,
        // premiere to derniere, followed by its total row.
        for (const Emprunt::AnneeEcheancier &a : e.annees) {
            for (int k = a.premiere; k <= a.derniere; ++k) {
                const Emprunt::LigneTableau &l = e.lignes[size_t(k)];
                // Indices start at 0, so the due number shown is k + 1, and the month is the start
                // month plus k months: k = 0 is the start month itself.
                t.lignes.append(ligne(QString::number(k + 1),
                                      {p.depart.addMonths(k).toString(QStringLiteral("MM/yyyy")),
                                       Nombres::montant(l.mensualite), Nombres::montant(l.interet),
                                       Nombres::montant(l.amortissement),
                                       l.capitalRestant.isZero() ? S("0") : Nombres::montant(l.capitalRestant)}));
            }
            // The year cell is the calendar year: annee 1 gives the start year, annee 2 the year
            // after.
            LigneTableau total = ligne(S("Total"), {QString::number(p.depart.year() + a.annee - 1),
                                                    Nombres::montant(a.totalMensualites),
                                                    Nombres::montant(a.totalInterets),
                                                    Nombres::montant(a.totalAmortissements), QString()},
                                       true, true);
            t.lignes.append(total);
        }
        // The loan's grand total closes the table, with the month and remaining-capital cells
        // empty.
        t.lignes.append(ligne(S("Total du prêt"),
                              {QString(), Nombres::montant(e.totalMensualites), Nombres::montant(e.totalInterets),
                               Nombres::montant(e.totalAmortissements), QString()},
                              true, true));
        c.tableau(t);
    }
}

} // namespace

void composer(Rapport::Composition &composition, const Simulation::Identifiants &ids, Graphiques *graphiques)
{
    // Read once here and shared by the break-even and income-statement sections and their charts.
    const Rentabilite::Donnees d = Rentabilite::lire(ids.PJT_id, ids.BIL_id, ids.CDR_id);
    seuils(composition, d, graphiques);
    compteResultat(composition, d, graphiques);
    encaissements(composition, ids);
    decaissements(composition, ids);
    tresorerie(composition, ids, graphiques);
    emprunts(composition, ids);
}

} // namespace PlanComplet
