// Draws Brivanto's pictures: the key-cap hints shown on the control panel and
// the logo at every scale factor the panel picks from, and the application
// icon at every size the platforms ask for. Keeping
// them as code means they can be redrawn exactly instead of touched up by hand.
//
// Usage: drawartwork [resources-dir]   (default: the resources/ folder beside this file)

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>
#include <QtMath>

#include "keycap.h"
#include "picturescale.h"
#include "pixelgrid.h"

#include <cstdio>

namespace {

QString outputDir;
bool allWritten = true;

void report(const char *what, const QString &detail)
{
    std::fprintf(stderr, "drawartwork: %s %s\n", what, qPrintable(detail));
}

void fail(const QString &message)
{
    report("error:", message);
    allWritten = false;
}

QString outputPath(const QString &relativePath)
{
    const QString path = QDir(outputDir).filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void writeFile(const QString &relativePath, const QByteArray &bytes)
{
    QFile file(outputPath(relativePath));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        fail(QStringLiteral("cannot write %1").arg(file.fileName()));
        return;
    }
    report("wrote", relativePath);
}

void writePng(const QString &relativePath, const QImage &image)
{
    writeFile(relativePath, pngBytes(image));
}

// ---------------------------------------------------------------------------
// Fonts

QFont dejaVu(int pixelSize, bool bold)
{
    return KeyCap::font(pixelSize, bold);
}

QRect inkBounds(const QFont &font, const QString &text)
{
    return KeyCap::inkBounds(font, text);
}

bool fontIsInstalled(const QFont &font)
{
    if (KeyCap::fontIsInstalled(font))
        return true;
    fail(QStringLiteral("%1%2 is not installed (got %3); install fonts-dejavu-core")
             .arg(KeyCap::fontFamily(), font.bold() ? QStringLiteral(" Bold") : QString(), QFontInfo(font).family()));
    return false;
}

// ---------------------------------------------------------------------------
// Key-cap hints (drawn by the program's own code) and logo, at each scale
// factor the program picks from

using Grid = PixelGrid;

constexpr int minimumRightMargin = 3; // black columns the label must leave at the right

void drawKeyHints(const Grid &grid)
{
    if (!fontIsInstalled(dejaVu(grid.fontPixels(10), false)) || !fontIsInstalled(dejaVu(grid.fontPixels(10), true)))
        return;
    for (const KeyCap::Key key : KeyCap::Keys) {
        const QString name = KeyCap::fileName(key);
        const QString label = KeyCap::englishLabel(key);
        const QImage image = KeyCap::draw(key, grid.scale(), label).image;
        if (KeyCap::labelInk(key, grid.scale(), label).right() >= image.width() - minimumRightMargin)
            fail(QStringLiteral("label \"%1\" is too wide for %2 at %3x").arg(label, name).arg(grid.scale()));
        writePng(PictureScale::fileName(name, grid.scale()), image);
    }
}

void drawLogo(const Grid &grid)
{
    const QSize size = grid(QSize(78, 32));
    const int visibleWidth = grid(76); // the panel cuts off the two rightmost columns
    const int sideMargin = grid(1);
    const QString name = QStringLiteral("Brivanto");

    // The largest bold size whose ink fits the visible width.
    QFont font;
    for (int pixelSize = grid(30); pixelSize >= 8; --pixelSize) {
        font = dejaVu(pixelSize, true);
        if (inkBounds(font, name).width() <= visibleWidth - 2 * sideMargin)
            break;
    }
    if (!fontIsInstalled(font))
        return;
    report("logo font:", QStringLiteral("%1 Bold %2 px at %3x").arg(KeyCap::fontFamily()).arg(font.pixelSize()).arg(grid.scale()));

    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QRect ink = inkBounds(font, name);
    const int x = (visibleWidth - ink.width()) / 2 - ink.left();
    const int y = (size.height() - ink.height()) / 2 - ink.top();
    painter.drawText(x, y, name);
    painter.end();
    writePng(PictureScale::fileName(QStringLiteral("logo.png"), grid.scale()), image);
}

// ---------------------------------------------------------------------------
// Application icon: a monitor on a stand, its green test screen showing the
// control panel as a grey bar of colour swatches.

// Each size is laid out by hand so every edge lands on a whole pixel.
struct IconLayout
{
    int size = 0;
    int bodyWidth = 0;
    int bodyHeight = 0;
    int bezel = 0;          // case border around the screen, outline included
    int radius = 0;         // case corner radius; 0 keeps small sizes square and crisp
    int swatch = 0;         // side of one colour swatch
    int swatchGap = 0;
    int barPadding = 0;     // grey around the swatches
    int barBottomGap = 0;   // green below the bar
    int neckWidth = 0;
    int neckHeight = 0;
    int baseWidth = 0;
    int baseHeight = 0;
};

const QList<IconLayout> iconLayouts = {
    // size body     bezel r  swatch gap pad below neck    base
    { 16,  16, 11,   1,    0, 2,     0,  1,  1,    4, 2,   10, 2 },
    { 32,  29, 21,   2,    0, 3,     1,  1,  2,    5, 3,   15, 2 },
    { 48,  44, 31,   3,    0, 4,     2,  2,  3,    8, 4,   22, 3 },
    { 64,  60, 42,   4,    3, 6,     2,  2,  4,    10, 5,  30, 4 },
    { 128, 120, 84,  7,    6, 12,    4,  4,  8,    20, 10, 60, 8 },
    { 256, 240, 168, 14,   12, 24,   8,  8,  16,   40, 20, 120, 16 },
    { 512, 480, 336, 28,   24, 48,   16, 16, 32,   80, 40, 240, 32 },
};

const QColor caseOutline(0x1b, 0x1e, 0x21);
const QColor caseFlat(0x3c, 0x42, 0x48);
const QColor caseTop(0x4d, 0x54, 0x5b);
const QColor caseBottom(0x2e, 0x33, 0x38);
const QColor screenFlat(0x22, 0xdd, 0x44);
const QColor screenTop(0x3e, 0xf0, 0x60);
const QColor screenBottom(0x16, 0xc4, 0x36);
const QColor barFill(0x8e, 0x94, 0x9a);
const QColor barEdge(0x55, 0x5b, 0x61);
const QList<QColor> swatchColours = { Qt::black, Qt::white, Qt::red, Qt::yellow, Qt::blue };

QPainterPath roundedRect(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(rect, radius, radius);
    else
        path.addRect(rect);
    return path;
}

QImage drawIcon(const IconLayout &l)
{
    QImage image(l.size, l.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    // Antialiasing only rounds corners: every straight edge sits on a pixel boundary.
    painter.setRenderHint(QPainter::Antialiasing, l.radius > 0);

    const bool detailed = l.size >= 64;
    const int line = qMax(1, l.size / 64); // outline weight

    const int contentHeight = l.bodyHeight + l.neckHeight + l.baseHeight;
    const QRect body((l.size - l.bodyWidth) / 2, (l.size - contentHeight) / 2, l.bodyWidth, l.bodyHeight);
    const int centreTwice = 2 * body.left() + body.width(); // twice the centre, to stay integral
    if ((centreTwice - l.neckWidth) % 2 != 0 || (centreTwice - l.baseWidth) % 2 != 0)
        fail(QStringLiteral("%1 px icon: the stand cannot be centred on whole pixels").arg(l.size));
    const QRect neck((centreTwice - l.neckWidth) / 2, body.bottom() + 1, l.neckWidth, l.neckHeight);
    const QRect base((centreTwice - l.baseWidth) / 2, neck.bottom() + 1, l.baseWidth, l.baseHeight);

    // Stand first, so the case overlaps the neck's top.
    if (detailed) {
        QLinearGradient neckShade(neck.topLeft(), neck.topRight());
        neckShade.setColorAt(0, caseBottom);
        neckShade.setColorAt(0.5, caseTop);
        neckShade.setColorAt(1, caseBottom);
        painter.fillRect(neck, neckShade);
        const QRectF baseRect(base);
        QPainterPath basePath = roundedRect(baseRect.adjusted(0, 0, 0, l.radius), l.radius);
        painter.setClipRect(base);
        painter.fillPath(basePath, caseOutline);
        QLinearGradient baseShade(base.topLeft(), base.bottomLeft());
        baseShade.setColorAt(0, caseTop);
        baseShade.setColorAt(1, caseBottom);
        painter.fillPath(roundedRect(baseRect.adjusted(line, line, -line, l.radius), l.radius - line),
                         baseShade);
        painter.setClipping(false);
    } else {
        painter.fillRect(neck, caseOutline);
        painter.fillRect(neck.adjusted(1, 0, -1, 0), caseFlat);
        painter.fillRect(base, caseOutline);
        painter.fillRect(base.adjusted(1, 1, -1, -1), caseFlat);
        if (l.size >= 32) {
            // Soften the base's top corners.
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.fillRect(base.left(), base.top(), 1, 1, Qt::transparent);
            painter.fillRect(base.right(), base.top(), 1, 1, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
    }

    // Case.
    painter.fillPath(roundedRect(QRectF(body), l.radius), caseOutline);
    if (detailed) {
        QLinearGradient shade(body.topLeft(), body.bottomLeft());
        shade.setColorAt(0, caseTop);
        shade.setColorAt(1, caseBottom);
        painter.fillPath(roundedRect(QRectF(body).adjusted(line, line, -line, -line), l.radius - line), shade);
    } else if (l.bezel > 1) {
        painter.fillRect(body.adjusted(1, 1, -1, -1), caseFlat);
    }

    // Screen.
    const QRect screen = body.adjusted(l.bezel, l.bezel, -l.bezel, -l.bezel);
    if (detailed) {
        painter.fillRect(screen.adjusted(-line, -line, line, line), caseOutline);
        QLinearGradient glow(screen.topLeft(), screen.bottomLeft());
        glow.setColorAt(0, screenTop);
        glow.setColorAt(1, screenBottom);
        painter.fillRect(screen, glow);
        // A faint diagonal reflection across the upper left of the glass.
        QPainterPath glare;
        glare.moveTo(screen.topLeft());
        glare.lineTo(screen.left() + screen.width() * 0.62, screen.top());
        glare.lineTo(screen.left() + screen.width() * 0.30, screen.bottom() + 1);
        glare.lineTo(screen.left(), screen.bottom() + 1);
        glare.closeSubpath();
        painter.save();
        painter.setClipRect(screen);
        painter.fillPath(glare, QColor(255, 255, 255, 34));
        painter.restore();
    } else {
        painter.fillRect(screen, screenFlat);
    }

    // Control bar with its five swatches.
    const int barWidth = 5 * l.swatch + 4 * l.swatchGap + 2 * l.barPadding;
    const int barHeight = l.swatch + 2 * l.barPadding;
    if ((screen.width() - barWidth) % 2 != 0)
        fail(QStringLiteral("%1 px icon: the bar cannot be centred on whole pixels").arg(l.size));
    const QRect bar(screen.left() + (screen.width() - barWidth) / 2,
                    screen.bottom() + 1 - l.barBottomGap - barHeight, barWidth, barHeight);
    if (detailed) {
        const qreal barRadius = l.barPadding / 2.0;
        painter.fillPath(roundedRect(QRectF(bar), barRadius), barEdge);
        QLinearGradient shade(bar.topLeft(), bar.bottomLeft());
        shade.setColorAt(0, barFill.lighter(112));
        shade.setColorAt(1, barFill.darker(108));
        painter.fillPath(roundedRect(QRectF(bar).adjusted(line, line, -line, -line), barRadius - line), shade);
    } else {
        painter.fillRect(bar, barFill);
    }
    for (int i = 0; i < swatchColours.size(); ++i) {
        const QRect swatch(bar.left() + l.barPadding + i * (l.swatch + l.swatchGap),
                           bar.top() + l.barPadding, l.swatch, l.swatch);
        if (detailed) {
            painter.fillRect(swatch, barEdge);
            painter.fillRect(swatch.adjusted(line, line, -line, -line), swatchColours.at(i));
        } else {
            painter.fillRect(swatch, swatchColours.at(i));
        }
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage iconAt(int size)
{
    for (const IconLayout &layout : iconLayouts) {
        if (layout.size == size)
            return drawIcon(layout);
    }
    fail(QStringLiteral("no icon layout for %1 px").arg(size));
    return {};
}

// Windows .ico holding PNG-compressed images (read by Windows Vista and later).
QByteArray icoFile(const QList<QImage> &images)
{
    QByteArray header;
    QByteArray directory;
    QByteArray data;
    auto appendLe16 = [](QByteArray &to, quint16 v) { v = qToLittleEndian(v); to.append(reinterpret_cast<const char *>(&v), 2); };
    auto appendLe32 = [](QByteArray &to, quint32 v) { v = qToLittleEndian(v); to.append(reinterpret_cast<const char *>(&v), 4); };

    appendLe16(header, 0); // reserved
    appendLe16(header, 1); // type: icon
    appendLe16(header, quint16(images.size()));
    const int firstImageOffset = 6 + 16 * images.size();
    for (const QImage &image : images) {
        const QByteArray png = pngBytes(image);
        directory.append(char(image.width() >= 256 ? 0 : image.width())); // 0 means 256
        directory.append(char(image.height() >= 256 ? 0 : image.height()));
        directory.append(char(0)); // palette size
        directory.append(char(0)); // reserved
        appendLe16(directory, 1);  // colour planes
        appendLe16(directory, 32); // bits per pixel
        appendLe32(directory, quint32(png.size()));
        appendLe32(directory, quint32(firstImageOffset + data.size()));
        data.append(png);
    }
    return header + directory + data;
}

// macOS .icns: big-endian lengths, each chunk a PNG.
QByteArray icnsFile(const QList<QPair<QByteArray, QImage>> &chunks)
{
    auto appendBe32 = [](QByteArray &to, quint32 v) { v = qToBigEndian(v); to.append(reinterpret_cast<const char *>(&v), 4); };
    QByteArray body;
    for (const auto &[type, image] : chunks) {
        const QByteArray png = pngBytes(image);
        body.append(type);
        appendBe32(body, quint32(8 + png.size()));
        body.append(png);
    }
    QByteArray file("icns");
    appendBe32(file, quint32(8 + body.size()));
    return file + body;
}

void drawIcons()
{
    for (int size : { 32, 48, 64, 128, 256 }) {
        writePng(QStringLiteral("icons/hicolor/%1x%1/apps/com.brivanto.Brivanto.png").arg(size),
                 iconAt(size));
    }
    writeFile(QStringLiteral("icons/brivanto.ico"),
              icoFile({ iconAt(16), iconAt(32), iconAt(48), iconAt(256) }));
    writeFile(QStringLiteral("icons/brivanto.icns"),
              icnsFile({ { "ic07", iconAt(128) }, { "ic08", iconAt(256) }, { "ic09", iconAt(512) } }));
}

// ---------------------------------------------------------------------------
// The Windows installer's pictures, as its Modern UI shows them: a 150 x 57
// header on every page of the installer and the uninstaller, and a 164 x 314
// side picture on their first and last pages. Uncompressed BMP, which is all
// it reads.

QByteArray bmpBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

// The icon and the name beside or below it, on `background`.
QImage drawBrand(const QSize &size, const QColor &background, const QColor &text, int iconSize, bool nameBelow)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QImage icon = iconAt(iconSize);
    const QString name = QStringLiteral("Brivanto");
    const QFont font = dejaVu(nameBelow ? 24 : 16, true);
    const QRect ink = inkBounds(font, name);
    painter.setFont(font);
    painter.setPen(text);
    if (nameBelow) {
        const int top = (size.height() - iconSize - 16 - ink.height()) / 3;
        painter.drawImage((size.width() - iconSize) / 2, top, icon);
        painter.drawText((size.width() - ink.width()) / 2 - ink.left(), top + iconSize + 16 - ink.top(), name);
    } else {
        const int margin = (size.height() - iconSize) / 2;
        painter.drawImage(margin, margin, icon);
        const int left = margin + iconSize + margin;
        painter.drawText(left + (size.width() - left - ink.width()) / 2 - ink.left(),
                         (size.height() - ink.height()) / 2 - ink.top(), name);
    }
    painter.end();
    return image;
}

void drawInstallerPictures()
{
    if (!fontIsInstalled(dejaVu(16, true)))
        return;
    writeFile(QStringLiteral("icons/installer-header.bmp"), bmpBytes(drawBrand({150, 57}, Qt::white, caseOutline, 48, false)));
    writeFile(QStringLiteral("icons/installer-side.bmp"), bmpBytes(drawBrand({164, 314}, Qt::black, Qt::white, 128, true)));
}

} // namespace

int main(int argc, char *argv[])
{
    // No display needed: everything is painted into images.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    outputDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ARTWORK_RESOURCES_DIR);
    report("writing into", QDir(outputDir).absolutePath());

    for (const qreal scale : PictureScale::drawnScales()) {
        drawKeyHints(Grid(scale));
        drawLogo(Grid(scale));
    }
    drawIcons();
    drawInstallerPictures();
    return allWritten ? 0 : 1;
}
