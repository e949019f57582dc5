#include "panelcontrol.h"

#include "tooltippassthrough.h"
#include "tooltipstyle.h"

#include <QMouseEvent>

namespace {
constexpr int ToolTipShownMs = 2500;
}

PanelControl::PanelControl(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_NoMousePropagation);
}

void PanelControl::setToolTipText(const QString &text)
{
    setToolTip(text);
    setToolTipDuration(ToolTipShownMs);
    setStyle(TooltipStyle::instance());
    TooltipPassThrough::install();
    setAccessibleName(text);
}

void PanelControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void PanelControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

void PanelControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The release that follows belongs to the double click, not to a new click.
    m_pressed = false;
    emit doubleClicked();
}

void PanelControl::mouseMoveEvent(QMouseEvent *event)
{
    emit hovered();
    event->accept();
}
