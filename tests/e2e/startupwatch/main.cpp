// Prints every startup-notification message sent to the root window, one a
// line, as a launcher following a program's start receives them. Prints
// "ready" first, once it listens. The display comes from DISPLAY.

#include <X11/Xlib.h>

#include <cstdio>
#include <string>

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startupwatch: cannot open the display\n");
        return 1;
    }
    const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
    // The messages go to the root window's property-change listeners.
    XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);

    // A message comes in pieces of 20 bytes and ends with its first NUL.
    std::string message;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != ClientMessage || event.xclient.format != 8)
            continue;
        if (event.xclient.message_type == begin)
            message.clear();
        else if (event.xclient.message_type != more)
            continue;
        for (const char c : event.xclient.data.b) {
            if (c == '\0') {
                std::printf("%s\n", message.c_str());
                std::fflush(stdout);
                message.clear();
                break;
            }
            message += c;
        }
    }
}
