#include "colorpanel.h"

#include <QMouseEvent>
#include <QPainter>

const QColor ColorPanel::BevelHighlight = QColor(0xFF, 0xFF, 0xFF);
const QColor ColorPanel::BevelShadow = QColor(0xA0, 0xA0, 0xA0);

ColorPanel::ColorPanel(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Clicks on a panel's own area do nothing and must never reach the screen window.
    setAttribute(Qt::WA_NoMousePropagation);
}

void ColorPanel::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void ColorPanel::setRaisedBevel(bool on)
{
    m_raisedBevel = on;
    update();
}

void ColorPanel::setTracksPointer(bool on)
{
    // Without tracking, moves over this panel are swallowed here and do not
    // reach its parent, which is what the frames' rings need.
    setMouseTracking(on);
}

void ColorPanel::paintEvent(QPaintEvent *event)
{
    // Contents margins, where set, stay clear: a window that must be whole
    // device pixels is padded around its face.
    const QRect r = contentsRect();
    QPainter painter(this);
    painter.fillRect(event->rect() & r, m_color);
    if (!m_raisedBevel)
        return;
    painter.setPen(BevelHighlight);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(BevelShadow);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

void ColorPanel::mouseMoveEvent(QMouseEvent *event)
{
    if (hasMouseTracking())
        emit pointerMoved();
    event->accept();
}
