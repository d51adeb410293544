// Values a simulation holds that this program did not write (a file edited with another tool):
// each is found, named by table and column, and put back to 0 only when asked.
#include "TestSupport.h"
#include "storage/Verification.h"

#include <QSqlQuery>

class TstValeurs : public QObject {
    Q_OBJECT
private slots:
    void valeursEtrangeres_data();
    void valeursEtrangeres();
};

void TstValeurs::valeursEtrangeres_data()
{
    // maj: the edit made by another tool, on the simulation's own rows (:pjt, :bil, :cap, :uti);
    // table and colonne: the value found, empty when there is none to find.
    QTest::addColumn<QString>("maj");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("colonne");
    QTest::newRow("tel que le programme l'ecrit") << "UPDATE projet SET PJT_drapeau = 4 WHERE PJT_id = :pjt" << "" << "";
    QTest::newRow("montant en reel") << "UPDATE emprunt SET EMT_montant = 1500.5 WHERE EMT_BIL_id = :bil" << "emprunt" << "EMT_montant";
    QTest::newRow("montant en texte") << "UPDATE stock SET STK_montantht = '1500,50' WHERE STK_BIL_id = :bil" << "stock" << "STK_montantht";
    QTest::newRow("quantite en lettres") << "UPDATE stock SET STK_quantite = 'dix' WHERE STK_BIL_id = :bil" << "stock" << "STK_quantite";
    QTest::newRow("etape atteinte en texte") << "UPDATE projet SET PJT_drapeau = 'quatre' WHERE PJT_id = :pjt" << "projet" << "PJT_drapeau";
    QTest::newRow("etape atteinte enorme") << "UPDATE projet SET PJT_drapeau = 100000 WHERE PJT_id = :pjt" << "projet" << "PJT_drapeau";
    QTest::newRow("emprunt negatif") << "UPDATE emprunt SET EMT_montant = -10000000 WHERE EMT_BIL_id = :bil" << "emprunt" << "EMT_montant";
    QTest::newRow("duree de deux milliards") << "UPDATE emprunt SET EMT_duree = 2000000000 WHERE EMT_BIL_id = :bil" << "emprunt" << "EMT_duree";
    QTest::newRow("taux de TVA en texte") << "UPDATE immo SET IMO_tva = 'vingt' WHERE IMO_id = (SELECT min(IMO_id) FROM immo WHERE IMO_BIL_id = :bil)" << "immo" << "IMO_tva";
    QTest::newRow("apport d'associe en reel") << "UPDATE associe SET ASS_montant = 12.5 WHERE ASS_CAP_id = :cap" << "associe" << "ASS_montant";
    QTest::newRow("code postal de l'entrepreneur") << "UPDATE utilisateur SET UTI_cp = 'Lyon' WHERE UTI_id = :uti" << "utilisateur" << "UTI_cp";
    // The values are read as the driver gives them and tested one by one: the kinds it gives
    // (blob, empty text) and the edges of each range.
    QTest::newRow("montant en octets") << "UPDATE stock SET STK_montantht = x'3130' WHERE STK_BIL_id = :bil" << "stock" << "STK_montantht";
    QTest::newRow("taux de TVA vide") << "UPDATE immo SET IMO_tva = '' WHERE IMO_id = (SELECT min(IMO_id) FROM immo WHERE IMO_BIL_id = :bil)" << "immo" << "IMO_tva";
    QTest::newRow("etape atteinte 32767") << "UPDATE projet SET PJT_drapeau = 32767 WHERE PJT_id = :pjt" << "" << "";
    QTest::newRow("etape atteinte -32769") << "UPDATE projet SET PJT_drapeau = -32769 WHERE PJT_id = :pjt" << "projet" << "PJT_drapeau";
    // An integer beyond 64 bits is kept by the engine as a real.
    QTest::newRow("montant au-dela de 64 bits") << "UPDATE emprunt SET EMT_montant = 9223372036854775808 WHERE EMT_BIL_id = :bil" << "emprunt" << "EMT_montant";
    QTest::newRow("code postal au-dela de 2147483647") << "UPDATE utilisateur SET UTI_cp = 2147483648 WHERE UTI_id = :uti" << "utilisateur" << "UTI_cp";
    QTest::newRow("duree negative") << "UPDATE emprunt SET EMT_duree = -1 WHERE EMT_BIL_id = :bil" << "emprunt" << "EMT_duree";
    QTest::newRow("dans une autre simulation") << "UPDATE emprunt SET EMT_montant = 1500.5 WHERE EMT_BIL_id <> :bil" << "" << "";
}

void TstValeurs::valeursEtrangeres()
{
    QFETCH(QString, maj);
    QFETCH(QString, table);
    QFETCH(QString, colonne);
    BaseTemporaire base;
    QVERIFY(base.ouverture.reussie());
    Simulation::Identifiants ids, autre;
    int cap = 0, uti = 0;
    VERIFIER_SQL({
        autre = Simulation::creer(QStringLiteral("Autre"), QDate(2026, 1, 2));
        ids = Simulation::creer(QStringLiteral("Éditée"), QDate(2026, 1, 2));
        for (const auto &s : {autre, ids}) {
            Sql::executer("INSERT INTO stock (STK_type, STK_nom, STK_montantht, STK_montantttc, STK_quantite, STK_tva, STK_BIL_id) "
                          "VALUES ('1', 'Farine', 10000, 358800, 30, 19.6, ?)", {s.BIL_id});
            Sql::executer("INSERT INTO emprunt (EMT_banque, EMT_DateDep, EMT_montant, EMT_taux, EMT_duree, EMT_BIL_id) "
                          "VALUES ('Banque', '2026-03-01', 200000000, 50000, 60, ?)", {s.BIL_id});
        }
        cap = Sql::inserer("INSERT INTO capital (CAP_BIL_id, CAP_TCA_id, CAP_annee1) VALUES (?, 1, 100000000)", {ids.BIL_id});
        Sql::executer("INSERT INTO associe (ASS_nom, ASS_montant, ASS_CAP_id) VALUES ('Jeanne', 100000000, ?)", {cap});
        uti = Sql::inserer("INSERT INTO utilisateur (UTI_nom, UTI_cp) VALUES ('Durand', 1000)");
        Sql::executer("UPDATE projet SET PJT_UTI_id = ? WHERE PJT_id = ?", {uti, ids.PJT_id});
    });
    QString sql = maj;
    sql.replace(":pjt", QString::number(ids.PJT_id)).replace(":bil", QString::number(ids.BIL_id))
        .replace(":cap", QString::number(cap)).replace(":uti", QString::number(uti));
    VERIFIER_SQL(Sql::executer(sql));

    std::vector<Verification::Valeur> trouvees;
    VERIFIER_SQL(trouvees = Verification::horsColonne(ids.PJT_id));
    if (table.isEmpty()) {
        QCOMPARE(int(trouvees.size()), 0);
        return;
    }
    QCOMPARE(int(trouvees.size()), 1);
    QCOMPARE(trouvees[0].table, table);
    QCOMPARE(trouvees[0].colonne, colonne);
    const QString texte = Verification::question(QStringLiteral("Éditée"), trouvees);
    QVERIFY2(texte.startsWith(QStringLiteral("La simulation « Éditée » contient des valeurs que Ventorel n'a pas écrites")),
             qPrintable(texte));
    QVERIFY2(texte.contains(QStringLiteral("- table %1, colonne %2 : « ").arg(table, colonne)), qPrintable(texte));

    // Put back to 0 when the user agrees: nothing left to find, the value reads 0, and the other
    // simulation's rows are as they were.
    const QString autreAvant = Sql::valeur("SELECT group_concat(EMT_montant) FROM emprunt WHERE EMT_BIL_id = ?", {autre.BIL_id}).toString();
    VERIFIER_SQL(Verification::remettreAZero(trouvees));
    VERIFIER_SQL(QCOMPARE(int(Verification::horsColonne(ids.PJT_id).size()), 0));
    const QVariant v = Sql::valeur(QStringLiteral("SELECT [%1] FROM [%2] WHERE rowid = ?").arg(colonne, table), {trouvees[0].ligne});
    QCOMPARE(v.toLongLong(), 0);
    QCOMPARE(Sql::valeur("SELECT group_concat(EMT_montant) FROM emprunt WHERE EMT_BIL_id = ?", {autre.BIL_id}).toString(), autreAvant);
}

QTEST_GUILESS_MAIN(TstValeurs)
#include "tst_valeurs.moc"
