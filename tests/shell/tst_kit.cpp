// The screen kit: the user-action wrapper, the shared controls and the grid of amounts.
#include "TestSupport.h"
#include "core/Currency.h"
#include "shell/Action.h"
#include "shell/Messages.h"
#include "storage/ErreurSql.h"

#include <QApplication>
#include <QWidget>
#include <functional>
#include <stdexcept>

Q_DECLARE_METATYPE(std::function<void()>)

class TstKit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void actionRapporte_data();
    void actionRapporte();

private:
    Messages::Script m_script;
};

void TstKit::init()
{
    m_script = Messages::Script();
    Messages::installer(&m_script);
}

void TstKit::cleanup() { Messages::installer(nullptr); }

// Whatever the action throws, the wrapper returns false and shows one box; the same failure gets
// the same title whatever screen runs it.
void TstKit::actionRapporte_data()
{
    using Lancer = std::function<void()>;
    QTest::addColumn<Lancer>("lancer");
    QTest::addColumn<int>("situation");
    QTest::addColumn<bool>("reussi");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("texte");
    QTest::newRow("rien") << Lancer([] {}) << int(Action::Situation::Lecture) << true << QString() << QString();
    QTest::newRow("base") << Lancer([] { throw ErreurSql(QStringLiteral("19"), QStringLiteral("contrainte"), QStringLiteral("DELETE FROM x")); })
                          << int(Action::Situation::TotauxActif) << false << "Message"
                          << "Erreur inconnue n°: 19, contrainte, sql : DELETE FROM x";
    QTest::newRow("actif") << Lancer([] { throw CurrencyOverflow(); }) << int(Action::Situation::TotauxActif) << false
                           << "Attention !" << "Les montants de l'actif sont trop grands pour être additionnés.";
    QTest::newRow("passif") << Lancer([] { throw CurrencyOverflow(); }) << int(Action::Situation::TotauxPassif) << false
                            << "Attention !" << "Les montants du passif sont trop grands pour être additionnés.";
    QTest::newRow("saisie") << Lancer([] { throw CurrencyOverflow(); }) << int(Action::Situation::SaisieActif) << false
                            << "Attention !" << "Les montants saisis sont trop grands pour les totaux de l'actif.";
    QTest::newRow("autre") << Lancer([] { throw std::runtime_error("panne"); }) << int(Action::Situation::Lecture)
                           << false << "Message" << "panne";
}

void TstKit::actionRapporte()
{
    using Lancer = std::function<void()>;
    QFETCH(Lancer, lancer);
    QFETCH(int, situation);
    QFETCH(bool, reussi);
    QFETCH(QString, titre);
    QFETCH(QString, texte);
    QWidget parent;
    QCOMPARE(Action::executer(&parent, Action::Situation(situation), lancer), reussi);
    if (reussi) {
        QVERIFY(m_script.appels.isEmpty());
        return;
    }
    QCOMPARE(m_script.appels.size(), 1);
    QCOMPARE(m_script.appels[0].titre, titre);
    QCOMPARE(m_script.appels[0].texte, texte);
}

QTEST_MAIN(TstKit)
#include "tst_kit.moc"
