#include "storage/Base.h"
#include "storage/Schema.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace {

const QString kNomConnexion = QStringLiteral("ventorel");
QString g_chemin;

// The opened file's identity, and whether the path was found to name another file (or none).
// Its size and time of last change as this program's last statement left them: a backup copied
// over the file keeps its inode but changes these, while the engine, holding the file alone,
// would go on reading its own pages from memory and write them into the other file's.
struct Identite {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t taille = 0;
    timespec modifie {};
    bool valide = false;
    bool memeFichier(const Identite &autre) const { return valide && autre.valide && dev == autre.dev && ino == autre.ino; }
    bool inchange(const Identite &autre) const
    {
        return memeFichier(autre) && taille == autre.taille && modifie.tv_sec == autre.modifie.tv_sec
               && modifie.tv_nsec == autre.modifie.tv_nsec;
    }
};
Identite g_identite;
// The statements Sql::executer has prepared on the open connection, by their text, each waiting
// for its next run: parsing a statement cost more than running it, and an action runs the same
// ones again and again (one a line of a table, one a year). Each keeps the names of its columns
// and how many values it takes.
struct Preparee {
    QSqlQuery requete;
    QSqlRecord colonnes;
    qsizetype valeurs = 0;
};
std::unordered_map<QString, Preparee> g_preparees;
void libererPreparees() { g_preparees.clear(); }
bool g_perdu = false;
bool g_endommage = false;
QString g_rapportEndommagement;
// A descriptor of the file holding an exclusive flock() for the program's life, -1 when none.
// The first copy to take it keeps the file; any other is refused before it touches the engine's
// own locks, so two copies started together never both refuse each other.
int g_verrou = -1;

// Takes the flock() on the file just opened by the engine; false when another process holds it.
// The descriptor must stay open while the connection is: closing any descriptor of a file drops
// the engine's record locks on it.
bool verrouiller(const QString &chemin)
{
    g_verrou = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC);
    if (g_verrou < 0)
        return true;             // the engine's own exclusive lock still guards the file
    int r;
    do {
        r = ::flock(g_verrou, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    return r == 0 || errno != EWOULDBLOCK;
}

Identite identite(const QString &chemin);

// After a statement of this program: its own writes become the file's expected state. Another
// file now at the path is left for controlerFichier to find.
void noterEcriture()
{
    if (g_perdu || !g_identite.valide)
        return;
    const Identite maintenant = identite(g_chemin);
    if (g_identite.memeFichier(maintenant))
        g_identite = maintenant;
}

Identite identite(const QString &chemin)
{
    struct stat st {};
    Identite id;
    if (::stat(QFile::encodeName(chemin).constData(), &st) == 0) {
        id.dev = st.st_dev;
        id.ino = st.st_ino;
        id.taille = st.st_size;
        id.modifie = st.st_mtim;
        id.valide = true;
    }
    return id;
}

// The engine's primary code of a failure (its extended codes carry it in the low byte), -1 when none.
int codePrimaire(const QString &numero)
{
    bool ok = false;
    const int n = numero.toInt(&ok);
    return ok ? (n & 0xff) : -1;
}

bool estVerrou(const QSqlError &e)
{
    // SQLITE_BUSY (5) and SQLITE_LOCKED (6).
    const int n = codePrimaire(e.nativeErrorCode());
    return n == 5 || n == 6;
}

// SQLITE_CORRUPT (11) and SQLITE_NOTADB (26): the file's pages or header are damaged.
bool estEndommage(const QString &numero)
{
    const int n = codePrimaire(numero);
    return n == 11 || n == 26;
}

// Reads the 16-byte header: an SQLite file always starts with "SQLite format 3\0".
bool enteteSQLite(const QString &chemin)
{
    // Unbuffered: sixteen bytes, not the device's buffer of several pages.
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray h = f.read(16);
    return h == QByteArray("SQLite format 3\0", 16);
}

// The file named, or the open one when none is.
QString fichierOuOuvert(const QString &fichier) { return fichier.isEmpty() ? g_chemin : fichier; }

// Moves the engine's side files of `de` (journal, log) to go with `vers`.
void deplacerJournaux(const QString &de, const QString &vers)
{
    for (const char *suffixe : {"-journal", "-wal", "-shm"})
        if (QFileInfo::exists(de + QLatin1String(suffixe)))
            QFile::rename(de + QLatin1String(suffixe), vers + QLatin1String(suffixe));
}

} // namespace

namespace Base {

void fermer()
{
    g_preparees.clear();
    if (QSqlDatabase::contains(kNomConnexion)) {
        {
            QSqlDatabase db = QSqlDatabase::database(kNomConnexion, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(kNomConnexion);
    }
    // Only once the connection is closed (see verrouiller).
    if (g_verrou >= 0) {
        ::close(g_verrou);
        g_verrou = -1;
    }
    g_chemin.clear();
    g_identite = {};
    g_perdu = false;
    g_endommage = false;
    g_rapportEndommagement.clear();
}

bool estOuverte()
{
    return QSqlDatabase::contains(kNomConnexion) && QSqlDatabase::database(kNomConnexion, false).isOpen();
}

QString chemin() { return g_chemin; }

QSqlDatabase connexion() { return QSqlDatabase::database(kNomConnexion, false); }

bool fichierPerdu() { return g_perdu; }

void controlerFichier()
{
    if (g_endommage) {
        ErreurSql e(QString(), QStringLiteral("fichier endommagé"), QString());
        e.explication = QStringLiteral("Le fichier des simulations est endommagé : pour ne rien abîmer de plus, Ventorel "
                                       "n'y lit et n'y écrit plus rien. Fermez Ventorel, puis remettez à sa place la "
                                       "dernière copie du dossier « sauvegardes » qui se trouve à côté du fichier.");
        throw e;
    }
    if (!g_perdu && g_identite.valide) {
        g_perdu = !g_identite.inchange(identite(g_chemin));
    }
    if (!g_perdu)
        return;
    ErreurSql e(QString(), QStringLiteral("fichier déplacé, supprimé ou remplacé"), QString());
    e.explication = QStringLiteral("Le fichier des simulations a été déplacé, supprimé ou remplacé pendant que Ventorel "
                                   "était ouvert :\n")
                    + cheminEntier(g_chemin)
                    + QStringLiteral("\n\nPour ne rien abîmer, Ventorel n'écrit plus rien, ni dans ce fichier ni à sa "
                                     "place. Fermez Ventorel, remettez le fichier à sa place si vous l'aviez déplacé, "
                                     "puis relancez le programme.");
    throw e;
}

namespace {

// Checks and locks the file on the already added connection; says whether it is fresh. A damage
// the engine reports on the way gives Etat::Endommagee and its report in `rapport`.
Etat verifier(const QString &absolu, bool &fraiche, QString &rapport)
{
    QSqlDatabase db = connexion();
    db.setDatabaseName(absolu);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    if (!db.open())
        return Etat::Illisible;
    if (!verrouiller(absolu))
        return Etat::DejaOuverte;
    QSqlQuery q(db);
    // A failed statement: the file held by another program, damaged, or else `sinon`.
    const auto echec = [&q, &rapport](Etat sinon) {
        if (estVerrou(q.lastError()))
            return Etat::DejaOuverte;
        const ErreurSql e(q.lastError(), q.lastQuery());
        if (!estEndommage(e.numero))
            return sinon;
        rapport = e.rapport();
        return Etat::Endommagee;
    };

    // Keep the file locked for as long as the program runs: a second copy is refused at once.
    if (!q.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")))
        return echec(Etat::Illisible);
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")) || !q.next())
        return echec(Etat::Illisible);
    const int nbTables = q.value(0).toInt();
    q.exec(QStringLiteral("PRAGMA application_id"));
    const int appId = q.next() ? q.value(0).toInt() : 0;
    q.exec(QStringLiteral("PRAGMA user_version"));
    const int version = q.next() ? q.value(0).toInt() : 0;

    fraiche = nbTables == 0 && (appId == 0 || appId == IdentifiantApplication);
    if (!fraiche) {
        if (appId != IdentifiantApplication)
            return Etat::AutreProgramme;
        if (version > VersionSchema)
            return Etat::VersionRecente;
    }

    // A fresh file gives its free pages back (see rendreEspace): set before anything is written,
    // the first transaction fixing it.
    if (fraiche && !q.exec(QStringLiteral("PRAGMA auto_vacuum = INCREMENTAL")))
        return echec(Etat::NonInscriptible);
    // Take the write lock now; it stays held (exclusive locking mode).
    if (!q.exec(QStringLiteral("BEGIN EXCLUSIVE")))
        return echec(Etat::NonInscriptible);
    if (!q.exec(QStringLiteral("COMMIT")))
        return echec(Etat::NonInscriptible);

    // A rollback journal with a full sync at each commit: once an action is shown as done, the
    // file alone holds it (a copy of the file is the whole plan), it survives a crash of the
    // machine, and a crash of the program never leaves a half-written action. A file left in
    // write-ahead mode by an earlier version has its log written back into it here.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode = TRUNCATE")))
        return echec(Etat::NonInscriptible);
    if (!q.next() || q.value(0).toString().compare(QLatin1String("truncate"), Qt::CaseInsensitive) != 0)
        return Etat::NonInscriptible;
    if (!q.exec(QStringLiteral("PRAGMA synchronous = FULL")) || !q.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
        return echec(Etat::NonInscriptible);
    return Etat::Ouverte;
}

} // namespace

namespace {

// A write-ahead log beside a file that is not in write-ahead mode was not written for it (this
// program keeps a rollback journal): the engine would still read it as the file's own and show
// another database's rows. It is put aside under another name, kept for whoever left it. A file
// still in write-ahead mode (an earlier version of this program) keeps its log.
QString ecarterJournalEtranger(const QString &chemin)
{
    const QString wal = chemin + QStringLiteral("-wal");
    if (!QFileInfo::exists(wal))
        return {};
    QFile f(chemin);
    QByteArray entete;
    if (f.open(QIODevice::ReadOnly))
        entete = f.read(100);
    // Bytes 18 and 19 of the header: 2 and 2 for a file in write-ahead mode.
    if (entete.size() == 100 && entete.startsWith(QByteArray("SQLite format 3\0", 16)) && entete[18] == 2)
        return {};
    QString ecarte = wal + QStringLiteral("-etranger");
    for (int n = 2; QFileInfo::exists(ecarte); ++n)
        ecarte = wal + QStringLiteral("-etranger-%1").arg(n);
    if (!QFile::rename(wal, ecarte))
        return {};
    return ecarte;
}

} // namespace

Ouverture ouvrir(const QString &chemin)
{
    fermer();
    const QFileInfo fi(chemin);
    Ouverture o;
    o.chemin = fi.absoluteFilePath();

    // Each refusal says why, on the line under the path.
    const auto refuser = [&o](Etat etat, const QString &raison) {
        o.etat = etat;
        o.detail = raison;
        return o;
    };
    if (fi.isSymLink() && !fi.exists())
        return refuser(Etat::Illisible, QStringLiteral("Ce chemin est un lien symbolique qui ne mène à aucun fichier "
                                                       "(lien cassé ou boucle de liens)."));
    if (fi.exists()) {
        if (fi.isDir())
            return refuser(Etat::Illisible, fi.isSymLink()
                                                ? QStringLiteral("Ce chemin est un lien symbolique vers un dossier, pas un fichier.")
                                                : QStringLiteral("Ce chemin désigne un dossier, pas un fichier."));
        if (!fi.isReadable())
            return refuser(Etat::Illisible, QStringLiteral("Ce fichier ne peut pas être lu : vos droits ne le permettent pas."));
        if (fi.size() > 0 && !enteteSQLite(o.chemin))
            return refuser(Etat::Illisible,
                           QStringLiteral("Ce fichier n'est pas une base de données de Ventorel ; il n'a pas été modifié."));
        if (!fi.isWritable())
            return refuser(Etat::NonInscriptible, QStringLiteral("Ce fichier est en lecture seule : Ventorel ne pourrait pas "
                                                                 "y enregistrer vos saisies."));
    }
    // The journal lives beside the file, so the folder must take new files too.
    const QFileInfo dossier(fi.absolutePath());
    if (!dossier.isDir())
        return refuser(Etat::NonInscriptible, QStringLiteral("Le dossier de ce fichier n'existe pas."));
    if (!dossier.isWritable())
        return refuser(Etat::NonInscriptible, QStringLiteral("Le dossier de ce fichier est en lecture seule : Ventorel "
                                                             "ne peut pas y écrire."));

    const QString ecarte = ecarterJournalEtranger(o.chemin);
    if (!ecarte.isEmpty())
        o.avertissement = QStringLiteral("Un journal qui n'appartient pas à ce fichier se trouvait à côté de lui ; "
                                         "il a été ignoré et mis de côté sous le nom :\n")
                          + cheminEntier(ecarte)
                          + QStringLiteral("\n\nVos simulations sont celles du fichier, sans changement.");

    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kNomConnexion);
    bool fraiche = false;
    o.etat = verifier(o.chemin, fraiche, o.detail);
    if (o.etat != Etat::Ouverte) {
        fermer();
        return o;
    }
    g_chemin = o.chemin;
    g_identite = identite(o.chemin);
    if (fraiche) {
        try {
            CreerBase();
            o.etat = Etat::Creee;
        } catch (const ErreurSql &e) {
            o.etat = Etat::EchecCreation;
            o.detail = e.rapport();
        }
    }
    return o;
}

Ouverture ouvrirAuDemarrage(const QString &chemin, const QDate &jour)
{
    Ouverture o = ouvrir(chemin);
    if (o.etat == Etat::Ouverte) {
        // The day's copy, the file checked first, before anything is written; then an older
        // file brought up to date.
        sauvegarder(jour);
        if (!g_endommage)
            entretenir(jour);
        if (g_endommage) {
            o.etat = Etat::Endommagee;
            o.detail = g_rapportEndommagement;
            fermer();
        }
    } else if (o.etat == Etat::Illisible && QFileInfo(o.chemin).size() > 0 && !enteteSQLite(o.chemin)
               && !derniereSauvegardeSaine(o.chemin).isEmpty()) {
        // Not even the engine's mark at its start, where sound copies of it were kept: our file,
        // damaged, rather than somebody else's.
        o.etat = Etat::Endommagee;
        o.detail = QStringLiteral("Le début du fichier (son en-tête) est illisible.");
    }
    return o;
}

QString dossierSauvegardes(const QString &fichier)
{
    return QFileInfo(fichierOuOuvert(fichier)).absoluteDir().filePath(QStringLiteral("sauvegardes"));
}

QString cheminSauvegarde(const QDate &jour)
{
    return QDir(dossierSauvegardes())
        .filePath(QFileInfo(g_chemin).completeBaseName() + QLatin1Char('-') + jour.toString(QStringLiteral("yyyy-MM-dd"))
                  + QStringLiteral(".mdb"));
}

QString sauvegarder(const QDate &jour)
{
    if (!estOuverte() || g_perdu || g_endommage)
        return {};
    const QString nom = QFileInfo(g_chemin).completeBaseName();
    QDir dossier(dossierSauvegardes());
    const QString copie = cheminSauvegarde(jour);
    if (QFileInfo::exists(copie) || !dossier.mkpath(QStringLiteral(".")))
        return {};
    // A damaged file is not copied: its copy would push a sound one out of the seven kept.
    try {
        QSqlQuery q = Sql::executer(QStringLiteral("PRAGMA quick_check"));
        QStringList defauts;
        while (q.next())
            if (q.value(0).toString() != QLatin1String("ok"))
                defauts << q.value(0).toString();
        if (!defauts.isEmpty()) {
            // At most the first three defects in the report: the engine lists up to a hundred.
            signalerEndommagement(ErreurSql(QStringLiteral("11"), defauts.mid(0, 3).join(QLatin1Char('\n')),
                                            QStringLiteral("PRAGMA quick_check"))
                                      .rapport());
            return {};
        }
    } catch (const ErreurSql &e) {
        if (estEndommagement(e))
            signalerEndommagement(e.rapport());
        return {};
    }
    // Written under a temporary name and renamed once whole: a copy cut short by a crash or a
    // full disk never passes for a backup.
    const QString enCours = copie + QStringLiteral(".partielle");
    QFile::remove(enCours);
    try {
        Sql::executer(QStringLiteral("VACUUM INTO ?"), {enCours});
    } catch (const ErreurSql &e) {
        QFile::remove(enCours);
        if (estEndommagement(e))
            signalerEndommagement(e.rapport());
        return {};
    }
    if (!QFile::rename(enCours, copie)) {
        QFile::remove(enCours);
        return {};
    }
    // The names sort by day: everything before the seven last goes.
    QStringList copies = dossier.entryList({nom + QStringLiteral("-\?\?\?\?-\?\?-\?\?.mdb")}, QDir::Files, QDir::Name);
    while (copies.size() > SauvegardesGardees)
        QFile::remove(dossier.filePath(copies.takeFirst()));
    return copie;
}

bool estEndommagement(const ErreurSql &e) { return estEndommage(e.numero); }

void signalerEndommagement(const QString &rapport)
{
    g_endommage = true;
    if (g_rapportEndommagement.isEmpty())
        g_rapportEndommagement = rapport;
}

bool fichierEndommage() { return g_endommage; }

QString rapportEndommagement() { return g_rapportEndommagement; }

namespace {

// A copy is sound when it is one of our files and the engine's quick check finds nothing wrong.
bool saine(const QString &fichier)
{
    const QString nom = QStringLiteral("ventorel-controle");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        db.setDatabaseName(fichier);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("PRAGMA quick_check")) && q.next()
                 && q.value(0).toString() == QLatin1String("ok") && !q.next();
            ok = ok && q.exec(QStringLiteral("PRAGMA application_id")) && q.next()
                 && q.value(0).toInt() == IdentifiantApplication;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nom);
    return ok;
}

} // namespace

QString derniereSauvegardeSaine(const QString &fichier, QStringList *ecartees)
{
    const QDir dossier(dossierSauvegardes(fichier));
    const QString nom = QFileInfo(fichierOuOuvert(fichier)).completeBaseName();
    // The names sort by day: the most recent first.
    const QStringList copies = dossier.entryList({nom + QStringLiteral("-\?\?\?\?-\?\?-\?\?.mdb")}, QDir::Files,
                                                 QDir::Name | QDir::Reversed);
    for (const QString &c : copies) {
        const QString f = dossier.filePath(c);
        if (saine(f))
            return f;
        if (ecartees)
            ecartees->append(f);
    }
    return {};
}

Ouverture remplacerParSauvegarde(const QString &fichier, const QString &sauvegarde, QString &misDeCote)
{
    const QString chemin = fichier.isEmpty() ? g_chemin : QFileInfo(fichier).absoluteFilePath();
    const bool etaitOuvert = estOuverte() && g_chemin == chemin;
    fermer();
    QString aCote = chemin + QStringLiteral(".endommage-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    for (int n = 2; QFileInfo::exists(aCote); ++n)
        aCote = chemin + QStringLiteral(".endommage-%1").arg(n);
    const auto remettre = [&](const QString &raison) {
        Ouverture o;
        o.chemin = chemin;
        if (etaitOuvert && (o = ouvrir(chemin)).reussie())
            g_endommage = true;
        o.etat = Etat::Illisible;
        o.detail = raison;
        return o;
    };
    if (!QFile::rename(chemin, aCote))
        return remettre(QStringLiteral("Le fichier endommagé n'a pas pu être renommé."));
    // Its journal goes with it: left here, the engine would play it into the copy.
    deplacerJournaux(chemin, aCote);
    // Copied under a temporary name, renamed once whole.
    const QString enCours = chemin + QStringLiteral(".copie");
    QFile::remove(enCours);
    if (!QFile::copy(sauvegarde, enCours) || !QFile::rename(enCours, chemin)) {
        QFile::remove(enCours);
        deplacerJournaux(aCote, chemin);
        QFile::rename(aCote, chemin);
        return remettre(QStringLiteral("La copie n'a pas pu être mise à la place du fichier (disque plein ?)."));
    }
    misDeCote = aCote;
    return ouvrir(chemin);
}

bool entretenir(const QDate &jour)
{
    if (!estOuverte() || g_perdu)
        return false;
    try {
        for (const QString &index : Schema::indexSupplementaires())
            Sql::executer(index);
    } catch (const ErreurSql &) {
        // The surname list reads without it, only more slowly.
    }
    try {
        if (Sql::valeur(QStringLiteral("PRAGMA auto_vacuum")).toInt() != 0 || !QFileInfo::exists(cheminSauvegarde(jour)))
            return false;
        // The rebuild runs as one transaction under the rollback journal: cut short, the
        // journal puts every page back.
        Sql::executer(QStringLiteral("PRAGMA auto_vacuum = INCREMENTAL"));
        Sql::executer(QStringLiteral("VACUUM"));
        return true;
    } catch (const ErreurSql &) {
        return false;
    }
}

int rendreEspace()
{
    if (!estOuverte() || g_perdu)
        return 0;
    try {
        if (Sql::valeur(QStringLiteral("PRAGMA auto_vacuum")).toInt() != 2)
            return 0;
        const qint64 libres = Sql::valeur(QStringLiteral("PRAGMA freelist_count")).toLongLong();
        const qint64 pages = Sql::valeur(QStringLiteral("PRAGMA page_count")).toLongLong();
        if (libres * 4 <= pages)
            return 0;
        // The engine frees one page at each step of the statement, and the driver steps a
        // statement that returns no column only once: run it until no page is left free, in one
        // transaction so that the file is synced once.
        Transaction t;
        for (qint64 reste = libres, avant = libres + 1; reste > 0 && reste < avant;) {
            Sql::executer(QStringLiteral("PRAGMA incremental_vacuum"));
            avant = reste;
            reste = Sql::valeur(QStringLiteral("PRAGMA freelist_count")).toLongLong();
        }
        t.valider();
        return int(libres - Sql::valeur(QStringLiteral("PRAGMA freelist_count")).toLongLong());
    } catch (const ErreurSql &) {
        return 0;
    }
}

QString cheminEntier(const QString &chemin)
{
    // A word joiner after each separator: a line may otherwise break after a slash or a hyphen.
    QString r;
    for (const QChar c : chemin) {
        r += c;
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('-') || c == QLatin1Char(' '))
            r += QChar(0x2060);
    }
    return r;
}

QString messageOuverture(const Ouverture &o)
{
    switch (o.etat) {
    case Etat::Ouverte:
    case Etat::Creee:
        return {};
    case Etat::EchecCreation:
        return o.detail;
    case Etat::DejaOuverte:
        return QStringLiteral("Ventorel est déjà ouvert sur ce fichier dans une autre fenêtre :\n") + cheminEntier(o.chemin)
               + QStringLiteral("\n\nFermez l'autre fenêtre de Ventorel, puis relancez le programme. Cette fenêtre-ci "
                                "va se fermer.");
    case Etat::AutreProgramme:
        return QStringLiteral("Problème de base de données : ") + o.chemin
               + QStringLiteral("\nCe fichier appartient à un autre programme ; il n'a pas été modifié.");
    case Etat::VersionRecente:
        return QStringLiteral("Problème de base de données : ") + o.chemin
               + QStringLiteral("\nCe fichier a été écrit par une version plus récente de Ventorel ; il n'a pas été modifié.");
    case Etat::Endommagee:
        return QStringLiteral("Problème de base de données : ") + o.chemin
               + QStringLiteral("\n\nCe fichier est endommagé ; Ventorel ne l'a pas modifié.");
    case Etat::Illisible:
    case Etat::NonInscriptible:
        break;
    }
    return QStringLiteral("Problème de base de données : ") + o.chemin
           + (o.detail.isEmpty() ? QString() : QStringLiteral("\n") + o.detail);
}

void CreerBase()
{
    // Before the first table: a file that gives its free pages back (see rendreEspace).
    Sql::executer(QStringLiteral("PRAGMA auto_vacuum = INCREMENTAL"));
    Transaction t;
    for (const Schema::Table &table : Schema::tables())
        Sql::executer(Schema::creationTable(table));
    for (const Schema::Table &table : Schema::tables())
        for (const QString &index : Schema::creationIndex(table))
            Sql::executer(index);
    for (const QString &index : Schema::indexSupplementaires())
        Sql::executer(index);
    for (const Schema::LigneReference &ligne : Schema::lignesReference())
        Sql::executer(ligne.sql, ligne.valeurs);
    Sql::executer(QStringLiteral("PRAGMA application_id = %1").arg(IdentifiantApplication));
    Sql::executer(QStringLiteral("PRAGMA user_version = %1").arg(VersionSchema));
    t.valider();
}

QVariant enBase(Currency c) { return QVariant::fromValue<qlonglong>(c.raw()); }

QVariant enBase(const QDate &d)
{
    return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant(QMetaType(QMetaType::QString));
}

Currency monnaie(const QVariant &v)
{
    if (v.isNull())
        return {};
    return Currency::fromRaw(v.toLongLong());
}

QDate date(const QVariant &v)
{
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

} // namespace Base

namespace Sql {

namespace {
void (*g_surveillant)(const QString &) = nullptr;
}

void surveiller(void (*apresInstruction)(const QString &)) { g_surveillant = apresInstruction; }

void signalerInstruction(const QString &sql)
{
    if (g_surveillant)
        g_surveillant(sql);
}

namespace {

// The rows of a statement, read whole: what executer gives back, read as any query's rows are,
// while the statement itself waits prepared for its next run.
class Lignes : public QSqlResult {
public:
    Lignes(const QSqlDriver *pilote, const QString &sql, bool select, const QSqlRecord &colonnes, QVariantList valeurs,
           int changees, const QVariant &id)
        : QSqlResult(pilote), m_colonnes(colonnes), m_valeurs(std::move(valeurs)), m_changees(changees), m_id(id)
    {
        setQuery(sql);
        setSelect(select);
        setActive(true);
        setAt(QSql::BeforeFirstRow);
    }

protected:
    QVariant data(int i) override
    {
        const int n = m_colonnes.count();
        return i >= 0 && i < n ? m_valeurs.at(at() * n + i) : QVariant();
    }
    bool isNull(int i) override { return data(i).isNull(); }
    bool reset(const QString &) override { return false; }
    bool fetch(int i) override
    {
        if (i < 0 || i >= lignes())
            return false;
        setAt(i);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(lignes() - 1); }
    int size() override { return lignes(); }
    int numRowsAffected() override { return m_changees; }
    QSqlRecord record() const override { return m_colonnes; }
    QVariant lastInsertId() const override { return m_id; }

private:
    int lignes() const { return m_colonnes.isEmpty() ? 0 : int(m_valeurs.size() / m_colonnes.count()); }
    QSqlRecord m_colonnes;
    QVariantList m_valeurs;
    int m_changees;
    QVariant m_id;
};

// More texts than the program has statements: beyond it, texts built with a varying part would
// only fill memory.
constexpr std::size_t MaxPreparees = 400;

// The statement of `sql` for `n` values, taken out of the pool, or prepared. Given another
// number of values than the kept one, the text is prepared afresh, and refused as it would be
// the first time: the kept statement still holds its last run's values, and would take them for
// the missing ones.
Preparee prendre(const QString &sql, qsizetype n)
{
    if (auto i = g_preparees.find(sql); i != g_preparees.end() && i->second.valeurs == n) {
        Preparee p = std::move(i->second);
        g_preparees.erase(i);
        return p;
    }
    Preparee p{QSqlQuery(Base::connexion()), {}, n};
    p.requete.setForwardOnly(true);
    if (!p.requete.prepare(sql))
        throw ErreurSql(p.requete.lastError(), sql);
    return p;
}

} // namespace

QSqlQuery executer(const QString &sql, const QVariantList &valeurs)
{
    Base::controlerFichier();
    // The prepared statement is out of the pool while it runs, and goes back only when it
    // succeeded: one that failed is prepared again next time.
    Preparee p = prendre(sql, valeurs.size());
    QSqlQuery &q = p.requete;
    for (int i = 0; i < valeurs.size(); ++i)
        q.bindValue(i, valeurs[i]);
    // Every row is read here: a damaged page met after the first row ends the rows as the last
    // one would, and a loop over them would show a list or a total short without a word.
    bool fait = q.exec();
    QVariantList lignes;
    int changees = -1;
    QVariant id;
    const bool select = fait && q.isSelect();
    if (fait) {
        changees = q.numRowsAffected();
        id = q.lastInsertId();
        if (select) {
            if (p.colonnes.isEmpty())
                p.colonnes = q.record();
            const int n = p.colonnes.count();
            while (q.next())
                for (int c = 0; c < n; ++c)
                    lignes.append(q.value(c));
            fait = !q.lastError().isValid();
        }
    }
    // Only now has the statement ended, and with it whatever it wrote (a statement that gives
    // rows, as PRAGMA journal_mode does, writes at its end).
    noterEcriture();
    if (!fait)
        throw ErreurSql(q.lastError(), sql);
    q.finish();
    if (g_preparees.empty()) {
        // The program ends with its file open: the kept statements go with the application
        // object, while Qt's SQL module can still free them (at the very end of the process,
        // after Qt's own objects, it cannot).
        qRemovePostRoutine(libererPreparees);
        qAddPostRoutine(libererPreparees);
    }
    if (g_preparees.size() >= MaxPreparees)
        g_preparees.clear();
    const QSqlDriver *pilote = q.driver();
    const QSqlRecord colonnes = p.colonnes;
    g_preparees.emplace(sql, std::move(p));
    QSqlQuery resultat(new Lignes(pilote, sql, select, colonnes, std::move(lignes), changees, id));
    signalerInstruction(sql);
    return resultat;
}

QVariant valeur(const QString &sql, const QVariantList &valeurs)
{
    QSqlQuery q = executer(sql, valeurs);
    if (!q.next())
        return {};
    return q.value(0);
}

int inserer(const QString &sql, const QVariantList &valeurs)
{
    QSqlQuery q = executer(sql, valeurs);
    return q.lastInsertId().toInt();
}

} // namespace Sql

// BEGIN, COMMIT and ROLLBACK run as statements, not through the driver's transaction calls, so
// that a failure keeps the engine's own code (13 for a full disk) rather than the driver's kind.
Transaction::Transaction()
{
    Base::controlerFichier();
    QSqlQuery q(Base::connexion());
    if (!q.exec(QStringLiteral("BEGIN")))
        throw ErreurSql(q.lastError(), QStringLiteral("BEGIN"));
}

Transaction::~Transaction()
{
    if (!m_fini) {
        QSqlQuery(Base::connexion()).exec(QStringLiteral("ROLLBACK"));
        noterEcriture();
    }
}

void Transaction::valider()
{
    // A file replaced during the action keeps nothing of it: the destructor rolls back.
    Base::controlerFichier();
    QSqlQuery q(Base::connexion());
    const bool fait = q.exec(QStringLiteral("COMMIT"));
    noterEcriture();
    if (!fait)
        throw ErreurSql(q.lastError(), QStringLiteral("COMMIT"));
    m_fini = true;
    Sql::signalerInstruction(QStringLiteral("COMMIT"));
}
