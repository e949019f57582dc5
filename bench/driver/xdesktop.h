#pragma once

#include "desktop.h"
#include "keypresser.h"
#include "screenprobe.h"

#include <X11/Xlib.h>

// An X server, read with XGetImage and pressed through XTest. The root window
// is painted grey, so an empty screen can be told from a black one.
class XDesktop : public Desktop
{
public:
    // With an area, the probe watches only that monitor and the pointer is
    // put on it, so a program that opens under the pointer opens there.
    XDesktop(Display *display, ScreenProbe::Area area);

    int width() const override { return m_probe.width(); }
    int height() const override { return m_probe.height(); }
    Rgb emptyColor() const override { return rootGrey; }
    bool showsEverywhere(Rgb color) override { return m_probe.showsEverywhere(color); }
    std::vector<Rgb> colors() override { return m_probe.colors(); }
    void tap(Key key) override;

private:
    static constexpr Rgb rootGrey = 0x808080;

    ScreenProbe m_probe;
    KeyPresser m_keys;
};
