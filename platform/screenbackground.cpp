#include "screenbackground.h"

#ifdef BRIVANTO_X11
#include "x11/screenbackground_x11.h"
#endif
#ifdef BRIVANTO_WAYLAND
#include "wayland/screenbackground_wayland.h"
#endif

#include <QGuiApplication>

ScreenBackground *ScreenBackground::attachTo(QWidget *window, const QColor &color)
{
    const QString platform = QGuiApplication::platformName();
#ifdef BRIVANTO_X11
    if (platform == QLatin1String("xcb"))
        return X11Background::attachTo(window, color);
#endif
#ifdef BRIVANTO_WAYLAND
    if (platform.startsWith(QLatin1String("wayland")))
        return WaylandBackground::attachTo(window, color);
#endif
    // No display server to fill the background: the window paints it.
    Q_UNUSED(window);
    Q_UNUSED(color);
    return nullptr;
}
