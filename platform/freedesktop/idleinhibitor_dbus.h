#pragma once

#include "idleinhibitor.h"

// The ways of the freedesktop platforms, each in a unit of its own.
namespace FreedesktopIdleInhibitors {

// The X server's screen saver, suspended for this client; the server ends
// the suspension with the connection. Null without the extension.
std::unique_ptr<IdleInhibitor> x11ScreenSaver();

// The compositor's idle inhibitor on the window's surface; it ends with the
// connection. Null where the compositor offers none.
std::unique_ptr<IdleInhibitor> waylandSurface(QWidget *window);

// The desktop's own idle inhibition over a session bus that already runs;
// the desktop drops it when the program leaves the bus. Null without a bus
// or a desktop service on it.
std::unique_ptr<IdleInhibitor> sessionBus();

} // namespace FreedesktopIdleInhibitors
