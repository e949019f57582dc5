#include "screenbackground.h"

#include "screenbackground_x11.h"
#ifdef BRIVANTO_WAYLAND_BACKGROUND
#include "screenbackground_wayland.h"
#endif

#include <QGuiApplication>

ScreenBackground *ScreenBackground::attachTo(QWidget *window, const QColor &color)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return X11Background::attachTo(window, color);
#ifdef BRIVANTO_WAYLAND_BACKGROUND
    if (platform.startsWith(QLatin1String("wayland")))
        return WaylandBackground::attachTo(window, color);
#endif
    return nullptr;
}
