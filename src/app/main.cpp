#include "shell/Graphique.h"
#include "shell/a1_FrmMDI.h"
#include "storage/Emplacement.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ventorel"));
    QApplication::setDesktopFileName(QStringLiteral("fr.ventorel.ventorel"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

    // Qt's own buttons and dialogs in French.
    QTranslator traduction;
    if (traduction.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&traduction);

    // ventorel [--fichier CHEMIN]: another simulations file than the usual one, opened with the
    // same checks, lock and daily copies.
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("La simulation financière de votre future entreprise."));
    options.addHelpOption();
    const QCommandLineOption fichier(
        QStringLiteral("fichier"),
        QStringLiteral("Ouvre le fichier de simulations CHEMIN au lieu du fichier habituel."),
        QStringLiteral("CHEMIN"));
    options.addOption(fichier);
    options.process(app); // ends the program on --help or a wrong option, with its message
    if (options.isSet(fichier) && options.value(fichier).isEmpty()) {
        std::fputs("L'option --fichier attend le chemin d'un fichier.\n", stderr);
        return 1;
    }

    a1_FrmMDI fenetre(options.isSet(fichier) ? options.value(fichier) : Emplacement::fichierParDefaut());
    // Start on the whole available screen, also where no window manager maximises windows. The
    // size given leaves room for the frame, and move() places the frame: restored from maximised,
    // the window keeps its title bar on the screen.
    if (QScreen *ecran = QApplication::primaryScreen()) {
        const QRect libre = ecran->availableGeometry();
        fenetre.resize(libre.size() - QSize(Graphique::CadreLargeur, Graphique::CadreHauteur));
        fenetre.move(libre.topLeft());
    }
    fenetre.showMaximized();
    return app.exec();
}
