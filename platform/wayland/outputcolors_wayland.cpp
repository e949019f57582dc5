#include "outputcolors.h"

#include "color-management-v1-client-protocol.h"
#include "nativewayland.h"
#include "registry_wayland.h"
#include "screenbackground_wayland.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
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
    if (data)
        static_cast<Description *>(data)->failed = true;
}

void descriptionReady(void *data, wp_image_description_v1 *, uint32_t)
{
    if (data)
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
    WaylandOutputColors(QWindow *window, wl_display *display, wl_event_queue *queue, wp_color_manager_v1 *manager,
                        WaylandBackground *background)
        : OutputColors(window)
        , m_window(window)
        , m_display(display)
        , m_queue(queue)
        , m_manager(manager)
        , m_background(background)
    {
        m_tagged.append({window});
        connect(window, &QWindow::screenChanged, this, &WaylandOutputColors::tag);
        window->installEventFilter(this);
        if (background) {
            // The colour is shown by a surface of the background's, which
            // takes its encoding before its first buffer, and its windows
            // above show colours too: all in the encoding of the one output.
            connect(background, &WaylandBackground::colorSurfaceCreated, this, &WaylandOutputColors::tagColorSurface,
                    Qt::DirectConnection);
            connect(background, &WaylandBackground::windowAboveCreated, this, &WaylandOutputColors::follow);
            for (QWindow *above : background->windowsAbove())
                follow(above);
            if (wl_surface *surface = background->colorSurface())
                tagColorSurface(surface);
        }
        tag();
    }

    ~WaylandOutputColors() override
    {
        for (const Tagged &tagged : std::as_const(m_tagged)) {
            if (tagged.colors)
                wp_color_management_surface_v1_destroy(tagged.colors);
        }
        if (m_description)
            wp_image_description_v1_destroy(m_description);
        if (m_outputColors)
            wp_color_management_output_v1_destroy(m_outputColors);
        wp_color_manager_v1_destroy(m_manager);
        wl_display_flush(m_display);
        wl_event_queue_destroy(m_queue);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The toolkit can make a new surface when a window is made or shown
        // again, at times where the old one was: the tag goes with the
        // hidden window, and a window gets its first buffer after its expose.
        const QEvent::Type type = event->type();
        const bool created = type == QEvent::PlatformSurface
                             && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                                    == QPlatformSurfaceEvent::SurfaceCreated;
        if (!created && type != QEvent::Expose && type != QEvent::Hide)
            return false;
        for (Tagged &tagged : m_tagged) {
            if (tagged.colorSurface || tagged.window != watched)
                continue;
            if (type == QEvent::Hide) {
                if (tagged.colors)
                    wp_color_management_surface_v1_destroy(tagged.colors);
                tagged.colors = nullptr;
                tagged.surface = nullptr;
            } else if (WaylandRegistry::surface(tagged.window) != tagged.surface) {
                setDescription(tagged);
            }
            wl_display_flush(m_display);
        }
        return false;
    }

public:
    // Tells the compositor that every surface here holds the values of the
    // output the window is on. A surface already showing a frame shows the
    // change from its next commit, which is made here.
    void tag()
    {
        QScreen *screen = m_window->screen();
        auto *output = screen ? static_cast<wl_output *>(QGuiApplication::platformNativeInterface()->nativeResourceForScreen(
                                    "output", screen))
                              : nullptr;
        if (!output)
            return;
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
        wl_proxy_set_user_data(reinterpret_cast<wl_proxy *>(description), nullptr);
        if (!state.ready) {
            wp_image_description_v1_destroy(description);
            wl_display_flush(m_display);
            return;
        }
        if (m_description)
            wp_image_description_v1_destroy(m_description);
        m_description = description;

        for (Tagged &tagged : m_tagged)
            setDescription(tagged);
        // The windows above and the colour's surface first: the window's
        // commit applies what its subsurfaces hold.
        for (auto it = m_tagged.crbegin(); it != m_tagged.crend(); ++it) {
            if (it->colors && (it->colorSurface || (it->window && it->window->isExposed())))
                wl_surface_commit(it->surface);
        }
        wl_display_flush(m_display);
    }

private:
    // A toolkit window's surface, or the background's colour surface.
    struct Tagged
    {
        QPointer<QWindow> window;
        wl_surface *surface = nullptr;
        wp_color_management_surface_v1 *colors = nullptr;
        bool colorSurface = false;
    };

    void follow(QWindow *window)
    {
        m_tagged.append({window});
        window->installEventFilter(this);
        setDescription(m_tagged.last());
        wl_display_flush(m_display);
    }

    // Not committed: its first buffer follows at once.
    void tagColorSurface(wl_surface *surface)
    {
        // The old one went with the window's old surface.
        for (int i = m_tagged.size() - 1; i >= 0; --i) {
            if (m_tagged[i].colorSurface) {
                if (m_tagged[i].colors)
                    wp_color_management_surface_v1_destroy(m_tagged[i].colors);
                m_tagged.removeAt(i);
            }
        }
        m_tagged.append({nullptr, surface, nullptr, true});
        setDescription(m_tagged.last());
        wl_display_flush(m_display);
    }

    // A surface takes one tag only. The toolkit (6.10 and later) tags a
    // window itself only when its format asks for a colour space, which
    // this program's never does.
    void setDescription(Tagged &tagged)
    {
        wl_surface *surface = tagged.colorSurface ? tagged.surface : WaylandRegistry::surface(tagged.window);
        // The background's colour surface is gone while it makes a new one.
        if (tagged.colorSurface && (!m_background || m_background->colorSurface() != surface)) {
            if (tagged.colors)
                wp_color_management_surface_v1_destroy(tagged.colors);
            tagged.colors = nullptr;
            tagged.surface = nullptr;
            return;
        }
        if (!surface)
            return;
        if (surface != tagged.surface || !tagged.colors) {
            if (tagged.colors)
                wp_color_management_surface_v1_destroy(tagged.colors);
            tagged.colors = wp_color_manager_v1_get_surface(m_manager, surface);
            tagged.surface = surface;
        }
        if (m_description)
            wp_color_management_surface_v1_set_image_description(tagged.colors, m_description,
                                                                  WP_COLOR_MANAGER_V1_RENDER_INTENT_PERCEPTUAL);
    }

    QWindow *m_window = nullptr;
    wl_display *m_display = nullptr;
    wl_event_queue *m_queue = nullptr;
    wp_color_manager_v1 *m_manager = nullptr;
    QPointer<WaylandBackground> m_background;
    // The window first.
    QList<Tagged> m_tagged;
    wl_output *m_output = nullptr;
    wp_color_management_output_v1 *m_outputColors = nullptr;
    // The output's, ready: a surface made later takes it without asking.
    wp_image_description_v1 *m_description = nullptr;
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

OutputColors *OutputColors::attachTo(QWindow *window, ScreenBackground *background)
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
    return new WaylandOutputColors(window, display, queue, manager, qobject_cast<WaylandBackground *>(background));
}
