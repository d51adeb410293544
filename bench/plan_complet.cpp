// The complete business plan: filling and laying out every page (the dossier's four, the contents,
// break-even, income statement, budgets and the schedules of five loans over 84 months) and writing
// it as one PDF, against the dossier's four pages alone. Prints the medians (milliseconds), the
// number of pages and the ratio; the target is under 500 ms. Leaves the last PDF in
// <folder>/plan_complet.pdf.
#include "SimulationRentable.h"
#include "report/Dossier.h"
#include "report/DossierComplet.h"
#include "shell/Impression.h"
#include "storage/VG.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include "Mesure.h"

#include <QElapsedTimer>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

QByteArray pdf(const Impression::Document &d)
{
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter w(&tampon);
        w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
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
    const Simulation::Identifiants ids = Simulation::creer(QStringLiteral("Boulangerie du port"), QDate(2026, 1, 1));
    VG.PJT_id = ids.PJT_id;
    VG.BIL_id = ids.BIL_id;
    VG.CDR_id = ids.CDR_id;
    SimulationRentable::remplir(ids);
    // Four more loans over 84 months, five in all.
    for (int k = 0; k < 4; ++k) {
        Emprunt::Pret p;
        p.banque = QStringLiteral("Banque %1").arg(k + 2);
        p.depart = QDate(2026, 2 + 2 * k, 1);
        p.montant = Currency::fromInt(10000 + 5000 * k);
        p.taux = Currency::fromInt(4 + k);
        p.assurance = *Currency::parse(QStringLiteral("0.3"));
        p.duree = 84;
        Emprunt::ajouter(ids.BIL_id, p);
    }

    constexpr int Tours = 10;
    std::vector<double> completMs, dossierMs;
    QByteArray dernier;
    int pages = 0;
    for (int i = 0; i < Tours; ++i) {
        completMs.push_back(chronometrer([&] {
            const Impression::Document d = DossierComplet::document(ids, DataReport::nomSimulation());
            pages = d.pages;
            dernier = pdf(d);
        }));
        dossierMs.push_back(chronometrer(
            [&] { pdf(Dossier::document(std::make_shared<DataReport>(), DataReport::nomSimulation())); }));
    }
    QFile f(QDir(sortie).filePath(QStringLiteral("plan_complet.pdf")));
    if (f.open(QIODevice::WriteOnly))
        f.write(dernier);
    const double c = mediane(completMs), d = mediane(dossierMs);
    std::printf("complete plan: fill + layout + PDF of %d pages, median %.1f ms (target < 500 ms)\n", pages, c);
    std::printf("dossier alone (4 pages): median %.1f ms; ratio %.1f\n", d, d > 0 ? c / d : 0.0);
    Base::fermer();
    return c < 500 ? 0 : 1;
}
