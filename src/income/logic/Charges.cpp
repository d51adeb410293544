/*
 * Manages the charge lines of an income statement (CDR_id) in the charge table. Each statement
 * gets one fixed set of named lines, each with a VAT factor and a category, created once by
 * creerLignesSiAbsentes. Every write finds its line by name, so the lines must be created before
 * amounts are updated. The dialogs read and write one category's lines by position in lignes().
 * calculerCloture works out the year-1 profit, then a tax or a social charge that depends on the
 * project's legal form, then three yearly totals of charges grown by a rate. cloturer computes the
 * same figures and stores them in one transaction.
 */
#include "income/logic/Charges.h"
#include "balance/logic/Emprunt.h"
#include "core/Arrondi.h"
#include "core/Decimal.h"
#include "core/Nombres.h"
#include "income/logic/Exercices.h"
#include "income/logic/Taux.h"
#include "storage/Base.h"

#include <QSqlQuery>
#include <cmath>
#include <limits>
#include <string>

namespace Charges {

namespace {

// Adds the exact four-decimal amounts of one category. The caller rounds the result.
Currency sommeCategorie(int CDR_id, int categorie)
{
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT CHA_montant FROM charge WHERE CHA_CCH_id = ? AND CHA_CDR_id = ? "
                                               "ORDER BY CHA_id;"),
                                {categorie, CDR_id});
    Currency s;
    while (q.next())
        s += Base::monnaie(q.value(0));
    return s;
}

// Updates every row of that name in the statement. If none exists, nothing is written and no error
// is raised.
void ecrireLigne(int CDR_id, const QString &nom, Currency montant)
{
    Sql::executer(QStringLiteral("UPDATE charge SET CHA_montant = ? WHERE CHA_nom = ? AND CHA_CDR_id = ?;"),
                  {Base::enBase(montant), nom, CDR_id});
}

} // namespace

// The order matters: lignesDialogue and validerDialogue pair these names with the dialog's amounts
// by position.
const std::vector<Ligne> &lignes()
{
    // Names as the later steps look them up, "CHA_autresImpots " with its trailing blank.
    static const std::vector<Ligne> l = {
        {"CHA_eau", true, Achats},
        {"CHA_electricite", true, Achats},
        {"CHA_fournitureEntretien", true, Achats},
        {"CHA_fournitureAdministrative", true, Achats},
        {"CHA_autreMatièreEtFourniture", true, Achats},
        {"CHA_sousTraitance", true, ServicesExterieurs},
        {"CHA_loyersCreditBail", true, ServicesExterieurs},
        {"CHA_loyersChargesLocativesTVA", true, ServicesExterieurs},
        {"CHA_loyersChargesLocatives", false, ServicesExterieurs},
        {"CHA_entretien", true, ServicesExterieurs},
        {"CHA_assurances", true, ServicesExterieurs},
        {"CHA_documentation", true, ServicesExterieurs},
        {"CHA_honoraire", true, ServicesExterieurs},
        {"CHA_fraisPub", true, ServicesExterieurs},
        {"CHA_transport", true, ServicesExterieurs},
        {"CHA_Telephone", true, ServicesExterieurs},
        {"CHA_poste", false, ServicesExterieurs},
        {"CHA_voyageDeplacement", true, ServicesExterieurs},
        {"CHA_restauration", false, ServicesExterieurs},
        {"CHA_serviceBancaire", true, ServicesExterieurs},
        {"CHA_taxesPro", false, ImpotsTaxes},
        {"CHA_autresImpots ", false, ImpotsTaxes},
        {"CHA_salaireTotal", false, Personnel},
        {"CHA_emprunt", false, Emprunts},
        {"CHA_dotationAmortissement", false, Amortissements},
        {"CHA_chargeApresBenefice", false, ApresBenefice},
    };
    return l;
}

// (100 + VAT rate) / 100 as a double. A rate of 20 would give 1.2.
double facteurAvecTva() { return ((Taux::Cent + Taux::Tva) / Taux::Cent).toDouble(); }

QString nomLigneEmprunt() { return QStringLiteral("CHA_emprunt"); }
QString nomLigneApresBenefice() { return QStringLiteral("CHA_chargeApresBenefice"); }
QString nomLigneAmortissements() { return QStringLiteral("CHA_dotationAmortissement"); }

bool creerLignesSiAbsentes(int CDR_id)
{
    // Any single row counts as present, so a statement that already has some lines gets none
    // added.
    if (Sql::valeur(QStringLiteral("SELECT 1 FROM charge WHERE CHA_CDR_id = ? LIMIT 1;"), {CDR_id}).isValid())
        return false;
    for (const Ligne &l : lignes())
        Sql::executer(QStringLiteral("INSERT INTO charge (CHA_nom, CHA_montant, CHA_taxe, CHA_CCH_id, CHA_CDR_id) "
                                     "VALUES (?, ?, ?, ?, ?);"),
                      {QString::fromUtf8(l.nom), Base::enBase(Currency()), l.tva ? facteurAvecTva() : FacteurSansTva,
                       l.categorie, CDR_id});
    return true;
}

// Wraps the creation in its own transaction, for callers not already inside one.
bool CreerLignesCharges(int CDR_id)
{
    Transaction t;
    const bool creees = creerLignesSiAbsentes(CDR_id);
    t.valider();
    return creees;
}

Currency montantLigne(int CDR_id, const QString &nom)
{
    return Base::monnaie(Sql::valeur(
        QStringLiteral("SELECT CHA_montant FROM charge WHERE CHA_nom = ? AND CHA_CDR_id = ? ORDER BY CHA_id LIMIT 1;"),
        {nom, CDR_id}));
}

Currency totalCategorie(int CDR_id, int categorie)
{
    // The exact amounts are summed first and the sum is rounded to cents once.
    return sommeCategorie(CDR_id, categorie).roundedToCents();
}

Resume resume(int CDR_id)
{
    Resume r;
    r.achats = totalCategorie(CDR_id, Achats);
    r.services = totalCategorie(CDR_id, ServicesExterieurs);
    r.impots = totalCategorie(CDR_id, ImpotsTaxes);
    // Personnel comes from the salary line alone. The other figures are whole-category totals.
    r.personnel = montantLigne(CDR_id, QStringLiteral("CHA_salaireTotal")).roundedToCents();
    r.amortissements = totalCategorie(CDR_id, Amortissements);
    return r;
}

// Example: two products, one costing 5 € with a count of 100 and one costing 3 € with a count of
// 50, give 650, multiplied by 12 to 7800.
Currency coutProduits(int CDR_id)
{
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT PDT_cout_de_revient, PDT_nb FROM produit WHERE PDT_CDR_id = ? "
                                               "ORDER BY PDT_id;"),
                                {CDR_id});
    Currency s;
    while (q.next())
        s += Base::monnaie(q.value(0)) * q.value(1).toLongLong();
    return s * int64_t(12);
}

void enregistrerInterets(int CDR_id, Currency interetAnnee1)
{
    ecrireLigne(CDR_id, nomLigneEmprunt(), interetAnnee1);
}

Regime regime(const QString &forme)
{
    // An exact, case-sensitive match. Any other form, including an empty one, gives Aucun.
    if (forme == QLatin1String("SARL") || forme == QLatin1String("SNC") || forme == QLatin1String("SA") ||
        forme == QLatin1String("SAS"))
        return Regime::ImpotSocietes;
    if (forme == QStringLiteral("Entreprise individuelle") || forme == QStringLiteral("Profession libérale"))
        return Regime::ChargesSociales;
    return Regime::Aucun;
}

QString lireForme(int PJT_id)
{
    return Sql::valeur(QStringLiteral("SELECT PJT_forme FROM projet WHERE PJT_id = ?;"), {PJT_id}).toString();
}

std::optional<int> lireTauxCroissance(const QString &texte)
{
    // Text the amount reader refuses is rejected before any digit is handled.
    if (!Nombres::lireMontantOuZero(texte))
        return std::nullopt;
    // Rounded from every digit typed, not from the amount read (held to four decimals, which
    // would turn 3,49996 into 3,5 and then 4).
    std::string chiffres;
    for (const QChar ch : texte) {
        if (ch.isSpace() || ch == QLatin1Char('+'))
            continue;
        // Blanks and a "+" sign are dropped and the decimal comma becomes a point, so roundPlain
        // receives plain digits.
        chiffres.push_back(ch == QLatin1Char(',') ? '.' : char(ch.unicode()));
    }
    if (chiffres.empty())
        return 0;
    // Example: "3,49996" gives "3.49996", which rounds to 3.
    const int64_t n = std::stoll(Decimal::roundPlain(chiffres, 0));
    // A fall of more than 100 % a year would make the charges of the later years negative.
    if (n < -100 || n > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return int(n);
}

void enregistrerTaux(int CDR_id, int taux)
{
    Sql::executer(QStringLiteral("UPDATE compte_resultat SET CDR_pourcentageAugmentationAnnuelle = ? WHERE CDR_id = ?;"),
                  {taux, CDR_id});
}

Cloture calculerCloture(int PJT_id, int CDR_id, int taux, const std::array<Currency, 3> &interets)
{
    Cloture c;
    c.taux = taux;
    c.interets = interets;
    c.S5 = resume(CDR_id).total();
    c.coutProduits = coutProduits(CDR_id);

    const std::array<Exercices::Exercice, 3> annees = Exercices::lire(PJT_id);
    // Year-1 profit is turnover plus subsidy, minus charges and product costs. A loss is held at
    // 0, so no tax arises from it.
    const Currency benefice = annees[0].chiffreAffaires + annees[0].subvention - c.S5 - c.coutProduits;
    c.benefice = benefice < Currency() ? Currency() : benefice;

    c.regime = regime(lireForme(PJT_id));
    switch (c.regime) {
    case Regime::ImpotSocietes:
        // Corporate tax: profit times the rate over 100, kept to 2 decimals.
        c.apresBenefice = Currency::mulDiv(c.benefice, Taux::ImpotSocietes, Taux::Cent, 2);
        break;
    case Regime::ChargesSociales:
        // The manager's social charges are taken from a base that already includes them, as b × t
        // / (100 + t). With t = 45 and b = 14500, this gives 14500 × 45 / 145 = 4500.
        c.apresBenefice = Currency::mulDiv(c.benefice, Taux::ChargesSocialesDirigeant,
                                           Taux::Cent + Taux::ChargesSocialesDirigeant);
        c.chargesSociales = c.benefice.toDouble() * Taux::ChargesSocialesDirigeant.toDouble() /
                            (Taux::Cent + Taux::ChargesSocialesDirigeant).toDouble();
        break;
    case Regime::Aucun:
        break;
    }
    // The year-1 total includes year-1 loan interest and the after-profit charge.
    c.S6 = c.S5 + interets[0] + c.apresBenefice;

    // Fixed charges grow by the rate once a year; each year adds its own loan interest.
    Currency fixes = c.S6 - interets[0];
    for (int i = 0; i < 3; ++i) {
        c.totaux[i] = interets[i] + fixes;
        fixes = Currency::mulDiv(fixes, Taux::Cent + Currency::fromInt(taux), Taux::Cent);
    }
    return c;
}

Cloture cloturer(int PJT_id, int BIL_id, int CDR_id, int taux)
{
    // The loan totals are read before the transaction opens.
    const Emprunt::Totaux prets = Emprunt::totaux(BIL_id);
    Transaction t;
    const Cloture c = calculerCloture(PJT_id, CDR_id, taux, {prets.MtA1Tot, prets.MtA2Tot, prets.MtA3Tot});
    const std::array<Exercices::Exercice, 3> annees = Exercices::lire(PJT_id);
    // The rate is stored on the year-1 statement from Exercices, not on the CDR_id passed in.
    enregistrerTaux(annees[0].CDR_id, taux);
    creerLignesSiAbsentes(CDR_id);
    ecrireLigne(CDR_id, nomLigneApresBenefice(), c.apresBenefice);
    for (int i = 0; i < 3; ++i)
        Sql::executer(QStringLiteral("UPDATE compte_resultat SET CDR_total_charge = ? WHERE CDR_id = ?;"),
                      {Base::enBase(c.totaux[i]), annees[i].CDR_id});
    t.valider();
    return c;
}

int categorie(Dialogue d)
{
    switch (d) {
    case Dialogue::Achats: return Achats;
    case Dialogue::Services: return ServicesExterieurs;
    case Dialogue::Impots: return ImpotsTaxes;
    }
    // Reached only by a value outside the three cases, which falls back to Achats.
    return Achats;
}

std::vector<QString> lignesDialogue(Dialogue d)
{
    std::vector<QString> noms;
    for (const Ligne &l : lignes())
        if (l.categorie == categorie(d))
            noms.push_back(QString::fromUtf8(l.nom));
    return noms;
}

std::vector<Currency> lireDialogue(int CDR_id, Dialogue d)
{
    std::vector<Currency> montants;
    for (const QString &nom : lignesDialogue(d))
        montants.push_back(montantLigne(CDR_id, nom));
    return montants;
}

std::optional<Currency> lireSaisie(const QString &texte)
{
    const std::optional<Currency> m = Nombres::lireMontantPositifOuZero(texte);
    // Refuses text the positive-amount reader rejects, as well as amounts above MontantMaximum.
    if (!m || *m > MontantMaximum)
        return std::nullopt;
    return m;
}

// Returns the index of the first invalid text, or -1 when all are valid. On failure, montants
// holds only the amounts read before that index.
int lireSaisies(const std::vector<QString> &textes, std::vector<Currency> &montants)
{
    montants.clear();
    for (size_t i = 0; i < textes.size(); ++i) {
        const std::optional<Currency> m = lireSaisie(textes[i]);
        if (!m)
            return int(i);
        montants.push_back(*m);
    }
    return -1;
}

QString messageRefus(const QString &texte, const QString &ou)
{
    // A pasted page is cut short so that the message stays readable.
    constexpr int Longueur = 20;
    const QString t = texte.trimmed();
    // Example: a 25-character entry is quoted as its first 20 characters followed by an ellipsis.
    const QString cite = t.size() > Longueur ? t.left(Longueur) + QChar(0x2026) : t;
    return QStringLiteral("%1 : le montant « %2 » n'est pas valide.\nSaisissez un nombre positif d'au plus %3 €.")
        .arg(ou, cite, Nombres::montant(MontantMaximum));
}

Currency validerDialogue(int CDR_id, Dialogue d, const std::vector<Currency> &montants)
{
    const std::vector<QString> noms = lignesDialogue(d);
    Transaction t;
    creerLignesSiAbsentes(CDR_id);
    // Names and amounts are paired by position, up to the shorter list. Extra amounts are ignored.
    for (size_t i = 0; i < noms.size() && i < montants.size(); ++i)
        ecrireLigne(CDR_id, noms[i], montants[i]);
    // Read inside the same transaction, so the total already includes the amounts just written.
    const Currency total = totalCategorie(CDR_id, categorie(d));
    t.valider();
    return total;
}

} // namespace Charges
