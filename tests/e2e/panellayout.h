#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Where brivanto's controls are on the screen, in device pixels, for the
// monitor it covers (a part of the root, or all of it) and its scale factor. Computed from the panel's designed geometry, so a
// control that moves or a panel that is not centred shows up as a mismatch.
// On a screen too small for the designed panel, from that geometry shrunk
// to the size the program's fitting rule gives, each length rounded.
class PanelLayout
{
public:
    enum Command { Previous, Next, ShowHide, Exit };
    static constexpr int CommandCount = 4;
    static constexpr int SwatchCount = 6;
    // The frames that can show the hover ring: the commands, then the swatches.
    static constexpr int FrameCount = CommandCount + SwatchCount;
    static constexpr QSize PanelSize{739, 239};

    PanelLayout() = default;
    explicit PanelLayout(const QSize &screen, qreal scale = 1.0);
    PanelLayout(const QRect &monitor, qreal scale);

    // The monitor's size, and where it lies on the root.
    QSize screen() const { return m_screen; }
    QRect monitor() const { return QRect(m_origin, m_screen); }
    qreal scale() const { return m_scale; }
    // The screen in the program's own (logical) pixels.
    QSize logicalScreen() const { return m_logicalScreen; }
    // The panel's size as a fraction of the designed one: 1 where it fits.
    qreal layoutScale() const { return m_layoutScale; }
    // The scale of the drawings the pictures are: the scale factor where the
    // panel fits, the smaller one it is drawn at where not.
    qreal pictureScale() const;

    QRect panel() const;
    // The device pixels the panel's face covers wholly or in part: at a
    // fractional scale its first row and column may lie across a pixel.
    QRect panelTouched() const;
    QRect swatch(int position) const;
    QRect swatchFrame(int position) const;
    // The picture of a command and the frame around it.
    QRect command(Command command) const;
    QRect commandFrame(Command command) const;
    QRect logo() const;
    // The band of the first instruction line, from its label's left edge to
    // the panel's right bevel; the text is designed to fill 682 pixels of it.
    QRect instructionBand() const;
    static constexpr int InstructionWidth = 682;
    QRect frame(int index) const;
    static QString frameName(int index);

    // Pixels of a frame's ring above and left of its control, where no tooltip
    // of that control can cover them.
    QList<QPoint> ringSamples(int frameIndex) const;
    // Corners and edge middles that the panel leaves uncovered.
    QList<QPoint> backgroundSamples() const;
    // Spots spread over the panel's area, on screen.
    QList<QPoint> panelAreaSamples() const;
    // Spots where the panel shows its own grey.
    QList<QPoint> panelGreySamples() const;
    // Panel grey with no sample below or right of it for the pointer's
    // picture to cover, where a compositor draws it into its screen copies.
    QPoint pointerRest() const;

    // The command's picture as drawn for this scale: one image pixel per device pixel.
    QImage picture(Command command) const;
    QImage logoPicture() const;
    // The device pixel where a picture's top-left corner belongs.
    QPoint pictureTopLeft(Command command) const;
    QPoint logoTopLeft() const;

private:
    QRect toDevice(const QRectF &logical) const;
    QPoint toDevice(const QPointF &logical) const;
    QPointF panelOrigin() const;
    QPointF stripTopLeft() const;
    QRectF commandFrameLogical(Command command) const;
    QRectF swatchFrameLogical(int position) const;
    bool onScreen(QPoint point) const;
    // A designed length at the layout scale, as the program rounds it.
    int at(int designed) const;
    QSizeF faceSize() const;
    int ring() const;

    QPoint m_origin;
    QSize m_screen;
    QSize m_logicalScreen;
    qreal m_scale = 1.0;
    qreal m_layoutScale = 1.0;
};
