// Starts the program on a given database file and prints "PRET" once the start screen is shown.
#include "shell/a1_FrmMDI.h"
#include "shell/b1_FrmDepart.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    a1_FrmMDI fenetre(QString::fromLocal8Bit(argv[1]));
    fenetre.resize(1280, 900);
    fenetre.show();
    QTimer::singleShot(0, [&] {
        if (fenetre.depart() && fenetre.depart()->isVisible()) {
            std::puts("PRET");
            std::fflush(stdout);
        }
        app.quit();
    });
    return app.exec();
}
