#pragma once

#include <QByteArray>

class QWidget;

// The freedesktop startup notification of a launch that another start has
// handed over to this one.
namespace X11StartupNotification {

// Activates `window` at the time the launch with `startupId` was asked for,
// which the window manager weighs against the focus's last user time, and
// ends the launcher's feedback for it (the toolkit does so only for a launch
// of its own, when its first window maps).
void activateFor(QWidget *window, const QByteArray &startupId);

} // namespace X11StartupNotification
