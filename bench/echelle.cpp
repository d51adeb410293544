// Scale: listing, opening and deleting a simulation among 10,000 stored simulations, against the
// same among 10; and opening each of the first steps on a fully filled simulation.
// Prints medians (milliseconds) and the ratios 10,000 / 10.
#include "shell/EcranEtape.h"
#include "shell/Messages.h"
#include "shell/a1_FrmMDI.h"
#include "shell/a3_FrmLaBarAKo.h"
#include "shell/b1_FrmDepart.h"
#include "shell/b2_FrmOuvrir.h"
#include "shell/logic/ModeleSimulations.h"
#include "shell/logic/Simulation.h"
#include "storage/Base.h"
#include "storage/VG.h"

#include <QApplication>
#include "Mesure.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// A file holding `n` simulations, each with its standard rows and a few more of every kind.
void remplir(const QString &chemin, int n)
{
    Base::ouvrir(chemin);
    // Synchronous writes are off during the bulk fill so thousands of inserts don't each wait on
    // the disk; FULL is set back before closing, so the measured runs use the normal setting.
    Sql::executer(QStringLiteral("PRAGMA synchronous = OFF"));
    for (int i = 0; i < n; ++i) {
        // Start dates cycle through 300 days from 1 January 2026: i = 305 gives addDays(5), 6
        // January 2026.
        const Simulation::Identifiants ids = Simulation::creer(QStringLiteral("Simulation %1").arg(i), QDate(2026, 1, 1).addDays(i % 300));
        // The capital row's id is kept so the three associates below attach to it.
        const int cap = Sql::inserer(QStringLiteral("INSERT INTO capital (CAP_BIL_id, CAP_TCA_id, CAP_annee1) VALUES (?, 1, 100000000)"), {ids.BIL_id});
        for (int a = 0; a < 3; ++a)
            Sql::executer(QStringLiteral("INSERT INTO associe (ASS_nom, ASS_montant, ASS_CAP_id) VALUES (?, 30000000, ?)"), {QStringLiteral("Associé %1").arg(a), cap});
        Sql::executer(QStringLiteral("INSERT INTO emprunt (EMT_banque, EMT_DateDep, EMT_montant, EMT_taux, EMT_duree, EMT_BIL_id) VALUES ('Banque', '2026-03-01', 200000000, 50000, 60, ?)"), {ids.BIL_id});
        Sql::executer(QStringLiteral("INSERT INTO stock (STK_type, STK_nom, STK_montantht, STK_montantttc, STK_quantite, STK_tva, STK_BIL_id) VALUES ('1', 'Farine', 10000, 358800, 30, 19.6, ?)"), {ids.BIL_id});
        Sql::executer(QStringLiteral("INSERT INTO dette_fourn (DFO_nom, DFO_mtImmo, DFO_mtStock, DFO_BIL_id, DFO_TDF_id) VALUES ('Fournisseur', 10000000, 5000000, ?, 1)"), {ids.BIL_id});
        // 26 charge lines per simulation, CHA_0 to CHA_25, all with CHA_CCH_id 1.
        for (int c = 0; c < 26; ++c)
            Sql::executer(QStringLiteral("INSERT INTO charge (CHA_nom, CHA_montant, CHA_taxe, CHA_CCH_id, CHA_CDR_id) VALUES (?, 1000000, 1.196, 1, ?)"), {QStringLiteral("CHA_%1").arg(c), ids.CDR_id});
        Sql::executer(QStringLiteral("INSERT INTO employe (EMP_nom, EMP_type, EMP_remuneration, EMP_taux, EMP_PJT_id) VALUES ('Employé', 3, 150000000, 45, ?)"), {ids.PJT_id});
    }
    Sql::executer(QStringLiteral("PRAGMA synchronous = FULL"));
    Base::fermer();
}

// Fills one simulation as a user who went through steps 0 to 4 would: entrepreneur, company,
// every asset line priced, stocks, capital with associates, subsidies, current accounts,
// suppliers and loans.
void remplirSimulation(const Simulation::Identifiants &ids)
{
    // The entrepreneur is inserted first so that its id can go into PJT_UTI_id in the project
    // update.
    const int uti = Sql::inserer(QStringLiteral("INSERT INTO utilisateur (UTI_nom, UTI_prenom, UTI_age, UTI_sexe, UTI_situation_pro, UTI_adresse1, UTI_ville, UTI_cp, UTI_formation, UTI_bac, UTI_experience_pro) "
                                                "VALUES ('Durand', 'Jeanne', 34, 'f', 'Sans emploi', '4 place du Marché', 'Bourg', 1000, 'CAP boulangerie', '2', 'Dix ans en boulangerie')"));
    Sql::executer(QStringLiteral("UPDATE projet SET PJT_UTI_id = ?, PJT_nom_societe = 'Au pain de Jeanne', PJT_date_societe = '2026-09-01', PJT_forme = 'SARL', "
                                 "PJT_objet_social = '1100', PJT_activite = 'Boulangerie', PJT_adresse1 = '4 place du Marché', PJT_ville = 'Bourg', PJT_cp = 1000, PJT_drapeau = 11 WHERE PJT_id = ?"),
                  {uti, ids.PJT_id});
    // Asset types 1 and 2 get amounts before and with tax; types 3 and 4 below get only an amount
    // with tax. Both are updates of rows the new balance sheet already holds.
    Sql::executer(QStringLiteral("UPDATE immo SET IMO_montantht = 10000000, IMO_montantttc = 11960000, IMO_tva = 1 WHERE IMO_BIL_id = ? AND IMO_TIM_id IN (1, 2)"), {ids.BIL_id});
    Sql::executer(QStringLiteral("UPDATE immo SET IMO_montantttc = 5000000 WHERE IMO_BIL_id = ? AND IMO_TIM_id IN (3, 4)"), {ids.BIL_id});
    // Ten articles of each stock type, twenty rows, named Article 0 to Article 9 twice.
    for (int i = 0; i < 10; ++i)
        for (const char *type : {"1", "2"})
            Sql::executer(QStringLiteral("INSERT INTO stock (STK_type, STK_nom, STK_montantht, STK_montantttc, STK_quantite, STK_tva, STK_BIL_id) VALUES (?, ?, 10000, 358800, 30, 19.6, ?)"),
                          {QString::fromLatin1(type), QStringLiteral("Article %1").arg(i), ids.BIL_id});
    // Type 1 capital over two years; its id carries five associates, the first of whom (a == 0)
    // has ASS_gerant 1.
    const int cap = Sql::inserer(QStringLiteral("INSERT INTO capital (CAP_BIL_id, CAP_TCA_id, CAP_annee1, CAP_annee2) VALUES (?, 1, 50000000, 25000000)"), {ids.BIL_id});
    for (int a = 0; a < 5; ++a)
        Sql::executer(QStringLiteral("INSERT INTO associe (ASS_nom, ASS_montant, ASS_gerant, ASS_CAP_id) VALUES (?, 15000000, ?, ?)"),
                      {QStringLiteral("Associé %1").arg(a), a == 0 ? 1 : 0, cap});
    // Two more capital rows, of types 2 and 3, over four years; the type 3 row leaves year 3 at
    // zero.
    Sql::executer(QStringLiteral("INSERT INTO capital (CAP_BIL_id, CAP_TCA_id, CAP_annee1, CAP_annee2, CAP_annee3, CAP_annee4) VALUES (?, 2, 10000000, 10000000, 10000000, 30000000)"), {ids.BIL_id});
    Sql::executer(QStringLiteral("INSERT INTO capital (CAP_BIL_id, CAP_TCA_id, CAP_annee1, CAP_annee2, CAP_annee3, CAP_annee4) VALUES (?, 3, 10000000, 10000000, 0, 20000000)"), {ids.BIL_id});
    for (int f = 0; f < 10; ++f)
        Sql::executer(QStringLiteral("INSERT INTO dette_fourn (DFO_nom, DFO_mtImmo, DFO_mtStock, DFO_BIL_id, DFO_TDF_id) VALUES (?, 10000000, 5000000, ?, 1)"),
                      {QStringLiteral("Fournisseur %1").arg(f), ids.BIL_id});
    for (int e = 0; e < 5; ++e)
        Sql::executer(QStringLiteral("INSERT INTO emprunt (EMT_banque, EMT_DateDep, EMT_montant, EMT_taux, EMT_duree, EMT_assurance, EMT_BIL_id) VALUES (?, '2026-10-01', 200000000, 50000, 60, 3600, ?)"),
                      {QStringLiteral("Banque %1").arg(e), ids.BIL_id});
    // Steps 5 to 8 as far as the budgets read them: products, charge lines, three years.
    for (int p = 0; p < 20; ++p)
        Sql::executer(QStringLiteral("INSERT INTO produit (PDT_nom, PDT_nb, PDT_prix_de_vente, PDT_cout_de_revient, PDT_marge_unitaire, PDT_ca_produit, PDT_taux_de_marge, PDT_CDR_id) VALUES (?, 100, 50000, 20000, 30000, 5000000, 600000, ?)"),
                      {QStringLiteral("Produit %1").arg(p), ids.CDR_id});
    // Tax factors alternate with c: even lines (CHA_0, CHA_2 and so on) get 1.196, odd ones get
    // 1.0.
    for (int c = 0; c < 26; ++c)
        Sql::executer(QStringLiteral("INSERT INTO charge (CHA_nom, CHA_montant, CHA_taxe, CHA_CCH_id, CHA_CDR_id) VALUES (?, 10000000, ?, 1, ?)"),
                      {QStringLiteral("CHA_%1").arg(c), c % 2 ? 1.0 : 1.196, ids.CDR_id});
    Sql::executer(QStringLiteral("UPDATE immo SET IMO_taux = 5 WHERE IMO_BIL_id = ? AND IMO_TIM_id = 2"), {ids.BIL_id});
    // Three income statements at ids CDR_id, CDR_id + 1 and CDR_id + 2, so the simulation's three
    // years are taken to have consecutive ids; a = 2 gives 1600000000 of products and 1000000000
    // of charges, qlonglong keeping the sums in 64 bits.
    for (int a = 0; a < 3; ++a)
        Sql::executer(QStringLiteral("UPDATE compte_resultat SET CDR_total_produit_et_prestation = ?, CDR_subvention = 10000000, CDR_total_charge = ? WHERE CDR_id = ?"),
                      {qlonglong(1200000000) + a * 200000000, qlonglong(800000000) + a * 100000000, ids.CDR_id + a});
}

// Steps opened on the full simulation (those whose screens are built).
const int EtapesMesurees[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// Medians in milliseconds for one file; etapes is indexed by step number, which EtapesMesurees
// keeps within 0 to 11.
struct Mesures {
    double lister, ouvrir, supprimer;
    double etapes[12];   // steps measured, by index
};

// Drives the main window on the file as a user would, essais times: list opened from the start
// screen, a simulation opened, the bar's Command1_Click, another simulation deleted; then each
// step on a new full simulation. The script installed for Messages is a local, so it is
// uninstalled before return.
Mesures mesurer(const QString &chemin, int essais)
{
    Messages::Script script;
    Messages::installer(&script);
    a1_FrmMDI fenetre(chemin);
    fenetre.resize(1280, 900);
    fenetre.show();
    // One event pass so the start screen is up before the first click is timed.
    QApplication::processEvents();
    std::vector<double> l, o, s;
    // Counted once; the offsets below are computed from this count even though each round deletes
    // a simulation.
    const int total = Sql::valeur(QStringLiteral("SELECT count(*) FROM projet")).toInt();
    for (int e = 0; e < essais; ++e) {
        // The list as the user opens it from the start screen.
        l.push_back(chronometrer([&] {
            // The click and one event pass are timed together, so building and showing the list
            // count, not only the signal.
            fenetre.depart()->CmdOpenPjt->click();
            QApplication::processEvents();
        }));
        b2_FrmOuvrir *liste = fenetre.liste();
        // Open a simulation from the middle of the file: context, bar and first step shown.
        const int cible = Sql::valeur(QStringLiteral("SELECT PJT_id FROM projet ORDER BY PJT_id LIMIT 1 OFFSET ?"), {total / 2 + e}).toInt();
        o.push_back(chronometrer([&] {
            // Loading the context, copying it into VG and opening the simulation are all inside
            // the timing.
            const Simulation::Contexte c = Simulation::charger(cible);
            VG.PJT_id = c.PJT_id;
            VG.BIL_id = c.BIL_id;
            VG.CDR_id = c.CDR_id;
            VG.UTI_id = c.UTI_id;
            VG.CAP_id = c.CAP_id;
            fenetre.ouvrirSimulation();
            QApplication::processEvents();
        }));
        (void)liste;
        fenetre.barre()->Command1_Click();
        QApplication::processEvents();
        // Delete another simulation with everything it owns.
        const int victime = Sql::valeur(QStringLiteral("SELECT PJT_id FROM projet ORDER BY PJT_id LIMIT 1 OFFSET ?"), {total / 3}).toInt();
        // Only Simulation::supprimer is timed, with no event pass after it.
        s.push_back(chronometrer([&] { Simulation::supprimer(victime); }));
    }
    // Each of steps 0 to 4 opened from the bar on a fully filled simulation: load, fill, paint.
    const Simulation::Identifiants plein = Simulation::creer(QStringLiteral("Pleine"), QDate(2026, 6, 1));
    remplirSimulation(plein);
    const Simulation::Contexte c = Simulation::charger(plein.PJT_id);
    VG.PJT_id = c.PJT_id;
    VG.BIL_id = c.BIL_id;
    VG.CDR_id = c.CDR_id;
    VG.UTI_id = c.UTI_id;
    VG.CAP_id = c.CAP_id;
    fenetre.ouvrirSimulation();
    QApplication::processEvents();
    // The three medians are taken now; etapes starts zero-filled and is filled step by step below.
    Mesures m{mediane(l), mediane(o), mediane(s), {}};
    for (int etape : EtapesMesurees) {
        std::vector<double> t;
        // 3 × essais openings per step: 21 with the 7 runs main uses.
        for (int e = 0; e < 3 * essais; ++e) {
            t.push_back(chronometrer([&] {
                fenetre.barre()->Image3_Click(etape);
                // repaint paints at once rather than scheduling, so painting the step is inside
                // the timing.
                fenetre.barre()->ecran()->repaint();
                QApplication::processEvents();
            }));
            // A step that did not open is reported on stderr, but its time still enters the
            // median.
            if (fenetre.barre()->ecran()->index() != etape)
                std::fprintf(stderr, "l'etape %d ne s'est pas ouverte\n", etape);
        }
        m.etapes[etape] = mediane(t);
    }
    Messages::installer(nullptr);
    return m;
}

// One small user action (a simulation renamed, in its own transaction, synced to disk) with the
// journal the program keeps, and with a write-ahead log for comparison.
double coutAction(const QString &chemin, const char *journal, int essais)
{
    Base::ouvrir(chemin);
    // Switching to WAL puts -wal and -shm files beside the database.
    Sql::executer(QStringLiteral("PRAGMA journal_mode = %1").arg(QLatin1String(journal)));
    // Every round renames the newest project, with a different name each time.
    const int id = Sql::valeur(QStringLiteral("SELECT max(PJT_id) FROM projet")).toInt();
    std::vector<double> t;
    for (int e = 0; e < essais; ++e)
        t.push_back(chronometrer([&] {
            // One Transaction per rename, committed by valider, so each sample includes a full
            // commit.
            Transaction tr;
            Sql::executer(QStringLiteral("UPDATE projet SET PJT_nom_projet = ? WHERE PJT_id = ?"), {QStringLiteral("Action %1").arg(e), id});
            tr.valider();
        }));
    // Set back to TRUNCATE before closing, so whatever opens the file next, the WAL run or the
    // copy, starts from the program's journal mode.
    Sql::executer(QStringLiteral("PRAGMA journal_mode = TRUNCATE"));
    Base::fermer();
    return mediane(t);
}

// Step 0 opened from step 1 on a file holding `n` entrepreneurs: its surname list.
double etape0(const QString &chemin, int n, int essais)
{
    Base::ouvrir(chemin);
    // A recursive CTE inserts n entrepreneurs in one statement; surnames are 'Nom' with i * 7919
    // mod n, so with n = 2, i = 1 gives Nom1 and i = 2 gives Nom0, names not in insertion order.
    Sql::executer(QStringLiteral("INSERT INTO utilisateur (UTI_nom, UTI_prenom) "
                                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                 "SELECT 'Nom' || (i * 7919 % ?), 'Prénom' || i FROM n"),
                  {n, n});
    const Simulation::Identifiants ids = Simulation::creer(QStringLiteral("Entrepreneurs"), QDate(2026, 6, 1));
    // Its entrepreneur chosen and every step reached: the bar moves freely between steps 0 and 1.
    Sql::executer(QStringLiteral("UPDATE projet SET PJT_UTI_id = 1, PJT_drapeau = 11, PJT_nom_societe = 'S', PJT_forme = 'SARL' WHERE PJT_id = ?"), {ids.PJT_id});
    // Closed so that a1_FrmMDI opens the file itself from its path.
    Base::fermer();
    Messages::Script script;
    Messages::installer(&script);
    a1_FrmMDI fenetre(chemin);
    fenetre.resize(1280, 900);
    fenetre.show();
    QApplication::processEvents();
    // max(PJT_id) is the simulation created above, the newest project in this new file.
    Simulation::ouvrirContexte(Sql::valeur(QStringLiteral("SELECT max(PJT_id) FROM projet")).toInt());
    fenetre.ouvrirSimulation();
    QApplication::processEvents();
    std::vector<double> t;
    for (int e = 0; e < essais; ++e) {
        // Untimed move to step 1 first, so every timed click opens step 0 again instead of landing
        // on the step already shown.
        fenetre.barre()->Image3_Click(1);
        QApplication::processEvents();
        t.push_back(chronometrer([&] {
            fenetre.barre()->Image3_Click(0);
            fenetre.barre()->ecran()->repaint();
            QApplication::processEvents();
        }));
    }
    Messages::installer(nullptr);
    Base::fermer();
    return mediane(t);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Seven rounds per measure; step openings run three times as many and journal costs five
    // times.
    const int essais = 7;
    QTemporaryDir dossier;
    const QString petit = dossier.filePath(QStringLiteral("petit.mdb"));
    const QString grand = dossier.filePath(QStringLiteral("grand.mdb"));
    std::fprintf(stderr, "preparation des fichiers (10 et 10000 simulations)...\n");
    // Each round of mesurer deletes one simulation, so the files start with essais more: 17 for
    // the small one, leaving 10 after its seventh deletion.
    remplir(petit, 10 + essais);
    remplir(grand, 10000 + essais);
    const Mesures p = mesurer(petit, essais);
    // Closed between files, so the large file is measured on a fresh opening.
    Base::fermer();
    const Mesures g = mesurer(grand, essais);
    Base::fermer();
    std::printf("echelle (mediane de %d, ms)      10 simulations   10000 simulations   rapport\n", essais);
    // Ratios read large over small: 2.00 means the action takes twice as long among 10,000
    // simulations.
    std::printf("  liste des simulations      %14.2f   %17.2f   %7.2f\n", p.lister, g.lister, g.lister / p.lister);
    std::printf("  ouverture d'une simulation %14.2f   %17.2f   %7.2f\n", p.ouvrir, g.ouvrir, g.ouvrir / p.ouvrir);
    std::printf("  suppression                %14.2f   %17.2f   %7.2f\n", p.supprimer, g.supprimer, g.supprimer / p.supprimer);
    for (int e : EtapesMesurees)
        std::printf("  ouverture de l'etape %-2d    %14.2f   %17.2f   %7.2f\n", e, p.etapes[e], g.etapes[e], g.etapes[e] / p.etapes[e]);
    // 35 renames on the large file in each journal mode, TRUNCATE first; coutAction sets TRUNCATE
    // back after the WAL run.
    const double tronque = coutAction(grand, "TRUNCATE", 5 * essais);
    const double avance = coutAction(grand, "WAL", 5 * essais);
    Base::ouvrir(grand);
    // The check the day's copy begins with, alone, then the whole copy (check included).
    const double controle = chronometrer([] { Sql::valeur(QStringLiteral("PRAGMA quick_check")); });
    const double sauvegarde = chronometrer([] { Base::sauvegarder(QDate(2000, 1, 1)); });
    Base::fermer();
    std::printf("sauvegarde du jour (10000 simulations, %.1f Mo) %8.2f ms, dont controle du fichier %8.2f ms\n",
                double(QFileInfo(grand).size()) / 1e6, sauvegarde, controle);
    // Two entrepreneurs against 100,000, each in its own new file, so only the size of step 0's
    // surname list differs.
    const double deux = etape0(dossier.filePath(QStringLiteral("noms2.mdb")), 2, essais);
    const double cent = etape0(dossier.filePath(QStringLiteral("noms100000.mdb")), 100000, essais);
    std::printf("ouverture de l'etape 0 (mediane de %d, ms)  2 entrepreneurs %8.2f   100000 entrepreneurs %8.2f\n",
                essais, deux, cent);
    std::printf("une action enregistree (mediane de %d, ms, 10000 simulations)\n", 5 * essais);
    // A ratio above 1 means the program's journal costs more per action than the write-ahead log.
    std::printf("  journal tronque (celui du programme) %8.2f\n  journal en avance (comparaison)      %8.2f   rapport %5.2f\n",
                tronque, avance, tronque / avance);
    return 0;
}
