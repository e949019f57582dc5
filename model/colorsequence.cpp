#include "colorsequence.h"

namespace brivanto {

ColorSequence::Outcome ColorSequence::initial() const
{
    return {m_colorIndex, colorAt(m_colorIndex), -1};
}

ColorSequence::Outcome ColorSequence::selectNextColor()
{
    // Wrap on "past the end" rather than equality, so a position that somehow
    // went out of range still lands back on the sequence.
    m_colorIndex = m_colorIndex >= Custom ? Black : m_colorIndex + 1;
    return current();
}

ColorSequence::Outcome ColorSequence::selectPreviousColor()
{
    m_colorIndex = m_colorIndex <= Black ? Custom : m_colorIndex - 1;
    return current();
}

ColorSequence::Outcome ColorSequence::select(int position)
{
    if (position < Black || position >= Count)
        return current();
    m_colorIndex = position;
    return current();
}

Rgb ColorSequence::colorAt(int position) const
{
    if (position >= Black && position < Custom)
        return screenColors[static_cast<std::size_t>(position)];
    return m_customColor;
}

ColorSequence::Outcome ColorSequence::current() const
{
    return {m_colorIndex, colorAt(m_colorIndex), m_colorIndex};
}

} // namespace brivanto
