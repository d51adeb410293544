/*
 * Checks the fixed-asset and stock rows typed by the user before they are stored, and turns them
 * into LigneImmo and LigneStock values. Each row's name is trimmed. A nameless row with no amount
 * is skipped. The first problem found stops the check with a Refus carrying the 0-based row index,
 * the kind of field at fault and a message that counts rows from 1. The derived figure (the other
 * price, or the stock total) is recomputed only to detect an overflow; its result is discarded and
 * the typed boxes are what get stored.
 */
#include "balance/logic/ActifLignes.h"
#include "core/Nombres.h"
#include "storage/Schema.h"

namespace Actif {

namespace {

QString montantInvalide(const QString &texte, const QString &ou)
{
    // The message quotes the text that failed and where it was typed.
    return QStringLiteral("« %1 » n'est pas un montant valide (%2).\nVeuillez le corriger.").arg(texte, ou);
}

QString nomTropLong(int ligne, const QString &table, const QString &colonne)
{
    // The limit quoted is the declared length of the column in the schema.
    return QStringLiteral("La désignation de la ligne %1 est trop longue (%2 caractères au plus).")
        .arg(ligne + 1)
        .arg(Schema::colonne(table, colonne)->longueur);
}

// A box that holds anything but a zero amount.
bool porteMontant(const QString &texte)
{
    // Text that cannot be read as an amount counts as an amount. A nameless row with garbage is
    // therefore refused rather than skipped.
    const std::optional<Currency> m = Nombres::lireMontantPositifOuZero(texte);
    return !m || !m->isZero();
}

// Checks the name of line `i`: nothing when the line goes on (a name that fits, or no name and no
// amount), or why it stops.
std::optional<Refus> verifierNom(int i, const QString &nom, bool montant, const QString &table, const QString &colonne)
{
    // A nameless row is refused only when it carries an amount.
    if (nom.isEmpty()) {
        if (montant)
            return Refus{i, Refus::Nom,
                         QStringLiteral("La ligne %1 a un montant mais pas de nom : nommez-la ou effacez son montant.").arg(i + 1)};
        return std::nullopt;
    }
    if (!Schema::tientDans(table, colonne, nom))
        return Refus{i, Refus::Nom, nomTropLong(i, table, colonne)};
    return std::nullopt;
}

QString tropGrands(int i) { return QStringLiteral("Les montants de la ligne %1 sont trop grands.").arg(i + 1); }

} // namespace

Verdict<LigneImmo> verifierImmos(const std::vector<SaisieImmo> &saisie, bool enCentimes)
{
    Verdict<LigneImmo> v;
    for (int i = 0; i < int(saisie.size()); ++i) {
        const SaisieImmo &s = saisie[size_t(i)];
        const QString nom = s.nom.trimmed();
        // A row has an amount when either its HT box or its TTC box holds one.
        v.refus = verifierNom(i, nom, porteMontant(s.ht) || porteMontant(s.ttc), QStringLiteral("immo"), QStringLiteral("IMO_nom"));
        if (v.refus)
            return v;
        if (nom.isEmpty())
            continue;
        // Zero is accepted for both prices. HT is checked before TTC, so a row with both invalid
        // reports the HT box.
        const std::optional<Currency> ht = Nombres::lireMontantPositifOuZero(s.ht);
        const std::optional<Currency> ttc = Nombres::lireMontantPositifOuZero(s.ttc);
        if (!ht) {
            v.refus = Refus{i, Refus::Prix, montantInvalide(s.ht, QStringLiteral("Prix HT, ligne %1").arg(i + 1))};
            return v;
        }
        if (!ttc) {
            v.refus = Refus{i, Refus::Total, montantInvalide(s.ttc, QStringLiteral("Prix TTC, ligne %1").arg(i + 1))};
            return v;
        }
        // The other price follows the one typed last; when it could not be computed (too large
        // an amount) its box still shows an older figure, which must not be stored.
        try {
            // The figure computed from the price typed last is thrown away; only CurrencyOverflow
            // matters here.
            if (s.ttcTape)
                htDepuisTtc(*ttc, s.tva);
            else
                ttcDepuisHt(*ht, s.tva);
        } catch (const CurrencyOverflow &) {
            // The refusal points at the computed box, the one showing the stale figure.
            v.refus = Refus{i, s.ttcTape ? Refus::Total : Refus::Prix, tropGrands(i)};
            return v;
        }
        // With enCentimes, both prices are stored rounded to cents; otherwise they are stored as
        // read.
        v.lignes.push_back({nom, enCentimes ? ht->roundedToCents() : *ht, enCentimes ? ttc->roundedToCents() : *ttc, s.tva});
    }
    return v;
}

Verdict<LigneStock> verifierStocks(const std::vector<SaisieStock> &saisie)
{
    Verdict<LigneStock> v;
    for (int i = 0; i < int(saisie.size()); ++i) {
        const SaisieStock &s = saisie[size_t(i)];
        const QString nom = s.nom.trimmed();
        const QString ou = QStringLiteral("ligne %1").arg(i + 1);
        v.refus = verifierNom(i, nom, porteMontant(s.prixht) || porteMontant(s.total), QStringLiteral("stock"),
                              QStringLiteral("STK_nom"));
        if (v.refus)
            return v;
        if (nom.isEmpty())
            continue;
        const std::optional<Currency> pu = Nombres::lireMontantPositifOuZero(s.prixht);
        if (!pu) {
            v.refus = Refus{i, Refus::Prix, montantInvalide(s.prixht, QStringLiteral("Prix unitaire HT, ") + ou)};
            return v;
        }
        const std::optional<Currency> total = Nombres::lireMontantPositifOuZero(s.total);
        if (!total) {
            v.refus = Refus{i, Refus::Total, montantInvalide(s.total, QStringLiteral("Montant total TTC, ") + ou)};
            return v;
        }
        // An empty quantity counts as 0; other text must parse as an integer.
        const std::optional<qint64> q =
            s.quantite.trimmed().isEmpty() ? std::optional<qint64>(0) : Nombres::lireEntier(s.quantite);
        // The quantity must also fit column STK_quantite.
        if (!q || !Schema::tientDans(QStringLiteral("stock"), QStringLiteral("STK_quantite"), *q)) {
            v.refus = Refus{i, Refus::Quantite, QStringLiteral("La quantité de la %1 n'est pas valide : « %2 ».").arg(ou, s.quantite)};
            return v;
        }
        // With the total typed last, the unit price would be the total divided by the quantity, so
        // a zero quantity with a nonzero total is refused. A zero total is accepted.
        if (*q == 0 && s.totalTape && !total->isZero()) {
            v.refus = Refus{i, Refus::Quantite,
                            QStringLiteral("La quantité de la %1 est nulle : le prix unitaire ne peut pas être "
                                           "calculé à partir du montant total.\nVeuillez indiquer la quantité.")
                                .arg(ou)};
            return v;
        }
        const QString texteTaux = s.taux.trimmed();
        // An empty rate is not taken as 0: it gets its own message asking for a rate.
        const std::optional<Currency> taux = texteTaux.isEmpty() ? std::nullopt : Nombres::lireMontantPositifOuZero(texteTaux);
        if (!taux) {
            v.refus = Refus{i, Refus::Taux,
                            texteTaux.isEmpty()
                                ? QStringLiteral("Veuillez indiquer le taux de TVA de la %1 (0 s'il n'y en a pas).").arg(ou)
                                : QStringLiteral("Le taux de TVA de la %1 n'est pas valide : « %2 ».").arg(ou, texteTaux)};
            return v;
        }
        // The total follows the unit price typed last; when it could not be computed (too large
        // an amount) its box still shows an older figure, which must not be stored.
        if (!s.totalTape) {
            try {
                totalStock(*pu, *q, *taux);
            } catch (const CurrencyOverflow &) {
                v.refus = Refus{i, Refus::Prix, tropGrands(i)};
                return v;
            }
        }
        // The VAT rate is stored as a double inside a QVariant.
        v.lignes.push_back({nom, *pu, *total, *q, QVariant(taux->toDouble())});
    }
    return v;
}

} // namespace Actif
