#include "waylandregistry.h"

#include <wayland-client.h>

#include <cstring>

namespace {

struct Wanted
{
    const wl_interface *interface = nullptr;
    std::uint32_t version = 0;
    void *bound = nullptr;
};

void announceGlobal(void *data, wl_registry *registry, std::uint32_t name, const char *interface, std::uint32_t)
{
    auto *wanted = static_cast<Wanted *>(data);
    if (!wanted->bound && std::strcmp(interface, wanted->interface->name) == 0)
        wanted->bound = wl_registry_bind(registry, name, wanted->interface, wanted->version);
}

void removeGlobal(void *, wl_registry *, std::uint32_t) {}

const wl_registry_listener registryListener = {announceGlobal, removeGlobal};

} // namespace

void *WaylandRegistry::bind(wl_display *display, wl_event_queue *queue, const wl_interface *interface,
                            std::uint32_t version)
{
    auto *wrapper = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapper), queue);
    wl_registry *registry = wl_display_get_registry(wrapper);
    Wanted wanted{interface, version};
    wl_registry_add_listener(registry, &registryListener, &wanted);
    wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(wrapper);
    return wanted.bound;
}
