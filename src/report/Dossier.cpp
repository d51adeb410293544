/*
 * Builds the dossier's print document from the pages a DataReport fills, and prints it only if
 * filling succeeded.
 */
#include "report/Dossier.h"
#include "report/RenduEtat.h"
#include "shell/Action.h"

#include <QPainter>

namespace Dossier {

Impression::Document document(std::shared_ptr<DataReport> rapport, const QString &nomPdf)
{
    const QList<const Rapport::Page *> pages = rapport->remplir();
    Impression::Document d;
    d.titre = QStringLiteral("Dossier %1").arg(nomPdf).trimmed();
    d.pages = int(pages.size());
    for (const Rapport::Page *p : pages)
        d.titresPages << p->titreFenetre();
    d.nomPdf = nomPdf.isEmpty() ? QStringLiteral("Dossier") : nomPdf;
    // The lambda holds `rapport`, so the report that the page pointers point into lives as long as
    // the document.
    d.dessiner = [rapport, pages](QPainter &peintre, int page, const QRectF &zone) {
        Rapport::dessiner(*pages.at(page), peintre, zone);
    };
    return d;
}

bool imprimer(QWidget *parent)
{
    Impression::Document d;
    // If filling fails, nothing is shown and the function returns false before printing.
    if (!Action::executer(parent, Action::Situation::TotauxActif,
                          [&] { d = document(std::make_shared<DataReport>(), DataReport::nomSimulation()); }))
        return false;
    return Impression::imprimer(parent, d);
}

} // namespace Dossier
