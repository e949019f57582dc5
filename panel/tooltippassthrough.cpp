#include "tooltippassthrough.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

TooltipPassThrough::TooltipPassThrough(QObject *parent)
    : QObject(parent)
{
}

void TooltipPassThrough::install()
{
    static QPointer<TooltipPassThrough> filter;
    if (filter)
        return;
    // Owned by the application, like the tooltips it watches.
    filter = new TooltipPassThrough(qApp);
    qApp->installEventFilter(filter);
}

bool TooltipPassThrough::eventFilter(QObject *watched, QEvent *event)
{
    // The pointer can come onto a tooltip without a move of its own: on
    // Wayland only its arrival there is reported.
    if ((event->type() != QEvent::MouseMove && event->type() != QEvent::Enter) || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window()->windowType() != Qt::ToolTip)
        return false;
    passOn(*static_cast<QSinglePointEvent *>(event));
    return false;
}

QWidget *TooltipPassThrough::widgetUnderTooltip(const QPoint &globalPosition)
{
    QWidget *window = QApplication::activeWindow();
    if (!window || !window->isVisible() || !window->geometry().contains(globalPosition)) {
        window = nullptr;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *candidate : windows) {
            if (candidate->isVisible() && candidate->windowType() != Qt::ToolTip
                && candidate->geometry().contains(globalPosition)) {
                window = candidate;
                break;
            }
        }
    }
    if (!window)
        return nullptr;
    QWidget *child = window->childAt(window->mapFromGlobal(globalPosition));
    return child ? child : window;
}

void TooltipPassThrough::passOn(const QSinglePointEvent &move)
{
    const QPoint global = move.globalPosition().toPoint();
    QWidget *target = widgetUnderTooltip(global);
    if (!target)
        return;
    // Sent through the application, so tracking and propagation to parents
    // work as for a move that came straight to the panel.
    QMouseEvent passed(QEvent::MouseMove, target->mapFromGlobal(move.globalPosition()),
                       target->window()->mapFromGlobal(move.globalPosition()), move.globalPosition(), Qt::NoButton,
                       move.buttons(), move.modifiers(), move.pointingDevice());
    QApplication::sendEvent(target, &passed);
}
