#pragma once

#include "colorpanel.h"
#include "keycap.h"

#include <QColor>
#include <QMargins>
#include <QSize>
#include <array>

class CommandImage;
class QLabel;
class Swatch;

// The floating panel: instructions, the six swatches, the logo and the four
// command pictures. It turns clicks into requests and keeps the hover frames
// and swatch marks; what a request does is up to the window.
class ControlPanel : public ColorPanel
{
    Q_OBJECT

public:
    static constexpr int SwatchCount = 6;
    static const QColor HoverColor;
    static const QColor PanelGrey;
    // Stands in for "no colour": the command strip matches its pictures' black.
    static const QColor StripColor;
    // Window text and window colours as the usual light theme has them: black
    // and white. The panel and swatches have fixed colours, so their texts keep
    // these on every theme rather than turn light on light under a dark one.
    static const QColor WindowTextColor;
    static const QColor WindowColor;
    static constexpr QSize FaceSize{739, 239};

    explicit ControlPanel(QWidget *parent = nullptr);

    // Clear padding around the panel's face, none by default: where the panel
    // is a window of its own, it lets the window's size and place be whole
    // device pixels while the face keeps its own. Clicks there pass through.
    void setPadding(const QMargins &padding);

    Swatch *swatch(int position) const { return m_swatches[std::size_t(position)]; }
    void setCustomSwatchColor(const QColor &color);

    void resetHoverFrames();
    void setSwatchMark(int position, bool on);
    void clearSwatchMarks();
    void markSwatchForIndex(int position);
    // The swatch whose colour is on screen; any other position means none.
    void setCurrentSwatch(int position);

    // Draws the whole panel at this fraction of its designed size, for a
    // screen it would not fit on otherwise (see PanelFit); 1 is as designed.
    void setLayoutScale(qreal scale);
    qreal layoutScale() const { return m_layoutScale; }
    // The face's size at the layout scale, padding not included.
    QSize faceSize() const;

    // Re-fits the pictures after the scale factor changed.
    void updatePictureScale();

signals:
    void previousColorRequested();
    void nextColorRequested();
    void toggleRequested();
    void exitRequested();
    void productPageRequested();
    void swatchClicked(int position);
    void customColorChangeRequested();

private:
    CommandImage *addCommand(ColorPanel *strip, const char *frameName, const char *imageName,
                             KeyCap::Key key, const QString &toolTip);
    Swatch *addSwatch(ColorPanel *row, int position);
    ColorPanel *addFrame(QWidget *parent, const char *name, const QColor &color);
    void highlight(ColorPanel *frame);
    // Places and sizes every control for the layout scale and padding.
    void applyLayout();
    int scaled(int designed) const;
    QRect scaled(const QRect &designed) const;

    std::array<Swatch *, SwatchCount> m_swatches{};
    std::array<ColorPanel *, 4> m_commandFrames{};
    std::array<ColorPanel *, SwatchCount> m_swatchFrames{};
    std::array<CommandImage *, 5> m_images{};
    std::array<QLabel *, 2> m_labels{};
    ColorPanel *m_strip = nullptr;
    ColorPanel *m_row = nullptr;
    qreal m_layoutScale = 1;
};
