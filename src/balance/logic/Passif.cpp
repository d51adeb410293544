/*
 * Reads and writes the capital rows of a balance sheet, one row per kind, and derives from them
 * the liabilities summary, the treasury repayment plan and the verdict on the balance. Every read
 * goes through lireCapital, which keeps the first row by id. Amounts are rounded to cents before
 * they are written or compared. montants and plan also draw on Emprunt and PassifFournisseur, and
 * PlanTresPassif spreads plan over seven out-parameters.
 */
#include "balance/logic/Passif.h"
#include "balance/logic/Emprunt.h"
#include "balance/logic/PassifFournisseur.h"
#include "storage/Base.h"
#include "core/Nombres.h"

#include <QSqlQuery>

namespace Passif {

// Only the first row in CAP_id order is taken, so any later row of the same kind is never read.
// When the kind has no row, the result is nothing.
std::optional<LigneCapital> lireCapital(int BIL_id, int TCA_id)
{
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT CAP_id, CAP_annee1, CAP_annee2, CAP_annee3, CAP_annee4, CAP_annee5 "
                                               "FROM capital WHERE CAP_BIL_id = ? AND CAP_TCA_id = ? ORDER BY CAP_id;"),
                                {BIL_id, TCA_id});
    if (!q.next())
        return std::nullopt;
    LigneCapital l;
    l.id = q.value(0).toInt();
    for (int k = 0; k < 5; ++k)
        l.annee[k] = Base::monnaie(q.value(k + 1));
    return l;
}

int creerCapital(int BIL_id, int TCA_id)
{
    // Only the two keys are given, so the year columns keep the table's defaults until a later
    // write.
    return Sql::inserer(QStringLiteral("INSERT INTO capital (CAP_BIL_id, CAP_TCA_id) VALUES (?, ?);"), {BIL_id, TCA_id});
}

void ecrireVersements(int CAP_id, int BIL_id, const Currency (&annees)[5])
{
    QVariantList v;
    for (const Currency &a : annees)
        v << Base::enBase(a.roundedToCents());
    // The kind is fixed to CapitalPersonnel in the WHERE clause. A CAP_id of another kind, or of
    // another balance sheet, therefore updates no row.
    v << CAP_id << BIL_id << int(CapitalPersonnel);
    Sql::executer(QStringLiteral("UPDATE capital SET CAP_annee1 = ?, CAP_annee2 = ?, CAP_annee3 = ?, CAP_annee4 = ?, "
                                 "CAP_annee5 = ? WHERE CAP_id = ? AND CAP_BIL_id = ? AND CAP_TCA_id = ?;"),
                  v);
}

void enregistrerPlan(int BIL_id, int TCA_id, Currency y1, Currency y2, Currency y3, Currency total)
{
    // The fourth column takes the total and the fifth is written as 0, which is the layout kinds 2
    // and 3 use.
    const QVariantList montants = {Base::enBase(y1.roundedToCents()), Base::enBase(y2.roundedToCents()),
                                   Base::enBase(y3.roundedToCents()), Base::enBase(total.roundedToCents()),
                                   Base::enBase(Currency())};
    // The lookup and the write run under one Transaction, so the choice between insert and update
    // rests on the row as it was just read. valider is reached only after the write.
    Transaction t;
    const std::optional<LigneCapital> ligne = lireCapital(BIL_id, TCA_id);
    if (!ligne) {
        QVariantList v = montants;
        v << BIL_id << TCA_id;
        Sql::executer(QStringLiteral("INSERT INTO capital (CAP_annee1, CAP_annee2, CAP_annee3, CAP_annee4, CAP_annee5, "
                                     "CAP_BIL_id, CAP_TCA_id) VALUES (?, ?, ?, ?, ?, ?, ?);"),
                      v);
    } else {
        QVariantList v = montants;
        // The WHERE clause repeats the balance sheet and the kind, so the update can only touch
        // the row just read.
        v << ligne->id << BIL_id << TCA_id;
        Sql::executer(QStringLiteral("UPDATE capital SET CAP_annee1 = ?, CAP_annee2 = ?, CAP_annee3 = ?, CAP_annee4 = ?, "
                                     "CAP_annee5 = ? WHERE CAP_id = ? AND CAP_BIL_id = ? AND CAP_TCA_id = ?;"),
                      v);
    }
    t.valider();
}

void supprimerCapital(int CAP_id)
{
    Sql::executer(QStringLiteral("DELETE FROM capital WHERE CAP_id = ?;"), {CAP_id});
}

PlanSaisi lirePlan(const QStringList &annees, Currency total, RegleSomme regle)
{
    PlanSaisi p;
    p.total = total.roundedToCents();
    for (const QString &texte : annees) {
        // Each box must hold an amount that is positive or zero. Anything else leaves that year at
        // 0 and is recorded.
        const auto m = Nombres::lireMontantPositifOuZero(texte);
        if (!m) {
            // Only the first unusable text is kept, for the message. Later ones still add a 0
            // year, so annees keeps one entry per box.
            if (!p.montantInvalide)
                p.montantInvalide = texte;
            p.annees.push_back(Currency());
            continue;
        }
        p.annees.push_back(m->roundedToCents());
        // The sum is built from the rounded years, exactly as they will be stored.
        p.somme += p.annees.back();
    }
    // The sum is judged only when every box was usable. With a total of 1000, years 400 and 700
    // sum to 1100, which both rules refuse. Years 300 and 400 sum to 700, which AuPlusLeTotal
    // accepts and EgaleAuTotal refuses.
    if (!p.montantInvalide)
        p.sommeRefusee = regle == RegleSomme::AuPlusLeTotal ? p.somme > p.total : p.somme != p.total;
    return p;
}

Montants montants(int BIL_id)
{
    Montants m;
    // A kind with no row leaves its figures at 0.
    if (const auto k = lireCapital(BIL_id, CapitalPersonnel)) {
        m.K1 = k->annee[0].roundedToCents();
        // K sums all five years and is rounded once, after the sum; K1 is year 1 alone.
        m.K = k->somme().roundedToCents();
    }
    if (const auto cca = lireCapital(BIL_id, ComptesCourants))
        m.CCA = cca->annee[3].roundedToCents();
    if (const auto sub = lireCapital(BIL_id, Subventions))
        m.Sub = sub->annee[3].roundedToCents();
    m.Emp = Emprunt::totalEmprunte(BIL_id).roundedToCents();
    m.Fourn = PassifFournisseur::totalDettes(BIL_id).roundedToCents();
    // Each part is already rounded, so Total is their exact sum. K, which includes the capital of
    // the later years, stays out of it.
    m.Total = m.K1 + m.Sub + m.Emp + m.Fourn + m.CCA;
    return m;
}

Plan plan(int BIL_id)
{
    Plan p;
    if (const auto cca = lireCapital(BIL_id, ComptesCourants)) {
        // Years 1 to 3 are copied as read, with no rounding here.
        p.Mt1CCA = cca->annee[0];
        p.Mt2CCA = cca->annee[1];
        p.Mt3CCA = cca->annee[2];
    }
    if (const auto sub = lireCapital(BIL_id, Subventions)) {
        p.Mt1Aide = sub->annee[0];
        p.Mt2Aide = sub->annee[1];
        p.Mt3Aide = sub->annee[2];
    }
    // Only the fixed-asset part of each supplier debt is summed; stock debts do not enter the
    // plan.
    for (const PassifFournisseur::Dette &d : PassifFournisseur::dettes(BIL_id))
        p.MtFrnImmo += d.immo;
    return p;
}

Verdict verdict(Currency passif, Currency actif)
{
    // Both totals are rounded to cents before comparison. For example, 100.004 against 100.00
    // gives Equilibre.
    const Currency p = passif.roundedToCents();
    const Currency a = actif.roundedToCents();
    if (p > a)
        return Verdict::PassifSuperieur;
    if (p < a)
        return Verdict::PassifInferieur;
    // Equal totals count as Vide only when both are 0.
    return p.isZero() ? Verdict::Vide : Verdict::Equilibre;
}

QString texteVerdict(Verdict v)
{
    switch (v) {
    case Verdict::PassifSuperieur:
        return QStringLiteral("Votre bilan est déséquilibré, \n"
                              "le total actif est trop couvert par le total passif, \n"
                              "mais vous pouvez tout de même démarrer votre projet.\n"
                              "Il faut revoir : \n"
                              " - soit votre politique de financement à la baisse.\n"
                              " - soit vos besoins d'investissement à la hausse.\n");
    case Verdict::PassifInferieur:
        return QStringLiteral("Attention, votre bilan est déséquilibré,\n"
                              "le total actif n'est pas couvert par le total passif, \n"
                              "vous ne pouvez pas démarrer votre projet.\n"
                              "Il faut revoir : \n"
                              " - soit votre politique de financement à la hausse.\n"
                              " - soit vos besoins d'investissement à la baisse.\n");
    case Verdict::Equilibre:
        return QStringLiteral("Félicitations, vous pouvez démarrer votre projet.\n"
                              "Votre bilan est parfaitement équilibré.");
    case Verdict::Vide:
        // Vide falls through to the text asking for both entries.
        break;
    }
    return QStringLiteral("Veuillez saisir votre politique de financement\n"
                          "et vos besoins d'investissement\n");
}

QString messageMontantInvalide(const QString &texte)
{
    // The typed text is shown trimmed of surrounding blanks.
    return QStringLiteral("Le montant « %1 » n'est pas valide : saisissez un nombre positif.").arg(texte.trimmed());
}

} // namespace Passif

void PlanTresPassif(int BIL_id, Currency &Mt1CCA, Currency &Mt2CCA, Currency &Mt3CCA, Currency &Mt1Aide,
                    Currency &Mt2Aide, Currency &Mt3Aide, Currency &MtFrnImmo)
{
    // Reads the plan once and copies each field to its matching reference.
    const Passif::Plan p = Passif::plan(BIL_id);
    Mt1CCA = p.Mt1CCA;
    Mt2CCA = p.Mt2CCA;
    Mt3CCA = p.Mt3CCA;
    Mt1Aide = p.Mt1Aide;
    Mt2Aide = p.Mt2Aide;
    Mt3Aide = p.Mt3Aide;
    MtFrnImmo = p.MtFrnImmo;
}
