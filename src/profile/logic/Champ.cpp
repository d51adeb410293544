/*
 * Turns typed entries into column values. texte keeps the entry as typed, while nombre and date
 * trim it first. Each maps an empty entry to a text-typed NULL and checks what remains against
 * Schema's column definitions or the calendar. Each returns either the value or a Refus carrying a
 * readable reason that quotes the entry. message joins collected refusals into one warning, and
 * texteCodePostal turns a stored postcode back into screen text.
 */
#include "profile/logic/Champ.h"
#include "core/Dates.h"
#include "core/Nombres.h"
#include "storage/Base.h"
#include "storage/Schema.h"

namespace Champ {

namespace {

// A null QVariant that still carries the QString type, so the column receives a typed NULL.
QVariant vide() { return QVariant(QMetaType(QMetaType::QString)); }

Lecture refuser(const QString &champ, const QString &raison) { return {vide(), Refus{champ, raison}}; }

// What was typed, quoted in a reason: a pasted page is cut short so that the message stays readable.
QString cite(const QString &t)
{
    constexpr int Longueur = 20;
    // A 24-character entry is quoted as its first 20 characters followed by an ellipsis; 20
    // characters or fewer are quoted whole.
    const QString debut = t.size() > Longueur ? t.left(Longueur) + QChar(0x2026) : t;
    return QStringLiteral("« ") + debut + QStringLiteral(" »");
}

// ASCII digits only. An empty string passes, but every caller rejects empty input before calling
// it.
bool queDesChiffres(const QString &t)
{
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

Lecture texte(const QString &table, const QString &colonne, const QString &champ, const QString &saisie)
{
    // Text is not trimmed, so a box holding only spaces is stored as typed; only a truly empty box
    // becomes NULL.
    if (saisie.isEmpty())
        return {vide(), {}};
    if (!Schema::tientDans(table, colonne, saisie)) {
        const Schema::Colonne *c = Schema::colonne(table, colonne);
        // An unknown column reports a length of 0 in the reason.
        return refuser(champ, QStringLiteral("le texte dépasse %1 caractères").arg(c ? c->longueur : 0));
    }
    return {saisie, {}};
}

Lecture nombre(const QString &table, const QString &colonne, const QString &champ, const QString &saisie)
{
    const QString t = saisie.trimmed();
    if (t.isEmpty())
        return {vide(), {}};
    const std::optional<qint64> n = Nombres::lireEntier(t);
    // "12a" fails both tests and is "not a whole number". An all-digit entry that lireEntier
    // cannot read, or that Schema says does not fit, gets "too big" instead.
    if (!n && !queDesChiffres(t))
        return refuser(champ, cite(t) + QStringLiteral(" n'est pas un nombre entier"));
    if (!n || !Schema::tientDans(table, colonne, *n))
        return refuser(champ, cite(t) + QStringLiteral(" est trop grand pour être enregistré"));
    return {qlonglong(*n), {}};
}

Lecture date(const QString &champ, const QString &saisie)
{
    const QString t = saisie.trimmed();
    if (t.isEmpty())
        return {vide(), {}};
    const std::optional<QDate> d = Dates::lireSaisie(t);
    if (!d)
        return refuser(champ, cite(t) + QStringLiteral(" n'est pas une date réelle"));
    return {Base::enBase(*d), {}};
}

QString message(const QList<Refus> &refus)
{
    if (refus.isEmpty())
        return {};
    QString texte = QStringLiteral("Les données suivantes n'ont pas été enregistrées :\n");
    for (const Refus &r : refus)
        texte += QStringLiteral("\n- ") + r.champ + QStringLiteral(" : ") + r.raison;
    texte += QStringLiteral("\n\nLes autres données ont bien été enregistrées.");
    return texte;
}

QString texteCodePostal(const QVariant &valeur)
{
    // A NULL or empty stored value gives an empty box.
    if (valeur.isNull() || valeur.toString().isEmpty())
        return {};
    bool ok = false;
    const qlonglong n = valeur.toLongLong(&ok);
    // A stored text that is not a number is shown as it is.
    if (!ok)
        return valeur.toString();
    // A stored 1000 gives "01000" and 75001 gives "75001"; negative numbers and those of five or
    // more digits are printed plainly.
    if (n >= 0 && n < 10000)
        return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
    return QString::number(n);
}

} // namespace Champ
