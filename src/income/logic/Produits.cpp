/*
 * Manages the products and the service of year 1, and the three yearly revenue figures derived
 * from them. A product row stores its inputs (price, cost, quantity) next to figures derived from
 * them. Each edit reads the row, changes one input and rewrites everything through ecrireChiffres,
 * so the derived columns always match the inputs. The monthly total, made of the service row plus
 * every product, is multiplied by 12 for year 1 and grown by two rates into years 2 and 3. These
 * figures are stored in the compte_resultat rows found by Exercices::lire, and tauxDerives reads
 * the rates back out of them.
 */
#include "income/logic/Produits.h"
#include "core/Arrondi.h"
#include "core/Nombres.h"
#include "income/logic/Exercices.h"
#include "income/logic/Taux.h"
#include "storage/Base.h"
#include "storage/Schema.h"

#include <QSqlQuery>
#include <limits>

namespace Produits {

namespace {

// Relies on the order of ColonnesProduit; PDT_taux_de_marge holds the monthly margin, as
// ecrireChiffres writes it.
Produit lireLigne(const QSqlQuery &q)
{
    Produit p;
    p.id = q.value(0).toInt();
    p.nom = q.value(1).toString();
    p.quantite = q.value(2).toInt();
    p.prix = Base::monnaie(q.value(3));
    p.cout = Base::monnaie(q.value(4));
    p.margeUnitaire = Base::monnaie(q.value(5));
    p.caMensuel = Base::monnaie(q.value(6));
    p.margeMensuelle = Base::monnaie(q.value(7));
    return p;
}

const QString ColonnesProduit = QStringLiteral(
    "PDT_id, PDT_nom, PDT_nb, PDT_prix_de_vente, PDT_cout_de_revient, PDT_marge_unitaire, PDT_ca_produit, "
    "PDT_taux_de_marge");

// Writes price, cost, quantity and the figures derived from them, in one statement.
Produit ecrireChiffres(Produit p)
{
    // The derived figures are recomputed from the current inputs before every write, so no edit
    // leaves them stale.
    const Derives d = calculer(p.prix, p.cout, p.quantite);
    p.margeUnitaire = d.margeUnitaire;
    p.caMensuel = d.caMensuel;
    p.margeMensuelle = d.margeMensuelle;
    Sql::executer(QStringLiteral("UPDATE produit SET PDT_prix_de_vente = ?, PDT_cout_de_revient = ?, PDT_nb = ?, "
                                 "PDT_marge_unitaire = ?, PDT_ca_produit = ?, PDT_taux_de_marge = ? WHERE PDT_id = ?;"),
                  {Base::enBase(p.prix), Base::enBase(p.cout), p.quantite, Base::enBase(p.margeUnitaire),
                   Base::enBase(p.caMensuel), Base::enBase(p.margeMensuelle), p.id});
    return p;
}

// A double held to four decimals then rounded to cents, or rounded to cents straight away.
Currency pourcentageEnMonnaie(double v) { return Currency::fromDouble(v).roundedToCents(); }
// Rounds the double to two decimals before making it a Currency, while pourcentageEnMonnaie keeps
// four decimals and rounds the Currency afterwards; the two can end on different cents.
Currency pourcentageArrondi(double v) { return Currency::fromDouble(Arrondi::arrondi2(v)); }

// 100 x (b - a) / a rounded to two decimals; 0 when a is 0.
Currency croissance(Currency a, Currency b)
{
    if (a.isZero())
        return {};
    // Example: a = 100, b = 110 gives 1 000 / 100 = 10,00; a fall from 110 to 100 gives -9,09.
    const Currency difference = (b - a) * int64_t(100);
    return Currency::fromDouble(Arrondi::arrondi2(difference.toDouble() / a.toDouble()));
}

// x grown by t percent: x + x x t / 100, one rounding to four decimals.
Currency augmenter(Currency x, Currency taux)
{
    // Example: 1 000 grown by 5 is 1 000 x 105 / 100 = 1 050.
    return Currency::mulDiv(x, ::Taux::Cent + taux, ::Taux::Cent);
}

} // namespace

bool menuProduitsVisible(const QString &objetSocial)
{
    const QString t = objetSocial.trimmed();
    // An empty text shows the menu.
    if (t.isEmpty())
        return true;
    bool nombre = false;
    const double v = t.toDouble(&nombre);
    // Any text that parses as the number 1, such as "1.0" or "01", hides it; otherwise any text
    // ending in '1' hides it too.
    if (nombre && v == 1.0)
        return false;
    return !t.endsWith(QLatin1Char('1'));
}

QString lireObjetSocial(int PJT_id)
{
    return Sql::valeur(QStringLiteral("SELECT PJT_objet_social FROM projet WHERE PJT_id = ?;"), {PJT_id}).toString();
}

Derives calculer(Currency prix, Currency cout, int quantite)
{
    Derives d;
    // Example: price 50, cost 30 and quantity 10 give a unit margin of 20, monthly revenue of 500
    // and a monthly margin of 200.
    d.margeUnitaire = prix - cout;
    d.caMensuel = prix * int64_t(quantite);
    d.margeMensuelle = d.margeUnitaire * int64_t(quantite);
    return d;
}

namespace {

// The cost and margin shares of the price; the cost share is taken through `arrondirCout`, which
// differs between an edit and a selection.
Pourcentages pourcentages(Currency prix, Currency cout, Currency (*arrondirCout)(double))
{
    Pourcentages p;
    // A zero price or cost leaves definis false and both shares at 0, which also avoids dividing
    // by zero.
    if (prix.isZero() || cout.isZero())
        return p;
    // Example: price 80 and cost 20 give a cost share of 25 and a margin share of 75.
    const double part = cout.toDouble() / prix.toDouble() * 100.0;
    p.definis = true;
    p.cout = arrondirCout(part);
    p.marge = pourcentageArrondi(100.0 - part);
    return p;
}

} // namespace

Pourcentages pourcentagesEdition(Currency prix, Currency cout)
{
    return pourcentages(prix, cout, pourcentageEnMonnaie);
}

Pourcentages pourcentagesSelection(Currency prix, Currency cout)
{
    return pourcentages(prix, cout, pourcentageArrondi);
}

// A cost equal to the price is accepted.
bool coutRefuse(Currency prix, Currency cout) { return cout > prix; }

int longueurNomMax()
{
    return Schema::colonne(QStringLiteral("produit"), QStringLiteral("PDT_nom"))->longueur;
}

std::vector<Produit> lister(int CDR_id)
{
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT ") + ColonnesProduit +
                                    QStringLiteral(" FROM produit WHERE PDT_CDR_id = ? ORDER BY PDT_id;"),
                                {CDR_id});
    std::vector<Produit> l;
    while (q.next())
        l.push_back(lireLigne(q));
    return l;
}

std::optional<Produit> lire(int PDT_id)
{
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT ") + ColonnesProduit +
                                    QStringLiteral(" FROM produit WHERE PDT_id = ?;"),
                                {PDT_id});
    if (!q.next())
        return std::nullopt;
    return lireLigne(q);
}

// Names run from produit1 within each call, so a second call repeats names already used. A count
// of zero or less inserts nothing and returns no id.
std::vector<int> ajouter(int CDR_id, int nombre)
{
    std::vector<int> ids;
    Transaction t;
    const QVariant zero = Base::enBase(Currency());
    for (int i = 1; i <= nombre; ++i)
        ids.push_back(Sql::inserer(
            QStringLiteral("INSERT INTO produit (PDT_nom, PDT_nb, PDT_prix_de_vente, PDT_cout_de_revient, "
                           "PDT_marge_unitaire, PDT_ca_produit, PDT_taux_de_marge, PDT_CDR_id) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?);"),
            {QStringLiteral("produit%1").arg(i), 0, zero, zero, zero, zero, zero, CDR_id}));
    t.valider();
    return ids;
}

std::optional<int> lireNombreAAjouter(const QString &texte)
{
    const std::optional<qint64> n = Nombres::lireEntier(texte);
    // Refuses zero, negatives and anything beyond int, which ajouter's count needs.
    if (!n || *n < 1 || *n > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*n);
}

bool renommer(int PDT_id, const QString &nom)
{
    // A name that is too long is refused before the database is touched.
    if (nom.size() > longueurNomMax())
        return false;
    QSqlQuery q = Sql::executer(QStringLiteral("UPDATE produit SET PDT_nom = ? WHERE PDT_id = ?;"), {nom, PDT_id});
    return q.numRowsAffected() > 0;
}

std::optional<Produit> modifierPrix(int PDT_id, Currency prix)
{
    std::optional<Produit> p = lire(PDT_id);
    if (!p)
        return std::nullopt;
    p->prix = prix;
    return ecrireChiffres(*p);
}

std::optional<CoutModifie> modifierCout(int PDT_id, Currency cout)
{
    std::optional<Produit> p = lire(PDT_id);
    if (!p)
        return std::nullopt;
    CoutModifie r;
    r.refuse = coutRefuse(p->prix, cout);
    // A refused cost is stored as 0, not left as it was, and the derived figures follow from that
    // 0.
    p->cout = r.refuse ? Currency() : cout;
    r.produit = ecrireChiffres(*p);
    return r;
}

std::optional<Produit> modifierQuantite(int PDT_id, int quantite)
{
    std::optional<Produit> p = lire(PDT_id);
    if (!p)
        return std::nullopt;
    p->quantite = quantite;
    return ecrireChiffres(*p);
}

void supprimer(int PDT_id)
{
    Sql::executer(QStringLiteral("DELETE FROM produit WHERE PDT_id = ?;"), {PDT_id});
}

Moyennes CalculerMoyennes(int CDR_id)
{
    Moyennes m;
    double taux = 0;
    for (const Produit &p : lister(CDR_id)) {
        ++m.nombre;
        m.totalMensuel += p.caMensuel;
        // A product missing its price or cost adds nothing to the margin sum but still counts in
        // the average. Example: one product at 100/60 plus one without a cost gives 40 / 2 = 20.
        if (!p.prix.isZero() && !p.cout.isZero())
            taux += 100.0 - 100.0 * p.cout.toDouble() / p.prix.toDouble();
    }
    if (m.nombre > 0) {
        m.tauxMoyen = Currency::fromDouble(Arrondi::arrondi2(taux / m.nombre));
        // The mean revenue is the monthly total divided by the product count, through mulDiv.
        m.caMoyen = Currency::mulDiv(m.totalMensuel, 1, m.nombre, 2);
    }
    return m;
}

Prestation ChargerPrestation(int CDR_id)
{
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT PDS_nb_heure, PDS_taux_horaire, PDS_ca_prestation "
                                               "FROM prestation_service WHERE PDS_CDR_id = ? ORDER BY PDS_id LIMIT 1;"),
                                {CDR_id});
    Prestation p;
    // Only the lowest PDS_id row of the year is read.
    if (q.next()) {
        p.heures = q.value(0).toInt();
        p.tauxHoraire = Currency::fromDouble(q.value(1).toDouble());
        p.caMensuel = Currency::fromDouble(q.value(2).toDouble());
        return p;
    }
    // With no row yet, a zeroed one is inserted, so this call writes even when only reading; the
    // returned figures stay 0.
    Sql::executer(QStringLiteral("INSERT INTO prestation_service (PDS_nb_heure, PDS_taux_horaire, PDS_ca_prestation, "
                                 "PDS_CDR_id) VALUES (?, ?, ?, ?);"),
                  {0, 0.0, 0.0, CDR_id});
    return p;
}

Prestation enregistrerPrestation(int CDR_id, int heures, Currency tauxHoraire)
{
    Prestation p;
    p.heures = heures;
    p.tauxHoraire = tauxHoraire;
    // Example: 35 hours at 40 give 1 400 a month.
    p.caMensuel = tauxHoraire * int64_t(heures);
    Transaction t;
    // Makes sure the row exists inside this transaction; otherwise the UPDATE below could match
    // nothing.
    ChargerPrestation(CDR_id);
    // The update matches every service row of the year, while the reads use only the lowest id.
    Sql::executer(QStringLiteral("UPDATE prestation_service SET PDS_nb_heure = ?, PDS_taux_horaire = ?, "
                                 "PDS_ca_prestation = ? WHERE PDS_CDR_id = ?;"),
                  {heures, tauxHoraire.toDouble(), p.caMensuel.toDouble(), CDR_id});
    t.valider();
    return p;
}

Currency mensuelTotal(int CDR_id)
{
    const QVariant services = Sql::valeur(
        QStringLiteral("SELECT PDS_ca_prestation FROM prestation_service WHERE PDS_CDR_id = ? ORDER BY PDS_id LIMIT 1;"),
        {CDR_id});
    // A result that is not valid (no service row) counts as 0.
    Currency total = services.isValid() ? Currency::fromDouble(services.toDouble()) : Currency();
    for (const Produit &p : lister(CDR_id))
        total += p.caMensuel;
    return total;
}

Chiffres chiffresAnnuels(Currency mensuel, Currency taux1, Currency taux2)
{
    Chiffres c;
    c.stocke[0] = mensuel * int64_t(12);
    c.affiche[0] = c.stocke[0].roundedToCents();
    // Each year grows from the previous year's cent-rounded figure, so years 2 and 3 follow what
    // is shown. Example: a monthly 1 000 gives 12 000; at +10 that becomes 13 200, and at -5 it
    // becomes 12 540.
    c.stocke[1] = augmenter(c.affiche[0], taux1);
    c.affiche[1] = c.stocke[1].roundedToCents();
    c.stocke[2] = augmenter(c.affiche[1], taux2);
    c.affiche[2] = c.stocke[2].roundedToCents();
    return c;
}

Chiffres enregistrerChiffres(int PJT_id, int CDR_id, Currency taux1, Currency taux2)
{
    Transaction t;
    const Chiffres c = chiffresAnnuels(mensuelTotal(CDR_id), taux1, taux2);
    const std::array<Exercices::Exercice, 3> annees = Exercices::lire(PJT_id);
    // The unrounded four-decimal figures are what gets stored.
    for (int i = 0; i < 3; ++i)
        Sql::executer(QStringLiteral("UPDATE compte_resultat SET CDR_total_produit_et_prestation = ? WHERE CDR_id = ?;"),
                      {Base::enBase(c.stocke[i]), annees[i].CDR_id});
    t.valider();
    return c;
}

Taux tauxDerives(int PJT_id)
{
    const std::array<Exercices::Exercice, 3> a = Exercices::lire(PJT_id);
    Taux t;
    const Currency T1 = a[0].chiffreAffaires, T2 = a[1].chiffreAffaires, T3 = a[2].chiffreAffaires;
    // All three years at zero give both rates 0; otherwise croissance gives 0 for a year whose
    // base is 0.
    if ((T1 + T2 + T3).isZero())
        return t;
    // Example: 12 000 then 13 200 give 10,00.
    t.taux1 = croissance(T1, T2);
    t.taux2 = croissance(T2, T3);
    return t;
}

std::array<Currency, 3> lireChiffres(int PJT_id)
{
    const std::array<Exercices::Exercice, 3> a = Exercices::lire(PJT_id);
    return {a[0].chiffreAffaires, a[1].chiffreAffaires, a[2].chiffreAffaires};
}

std::array<Currency, 3> lireSubventions(int PJT_id)
{
    const std::array<Exercices::Exercice, 3> a = Exercices::lire(PJT_id);
    return {a[0].subvention, a[1].subvention, a[2].subvention};
}

void enregistrerSubvention(int PJT_id, int annee, Currency montant)
{
    // A year outside 1 to 3 is ignored without writing anything.
    if (annee < 1 || annee > 3)
        return;
    const std::array<Exercices::Exercice, 3> a = Exercices::lire(PJT_id);
    Sql::executer(QStringLiteral("UPDATE compte_resultat SET CDR_subvention = ? WHERE CDR_id = ?;"),
                  {Base::enBase(montant), a[annee - 1].CDR_id});
}

} // namespace Produits
