/*
 * Reads a project's first three years, its charge lines, loan interest and assets' depreciation
 * into Donnees. Two screens consume that data. CalculSeuil builds step 7's differential table and
 * break-even turnover for one year. etablir builds step 8's three-year income statement and its
 * conclusion. Results are Case cells, which hold an amount, a dash or an undefined mark. When a
 * cell cannot be worked out it stays undefined, and the first cause found is put into the sentence
 * shown. etablir updates the growth of charges kept by croissanceRetenue whenever year 1 gives it
 * a base, and otherwise reuses the last value kept.
 */
#include "analysis/logic/Rentabilite.h"
#include "balance/logic/Emprunt.h"
#include "core/Decimal.h"
#include "core/Nombres.h"
#include "income/logic/Charges.h"
#include "income/logic/Exercices.h"
#include "income/logic/Taux.h"
#include "storage/Base.h"
#include "storage/VG.h"

#include <QSqlQuery>
#include <limits>

namespace Rentabilite {

namespace {

Currency depuisBrut(__int128 brut)
{
    // A result that does not fit the 64-bit raw value raises CurrencyOverflow instead of wrapping.
    if (brut > std::numeric_limits<int64_t>::max() || brut < std::numeric_limits<int64_t>::min())
        throw CurrencyOverflow();
    return Currency::fromRaw(int64_t(brut));
}

// a x num / den + plus, worked exactly and rounded once to `decimales` decimals, halves to even.
Currency fraction(Currency a, Currency num, Currency den, Currency plus, int decimales)
{
    // A zero denominator is reported as CurrencyOverflow, like any other result that cannot be
    // held.
    if (den.isZero())
        throw CurrencyOverflow();
    // Raw values carry four decimals, so pas is 10^(4 − decimales). With 2 decimals, pas = 100.
    __int128 pas = 1;
    for (int i = decimales; i < 4; ++i)
        pas *= 10;
    // a·num is in squared raw units, and plus·den brings plus to the same scale before the single
    // division. For example, a = 10, num = 3, den = 2, plus = 0: 100000 × 30000 / (20000 × 100) =
    // 1500, then × 100 gives raw 150000, which is 15.
    const __int128 n = __int128(a.raw()) * num.raw() + __int128(plus.raw()) * den.raw();
    return depuisBrut(Decimal::divRoundEven(n, __int128(den.raw()) * pas) * pas);
}

// Rounds to a whole unit, the precision of step 8's cells.
Currency entier(Currency c) { return c.rounded(0); }

QString raisonSansCA(int annee)
{
    return QStringLiteral("aucun chiffre d'affaires en année %1").arg(annee);
}

QString raisonDuree()
{
    return QStringLiteral("une immobilisation a une durée d'amortissement nulle");
}

QString phraseImpossible(const QString &raison)
{
    return QStringLiteral("Le seuil de rentabilité ne peut pas être calculé : %1.").arg(raison);
}

} // namespace

QString Case::texte() const
{
    // Montant is formatted as an amount, Tiret shows a spaced dash, and Indefini (or any other
    // value) falls through to an em dash.
    switch (genre) {
    case Genre::Montant:
        return Nombres::montant(valeur);
    case Genre::Tiret:
        return QStringLiteral(" - ");
    case Genre::Indefini:
        break;
    }
    return QStringLiteral("—");
}

Dotations dotations(int BIL_id)
{
    // Only assets whose IMO_taux is not 1 are read, and at most ImmosComptees of them in id order.
    // IMO_taux is used as a period in years.
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT IMO_montantht, IMO_taux FROM immo WHERE IMO_BIL_id = ? "
                                               "AND IMO_taux <> 1 ORDER BY IMO_id LIMIT ?;"),
                                {BIL_id, ImmosComptees});
    Dotations d;
    while (q.next()) {
        const Currency montant = Base::monnaie(q.value(0));
        const qlonglong periode = q.value(1).toLongLong();
        if (periode < 1) {
            // No yearly share can be worked out of a period of 0; an asset without amount has none.
            if (!montant.isZero())
                d.dureeNulle = true;
            continue;
        }
        // An asset's yearly share is its amount divided by its period. For example, 9000 over 3
        // years gives 3000 a year.
        const Currency annuite = montant / Currency::fromInt(periode);
        d.DOT2 += annuite;
        // Year 2 counts every asset with a period of at least one year. Year 3 counts only those
        // lasting more than two years, so 4000 over 2 years adds 2000 to year 2 alone.
        if (periode > 2)
            d.DOT3 += annuite;
    }
    return d;
}

Donnees lire(int PJT_id, int BIL_id, int CDR_id)
{
    Donnees d;
    Currency p1, p2, p3;
    // Writes the three years' loan interest into d.INT.
    MtInteretTotal(BIL_id, p1, p2, p3, d.INT[0], d.INT[1], d.INT[2]);

    const std::array<Exercices::Exercice, 3> annees = Exercices::lire(PJT_id);
    for (int k = 0; k < 3; ++k) {
        // A year without an income statement id is skipped and keeps its default amounts.
        // exercicesLus counts the years that were read.
        if (annees[k].CDR_id == 0)
            continue;
        ++d.exercicesLus;
        d.CA[k] = annees[k].chiffreAffaires;
        d.SUB[k] = annees[k].subvention;
        d.CH[k] = annees[k].totalCharges;
    }

    d.CV = Charges::coutProduits(CDR_id);

    const QString emprunt = Charges::nomLigneEmprunt();
    const QString dotation = Charges::nomLigneAmortissements();
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT CHA_nom, CHA_montant FROM charge WHERE CHA_CDR_id = ? "
                                               "ORDER BY CHA_id;"),
                                {CDR_id});
    // Charge lines are taken in id order, and the position decides which slot of d.R a line fills.
    for (size_t position = 0; q.next(); ++position) {
        const QString nom = q.value(0).toString();
        const Currency montant = Base::monnaie(q.value(1));
        // Lines past d.R's size are not stored in d.R but still count in the totals below.
        if (position < d.R.size())
            d.R[position] = montant;
        d.ALLCH += montant;
        // CHX leaves out the loan and depreciation lines, recognised by their names, because later
        // years rebuild those separately.
        if (nom != emprunt && nom != dotation)
            d.CHX += montant;
    }

    const Dotations dot = dotations(BIL_id);
    d.DOT2 = dot.DOT2;
    d.DOT3 = dot.DOT3;
    d.dureeNulle = dot.dureeNulle;
    return d;
}

// ---- Step 7 ----

Seuil CalculSeuil(const Donnees &d, int annee)
{
    Seuil s;
    // The year is clamped to 1–3, so 0 gives 1 and 5 gives 3.
    s.annee = annee < 1 ? 1 : (annee > 3 ? 3 : annee);
    // k indexes the arrays, with 0 for year 1. For example, in year 3 with CV 4000, CA1 10000 and
    // CA3 15000, the variable costs come to 4000 × 15000 / 10000 = 6000.
    const int k = s.annee - 1;
    // Holds the first cause that leaves a cell undefined, for the sentence shown later.
    QString raison;

    // Each cell shows two decimals, and what follows is worked on the cells as shown.
    s.CA = Case::montant(d.CA[k].roundedToCents());

    // Variable costs follow the turnover: year k costs CV x CAk / CA1 (no turnover in year 1: 0).
    if (k == 0)
        s.CV = Case::montant(d.CV.roundedToCents());
    else if (d.CA[0].isZero())
        s.CV = Case::montant(Currency());
    else if (k == 2 && d.CA[1].isZero() && !d.CV.isZero()) {
        s.CV = Case::indefini();   // the growth from year 2 to year 3 has no base
        // This cause is set first, so a zero-duration asset found later does not replace it.
        raison = raisonSansCA(2);
    } else
        s.CV = Case::montant(Currency::mulDiv(d.CV, d.CA[k], d.CA[0], 2));

    // Fixed charges: year 1 as stored; later years rebuilt from the year-1 lines other than interest
    // and depreciation, grown as the charges net of interest, plus the year's depreciation and
    // interest, less its subsidies.
    if (k == 0)
        s.Cf = Case::montant((d.CH[0] - d.SUB[0]).roundedToCents());
    else if (d.dureeNulle) {
        s.Cf = Case::indefini();
        if (raison.isEmpty())
            raison = raisonDuree();
    } else {
        // Year 2 takes the depreciation of assets lasting at least a year, and year 3 only that of
        // assets lasting more than two.
        const Currency dot = k == 1 ? d.DOT2 : d.DOT3;
        const Currency reste = dot + d.INT[k] - d.SUB[k];
        // The growth base is year 1's charges net of interest. With no base, the year-1 lines are
        // used without growth.
        const Currency base = d.CH[0] - d.INT[0];
        // For example, CHX 10000, CH1 22000, INT1 2000, CH2 25000, INT2 1000, DOT2 3000 and no
        // subsidy: 10000 × 24000 / 20000 + 3000 + 1000 = 16000.
        if (!base.isZero() && !d.CH[0].isZero())
            s.Cf = Case::montant(fraction(d.CHX, d.CH[k] - d.INT[k], base, reste, 2));
        else
            s.Cf = Case::montant((d.CHX + reste).roundedToCents());
    }

    if (s.CA.valeur.isZero())
        return s;   // no share of a turnover of 0: the rest stays as it was
    s.complet = true;
    const Currency ca = s.CA.valeur;
    const Currency cent = Taux::Cent;

    if (s.CV.estMontant()) {
        const Currency cv = s.CV.valeur;
        // Shares are of the turnover as shown. For example, cv 40000 out of ca 100000 gives 40.00,
        // a margin of 60000 and a margin share of 60.00.
        const Currency pcv = Currency::mulDiv(cv, cent, ca, 2);
        s.PCV = Case::montant(pcv);
        s.M = Case::montant(ca - cv);
        s.PM = Case::montant(cent - pcv);
    } else
        s.PCV = s.M = s.PM = Case::indefini();

    if (s.Cf.estMontant())
        s.PCf = Case::montant(Currency::mulDiv(s.Cf.valeur, cent, ca, 2));
    else
        s.PCf = Case::indefini();

    // Without both the margin and the fixed charges there is no result, and the sentence gives the
    // cause kept in raison.
    if (!s.M.estMontant() || !s.Cf.estMontant()) {
        s.Res = s.PRes = Case::indefini();
        s.phrase = phraseImpossible(raison);
        return s;
    }

    const Currency cf = s.Cf.valeur;
    const Currency pm = s.PM.valeur;
    // The result is computed even when the shares are replaced by dashes below.
    s.Res = Case::montant(s.M.valeur - cf);
    if (s.PCf.valeur > pm) {
        // Fixed charges take a larger share than the margin: their shares mean nothing.
        s.PCf = Case::tiret();
        s.PRes = Case::tiret();
    } else
        s.PRes = Case::montant(pm - s.PCf.valeur);

    // Without fixed charges, the sentence is a single space and no break-even turnover is set.
    if (cf.isZero())
        s.phrase = QStringLiteral(" ");
    else if (pm.isZero())
        s.phrase = phraseImpossible(QStringLiteral("la marge sur coûts variables est nulle"));
    else {
        s.aSeuil = true;
        // Break-even turnover = fixed charges × 100 / margin share. For example, 16000 × 100 / 40
        // = 40000.
        s.SR = Currency::mulDiv(cf, cent, pm, 2);
        s.phrase = QStringLiteral("Le SR est le CA minimum à accomplir pour couvrir l'ensemble des charges. "
                                  "C'est à dire, à partir d'un CA de %1 euros par an, vous commencez à faire "
                                  "du bénéfice")
                       .arg(Nombres::general(s.SR));
    }
    return s;
}

// ---- Step 8 ----

CompteResultat etablir(const Donnees &d, Croissance &g)
{
    CompteResultat r;
    QString raison;
    // Keeps only the first cause, so the conclusion names the earliest problem met.
    auto noterRaison = [&](const QString &texte) {
        if (raison.isEmpty())
            raison = texte;
    };

    // The growth is replaced only when year 1 gives it a base. Otherwise the values kept from an
    // earlier call are reused.
    if (!(d.CH[0] - d.INT[0]).isZero() && !d.CH[0].isZero()) {
        g.num1 = d.CH[1] - d.INT[1];
        g.num2 = d.CH[2] - d.INT[2];
        g.den = d.CH[0] - d.INT[0];
    }
    // A year-1 line carried to years 2 and 3 with the growth of the charges.
    auto projeter = [&](std::array<Case, 3> &ligne, Currency annee1) {
        ligne[0] = Case::montant(entier(annee1));
        // Year 2 and year 3 are each scaled from the rounded year-1 amount by that year's growth,
        // and rounded to whole units.
        ligne[1] = Case::montant(Currency::mulDiv(ligne[0].valeur, g.num1, g.den, 0));
        ligne[2] = Case::montant(Currency::mulDiv(ligne[0].valeur, g.num2, g.den, 0));
    };
    // Charge lines are numbered from 1 here, and bounds are inclusive. somme(6, 12) adds d.R[5] to
    // d.R[11].
    auto somme = [&](size_t de, size_t a) {
        Currency s;
        for (size_t i = de; i <= a; ++i)
            s += d.R[i - 1];
        return s;
    };

    for (int k = 0; k < 3; ++k) {
        r.ca[k] = Case::montant(entier(d.CA[k]));
        r.sub[k] = Case::montant(entier(d.SUB[k]));
    }

    // Purchases of goods follow the turnover: year 2 = the year-1 cost x CA2 / CA1, year 3 = year 2 as
    // shown x CA3 / CA2. Without products there is nothing to buy; a year without turnover buys
    // nothing; a year with turnover after one without cannot be scaled.
    if (d.exercicesLus > 0 && !d.CV.isZero()) {
        // For example, CV 4000 with turnovers of 10000, 12000 and 15000 gives 4000, then 4000 ×
        // 12000 / 10000 = 4800, then 4800 × 15000 / 12000 = 6000.
        r.achat[0] = Case::montant(entier(d.CV));
        for (int k = 1; k < 3; ++k) {
            // Year 2 scales the unrounded CV, while year 3 scales year 2's amount as shown.
            const Case &avant = r.achat[k - 1];
            if (d.CA[k].isZero())
                r.achat[k] = Case::montant(Currency());
            else if (!avant.estMontant())
                r.achat[k] = Case::indefini();
            else if (d.CA[k - 1] <= Currency()) {
                r.achat[k] = Case::indefini();
                // k is the current year's 0-based index, so raisonSansCA(k) names the previous
                // year, counted from 1.
                noterRaison(raisonSansCA(k));
            } else
                r.achat[k] = Case::montant(Currency::mulDiv(k == 1 ? d.CV : avant.valeur, d.CA[k], d.CA[k - 1], 0));
        }
    }

    projeter(r.achDiv, somme(1, 5));
    projeter(r.se, somme(6, 12));
    projeter(r.ase, somme(13, 20));
    projeter(r.pers, d.R[22]);
    projeter(r.impSoc, d.R[25]);
    // The professional tax (line 21) stays at its year-1 amount; the other taxes (22) grow.
    r.impT[0] = Case::montant(entier(somme(21, 22)));
    r.impT[1] = Case::montant(fraction(d.R[21], g.num1, g.den, d.R[20], 0));
    r.impT[2] = Case::montant(fraction(d.R[21], g.num2, g.den, d.R[20], 0));
    for (int k = 0; k < 3; ++k)
        r.fi[k] = Case::montant(entier(d.INT[k]));
    r.dap[0] = Case::montant(entier(d.R[24]));
    if (d.dureeNulle) {
        r.dap[1] = r.dap[2] = Case::indefini();
        noterRaison(raisonDuree());
    } else {
        r.dap[1] = Case::montant(d.DOT2.roundedToCents());
        r.dap[2] = Case::montant(d.DOT3.roundedToCents());
    }

    for (int k = 0; k < 3; ++k) {
        bool connu = true;
        Currency tc;
        // A year's total is known only if every charge row of that year is an amount.
        for (const std::array<Case, 3> *ligne : {&r.achat, &r.achDiv, &r.se, &r.ase, &r.impT, &r.pers, &r.fi, &r.dap,
                                                  &r.impSoc}) {
            connu = connu && (*ligne)[k].estMontant();
            tc += (*ligne)[k].valeur;
        }
        if (!connu) {
            // One undefined charge leaves that year's totals, profit and loss all undefined.
            r.ttlCh[k] = r.benef[k] = r.perte[k] = r.totInt[k] = r.ttlPdt[k] = Case::indefini();
            continue;
        }
        r.ttlCh[k] = Case::montant(entier(tc));
        const Currency produits = d.CA[k] + d.SUB[k];
        const Currency resultat = produits - tc;
        if (resultat > Currency()) {
            r.benef[k] = Case::montant(entier(resultat));
            r.perte[k] = Case::montant(Currency());
        } else {
            // A result of exactly 0 takes this side: a loss of 0.
            r.perte[k] = Case::montant(entier(tc - produits));
            r.benef[k] = Case::montant(Currency());
        }
        // Both totals come to the larger of the charges and the products. For example, products
        // 50000 and charges 45000 give a profit of 5000, and 50000 on each side.
        r.totInt[k] = Case::montant(entier(r.ttlCh[k].valeur + r.benef[k].valeur));
        r.ttlPdt[k] = Case::montant(entier(d.CA[k] + r.perte[k].valeur + d.SUB[k]));
    }

    bool connus = true;
    r.rentable = true;
    for (const Case &b : r.benef) {
        connus = connus && b.estMontant();
        // The business counts as profitable only if every year shows a profit above 0.
        r.rentable = r.rentable && b.estMontant() && b.valeur > Currency();
    }
    if (!connus) {
        r.rentable = false;
        r.conclusion = QStringLiteral("Le résultat ne peut pas être calculé pour chacune des trois années : %1.")
                           .arg(raison);
        return r;
    }
    if (!r.rentable) {
        r.conclusion = QStringLiteral("Attention votre entreprise présente un déséquilibre sur une ou  plusieurs années. "
                                      "Il faudrait revoir soit le chiffre d'affaires à la hausse soit les charges à la "
                                      "baisses.");
        return r;
    }

    // Break-even turnover of year 1: every year-1 charge line less the subsidies as fixed charges,
    // the share of purchases in the turnover as the variable cost rate.
    const QString debut = QStringLiteral("Votre entreprise dégage un bénéfice chacune des trois années, mais le seuil "
                                         "de rentabilité ne peut pas être calculé : %1.");
    const Currency ca1 = d.CA[0];
    if (ca1.isZero()) {
        r.conclusion = debut.arg(raisonSansCA(1));
        return r;
    }
    // The margin rate uses year 1's purchases as the variable costs. For example, CA1 100000 and
    // CV 40000 give 60.
    const Currency m = Currency::mulDiv(ca1 - d.CV, Taux::Cent, ca1, 2);
    if (m.isZero()) {
        r.conclusion = debut.arg(QStringLiteral("la marge sur coûts variables est nulle"));
        return r;
    }
    // Every year-1 charge line less the subsidies counts as fixed charges, including lines beyond
    // d.R's slots.
    const Currency F = (d.ALLCH - d.SUB[0]).roundedToCents();
    // The break-even turnover is stored as a double in VG.SeuilCA, and r.SR is rebuilt from that
    // double. For example, F 30000 with a margin of 60 gives 50000, which leaves a safety margin
    // of 50000.
    VG.SeuilCA = Currency::mulDiv(F, Taux::Cent, m, 2).toDouble();
    r.aSeuil = true;
    r.SR = Currency::fromDouble(VG.SeuilCA);
    r.margeSecurite = ca1 - r.SR;
    if (r.margeSecurite > Currency())
        r.conclusion = QStringLiteral("Félicitation votre entreprise est rentable puisqu'elle degage un resultat de "
                                      "%1 . De plus, votre CA previsionnel ( %2) est plus important que votre SR "
                                      "(CA minimum de %3). Ce qui vous laisse une marge de sécurité de (%4) euros de CA.")
                           .arg(r.benef[0].texte(), Nombres::general(ca1), Nombres::general(r.SR),
                                Nombres::general(r.margeSecurite));
    else
        r.conclusion = QStringLiteral("Votre entreprise dégage un résultat de %1 € en année 1, mais votre CA "
                                      "prévisionnel (%2 €) ne dépasse pas votre SR (CA minimum de %3 €) : votre marge "
                                      "de sécurité est de %4 € de CA.")
                           .arg(r.benef[0].texte(), Nombres::general(ca1), Nombres::general(r.SR),
                                Nombres::general(r.margeSecurite));
    return r;
}

Croissance &croissanceRetenue()
{
    // A single instance for the program's run, created on first call and updated by etablir.
    static Croissance croissance;
    return croissance;
}

} // namespace Rentabilite
