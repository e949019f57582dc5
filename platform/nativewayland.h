#pragma once

#include <QByteArray>

#include <functional>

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

// True where the toolkit asks the compositor for a token itself when it
// opens a page (Qt 6.8 and later), so activationToken() is not needed there.
bool toolkitAsksForTokens();

// Runs `open`, which opens a page through the toolkit, once no page opened
// before it still waits for its token. Qt 6.8 and later launch the browser
// with the next token made for `window`: two pages asked for before the
// first token arrives both get that one, and the compositor refuses the
// second browser the focus. Runs `open` at once elsewhere.
void openInTurn(QWindow *window, const std::function<void()> &open);

// Ends the process once the event loop has returned: hides `window` (if any), hands
// everything still queued to the compositor and exits with `status` without
// tearing down the toolkit's connection. Qt can deadlock there: the
// connection's destructor waits for its event thread, which waits inside
// libwayland for a read that never comes, so the program would live on
// with no window. Seen about once in 30 exits with Qt 6.4.2 and with 6.11.2
// (none in 30 with 6.8.2, too few to call it mended), so done with every
// version. Returns (and does nothing) when not on Wayland.
void exitWithoutTeardown(QWidget *window, int status);

} // namespace NativeWayland
