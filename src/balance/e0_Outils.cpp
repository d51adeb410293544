#include "balance/e0_Outils.h"
#include "shell/Images.h"
#include "shell/FiltreSaisie.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

namespace OutilsPassif {

namespace {

// Trims a name box's text when it loses the focus.
class Rogneur : public QObject {
public:
    explicit Rogneur(QComboBox *liste) : QObject(liste), m_liste(liste) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut && m_liste->currentText() != m_liste->currentText().trimmed())
            m_liste->setEditText(m_liste->currentText().trimmed());
        return false;
    }

private:
    QComboBox *m_liste;
};

} // namespace

QComboBox *listeNoms(QWidget *parent, const char *nom, int x, int y, int largeur, int longueurMax)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromUtf8(nom));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    // No completion from the list: "Dupont" typed must not become "Dupont SA" already listed.
    c->setCompleter(nullptr);
    // A name typed is not a choice from the list: only an item picked fills the other boxes.
    // Otherwise leaving the box (or Enter) on a name matching an item, whatever its case, put
    // the stored amounts in place of those typed and the listed spelling in place of the name.
    QObject::disconnect(c->lineEdit(), &QLineEdit::editingFinished, c, nullptr);
    QObject::disconnect(c->lineEdit(), &QLineEdit::returnPressed, c, nullptr);
    c->setGeometry(x, y, largeur, 24);
    c->lineEdit()->setMaxLength(longueurMax);
    FiltreSaisie::poser(c->lineEdit(), {{FiltreSaisie::Apostrophe}});
    auto *r = new Rogneur(c);
    c->installEventFilter(r);
    c->lineEdit()->installEventFilter(r);
    return c;
}

QLabel *pictoInfo(QWidget *parent, const char *nom, int x, int y)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(nom));
    l->setPixmap(Images::information(32));
    l->setGeometry(x, y, 32, 32);
    return l;
}

} // namespace OutilsPassif
