/*
 * Filters the keys typed into an entry box through the Controle rules before the box sees them.
 * poser() finds the line edit that holds the text and the widget that receives the keys. It then
 * installs one filter object, parented to the box, on both. Each printable key or Backspace goes
 * through the rules in order, and each rule may keep, replace or cancel the character. A date rule
 * instead rewrites the text through Controle::SaisieDate.
 */
#include "shell/FiltreSaisie.h"
#include "core/Controle.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

// As the box's child, the filter is destroyed with the box.
FiltreSaisie::FiltreSaisie(QWidget *boite, QLineEdit *zone, std::vector<Regle> regles)
    : QObject(boite), m_boite(boite), m_zone(zone), m_regles(std::move(regles))
{
}

FiltreSaisie *FiltreSaisie::poser(QWidget *boite, std::initializer_list<Regle> regles)
{
    auto *zone = qobject_cast<QLineEdit *>(boite);
    // The line edit of an editable list: the list is the box that has the focus.
    if (zone)
        if (auto *liste = qobject_cast<QComboBox *>(zone->parentWidget()); liste && liste->lineEdit() == zone)
            boite = liste;
    // A list that is not editable has no line edit, so it ends with no filter.
    if (auto *liste = qobject_cast<QComboBox *>(boite))
        zone = liste->lineEdit();
    else if (qobject_cast<QAbstractSpinBox *>(boite))
        zone = boite->findChild<QLineEdit *>();
    // Returns null and installs nothing when no line edit is found.
    if (!zone)
        return nullptr;
    auto *f = new FiltreSaisie(boite, zone, std::vector<Regle>(regles));
    boite->installEventFilter(f);
    // When the box is its own line edit, a single install is enough.
    if (zone != boite)
        zone->installEventFilter(f);
    return f;
}

bool FiltreSaisie::date(int code)
{
    // The range to replace is the selection, or an empty range at the cursor.
    const int debut = m_zone->hasSelectedText() ? int(m_zone->selectionStart()) : m_zone->cursorPosition();
    const int fin = m_zone->hasSelectedText() ? int(m_zone->selectionEnd()) : debut;
    const std::optional<Controle::TexteSaisi> r = Controle::SaisieDate(m_zone->text(), debut, fin, code);
    // When SaisieDate gives no rewrite, the key is swallowed: returning true stops the event.
    if (!r)
        return true;
    // Only the part that changes is replaced, as typing does: undo and the edit signals work.
    const QString avant = m_zone->text();
    // Only the changed middle is replaced: the common prefix, then a common suffix that does not
    // overlap it. For example, "12x4" becoming "1234" gives commun 2 and fins 1. The code then
    // selects "x" and inserts "3".
    int commun = 0;
    while (commun < avant.size() && commun < r->texte.size() && avant[commun] == r->texte[commun])
        ++commun;
    int fins = 0;
    while (fins < avant.size() - commun && fins < r->texte.size() - commun
           && avant[avant.size() - 1 - fins] == r->texte[r->texte.size() - 1 - fins])
        ++fins;
    if (commun + fins < avant.size())
        m_zone->setSelection(commun, int(avant.size()) - fins - commun);
    else
        m_zone->setCursorPosition(commun);
    m_zone->insert(r->texte.mid(commun, r->texte.size() - fins - commun));
    // The cursor goes where SaisieDate asks, since the insert left it elsewhere.
    m_zone->setCursorPosition(r->curseur);
    return true;
}

bool FiltreSaisie::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses sent to the box or to its line edit are handled.
    if ((watched != m_zone && watched != m_boite) || event->type() != QEvent::KeyPress)
        return false;
    auto *k = static_cast<QKeyEvent *>(event);
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    int code = 0;
    // Backspace reaches the rules as Controle::Retour. Keys that type no single printable
    // character pass untouched.
    if (k->key() == Qt::Key_Backspace)
        code = Controle::Retour;
    else if (k->text().size() == 1 && k->text()[0].isPrint())
        code = k->text()[0].unicode();
    else
        return false;

    const int avant = code;
    for (const Regle &r : m_regles) {
        switch (r.genre) {
        case Chiffres: Controle::SaisieChiffres(code); break;
        case Barre: Controle::SaisieBarre(code); break;
        case Apostrophe: Controle::SaisieApostrophe(code); break;
        case Date:
            // A date rule ends the loop. Backspace is left to the line edit, any other key goes
            // through date(), and rules after it are never applied.
            if (code == Controle::Retour)
                return false;
            return date(code);
        case Decimale: Controle::SaisieDecimale(code, m_zone->text()); break;
        case Longueur:
            Controle::SaisieLongueur(int(m_zone->text().size()), int(m_zone->selectedText().size()), r.longueur, code);
            break;
        }
        if (code == 0)
            return true;            // key cancelled
    }
    if (code == avant)
        return false;               // key accepted as typed
    m_zone->insert(QString(QChar(code)));   // key replaced (full stop to comma, apostrophe to blank)
    return true;
}
