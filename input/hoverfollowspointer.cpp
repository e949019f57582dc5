#include "hoverfollowspointer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

HoverFollowsPointer::HoverFollowsPointer(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    // On the application rather than the window's native handle, which may
    // not exist yet and may be made anew.
    qApp->installEventFilter(this);
}

bool HoverFollowsPointer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove || watched != m_window->windowHandle())
        return false;
    auto *move = static_cast<QMouseEvent *>(event);
    if (move->buttons() == Qt::NoButton || move->buttons().testFlag(Qt::LeftButton))
        return false;
    QWidget *under = m_window->childAt(move->position().toPoint());
    if (!under)
        under = m_window;
    // Sent as a plain hover, so it takes the same way through the widgets:
    // controls without tracking swallow it, the others handle or pass it on.
    QMouseEvent hover(QEvent::MouseMove, under->mapFrom(m_window, move->position()), move->scenePosition(),
                      move->globalPosition(), Qt::NoButton, Qt::NoButton, move->modifiers(), move->pointingDevice());
    QCoreApplication::sendEvent(under, &hover);
    return true;
}
