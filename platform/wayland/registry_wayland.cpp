/*
 * Finds and binds compositor globals by listing them through a short-lived registry, and fetches
 * the toolkit's display and surfaces from its native interface. Each bind or single-name query
 * fills a Wanted, passes it through look() to listGlobals(), and reads back what announceGlobal()
 * wrote. The query for several names takes the same path with an Asked instead. Nothing is kept
 * between calls, so each one costs a round trip.
 */
#include "registry_wayland.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <algorithm>
#include <cstring>

namespace {

struct Wanted
{
    const char *name = nullptr;
    // Null when only asked whether it is there.
    const wl_interface *interface = nullptr;
    std::uint32_t version = 0;
    const void *listener = nullptr;
    void *data = nullptr;
    void *bound = nullptr;
    bool offered = false;
};

void announceGlobal(void *data, wl_registry *registry, std::uint32_t name, const char *interface,
                    std::uint32_t version)
{
    auto *wanted = static_cast<Wanted *>(data);
    // The first match wins: with two globals of one interface, the second is neither bound nor
    // given the listener.
    if (wanted->offered || std::strcmp(interface, wanted->name) != 0)
        return;
    wanted->offered = true;
    // Binding above the announced version is a protocol error: wanting 4 where 3 is announced
    // binds 3.
    if (wanted->interface)
        wanted->bound = wl_registry_bind(registry, name, wanted->interface, std::min(wanted->version, version));
    // Added inside the callback, before the new proxy's events can be dispatched; they arrive
    // after this round trip and wait on the queue for the caller's next dispatch.
    if (wanted->bound && wanted->listener) {
        wl_proxy_add_listener(static_cast<wl_proxy *>(wanted->bound),
                              reinterpret_cast<void (**)(void)>(const_cast<void *>(wanted->listener)), wanted->data);
    }
}

void removeGlobal(void *, wl_registry *, std::uint32_t) {}

const wl_registry_listener registryListener = {announceGlobal, removeGlobal};

// One round trip on `queue` in which the registry announces every global
// to `listener`.
void listGlobals(wl_display *display, wl_event_queue *queue, const wl_registry_listener *listener, void *data)
{
    // The queue is set on a wrapper, so the toolkit's display keeps its own; the registry, and
    // whatever is bound from it, inherits this queue.
    auto *wrapper = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapper), queue);
    wl_registry *registry = wl_display_get_registry(wrapper);
    wl_registry_add_listener(registry, listener, data);
    wl_display_roundtrip_queue(display, queue);
    // Must go before returning, as its listener data is a local of the caller.
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(wrapper);
}

Wanted look(wl_display *display, wl_event_queue *queue, Wanted wanted)
{
    listGlobals(display, queue, &registryListener, &wanted);
    return wanted;
}

struct Asked
{
    std::vector<const char *> names;
    std::vector<bool> offered;
};

void announceAsked(void *data, wl_registry *, std::uint32_t, const char *interface, std::uint32_t)
{
    auto *asked = static_cast<Asked *>(data);
    // No early exit, so a name listed twice is marked at both places.
    for (std::size_t i = 0; i < asked->names.size(); ++i) {
        if (std::strcmp(interface, asked->names[i]) == 0)
            asked->offered[i] = true;
    }
}

const wl_registry_listener askedListener = {announceAsked, removeGlobal};

} // namespace

void *WaylandRegistry::bind(wl_display *display, wl_event_queue *queue, const wl_interface *interface,
                            std::uint32_t version)
{
    return look(display, queue, {interface->name, interface, version}).bound;
}

void *WaylandRegistry::bind(wl_display *display, wl_event_queue *queue, const wl_interface *interface,
                            std::uint32_t version, const void *listener, void *data)
{
    return look(display, queue, {interface->name, interface, version, listener, data}).bound;
}

bool WaylandRegistry::offers(wl_display *display, wl_event_queue *queue, const char *interfaceName)
{
    return look(display, queue, {interfaceName}).offered;
}

std::vector<bool> WaylandRegistry::offers(wl_display *display, wl_event_queue *queue,
                                          std::initializer_list<const char *> interfaceNames)
{
    // Sized beforehand because announceAsked() writes by index: of two names with only the second
    // offered, the result is false, true.
    Asked asked{interfaceNames, std::vector<bool>(interfaceNames.size(), false)};
    listGlobals(display, queue, &askedListener, &asked);
    return asked.offered;
}

wl_display *WaylandRegistry::display()
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display")) : nullptr;
}

wl_surface *WaylandRegistry::surface(QWindow *window)
{
    // A window has no platform handle until it is created, hence no surface to ask for.
    if (!window || !window->handle())
        return nullptr;
    return static_cast<wl_surface *>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", window));
}
