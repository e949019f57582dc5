#pragma once

#include <QSize>
#include <QtMath>

// Lengths of a 1x design on the grid of one scale factor. Every length is
// rounded on its own, so at 1x the design's pixels come out unchanged.
class PixelGrid
{
public:
    explicit PixelGrid(qreal scale) : m_scale(scale) {}
    qreal scale() const { return m_scale; }
    int operator()(int designed) const { return qRound(designed * m_scale); }
    QSize operator()(const QSize &designed) const { return QSize((*this)(designed.width()), (*this)(designed.height())); }
    // Strokes centre on a row or column only when they are odd.
    int odd(int designed) const { return (*this)(designed) | 1; }
    // Text no larger than the design scaled, so labels keep their margins;
    // above 1x never smaller than the design either.
    int fontPixels(int designed) const
    {
        const int scaled = qFloor(designed * m_scale + 1e-9);
        return m_scale < 1 ? scaled : qMax(designed, scaled);
    }

private:
    qreal m_scale;
};
