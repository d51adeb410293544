#include "shell/ZoneCliquable.h"

#include <QMouseEvent>

ZoneCliquable::ZoneCliquable(QWidget *parent) : QLabel(parent)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void ZoneCliquable::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_presse = true;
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
    QLabel::mouseMoveEvent(event);
    emit survol();
}
