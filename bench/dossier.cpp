// The printed dossier: filling its four pages from a full simulation and writing them as a PDF,
// against a bare PDF of four pages holding one line each. Prints the medians (milliseconds) and
// the ratio; the target is under 200 ms. Leaves the last dossier in <folder>/dossier.pdf.
#include "report/Dossier.h"
#include "shell/Impression.h"
#include "shell/logic/Simulation.h"
#include "storage/Base.h"
#include "storage/VG.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include "Mesure.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// A simulation with every row the dossier reads.
void remplir()
{
    // The new simulation's ids go into VG before anything else, since every statement below binds
    // VG.BIL_id, VG.PJT_id or VG.UTI_id.
    const Simulation::Identifiants ids = Simulation::creer(QStringLiteral("Boulangerie du port"), QDate(2026, 12, 1));
    VG.PJT_id = ids.PJT_id;
    VG.BIL_id = ids.BIL_id;
    VG.CDR_id = ids.CDR_id;
    // Sql::inserer's result becomes VG.UTI_id, which the next update writes into the project as
    // PJT_UTI_id to tie it to this entrepreneur.
    VG.UTI_id = Sql::inserer(QStringLiteral(
        "INSERT INTO utilisateur (UTI_nom, UTI_prenom, UTI_age, UTI_sexe, UTI_situation_pro, UTI_adresse1, "
        "UTI_ville, UTI_cp, UTI_formation, UTI_bac, UTI_experience_pro) VALUES ('Le Goff', 'Élise', 34, 'f', "
        "'Sans emploi', '12 rue Neuve', 'Quimper', 29000, 'CAP boulanger', '2', 'Dix ans de fournil à Brest');"));
    Sql::executer(
        QStringLiteral(
            "UPDATE projet SET PJT_UTI_id = ?, PJT_nom_societe = 'Au Bon Pain', PJT_date_societe = "
            "'2027-02-01', PJT_forme = 'SARL', PJT_objet_social = '0101', PJT_activite = 'Boulangerie', "
            "PJT_adresse1 = '3 quai des Pêcheurs', PJT_cp = 29900, PJT_ville = 'Concarneau' WHERE PJT_id = ?;"),
        {VG.UTI_id, VG.PJT_id});
    // An UPDATE, not an INSERT: it prices the asset rows of types 1 and 2 already present for this
    // balance sheet, 10000000 before tax and 11960000 with it.
    Sql::executer(QStringLiteral("UPDATE immo SET IMO_montantht = 10000000, IMO_montantttc = 11960000, IMO_tva = 1 "
                                 "WHERE IMO_BIL_id = ? AND IMO_TIM_id IN (1, 2);"),
                  {VG.BIL_id});
    // Twenty stock rows whose type is i % 2 + 1: i = 0 gives "1", i = 1 gives "2", ten of each.
    for (int i = 0; i < 20; ++i)
        Sql::executer(QStringLiteral(
                          "INSERT INTO stock (STK_type, STK_nom, STK_montantht, STK_montantttc, STK_quantite, STK_tva, "
                          "STK_BIL_id) VALUES (?, 'Farine', 100000, 358800, 3, 19.6, ?);"),
                      {QString::number(1 + i % 2), VG.BIL_id});
    Sql::executer(QStringLiteral("INSERT INTO capital (CAP_BIL_id, CAP_TCA_id, CAP_annee1) VALUES (?, 1, 30000000);"),
                  {VG.BIL_id});
    for (int i = 0; i < 3; ++i)
        Sql::executer(QStringLiteral(
                          "INSERT INTO emprunt (EMT_banque, EMT_DateDep, EMT_montant, EMT_taux, EMT_duree, EMT_BIL_id) "
                          "VALUES ('Banque', '2027-01-01', 100000000, 45000, 60, ?);"),
                      {VG.BIL_id});
    Sql::executer(
        QStringLiteral("INSERT INTO dette_fourn (DFO_nom, DFO_mtImmo, DFO_mtStock, DFO_BIL_id, DFO_TDF_id) VALUES "
                       "('Fournisseur', 2000000, 617800, ?, 1);"),
        {VG.BIL_id});
}

// Renders a document to A4 PDF in memory and returns the bytes; the writer sits in its own block
// so it is destroyed, and its output finished, before tampon.data() is read.
QByteArray pdf(const Impression::Document &d)
{
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter w(&tampon);
        w.setPageSize(QPageSize(QPageSize::A4));
        Impression::dessiner(w, d);
    }
    return tampon.data();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString sortie = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QTemporaryDir dossier;
    Base::ouvrir(dossier.filePath(QStringLiteral("Ventorel.mdb")));
    remplir();

    // The reference: four pages with one centred line each; page is counted from 0, so the first
    // reads "Page 1".
    Impression::Document nu;
    nu.titre = QStringLiteral("Nu");
    nu.pages = 4;
    nu.dessiner = [](QPainter &p, int page, const QRectF &zone) {
        p.drawText(zone, Qt::AlignCenter, QStringLiteral("Page %1").arg(page + 1));
    };

    constexpr int Tours = 20;
    std::vector<double> dossierMs, nuMs;
    QByteArray dernier;
    // Each round times the dossier and the bare PDF one after the other, and builds a new
    // DataReport each time, so the filling is timed in every round along with the PDF.
    for (int i = 0; i < Tours; ++i) {
        dossierMs.push_back(chronometrer(
            [&] { dernier = pdf(Dossier::document(std::make_shared<DataReport>(), DataReport::nomSimulation())); }));
        nuMs.push_back(chronometrer([&] { pdf(nu); }));
    }
    // Only the last dossier is written; if the file cannot be opened it is skipped and the medians
    // still print.
    QFile f(QDir(sortie).filePath(QStringLiteral("dossier.pdf")));
    if (f.open(QIODevice::WriteOnly))
        f.write(dernier);
    const double d = mediane(dossierMs), n = mediane(nuMs);
    std::printf("dossier: fill + PDF of 4 pages, median %.1f ms (target < 200 ms)\n", d);
    // A zero median for the bare PDF prints a ratio of 0 instead of dividing by zero.
    std::printf("bare PDF of 4 pages: median %.1f ms; ratio %.1f\n", n, n > 0 ? d / n : 0.0);
    Base::fermer();
    // The exit status carries the target: a median of 180.4 ms returns 0, one of 200.0 ms returns
    // 1.
    return d < 200 ? 0 : 1;
}
