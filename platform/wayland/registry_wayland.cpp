#include "registry_wayland.h"

#include <QGuiApplication>
#include <QSet>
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
    // Every interface offered, where asked for.
    QSet<QByteArray> *all = nullptr;
};

void announceGlobal(void *data, wl_registry *registry, std::uint32_t name, const char *interface,
                    std::uint32_t version)
{
    auto *wanted = static_cast<Wanted *>(data);
    if (wanted->all)
        wanted->all->insert(QByteArray(interface));
    if (!wanted->name || wanted->offered || std::strcmp(interface, wanted->name) != 0)
        return;
    wanted->offered = true;
    if (wanted->interface)
        wanted->bound = wl_registry_bind(registry, name, wanted->interface, std::min(wanted->version, version));
    if (wanted->bound && wanted->listener) {
        wl_proxy_add_listener(static_cast<wl_proxy *>(wanted->bound),
                              reinterpret_cast<void (**)(void)>(const_cast<void *>(wanted->listener)), wanted->data);
    }
}

void removeGlobal(void *, wl_registry *, std::uint32_t) {}

const wl_registry_listener registryListener = {announceGlobal, removeGlobal};

Wanted look(wl_display *display, wl_event_queue *queue, Wanted wanted)
{
    auto *wrapper = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapper), queue);
    wl_registry *registry = wl_display_get_registry(wrapper);
    wl_registry_add_listener(registry, &registryListener, &wanted);
    wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(wrapper);
    return wanted;
}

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

QSet<QByteArray> WaylandRegistry::offered(wl_display *display, wl_event_queue *queue)
{
    QSet<QByteArray> all;
    Wanted wanted;
    wanted.all = &all;
    look(display, queue, wanted);
    return all;
}

wl_display *WaylandRegistry::display()
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display")) : nullptr;
}

wl_surface *WaylandRegistry::surface(QWindow *window)
{
    if (!window || !window->handle())
        return nullptr;
    return static_cast<wl_surface *>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", window));
}
