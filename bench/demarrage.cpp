// Start-up time: from process start to the start screen shown, Ventorel against a bare Qt window
// with a similar number of widgets. Prints the medians of several runs and their ratio.
//   bench_demarrage <folder of the bench executables> [runs]
#include "Mesure.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Milliseconds from the start of the process to its "PRET" line; -1 when it never came.
double mesurer(const QString &programme, const QStringList &arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer t;
    t.start();
    p.start(programme, arguments);
    while (p.waitForReadyRead(10000)) {
        if (p.readAllStandardOutput().contains("PRET")) {
            const double ms = t.nsecsElapsed() / 1e6;
            p.waitForFinished(10000);
            return ms;
        }
    }
    p.waitForFinished(10000);
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath();
    const int essais = argc > 2 ? std::max(3, atoi(argv[2])) : 15;
    QTemporaryDir tmp;
    const QString base = tmp.filePath(QStringLiteral("Ventorel.mdb"));

    // The first run creates the file; the measured runs open it, as every later start does.
    mesurer(QDir(dossier).filePath(QStringLiteral("bench_demarrage_ventorel")), {base});
    std::vector<double> ventorel, nu;
    for (int i = 0; i < essais; ++i) {
        ventorel.push_back(mesurer(QDir(dossier).filePath(QStringLiteral("bench_demarrage_ventorel")), {base}));
        nu.push_back(mesurer(QDir(dossier).filePath(QStringLiteral("bench_demarrage_qt")), {}));
    }
    if (std::count(ventorel.begin(), ventorel.end(), -1.0) || std::count(nu.begin(), nu.end(), -1.0)) {
        std::fprintf(stderr, "a run did not reach its start screen\n");
        return 1;
    }
    const double mv = mediane(ventorel), mn = mediane(nu);
    std::printf("demarrage (%d essais, mediane): Ventorel %.1f ms, fenetre Qt nue %.1f ms, rapport %.2f\n",
                essais, mv, mn, mv / mn);
    // On a machine others use, their load moves both times: the ratio of each pair of runs made
    // one after the other, and its quartiles, tell a change from that noise.
    std::vector<double> rapports;
    for (int i = 0; i < essais; ++i)
        rapports.push_back(ventorel[i] / nu[i]);
    std::sort(rapports.begin(), rapports.end());
    std::printf("  rapport par paire d'essais : mediane %.2f, quartiles %.2f a %.2f\n", mediane(rapports),
                rapports[rapports.size() / 4], rapports[rapports.size() * 3 / 4]);
    return 0;
}
