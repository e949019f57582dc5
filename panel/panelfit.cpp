/*
 * Chooses the panel's layout scale and the matching picture scale for one screen, trying the
 * designed size first, then the drawn scales, then a plain fit.
 */
#include "panelfit.h"

#include "controlpanel.h"
#include "picturescale.h"

#include <algorithm>

PanelFit PanelFit::forScreen(const QSize &logicalScreen, qreal deviceRatio)
{
    const QSize face = ControlPanel::FaceSize;
    const qreal roomX = logicalScreen.width() - 2 * Margin;
    const qreal roomY = logicalScreen.height() - 2 * Margin;
    if (logicalScreen.isEmpty() || deviceRatio <= 0 || (face.width() <= roomX && face.height() <= roomY))
        return {1, deviceRatio};
    const QList<qreal> &scales = PictureScale::drawnScales();
    // Largest first: at 640 by 480 and ratio 2 the room is 624 wide; 1.75 needs about 647, so 1.5
    // is taken, with layout 0.75.
    for (auto scale = scales.crbegin(); scale != scales.crend(); ++scale) {
        const qreal layout = *scale / deviceRatio;
        if (layout < 1 && face.width() * layout <= roomX && face.height() * layout <= roomY)
            return {layout, *scale};
    }
    // Smaller than the smallest drawing: as large as fits, never nothing.
    const qreal layout = std::max(0.05, std::min(roomX / face.width(), roomY / face.height()));
    return {layout, layout * deviceRatio};
}
