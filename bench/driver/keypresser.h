#pragma once

#include <X11/Xlib.h>

// Presses keys through XTest, as if on the server's own keyboard, so they
// reach whichever window has the focus.
class KeyPresser
{
public:
    explicit KeyPresser(Display *display);

    // Press and release, flushed to the server before returning.
    void tap(KeySym key);

private:
    Display *m_display = nullptr;
};
