// The printing path: documents drawn page by page, written as PDF files while a test destination
// is installed, and the print button of a step screen.
#include "TestSupport.h"
#include "shell/EcranEtape.h"
#include "shell/Impression.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A document of `pages` pages that writes its page number and records what it was given.
struct Trace {
    QList<int> pages;
    QList<QRectF> zones;
    QList<bool> peintreActif;
};

Impression::Document document(int pages, Trace &trace)
{
    Impression::Document d;
    d.titre = QStringLiteral("Dossier d'essai");
    d.pages = pages;
    d.dessiner = [&trace](QPainter &p, int page, const QRectF &zone) {
        trace.pages << page;
        trace.zones << zone;
        trace.peintreActif << p.isActive();
        p.drawText(zone, Qt::AlignCenter, QStringLiteral("Page %1").arg(page + 1));
    };
    return d;
}

// A step screen whose print button prints a document of two pages, or nothing.
class EcranImprimant : public EcranEtape {
public:
    EcranImprimant(Trace &trace) : EcranEtape(11), m_trace(trace) {}
    bool imprime = true;
    int demandes = 0;

protected:
    std::optional<Impression::Document> aImprimer() override
    {
        ++demandes;
        if (!imprime)
            return std::nullopt;
        return document(2, m_trace);
    }

private:
    Trace &m_trace;
};

} // namespace

class TstImpression : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void documentEnPdf();
    void rienAImprimer_data();
    void rienAImprimer();
    void boutonDUneEtape();

private:
    std::unique_ptr<QTemporaryDir> m_dossier;
    Impression::VersPdf m_sortie;
};

void TstImpression::init()
{
    m_dossier = std::make_unique<QTemporaryDir>();
    m_sortie = Impression::VersPdf{m_dossier->path(), {}};
    Impression::installer(&m_sortie);
}

void TstImpression::cleanup()
{
    Impression::installer(nullptr);
    m_dossier.reset();
}

void TstImpression::documentEnPdf()
{
    Trace trace;
    QVERIFY(Impression::imprimer(nullptr, document(3, trace)));

    QCOMPARE(m_sortie.sorties.size(), 1);
    const Impression::Sortie s = m_sortie.sorties[0];
    QCOMPARE(s.titre, QStringLiteral("Dossier d'essai"));
    QCOMPARE(s.pages, 3);
    QCOMPARE(s.fichier, m_dossier->filePath(QStringLiteral("impression-1.pdf")));

    // Each page drawn once, in order, with an active painter and the same printable area.
    QCOMPARE(trace.pages, (QList<int>{0, 1, 2}));
    QCOMPARE(trace.peintreActif, (QList<bool>{true, true, true}));
    QVERIFY(!trace.zones[0].isEmpty());
    QCOMPARE(trace.zones[1], trace.zones[0]);
    QVERIFY(trace.zones[0].height() > trace.zones[0].width());      // portrait

    // The file is a PDF of three A4 pages: 210 x 297 mm is 595,3 x 841,9 points.
    const QByteArray pdf = lire(s.fichier);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.contains("/Count 3"));
    const QRegularExpressionMatch boite =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(QString::fromLatin1(pdf));
    QVERIFY(boite.hasMatch());
    QCOMPARE(qRound(boite.captured(1).toDouble()), 595);
    QCOMPARE(qRound(boite.captured(2).toDouble()), 842);

    // A second document gets a file of its own.
    Trace autre;
    QVERIFY(Impression::imprimer(nullptr, document(1, autre)));
    QCOMPARE(m_sortie.sorties.size(), 2);
    QCOMPARE(m_sortie.sorties[1].fichier, m_dossier->filePath(QStringLiteral("impression-2.pdf")));
    QVERIFY(lire(m_sortie.sorties[1].fichier).contains("/Count 1"));
    QVERIFY(lire(s.fichier).contains("/Count 3"));                   // the first one is left as it was
}

void TstImpression::rienAImprimer_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("dessin");
    QTest::newRow("aucune page") << 0 << true;
    QTest::newRow("pages negatives") << -1 << true;
    QTest::newRow("sans dessin") << 2 << false;
}

void TstImpression::rienAImprimer()
{
    QFETCH(int, pages);
    QFETCH(bool, dessin);
    Trace trace;
    Impression::Document d = document(pages, trace);
    if (!dessin)
        d.dessiner = nullptr;
    QVERIFY(!Impression::imprimer(nullptr, d));
    QVERIFY(m_sortie.sorties.isEmpty());
    QVERIFY(QDir(m_dossier->path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
    // Nor on a device of the caller's.
    QPdfWriter pdf(m_dossier->filePath(QStringLiteral("direct.pdf")));
    QVERIFY(!Impression::dessiner(pdf, d));
    QVERIFY(trace.pages.isEmpty());
}

void TstImpression::boutonDUneEtape()
{
    Trace trace;
    EcranImprimant ecran(trace);
    ecran.Imprimer->click();
    QCOMPARE(ecran.demandes, 1);
    QCOMPARE(m_sortie.sorties.size(), 1);
    QCOMPARE(m_sortie.sorties[0].pages, 2);
    QCOMPARE(trace.pages, (QList<int>{0, 1}));

    // A step that prints nothing sends nothing.
    ecran.imprime = false;
    ecran.Imprimer->click();
    QCOMPARE(ecran.demandes, 2);
    QCOMPARE(m_sortie.sorties.size(), 1);
}

QTEST_MAIN(TstImpression)
#include "tst_impression.moc"
