#include "picturescale.h"

const QList<qreal> &PictureScale::drawnScales()
{
    // Windows' and GNOME's steps up to 200 %, then the larger whole steps;
    // 0.75 for a panel shrunk to fit a small screen, the smallest that reads.
    static const QList<qreal> scales = {0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};
    return scales;
}

qreal PictureScale::drawnScaleFor(qreal deviceRatio)
{
    // Ratios arrive as quotients (144 / 96, 180 / 120) and may miss by a hair.
    constexpr qreal slack = 1e-6;
    qreal chosen = drawnScales().first();
    for (const qreal scale : drawnScales()) {
        if (scale <= deviceRatio + slack)
            chosen = scale;
    }
    return chosen;
}

QString PictureScale::fileName(const QString &baseName, qreal drawnScale)
{
    if (drawnScale == 1.0)
        return baseName;
    const qsizetype dot = baseName.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? baseName : baseName.left(dot);
    const QString suffix = dot < 0 ? QString() : baseName.mid(dot);
    return QStringLiteral("%1@%2x%3").arg(stem, QString::number(drawnScale), suffix);
}
