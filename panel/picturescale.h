#pragma once

#include <QList>
#include <QString>

// The pictures are drawn ahead for a set of scale factors, each on its own
// pixel grid: shown one image pixel to one device pixel they stay sharp and
// keep every column, where a stretched or shrunk picture would not.
class PictureScale
{
public:
    // The scale factors the pictures are drawn at, smallest first.
    static const QList<qreal> &drawnScales();
    // The drawing for a device pixel ratio: the largest that does not
    // overflow the picture's box, so between drawn scales it is a little small.
    static qreal drawnScaleFor(qreal deviceRatio);
    // ":/x/next.png" at 1.5 is ":/x/next@1.5x.png"; at 1 the name itself.
    static QString fileName(const QString &baseName, qreal drawnScale);
};
