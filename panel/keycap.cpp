#include "keycap.h"

#include "pixelgrid.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

const QString family = QStringLiteral("DejaVu Sans");

const QColor capFill(68, 68, 68);
constexpr int labelGap = 4;            // black columns between the key cap and its label
constexpr int labelPixels = 10;

// Arrow glyphs are built from whole-pixel runs: crisp, and independent of any
// font having the symbol.
constexpr int arrowHead = 6;    // head columns; heights 1, 3, 5, ... (45 degree edges)
constexpr int arrowShaft = 3;   // shaft thickness, odd so it centres on the tip row
constexpr int arrowLength = 16;

enum class Legend { LeftArrow, RightArrow, Return, Esc };

struct KeyInfo
{
    const char *fileName;
    QSize size;
    int capWidth;
    // The English picture's black beyond its label, kept by a translated one.
    int rightMargin;
    Legend legend;
    const char *label;
};

const KeyInfo keys[] = {
    {"previous.png", {112, 27}, 26, 9, Legend::LeftArrow,
     //: Beside the Left Arrow key cap in the command strip; 10 px DejaVu Sans, the picture widens to fit
     QT_TRANSLATE_NOOP("KeyCap", "Previous Color")},
    {"next.png", {91, 27}, 26, 7, Legend::RightArrow,
     //: Beside the Right Arrow key cap in the command strip
     QT_TRANSLATE_NOOP("KeyCap", "Next Color")},
    {"showhide.png", {149, 28}, 26, 14, Legend::Return,
     //: Beside the Enter key cap in the command strip
     QT_TRANSLATE_NOOP("KeyCap", "Show/Hide This Panel")},
    {"exit.png", {58, 27}, 31, 3, Legend::Esc,
     //: Beside the Esc key cap in the command strip: the command that quits the program
     QT_TRANSLATE_NOOP("KeyCap", "Exit")},
};

const KeyInfo &info(KeyCap::Key key)
{
    return keys[int(key)];
}

// Baseline that centres the capital letters of `font` in the rows [top, top + height).
int centredBaseline(const QFont &font, int top, int height)
{
    const int capHeight = KeyCap::inkBounds(font, QStringLiteral("H")).height();
    return top + (height + capHeight) / 2;
}

// Scripts with capitals sit on the capitals' line, as the English labels do;
// the others (CJK, Arabic) centre their own ink.
int labelBaseline(const QFont &font, const QString &label, int height)
{
    const bool cased = std::any_of(label.cbegin(), label.cend(), [](QChar c) { return c.isUpper() || c.isLower(); });
    if (cased)
        return centredBaseline(font, 0, height);
    const QRect ink = KeyCap::inkBounds(font, label);
    return (height - ink.height()) / 2 - ink.top();
}

void drawArrowHead(QPainter &painter, const PixelGrid &grid, int tipX, int tipY, int step)
{
    for (int i = 0; i < grid(arrowHead); ++i)
        painter.fillRect(tipX + i * step, tipY - i, 1, 2 * i + 1, Qt::white);
}

void drawHorizontalArrow(QPainter &painter, const PixelGrid &grid, const QRect &area, bool pointsRight)
{
    const int length = grid(arrowLength);
    const int head = grid(arrowHead);
    const int shaft = grid.odd(arrowShaft);
    const int left = area.left() + (area.width() - length) / 2;
    const int right = left + length - 1;
    const int y = area.top() + area.height() / 2;
    const int shaftLength = length - head;
    if (pointsRight) {
        drawArrowHead(painter, grid, right, y, -1);
        painter.fillRect(left, y - shaft / 2, shaftLength, shaft, Qt::white);
    } else {
        drawArrowHead(painter, grid, left, y, 1);
        painter.fillRect(left + head, y - shaft / 2, shaftLength, shaft, Qt::white);
    }
}

// The Return key's bent arrow: down from the top right, then left to the head.
void drawReturnArrow(QPainter &painter, const PixelGrid &grid, const QRect &area)
{
    const int width = grid(16);
    const int rise = grid(7); // rows of the upright stroke above the shaft's centre row
    const int head = grid(arrowHead);
    const int shaft = grid.odd(arrowShaft);
    const int height = rise + head;
    const int left = area.left() + (area.width() - width) / 2;
    const int top = area.top() + (area.height() - height) / 2;
    const int shaftY = top + rise;
    const int half = shaft / 2;

    drawArrowHead(painter, grid, left, shaftY, 1);
    painter.fillRect(left + head, shaftY - half, width - head, shaft, Qt::white);
    painter.fillRect(left + width - shaft, top, shaft, rise + half + 1, Qt::white);
}

void drawCentredText(QPainter &painter, const QRect &area, const QString &text)
{
    const QRect ink = KeyCap::inkBounds(painter.font(), text);
    const int x = area.left() + (area.width() - ink.width()) / 2 - ink.left();
    painter.drawText(x, centredBaseline(painter.font(), area.top(), area.height()), text);
}

void drawLegend(QPainter &painter, const PixelGrid &grid, const QRect &face, Legend legend)
{
    switch (legend) {
    case Legend::LeftArrow:
        drawHorizontalArrow(painter, grid, face, false);
        break;
    case Legend::RightArrow:
        drawHorizontalArrow(painter, grid, face, true);
        break;
    case Legend::Return:
        drawReturnArrow(painter, grid, face);
        break;
    case Legend::Esc:
        painter.setFont(KeyCap::font(grid.fontPixels(labelPixels), true));
        drawCentredText(painter, face, QStringLiteral("Esc"));
        break;
    }
}

// Where draw() puts a label and how wide the picture is.
struct LabelPlace
{
    QFont font;
    QPoint origin;  // the label's baseline start
    QRect ink;      // in the picture
    int designedWidth = 0;
    QSize size;     // the picture's, in its own pixels
};

LabelPlace placeLabel(KeyCap::Key key, qreal scale, const QString &label)
{
    const KeyInfo &k = info(key);
    const PixelGrid grid(scale);
    LabelPlace place;
    place.font = KeyCap::font(grid.fontPixels(labelPixels), false);
    const QRect ink = KeyCap::inkBounds(place.font, label);
    const int labelX = grid(1) + grid(k.capWidth) + grid(labelGap);
    // Ink reaching left of its origin (a right-to-left run, an overhang) still starts at the gap.
    const int x = labelX - std::min(0, ink.left());
    if (label == KeyCap::englishLabel(key)) {
        place.designedWidth = k.size.width();
    } else {
        const int needed = x + ink.right() + 1 + grid(k.rightMargin);
        place.designedWidth = qCeil(needed / scale - 1e-9);
    }
    place.size = QSize(grid(place.designedWidth), grid(k.size.height()));
    place.origin = QPoint(x, labelBaseline(place.font, label, place.size.height()));
    place.ink = ink.translated(place.origin);
    return place;
}

} // namespace

QString KeyCap::englishLabel(Key key)
{
    return QString::fromLatin1(info(key).label);
}

QString KeyCap::label(Key key)
{
    return tr(info(key).label);
}

QString KeyCap::fileName(Key key)
{
    return QString::fromLatin1(info(key).fileName);
}

QSize KeyCap::designedSize(Key key)
{
    return info(key).size;
}

QRect KeyCap::labelInk(Key key, qreal scale, const QString &label)
{
    return placeLabel(key, scale, label).ink;
}

KeyCap::Picture KeyCap::draw(Key key, qreal scale, const QString &label)
{
    const KeyInfo &k = info(key);
    const PixelGrid grid(scale);
    const LabelPlace place = placeLabel(key, scale, label);
    QImage image(place.size, QImage::Format_RGB32);
    image.fill(Qt::black);

    QPainter painter(&image);
    painter.setFont(place.font);
    painter.setPen(Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The label runs in its own direction whatever the application's.
    painter.setLayoutDirection(label.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);

    // The outline is as thick as the inset, so the cap's edges scale as one.
    const int inset = grid(1);
    const QRect cap(inset, inset, grid(k.capWidth), place.size.height() - 2 * inset);
    painter.fillRect(cap, Qt::white);
    const QRect capFace = cap.adjusted(inset, inset, -inset, -inset);
    painter.fillRect(capFace, capFill);
    painter.save();
    drawLegend(painter, grid, capFace, k.legend);
    painter.restore();

    painter.drawText(place.origin, label);
    painter.end();
    return {image, place.designedWidth};
}

QFont KeyCap::font(int pixelSize, bool bold)
{
    // Where the system lacks the face (Windows), the build compiles it in.
    static const bool registered = [] {
        const QDir compiledIn(QStringLiteral(":/brivanto/fonts"));
        for (const QString &name : compiledIn.entryList(QDir::Files))
            QFontDatabase::addApplicationFont(compiledIn.filePath(name));
        return true;
    }();
    Q_UNUSED(registered);
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Full hinting snaps stems to whole pixels, which is what keeps 9-10 px text readable.
    font.setHintingPreference(QFont::PreferFullHinting);
    // Grey antialiasing only: sub-pixel colour fringes baked into a picture would
    // show wrongly on any screen whose sub-pixel order differs from this one.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

bool KeyCap::fontIsInstalled(const QFont &font)
{
    const QFontInfo info(font);
    return info.family() == family && info.bold() == font.bold();
}

QString KeyCap::fontFamily()
{
    return family;
}

// Hinting moves stems by whole pixels, so font metrics alone are off by one or two.
QRect KeyCap::inkBounds(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    const int margin = font.pixelSize();
    QImage scratch(metrics.horizontalAdvance(text) + 2 * margin, metrics.height() + 2 * margin,
                   QImage::Format_RGB32);
    scratch.fill(Qt::black);
    const QPoint origin(margin, margin + metrics.ascent());
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(origin, text);
    }
    QRect ink;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (qGray(row[x]) > 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink.translated(-origin);
}
