#pragma once

#include "idleinhibitor.h"

namespace WindowsIdleInhibitors {

// The thread's execution state, which asks for the display to stay on.
std::unique_ptr<IdleInhibitor> executionState();

} // namespace WindowsIdleInhibitors
