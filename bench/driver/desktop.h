#pragma once

#include <cstdint>
#include <vector>

// What the benchmark sees and presses: the screen of one display server or
// compositor and its keyboard.
class Desktop
{
public:
    using Rgb = std::uint32_t; // 0xRRGGBB

    enum class Key { Right, Escape };

    virtual ~Desktop() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    // What the screen shows with no program on it; no test colour.
    virtual Rgb emptyColor() const = 0;
    // True when every sample point, near the edges and away from anything a
    // program might float in the middle, shows the colour right now.
    virtual bool showsEverywhere(Rgb color) = 0;
    // What the sample points show right now, for telling why a wait failed.
    virtual std::vector<Rgb> colors() = 0;
    // Press and release, handed to the server before returning.
    virtual void tap(Key key) = 0;
};
