#pragma once

#include <array>
#include <cstdint>

namespace brivanto {

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

// The six test colours and the position in them. Plain C++ so that it can be
// exercised without a display; the window applies what each operation returns.
class ColorSequence
{
public:
    enum Position : int { Black = 0, White, Red, Green, Blue, Custom, Count };

    static constexpr std::array<Rgb, 5> screenColors{0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF};
    static constexpr Rgb DefaultCustomColor = 0xCCCC00; // dark yellow

    // What the window must apply after an operation.
    struct Outcome
    {
        int index = 0;    // the new position
        Rgb color = 0;    // the colour to show
        int markedSwatch = -1; // the swatch to mark, -1 for none

        bool operator==(const Outcome &other) const
        {
            return index == other.index && color == other.color && markedSwatch == other.markedSwatch;
        }
    };

    // The start state: Black shown, no swatch marked.
    Outcome initial() const;

    Outcome selectNextColor();
    Outcome selectPreviousColor();
    // Out-of-range positions are ignored and change nothing.
    Outcome select(int position);

    int colorIndex() const { return m_colorIndex; }
    Rgb customColor() const { return m_customColor; }
    void setCustomColor(Rgb color) { m_customColor = color; }
    Rgb colorAt(int position) const;

private:
    Outcome current() const;

    int m_colorIndex = Black;
    Rgb m_customColor = DefaultCustomColor;
};

} // namespace brivanto
