#include "idleinhibitor.h"

#include <QGuiApplication>

#ifdef BRIVANTO_X11
#include "x11/idleinhibitor_x11.h"
#endif
#ifdef BRIVANTO_WAYLAND
#include "wayland/idleinhibitor_wayland.h"
#endif
#ifdef BRIVANTO_DBUS
#include "freedesktop/idleinhibitor_dbus.h"
#endif
#ifdef Q_OS_WIN
#include "windows/idleinhibitor_windows.h"
#endif

std::vector<std::unique_ptr<IdleInhibitor>> IdleInhibitor::forWindow(QWidget *window)
{
    Q_UNUSED(window);
    std::vector<std::unique_ptr<IdleInhibitor>> ways;
    const auto add = [&ways](std::unique_ptr<IdleInhibitor> way) {
        if (way)
            ways.push_back(std::move(way));
    };
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        // The X server blanks by its own timer; GNOME and Plasma decide
        // idleness themselves and hear only their bus.
#ifdef BRIVANTO_X11
        add(X11IdleInhibitors::screenSaver());
#endif
#ifdef BRIVANTO_DBUS
        add(DBusIdleInhibitors::sessionBus());
#endif
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        // The compositor's own way where it has one, else the desktop's bus.
        std::unique_ptr<IdleInhibitor> way;
#ifdef BRIVANTO_WAYLAND
        way = WaylandIdleInhibitors::surface(window);
#endif
#ifdef BRIVANTO_DBUS
        if (!way)
            way = DBusIdleInhibitors::sessionBus();
#endif
        add(std::move(way));
    }
#ifdef Q_OS_WIN
    add(WindowsIdleInhibitors::executionState());
#endif
    // Elsewhere the desktop's own idle rules apply.
    return ways;
}
