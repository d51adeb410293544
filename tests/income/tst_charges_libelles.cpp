// The words of step 6 and of its dialogs, control by control: the program's own captions are kept
// letter for letter (the users' printed guide quotes them), blanks and all; "&&" in a frame title
// shows one "&".
#include "income/g1a_FrmCpteResCha.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <memory>

namespace {

// The caption of a control as the user sees it.
QString texteDe(const QWidget *racine, const QString &nom)
{
    const QWidget *w = racine->objectName() == nom ? racine : racine->findChild<QWidget *>(nom);
    if (!w)
        return QStringLiteral("<absent>");
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (const auto *g = qobject_cast<const QGroupBox *>(w))
        return QString(g->title()).replace(QStringLiteral("&&"), QStringLiteral("&"));
    return w->windowTitle();
}

std::unique_ptr<QWidget> creer(const QString &ecran)
{
    if (ecran == QLatin1String("g1a"))
        return std::make_unique<g1a_FrmCpteResCha>();
    return nullptr;
}

} // namespace

class TstChargesLibelles : public QObject {
    Q_OBJECT
private slots:
    void libelles_data();
    void libelles();
};

void TstChargesLibelles::libelles_data()
{
    QTest::addColumn<QString>("ecran");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("texte");
    const auto ligne = [](const char *ecran, const char *controle, const QString &texte) {
        QTest::addRow("%s %s", ecran, controle) << QString::fromLatin1(ecran) << QString::fromLatin1(controle) << texte;
    };

    // Step 6: the buttons read "Evaluer"; the loan-interest caption ends with a blank.
    for (const char *b : {"Command9", "Command8", "Command7", "Command2", "Command1"})
        ligne("g1a", b, QStringLiteral("Evaluer"));
    ligne("g1a", "Command5", QStringLiteral("Modifier"));
    ligne("g1a", "Label2", QStringLiteral("Achats divers"));
    ligne("g1a", "Label3", QStringLiteral("Services extérieurs"));
    ligne("g1a", "Label4", QStringLiteral("Impôts et taxes"));
    ligne("g1a", "Label5", QStringLiteral("Charges de personnel"));
    ligne("g1a", "Label15", QStringLiteral("Charges financières "));
    ligne("g1a", "Label9", QStringLiteral("Dotations aux amortissements"));
    ligne("g1a", "Label14", QStringLiteral("Impôt sur les sociétés"));
    ligne("g1a", "Label16", QStringLiteral("0,00"));
    ligne("g1a", "Label18", QStringLiteral("Taux de croissance des charges fixes par an"));
    ligne("g1a", "Label25", QStringLiteral("%"));
    for (const char *u : {"Label19", "Label20", "Label21", "Label23", "Label24", "Label6", "Label22"})
        ligne("g1a", u, QStringLiteral("€ HT/an"));
    ligne("g1a", "g1a_FrmCpteResCha", QStringLiteral("Compte de résultat - Les Charges"));
}

void TstChargesLibelles::libelles()
{
    QFETCH(QString, ecran);
    QFETCH(QString, controle);
    QFETCH(QString, texte);
    const std::unique_ptr<QWidget> w = creer(ecran);
    QVERIFY(w);
    QCOMPARE(texteDe(w.get(), controle), texte);
}

QTEST_MAIN(TstChargesLibelles)
#include "tst_charges_libelles.moc"
