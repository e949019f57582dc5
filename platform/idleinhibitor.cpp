#include "idleinhibitor.h"

#include "idleinhibitor_dbus.h"

#include <QGuiApplication>

std::vector<std::unique_ptr<IdleInhibitor>> IdleInhibitor::forWindow(QWidget *window)
{
    std::vector<std::unique_ptr<IdleInhibitor>> ways;
    const auto add = [&ways](std::unique_ptr<IdleInhibitor> way) {
        if (way)
            ways.push_back(std::move(way));
    };
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        // The X server blanks by its own timer; GNOME and Plasma decide
        // idleness themselves and hear only their bus.
        add(FreedesktopIdleInhibitors::x11ScreenSaver());
        add(FreedesktopIdleInhibitors::sessionBus());
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        std::unique_ptr<IdleInhibitor> surface = FreedesktopIdleInhibitors::waylandSurface(window);
        add(surface ? std::move(surface) : FreedesktopIdleInhibitors::sessionBus());
    }
    return ways;
}
