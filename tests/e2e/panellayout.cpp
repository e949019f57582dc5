/*
 * Turns the panel's designed logical geometry into device-pixel rectangles, sample points and
 * reference pictures for one monitor. The constructor fixes the monitor's origin, logical size and
 * layout scale, and the methods work from these without changing them. Lengths are shrunk by at(),
 * placed relative to panelOrigin() or stripTopLeft(), and then mapped by one of the toDevice()
 * overloads, which multiply by the scale factor and add the monitor's origin. Results are
 * therefore in root coordinates, not relative to the monitor.
 */
#include "panellayout.h"

#include "panelfit.h"
#include "picturescale.h"

#include <QtMath>
#include <array>

namespace {

// The designed geometry, in logical pixels relative to each parent.
constexpr QPoint stripOrigin{1, 193};
constexpr std::array<QRect, PanelLayout::CommandCount> commandFrames{
    QRect(99, 7, 116, 31), QRect(225, 7, 95, 31), QRect(331, 7, 153, 32), QRect(496, 7, 62, 31)};
constexpr QRect logoBox{9, 6, 76, 35};
constexpr QPoint swatchRowOrigin{72, 78};
constexpr std::array<int, PanelLayout::SwatchCount> swatchFrameLefts{9, 110, 210, 310, 411, 512};
constexpr QSize swatchFrameSize{74, 70};
constexpr QRect swatchInFrame{2, 2, 70, 66};

// Indexed by PanelLayout::Command, as commandFrames is, so the order of all three must agree.
const char *const pictureNames[PanelLayout::CommandCount] = {"previous", "next", "showhide", "exit"};
// Commands first, then swatches from left to right: the index is the one frame() takes, so 6 is
// Red, swatch position 2.
const char *const frameNames[PanelLayout::FrameCount] = {"Previous", "Next",  "Show/Hide", "Exit", "Black",
                                                         "White",    "Red",   "Green",     "Blue", "Custom"};

// The drawing made for a scale factor: name.png at 1, name@1.5x.png at 1.5.
QImage loadPicture(const char *name, qreal scale)
{
    // The number is written in its shortest form, so 1.25 gives "@1.25x" and 2 gives "@2x"; the
    // files must be named the same way.
    const QString suffix = qFuzzyCompare(scale, 1.0) ? QString() : QStringLiteral("@%1x").arg(scale);
    const QString file = QStringLiteral(BRIVANTO_PICTURES "/%1%2.png").arg(QLatin1String(name), suffix);
    const QImage picture(file);
    if (picture.isNull())
        qFatal("no picture %s", qPrintable(file));
    // One fixed pixel format, whatever the file holds, so callers can rely on its layout.
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace

PanelLayout::PanelLayout(const QSize &screen, qreal scale)
    : PanelLayout(QRect(QPoint(0, 0), screen), scale)
{
}

// Members are initialised in the order the header declares them, so m_logicalScreen must stay
// declared before m_layoutScale, which is computed from it. A 1920x1080 monitor at scale 1.5 has a
// logical screen of 1280x720. The scale must not be zero.
PanelLayout::PanelLayout(const QRect &monitor, qreal scale)
    : m_origin(monitor.topLeft())
    , m_screen(monitor.size())
    , m_logicalScreen(qRound(monitor.width() / scale), qRound(monitor.height() / scale))
    , m_scale(scale)
    , m_layoutScale(PanelFit::forScreen(m_logicalScreen, scale).layoutScale)
{
}

qreal PanelLayout::pictureScale() const
{
    return PictureScale::drawnScaleFor(m_scale * m_layoutScale);
}

// Each length is rounded by itself, so a sum of rounded lengths can differ from the rounded sum:
// at layout scale 0.5, at(7) + at(31) is 4 + 16 = 20, while at(38) is 19. Callers must scale the
// same pieces the program does.
int PanelLayout::at(int designed) const
{
    return m_layoutScale == 1 ? designed : qRound(designed * m_layoutScale);
}

QSizeF PanelLayout::faceSize() const
{
    return QSizeF(at(PanelSize.width()), at(PanelSize.height()));
}

// Never thinner than one logical pixel, however far the panel shrinks.
int PanelLayout::ring() const
{
    return qMax(1, at(2));
}

QPointF PanelLayout::panelOrigin() const
{
    // Integer division, as the program centres it.
    const QSize face = faceSize().toSize();
    // On a 1920x1080 logical screen the unshrunk panel starts at 960 - 369 = 591, 540 - 119 = 421.
    // Halving each term separately matters: centring the difference could land half a pixel away.
    return QPointF(m_logicalScreen.width() / 2 - face.width() / 2, m_logicalScreen.height() / 2 - face.height() / 2);
}

QRect PanelLayout::toDevice(const QRectF &logical) const
{
    // The device pixels wholly inside the logical rectangle.
    const int left = qCeil(logical.left() * m_scale);
    const int top = qCeil(logical.top() * m_scale);
    // QRect's right and bottom are inclusive, hence the 1 taken off. For a left edge of 271 and a
    // width of 739 at scale 1.5, the edges 406.5 and 1515 give the columns 407 to 1514.
    const int right = qFloor((logical.left() + logical.width()) * m_scale) - 1;
    const int bottom = qFloor((logical.top() + logical.height()) * m_scale) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(m_origin);
}

QPoint PanelLayout::toDevice(const QPointF &logical) const
{
    // The device pixel under the middle of a logical pixel.
    return m_origin + QPoint(qFloor((logical.x() + 0.5) * m_scale), qFloor((logical.y() + 0.5) * m_scale));
}

QRect PanelLayout::panel() const
{
    return toDevice(QRectF(panelOrigin(), faceSize()));
}

QRect PanelLayout::panelTouched() const
{
    // Rounds outwards where panel() rounds inwards: a left edge at 406.5 gives column 406 here and
    // 407 there.
    const QRectF face(panelOrigin() * m_scale, faceSize() * m_scale);
    return QRect(QPoint(qFloor(face.left()), qFloor(face.top())),
                 QPoint(qCeil(face.right()) - 1, qCeil(face.bottom()) - 1))
        .translated(m_origin);
}

QRectF PanelLayout::swatchFrameLogical(int position) const
{
    // Unshrunk, position 2 starts 72 + 210 = 282 right of and 78 + 8 = 86 below the panel's
    // corner. The position must be 0 to SwatchCount - 1.
    const QPointF topLeft = panelOrigin() + QPointF(at(swatchRowOrigin.x()), at(swatchRowOrigin.y()))
                            + QPointF(at(swatchFrameLefts[position]), at(8));
    return QRectF(topLeft, QSizeF(at(swatchFrameSize.width()), at(swatchFrameSize.height())));
}

QRect PanelLayout::swatchFrame(int position) const
{
    return toDevice(swatchFrameLogical(position));
}

QRect PanelLayout::swatch(int position) const
{
    const QRectF frame = swatchFrameLogical(position);
    if (m_layoutScale == 1)
        return toDevice(swatchInFrame.toRectF().translated(frame.topLeft()));
    // Taking the ring off each side matches the designed case too: 74x70 less 2 on every side is
    // 70x66.
    return toDevice(frame.adjusted(ring(), ring(), -ring(), -ring()));
}

// Unshrunk, 239 - 1 - 45 gives 193, the designed top. Measuring up from the bottom keeps the strip
// against that edge when the face's height is rounded; the 1 on the left is not scaled.
QPointF PanelLayout::stripTopLeft() const
{
    // Along the bottom edge inside the bevel.
    return panelOrigin() + QPointF(stripOrigin.x(), faceSize().height() - 1 - at(45));
}

QRectF PanelLayout::commandFrameLogical(Command command) const
{
    const QRect designed = commandFrames[command];
    if (m_layoutScale == 1)
        return designed.toRectF().translated(stripTopLeft());
    // Sized to its picture, with the ring around it.
    const QSize drawn = picture(command).size();
    // Rounded up to whole logical pixels so that the frame can hold the whole picture: 56 device
    // pixels at scale 1.5 are 37.3 logical ones, so 38, plus the ring on both sides.
    const QSizeF size(qCeil(drawn.width() / m_scale) + 2 * ring(), qCeil(drawn.height() / m_scale) + 2 * ring());
    return QRectF(stripTopLeft() + QPointF(at(designed.x()), at(designed.y())), size);
}

QRect PanelLayout::commandFrame(Command command) const
{
    return toDevice(commandFrameLogical(command));
}

QRect PanelLayout::command(Command command) const
{
    // Left unrounded, unlike in the frame, so the rectangle ends with the picture and not with the
    // space the frame's rounding may add.
    const QSizeF pictureSize = QSizeF(picture(command).size()) / m_scale;
    return toDevice(QRectF(commandFrameLogical(command).topLeft() + QPointF(ring(), ring()), pictureSize));
}

QRect PanelLayout::logo() const
{
    const QRectF box(at(logoBox.x()), at(logoBox.y()), at(logoBox.width()), at(logoBox.height()));
    return toDevice(box.translated(stripTopLeft()));
}

QRect PanelLayout::instructionBand() const
{
    // Unshrunk, the band runs 739 - 1 - 18 = 720 wide from 18, ending one pixel short of the
    // face's right edge.
    return toDevice(QRectF(panelOrigin() + QPointF(at(18), at(16)), QSizeF(faceSize().width() - 1 - at(18), at(15))));
}

QRect PanelLayout::frame(int index) const
{
    return index < CommandCount ? commandFrame(Command(index)) : swatchFrame(index - CommandCount);
}

QString PanelLayout::frameName(int index)
{
    return QLatin1String(frameNames[index]);
}

QList<QPoint> PanelLayout::ringSamples(int frameIndex) const
{
    const QRectF logical = frameIndex < CommandCount ? commandFrameLogical(Command(frameIndex))
                                                     : swatchFrameLogical(frameIndex - CommandCount);
    const qreal middleX = logical.left() + qFloor(logical.width() / 2);
    const qreal middleY = logical.top() + qFloor(logical.height() / 2);
    // The offset of the ring's innermost pixel: 1 for a ring of 2, and 0 for a ring of 1, whose
    // only pixel it is.
    const int inner = ring() - 1;
    return {toDevice(QPointF(logical.left() + inner, middleY)), toDevice(QPointF(middleX, logical.top() + inner))};
}

bool PanelLayout::onScreen(QPoint point) const
{
    return monitor().contains(point);
}

// Candidates are relative to the monitor and get its origin added before the test, since panel()
// is in root coordinates. The list is empty if the panel covers every candidate.
QList<QPoint> PanelLayout::backgroundSamples() const
{
    const int right = m_screen.width() - 1;
    const int bottom = m_screen.height() - 1;
    const int middleX = m_screen.width() / 2;
    const int middleY = m_screen.height() / 2;
    const QList<QPoint> candidates = {{0, 0},          {right, 0},      {0, bottom},     {right, bottom},
                                      {middleX, 0},    {middleX, bottom}, {0, middleY},   {right, middleY}};
    // A margin keeps the samples clear of the panel's edge at fractional scales.
    const QRect covered = panel().adjusted(-2, -2, 2, 2);
    QList<QPoint> samples;
    for (const QPoint &candidate : candidates) {
        const QPoint point = m_origin + candidate;
        if (!covered.contains(point))
            samples << point;
    }
    return samples;
}

QList<QPoint> PanelLayout::panelAreaSamples() const
{
    const QRect area = panel();
    QList<QPoint> samples;
    for (const qreal fx : {0.1, 0.5, 0.9}) {
        for (const qreal fy : {0.1, 0.5, 0.9}) {
            // Fractions of the device rectangle, so the nine spots spread alike at any scale;
            // those off the monitor are dropped, and the list may be shorter.
            const QPoint point(area.left() + qRound(area.width() * fx), area.top() + qRound(area.height() * fy));
            if (onScreen(point))
                samples << point;
        }
    }
    return samples;
}

QList<QPoint> PanelLayout::panelGreySamples() const
{
    const QPointF origin = panelOrigin();
    // The panel's own grey in its four corners, and the grey of the swatch
    // row: in its corners and between Red and Green, under the screen's middle.
    const QList<QPointF> spots = {{5, 5},           {733, 5},           {5, 185}, {733, 185},
                                  {72 + 4, 78 + 4}, {72 + 604, 78 + 84}, {369, 119}};
    QList<QPoint> samples;
    for (const QPointF &spot : spots) {
        // The spots are designed coordinates, scaled without rounding each length. The spot 369,
        // 119 lies between Red's frame, which ends at 72 + 210 + 74 = 356, and Green's, which
        // starts at 72 + 310 = 382.
        const QPoint point = toDevice(origin + spot * m_layoutScale);
        if (onScreen(point))
            samples << point;
    }
    return samples;
}

QPoint PanelLayout::pointerRest() const
{
    const QPoint rest = toDevice(panelOrigin() + QPointF(5, 45) * m_layoutScale);
    if (m_layoutScale == 1)
        return rest;
    // On a shrunk panel the pointer's picture, which keeps its size, would
    // cover the panel's left edge where it is read: clear to the right of
    // that, shadow included.
    return QPoint(qMax(rest.x(), panel().left() + qCeil(3 * m_scale) + 12), rest.y());
}

QImage PanelLayout::picture(Command command) const
{
    return loadPicture(pictureNames[command], pictureScale());
}

QImage PanelLayout::logoPicture() const
{
    return loadPicture("logo", pictureScale());
}

// Rounds to the nearest device pixel, where command() drops a partly covered one: a left edge at
// 341.25 gives 341 here and 342 there. Compare picture() from this point, not from command()'s
// corner.
QPoint PanelLayout::pictureTopLeft(Command command) const
{
    const QPointF logical = commandFrameLogical(command).topLeft() + QPointF(ring(), ring());
    return m_origin + QPoint(qRound(logical.x() * m_scale), qRound(logical.y() * m_scale));
}

QPoint PanelLayout::logoTopLeft() const
{
    const QPointF logical = stripTopLeft() + QPointF(at(logoBox.x()), at(logoBox.y()));
    return m_origin + QPoint(qRound(logical.x() * m_scale), qRound(logical.y() * m_scale));
}
