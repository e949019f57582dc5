#pragma once

#include <QSize>

// How large the panel is drawn on a screen. Where its designed size fits
// with a margin it is drawn as designed; on a smaller screen it is drawn as
// at the largest scale factor whose pictures exist and fit, so that the
// pictures stay one image pixel to one device pixel; below the smallest of
// those, as large as fits.
struct PanelFit
{
    // Logical pixels kept clear between the panel and each edge of the screen.
    static constexpr int Margin = 8;

    // Multiplies the designed geometry and fonts: 1 where the panel fits.
    qreal layoutScale = 1;
    // The scale the pictures are wanted at: layoutScale times the device ratio.
    qreal pictureScale = 1;

    static PanelFit forScreen(const QSize &logicalScreen, qreal deviceRatio);
    bool operator==(const PanelFit &other) const
    {
        return layoutScale == other.layoutScale && pictureScale == other.pictureScale;
    }
};
