#pragma once

#include "storage/PagesLues.h"

#include <QAbstractTableModel>
#include <QDate>
#include <exception>
#include <optional>
#include <vector>

// The simulations of the file, in creation order (by PJT_id, whatever its sign). The list knows
// how many there are from the start, so that End or the scroll bar reach any line at once, but
// reads a line's page (TaillePage lines) only when the view asks for one of its lines: showing
// the list costs the same whether the file holds ten simulations or a hundred thousand.
// A read that fails (the file damaged, the table gone) never throws out of the model, whose
// methods the list's view calls from the event loop: the model keeps the pages it had read,
// stops reading, keeps the failure and emits lectureEchouee() once; recharger() tries again.
// Column 0: the list line (date, four blanks, name); column 1: the date as "dd/mm/yyyy";
// column 2: the name. Every row read carries its simulation's PJT_id under Qt::UserRole.
class ModeleSimulations : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int TaillePage = 200;

    explicit ModeleSimulations(QObject *parent = nullptr);

    // Forgets what was read and the failure, counts the simulations and reads the first page.
    void recharger();

    // The failure that stopped the reading (an ErreurSql as a rule), null while the list reads well.
    std::exception_ptr echec() const { return m_lues.echec(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The simulation of a line, read if need be; none for a line that could not be read.
    std::optional<int> identifiant(int ligne) const;

signals:
    // A page could not be read: echec() says why; nothing more is read until recharger().
    void lectureEchouee();

private:
    struct Ligne {
        int PJT_id;
        QString date;
        QString nom;
        QString texte;
    };
    // The line, its page read first if need be; null when it cannot be read.
    const Ligne *ligne(int rang) const;
    std::vector<Ligne> lirePage(int page) const;

    int m_total = 0;
    mutable PagesLues<Ligne> m_lues;
};
