#include "keypresser.h"

#include <X11/extensions/XTest.h>

#include <stdexcept>

KeyPresser::KeyPresser(Display *display)
    : m_display(display)
{
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
}

void KeyPresser::tap(KeySym key)
{
    const KeyCode code = XKeysymToKeycode(m_display, key);
    if (code == 0)
        throw std::runtime_error("the keyboard map has no key for a needed keysym");
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    XFlush(m_display);
}
