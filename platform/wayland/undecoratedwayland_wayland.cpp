/*
 * Turns Qt's Wayland window decorations off through the environment until restoreEnvironment().
 */
#include "undecoratedwayland.h"

#include "startupvariable.h"

#include <QLibraryInfo>
#include <QVersionNumber>

namespace {

StartupVariable noFrames("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");

} // namespace

namespace UndecoratedWayland {

void skipFrameProbe()
{
    if (QLibraryInfo::version() < QVersionNumber(6, 8))
        noFrames.set();
}

void restoreEnvironment()
{
    // Has no version check, so this also runs when nothing was set.
    noFrames.restore();
}

} // namespace UndecoratedWayland
