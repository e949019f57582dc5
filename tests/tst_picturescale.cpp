// The command pictures at the panel's scale factor. The widget part runs once
// per factor (QT_SCALE_FACTOR, set by the build's test list).

#include "commandimage.h"
#include "controlpanel.h"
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
    void panelShowsThemWhole();
};

void TestPictureScale::drawingForRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<qreal>("drawn");
    QTest::newRow("1") << 1.0 << 1.0;
    QTest::newRow("below 1") << 0.75 << 1.0;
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

// Painted at the process's scale factor, each picture is its drawing for
// that factor, every pixel of it, on the device pixel nearest its box's corner.
void TestPictureScale::panelShowsThemWhole()
{
    ControlPanel panel;
    const qreal ratio = panel.devicePixelRatioF();
    const Screenshot shot(panel.grab().toImage());
    for (std::size_t i = 0; i < std::size(imageNames); ++i) {
        auto *image = panel.findChild<CommandImage *>(QLatin1String(imageNames[i]));
        QVERIFY(image);
        QImage expected = resource(resourceNames[i], PictureScale::drawnScaleFor(ratio));
        // The logo's box cuts off its right columns.
        if (i == 0)
            expected = expected.copy(0, 0, qFloor(image->width() * ratio), expected.height());
        const QPoint logical = image->mapTo(&panel, QPoint(0, 0));
        const QPoint want(qRound(logical.x() * ratio), qRound(logical.y() * ratio));
        QVERIFY2(shot.find(expected, QRect(want, QSize(1, 1))),
                 qPrintable(QStringLiteral("%1 not whole at (%2,%3), scale %4")
                                .arg(imageNames[i])
                                .arg(want.x())
                                .arg(want.y())
                                .arg(ratio)));
    }
}

QTEST_MAIN(TestPictureScale)
#include "tst_picturescale.moc"
