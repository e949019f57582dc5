#include "desktoptheme.h"

// Built without X11: GTK has no X display to ask OpenGL about.
namespace DesktopTheme {

void skipGlProbe() {}

void restoreEnvironment() {}

} // namespace DesktopTheme
