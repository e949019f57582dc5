#pragma once

#include <cstdint>

// The pixel value an X visual stores for an 8-bit-per-channel colour.
struct VisualMasks
{
    std::uint32_t red = 0xFF0000;
    std::uint32_t green = 0x00FF00;
    std::uint32_t blue = 0x0000FF;
};

// Channels wider than 8 bits repeat the value's high bits into the low ones,
// as the toolkit does when it paints: full intensity stays all ones, and a
// fill by the server matches a colour the toolkit painted, pixel for pixel.
// Narrower channels keep the high bits.
std::uint32_t visualPixel(int red, int green, int blue, const VisualMasks &masks);
