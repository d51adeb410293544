#pragma once

#include <QAbstractTableModel>
#include <QDate>
#include <vector>

// The simulations of the file, in creation order, read a page at a time as the list scrolls,
// so that showing the list costs the same whether the file holds ten simulations or ten thousand.
// Column 0: the list line (date, four blanks, name); column 1: the date as "dd/mm/yyyy";
// column 2: the name. Every row carries its simulation's PJT_id under Qt::UserRole.
class ModeleSimulations : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int TaillePage = 200;

    explicit ModeleSimulations(QObject *parent = nullptr);

    // Forgets what was read and starts again from the first simulation. Throws ErreurSql.
    void recharger();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    int identifiant(int ligne) const;

private:
    struct Ligne {
        int PJT_id;
        QString date;
        QString nom;
        QString texte;
    };
    std::vector<Ligne> m_lignes;
    bool m_fin = false;
};
