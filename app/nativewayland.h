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

// Ends the process once the event loop has returned: hides `window`, hands
// everything still queued to the compositor and exits with `status` without
// tearing down the toolkit's connection. Qt 6.4 can deadlock there: the
// connection's destructor waits for its event thread, which waits inside
// libwayland for a read that never comes, so the program would live on
// with no window. Returns (and does nothing) when not on Wayland.
void exitWithoutTeardown(QWidget *window, int status);

} // namespace NativeWayland
