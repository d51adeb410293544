/*
 * Draws the program's pictures with QPainter and caches each one by name, kind and size. enCache()
 * looks first in QPixmapCache, then in a file in the user's cache folder, and draws only when both
 * miss. After drawing, it writes the result to disk for later runs. A disk file is a fixed header
 * (mark, width, height, format, bytes per line) followed by the raw image bits. lireDisque()
 * rejects any file whose header or length does not match, and ecrireDisque() removes the files of
 * other builds once per run.
 */
#include "shell/Images.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstring>

namespace Images {

namespace {

// A small chart of bars with a rising line: the program's mark.
void dessinerMarque(QPainter &p, const QRectF &r)
{
    // The pen and brush changes stay inside this drawing.
    p.save();
    p.setPen(Qt::NoPen);
    // Each bar is a fifth of the width. Their left edges sit at 0.4, 1.9 and 3.4 fifths, their
    // heights are 35, 55 and 75 per cent, and their alphas are 150, 185 and 220.
    const double w = r.width() / 5.0;
    const double hauteurs[] = {0.35, 0.55, 0.75};
    for (int i = 0; i < 3; ++i) {
        const double h = r.height() * hauteurs[i];
        p.setBrush(QColor(Encre.red(), Encre.green(), Encre.blue(), 150 + 35 * i));
        p.drawRoundedRect(QRectF(r.left() + w * (0.4 + 1.5 * i), r.bottom() - h, w, h), w * 0.15, w * 0.15);
    }
    // The line is at least 2 pixels wide, otherwise an eighteenth of the width; a 44-pixel mark
    // gives about 2.44.
    QPen pen(Accent, qMax(2.0, r.width() / 18.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    QPainterPath ligne;
    // The line rises from a quarter of the height, dips just after the middle, and ends near the
    // top right corner.
    ligne.moveTo(r.left(), r.bottom() - r.height() * 0.25);
    ligne.lineTo(r.left() + r.width() * 0.45, r.bottom() - r.height() * 0.55);
    ligne.lineTo(r.left() + r.width() * 0.62, r.bottom() - r.height() * 0.45);
    ligne.lineTo(r.right(), r.top() + r.height() * 0.05);
    p.setBrush(Qt::NoBrush);
    p.drawPath(ligne);
    p.restore();
}

QPixmap dessinerLogo(const QSize &taille)
{
    QPixmap pm(taille);
    pm.fill(Fond);   // the window behind the rounded corners is square
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, taille.width() - 1.0, taille.height() - 1.0);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(250, 251, 253));
    g.setColorAt(1, QColor(223, 230, 238));
    p.setBrush(g);
    p.setPen(QPen(Encre, 2));
    // Inset by one pixel so the 2-pixel border stays inside the pixmap.
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 14, 14);

    const double h = r.height();
    // Everything is laid out in fractions of the height. The mark fills a square of 68 per cent,
    // 16 per cent in from the top and the left; a height of 100 gives a 68-pixel square at 16,16.
    dessinerMarque(p, QRectF(h * 0.16, h * 0.16, h * 0.68, h * 0.68));

    QFont titre(QStringLiteral("DejaVu Sans"));
    titre.setPixelSize(int(h * 0.36));
    titre.setBold(true);
    p.setFont(titre);
    p.setPen(Encre);
    // The title and subtitle start just right of the mark, at about one height in, and stop about
    // a tenth of the height short of the right edge.
    const QRectF zoneTexte(h * 0.98, h * 0.10, r.width() - h * 1.1, h * 0.5);
    p.drawText(zoneTexte, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Ventorel"));

    QFont sousTitre(QStringLiteral("DejaVu Sans"));
    sousTitre.setPixelSize(int(h * 0.095));
    p.setFont(sousTitre);
    p.setPen(QColor(70, 86, 110));
    p.drawText(QRectF(h * 1.0, h * 0.62, r.width() - h * 1.1, h * 0.3), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("La simulation financière de votre future entreprise"));
    return pm;
}

QPixmap dessinerInformation(int cote)
{
    QPixmap pm(cote, cote);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Encre);
    p.drawEllipse(QRectF(1, 1, cote - 2, cote - 2));
    p.setBrush(Qt::white);
    // Drawn on a 16-unit grid: the dot spans 7 to 9 across and 3 to 5 down, and the stem spans 7
    // to 9 across and 6.5 to 13 down.
    const double u = cote / 16.0;
    p.drawEllipse(QRectF(7 * u, 3 * u, 2 * u, 2 * u));
    p.drawRoundedRect(QRectF(7 * u, 6.5 * u, 2 * u, 6.5 * u), u * 0.5, u * 0.5);
    return pm;
}

QPixmap dessinerIcone()
{
    // Drawn at 64 pixels through icone(int).
    return QPixmap::fromImage(Images::icone(64));
}

QPixmap dessinerBouton(Bouton genre, int cote)
{
    QPixmap pm(cote, cote);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, cote - 2, cote - 2);
    QRadialGradient g(r.center() - QPointF(cote * 0.15, cote * 0.15), cote * 0.7);
    const QColor base = genre == Bouton::Quitter ? QColor(170, 50, 45) : Encre;
    g.setColorAt(0, base.lighter(160));
    g.setColorAt(1, base);
    p.setBrush(g);
    p.setPen(QPen(base.darker(130), 1.5));
    p.drawEllipse(r);

    p.setPen(QPen(Qt::white, cote / 11.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Each symbol stays within 0.22 of the side around the centre; the folder reaches 1.2 times
    // that.
    const double c = cote / 2.0, d = cote * 0.22;
    switch (genre) {
    case Bouton::Nouveau:
        p.drawLine(QPointF(c - d, c), QPointF(c + d, c));
        p.drawLine(QPointF(c, c - d), QPointF(c, c + d));
        break;
    case Bouton::Ouvrir: {
        QPainterPath dossier;
        dossier.moveTo(c - d * 1.2, c + d * 0.9);
        dossier.lineTo(c - d * 1.2, c - d * 0.8);
        dossier.lineTo(c - d * 0.3, c - d * 0.8);
        dossier.lineTo(c, c - d * 0.45);
        dossier.lineTo(c + d * 1.2, c - d * 0.45);
        dossier.lineTo(c + d * 1.2, c + d * 0.9);
        dossier.closeSubpath();
        p.drawPath(dossier);
        break;
    }
    case Bouton::Presentation:
        p.drawPoint(QPointF(c, c - d * 0.95));
        p.drawLine(QPointF(c, c - d * 0.25), QPointF(c, c + d));
        break;
    case Bouton::Quitter:
        // Qt counts arcs in sixteenths of a degree. Starting at 120° and sweeping 300° leaves a
        // 60° gap at the top, where the stem goes.
        p.drawArc(QRectF(c - d, c - d * 0.8, 2 * d, 2 * d), 120 * 16, 300 * 16);
        p.drawLine(QPointF(c, c - d * 1.2), QPointF(c, c));
        break;
    }
    return pm;
}

QPixmap dessinerPuce(Puce genre, int cote)
{
    QPixmap pm(cote, cote);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QColor coeur;
    // The radius is 30 per cent of the side, 36 for the current bullet and for text hover, and 44
    // for bullet hover. A side of 20 gives 6, 7.2 and 8.8 pixels.
    double rayon = cote * 0.30;
    switch (genre) {
    case Puce::Normale: coeur = QColor(220, 232, 232); break;
    case Puce::Courante: coeur = Accent; rayon = cote * 0.36; break;
    case Puce::SurvolPuce: coeur = QColor(255, 214, 120); rayon = cote * 0.44; break;
    case Puce::SurvolTexte: coeur = QColor(255, 236, 170); rayon = cote * 0.36; break;
    }
    const QPointF c(cote / 2.0, cote / 2.0);
    QRadialGradient g(c - QPointF(rayon * 0.35, rayon * 0.35), rayon * 1.3);
    g.setColorAt(0, coeur.lighter(135));
    g.setColorAt(1, coeur.darker(115));
    p.setBrush(g);
    p.setPen(QPen(QColor(0, 70, 70), qMax(1.0, cote / 20.0)));
    p.drawEllipse(c, rayon, rayon);
    if (genre == Puce::Courante) {
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, rayon * 0.35, rayon * 0.35);
    }
    return pm;
}

QPixmap dessinerTitreBarre(const QSize &taille)
{
    QPixmap pm(taille);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double h = taille.height();
    dessinerMarque(p, QRectF(4, h * 0.12, h * 0.76, h * 0.76));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(h * 0.42));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(h * 0.95, 0, taille.width() - h, h), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Ventorel"));
    return pm;
}

// A picture drawn by an earlier run is read from the user's cache folder: at start-up, drawing
// the logo's texts alone took longer than building the rest of the start screen. The file is
// named after the picture and after this file's build, so that changed drawings are drawn anew.
// Any trouble with the folder or a file only means drawing the picture again.
QString fichierDisque(const QString &cle)
{
    // Computed once per run. An empty cache location turns the disk cache off for the whole run,
    // since every file name is then empty.
    static const QString dossier = [] {
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        return cache.isEmpty() ? QString() : cache + QStringLiteral("/ventorel/images");
    }();
    // The build stamp is the hex hash of the compile date, time and Qt version, so a rebuild
    // changes every file name.
    static const QString version =
        QString::number(qHash(QByteArrayLiteral(__DATE__ " " __TIME__ " " QT_VERSION_STR)), 16);
    if (dossier.isEmpty())
        return {};
    // For example, the key logo-0-400x150 gives <folder>/logo-0-400x150-<stamp>.img.
    return dossier + QLatin1Char('/') + cle + QLatin1Char('-') + version + QStringLiteral(".img");
}

// The header is copied as raw memory in both directions, so the reader and the writer share the
// struct's layout.
struct Entete {
    char marque[8];
    qint32 largeur, hauteur, format, octetsParLigne;
};
constexpr char Marque[8] = {'V', 'T', 'L', 'I', 'M', 'G', '1', '\0'};

QImage lireDisque(const QString &fichier)
{
    QFile f(fichier);
    if (fichier.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray d = f.readAll();
    Entete e;
    // A file too short for a header is treated as absent.
    if (d.size() < qsizetype(sizeof e))
        return {};
    std::memcpy(&e, d.constData(), sizeof e);
    if (std::memcmp(e.marque, Marque, sizeof Marque) != 0 || e.largeur <= 0 || e.hauteur <= 0 || e.largeur > 8192
        || e.hauteur > 8192 || e.format <= QImage::Format_Invalid || e.format >= QImage::NImageFormats)
        return {};
    QImage image(e.largeur, e.hauteur, QImage::Format(e.format));
    // The data must be exactly one image's bytes, at the row stride the header records. Any
    // mismatch falls back to drawing.
    if (image.isNull() || image.bytesPerLine() != e.octetsParLigne
        || d.size() - qsizetype(sizeof e) != image.sizeInBytes())
        return {};
    std::memcpy(image.bits(), d.constData() + sizeof e, size_t(image.sizeInBytes()));
    return image;
}

void ecrireDisque(const QString &fichier, const QImage &image)
{
    // Nothing is written when there is no file name, the image is null, or the folder cannot be
    // made.
    if (fichier.isEmpty() || image.isNull() || !QDir().mkpath(QFileInfo(fichier).path()))
        return;
    // The pictures of other builds go, once a run.
    static bool nettoye = false;
    if (!nettoye) {
        nettoye = true;
        // The part from the last '-' on, "-<stamp>.img", names the files to keep. Every other .img
        // file in the folder is removed.
        const QString version = fichier.mid(fichier.lastIndexOf(QLatin1Char('-')));
        QDir dossier(QFileInfo(fichier).path());
        for (const QString &nom : dossier.entryList({QStringLiteral("*.img")}, QDir::Files))
            if (!nom.endsWith(version))
                dossier.remove(nom);
    }
    Entete e;
    std::memcpy(e.marque, Marque, sizeof Marque);
    e.largeur = image.width();
    e.hauteur = image.height();
    e.format = image.format();
    e.octetsParLigne = int(image.bytesPerLine());
    // Written under another name and renamed once whole: two copies starting together never
    // read a half-written picture.
    QSaveFile f(fichier);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write(reinterpret_cast<const char *>(&e), sizeof e);
    f.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    // Until commit() the picture sits under a temporary name.
    f.commit();
}

QPixmap dessinerFleche(Fleche f)
{
    const int c = 56;
    QPixmap pm(c, c);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Encre);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(2, 2, c - 4, c - 4));
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (f == Fleche::Imprimante) {
        p.setPen(QPen(Qt::white, 3));
        p.drawRect(QRectF(16, 14, 24, 10));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(12, 24, 32, 14), 3, 3);
        p.setBrush(Encre);
        p.drawRect(QRectF(18, 32, 20, 12));
    } else {
        // s mirrors the arrow: 1 points it right and -1 points it left, with the tip 12·s from the
        // centre.
        const double s = f == Fleche::Droite ? 1 : -1;
        const QPointF m(c / 2.0, c / 2.0);
        p.drawLine(m + QPointF(-12 * s, 0), m + QPointF(12 * s, 0));
        p.drawLine(m + QPointF(12 * s, 0), m + QPointF(2 * s, -10));
        p.drawLine(m + QPointF(12 * s, 0), m + QPointF(2 * s, 10));
    }
    return pm;
}

// A picture is drawn once for each size: the screens opened later take it from the memory cache,
// a later run from the disk.
template <class Dessin> QPixmap enCache(const QString &cle, Dessin dessiner)
{
    QPixmap pm;
    // A memory hit skips the disk and the drawing.
    if (QPixmapCache::find(cle, &pm))
        return pm;
    const QString fichier = fichierDisque(cle);
    const QImage lue = lireDisque(fichier);
    // A file that reads back is used as it is. Otherwise the picture is drawn and then stored, and
    // a failed write changes nothing.
    if (!lue.isNull()) {
        pm = QPixmap::fromImage(lue);
    } else {
        pm = dessiner();
        ecrireDisque(fichier, pm.toImage());
    }
    // Both the read and the drawn picture go into the memory cache.
    QPixmapCache::insert(cle, pm);
    return pm;
}

QString cle(const char *nom, int genre, const QSize &taille)
{
    // For example, bouton of kind 2 at 40 pixels gives "bouton-2-40x40".
    return QStringLiteral("%1-%2-%3x%4").arg(QLatin1String(nom)).arg(genre).arg(taille.width()).arg(taille.height());
}

} // namespace

QPixmap logo(const QSize &taille)
{
    return enCache(cle("logo", 0, taille), [&] { return dessinerLogo(taille); });
}

// Not cached: this draws anew on each call, at the side asked for.
QImage icone(int cote)
{
    QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaled so the coordinates below are on a 64-unit square.
    p.scale(cote / 64.0, cote / 64.0); // drawn on a square of 64
    p.setBrush(QColor(250, 251, 253));
    p.setPen(QPen(Encre, 3));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    dessinerMarque(p, QRectF(10, 10, 44, 44));
    return image;
}

QIcon icone()
{
    // The icon is cached at 64 pixels only; QIcon scales it for other sizes.
    return QIcon(enCache(cle("icone", 0, QSize(64, 64)), [] { return dessinerIcone(); }));
}

QPixmap information(int cote)
{
    return enCache(cle("information", 0, QSize(cote, cote)), [&] { return dessinerInformation(cote); });
}

QPixmap bouton(Bouton genre, int cote)
{
    return enCache(cle("bouton", int(genre), QSize(cote, cote)), [&] { return dessinerBouton(genre, cote); });
}

QPixmap puce(Puce genre, int cote)
{
    return enCache(cle("puce", int(genre), QSize(cote, cote)), [&] { return dessinerPuce(genre, cote); });
}

QPixmap fleche(Fleche genre)
{
    // The key's size is fixed at 56, matching the side dessinerFleche draws.
    return enCache(cle("fleche", int(genre), QSize(56, 56)), [&] { return dessinerFleche(genre); });
}

QPixmap titreBarre(const QSize &taille)
{
    return enCache(cle("titreBarre", 0, taille), [&] { return dessinerTitreBarre(taille); });
}

} // namespace Images
