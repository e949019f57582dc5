#pragma once

#include "idleinhibitor.h"

namespace WaylandIdleInhibitors {

// The compositor's idle inhibitor on the window's surface; it ends with the
// connection. Null where the compositor offers none.
std::unique_ptr<IdleInhibitor> surface(QWidget *window);

} // namespace WaylandIdleInhibitors
