#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

class QWindow;
struct wl_display;
struct wl_event_queue;
struct wl_interface;
struct wl_surface;

// The compositor's globals, as the program binds them beside the toolkit,
// and the toolkit's own objects they are used with.
namespace WaylandRegistry {

// The toolkit's connection; null where the program is no Wayland client.
wl_display *display();
// The surface the toolkit shows `window` in now, which it makes anew when
// the window is made again; null while there is none.
wl_surface *surface(QWindow *window);

// Binds the compositor's global of `interface` at `version`, or at the
// compositor's own where that is lower (wl_proxy_get_version tells), its
// proxy on `queue`: a queue of the caller's own, so the round trip this takes
// dispatches none of the toolkit's events. Null where the compositor offers
// no such global.
void *bind(wl_display *display, wl_event_queue *queue, const wl_interface *interface, std::uint32_t version);
// The same with `listener` (for `data`) added at once, so it hears the
// events a global sends as it is bound.
void *bind(wl_display *display, wl_event_queue *queue, const wl_interface *interface, std::uint32_t version,
           const void *listener, void *data);

// Whether the compositor offers a global of that interface name, bound or not.
bool offers(wl_display *display, wl_event_queue *queue, const char *interfaceName);
// The same for several names in one round trip, in their order.
std::vector<bool> offers(wl_display *display, wl_event_queue *queue, std::initializer_list<const char *> interfaceNames);

} // namespace WaylandRegistry
