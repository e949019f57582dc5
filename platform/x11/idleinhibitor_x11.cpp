#include "idleinhibitor_x11.h"

#include <QGuiApplication>

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// On the toolkit's own connection, so the suspension ends when the program
// does, however it ends.
class ScreenSaverSuspension : public IdleInhibitor
{
public:
    explicit ScreenSaverSuspension(xcb_connection_t *connection)
        : m_connection(connection)
    {
    }

    void inhibit() override { suspend(true); }
    void uninhibit() override { suspend(false); }

private:
    void suspend(bool on)
    {
        xcb_screensaver_suspend(m_connection, on ? 1 : 0);
        xcb_flush(m_connection);
    }

    xcb_connection_t *m_connection = nullptr;
};

} // namespace

std::unique_ptr<IdleInhibitor> X11IdleInhibitors::screenSaver()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection, &xcb_screensaver_id);
    if (!extension || !extension->present)
        return nullptr;
    // Suspending came with version 1.1; an older server would answer with an
    // error that the toolkit prints.
    xcb_screensaver_query_version_reply_t *version = xcb_screensaver_query_version_reply(
        connection, xcb_screensaver_query_version(connection, 1, 1), nullptr);
    const bool suspends =
        version && (version->server_major_version > 1
                    || (version->server_major_version == 1 && version->server_minor_version >= 1));
    std::free(version);
    if (!suspends)
        return nullptr;
    return std::make_unique<ScreenSaverSuspension>(connection);
}
