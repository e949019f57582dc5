#include "nativewayland.h"

#include "xdg-activation-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"
#include "registry_wayland.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <qpa/qplatformwindow.h>
#include <qpa/qplatformwindow_p.h>
#endif

#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>

namespace {

QPlatformNativeInterface *native()
{
    return NativeWayland::isActive() ? QGuiApplication::platformNativeInterface() : nullptr;
}

struct TokenRequest
{
    QByteArray token;
    bool done = false;
};

void tokenDone(void *data, xdg_activation_token_v1 *, const char *token)
{
    auto *request = static_cast<TokenRequest *>(data);
    request->token = token;
    request->done = true;
}

const xdg_activation_token_v1_listener tokenListener = {tokenDone};

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Pages waiting for the page before them to get its token.
std::deque<std::function<void()>> waitingPages;
bool pageAwaitingToken = false;

// Longest wait for a token that may never come.
constexpr int TokenPatienceMs = 3000;

void openNextPage(QPointer<QWindow> window)
{
    if (waitingPages.empty() || !window) {
        pageAwaitingToken = false;
        waitingPages.clear();
        return;
    }
    const std::function<void()> open = waitingPages.front();
    waitingPages.pop_front();
    auto *waylandWindow = dynamic_cast<QNativeInterface::Private::QWaylandWindow *>(window->handle());
    if (!waylandWindow) {
        open();
        openNextPage(window);
        return;
    }
    pageAwaitingToken = true;
    // Connected before the toolkit asks, as a compositor without the
    // activation protocol answers at once; queued, so the toolkit's own
    // launch with this token comes first.
    auto finished = std::make_shared<bool>(false);
    const auto next = [window, finished] {
        if (*finished)
            return;
        *finished = true;
        openNextPage(window);
    };
    QObject::connect(waylandWindow, &QNativeInterface::Private::QWaylandWindow::xdgActivationTokenCreated,
                     waylandWindow, next, Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    QTimer::singleShot(TokenPatienceMs, waylandWindow, next);
    open();
}
#endif

} // namespace

namespace NativeWayland {

bool isActive()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool showFullScreenWhereTheCompositorWants(QWidget *window)
{
    QPlatformNativeInterface *interface = native();
    if (!interface)
        return false;
    // Shown as a plain window, so Qt names no output, and asked for full
    // screen without one.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Asked as the role is made, before its first commit: the compositor's
    // first configure is then full screen already. Asked after it, the
    // first configure can be for a plain window, which Qt answers with a
    // frame of its own: GNOME then shows it below the place of its top bar,
    // which it has hidden, and the wallpaper above it until the full-screen
    // frame comes.
    window->winId();
    if (auto *waylandWindow = dynamic_cast<QNativeInterface::Private::QWaylandWindow *>(window->windowHandle()->handle())) {
        auto asked = std::make_shared<bool>(false);
        QObject::connect(
            waylandWindow, &QNativeInterface::Private::QWaylandWindow::surfaceRoleCreated, waylandWindow,
            [waylandWindow, asked] {
                if (auto *toplevel = waylandWindow->surfaceRole<xdg_toplevel>()) {
                    xdg_toplevel_set_fullscreen(toplevel, nullptr);
                    *asked = true;
                }
            },
            Qt::DirectConnection);
        window->show();
        if (!*asked)
            window->showFullScreen();
        return true;
    }
#endif
    // The request reaches the compositor before the first frame, but may
    // come after its first configure.
    window->show();
    auto *toplevel =
        static_cast<xdg_toplevel *>(interface->nativeResourceForWindow("xdg_toplevel", window->windowHandle()));
    if (toplevel)
        xdg_toplevel_set_fullscreen(toplevel, nullptr);
    else
        window->showFullScreen();
    return true;
}

QByteArray activationToken(QWindow *window)
{
    QPlatformNativeInterface *interface = native();
    if (!interface || !window)
        return {};
    wl_display *display = WaylandRegistry::display();
    if (!display)
        return {};
    wl_surface *surface = WaylandRegistry::surface(window);
    auto *seat = static_cast<wl_seat *>(interface->nativeResourceForIntegration("wl_seat"));
    const auto serial = uint32_t(reinterpret_cast<quintptr>(interface->nativeResourceForIntegration("serial")));

    // A queue of its own, so waiting for the token dispatches none of Qt's events.
    wl_event_queue *queue = wl_display_create_queue(display);
    auto *activation =
        static_cast<xdg_activation_v1 *>(WaylandRegistry::bind(display, queue, &xdg_activation_v1_interface, 1));
    TokenRequest request;
    if (activation) {
        xdg_activation_token_v1 *token = xdg_activation_v1_get_activation_token(activation);
        xdg_activation_token_v1_add_listener(token, &tokenListener, &request);
        // The input that asked for the page; compositors may refuse a token without it.
        if (seat && serial)
            xdg_activation_token_v1_set_serial(token, serial, seat);
        if (surface)
            xdg_activation_token_v1_set_surface(token, surface);
        xdg_activation_token_v1_commit(token);
        while (!request.done && wl_display_dispatch_queue(display, queue) >= 0) {
        }
        xdg_activation_token_v1_destroy(token);
        xdg_activation_v1_destroy(activation);
    }
    wl_event_queue_destroy(queue);
    return request.token;
}

bool toolkitAsksForTokens()
{
    return QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) && isActive();
}

void openInTurn(QWindow *window, const std::function<void()> &open)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (isActive() && window) {
        // The toolkit asks on behalf of the window with the focus.
        QWindow *focused = QGuiApplication::focusWindow();
        waitingPages.push_back(open);
        if (!pageAwaitingToken)
            openNextPage(focused ? focused : window);
        return;
    }
#else
    Q_UNUSED(window);
#endif
    open();
}

void exitWithoutTeardown(QWidget *window, int status)
{
    QPlatformNativeInterface *interface = native();
    if (!interface)
        return;
    wl_display *display = WaylandRegistry::display();
    if (window)
        window->hide();
    if (display)
        wl_display_flush(display);
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace NativeWayland
