#pragma once

#include "profile/logic/Profil.h"
#include "storage/PagesLues.h"

#include <QAbstractListModel>
#include <exception>

// The surname list of step 0: " Nouvel utilisateur..." (id 0), then every entrepreneur of the
// file in the order of Profil::listeNoms(). Every line is counted at once, but a line's page is
// read only when the list asks for one of its lines, so that the step opens as fast with a
// hundred thousand entrepreneurs as with two. Finding a surname or an id (the box's own search
// when Enter is pressed, findData) asks the file rather than reading every line.
// A read that fails never throws out of the model: the model stops reading, keeps the failure
// and emits lectureEchouee(); recharger() tries again.
class ModeleNoms : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int TaillePage = PagesLues<Profil::Entree>::TaillePage;

    explicit ModeleNoms(QObject *parent = nullptr);

    // Forgets what was read and the failure, and counts the entrepreneurs. Throws ErreurSql when
    // the count cannot be read (the list is then empty but for its first line).
    void recharger();
    std::exception_ptr echec() const { return m_lues.echec(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Display and edit roles: the surname; Qt::UserRole: the UTI_id.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QModelIndexList match(const QModelIndex &start, int role, const QVariant &valeur, int hits,
                          Qt::MatchFlags flags) const override;

signals:
    void lectureEchouee();

private:
    const Profil::Entree *entree(int rang) const;
    void echouer() const;

    int m_total = 0;
    mutable PagesLues<Profil::Entree> m_lues;
};
