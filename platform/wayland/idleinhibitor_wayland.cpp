#include "idleinhibitor_wayland.h"

#include "idle-inhibit-unstable-v1-client-protocol.h"
#include "registry_wayland.h"

#include <QWidget>
#include <QWindow>

#include <wayland-client.h>

namespace {

// The compositor honours it while the surface is visible; sway, GNOME Shell
// and KWin offer it.
class SurfaceInhibitor : public IdleInhibitor
{
public:
    SurfaceInhibitor(QWidget *window, wl_display *display, wl_event_queue *queue, zwp_idle_inhibit_manager_v1 *manager)
        : m_window(window)
        , m_display(display)
        , m_queue(queue)
        , m_manager(manager)
    {
    }

    ~SurfaceInhibitor() override
    {
        uninhibit();
        zwp_idle_inhibit_manager_v1_destroy(m_manager);
        wl_event_queue_destroy(m_queue);
    }

    void inhibit() override
    {
        // The surface of the moment: the toolkit makes a new one when a
        // window is shown again.
        wl_surface *surface = WaylandRegistry::surface(m_window->windowHandle());
        if (m_inhibitor || !surface)
            return;
        m_inhibitor = zwp_idle_inhibit_manager_v1_create_inhibitor(m_manager, surface);
        wl_display_flush(m_display);
    }

    void uninhibit() override
    {
        if (!m_inhibitor)
            return;
        zwp_idle_inhibitor_v1_destroy(m_inhibitor);
        m_inhibitor = nullptr;
        wl_display_flush(m_display);
    }

private:
    QWidget *m_window = nullptr;
    wl_display *m_display = nullptr;
    // The manager's queue, which stays empty: neither it nor an inhibitor
    // has events.
    wl_event_queue *m_queue = nullptr;
    zwp_idle_inhibit_manager_v1 *m_manager = nullptr;
    zwp_idle_inhibitor_v1 *m_inhibitor = nullptr;
};

} // namespace

std::unique_ptr<IdleInhibitor> WaylandIdleInhibitors::surface(QWidget *window)
{
    wl_display *display = WaylandRegistry::display();
    if (!display)
        return nullptr;
    wl_event_queue *queue = wl_display_create_queue(display);
    auto *manager = static_cast<zwp_idle_inhibit_manager_v1 *>(
        WaylandRegistry::bind(display, queue, &zwp_idle_inhibit_manager_v1_interface, 1));
    if (!manager) {
        wl_event_queue_destroy(queue);
        return nullptr;
    }
    return std::make_unique<SurfaceInhibitor>(window, display, queue, manager);
}
