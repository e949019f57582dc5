#include "undecoratedwayland.h"

// Built without Wayland client support: the toolkit's frames are left as
// they are.
namespace UndecoratedWayland {

void skipFrameProbe() {}

void restoreEnvironment() {}

} // namespace UndecoratedWayland
