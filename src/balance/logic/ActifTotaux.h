#pragma once

#include "core/Currency.h"

// Totals of the assets side of the opening balance sheet, read from the database.
//
// Three screens show them: step 2 (the assets summary), step 4 (the opening balance sheet) and
// the printed dossier. Each keeps its running totals in labels that carry the names below, and
// the screens differ in which labels show two decimals: a label that shows two decimals is
// rounded (halves to even) after every addition, and the next addition starts from the rounded
// figure. The function reproduces those additions in the same order and with the same roundings,
// so a screen only writes the fields into its labels.
namespace Actif {

struct Totaux {
    Currency IMO_inc_txt;   // intangible fixed assets: sum of the HT amounts of kind 1
    Currency IMO_cor_txt;   // tangible fixed assets: sum of the HT amounts of kind 2
    Currency IMO_fin_txt;   // financial assets: sum of the TTC amounts of kind 3
    Currency STK_ht_txt1;   // raw materials: sum of quantity x unit price HT of stock type "1"
    Currency STK_ht_txt2;   // goods and products: same for stock type "2"
    Currency STK_ht_txt;    // both stocks HT, added line by line
    Currency TVA_imo;       // VAT on kinds 1 and 2: TTC - HT of the lines whose IMO_tva is 1
    Currency TVA_biens;     // VAT on stock: sum of the line totals TTC - STK_ht_txt
    Currency TRS_txt;       // safety treasury: TTC of the first kind-4 line
    Currency Total_txt1;    // IMO_inc_txt + IMO_cor_txt + IMO_fin_txt + STK_ht_txt + TVA_imo + TRS_txt + TVA_biens
    Currency Total_txt2;    // the same total
};

// Which labels the asking screen shows with two decimals.
enum class Libelles {
    // Step 2: the six amounts of the rows (IMO_inc_txt, IMO_cor_txt, IMO_fin_txt, STK_ht_txt,
    // STK_ht_txt1, STK_ht_txt2); the VAT, treasury and total labels keep every decimal.
    EtapeActif,
    // Opening balance sheet: all eleven labels.
    BilanDepart,
    // Printed dossier: none, every figure keeps its four decimals.
    SansFormat,
};

// Totals of the balance sheet BIL_id. Lines are taken in the order they were written.
// Throws ErreurSql when the database cannot be read, CurrencyOverflow when a total does not fit.
Totaux RemplirTotaux(int BIL_id, Libelles libelles = Libelles::EtapeActif);

} // namespace Actif
