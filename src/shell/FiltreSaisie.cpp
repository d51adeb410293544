#include "shell/FiltreSaisie.h"
#include "core/Controle.h"

#include <QKeyEvent>
#include <QLineEdit>

FiltreSaisie::FiltreSaisie(QLineEdit *zone, std::vector<Regle> regles)
    : QObject(zone), m_zone(zone), m_regles(std::move(regles))
{
}

FiltreSaisie *FiltreSaisie::poser(QLineEdit *zone, std::initializer_list<Regle> regles)
{
    auto *f = new FiltreSaisie(zone, std::vector<Regle>(regles));
    zone->installEventFilter(f);
    return f;
}

bool FiltreSaisie::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_zone || event->type() != QEvent::KeyPress)
        return false;
    auto *k = static_cast<QKeyEvent *>(event);
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    int code = 0;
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
        case Date: Controle::SaisieDate(m_zone->cursorPosition(), code); break;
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
