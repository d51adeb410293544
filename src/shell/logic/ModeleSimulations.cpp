#include "shell/logic/ModeleSimulations.h"
#include "core/Dates.h"
#include "storage/Base.h"
#include "storage/ErreurSql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

static_assert(ModeleSimulations::TaillePage == PagesLues<int>::TaillePage);

ModeleSimulations::ModeleSimulations(QObject *parent) : QAbstractTableModel(parent) {}

void ModeleSimulations::recharger()
{
    beginResetModel();
    m_lues.vider();
    m_total = 0;
    try {
        m_total = Sql::valeur(QStringLiteral("SELECT count(*) FROM projet;")).toInt();
    } catch (...) {
        m_lues.echouer(std::current_exception());
    }
    // The first page is read at once: the list opens on it. A failure is told below, once.
    if (m_total > 0)
        m_lues.ligne(0, [this](int page) { return lirePage(page); }, [] {});
    if (m_lues.echec())
        m_total = 0;
    endResetModel();
    if (m_lues.echec())
        emit lectureEchouee();
}

int ModeleSimulations::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_total;
}

int ModeleSimulations::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ModeleSimulations::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_total)
        return {};
    if (role != Qt::UserRole && role != Qt::ToolTipRole && role != Qt::DisplayRole)
        return {};
    const Ligne *l = ligne(index.row());
    if (!l)
        return {};
    if (role == Qt::UserRole)
        return l->PJT_id;
    // A name longer than the list is wide is read whole in the tip of the row.
    if (role == Qt::ToolTipRole)
        return index.column() == 0 ? QVariant(l->nom) : QVariant();
    switch (index.column()) {
    case 0: return l->texte;
    case 1: return l->date;
    default: return l->nom;
    }
}

std::optional<int> ModeleSimulations::identifiant(int rang) const
{
    if (rang < 0 || rang >= m_total)
        return std::nullopt;
    const Ligne *l = ligne(rang);
    return l ? std::optional<int>(l->PJT_id) : std::nullopt;
}

const ModeleSimulations::Ligne *ModeleSimulations::ligne(int rang) const
{
    // A failure is told once the view is done asking (the list's connection is queued).
    return m_lues.ligne(
        rang, [this](int page) { return lirePage(page); },
        [this] { emit const_cast<ModeleSimulations *>(this)->lectureEchouee(); });
}

std::vector<ModeleSimulations::Ligne> ModeleSimulations::lirePage(int page) const
{
    // A page is reached from the nearer end of the table, so that the last page costs what the
    // first one does.
    const int debut = page * TaillePage;
    const int n = std::min(TaillePage, m_total - debut);
    const int apres = m_total - debut - n;
    const bool depuisLaFin = apres < debut;
    const QString sql = depuisLaFin ? QStringLiteral("SELECT PJT_id, PJT_date_projet, PJT_nom_projet FROM projet "
                                                     "ORDER BY PJT_id DESC LIMIT ? OFFSET ?;")
                                    : QStringLiteral("SELECT PJT_id, PJT_date_projet, PJT_nom_projet FROM projet "
                                                     "ORDER BY PJT_id LIMIT ? OFFSET ?;");
    QSqlQuery q = Sql::executer(sql, {n, depuisLaFin ? apres : debut});
    std::vector<Ligne> lignes;
    lignes.reserve(size_t(std::max(n, 0)));
    while (q.next()) {
        Ligne l;
        l.PJT_id = q.value(0).toInt();
        const QDate d = Base::date(q.value(1));
        l.date = Dates::texte(d);
        l.nom = q.value(2).isNull() ? QString() : q.value(2).toString();
        // A row without a date or a name (an empty simulation row) is still listed, readably.
        l.texte = (d.isValid() ? l.date : QStringLiteral("(sans date)")) + QStringLiteral("    ")
                  + (q.value(2).isNull() ? QStringLiteral("(sans nom)") : l.nom);
        lignes.push_back(std::move(l));
    }
    // A damaged page met halfway ends the rows as the last one would: it must not pass for
    // the end of the list.
    if (q.lastError().isValid())
        throw ErreurSql(q.lastError(), sql);
    if (depuisLaFin)
        std::reverse(lignes.begin(), lignes.end());
    return lignes;
}
