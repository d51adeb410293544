#include "shell/logic/ModeleSimulations.h"
#include "core/Dates.h"
#include "storage/Base.h"
#include "storage/ErreurSql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace {
// Pages kept at most: scrolling through a huge list does not keep all of it in memory.
constexpr size_t PagesGardees = 64;
}

ModeleSimulations::ModeleSimulations(QObject *parent) : QAbstractTableModel(parent) {}

void ModeleSimulations::recharger()
{
    beginResetModel();
    m_pages.clear();
    m_echec = nullptr;
    m_total = 0;
    try {
        m_total = Sql::valeur(QStringLiteral("SELECT count(*) FROM projet;")).toInt();
        if (m_total > 0)
            m_pages.emplace(0, lirePage(0));
    } catch (...) {
        m_total = 0;
        m_pages.clear();
        m_echec = std::current_exception();
    }
    endResetModel();
    if (m_echec)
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
    const int page = rang / TaillePage;
    auto it = m_pages.find(page);
    if (it == m_pages.end()) {
        if (m_echec)
            return nullptr;
        try {
            std::vector<Ligne> lues = lirePage(page);
            if (m_pages.size() >= PagesGardees) {
                // The first page stays: it is where the list opens.
                for (auto p = m_pages.begin(); p != m_pages.end();)
                    p = p->first == 0 ? std::next(p) : m_pages.erase(p);
            }
            it = m_pages.emplace(page, std::move(lues)).first;
        } catch (...) {
            m_echec = std::current_exception();
            // Told once the view is done asking (the list's connection is queued).
            emit const_cast<ModeleSimulations *>(this)->lectureEchouee();
            return nullptr;
        }
    }
    const size_t i = size_t(rang - page * TaillePage);
    return i < it->second.size() ? &it->second[i] : nullptr;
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
