#include "shell/Impression.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace Impression {

namespace {
VersPdf *g_destination = nullptr;

bool imprimable(const Document &document) { return document.pages > 0 && document.dessiner; }
} // namespace

void installer(VersPdf *destination) { g_destination = destination; }

bool dessiner(QPagedPaintDevice &appareil, const Document &document)
{
    if (!imprimable(document))
        return false;
    QPainter peintre;
    if (!peintre.begin(&appareil))
        return false;
    const QRectF zone(0, 0, appareil.width(), appareil.height());
    for (int page = 0; page < document.pages; ++page) {
        if (page > 0)
            appareil.newPage();
        peintre.save();
        document.dessiner(peintre, page, zone);
        peintre.restore();
    }
    return peintre.end();
}

bool imprimer(QWidget *parent, const Document &document)
{
    if (!imprimable(document))
        return false;
    if (g_destination) {
        const QString fichier =
            QDir(g_destination->dossier).filePath(QStringLiteral("impression-%1.pdf").arg(g_destination->sorties.size() + 1));
        QPdfWriter pdf(fichier);
        pdf.setTitle(document.titre);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Portrait);
        if (!dessiner(pdf, document))
            return false;
        g_destination->sorties.append({document.titre, fichier, document.pages});
        return true;
    }
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setDocName(document.titre);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(QPageLayout::Portrait);
    QPrintPreviewDialog apercu(&imprimante, parent);
    apercu.setWindowTitle(document.titre);
    QObject::connect(&apercu, &QPrintPreviewDialog::paintRequested, &apercu,
                     [&document](QPrinter *p) { dessiner(*p, document); });
    apercu.exec();
    return true;
}

} // namespace Impression
