#pragma once

#include "core/Currency.h"

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>

// The printed pages: a page is made of named bands holding named labels and lines. The program
// fills a page by setting captions, band by band and label by label, and may read them back (the
// balance sheet keeps its running totals in its captions). The page holds no drawing: the same
// page is drawn on the preview, the printer or a PDF file (report/RenduEtat.h), and the tests read
// its captions with no device at all.
//
// Positions are millimetres from the top-left corner of the band, inside the printable area of an
// A4 sheet (Page::Largeur x Page::Hauteur); sizes of type are points.
namespace Rapport {

// Decimale: an amount, its decimal comma at the same place in every label of the same right edge
// (room is left for two decimals; an amount with more is right-aligned).
enum class Alignement { Gauche, Centre, Droite, Decimale };

struct Libelle {
    QString nom; // unique within its page
    QString legende; // the caption
    QRectF cadre; // mm within the band; a caption that needs more room wraps and grows downwards
    double points = 8.25;
    bool gras = false;
    bool italique = false;
    Alignement alignement = Alignement::Gauche;
    bool visible = true; // a hidden label holds a working value and is never drawn
    // Name of a label of the same band: this one starts where that one's caption ends (a value
    // written right after its fixed caption, "Projet " then the project's name).
    QString suit;
};

// A label with its name, caption, frame (mm), size in points, weight and alignment; the rest as default.
Libelle libelle(const QString &nom, const QString &texte, const QRectF &cadre, double points, bool gras = false,
                Alignement alignement = Alignement::Gauche);

struct Trait {
    QLineF ligne; // mm within the band
    double epaisseur = 0.3;
};

struct Bande {
    QString nom;
    double hauteur = 0; // mm; 0 for an empty band
    QList<Libelle> libelles;
    QList<Trait> traits;
};

// The bands every page has, in the order they are laid out from the top of the sheet (the page
// footer sits at the bottom of the sheet, the report footer right after the detail).
inline constexpr const char *Section4 = "Section4"; // report header
inline constexpr const char *Section2 = "Section2"; // page header
inline constexpr const char *Section1 = "Section1"; // detail
inline constexpr const char *Section3 = "Section3"; // page footer
inline constexpr const char *Section5 = "Section5"; // report footer

class Page {
public:
    static constexpr double Largeur = 170; // printable width of an A4 sheet, 20 mm margins
    static constexpr double Hauteur = 257; // printable height

    Page(const QString &nom, const QString &titreFenetre);

    QString nom() const { return m_nom; }
    QString titreFenetre() const { return m_titreFenetre; }
    // Typefaces in order of preference: the first one installed is used.
    QStringList polices() const { return {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")}; }

    const QList<Bande> &bandes() const { return m_bandes; }
    Bande &bande(const QString &nom);
    const Bande &bande(const QString &nom) const;

    // Building the layout. A second label of the same name in the page is a programming error.
    Libelle &ajouter(const QString &bande, const Libelle &libelle);
    void tracer(const QString &bande, const QLineF &ligne, double epaisseur = 0.3);
    void hauteur(const QString &nomBande, double mm);

    // The label of that band and name, or nullptr.
    const Libelle *libelle(const QString &bande, const QString &nom) const;
    // Filling: a label that the page does not have is a programming error (std::logic_error).
    void definir(const QString &bande, const QString &nom, const QString &texte);
    // An amount is written as its plain text: decimal comma, no trailing zero, up to four decimals.
    void definir(const QString &bande, const QString &nom, Currency montant);
    QString legende(const QString &bande, const QString &nom) const;
    // The caption read back as an amount; an empty caption is 0. Throws std::logic_error when the
    // caption is not an amount.
    Currency montant(const QString &bande, const QString &nom) const;
    // Adds to the amount the caption holds and writes the sum back.
    void ajouterA(const QString &bande, const QString &nom, Currency montant);

    // Every caption set, band by band, in layout order (for the tests and the bench).
    QStringList legendes() const;

private:
    Libelle &trouver(const QString &bande, const QString &nom);

    QString m_nom;
    QString m_titreFenetre;
    QList<Bande> m_bandes;
};

} // namespace Rapport
