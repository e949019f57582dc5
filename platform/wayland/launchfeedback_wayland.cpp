#include "launchfeedback.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

const char tokenVariable[] = "XDG_ACTIVATION_TOKEN";

} // namespace

LaunchFeedback::LaunchFeedback()
    : m_token(qgetenv(tokenVariable))
{
    qunsetenv(tokenVariable);
}

void LaunchFeedback::completeOnFirstFrame(QWidget *window)
{
    if (m_token.isEmpty() || !window->windowHandle())
        return;
    m_window = window;
    if (m_window->windowHandle()->isExposed())
        QMetaObject::invokeMethod(this, &LaunchFeedback::complete, Qt::QueuedConnection);
    else
        m_window->windowHandle()->installEventFilter(this);
}

bool LaunchFeedback::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && m_window->windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        // After the expose has been painted and its frame committed.
        QMetaObject::invokeMethod(this, &LaunchFeedback::complete, Qt::QueuedConnection);
    }
    return false;
}

void LaunchFeedback::complete()
{
    // The toolkit reads the token from the environment when activating. It is
    // spent then, and no program started later may inherit it.
    qputenv(tokenVariable, m_token);
    m_window->activateWindow();
    qunsetenv(tokenVariable);
    m_token.clear();
}
