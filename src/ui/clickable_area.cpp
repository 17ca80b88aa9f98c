/*
 * A click is a left press followed by a left release inside the widget. m_pressed carries the
 * press over to the release, and every release clears it, so an old press never counts later.
 */
#include "ui/clickable_area.h"

#include <QMouseEvent>

ClickableArea::ClickableArea(QWidget *parent) : QWidget(parent) {}

void ClickableArea::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableArea::mouseReleaseEvent(QMouseEvent *event)
{
    // Pressing inside and releasing outside gives no click.
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
