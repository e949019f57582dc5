#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <vector>

// Reads what the X server shows at a few points near the edges of the screen,
// or of one monitor's area of it, away from anything a program might float in
// the middle.
class ScreenProbe
{
public:
    using Rgb = std::uint32_t; // 0xRRGGBB

    struct Area
    {
        int x = 0;
        int y = 0;
        int width = 0; // 0: the whole screen
        int height = 0;
    };

    ScreenProbe(Display *display, Area area);

    int width() const { return m_width; }
    int height() const { return m_height; }

    // Gives the root window a background that no test colour uses, so that a
    // program's first frame can be told apart from an empty screen.
    void paintRoot(Rgb color);

    // True when every sample point shows the colour right now.
    bool showsEverywhere(Rgb color);
    std::vector<Rgb> colors();
    Rgb colorAt(int x, int y);

private:
    struct Point
    {
        int x = 0;
        int y = 0;
    };

    unsigned long pixelFor(Rgb color) const;
    Rgb colorOf(unsigned long pixel) const;

    Display *m_display = nullptr;
    Window m_root = 0;
    Visual *m_visual = nullptr;
    int m_width = 0;
    int m_height = 0;
    std::vector<Point> m_points;
    std::size_t m_firstToCheck = 0;
};
