/*
 * Keeps GDK_GL at "disable" from skipGlProbe() until restoreEnvironment(), which must come after
 * it.
 */
#include "desktoptheme.h"

#include "startupvariable.h"

namespace {

StartupVariable noGl("GDK_GL", "disable");

} // namespace

namespace DesktopTheme {

void skipGlProbe()
{
    noGl.set();
}

void restoreEnvironment()
{
    noGl.restore();
}

} // namespace DesktopTheme
