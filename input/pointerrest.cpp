#include "pointerrest.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

bool fromTouch(const QMouseEvent &event)
{
    // Qt makes mouse events of touches the widgets leave unhandled, and so
    // does Windows before Qt sees them.
    return event.source() != Qt::MouseEventNotSynthesized
           || (event.pointingDevice() && event.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen);
}

} // namespace

PointerRest::PointerRest(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_rest(new QTimer(this))
{
    m_rest->setSingleShot(true);
    // The tests lengthen the rest where their reading of the pointer may
    // take longer than one on a slow machine; unset, it is RestMs.
    bool hooked = false;
    const int hook = qEnvironmentVariableIntValue("BRIVANTO_POINTER_REST_MS", &hooked);
    m_rest->setInterval(hooked && hook > 0 ? hook : RestMs);
    connect(m_rest, &QTimer::timeout, this, &PointerRest::hide);
    // On Wayland for the whole application rather than on the window: Qt
    // 6.4 and 6.8 give a window's pointer only while they take that window
    // to have the pointer, which they get wrong between the window and the
    // panel's above it, and Qt 6.4 gives the pointer of a window being
    // shown elsewhere (the panel's) to the pointer wherever it is. Elsewhere
    // on the window: under Wine the pointer did not come back after an
    // application-wide one.
    m_wholeApplication = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    // On the application rather than the window's native handle, which may
    // not exist yet and may be made anew, and which the windows above it
    // (the panel's, where it has one) would miss.
    qApp->installEventFilter(this);
    // Resting from the start: it goes a moment after the window shows.
    m_rest->start();
}

void PointerRest::setHeld(bool held)
{
    m_held = held;
    if (held) {
        m_rest->stop();
        show();
    } else {
        m_rest->start();
    }
}

bool PointerRest::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWindowType()) {
        if ((event->type() == QEvent::Enter || event->type() == QEvent::Leave) && watched->isWidgetType())
            crossed(static_cast<QWidget *>(watched), event->type() == QEvent::Enter);
        return false;
    }
    auto *window = static_cast<QWindow *>(watched);
    switch (event->type()) {
    case QEvent::Enter:
        // Where it is, also where it came with no move of its own (onto the
        // window once the one above it went): a press there is no movement.
        m_moved = true;
        m_lastPosition = static_cast<const QEnterEvent *>(event)->globalPosition();
        settle(window);
        break;
    case QEvent::Leave:
        if (m_over == window)
            m_over = nullptr;
        break;
    case QEvent::Hide:
        // A window hidden under the pointer sends no leave; the screen
        // window, which covers the monitor, is under it then.
        if (m_over == window)
            settle(m_window->windowHandle());
        break;
    case QEvent::Show:
        // Queued: where it appears is settled after this event.
        if (window != m_window->windowHandle()) {
            QMetaObject::invokeMethod(this, [this, shown = QPointer<QWindow>(window)] { shownAbove(shown); },
                                      Qt::QueuedConnection);
            if (m_wholeApplication)
                connect(window, &QWindow::visibleChanged, this, &PointerRest::windowVisibilityChanged,
                        Qt::UniqueConnection);
        }
        break;
    case QEvent::MouseMove:
        moved(window, *static_cast<const QMouseEvent *>(event));
        break;
    case QEvent::TouchBegin:
        // Where the system draws the pointer at a touch, nothing is left on
        // the colour.
        hide();
        break;
    default:
        break;
    }
    return false;
}

void PointerRest::moved(QWindow *window, const QMouseEvent &move)
{
    if (fromTouch(move)) {
        hide();
        return;
    }
    // The toolkit also sends moves of its own without a movement (a window
    // appearing under the pointer, a press), which only say where it is.
    // Less than a pixel either way is none: Qt 6.4 on Wayland reports a
    // press half a pixel from the move before it.
    const QPointF at = move.globalPosition();
    if (m_moved && qAbs(at.x() - m_lastPosition.x()) < 1 && qAbs(at.y() - m_lastPosition.y()) < 1) {
        settle(window);
        return;
    }
    m_moved = true;
    m_lastPosition = at;
    m_over = window;
    show();
    if (!m_held)
        m_rest->start();
}

void PointerRest::crossed(QWidget *widget, bool entered)
{
    if (widget == m_window || !m_window->isAncestorOf(widget))
        return;
    // A widget of the window's that comes under the resting pointer (the
    // panel shown) shows its own pointer; one that goes from under it (the
    // panel hidden) leaves it over the colour, where a rest starts.
    if (entered && m_hidden)
        show();
    else if (!entered && !m_hidden && !m_held)
        m_rest->start();
}

void PointerRest::settle(QWindow *window)
{
    if (!window || m_over == window)
        return;
    m_over = window;
    if (window != m_window->windowHandle())
        show();
    else if (!m_hidden && !m_held)
        m_rest->start();
}

void PointerRest::shownAbove(QWindow *shown)
{
    if (!shown || !shown->isVisible())
        return;
    if (shown->geometry().contains(pointerPosition()))
        settle(shown);
    else if (m_wholeApplication && !m_hidden)
        restorePointer();
}

void PointerRest::restorePointer()
{
    // Qt 6.4 on Wayland gives a window shown away from the pointer (a
    // tooltip) its own pointer wherever the pointer is: the hand over a
    // swatch became the arrow once the swatch's tooltip came. The window
    // the pointer is over sets the pointer of the widget under it again,
    // through a change the toolkit does not take for none.
    if (!m_over)
        return;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto owner = std::find_if(windows.cbegin(), windows.cend(),
                                    [this](const QWidget *widget) { return widget->windowHandle() == m_over; });
    if (owner == windows.cend())
        return;
    QWidget *under = (*owner)->childAt((*owner)->mapFromGlobal(pointerPosition()));
    const QCursor wanted = (under ? under : *owner)->cursor();
    m_over->setCursor(wanted.shape() == Qt::ArrowCursor ? Qt::IBeamCursor : Qt::ArrowCursor);
    m_over->setCursor(wanted);
}

void PointerRest::windowVisibilityChanged(bool visible)
{
    // A window that goes from under the pointer (the chooser's cover closed,
    // the panel hidden) leaves it over the colour, where it goes at once:
    // sway then gives the pointer to no surface until its next movement,
    // and keeps drawing the one it had over the colour. Set now, while that
    // window still has the pointer and the toolkit can set it.
    auto *window = qobject_cast<QWindow *>(sender());
    if (visible || !window)
        return;
    const QPoint at = pointerPosition();
    const auto under = [at](const QWindow *window) {
        return QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).contains(at);
    };
    if (!under(window) || m_window->childAt(m_window->mapFromGlobal(at)))
        return;
    // Over another of the program's windows (a popup going from over the chooser).
    const QList<QWindow *> windows = QGuiApplication::topLevelWindows();
    for (const QWindow *other : windows) {
        if (other != window && other != m_window->windowHandle() && other->isVisible() && under(other))
            return;
    }
    m_over = m_window->windowHandle();
    blank();
}

QPoint PointerRest::pointerPosition() const
{
    // Where the last event put it; on Wayland QCursor only has the toolkit's
    // own record of it, which left the arrow on the colour on Weston with
    // Qt 6.11 after a move from the panel.
    return m_moved ? m_lastPosition.toPoint() : QCursor::pos();
}

void PointerRest::show()
{
    if (!m_hidden)
        return;
    m_hidden = false;
    if (m_wholeApplication)
        QGuiApplication::restoreOverrideCursor();
    else
        m_window->unsetCursor();
}

void PointerRest::hide()
{
    m_rest->stop();
    QWindow *handle = m_window->windowHandle();
    if (m_hidden || m_held || !handle)
        return;
    // Over the panel, or a window of its own above this one, the pointer
    // stays: the hand or the arrow.
    if (m_over && m_over != handle && m_over->isVisible())
        return;
    if (m_window->childAt(m_window->mapFromGlobal(pointerPosition())))
        return;
    blank();
}

void PointerRest::blank()
{
    m_rest->stop();
    QWindow *handle = m_window->windowHandle();
    if (m_hidden || !handle)
        return;
    m_hidden = true;
    if (m_wholeApplication) {
        QGuiApplication::setOverrideCursor(Qt::BlankCursor);
        return;
    }
    // On the widget: a child with a pointer of its own (the panel's) keeps it.
    m_window->setCursor(Qt::BlankCursor);
    // And on the window: the toolkit gives it the pointer of the widget it
    // last saw the pointer over, which a modal dialog in between leaves
    // stale (the hand of the Custom swatch).
    handle->setCursor(Qt::BlankCursor);
}
