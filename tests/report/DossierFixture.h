#pragma once

// A simulation open in a fresh file, with helpers that write the rows the dossier reads; the
// worked example of its balance sheet is in tests/logic/tst_datareport.cpp.
#include "TestSupport.h"
#include "storage/VG.h"

#include <QProcess>
#include <QStandardPaths>

namespace Fixture {

inline QString S(const char *s) { return QString::fromUtf8(s); }

// A simulation open as after opening it from the list, in a fresh file.
struct Simulation1 {
    BaseTemporaire base;
    Simulation::Identifiants ids;
    explicit Simulation1(const QString &nom = QStringLiteral("Boulangerie du port"))
    {
        ids = Simulation::creer(nom, QDate(2026, 12, 1));
        Outils::simulationCourante(ids);
    }
    void immo(const char *nom, const char *ht, const char *ttc, QVariant tva) const
    {
        Sql::executer(QStringLiteral("UPDATE immo SET IMO_montantht = ?, IMO_montantttc = ?, IMO_tva = ? "
                                     "WHERE IMO_BIL_id = ? AND IMO_nom = ?;"),
                      {Base::enBase(c(ht)), Base::enBase(c(ttc)), tva, ids.BIL_id, S(nom)});
    }
    void stock(const char *type, int quantite, const char *ht, const char *ttc) const
    {
        Sql::executer(
            QStringLiteral("INSERT INTO stock (STK_type, STK_nom, STK_montantht, STK_montantttc, STK_quantite, "
                           "STK_tva, STK_BIL_id) VALUES (?, 'ligne', ?, ?, ?, 19.6, ?);"),
            {S(type), Base::enBase(c(ht)), Base::enBase(c(ttc)), quantite, ids.BIL_id});
    }
    void capital(int TCA_id, const char *annee1, const char *annee4) const
    {
        Sql::executer(QStringLiteral("INSERT INTO capital (CAP_annee1, CAP_annee2, CAP_annee4, CAP_BIL_id, CAP_TCA_id) "
                                     "VALUES (?, ?, ?, ?, ?);"),
                      {Base::enBase(c(annee1)), Base::enBase(c("1000")), Base::enBase(c(annee4)), ids.BIL_id, TCA_id});
    }
    void emprunt(const char *montant) const
    {
        Sql::executer(QStringLiteral("INSERT INTO emprunt (EMT_banque, EMT_DateDep, EMT_montant, EMT_taux, EMT_duree, "
                                     "EMT_BIL_id) VALUES ('Banque', '2027-01-01', ?, ?, 60, ?);"),
                      {Base::enBase(c(montant)), Base::enBase(c("4.5")), ids.BIL_id});
    }
    void fournisseur(const char *immo, const char *stock) const
    {
        Sql::executer(
            QStringLiteral("INSERT INTO dette_fourn (DFO_nom, DFO_mtImmo, DFO_mtStock, DFO_BIL_id, DFO_TDF_id) "
                           "VALUES ('Fournisseur', ?, ?, ?, 1);"),
            {Base::enBase(c(immo)), Base::enBase(c(stock)), ids.BIL_id});
    }
    // The entrepreneur of the simulation.
    void utilisateur(const QVariantList &valeurs) const
    {
        VG.UTI_id =
            Sql::inserer(QStringLiteral("INSERT INTO utilisateur (UTI_nom, UTI_prenom, UTI_age, UTI_sexe, "
                                        "UTI_situation_pro, UTI_adresse1, UTI_ville, UTI_cp, UTI_formation, UTI_bac, "
                                        "UTI_experience_pro) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);"),
                         valeurs);
        Sql::executer(QStringLiteral("UPDATE projet SET PJT_UTI_id = ? WHERE PJT_id = ?;"), {VG.UTI_id, ids.PJT_id});
    }
    void projet(const char *colonne, const QVariant &valeur) const
    {
        Sql::executer(QStringLiteral("UPDATE projet SET %1 = ? WHERE PJT_id = ?;").arg(S(colonne)),
                      {valeur, ids.PJT_id});
    }
    // The whole balance sheet of the worked example below.
    void bilanComplet() const
    {
        immo("Logiciels", "1000", "1196", 1);
        immo("Materiel", "500", "500", 0);
        immo("Caution pour local", "0", "300", QVariant());
        immo("Trésorerie de sécurité", "0", "2000", QVariant());
        stock("1", 3, "10", "35.88");
        stock("2", 2, "12.5", "29.9");
        capital(1, "3000", "0");
        capital(2, "0", "1500");
        capital(3, "0", "800");
        emprunt("10000");
        emprunt("5000");
        fournisseur("200", "61.78");
    }
};

// Blanks of every kind (line breaks, the narrow no-break space of amounts) as one space, and the
// typeface's ligatures ("ﬁ") as their letters.
inline QString aplatir(const QString &texte) { return texte.normalized(QString::NormalizationForm_KC).simplified(); }

// The text of each page of a PDF file, through pdftotext (poppler-utils, installed by the
// project's install script).
inline QStringList textePages(const QString &pdf)
{
    const QString outil = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (outil.isEmpty())
        qFatal("pdftotext is missing: scripts/install-deps.sh installs poppler-utils");
    QProcess p;
    p.start(outil,
            {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString &t : pages)
        t = aplatir(t);
    return pages;
}

} // namespace Fixture
