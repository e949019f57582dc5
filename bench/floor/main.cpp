// The least any program can do to show a test colour on X11: one
// override-redirect window whose background the server itself repaints.
// The benchmark uses it as the floor that no toolkit can beat.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstdio>

namespace {

constexpr unsigned long colors[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xCCCC00};
constexpr int colorCount = sizeof colors / sizeof colors[0];

// Pixel value of an 0xRRGGBB colour in a TrueColor visual.
unsigned long pixelFor(const Visual *visual, unsigned long rgb)
{
    auto channel = [](unsigned long value8, unsigned long mask) {
        unsigned long shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        unsigned long bits = 0;
        while (mask & 1) {
            mask >>= 1;
            ++bits;
        }
        return bits >= 8 ? (value8 << (bits - 8)) << shift : (value8 >> (8 - bits)) << shift;
    };
    return channel((rgb >> 16) & 0xFF, visual->red_mask) | channel((rgb >> 8) & 0xFF, visual->green_mask)
        | channel(rgb & 0xFF, visual->blue_mask);
}

} // namespace

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_floor: cannot open display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    Visual *visual = DefaultVisual(display, screen);
    if (visual->c_class != TrueColor) {
        std::fprintf(stderr, "bench_floor: needs a TrueColor default visual\n");
        return 1;
    }

    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = pixelFor(visual, colors[0]);
    attributes.event_mask = KeyPressMask | StructureNotifyMask;
    const Window window = XCreateWindow(display, RootWindow(display, screen), 0, 0,
                                        DisplayWidth(display, screen), DisplayHeight(display, screen), 0,
                                        CopyFromParent, InputOutput, CopyFromParent,
                                        CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    XMapRaised(display, window);

    int index = 0;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) {
            // Override-redirect windows get no focus from a window manager.
            XSetInputFocus(display, window, RevertToParent, CurrentTime);
        } else if (event.type == KeyPress) {
            const KeySym key = XLookupKeysym(&event.xkey, 0);
            if (key == XK_Escape)
                break;
            if (key == XK_Right) {
                index = (index + 1) % colorCount;
                XSetWindowBackground(display, window, pixelFor(visual, colors[index]));
                XClearWindow(display, window);
                XFlush(display);
            }
        }
    }

    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return 0;
}
