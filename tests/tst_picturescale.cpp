// The command pictures at the panel's scale factor. The widget part runs once
// per factor (QT_SCALE_FACTOR, set by the build's test list).

#include "commandimage.h"
#include "keycap.h"
#include "controlpanel.h"
#include "panelfit.h"
#include "picturescale.h"
#include "screenshot.h"

#include <QApplication>
#include <QTest>

namespace {

const char *const imageNames[] = {"imgAbout", "imgPreviousColor", "btmNext", "imgHide", "imgExit"};
const char *const resourceNames[] = {"logo", "previous", "next", "showhide", "exit"};

QImage resource(const char *name, qreal scale)
{
    return QImage(PictureScale::fileName(QStringLiteral(":/brivanto/%1.png").arg(QLatin1String(name)), scale));
}

} // namespace

class TestPictureScale : public QObject
{
    Q_OBJECT

private slots:
    void drawingForRatio_data();
    void drawingForRatio();
    void everyDrawingShipsAtItsScale();
    void keyCapsDrawnNowAreTheShippedDrawings_data();
    void keyCapsDrawnNowAreTheShippedDrawings();
    void panelShowsThemWhole();
    void fitting_data();
    void fitting();
    void shrunkPanelShowsTheSmallerDrawings_data();
    void shrunkPanelShowsTheSmallerDrawings();
    void designedAgainAfterShrinking();

private:
    // Every picture found whole where its box puts it; empty when it is.
    static QString picturesWhole(ControlPanel &panel);
};

void TestPictureScale::drawingForRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<qreal>("drawn");
    QTest::newRow("1") << 1.0 << 1.0;
    QTest::newRow("the smallest drawing") << 0.75 << 0.75;
    QTest::newRow("below the smallest") << 0.5 << 0.75;
    QTest::newRow("between 0.75 and 1") << 0.9 << 0.75;
    QTest::newRow("120 dpi") << 120.0 / 96 << 1.25;
    QTest::newRow("Wayland 180/120") << 180.0 / 120 << 1.5;
    QTest::newRow("a hair under 1.5") << 1.5 - 1e-9 << 1.5;
    QTest::newRow("between: the smaller") << 1.4 << 1.25;
    QTest::newRow("just under 2") << 1.99 << 1.75;
    QTest::newRow("2") << 2.0 << 2.0;
    QTest::newRow("beyond the largest") << 6.0 << 4.0;
}

void TestPictureScale::drawingForRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(qreal, drawn);
    QCOMPARE(PictureScale::drawnScaleFor(ratio), drawn);
}

void TestPictureScale::everyDrawingShipsAtItsScale()
{
    for (const char *name : resourceNames) {
        const QSize designed = resource(name, 1).size();
        QVERIFY(!designed.isEmpty());
        for (const qreal scale : PictureScale::drawnScales()) {
            const QSize size = resource(name, scale).size();
            QVERIFY2(size == designed * scale,
                     qPrintable(QStringLiteral("%1 at %2x is %3x%4").arg(name).arg(scale).arg(size.width()).arg(size.height())));
        }
    }
}

QString TestPictureScale::picturesWhole(ControlPanel &panel)
{
    const qreal ratio = panel.devicePixelRatioF();
    const Screenshot shot(panel.grab().toImage());
    for (std::size_t i = 0; i < std::size(imageNames); ++i) {
        auto *image = panel.findChild<CommandImage *>(QLatin1String(imageNames[i]));
        if (!image)
            return QStringLiteral("no %1").arg(QLatin1String(imageNames[i]));
        QImage expected = resource(resourceNames[i], PictureScale::drawnScaleFor(ratio * panel.layoutScale()));
        // The logo's box cuts off its right columns.
        if (i == 0)
            expected = expected.copy(0, 0, qFloor(image->width() * ratio), expected.height());
        const QPoint logical = image->mapTo(&panel, QPoint(0, 0));
        const QPoint want(qRound(logical.x() * ratio), qRound(logical.y() * ratio));
        if (!shot.find(expected, QRect(want, QSize(1, 1))))
            return QStringLiteral("%1 not whole at (%2,%3), scale %4, panel at %5")
                .arg(QLatin1String(imageNames[i]))
                .arg(want.x())
                .arg(want.y())
                .arg(ratio)
                .arg(panel.layoutScale());
    }
    return {};
}

void TestPictureScale::keyCapsDrawnNowAreTheShippedDrawings_data()
{
    QTest::addColumn<KeyCap::Key>("key");
    QTest::addColumn<qreal>("scale");
    for (const KeyCap::Key key : KeyCap::Keys) {
        for (const qreal scale : PictureScale::drawnScales())
            QTest::addRow("%s at %g", qPrintable(KeyCap::fileName(key)), scale) << key << scale;
    }
}

// The code that draws a translated label's picture draws the English ones
// the program ships, pixel for pixel: a translated picture looks the same.
void TestPictureScale::keyCapsDrawnNowAreTheShippedDrawings()
{
    QFETCH(KeyCap::Key, key);
    QFETCH(qreal, scale);
    if (!KeyCap::fontIsInstalled(KeyCap::font(10, false)) || !KeyCap::fontIsInstalled(KeyCap::font(10, true)))
        QSKIP("the pictures' face is not installed (fonts-dejavu-core)");
    QImage shipped = QImage(PictureScale::fileName(QStringLiteral(":/brivanto/") + KeyCap::fileName(key), scale))
                         .convertToFormat(QImage::Format_RGB32);
    // The reader takes "@2x" in a name as a ratio; the pixels are what count.
    shipped.setDevicePixelRatio(1);
    const KeyCap::Picture drawn = KeyCap::draw(key, scale, KeyCap::englishLabel(key));
    QCOMPARE(drawn.designedWidth, KeyCap::designedSize(key).width());
    QCOMPARE(drawn.image, shipped);
}

// Painted at the process's scale factor, each picture is its drawing for
// that factor, every pixel of it, on the device pixel nearest its box's corner.
void TestPictureScale::panelShowsThemWhole()
{
    ControlPanel panel;
    const QString wrong = picturesWhole(panel);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestPictureScale::fitting_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<qreal>("pictures");

    // Where the designed panel fits with its margin, it stays as it is.
    QTest::newRow("1920x1080 at 100 %") << QSize(1920, 1080) << 1.0 << 1.0;
    QTest::newRow("1920x1080 at 200 %") << QSize(960, 540) << 2.0 << 2.0;
    QTest::newRow("1366x768 at 125 %") << QSize(1093, 614) << 1.25 << 1.25;
    QTest::newRow("800x600") << QSize(800, 600) << 1.0 << 1.0;
    QTest::newRow("the panel and its margins exactly") << QSize(755, 255) << 1.0 << 1.0;
    // Smaller: as at the largest drawn scale that fits.
    QTest::newRow("one pixel too narrow") << QSize(754, 600) << 1.0 << 0.75;
    QTest::newRow("one pixel too low") << QSize(800, 254) << 1.0 << 0.75;
    QTest::newRow("1024x600 at 150 %") << QSize(683, 400) << 1.5 << 1.25;
    QTest::newRow("1280x800 at 200 %") << QSize(640, 400) << 2.0 << 1.5;
    QTest::newRow("800x1280 at 150 %") << QSize(533, 853) << 1.5 << 1.0;
    QTest::newRow("1920x1080 at 300 %") << QSize(640, 360) << 3.0 << 2.5;
    QTest::newRow("720x1440 at 200 %") << QSize(360, 720) << 2.0 << 0.75;
    // Below the smallest drawing: as large as fits, the height deciding here.
    QTest::newRow("600x150") << QSize(600, 150) << 1.0 << 134.0 / 239;
    QTest::newRow("no size yet") << QSize(0, 0) << 2.0 << 2.0;
}

void TestPictureScale::fitting()
{
    QFETCH(QSize, screen);
    QFETCH(qreal, ratio);
    QFETCH(qreal, pictures);
    const PanelFit fit = PanelFit::forScreen(screen, ratio);
    QCOMPARE(fit.pictureScale, pictures);
    QCOMPARE(fit.layoutScale, pictures / ratio);
    if (fit.layoutScale < 1) {
        const QSizeF face = QSizeF(ControlPanel::FaceSize) * fit.layoutScale;
        QVERIFY(face.width() <= screen.width() - 2 * PanelFit::Margin);
        QVERIFY(face.height() <= screen.height() - 2 * PanelFit::Margin);
    }
}

void TestPictureScale::shrunkPanelShowsTheSmallerDrawings_data()
{
    QTest::addColumn<qreal>("drawn");
    const qreal ratio = ControlPanel().devicePixelRatioF();
    for (const qreal scale : PictureScale::drawnScales()) {
        if (scale < ratio - 1e-6)
            QTest::addRow("as at %g", scale) << scale;
    }
}

// Shrunk to a smaller drawn scale, the panel shows that scale's drawings
// one image pixel to one device pixel, and its face is the design scaled.
void TestPictureScale::shrunkPanelShowsTheSmallerDrawings()
{
    QFETCH(qreal, drawn);
    ControlPanel panel;
    const qreal layout = drawn / panel.devicePixelRatioF();
    panel.setLayoutScale(layout);
    QCOMPARE(panel.size(), QSize(qRound(739 * layout), qRound(239 * layout)));
    const QString wrong = picturesWhole(panel);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// Shrunk and then given room again, the panel is pixel for pixel the one
// drawn as designed, every control in its designed place.
void TestPictureScale::designedAgainAfterShrinking()
{
    ControlPanel designed;
    ControlPanel panel;
    panel.setLayoutScale(0.4);
    panel.setLayoutScale(1);
    for (QWidget *widget : designed.findChildren<QWidget *>()) {
        auto *twin = panel.findChild<QWidget *>(widget->objectName());
        QVERIFY(twin);
        QCOMPARE(twin->geometry(), widget->geometry());
        QCOMPARE(twin->font(), widget->font());
    }
    QCOMPARE(panel.grab().toImage(), designed.grab().toImage());
}

QTEST_MAIN(TestPictureScale)
#include "tst_picturescale.moc"
