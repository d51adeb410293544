// A second copy of the program, for the tests: opens the database file as the program does,
// prints what came of it (after recording a simulation when asked), then holds the file until it is killed or its input closes.
#include "storage/Base.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const Base::Ouverture o = Base::ouvrir(QString::fromLocal8Bit(argv[1]));
    // With a second argument, one simulation of that name is recorded first, as an action would.
    if (o.reussie() && argc > 2)
        Sql::executer(QStringLiteral("INSERT INTO projet (PJT_nom_projet) VALUES (?)"), {QString::fromLocal8Bit(argv[2])});
    std::printf("%s %d\n", o.reussie() ? "OUVERT" : "REFUSE", int(o.etat));
    std::fflush(stdout);
    char c;
    while (std::fread(&c, 1, 1, stdin) == 1) {
    }
    Base::fermer();
    return 0;
}
