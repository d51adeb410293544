/*
 * Implements the page model. A new page gets the five bands in layout order, and labels are found
 * by band and name. Captions are written as text or as amounts and can be read back as amounts, so
 * ajouterA can keep running totals in a caption. Every lookup that misses a band or a label throws
 * std::logic_error naming the page, so a misspelled name fails when the page is filled. Label
 * names are checked for uniqueness across the whole page when they are added.
 */
#include "report/logic/Etat.h"
#include "core/Nombres.h"

#include <stdexcept>

namespace Rapport {

Page::Page(const QString &nom, const QString &titreFenetre) : m_nom(nom), m_titreFenetre(titreFenetre)
{
    // Report header, page header, detail, page footer, report footer: each starts with height 0,
    // no labels and no lines.
    for (const char *b : {Section4, Section2, Section1, Section3, Section5})
        m_bandes.append(Bande{QString::fromLatin1(b), 0, {}, {}});
}

Bande &Page::bande(const QString &nom)
{
    for (Bande &b : m_bandes)
        if (b.nom == nom)
            return b;
    throw std::logic_error(QStringLiteral("page %1 : pas de bande %2").arg(m_nom, nom).toStdString());
}

// Reuses the non-const lookup; it only reads, so the same logic_error is thrown on a missing band.
const Bande &Page::bande(const QString &nom) const { return const_cast<Page *>(this)->bande(nom); }

void Page::hauteur(const QString &nomBande, double mm) { bande(nomBande).hauteur = mm; }

Libelle &Page::ajouter(const QString &nomBande, const Libelle &libelle)
{
    // The duplicate check runs over every band before the target band is looked up, so a name
    // already used in another band is refused too.
    for (const Bande &b : m_bandes)
        for (const Libelle &l : b.libelles)
            if (l.nom == libelle.nom)
                throw std::logic_error(
                    QStringLiteral("page %1 : deux libellés %2").arg(m_nom, libelle.nom).toStdString());
    Bande &b = bande(nomBande);
    b.libelles.append(libelle);
    // The reference points into the band's QList; a later ajouter on the same band may move the
    // element.
    return b.libelles.last();
}

void Page::tracer(const QString &nomBande, const QLineF &ligne, double epaisseur)
{
    bande(nomBande).traits.append(Trait{ligne, epaisseur});
}

// Only the named band is searched; a missing band or label gives nullptr instead of throwing,
// unlike bande() and trouver().
const Libelle *Page::libelle(const QString &nomBande, const QString &nom) const
{
    for (const Bande &b : m_bandes) {
        if (b.nom != nomBande)
            continue;
        for (const Libelle &l : b.libelles)
            if (l.nom == nom)
                return &l;
    }
    return nullptr;
}

Libelle &Page::trouver(const QString &nomBande, const QString &nom)
{
    if (const Libelle *l = libelle(nomBande, nom))
        return const_cast<Libelle &>(*l);
    throw std::logic_error(
        QStringLiteral("page %1 : pas de libellé %2 dans %3").arg(m_nom, nom, nomBande).toStdString());
}

void Page::definir(const QString &nomBande, const QString &nom, const QString &texte)
{
    trouver(nomBande, nom).legende = texte;
}

void Page::definir(const QString &nomBande, const QString &nom, Currency montant)
{
    trouver(nomBande, nom).legende = Nombres::general(montant);
}

QString Page::legende(const QString &nomBande, const QString &nom) const
{
    return const_cast<Page *>(this)->trouver(nomBande, nom).legende;
}

Currency Page::montant(const QString &nomBande, const QString &nom) const
{
    const QString texte = legende(nomBande, nom);
    if (const std::optional<Currency> m = Nombres::lireMontantOuZero(texte))
        return *m;
    throw std::logic_error(
        QStringLiteral("page %1 : %2 n'est pas un montant (%3)").arg(m_nom, nom, texte).toStdString());
}

void Page::ajouterA(const QString &nomBande, const QString &nom, Currency montant)
{
    // Reads the caption as an amount, adds, and writes the sum back as text: a caption "12,5" plus
    // 3 becomes "15,5". An empty caption counts as 0.
    definir(nomBande, nom, this->montant(nomBande, nom) + montant);
}

QStringList Page::legendes() const
{
    QStringList liste;
    for (const Bande &b : m_bandes)
        for (const Libelle &l : b.libelles)
            if (l.visible && !l.legende.isEmpty())
                liste.append(l.legende);
    return liste;
}

Libelle libelle(const QString &nom, const QString &texte, const QRectF &cadre, double points, bool gras,
                Alignement alignement)
{
    Libelle l;
    l.nom = nom;
    l.legende = texte;
    l.cadre = cadre;
    l.points = points;
    l.gras = gras;
    l.alignement = alignement;
    return l;
}

} // namespace Rapport
