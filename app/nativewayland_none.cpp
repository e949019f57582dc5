#include "nativewayland.h"

// Built without Wayland client support.
namespace NativeWayland {

bool isActive()
{
    return false;
}

bool showFullScreenWhereTheCompositorWants(QWidget *)
{
    return false;
}

QByteArray activationToken(QWindow *)
{
    return {};
}

void exitWithoutTeardown(QWidget *, int) {}

} // namespace NativeWayland
