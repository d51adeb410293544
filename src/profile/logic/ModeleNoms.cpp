/*
 * Supplies the surname combo as a list model. Row 0 is the "new user" entry with id 0, and rows 1
 * to m_total are read lazily from Profil in pages of TaillePage, cached in m_lues. The display and
 * edit roles give the name, and UserRole gives UTI_id. A failed read is recorded in m_lues and
 * announced once through lectureEchouee. After that, match leaves searches to the general
 * implementation. recharger drops the cache and re-counts the names.
 */
#include "profile/logic/ModeleNoms.h"

ModeleNoms::ModeleNoms(QObject *parent) : QAbstractListModel(parent) {}

void ModeleNoms::recharger()
{
    beginResetModel();
    // The cache and count are dropped inside the reset, so views never read rows from the old
    // list.
    m_lues.vider();
    m_total = 0;
    // Fin's destructor ends the reset, so endResetModel still runs if nombreNoms throws. In that
    // case m_total stays 0, leaving only row 0.
    struct Fin {
        ModeleNoms *m;
        ~Fin() { m->endResetModel(); }
    } fin{this};
    m_total = Profil::nombreNoms();
}

int ModeleNoms::rowCount(const QModelIndex &parent) const
{
    // One row more than the names: with three names the box shows four rows.
    return parent.isValid() ? 0 : m_total + 1;
}

QVariant ModeleNoms::data(const QModelIndex &index, int role) const
{
    // Valid rows run from 0 to m_total inclusive.
    if (!index.isValid() || index.row() > m_total)
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::UserRole)
        return {};
    if (index.row() == 0)
        return role == Qt::UserRole ? QVariant(0) : QVariant(Profil::nouvelUtilisateur());
    const Profil::Entree *e = entree(index.row() - 1);
    // A page that could not be read gives an empty cell.
    if (!e)
        return {};
    return role == Qt::UserRole ? QVariant(e->UTI_id) : QVariant(e->nom);
}

void ModeleNoms::echouer() const
{
    // data and match are const, yet a failure must be signalled, hence the cast.
    emit const_cast<ModeleNoms *>(this)->lectureEchouee();
}

const Profil::Entree *ModeleNoms::entree(int rang) const
{
    // The page loader asks Profil for TaillePage names starting at page * TaillePage. The failure
    // callback emits lectureEchouee.
    return m_lues.ligne(
        rang, [this](int page) { return Profil::pageNoms(page * TaillePage, TaillePage, m_total); },
        [this] { echouer(); });
}

QModelIndexList ModeleNoms::match(const QModelIndex &start, int role, const QVariant &valeur, int hits,
                                  Qt::MatchFlags flags) const
{
    // The box's own searches: the first line whose text or id is the one given. Anything else
    // is left to the general search, which reads the lines one by one.
    const int genre = int(flags & Qt::MatchTypeMask);
    const bool exacte = genre == int(Qt::MatchExactly) || genre == int(Qt::MatchFixedString);
    const bool parTexte = role == Qt::DisplayRole || role == Qt::EditRole;
    // The direct lookup covers only a single exact search from the top, by text or by id, and only
    // while no read has failed.
    if (start.row() != 0 || hits != 1 || !exacte || (!parTexte && role != Qt::UserRole) || m_lues.echec())
        return QAbstractListModel::match(start, role, valeur, hits, flags);
    // MatchExactly compares texts as they are; MatchFixedString, case aside unless asked.
    const bool casse = genre == int(Qt::MatchExactly) || (flags & Qt::MatchCaseSensitive);
    try {
        std::optional<int> rang;
        if (parTexte) {
            const QString texte = valeur.toString();
            if (Profil::nouvelUtilisateur().compare(texte, casse ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0)
                return {index(0)};
            rang = Profil::rangNom(texte, casse);
        } else {
            bool entier = false;
            const int id = valeur.toInt(&entier);
            if (!entier)
                return {};
            // Id 0 is the "new user" row.
            if (id == 0)
                return {index(0)};
            rang = Profil::rangUtilisateur(id);
        }
        // Row 0 is skipped by the +1. A rank at or beyond m_total, from a list that changed since
        // the count, gives no match.
        if (rang && *rang < m_total)
            return {index(*rang + 1)};
    } catch (...) {
        // The failure is recorded so that later searches take the general path, and the search
        // returns nothing.
        m_lues.echouer(std::current_exception());
        echouer();
    }
    return {};
}
