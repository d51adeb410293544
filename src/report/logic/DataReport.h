#pragma once

#include "report/logic/Etat.h"

#include <QList>

// The dossier of the open simulation (VG): four pages, filled from the database by one procedure
// each. The procedures write nothing to the database and show nothing: a page's captions are the
// only thing they change, and each starts again from the page's fresh layout, so printing twice
// gives the same pages.
class DataReport {
public:
    DataReport();

    Rapport::Page a_PageGarde; // cover page
    Rapport::Page b_Qui1; // the entrepreneur
    Rapport::Page b_Qui2; // the company
    Rapport::Page c_Bilan; // the opening balance sheet

    // The opening balance sheet: assets as the assets summary adds them, every figure with its
    // four decimals, the liabilities after them; the totals are the captions read back and added.
    // A database failure while reading the assets or the capital of the first year is thrown
    // (ErreurSql); each liability after it that cannot be read stays at 0 and the totals add what
    // was written.
    void ImprimerBilan();
    // The company and the entrepreneur: a value that cannot be read leaves its label empty, the
    // others are still filled; nothing is thrown for the database.
    void ImprimerQui2();
    void ImprimerQui1();
    // The cover: the project, the company and the entrepreneur's name; empty labels where there
    // is nothing to read (no entrepreneur yet).
    void ImprimerPageGarde();

    // Fills the four pages in the dossier's order (balance sheet, company, entrepreneur, cover)
    // and returns them in that order.
    QList<const Rapport::Page *> remplir();

    // The open simulation's name (PJT_nom_projet of VG.PJT_id), empty when it has none: the
    // dossier's default PDF file name. Throws ErreurSql.
    static QString nomSimulation();

    // The page layouts, with their fixed captions and the initial captions of their labels.
    static Rapport::Page pageGarde();
    static Rapport::Page qui1();
    static Rapport::Page qui2();
    static Rapport::Page bilan();
};
