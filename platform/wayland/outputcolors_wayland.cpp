#include "outputcolors.h"

#include "color-management-v1-client-protocol.h"
#include "nativewayland.h"
#include "registry_wayland.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

namespace {

// Weston 14 offers the protocol under its experimental name. The requests
// and events used here have the same numbers and arguments there, and only
// the global's name travels on the wire.
const wl_interface &experimentalManagerInterface()
{
    static const wl_interface interface = [] {
        wl_interface renamed = wp_color_manager_v1_interface;
        renamed.name = "xx_color_manager_v4";
        return renamed;
    }();
    return interface;
}

struct Description
{
    bool ready = false;
    bool failed = false;
};

void descriptionFailed(void *data, wp_image_description_v1 *, uint32_t, const char *)
{
    static_cast<Description *>(data)->failed = true;
}

void descriptionReady(void *data, wp_image_description_v1 *, uint32_t)
{
    static_cast<Description *>(data)->ready = true;
}

const wp_image_description_v1_listener descriptionListener = {descriptionFailed, descriptionReady};

struct Intents
{
    bool perceptual = false;
};

void supportedIntent(void *data, wp_color_manager_v1 *, uint32_t intent)
{
    if (data && intent == WP_COLOR_MANAGER_V1_RENDER_INTENT_PERCEPTUAL)
        static_cast<Intents *>(data)->perceptual = true;
}

void ignoreFeature(void *, wp_color_manager_v1 *, uint32_t) {}
void ignoreTransfer(void *, wp_color_manager_v1 *, uint32_t) {}
void ignorePrimaries(void *, wp_color_manager_v1 *, uint32_t) {}
void ignoreDone(void *, wp_color_manager_v1 *) {}

const wp_color_manager_v1_listener managerListener = {supportedIntent, ignoreFeature, ignoreTransfer,
                                                      ignorePrimaries, ignoreDone};

extern const wp_color_management_output_v1_listener outputListener;

class WaylandOutputColors : public OutputColors
{
public:
    WaylandOutputColors(QWindow *window, wl_display *display, wl_event_queue *queue, wp_color_manager_v1 *manager)
        : OutputColors(window)
        , m_window(window)
        , m_display(display)
        , m_queue(queue)
        , m_manager(manager)
    {
        window->installEventFilter(this);
        connect(window, &QWindow::screenChanged, this, &WaylandOutputColors::tag);
        tag();
    }

    ~WaylandOutputColors() override
    {
        if (m_surfaceColors)
            wp_color_management_surface_v1_destroy(m_surfaceColors);
        if (m_outputColors)
            wp_color_management_output_v1_destroy(m_outputColors);
        wp_color_manager_v1_destroy(m_manager);
        wl_display_flush(m_display);
        wl_event_queue_destroy(m_queue);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The toolkit makes a new surface when the window is made again.
        if (watched == m_window && event->type() == QEvent::PlatformSurface
            && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                   == QPlatformSurfaceEvent::SurfaceCreated)
            tag();
        return false;
    }

public:
    // Tells the compositor that the window's surface holds the values of
    // the output it is on. A surface already showing a frame shows the
    // change from its next commit, which is made here.
    void tag()
    {
        auto *surface = WaylandRegistry::surface(m_window);
        QScreen *screen = m_window->screen();
        auto *output = screen ? static_cast<wl_output *>(QGuiApplication::platformNativeInterface()->nativeResourceForScreen(
                                    "output", screen))
                              : nullptr;
        if (!surface || !output)
            return;

        // A surface takes one tag only. The toolkit (6.10 and later) tags a
        // window itself only when its format asks for a colour space, which
        // this program's never does.
        if (surface != m_surface) {
            if (m_surfaceColors)
                wp_color_management_surface_v1_destroy(m_surfaceColors);
            m_surfaceColors = wp_color_manager_v1_get_surface(m_manager, surface);
            m_surface = surface;
        }
        if (output != m_output) {
            if (m_outputColors)
                wp_color_management_output_v1_destroy(m_outputColors);
            m_outputColors = wp_color_manager_v1_get_output(m_manager, output);
            // Its one event, a new profile for the output, comes on the
            // toolkit's queue, which is dispatched while the program idles.
            wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(m_outputColors), nullptr);
            wp_color_management_output_v1_add_listener(m_outputColors, &outputListener, this);
            m_output = output;
        }

        // The description comes on the private queue, so waiting for it
        // dispatches none of the toolkit's events.
        auto *outputColors = static_cast<wp_color_management_output_v1 *>(wl_proxy_create_wrapper(m_outputColors));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(outputColors), m_queue);
        wp_image_description_v1 *description = wp_color_management_output_v1_get_image_description(outputColors);
        wl_proxy_wrapper_destroy(outputColors);
        Description state;
        wp_image_description_v1_add_listener(description, &descriptionListener, &state);
        // The compositor answers at once.
        wl_display_roundtrip_queue(m_display, m_queue);
        if (state.ready) {
            wp_color_management_surface_v1_set_image_description(m_surfaceColors, description,
                                                                  WP_COLOR_MANAGER_V1_RENDER_INTENT_PERCEPTUAL);
            if (m_window->isExposed())
                wl_surface_commit(surface);
        }
        wp_image_description_v1_destroy(description);
        wl_display_flush(m_display);
    }

private:
    QWindow *m_window = nullptr;
    wl_display *m_display = nullptr;
    wl_event_queue *m_queue = nullptr;
    wp_color_manager_v1 *m_manager = nullptr;
    wl_surface *m_surface = nullptr;
    wp_color_management_surface_v1 *m_surfaceColors = nullptr;
    wl_output *m_output = nullptr;
    wp_color_management_output_v1 *m_outputColors = nullptr;
};

void outputChanged(void *data, wp_color_management_output_v1 *)
{
    // Arrives while the toolkit dispatches its events: the round trip for
    // the new description waits until that is done.
    auto *colors = static_cast<WaylandOutputColors *>(data);
    QMetaObject::invokeMethod(colors, &WaylandOutputColors::tag, Qt::QueuedConnection);
}

const wp_color_management_output_v1_listener outputListener = {outputChanged};

} // namespace

OutputColors::OutputColors(QWindow *window)
    : QObject(window)
{
}

OutputColors *OutputColors::attachTo(QWindow *window)
{
    if (!window || !NativeWayland::isActive())
        return nullptr;
    wl_display *display = WaylandRegistry::display();
    if (!display)
        return nullptr;
    wl_event_queue *queue = wl_display_create_queue(display);
    auto *manager = static_cast<wp_color_manager_v1 *>(
        WaylandRegistry::bind(display, queue, &wp_color_manager_v1_interface, 1));
    if (!manager)
        manager = static_cast<wp_color_manager_v1 *>(
            WaylandRegistry::bind(display, queue, &experimentalManagerInterface(), 1));
    if (!manager) {
        wl_event_queue_destroy(queue);
        return nullptr;
    }
    // Every compositor must offer the perceptual intent; one that does not
    // would end the connection over it.
    Intents intents;
    wp_color_manager_v1_add_listener(manager, &managerListener, &intents);
    wl_display_roundtrip_queue(display, queue);
    wl_proxy_set_user_data(reinterpret_cast<wl_proxy *>(manager), nullptr);
    if (!intents.perceptual) {
        wp_color_manager_v1_destroy(manager);
        wl_event_queue_destroy(queue);
        return nullptr;
    }
    return new WaylandOutputColors(window, display, queue, manager);
}
