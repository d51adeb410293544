#pragma once

#include <QAbstractTableModel>
#include <QDate>
#include <exception>
#include <vector>

// The simulations of the file, in creation order, read a page at a time as the list scrolls,
// so that showing the list costs the same whether the file holds ten simulations or ten thousand.
// A read that fails (the file damaged, the table gone) never throws out of the model, whose
// methods the list's view calls from the event loop: the model keeps what it had read, stops
// reading, keeps the failure and emits lectureEchouee() once; recharger() tries again.
// Column 0: the list line (date, four blanks, name); column 1: the date as "dd/mm/yyyy";
// column 2: the name. Every row carries its simulation's PJT_id under Qt::UserRole.
class ModeleSimulations : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int TaillePage = 200;

    explicit ModeleSimulations(QObject *parent = nullptr);

    // Forgets what was read and the failure, and starts again from the first simulation.
    void recharger();

    // The failure that stopped the reading (an ErreurSql as a rule), null while the list reads well.
    std::exception_ptr echec() const { return m_echec; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    int identifiant(int ligne) const;

signals:
    // A page could not be read: echec() says why; nothing more is read until recharger().
    void lectureEchouee();

private:
    void lirePage();
    struct Ligne {
        int PJT_id;
        QString date;
        QString nom;
        QString texte;
    };
    std::vector<Ligne> m_lignes;
    bool m_fin = false;
    std::exception_ptr m_echec;
};
