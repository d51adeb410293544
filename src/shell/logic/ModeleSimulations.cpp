#include "shell/logic/ModeleSimulations.h"
#include "core/Dates.h"
#include "storage/Base.h"
#include "storage/ErreurSql.h"

#include <QSqlError>
#include <QSqlQuery>

ModeleSimulations::ModeleSimulations(QObject *parent) : QAbstractTableModel(parent) {}

void ModeleSimulations::recharger()
{
    beginResetModel();
    m_lignes.clear();
    m_fin = false;
    m_echec = nullptr;
    endResetModel();
    fetchMore(QModelIndex());
}

int ModeleSimulations::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lignes.size());
}

int ModeleSimulations::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ModeleSimulations::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_lignes.size()))
        return {};
    const Ligne &l = m_lignes[size_t(index.row())];
    if (role == Qt::UserRole)
        return l.PJT_id;
    // A name longer than the list is wide is read whole in the tip of the row.
    if (role == Qt::ToolTipRole && index.column() == 0)
        return l.nom;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0: return l.texte;
    case 1: return l.date;
    default: return l.nom;
    }
}

bool ModeleSimulations::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_fin && !m_echec;
}

void ModeleSimulations::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || m_fin || m_echec)
        return;
    try {
        lirePage();
    } catch (...) {
        m_echec = std::current_exception();
        emit lectureEchouee();
    }
}

void ModeleSimulations::lirePage()
{
    const int apres = m_lignes.empty() ? 0 : m_lignes.back().PJT_id;
    const QString sql = QStringLiteral("SELECT PJT_id, PJT_date_projet, PJT_nom_projet FROM projet "
                                       "WHERE PJT_id > ? ORDER BY PJT_id LIMIT ?;");
    QSqlQuery q = Sql::executer(sql, {apres, TaillePage});
    std::vector<Ligne> page;
    while (q.next()) {
        Ligne l;
        l.PJT_id = q.value(0).toInt();
        const QDate d = Base::date(q.value(1));
        l.date = Dates::texte(d);
        l.nom = q.value(2).isNull() ? QString() : q.value(2).toString();
        // A row without a date or a name (an empty simulation row) is still listed, readably.
        l.texte = (d.isValid() ? l.date : QStringLiteral("(sans date)")) + QStringLiteral("    ")
                  + (q.value(2).isNull() ? QStringLiteral("(sans nom)") : l.nom);
        page.push_back(std::move(l));
    }
    // A damaged page met halfway ends the rows as the last one would: it must not pass for
    // the end of the list.
    if (q.lastError().isValid())
        throw ErreurSql(q.lastError(), sql);
    if (int(page.size()) < TaillePage)
        m_fin = true;
    if (page.empty())
        return;
    beginInsertRows(QModelIndex(), int(m_lignes.size()), int(m_lignes.size() + page.size()) - 1);
    for (Ligne &l : page)
        m_lignes.push_back(std::move(l));
    endInsertRows();
}

int ModeleSimulations::identifiant(int ligne) const
{
    return ligne >= 0 && ligne < int(m_lignes.size()) ? m_lignes[size_t(ligne)].PJT_id : 0;
}
