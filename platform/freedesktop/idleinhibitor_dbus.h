#pragma once

#include "idleinhibitor.h"

namespace DBusIdleInhibitors {

// The desktop's own idle inhibition over a session bus that already runs;
// the desktop drops it when the program leaves the bus. Null without a bus
// or a desktop service on it.
std::unique_ptr<IdleInhibitor> sessionBus();

} // namespace DBusIdleInhibitors
