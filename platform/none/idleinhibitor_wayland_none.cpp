#include "idleinhibitor_dbus.h"

// Built without Wayland client support: the session bus serves alone.
std::unique_ptr<IdleInhibitor> FreedesktopIdleInhibitors::waylandSurface(QWidget *)
{
    return nullptr;
}
