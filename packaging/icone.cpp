// Writes the program's icon as PNG files of the desktop's icon theme, at build time:
//   ventorel_icone <folder> <name> <size>...  ->  <folder>/<size>x<size>/apps/<name>.png
#include "shell/Images.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fputs("usage: ventorel_icone <dossier> <nom> <taille>...\n", stderr);
        return 2;
    }
    for (qsizetype i = 3; i < args.size(); ++i) {
        const int cote = args.at(i).toInt();
        const QString dossier = QStringLiteral("%1/%2x%2/apps").arg(args.at(1)).arg(cote);
        const QString fichier = QStringLiteral("%1/%2.png").arg(dossier, args.at(2));
        if (cote <= 0 || !QDir().mkpath(dossier) || !Images::icone(cote).save(fichier, "PNG")) {
            std::fprintf(stderr, "ventorel_icone: %s not written\n", qPrintable(fichier));
            return 1;
        }
    }
    return 0;
}
