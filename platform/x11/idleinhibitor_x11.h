#pragma once

#include "idleinhibitor.h"

namespace X11IdleInhibitors {

// The X server's screen saver, suspended for this client; the server ends
// the suspension with the connection. Null without the extension.
std::unique_ptr<IdleInhibitor> screenSaver();

} // namespace X11IdleInhibitors
