#include "tooltippassthrough.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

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
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && widget->windowType() == Qt::ToolTip)
            giveParent(widget);
        return false;
    }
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

void TooltipPassThrough::giveParent(QWidget *tooltip)
{
    // A Wayland tooltip is a popup of a top-level surface. Qt 6.8 guesses its
    // parent from the window that last had input, and over a panel in a
    // surface of its own (a subsurface) found none: the tooltip became a
    // top-level of its own, behind the full-screen window. Its own top-level
    // is the one under it. Set before the toolkit shows it, which is after
    // this event.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || !tooltip->windowHandle())
        return;
    QWidget *under = widgetUnderTooltip(tooltip->geometry().topLeft() - QPoint(0, 1));
    if (!under)
        under = QApplication::activeWindow();
    if (!under || !under->window()->windowHandle())
        return;
    QWindow *top = under->window()->windowHandle();
    while (top->parent())
        top = top->parent();
    tooltip->windowHandle()->setTransientParent(top);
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
