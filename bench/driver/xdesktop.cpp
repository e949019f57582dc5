/*
 * Paints the root window through the probe and turns the two keys into keysyms.
 */
#include "xdesktop.h"

#include <X11/keysym.h>

XDesktop::XDesktop(Display *display, ScreenProbe::Area area)
    : m_probe(display, area)
    , m_keys(display)
{
    if (area.width > 0) {
        // An area of 1920x1080 at 1920,0 puts the pointer at 2160,135.
        XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, area.x + area.width / 8,
                     area.y + area.height / 8);
        XSync(display, False);
    }
    m_probe.paintRoot(rootGrey);
}

void XDesktop::tap(Key key)
{
    m_keys.tap(key == Key::Right ? XK_Right : XK_Escape);
}
