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

bool toolkitAsksForTokens()
{
    return false;
}

void openInTurn(QWindow *, const std::function<void()> &open)
{
    open();
}

void exitWithoutTeardown(QWidget *, int) {}

} // namespace NativeWayland
