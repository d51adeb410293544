/*
 * Builds the entry boxes and captions of the profile screens, each placed by pixel geometry and
 * owned by its parent widget. Multi-line boxes are ZoneLimitee, which cut a paste to
 * LongueurMaxZone characters and warn the user; remplirZone cuts stored text to the same length.
 * poserApostrophe adds a key filter that lets Controle::SaisieApostrophe replace a typed
 * character.
 */
#include "profile/Formulaire.h"
#include "core/Controle.h"
#include "core/Nombres.h"
#include "shell/Controles.h"
#include "shell/Messages.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <algorithm>

namespace Formulaire {

namespace {

class FiltreApostrophe : public QObject {
public:
    explicit FiltreApostrophe(QPlainTextEdit *z) : QObject(z), m_zone(z) {}

protected:
    // Lets every event through except a plain single-character key press whose character
    // SaisieApostrophe changes: the changed character is inserted and the original key press is
    // swallowed.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_zone || event->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(event);
        // Shortcuts, and keys that give no character or several, are left to the box.
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) || k->text().size() != 1)
            return false;
        int code = k->text()[0].unicode();
        Controle::SaisieApostrophe(code);
        if (code == k->text()[0].unicode())
            return false;
        m_zone->insertPlainText(QString(QChar(code)));
        return true;
    }

private:
    QPlainTextEdit *m_zone;
};

class ZoneLimitee : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData *source) override
    {
        if (!source->hasText()) {
            QPlainTextEdit::insertFromMimeData(source);
            return;
        }
        const QString colle = source->text();
        // The room left counts the current selection, because the paste replaces it;
        // characterCount includes the document's final paragraph separator, hence the minus one.
        // With 9990 characters and 5 selected, place is 15, so a 20-character paste keeps its
        // first 15.
        const int place = std::max(0, LongueurMaxZone - int(document()->characterCount() - 1)
                                          + int(textCursor().selectedText().size()));
        if (colle.size() <= place) {
            QPlainTextEdit::insertFromMimeData(source);
            return;
        }
        insertPlainText(colle.left(place));
        Messages::information(this, QStringLiteral("Attention !"),
                              QStringLiteral("Le texte collé a été coupé : une zone de texte garde au plus %1 caractères.")
                                  .arg(Nombres::general(Currency::fromInt(LongueurMaxZone))),
                              Messages::Icone::Avertissement);
    }
};

} // namespace

QLineEdit *ligne(QWidget *parent, const char *nom, int x, int y, int largeur)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nom));
    e->setGeometry(x, y, largeur, 24);
    return e;
}

QPlainTextEdit *zone(QWidget *parent, const char *nom, int x, int y, int largeur, int hauteur)
{
    auto *z = new ZoneLimitee(parent);
    z->setObjectName(QLatin1String(nom));
    z->setGeometry(x, y, largeur, hauteur);
    z->setTabChangesFocus(true);
    return z;
}

void remplirZone(QPlainTextEdit *z, const QString &texte) { z->setPlainText(texte.left(LongueurMaxZone)); }

// Leading and trailing blanks and line breaks are dropped from what is read back.
QString texte(const QPlainTextEdit *z) { return z->toPlainText().trimmed(); }

QLabel *sousTitre(QWidget *parent, const QString &texte, int x, int y, int largeur)
{
    auto *l = new QLabel(texte, parent);
    QFont f = Controles::police(12);
    l->setFont(f);
    l->setGeometry(x, y, largeur, QFontMetrics(f).height() + 6);
    return l;
}

void poserApostrophe(QPlainTextEdit *z) { z->installEventFilter(new FiltreApostrophe(z)); }

} // namespace Formulaire
