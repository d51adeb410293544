#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPainter;
class QRectF;
class QWidget;

// Everything the program prints goes through here. A document is a number of pages drawn with a
// QPainter, so the same drawing serves the print preview, the printer and a PDF file. Tests send
// the documents to PDF files in a folder of theirs, and no print window ever opens.
namespace Impression {

struct Document {
    QString titre;          // title of the preview window and name of the job for the printer
    int pages = 0;
    // When there is one a page, the preview's title while that page is shown, in place of `titre`.
    QStringList titresPages;
    // Draws page `page` (from 0). `zone` is the printable area of the page in the painter's
    // coordinates (device pixels, origin at the top-left margin); the painter is fresh for each page.
    std::function<void(QPainter &peintre, int page, const QRectF &zone)> dessiner;
    // When set, the print preview also offers "Enregistrer en PDF…", proposing this name (without
    // its ".pdf") in the user's documents folder.
    QString nomPdf;
};

// Shows the document in a print preview from which the user prints it; the preview is modal and
// the call returns once it is closed. False when there is nothing to print.
bool imprimer(QWidget *parent, const Document &document);

// Draws every page of the document on a printer, a PDF writer or any other paged device (A4
// portrait unless the device was set otherwise). False when there is nothing to print or the
// device cannot be painted on.
bool dessiner(QPagedPaintDevice &appareil, const Document &document);

// Writes the document as a PDF file at `chemin`, A4 portrait. The file is written aside and takes
// its name only once complete: a failure leaves no half file, and a file already there as it was.
// Returns the French explanation of a failure, nothing on success.
std::optional<QString> ecrirePdf(const Document &document, const QString &chemin);

// "Enregistrer en PDF…": asks where (Messages::choisirFichier), writes the file and tells the user
// where it is, or why it could not be written. False when cancelled or failed.
bool enregistrerPdf(QWidget *parent, const Document &document);
// The two halves of enregistrerPdf: the path chosen in the save dialog (empty when cancelled),
// then writing the file and telling the user where it is or why it could not be written.
QString demanderCheminPdf(QWidget *parent, const QString &nomPdf);
bool ecrireEtDire(QWidget *parent, const Document &document, const QString &chemin);
// The file proposed for a document: its name with the characters a file name cannot hold
// replaced, in the documents folder.
QString cheminPropose(const QString &nomPdf);

// While a destination is installed, imprimer() writes each document as a PDF file in its folder
// (impression-1.pdf, impression-2.pdf, ...) instead of showing it, and records it.
struct Sortie {
    QString titre;
    QString fichier;
    int pages;
};
struct VersPdf {
    QString dossier;
    QList<Sortie> sorties;
};
void installer(VersPdf *destination);

} // namespace Impression
