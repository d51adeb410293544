#pragma once

#include <exception>
#include <unordered_map>
#include <utility>
#include <vector>

// The lines of a long list, read by pages when they are first asked for: a list model counts its
// lines at once and asks for a line only when its view shows it, so that a list opens as fast
// with a hundred thousand lines as with two. At most PagesGardees pages are kept (the first one
// always: it is where a list opens), so that scrolling through a huge list does not keep it all
// in memory. A page that cannot be read keeps its failure, and nothing more is read until vider().
template <class Ligne>
class PagesLues {
public:
    static constexpr int TaillePage = 200;
    static constexpr size_t PagesGardees = 64;

    // Forgets the pages and the failure.
    void vider()
    {
        m_pages.clear();
        m_echec = nullptr;
    }

    // The failure that stopped the reading (an ErreurSql as a rule), null while the list reads well.
    std::exception_ptr echec() const { return m_echec; }
    // Keeps `e` as the failure: the pages read stay, no other is read.
    void echouer(std::exception_ptr e) { m_echec = std::move(e); }

    // Line `rang` of the list, its page read by lire(page) first if need be (a vector of at most
    // TaillePage lines); null when it cannot be read. When lire throws, the failure is kept and
    // siEchec() is called, once: the lines after it are not read.
    template <class Lire, class SiEchec>
    const Ligne *ligne(int rang, Lire &&lire, SiEchec &&siEchec)
    {
        const int page = rang / TaillePage;
        auto it = m_pages.find(page);
        if (it == m_pages.end()) {
            if (m_echec)
                return nullptr;
            try {
                std::vector<Ligne> lues = lire(page);
                if (m_pages.size() >= PagesGardees) {
                    for (auto p = m_pages.begin(); p != m_pages.end();)
                        p = p->first == 0 ? std::next(p) : m_pages.erase(p);
                }
                it = m_pages.emplace(page, std::move(lues)).first;
            } catch (...) {
                m_echec = std::current_exception();
                siEchec();
                return nullptr;
            }
        }
        const size_t i = size_t(rang - page * TaillePage);
        return i < it->second.size() ? &it->second[i] : nullptr;
    }

private:
    std::unordered_map<int, std::vector<Ligne>> m_pages;
    std::exception_ptr m_echec;
};
