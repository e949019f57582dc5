#include "singleinstance.h"

#include "nativewayland.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef BRIVANTO_X11
#include "x11/startupnotification_x11.h"
#endif

void SingleInstance::bringForward(QWidget *window, const QByteArray &token)
{
    window->raise();
    if (NativeWayland::isActive() && !token.isEmpty()) {
        // The toolkit activates with the token it finds in the environment,
        // and must not hand it on to a program started later.
        qputenv("XDG_ACTIVATION_TOKEN", token);
        window->activateWindow();
        qunsetenv("XDG_ACTIVATION_TOKEN");
        return;
    }
#ifdef BRIVANTO_X11
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !token.isEmpty()) {
        X11StartupNotification::activateFor(window, token);
        return;
    }
#endif
    window->activateWindow();
}
