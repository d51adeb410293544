/*
 * Turns a Document, which is a page count plus a function that draws one page, into a print
 * preview, a printed job or a PDF file. dessiner holds the single painting loop that all of these
 * use. imprimer either writes the document into the installed VersPdf folder and records it there,
 * or opens a modal preview whose paint requests call dessiner again. ecrirePdf writes through
 * QSaveFile and returns a French message on failure. enregistrerPdf chains demanderCheminPdf,
 * which proposes a path from cheminPropose, with ecrireEtDire, which reports the outcome through
 * Messages.
 */
#include "shell/Impression.h"
#include "shell/Messages.h"
#include "storage/Base.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QLineEdit>
#include <QAction>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QToolBar>

namespace Impression {

namespace {
// Set by installer; while null, imprimer opens the real preview instead of writing files.
VersPdf *g_destination = nullptr;

// dessiner, imprimer and ecrirePdf test this before touching any device, so an empty document
// opens no window and creates no file.
bool imprimable(const Document &document) { return document.pages > 0 && document.dessiner; }
} // namespace

void installer(VersPdf *destination) { g_destination = destination; }

bool dessiner(QPagedPaintDevice &appareil, const Document &document)
{
    if (!imprimable(document))
        return false;
    QPainter peintre;
    // begin fails on a device that cannot be painted on, such as an unresponsive printer, and the
    // caller then gets false.
    if (!peintre.begin(&appareil))
        return false;
    // The device's own size in device pixels, passed unchanged to every page as its drawing area.
    const QRectF zone(0, 0, appareil.width(), appareil.height());
    for (int page = 0; page < document.pages; ++page) {
        // newPage is called only between pages; calling it before the first page would leave a
        // blank leading page.
        if (page > 0)
            appareil.newPage();
        // save and restore keep one page's pen, brush and transform from leaking into the next
        // page.
        peintre.save();
        document.dessiner(peintre, page, zone);
        peintre.restore();
    }
    // end finishes the output, and its result decides the overall success.
    return peintre.end();
}

bool imprimer(QWidget *parent, const Document &document)
{
    if (!imprimable(document))
        return false;
    if (g_destination) {
        // The file is numbered from the outputs already recorded: with two entries in sorties, the
        // next file is impression-3.pdf.
        const QString fichier =
            QDir(g_destination->dossier).filePath(QStringLiteral("impression-%1.pdf").arg(g_destination->sorties.size() + 1));
        QPdfWriter pdf(fichier);
        pdf.setTitle(document.titre);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Portrait);
        if (!dessiner(pdf, document))
            return false;
        // The document is recorded only after a successful draw, so the list and the file
        // numbering stay in step.
        g_destination->sorties.append({document.titre, fichier, document.pages});
        return true;
    }
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setDocName(document.titre);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(QPageLayout::Portrait);
    QPrintPreviewDialog apercu(&imprimante, parent);
    apercu.setWindowTitle(document.titre);
    // Pages with titles of their own: the window is titled after the page shown, whichever way
    // the user moved to it (scrolling, the page buttons, the page number typed).
    if (document.titresPages.size() == document.pages) {
        // The preview widget is found with findChild; without it, the window keeps titre.
        if (auto *vue = apercu.findChild<QPrintPreviewWidget *>()) {
            apercu.setWindowTitle(document.titresPages.first());
            const auto titrer = [&document, &apercu, vue] {
                // currentPage counts from 1, so page 1 maps to titresPages[0]; any value outside
                // the list leaves the title unchanged.
                const int page = vue->currentPage() - 1;
                if (page >= 0 && page < document.titresPages.size())
                    apercu.setWindowTitle(document.titresPages.at(page));
            };
            QObject::connect(vue, &QPrintPreviewWidget::previewChanged, &apercu, titrer);
            // previewChanged alone misses scrolling, so every scroll bar, toolbar action and line
            // edit of the dialog also retitles the window.
            for (const QScrollBar *barre : vue->findChildren<QScrollBar *>())
                QObject::connect(barre, &QScrollBar::valueChanged, &apercu, titrer);
            for (const QAction *action : apercu.findChildren<QAction *>())
                QObject::connect(action, &QAction::triggered, &apercu, titrer);
            for (const QLineEdit *saisie : apercu.findChildren<QLineEdit *>())
                QObject::connect(saisie, &QLineEdit::editingFinished, &apercu, titrer);
        }
    }
    // Large enough to read a page: most of the screen rather than the dialog's small default size.
    if (const QScreen *ecran = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect libre = ecran->availableGeometry();
        // On an available area of 1920×1040, the preview opens at 1440×936.
        apercu.resize(libre.width() * 3 / 4, libre.height() * 9 / 10);
    }
    // The preview emits this whenever it needs its pages. Capturing document by reference holds
    // because exec blocks until the dialog is gone.
    QObject::connect(&apercu, &QPrintPreviewDialog::paintRequested, &apercu, [&document, &apercu](QPrinter *p) {
        if (!dessiner(*p, document))
            Messages::information(&apercu, QStringLiteral("Impression"),
                                  QStringLiteral("L'impression n'a pas pu se faire : l'imprimante ne répond pas."),
                                  Messages::Icone::Avertissement);
    });
    if (!document.nomPdf.isEmpty()) {
        // The PDF action is added only when a name is given and the dialog's toolbar can be found.
        if (auto *barre = apercu.findChild<QToolBar *>()) {
            barre->addSeparator();
            QAction *pdf = barre->addAction(QStringLiteral("Enregistrer en PDF…"));
            pdf->setObjectName(QStringLiteral("EnregistrerPdf"));
            pdf->setToolTip(QStringLiteral("Enregistrer le document dans un fichier PDF"));
            QObject::connect(pdf, &QAction::triggered, &apercu,
                             [&document, &apercu] { enregistrerPdf(&apercu, document); });
        }
    }
    // This blocks until the preview closes, and the result is true whether or not the user
    // printed.
    apercu.exec();
    return true;
}

std::optional<QString> ecrirePdf(const Document &document, const QString &chemin)
{
    // Every failure message opens with the full path, so the user sees which file was meant.
    const QString debut =
        QStringLiteral("Le document n'a pas pu être enregistré sous :\n%1\n\n").arg(Base::cheminEntier(chemin));
    if (!imprimable(document))
        return debut + QStringLiteral("Il n'y a rien à imprimer.");
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return debut
            + QStringLiteral(
                   "Le fichier ne peut pas être créé : le dossier n'existe pas ou n'autorise pas l'écriture.");
    bool dessine = false;
    {
        // The writer sits in its own scope so that it is destroyed before the file is committed or
        // cancelled.
        QPdfWriter pdf(&fichier);
        pdf.setTitle(document.titre);
        pdf.setCreator(QStringLiteral("Ventorel"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        dessine = dessiner(pdf, document);
    }
    if (!dessine) {
        // Discards the temporary file, so nothing appears at chemin and any existing file is left
        // as it was.
        fichier.cancelWriting();
        return debut + QStringLiteral("Le document n'a pas pu être mis en page.");
    }
    // commit can still fail while renaming or flushing, for example on a full disk.
    if (!fichier.commit())
        return debut
            + QStringLiteral("L'écriture du fichier a échoué (disque plein ou dossier protégé). "
                             "Rien n'a été écrit sous ce nom.");
    return std::nullopt;
}

QString cheminPropose(const QString &nomPdf)
{
    QString nom;
    // Control characters and characters that file names cannot hold become '_': "Rapport: 3/4"
    // gives "Rapport_ 3_4".
    for (const QChar c : nomPdf.trimmed())
        nom += (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) ? QChar(u'_') : c;
    // Leading dots are stripped so the file is not hidden: "..x" gives "x".
    while (nom.startsWith(QLatin1Char('.')))
        nom.remove(0, 1);
    // A name left empty by trimming or stripping falls back to "Dossier".
    if (nom.isEmpty())
        nom = QStringLiteral("Dossier");
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When there is no usable documents folder, the file is proposed in the home folder.
    if (dossier.isEmpty() || !QDir(dossier).exists())
        dossier = QDir::homePath();
    return QDir(dossier).filePath(nom + QStringLiteral(".pdf"));
}

bool enregistrerPdf(QWidget *parent, const Document &document)
{
    const QString chemin = demanderCheminPdf(parent, document.nomPdf);
    // A cancelled dialog writes nothing and shows no message.
    return !chemin.isEmpty() && ecrireEtDire(parent, document, chemin);
}

QString demanderCheminPdf(QWidget *parent, const QString &nomPdf)
{
    const std::optional<QString> chemin = Messages::choisirFichier(
        parent, QStringLiteral("Enregistrer en PDF"), cheminPropose(nomPdf), QStringLiteral("Documents PDF (*.pdf)"));
    // A cancelled dialog and a blank path both give an empty string, which callers read as a
    // cancel.
    return chemin ? chemin->trimmed().isEmpty() ? QString() : *chemin : QString();
}

bool ecrireEtDire(QWidget *parent, const Document &document, const QString &chemin)
{
    // The text from ecrirePdf already names the path and the reason, so it is shown as it is.
    if (const std::optional<QString> erreur = ecrirePdf(document, chemin)) {
        Messages::information(parent, QStringLiteral("Impression"), *erreur, Messages::Icone::Avertissement);
        return false;
    }
    Messages::information(parent, QStringLiteral("Impression"),
                          QStringLiteral("Le document est enregistré sous :\n%1").arg(Base::cheminEntier(chemin)));
    return true;
}

} // namespace Impression
