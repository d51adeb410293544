#include "balance/logic/ActifTotaux.h"
#include "storage/Base.h"

#include <QSqlQuery>

namespace Actif {

namespace {

// A label holding a running total: each value written into it is rounded to two decimals when
// the screen shows it that way.
struct Libelle {
    Currency &valeur;
    bool arrondi;

    void poser(Currency v) { valeur = arrondi ? v.roundedToCents() : v; }
    void ajouter(Currency v) { poser(valeur + v); }
};

} // namespace

Totaux RemplirTotaux(int BIL_id, Libelles libelles)
{
    Totaux t;
    const bool lignes = libelles != Libelles::SansFormat;        // the six row amounts
    const bool tous = libelles == Libelles::BilanDepart;          // the five other labels too

    Libelle inc{t.IMO_inc_txt, lignes}, cor{t.IMO_cor_txt, lignes}, fin{t.IMO_fin_txt, lignes};
    Libelle stk{t.STK_ht_txt, lignes}, stk1{t.STK_ht_txt1, lignes}, stk2{t.STK_ht_txt2, lignes};
    Libelle tvaImo{t.TVA_imo, tous}, tvaBiens{t.TVA_biens, tous}, trs{t.TRS_txt, tous};
    Libelle total1{t.Total_txt1, tous}, total2{t.Total_txt2, tous};

    // Fixed assets of kinds 1 and 2: HT into the kind's label, TTC - HT into the VAT when the
    // line bears VAT (lines never priced have no VAT choice and count none).
    const QString sqlImmo = QStringLiteral(
        "SELECT IMO_montantht, IMO_montantttc, IMO_tva FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = ? ORDER BY IMO_id;");
    for (int genre : {1, 2}) {
        Libelle &cible = genre == 1 ? inc : cor;
        QSqlQuery q = Sql::executer(sqlImmo, {BIL_id, genre});
        while (q.next()) {
            const Currency ht = Base::monnaie(q.value(0));
            const Currency ttc = Base::monnaie(q.value(1));
            if (!q.value(2).isNull() && q.value(2).toDouble() == 1.0)
                tvaImo.ajouter(ttc - ht);
            cible.ajouter(ht);
        }
    }

    // Financial assets bear no VAT: their TTC amount is the asset.
    {
        QSqlQuery q = Sql::executer(
            QStringLiteral("SELECT IMO_montantttc FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = 3 ORDER BY IMO_id;"),
            {BIL_id});
        while (q.next())
            fin.ajouter(Base::monnaie(q.value(0)));
    }

    // Stocks: quantity x unit price HT, line by line, into the type's label and the total.
    Currency cumulTtc;
    const QString sqlStock = QStringLiteral(
        "SELECT STK_quantite, STK_montantht, STK_montantttc FROM stock WHERE STK_BIL_id = ? AND STK_type = ? ORDER BY STK_id;");
    for (const char *type : {"1", "2"}) {
        Libelle &cible = type[0] == '1' ? stk1 : stk2;
        QSqlQuery q = Sql::executer(sqlStock, {BIL_id, QString::fromLatin1(type)});
        while (q.next()) {
            const Currency ligne = Base::monnaie(q.value(1)) * q.value(0).toLongLong();
            stk.ajouter(ligne);
            cible.ajouter(ligne);
            cumulTtc += Base::monnaie(q.value(2));
        }
    }
    tvaBiens.poser(cumulTtc - t.STK_ht_txt);

    trs.poser(Base::monnaie(Sql::valeur(
        QStringLiteral("SELECT IMO_montantttc FROM immo WHERE IMO_BIL_id = ? AND IMO_TIM_id = 4 ORDER BY IMO_id LIMIT 1;"),
        {BIL_id})));

    const Currency somme = t.IMO_inc_txt + t.IMO_cor_txt + t.IMO_fin_txt + t.STK_ht_txt + t.TVA_imo + t.TRS_txt + t.TVA_biens;
    total1.poser(somme);
    total2.poser(somme);
    return t;
}

} // namespace Actif
