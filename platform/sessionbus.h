#pragma once

// The desktop's message bus, as the toolkit reaches it for accessibility and
// desktop integration.
namespace SessionBus {

// Without a session bus the D-Bus library falls back to X11 autolaunch: it
// starts a bus daemon that outlives the program and writes below ~/.dbus and
// the runtime folder. Where no bus is given, this points the process at an
// address that cannot connect, so the toolkit goes without one. A given
// address, or the user's bus in the runtime folder, is left to be used, so a
// screen reader still works. Must run before the application object exists.
void keepFromAutolaunching();

} // namespace SessionBus
