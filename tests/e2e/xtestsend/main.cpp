// Sends keyboard and pointer input into an X server through XTEST, as fast as
// the server takes it. Thousands of events cost one process instead of
// thousands of xdotool runs, and every command ends in a round trip, so when
// "ok" comes back the server has turned all of it into real input events.
//
// Reads one command per line from stdin and answers "ok" or "error <why>":
// the input commands of inputcommand.h (X,Y on the root window, buttons 1 to
// 255 where the pointer is) and
//   buttons N1 N2 ...       press and release each button in turn where the pointer is
//   pixel X Y               answers "ok R G B": one pixel of the root window, for
//                           waits that poll too often for a full screenshot
//   cursor                  answers "ok OPAQUE PICTURE": how many pixels of the
//                           pointer the server draws now are not clear (0 while
//                           it is hidden), and a number that tells one picture
//                           from another (arrow, hand), through XFixes
//   owned SELECTION PROPERTY
//                           answers "ok BYTES": the size of PROPERTY on the window
//                           that owns SELECTION, 0 without owner or property
//   sync                    round trip only
// The display comes from DISPLAY.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>

#include "inputcommand.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

using e2e::InputCommand;
using e2e::readInputCommand;

// Keeps the request buffer moving without a round trip per event.
constexpr int FlushEvery = 64;

class Sender
{
public:
    explicit Sender(Display *display)
        : m_display(display)
    {
    }

    std::string run(const std::string &line)
    {
        std::istringstream in(line);
        std::string command;
        in >> command;
        InputCommand input;
        if (const std::string wrong = readInputCommand(command, in, input, 255); !wrong.empty())
            return wrong;
        if (input.kind != InputCommand::NotInput) {
            if (const std::string wrong = send(input); !wrong.empty())
                return wrong;
        } else if (command == "buttons") {
            unsigned int button = 0;
            while (in >> button)
                press(button);
        } else if (command == "pixel") {
            int x = 0, y = 0;
            if (!(in >> x >> y))
                return "error pixel needs X Y";
            return pixel(x, y);
        } else if (command == "cursor") {
            return cursor();
        } else if (command == "owned") {
            std::string selection, property;
            if (!(in >> selection >> property))
                return "error owned needs a selection and a property";
            return "ok " + std::to_string(propertySize(selection, property));
        } else if (command != "sync") {
            return "error unknown command " + command;
        }
        XSync(m_display, False);
        if (m_failed)
            return "error the server refused a request";
        return "ok";
    }

    static void markFailed() { m_failed = true; }

private:
    unsigned long propertySize(const std::string &selection, const std::string &property)
    {
        const Window owner = XGetSelectionOwner(m_display, XInternAtom(m_display, selection.c_str(), False));
        if (owner == None)
            return 0;
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(m_display, owner, XInternAtom(m_display, property.c_str(), False), 0, 0, False,
                               AnyPropertyType, &type, &format, &items, &after, &data) != Success)
            return 0;
        if (data)
            XFree(data);
        return type == None ? 0 : after;
    }

    std::string pixel(int x, int y)
    {
        XImage *image = XGetImage(m_display, DefaultRootWindow(m_display), x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return "error cannot read the pixel";
        const unsigned long value = XGetPixel(image, 0, 0);
        const Visual *visual = DefaultVisual(m_display, DefaultScreen(m_display));
        const auto channel = [value](unsigned long mask) {
            int shift = 0;
            while (mask && !(mask & 1)) {
                mask >>= 1;
                ++shift;
            }
            return (value >> shift) & mask;
        };
        std::ostringstream answer;
        answer << "ok " << channel(visual->red_mask) << ' ' << channel(visual->green_mask) << ' '
               << channel(visual->blue_mask);
        XDestroyImage(image);
        return answer.str();
    }

    std::string cursor()
    {
        XFixesCursorImage *image = XFixesGetCursorImage(m_display);
        if (!image)
            return "error cannot read the cursor";
        long opaque = 0;
        unsigned long picture = 14695981039346656037ul;
        for (long i = 0; i < long(image->width) * image->height; ++i) {
            // 32-bit ARGB in a long, whatever the long's size.
            const unsigned long pixel = image->pixels[i] & 0xffffffffu;
            if (pixel >> 24)
                ++opaque;
            picture = (picture ^ pixel) * 1099511628211ul;
        }
        XFree(image);
        return "ok " + std::to_string(opaque) + ' ' + std::to_string(picture);
    }

    // "" once sent, else why not.
    std::string send(const InputCommand &input)
    {
        if (input.kind == InputCommand::Move || input.kind == InputCommand::Click)
            move(input.x, input.y);
        if (input.kind == InputCommand::Button || input.kind == InputCommand::Click) {
            for (long i = 0; i < input.count; ++i)
                press(unsigned(input.button));
        }
        if (input.kind != InputCommand::Key && input.kind != InputCommand::Hold)
            return {};
        const KeySym sym = XStringToKeysym(input.key.c_str());
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(m_display, sym);
        if (code == 0)
            return "error no key for " + input.key;
        e2e::playKey(
            input, [this, code](bool pressed) { XTestFakeKeyEvent(m_display, code, pressed, CurrentTime); },
            [this] { pace(); });
        return {};
    }

    void move(int x, int y)
    {
        XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
        pace();
    }

    void press(unsigned int button)
    {
        XTestFakeButtonEvent(m_display, button, True, CurrentTime);
        XTestFakeButtonEvent(m_display, button, False, CurrentTime);
        pace();
    }

    void pace()
    {
        if (++m_sinceFlush >= FlushEvery) {
            XFlush(m_display);
            m_sinceFlush = 0;
        }
    }

    Display *m_display = nullptr;
    int m_sinceFlush = 0;
    static inline bool m_failed = false;
};

int onXError(Display *, XErrorEvent *)
{
    Sender::markFailed();
    return 0;
}

} // namespace

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xtestsend: cannot open display %s\n", std::getenv("DISPLAY"));
        return 1;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "xtestsend: the server has no XTEST extension\n");
        return 1;
    }
    XSetErrorHandler(onXError);
    // Without this a grab by another client could hold our events back.
    XTestGrabControl(display, True);

    Sender sender(display);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty())
            continue;
        if (line == "quit")
            break;
        std::cout << sender.run(line) << std::endl;
    }
    XCloseDisplay(display);
    return 0;
}
