/*
 * Reads the first three compte_resultat rows of a simulation, in id order, into a fixed array; a
 * year with no row keeps its zero defaults, with CDR_id 0.
 */
#include "income/logic/Exercices.h"
#include "storage/Base.h"

namespace Exercices {

std::array<Exercice, 3> lire(int PJT_id)
{
    std::array<Exercice, 3> a{};
    QSqlQuery q = Sql::executer(QStringLiteral("SELECT CDR_id, CDR_total_produit_et_prestation, CDR_subvention, "
                                               "CDR_total_charge, CDR_pourcentageAugmentationAnnuelle "
                                               "FROM compte_resultat WHERE CDR_PJT_id = ? ORDER BY CDR_id LIMIT 3;"),
                                {PJT_id});
    // The loop stops at the first missing row, so two rows fill only years 1 and 2.
    for (int i = 0; i < 3 && q.next(); ++i) {
        a[i].CDR_id = q.value(0).toInt();
        a[i].chiffreAffaires = Base::monnaie(q.value(1));
        a[i].subvention = Base::monnaie(q.value(2));
        a[i].totalCharges = Base::monnaie(q.value(3));
        a[i].augmentation = q.value(4).toInt();
    }
    return a;
}

} // namespace Exercices
