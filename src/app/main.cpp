#include "shell/Graphique.h"
#include "shell/a1_FrmMDI.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ventorel"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

    // Qt's own buttons and dialogs in French.
    QTranslator traduction;
    if (traduction.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&traduction);

    a1_FrmMDI fenetre;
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
