#include "shell/ZoneCliquable.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

ZoneCliquable::ZoneCliquable(QWidget *parent) : QLabel(parent)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void ZoneCliquable::keyPressEvent(QKeyEvent *event)
{
    const int k = event->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space)
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->accept();
        emit clic();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ZoneCliquable::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    update();
}

void ZoneCliquable::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    update();
}

void ZoneCliquable::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_presse = true;
    event->accept();
}

void ZoneCliquable::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_presse) {
        m_presse = false;
        if (rect().contains(event->position().toPoint()))
            emit clic();
    }
}

void ZoneCliquable::mouseMoveEvent(QMouseEvent *event)
{
    // Kept here: the bar under it would take a passing pointer for one over its background.
    event->accept();
    emit survol();
}

void ZoneCliquable::paintEvent(QPaintEvent *event)
{
    // A wrapped caption that starts with a run of blanks shows its words on the second line,
    // as the blanks push them there in a narrow caption, whatever the font's blank width.
    const QString t = text();
    if (!wordWrap() || !t.startsWith(QLatin1Char(' ')) || t.trimmed().isEmpty()) {
        QLabel::paintEvent(event);
    } else {
        QPainter p(this);
        style()->drawItemText(&p, contentsRect(), int(alignment()) | Qt::TextWordWrap, palette(), isEnabled(),
                              QStringLiteral("\n") + t.trimmed(), foregroundRole());
    }
    if (hasFocus()) {
        QPainter p(this);
        p.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
