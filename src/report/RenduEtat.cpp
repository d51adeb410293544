#include "report/RenduEtat.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <memory>
#include <vector>

namespace Rapport {

namespace {

QFont police(const Page &page, const Libelle &l)
{
    QFont f;
    f.setFamilies(page.polices());
    f.setPointSizeF(l.points);
    f.setBold(l.gras);
    f.setItalic(l.italique);
    return f;
}

// A caption's text as it is laid out: every line break is one, none at the end.
QString texteMisEnPage(QString texte)
{
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    while (texte.endsWith(QLatin1Char('\n')))
        texte.chop(1);
    texte.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return texte;
}

Qt::Alignment alignement(Alignement a)
{
    switch (a) {
    case Alignement::Centre: return Qt::AlignHCenter;
    case Alignement::Droite: return Qt::AlignRight;
    case Alignement::Decimale: return Qt::AlignRight;
    case Alignement::Gauche: break;
    }
    return Qt::AlignLeft;
}

// A label laid out on the device: its box in millimetres and its lines of text.
struct Place {
    const Libelle *libelle = nullptr;
    QRectF cadre; // mm, within its band, before the labels above it grew
    double hauteur; // mm the text takes
    std::unique_ptr<QTextLayout> texte;
};

struct BandePlacee {
    const Bande *bande = nullptr;
    std::vector<Place> places;
    double croissance(double y) const // how far what starts at y in the band moves down
    {
        double d = 0;
        for (const Place &p : places)
            if (p.cadre.bottom() <= y + 1e-6 && p.hauteur > p.cadre.height())
                d += p.hauteur - p.cadre.height();
        return d;
    }
    // The band keeps its height while what grew still ends within it: only a caption running
    // past its foot makes it taller.
    double hauteur() const
    {
        double bas = bande->hauteur;
        for (const Place &p : places)
            bas = std::max(bas, p.cadre.top() + croissance(p.cadre.top()) + std::max(p.hauteur, p.cadre.height()));
        for (const Trait &t : bande->traits)
            for (double y : {t.ligne.y1(), t.ligne.y2()})
                bas = std::max(bas, y + croissance(y));
        return bas;
    }
};

// The caption's lines in a box `largeur` mm wide, and the height in millimetres they take.
std::unique_ptr<QTextLayout> disposer(const Page &page, const Libelle &l, double largeur, const QPaintDevice &appareil,
                                      double &hauteur)
{
    const double pxParMm = appareil.logicalDpiX() / 25.4;
    auto texte = std::make_unique<QTextLayout>(texteMisEnPage(l.legende), police(page, l), &appareil);
    QTextOption option(alignement(l.alignement));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    texte->setTextOption(option);
    texte->beginLayout();
    double y = 0;
    for (QTextLine ligne = texte->createLine(); ligne.isValid(); ligne = texte->createLine()) {
        ligne.setLineWidth(largeur * pxParMm);
        ligne.setPosition(QPointF(0, y));
        y += ligne.height();
    }
    texte->endLayout();
    hauteur = y / (appareil.logicalDpiY() / 25.4);
    return texte;
}

// Decimals an amount's caption shows: "11,38" 2, "0,1234" 4, "1 500" 0.
int decimales(const QString &legende)
{
    const qsizetype virgule = legende.indexOf(QLatin1Char(','));
    return virgule < 0 ? 0 : int(legende.size() - virgule - 1);
}

qint64 colonne(const Libelle &l) { return qRound64(l.cadre.right() * 100); }

// Amounts sharing a right edge are one column: each column leaves room after the comma for the
// most decimals one of its amounts shows (at least two), in the widest of its typefaces (a bold
// total), so that every comma lines up. Millimetres of room by column.
QHash<qint64, double> reservesParColonne(const Page &page, const Bande &bande, const QPaintDevice &appareil)
{
    QHash<qint64, int> places;
    for (const Libelle &l : bande.libelles)
        if (l.visible && l.alignement == Alignement::Decimale) {
            int &d = places[colonne(l)];
            d = std::max({d, 2, decimales(l.legende)});
        }
    QHash<qint64, double> reserves;
    for (const Libelle &l : bande.libelles)
        if (l.visible && l.alignement == Alignement::Decimale) {
            const QString room = QLatin1Char(',') + QString(places.value(colonne(l)), QLatin1Char('0'));
            double &r = reserves[colonne(l)];
            r = std::max(r, QFontMetricsF(police(page, l), &appareil).horizontalAdvance(room)
                                / (appareil.logicalDpiX() / 25.4));
        }
    return reserves;
}

BandePlacee placer(const Page &page, const Bande &bande, const QPaintDevice &appareil)
{
    const double pxParMm = appareil.logicalDpiX() / 25.4;
    const QHash<qint64, double> reserves = reservesParColonne(page, bande, appareil);
    BandePlacee b;
    b.bande = &bande;
    for (const Libelle &l : bande.libelles) {
        if (!l.visible || l.legende.isEmpty())
            continue;
        Place p;
        p.libelle = &l;
        p.cadre = l.cadre;
        if (!l.suit.isEmpty()) {
            for (const Libelle &ancre : bande.libelles) {
                if (ancre.nom != l.suit)
                    continue;
                const double largeur =
                    QFontMetricsF(police(page, ancre), &appareil).horizontalAdvance(ancre.legende) / pxParMm;
                p.cadre.setLeft(ancre.cadre.left() + largeur);
            }
        }
        if (l.alignement == Alignement::Decimale) {
            // The amount's integer part ends where the column's room for its decimals begins.
            const QFontMetricsF fm(police(page, l), &appareil);
            const qsizetype virgule = l.legende.indexOf(QLatin1Char(','));
            const QString partDecimale = virgule < 0 ? QString() : l.legende.mid(virgule);
            p.cadre.setRight(p.cadre.right() - reserves.value(colonne(l))
                             + fm.horizontalAdvance(partDecimale) / pxParMm);
        }
        p.texte = disposer(page, l, p.cadre.width(), appareil, p.hauteur);
        b.places.push_back(std::move(p));
    }
    return b;
}

struct PagePlacee {
    std::vector<BandePlacee> bandes; // Section4, Section2, Section1, Section5 from the top; Section3 at the foot
    std::vector<double> hauts; // mm from the top of the page, same order
    double hauteur = 0; // mm, at least Page::Hauteur
};

PagePlacee placer(const Page &page, const QPaintDevice &appareil)
{
    PagePlacee r;
    double y = 0;
    for (const char *nom : {Section4, Section2, Section1, Section5}) {
        r.bandes.push_back(placer(page, page.bande(QString::fromLatin1(nom)), appareil));
        r.hauts.push_back(y);
        y += r.bandes.back().hauteur();
    }
    BandePlacee pied = placer(page, page.bande(QString::fromLatin1(Section3)), appareil);
    r.hauteur = std::max(Page::Hauteur, y + pied.hauteur());
    r.hauts.push_back(r.hauteur - pied.hauteur());
    r.bandes.push_back(std::move(pied));
    return r;
}

} // namespace

double hauteurMm(const Page &page, const Libelle &libelle, const QPaintDevice &appareil)
{
    double hauteur = 0;
    disposer(page, libelle, libelle.cadre.width(), appareil, hauteur);
    return hauteur;
}

double hauteurMm(const Page &page, const QPaintDevice &appareil)
{
    const PagePlacee p = placer(page, appareil);
    double bas = 0;
    for (std::size_t i = 0; i < p.bandes.size(); ++i)
        bas = std::max(bas, p.hauts[i] + p.bandes[i].hauteur());
    return bas;
}

std::optional<PositionLegende> positionLegende(const Page &page, const QString &bande, const QString &nom,
                                              const QPaintDevice &appareil)
{
    const PagePlacee placee = placer(page, appareil);
    const double pxX = appareil.logicalDpiX() / 25.4, pxY = appareil.logicalDpiY() / 25.4;
    for (std::size_t i = 0; i < placee.bandes.size(); ++i) {
        const BandePlacee &b = placee.bandes[i];
        if (b.bande->nom != bande)
            continue;
        for (const Place &p : b.places) {
            if (p.libelle->nom != nom || p.texte->lineCount() == 0)
                continue;
            const QPointF origine(p.cadre.left(), placee.hauts[i] + p.cadre.top() + b.croissance(p.cadre.top()));
            QRectF texte;
            for (int n = 0; n < p.texte->lineCount(); ++n) {
                const QRectF r = p.texte->lineAt(n).naturalTextRect();
                texte |= QRectF(origine.x() + r.left() / pxX, origine.y() + r.top() / pxY, r.width() / pxX,
                                r.height() / pxY);
            }
            const QTextLine premiere = p.texte->lineAt(0);
            const qsizetype virgule = p.libelle->legende.indexOf(QLatin1Char(','));
            const double x = premiere.cursorToX(int(virgule < 0 ? premiere.textLength() : virgule));
            return PositionLegende{texte, origine.x() + x / pxX};
        }
    }
    return std::nullopt;
}

void dessiner(const Page &page, QPainter &peintre, const QRectF &zone)
{
    QPaintDevice *appareil = peintre.device();
    if (!appareil)
        return;
    const double pxX = appareil->logicalDpiX() / 25.4, pxY = appareil->logicalDpiY() / 25.4;
    const PagePlacee placee = placer(page, *appareil);

    // Scale: the true size, or smaller to fit the zone and a page that grew beyond the sheet.
    const double echelle = std::min({1.0, zone.width() / (Page::Largeur * pxX), zone.height() / (Page::Hauteur * pxY),
                                     Page::Hauteur / placee.hauteur});
    const double largeur = Page::Largeur * pxX * echelle, hauteur = placee.hauteur * pxY * echelle;
    peintre.save();
    peintre.translate(zone.left() + (zone.width() - largeur) / 2, zone.top() + (zone.height() - hauteur) / 2);
    peintre.scale(echelle, echelle);
    peintre.setRenderHint(QPainter::Antialiasing);

    for (std::size_t i = 0; i < placee.bandes.size(); ++i) {
        const BandePlacee &b = placee.bandes[i];
        const double haut = placee.hauts[i];
        for (const Trait &t : b.bande->traits) {
            QPen stylo(Qt::black, t.epaisseur * pxY);
            stylo.setCapStyle(Qt::FlatCap);
            peintre.setPen(stylo);
            const QPointF a(t.ligne.x1() * pxX, (haut + t.ligne.y1() + b.croissance(t.ligne.y1())) * pxY);
            const QPointF z(t.ligne.x2() * pxX, (haut + t.ligne.y2() + b.croissance(t.ligne.y2())) * pxY);
            peintre.drawLine(a, z);
        }
        peintre.setPen(Qt::black);
        for (const Place &p : b.places) {
            const double y = haut + p.cadre.top() + b.croissance(p.cadre.top());
            p.texte->draw(&peintre, QPointF(p.cadre.left() * pxX, y * pxY));
        }
    }
    peintre.restore();
}

} // namespace Rapport
