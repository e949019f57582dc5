#pragma once

#include <QByteArray>

class QWidget;
class QWindow;

// What a native Wayland client needs beyond what Qt 6.4 does by itself.
// Elsewhere (X11, other platforms, builds without Wayland) every function
// does nothing and says so.
namespace NativeWayland {

// True when the program runs as a Wayland client.
bool isActive();

// Shows `window` full screen on the output the compositor chooses, which is
// the one the user works on. Qt 6.4 would name the window's screen, before
// it is shown always the first output. False when not on Wayland.
bool showFullScreenWhereTheCompositorWants(QWidget *window);

// A fresh activation token for a program started now on behalf of `window`,
// as desktop launchers pass in XDG_ACTIVATION_TOKEN, so that program may
// take the focus from a full-screen window. Empty when none can be had.
QByteArray activationToken(QWindow *window);

} // namespace NativeWayland
