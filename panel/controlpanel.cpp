#include "controlpanel.h"

#include "commandimage.h"
#include "panelaccessibility.h"
#include "swatch.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <cmath>

const QColor ControlPanel::HoverColor = QColor(0, 183, 239);
const QColor ControlPanel::PanelGrey = QColor(0xF0, 0xF0, 0xF0);
const QColor ControlPanel::StripColor = QColor(Qt::black);
const QColor ControlPanel::WindowTextColor = QColor(0, 0, 0);
const QColor ControlPanel::WindowColor = QColor(255, 255, 255);

namespace {

// One row feeds one swatch in addSwatch. The colour serves twice, as the swatch's fill and as its
// frame's first resting colour.
struct SwatchInfo
{
    const char *name;
    const char *frameName;
    const char *caption;
    const char *toolTip;
    QColor color;
};

// Left to right, in the order of the colour sequence. Captions and tooltips
// are translated where they are shown.
const SwatchInfo swatchInfo[ControlPanel::SwatchCount] = {
    {"pBlack", "puBlack", QT_TRANSLATE_NOOP("ControlPanel", "Black"), QT_TRANSLATE_NOOP("ControlPanel", "Black Screen"),
     QColor(0, 0, 0)},
    {"pWhite", "puWhite", QT_TRANSLATE_NOOP("ControlPanel", "White"), QT_TRANSLATE_NOOP("ControlPanel", "White Screen"),
     QColor(255, 255, 255)},
    {"pRed", "puRed", QT_TRANSLATE_NOOP("ControlPanel", "Red"), QT_TRANSLATE_NOOP("ControlPanel", "Red Screen"),
     QColor(255, 0, 0)},
    {"pGreen", "puGreen", QT_TRANSLATE_NOOP("ControlPanel", "Green"), QT_TRANSLATE_NOOP("ControlPanel", "Green Screen"),
     QColor(0, 255, 0)},
    {"pBlue", "puBlue", QT_TRANSLATE_NOOP("ControlPanel", "Blue"), QT_TRANSLATE_NOOP("ControlPanel", "Blue Screen"),
     QColor(0, 0, 255)},
    //: The user's own colour: at most 70 pixels wide in bold 12-pixel Arial.
    {"pCustom", "puCustom", QT_TRANSLATE_NOOP("ControlPanel", "Custom"),
     QT_TRANSLATE_NOOP("ControlPanel", "Custom Color Screen(double click to change color)"), QColor(0, 0, 0)},
};
const int swatchFrameLeft[ControlPanel::SwatchCount] = {9, 110, 210, 310, 411, 512};
// The command frames' first left edge and the gaps after each of them.
constexpr int commandStripLeft = 99;
constexpr int commandGaps[] = {10, 11, 12};
constexpr int designedFontPixels = 12;
constexpr int designedInstructionWidth = 682;

// Sized in pixels rather than points, so text follows the layout scale and not the desktop's font
// resolution. The size must be above zero.
QFont pixelFont(const QStringList &families, int pixels)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    return font;
}

QLabel *addLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    // The panel's grey is fixed, so the text colour is fixed with it; a theme's light text would
    // fade into the background.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ControlPanel::WindowTextColor);
    label->setPalette(palette);
    return label;
}

// The instruction font. Where the desktop lacks the designed face, the fallback
// is narrowed so that the longer line keeps its designed width and stays inside
// the panel. The narrowed font is measured as it is drawn: the font database
// may answer a stretch with a condensed face whose width does not follow the
// stretch in proportion. What is left over comes off the letter spacing, which
// changes no face and so loads no further font.
QFont instructionFont(const QString &firstLine, const QString &secondLine, int designedWidth, int pixels)
{
    QFont font = pixelFont({QStringLiteral("Segoe UI"), QStringLiteral("Selawik"), QStringLiteral("Noto Sans"),
                            QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")},
                           pixels);
    // Which line is the longer is the translator's choice.
    const qreal firstWidth = QFontMetricsF(font).horizontalAdvance(firstLine);
    const qreal secondWidth = QFontMetricsF(font).horizontalAdvance(secondLine);
    const QString &longestLine = secondWidth > firstWidth ? secondLine : firstLine;
    qreal width = std::max(firstWidth, secondWidth);
    if (width <= designedWidth)
        return font;
    font.setStretch(std::max(int(QFont::UltraCondensed), int(designedWidth * 100 / width)));
    width = QFontMetricsF(font).horizontalAdvance(longestLine);
    if (width > designedWidth) {
        // Whole 64ths of a pixel, the layout's own unit, so no rounding adds width back.
        const qreal excess = std::ceil((width - designedWidth) * 64 / longestLine.size()) / 64;
        font.setLetterSpacing(QFont::AbsoluteSpacing, -excess);
    }
    return font;
}

} // namespace

ControlPanel::ControlPanel(QWidget *parent)
    : ColorPanel(parent)
{
    PanelAccessibility::install();
    setObjectName(QStringLiteral("pMain"));
    setColor(PanelGrey);
    setRaisedBevel(true);
    setTracksPointer(true);
    connect(this, &ColorPanel::pointerMoved, this, &ControlPanel::resetHoverFrames);

    // Its places stand for physical keys and for the colour sequence's order:
    // it stays left to right in every language, right to left ones included,
    // and only its texts follow their own direction.
    setLayoutDirection(Qt::LeftToRight);

    //: The first of two lines of one sentence, which the panel does not wrap:
    //: where the sentence breaks between the lines is the translator's choice
    //: (English breaks after "the"). Each line at most 682 pixels of 12-pixel
    //: sans-serif.
    m_labels[0] = addLabel(this, "LbHeader1",
                           tr("To test for dead or stuck pixels, cycle through all the colors below and "
                              "carefully inspect the screen for pixels that do not match the"));
    //: The rest of the sentence begun in the first line; the swatches follow
    //: below it.
    m_labels[1] = addLabel(this, "LbHeader2", tr("selected color:"));

    auto *strip = new ColorPanel(this);
    strip->setObjectName(QStringLiteral("panelMenu"));
    strip->setColor(StripColor);
    strip->setRaisedBevel(true);
    strip->setTracksPointer(true);
    connect(strip, &ColorPanel::pointerMoved, this, &ControlPanel::resetHoverFrames);
    m_strip = strip;

    auto *logo = new CommandImage(QStringLiteral(":/brivanto/logo.png"), CommandImage::Box::Fixed, strip);
    logo->setObjectName(QStringLiteral("imgAbout"));
    logo->setToolTipText(tr("Brivanto on the Web"));
    // The logo is neither highlighted nor resets the frames.
    logo->setMouseTracking(false);
    connect(logo, &PanelControl::clicked, this, &ControlPanel::productPageRequested);
    m_images[0] = logo;

    auto *previous = addCommand(strip, "puPrevious", "imgPreviousColor", KeyCap::Key::Previous,
                                tr("Left Arrow Key or Left Click - Select Previous Color From List"));
    connect(previous, &PanelControl::clicked, this, &ControlPanel::previousColorRequested);
    connect(previous, &PanelControl::doubleClicked, this, &ControlPanel::previousColorRequested);
    m_images[1] = previous;

    auto *next = addCommand(strip, "puNext", "btmNext", KeyCap::Key::Next,
                            tr("Right Arrow Key or Right Click - Select Next Color From List"));
    connect(next, &PanelControl::clicked, this, &ControlPanel::nextColorRequested);
    connect(next, &PanelControl::doubleClicked, this, &ControlPanel::nextColorRequested);
    m_images[2] = next;

    auto *hide = addCommand(strip, "puShowhide", "imgHide", KeyCap::Key::ShowHide,
                            tr("Enter Key or Middle Mouse Button - Show or hide this panel"));
    connect(hide, &PanelControl::clicked, this, &ControlPanel::toggleRequested);
    m_images[3] = hide;

    auto *exit = addCommand(strip, "puExit", "imgExit", KeyCap::Key::Exit,
                            tr("Escape Key - Exit The Program"));
    connect(exit, &PanelControl::clicked, this, &ControlPanel::exitRequested);
    m_images[4] = exit;

    // Reset order: the command frames right to left, then the swatch frames.
    const auto frameOf = [](QWidget *image) { return static_cast<ColorPanel *>(image->parentWidget()); };
    m_commandFrames = {frameOf(exit), frameOf(hide), frameOf(next), frameOf(previous)};

    auto *row = new ColorPanel(this);
    row->setObjectName(QStringLiteral("pColor"));
    row->setColor(PanelGrey);
    row->setTracksPointer(true);
    connect(row, &ColorPanel::pointerMoved, this, &ControlPanel::resetHoverFrames);
    m_row = row;

    for (int position = 0; position < SwatchCount; ++position)
        addSwatch(row, position);
    connect(swatch(SwatchCount - 1), &PanelControl::doubleClicked, this, &ControlPanel::customColorChangeRequested);
    applyLayout();
}

CommandImage *ControlPanel::addCommand(ColorPanel *strip, const char *frameName, const char *imageName,
                                       KeyCap::Key key, const QString &toolTip)
{
    ColorPanel *frame = addFrame(strip, frameName, StripColor);
    auto *image = new CommandImage(key, frame);
    image->setObjectName(QLatin1String(imageName));
    image->setToolTipText(toolTip);
    connect(image, &PanelControl::hovered, this, [this, frame] { highlight(frame); });
    return image;
}

Swatch *ControlPanel::addSwatch(ColorPanel *row, int position)
{
    const SwatchInfo &info = swatchInfo[position];
    ColorPanel *frame = addFrame(row, info.frameName, info.color);
    auto *swatch = new Swatch(tr(info.caption), info.color, frame);
    swatch->setObjectName(QLatin1String(info.name));
    swatch->setFont(pixelFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                               QStringLiteral("Nimbus Sans"), QStringLiteral("Sans Serif")},
                              designedFontPixels));
    swatch->setCaptionColor(position == 1 ? WindowTextColor : WindowColor);
    const QString toolTip = tr(info.toolTip);
    swatch->setToolTipText(toolTip);
    swatch->setAccessibleName(swatch->caption());
    swatch->setAccessibleDescription(toolTip);
    connect(swatch, &PanelControl::clicked, this, [this, position] { emit swatchClicked(position); });
    connect(swatch, &PanelControl::hovered, this, [this, frame] { highlight(frame); });
    m_swatches[std::size_t(position)] = swatch;
    m_swatchFrames[std::size_t(position)] = frame;
    return swatch;
}

// Pointer tracking stays off for a frame, so crossing its thin ring on the way to the picture does
// not reset the highlight.
ColorPanel *ControlPanel::addFrame(QWidget *parent, const char *name, const QColor &color)
{
    auto *frame = new ColorPanel(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setColor(color);
    return frame;
}

// The frame is left alone: it picks up the new colour at the next resetHoverFrames, and a ring lit
// at this moment stays lit.
void ControlPanel::setCustomSwatchColor(const QColor &color)
{
    swatch(SwatchCount - 1)->setColor(color);
}

// Runs on every tracked movement, yet costs little: setColor returns early for a frame already in
// its resting colour, so no repaint is asked for.
void ControlPanel::resetHoverFrames()
{
    for (ColorPanel *frame : m_commandFrames)
        frame->setColor(StripColor);
    // A swatch frame rests in its swatch's colour, read now: Custom may have changed.
    for (int position = 0; position < SwatchCount; ++position)
        m_swatchFrames[std::size_t(position)]->setColor(swatch(position)->color());
}

// Resetting first leaves a single frame lit. In the other order the reset would wipe out the new
// highlight.
void ControlPanel::highlight(ColorPanel *frame)
{
    resetHoverFrames();
    frame->setColor(HoverColor);
}

void ControlPanel::setSwatchMark(int position, bool on)
{
    if (position >= 0 && position < SwatchCount)
        swatch(position)->setMarked(on);
}

void ControlPanel::clearSwatchMarks()
{
    for (int position = 0; position < SwatchCount; ++position)
        setSwatchMark(position, false);
}

// A position outside the swatches, such as the -1 of the start state, leaves no swatch marked,
// because setSwatchMark ignores it.
void ControlPanel::markSwatchForIndex(int position)
{
    clearSwatchMarks();
    setSwatchMark(position, true);
}

// An out-of-range position matches no swatch in the loop, so all of them lose the state and none
// gains it.
void ControlPanel::setCurrentSwatch(int position)
{
    // The old swatch first, so that at no moment two are current.
    for (int i = 0; i < SwatchCount; ++i) {
        if (i != position)
            swatch(i)->setCurrent(false);
    }
    if (position >= 0 && position < SwatchCount)
        swatch(position)->setCurrent(true);
}

void ControlPanel::setPadding(const QMargins &padding)
{
    if (padding == contentsMargins())
        return;
    setContentsMargins(padding);
    applyLayout();
}

void ControlPanel::setLayoutScale(qreal scale)
{
    if (scale == m_layoutScale)
        return;
    m_layoutScale = scale;
    applyLayout();
}

QSize ControlPanel::faceSize() const
{
    return QSize(scaled(FaceSize.width()), scaled(FaceSize.height()));
}

// At 0.75 a designed 45 becomes 33.75 and then 34.
int ControlPanel::scaled(int designed) const
{
    return m_layoutScale == 1 ? designed : qRound(designed * m_layoutScale);
}

// Each number is rounded by itself, so edges can shift by a pixel. At 0.75, x 9 and width 74
// become 7 and 56, ending at 63, although 83 alone would scale to 62.
QRect ControlPanel::scaled(const QRect &designed) const
{
    return QRect(scaled(designed.x()), scaled(designed.y()), scaled(designed.width()), scaled(designed.height()));
}

void ControlPanel::applyLayout()
{
    const bool designed = m_layoutScale == 1;
    const QMargins padding = contentsMargins();
    const QPoint offset(padding.left(), padding.top());
    const QSize face = faceSize();
    // The rings stay visible however small the panel.
    const int ring = std::max(1, scaled(2));
    const int fontPixels = std::max(1, scaled(designedFontPixels));

    const int lineWidth = scaled(designedInstructionWidth);
    const QFont labelFont = instructionFont(m_labels[0]->text(), m_labels[1]->text(), lineWidth, fontPixels);
    const QPoint labelPlaces[] = {{18, 16}, {18, 32}};
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        QLabel *label = m_labels[i];
        label->setFont(labelFont);
        label->adjustSize();
        QPoint place(scaled(labelPlaces[i].x()), scaled(labelPlaces[i].y()));
        // Right-to-left text ends at the right of its line; the panel itself does not mirror.
        if (label->text().isRightToLeft())
            place.rx() += lineWidth - label->width();
        label->move(offset + place);
    }

    // Along the bottom edge inside the bevel, full inner width.
    const int stripHeight = scaled(45);
    m_strip->setGeometry(QRect(offset + QPoint(1, face.height() - 1 - stripHeight), QSize(face.width() - 2, stripHeight)));
    m_images[0]->setLayoutScale(m_layoutScale);
    m_images[0]->setGeometry(scaled(QRect(9, 6, 76, 35)));
    // Left to right: Previous, Next, Show/Hide, Exit, each frame two pixels
    // round its picture and as wide as that picture is in its language.
    int frameLeft = commandStripLeft;
    for (std::size_t i = 0; i < m_commandFrames.size(); ++i) {
        CommandImage *image = m_images[i + 1];
        image->setLayoutScale(m_layoutScale);
        image->move(ring, ring);
        const QRect designedFrame = QRect(QPoint(frameLeft, 7), image->designedSize()).adjusted(0, 0, 4, 4);
        const QRect frame = scaled(designedFrame);
        image->parentWidget()->setGeometry(
            designed ? frame : QRect(frame.topLeft(), image->size().grownBy(QMargins(ring, ring, ring, ring))));
        if (i < std::size(commandGaps))
            frameLeft = designedFrame.right() + 1 + commandGaps[i];
    }

    m_row->setGeometry(scaled(QRect(72, 78, 609, 89)).translated(offset));
    for (int position = 0; position < SwatchCount; ++position) {
        Swatch *s = swatch(position);
        QWidget *frame = s->parentWidget();
        frame->setGeometry(scaled(QRect(swatchFrameLeft[position], 8, 74, 70)));
        s->setGeometry(frame->rect().adjusted(ring, ring, -ring, -ring));
        QFont font = s->font();
        font.setPixelSize(fontPixels);
        s->setFont(font);
    }

    setFixedSize(face.grownBy(padding));
    if (padding.isNull())
        clearMask();
    else
        setMask(QRegion(contentsRect()));
    update();
}

// The pictures are refreshed directly because applyLayout alone would not do it: setLayoutScale
// returns early while the layout scale is unchanged, even if the screen's pixel ratio is new.
void ControlPanel::updatePictureScale()
{
    for (CommandImage *image : m_images)
        image->updateScale();
    // Sized to their pictures, the command images may have changed their frames.
    applyLayout();
}
