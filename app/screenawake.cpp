/*
 * Event filters on the window and the panel recompute one condition, and only a change in it
 * reaches the inhibitors, so repeated events cost nothing.
 */
#include "screenawake.h"

#include "idleinhibitor.h"

#include <QEvent>
#include <QWidget>

ScreenAwake::ScreenAwake(QWidget *window, QWidget *panel)
    : QObject(window)
    , m_window(window)
    , m_panel(panel)
{
    window->installEventFilter(this);
    panel->installEventFilter(this);
}

ScreenAwake::~ScreenAwake() = default;

bool ScreenAwake::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    // Sent on the panel's own show or hide even while its parent is hidden, which matches
    // isHidden() in update().
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::ActivationChange:
    case QEvent::WindowStateChange:
        update();
        break;
    default:
        break;
    }
    return false;
}

void ScreenAwake::update()
{
    // A hidden window is never the active one.
    const bool wanted = m_panel->isHidden() && m_window->isActiveWindow() && !m_window->isMinimized();
    if (wanted == m_held)
        return;
    // A flag of its own, since an empty list would otherwise be asked for again at each change.
    if (!m_asked) {
        m_inhibitors = IdleInhibitor::forWindow(m_window);
        m_asked = true;
    }
    m_held = wanted;
    for (const auto &inhibitor : m_inhibitors) {
        if (m_held)
            inhibitor->inhibit();
        else
            inhibitor->uninhibit();
    }
}
