#include "visualpixel_x11.h"

namespace {

// Places an 8-bit channel value under a visual's mask for that channel.
std::uint32_t channel(int value8, std::uint32_t mask)
{
    if (!mask)
        return 0;
    int shift = 0;
    while (!(mask & 1u)) {
        mask >>= 1;
        ++shift;
    }
    int bits = 0;
    while (mask & 1u) {
        mask >>= 1;
        ++bits;
    }
    const auto value = std::uint32_t(value8) & 0xFFu;
    if (bits <= 8)
        return (value >> (8 - bits)) << shift;
    // Copies of the value fill the channel from the top down; the last one
    // is cut short at the bottom.
    std::uint32_t scaled = 0;
    for (int filled = 0; filled < bits; filled += 8) {
        const int left = bits - filled - 8;
        scaled |= left >= 0 ? value << left : value >> -left;
    }
    return scaled << shift;
}

} // namespace

std::uint32_t visualPixel(int red, int green, int blue, const VisualMasks &masks)
{
    return channel(red, masks.red) | channel(green, masks.green) | channel(blue, masks.blue);
}
