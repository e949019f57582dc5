#include "launchfeedback.h"

// Built without Wayland client support: the toolkit ends a launcher's
// feedback itself, as it does on X11 and Windows.

LaunchFeedback::LaunchFeedback() = default;

void LaunchFeedback::completeOnFirstFrame(QWidget *) {}

bool LaunchFeedback::eventFilter(QObject *, QEvent *)
{
    return false;
}

void LaunchFeedback::complete() {}
