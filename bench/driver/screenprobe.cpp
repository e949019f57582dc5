#include "screenprobe.h"

#include <X11/Xutil.h>

#include <stdexcept>

namespace {

constexpr int inset = 4;

int shiftOf(unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

int bitsOf(unsigned long mask)
{
    mask >>= shiftOf(mask);
    int bits = 0;
    while (mask & 1) {
        mask >>= 1;
        ++bits;
    }
    return bits;
}

unsigned long toChannel(unsigned long value8, unsigned long mask)
{
    const int bits = bitsOf(mask);
    const unsigned long value = bits >= 8 ? value8 << (bits - 8) : value8 >> (8 - bits);
    return value << shiftOf(mask);
}

unsigned long fromChannel(unsigned long pixel, unsigned long mask)
{
    const int bits = bitsOf(mask);
    const unsigned long value = (pixel & mask) >> shiftOf(mask);
    return bits >= 8 ? value >> (bits - 8) : value << (8 - bits);
}

} // namespace

ScreenProbe::ScreenProbe(Display *display, Area area)
    : m_display(display)
{
    const int screen = DefaultScreen(display);
    m_root = RootWindow(display, screen);
    m_visual = DefaultVisual(display, screen);
    m_width = DisplayWidth(display, screen);
    m_height = DisplayHeight(display, screen);
    if (m_visual->c_class != TrueColor)
        throw std::runtime_error("the default visual is not TrueColor");

    if (area.width <= 0 || area.height <= 0)
        area = {0, 0, m_width, m_height};
    const int left = area.x + inset;
    const int top = area.y + inset;
    const int right = area.x + area.width - 1 - inset;
    const int bottom = area.y + area.height - 1 - inset;
    m_points = {{left, top}, {area.x + area.width / 2, top}, {right, top}, {left, bottom}, {right, bottom}};
}

void ScreenProbe::paintRoot(Rgb color)
{
    XSetWindowBackground(m_display, m_root, pixelFor(color));
    XClearWindow(m_display, m_root);
    XSync(m_display, False);
}

bool ScreenProbe::showsEverywhere(Rgb color)
{
    // Start where the last check failed: that point is the likeliest to
    // still be wrong, so most polls cost a single round trip.
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const std::size_t index = (m_firstToCheck + i) % m_points.size();
        if (colorAt(m_points[index].x, m_points[index].y) != color) {
            m_firstToCheck = index;
            return false;
        }
    }
    return true;
}

std::vector<ScreenProbe::Rgb> ScreenProbe::colors()
{
    std::vector<Rgb> colors;
    for (const Point &point : m_points)
        colors.push_back(colorAt(point.x, point.y));
    return colors;
}

ScreenProbe::Rgb ScreenProbe::colorAt(int x, int y)
{
    XImage *image = XGetImage(m_display, m_root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        throw std::runtime_error("XGetImage on the root window failed");
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return colorOf(pixel);
}

unsigned long ScreenProbe::pixelFor(Rgb color) const
{
    return toChannel((color >> 16) & 0xFF, m_visual->red_mask) | toChannel((color >> 8) & 0xFF, m_visual->green_mask)
        | toChannel(color & 0xFF, m_visual->blue_mask);
}

ScreenProbe::Rgb ScreenProbe::colorOf(unsigned long pixel) const
{
    return Rgb(fromChannel(pixel, m_visual->red_mask) << 16 | fromChannel(pixel, m_visual->green_mask) << 8
               | fromChannel(pixel, m_visual->blue_mask));
}
