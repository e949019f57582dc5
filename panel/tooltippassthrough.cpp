#include "tooltippassthrough.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QRect>
#include <QVariant>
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
    if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
        dropOtherTooltip(static_cast<QWidget *>(watched));
        return false;
    }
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
    // A Wayland tooltip is a popup of a top-level surface, placed relative to
    // it. Over a window of its own within a top-level (a subsurface, such as
    // the panel above a compositor-filled background) Qt 6.8 found no parent
    // and made the tooltip a top-level behind the full-screen window, and
    // Qt 6.11 placed it relative to the inner window as if it were the
    // top-level's. Set before the toolkit shows it, which is after this event.
    QWindow *handle = tooltip->windowHandle();
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || !handle)
        return;
    QWindow *top = handle->transientParent();
    // Over a top-level the toolkit places its popup itself.
    if (top && !top->parent())
        return;
    QWidget *active = QApplication::activeWindow();
    if (!top && active)
        top = active->windowHandle();
    if (!top)
        return;
    while (top->parent())
        top = top->parent();
    handle->setTransientParent(top);
    handle->setProperty("_q_waylandPopupAnchorRect",
                        QRect(tooltip->pos() - top->mapToGlobal(QPoint(0, 0)), QSize(1, 1)));
    handle->setProperty("_q_waylandPopupAnchor", QVariant::fromValue(Qt::Edges(Qt::TopEdge | Qt::LeftEdge)));
    handle->setProperty("_q_waylandPopupGravity", QVariant::fromValue(Qt::Edges(Qt::BottomEdge | Qt::RightEdge)));
}

void TooltipPassThrough::dropOtherTooltip(QWidget *widget)
{
    // The toolkit moves a tooltip that shows to the next widget's place, and
    // the place given at its show would hold it where it was: it goes, and
    // the next one is shown anew.
    if (widget->toolTip().isEmpty() || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // Only a window within a top-level has its tooltips placed here.
    const QWindow *own = widget->window()->windowHandle();
    if (!own || !own->parent())
        return;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *tooltip = qobject_cast<QLabel *>(window);
        if (tooltip && tooltip->windowType() == Qt::ToolTip && tooltip->isVisible()
            && tooltip->text() != widget->toolTip())
            tooltip->hide();
    }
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
