// A bare Qt main window with about as many widgets as the start-up screens, for comparison.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow fenetre;
    auto *zone = new QMdiArea(&fenetre);
    fenetre.setCentralWidget(zone);
    auto *logo = new QLabel(QStringLiteral("Logo"));
    zone->addSubWindow(logo, Qt::FramelessWindowHint)->show();
    auto *ecran = new QWidget;
    // Four rows, each a tool button and a label set 50 pixels apart vertically, give the second
    // subwindow its widgets.
    for (int i = 0; i < 4; ++i) {
        auto *b = new QToolButton(ecran);
        b->move(20, 20 + 50 * i);
        auto *l = new QLabel(QStringLiteral("Libellé %1").arg(i), ecran);
        l->move(80, 20 + 50 * i);
    }
    zone->addSubWindow(ecran)->show();
    fenetre.resize(1280, 900);
    fenetre.show();
    // The zero-delay timer only runs once app.exec() has started the event loop, after the
    // window's show was requested, so PRET comes on the first loop pass; the flush pushes it
    // through the pipe at once.
    QTimer::singleShot(0, [&] {
        std::puts("PRET");
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}
