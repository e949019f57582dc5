// Screens other than the everyday one: resolution changes while running,
// screens smaller than the panel, scale factors, with a window manager and
// without.

#include "e2esession.h"
#include "support.h"

#include <QDeadlineTimer>
#include <QLibraryInfo>
#include <QThread>
#include <QtMath>
#include <QTest>
#include <QVersionNumber>

namespace {

bool containsColor(const QImage &image, const QColor &color)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color)
                return true;
        }
    }
    return false;
}

} // namespace

class TestScreens : public QObject
{
    Q_OBJECT

private slots:
    void resolutionChanges_data();
    void resolutionChanges();
    void smallScreens_data();
    void smallScreens();
    void scaleFactors_data();
    void scaleFactors();
    void panelAsPainted_data();
    void panelAsPainted();
};

void TestScreens::resolutionChanges_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("no window manager") << false;
    QTest::newRow("openbox") << true;
}

void TestScreens::resolutionChanges()
{
    QFETCH(bool, windowManager);
    E2eSession session;
    QString error;
    TestDesktop::Options options;
    options.screen = QSize(1920, 1080);
    options.windowManager = windowManager;
    QVERIFY2(session.start(options, &error), qPrintable(error));
    // White, so a screen the window does not cover shows the root's weave.
    QVERIFY2(session.key(QStringLiteral("Right"), &error), qPrintable(error));
    QString wrong = session.waitForPlaced({1, true});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // Down, below the panel's size, and back up.
    for (const QSize size : {QSize(1366, 768), QSize(1024, 768), QSize(800, 600), QSize(640, 480), QSize(1920, 1080),
                             QSize(1280, 1024)}) {
        const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        QVERIFY2(session.setScreenSize(size, &error), qPrintable(error));
        wrong = session.waitForPlaced({1, true});
        QVERIFY2(wrong.isEmpty(), qPrintable(name + QStringLiteral(": ") + wrong));
        QVERIFY2(session.app().isRunning(), qPrintable(session.diagnostics()));
    }
    // Still taking input at the last size.
    QVERIFY2(session.key(QStringLiteral("Right Return"), &error), qPrintable(error));
    wrong = session.waitForPlaced({2, false});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    wrong = session.quitWithEscape();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestScreens::smallScreens_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<bool>("shrunk");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<qreal>("factor");
    // Where the designed panel fits, it is drawn as designed.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 96 << false << false << false << 1.0;
    QTest::newRow("1920x1080 at 200 %") << QSize(1920, 1080) << 192 << false << false << false << 1.0;
    QTest::newRow("1366x768 at 125 %") << QSize(1366, 768) << 120 << false << false << false << 1.0;
    QTest::newRow("800x600") << QSize(800, 600) << 96 << false << false << false << 1.0;
    // Smaller: drawn as at the largest drawn scale that fits.
    QTest::newRow("640x480") << QSize(640, 480) << 96 << false << true << false << 1.0;
    QTest::newRow("640x480 openbox") << QSize(640, 480) << 96 << true << true << false << 1.0;
    QTest::newRow("1024x600 at 150 %") << QSize(1024, 600) << 144 << false << true << false << 1.0;
    QTest::newRow("1280x800 at 200 %") << QSize(1280, 800) << 192 << false << true << false << 1.0;
    QTest::newRow("1280x800 at 200 % openbox") << QSize(1280, 800) << 192 << true << true << false << 1.0;
    QTest::newRow("800x1280 at 150 %") << QSize(800, 1280) << 144 << false << true << false << 1.0;
    QTest::newRow("1920x1080 at 300 %") << QSize(1920, 1080) << 288 << false << true << false << 1.0;
    QTest::newRow("720x1440 at 200 %") << QSize(720, 1440) << 192 << false << true << false << 1.0;
    QTest::newRow("800x600 at 200 %") << QSize(800, 600) << 192 << false << true << false << 1.0;
    // The program's own scale factor, alone and on top of the desktop's.
    QTest::newRow("1280x800, QT_SCALE_FACTOR 2") << QSize(1280, 800) << 96 << false << true << false << 2.0;
    QTest::newRow("1920x1080 at 150 %, QT_SCALE_FACTOR 2") << QSize(1920, 1080) << 144 << false << true << false << 2.0;
    QTest::newRow("1920x1080, QT_SCALE_FACTOR 2") << QSize(1920, 1080) << 96 << false << false << false << 2.0;
    // The output's scale on a headless sway, where the panel is a surface of its own.
    if (E2eSession::waylandBuilt()) {
        QTest::newRow("sway 1920x1080 at 2") << QSize(1920, 1080) << 192 << false << false << true << 1.0;
        QTest::newRow("sway 1280x800 at 2") << QSize(1280, 800) << 192 << false << true << true << 1.0;
        QTest::newRow("sway 720x1440 at 2") << QSize(720, 1440) << 192 << false << true << true << 1.0;
    }
}

// The panel lies whole on the screen, centred, its pictures sharp and in
// their places, and its swatches and pictures act.
void TestScreens::smallScreens()
{
    QFETCH(QSize, screen);
    QFETCH(int, dpi);
    QFETCH(bool, windowManager);
    QFETCH(bool, shrunk);
    QFETCH(bool, wayland);
    QFETCH(qreal, factor);
    E2eSession session(wayland ? E2eSession::Platform::Wayland : E2eSession::Platform::X11);
    if (factor != 1)
        session.setAppVariable(QStringLiteral("QT_SCALE_FACTOR"), QString::number(factor));
    QString error;
    TestDesktop::Options options;
    options.screen = screen;
    options.dpi = dpi;
    options.windowManager = windowManager;
    QVERIFY2(session.start(options, &error), qPrintable(error));
    const PanelLayout &layout = session.layout();
    QCOMPARE(layout.layoutScale() < 1, shrunk);
    // The pointer rests on the panel, where a compositor draws it into the
    // screenshots, clear of the places they are read at.
    QVERIFY2(session.move(layout.pointerRest(), &error), qPrintable(error));
    QString wrong = session.waitForPlaced({0, true});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // Whole: nothing but black on the screen's edge rows and columns; centred
    // within a logical pixel and the device pixel rounding adds.
    const Screenshot shot = session.grab();
    const QRect ink = shot.inkBounds(QRect(QPoint(0, 0), screen), Qt::black);
    QVERIFY2(ink.left() > 0 && ink.top() > 0 && ink.right() < screen.width() - 1 && ink.bottom() < screen.height() - 1,
             qPrintable(QStringLiteral("panel at %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
    const int slack = qCeil(layout.scale()) + 1;
    const QString where = QStringLiteral("panel at %1,%2 %3x%4 in %5")
                              .arg(ink.x())
                              .arg(ink.y())
                              .arg(ink.width())
                              .arg(ink.height())
                              .arg(session.save(shot, QStringLiteral("panel")));
    QVERIFY2(qAbs(ink.left() - (screen.width() - 1 - ink.right())) <= slack, qPrintable(where));
    QVERIFY2(qAbs(ink.top() - (screen.height() - 1 - ink.bottom())) <= slack, qPrintable(where));
    QVERIFY2(ink == layout.panel(), qPrintable(where));
    // Every caption of the strip whole: each picture is its drawing, pixel for pixel.
    wrong = session.picturesSharp();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // The chooser, opened by a double click on Custom, lies whole on the
    // screen, scrolled where it is larger; Enter presses its default button, OK.
    if (!wayland) {
        QVERIFY2(session.click(layout.swatch(5).center(), 1, 2, &error), qPrintable(error));
        QRect client;
        QRect frame;
        const QDeadlineTimer deadline(e2e::scaled(10000));
        do {
            QThread::msleep(100);
            wrong.clear();
            if (!session.desktop().findWindow(QStringLiteral("Select Color"), &client, &frame, &wrong))
                continue;
            if (!QRect(QPoint(0, 0), screen).contains(frame))
                wrong = QStringLiteral("chooser at %1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
        } while (!wrong.isEmpty() && !deadline.hasExpired());
        const QString shotName = session.save(session.grab(), QStringLiteral("chooser"));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong + QLatin1Char(' ') + shotName));
        QVERIFY2(session.key(QStringLiteral("Return"), &error), qPrintable(error));
        wrong = session.waitFor(ScreenState{5, true}, 0, 2);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // A swatch, a picture and the middle button on the background, on sway
    // too: the pointer sway draws into its screenshots over what was clicked
    // goes once the mouse rests, and the screen is read until it holds.
    QVERIFY2(session.click(layout.swatch(2).center(), 1, 1, &error), qPrintable(error));
    wrong = session.waitForPlaced({2, true});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY2(session.click(layout.command(PanelLayout::Next).center(), 1, 1, &error), qPrintable(error));
    wrong = session.waitForPlaced({3, true});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY2(session.click(layout.backgroundSamples().first(), 2, 1, &error), qPrintable(error));
    wrong = session.waitForPlaced({3, false});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    wrong = session.quitWithEscape();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestScreens::scaleFactors_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<qreal>("factor");
    for (const int dpi : {96, 120, 144, 192}) {
        QTest::addRow("%d dpi", dpi) << dpi << false << false;
        QTest::addRow("%d dpi openbox", dpi) << dpi << true << false;
    }
    // Output scales 1, 1.25, 1.5 and 2 on a headless sway.
    if (E2eSession::waylandBuilt()) {
        for (const int dpi : {96, 120, 144, 192})
            QTest::addRow("Wayland scale %g", dpi / 96.0) << dpi << false << true;
    }
}

void TestScreens::scaleFactors()
{
    QFETCH(int, dpi);
    QFETCH(bool, windowManager);
    QFETCH(bool, wayland);
    E2eSession session(wayland ? E2eSession::Platform::Wayland : E2eSession::Platform::X11);
    QString error;
    TestDesktop::Options options;
    options.screen = QSize(1920, 1080);
    options.dpi = dpi;
    options.windowManager = windowManager;
    QVERIFY2(session.start(options, &error), qPrintable(error));
    const PanelLayout &layout = session.layout();
    QString wrong = session.waitForPlaced({0, true});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // Every pixel outside the panel shows the test colour exactly: no seam,
    // no blur at the panel's edge beyond the pixels it shares at fractional
    // scales, no edge of a scaled buffer.
    wrong = session.backgroundExactInBlackAndWhite();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // The pictures take the panel's scale, each drawn for it and shown one
    // image pixel to one screen pixel: found exactly, key caps' white outline
    // and grey fill and every column of the captions included.
    const PanelLayout designed(layout.screen());
    for (int command = 0; command < PanelLayout::CommandCount; ++command) {
        const auto c = PanelLayout::Command(command);
        const QImage picture = layout.picture(c);
        QCOMPARE(picture.size(), designed.picture(c).size() * layout.scale());
        QVERIFY(containsColor(picture, Qt::white) && containsColor(picture, QColor(68, 68, 68)));
    }
    QCOMPARE(layout.logoPicture().size(), designed.logoPicture().size() * layout.scale());
    wrong = session.picturesSharp();
    // Before 6.5 Qt knows only whole Wayland scales: it draws at 2 and the
    // compositor shrinks the window to 1.25 or 1.5, so nothing stays pixel-exact.
    if (wayland && dpi % 96 != 0 && QLibraryInfo::version() < QVersionNumber(6, 5))
        QEXPECT_FAIL("", "Qt before 6.5 has no fractional scales on Wayland", Abort);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QVERIFY2(session.key(QStringLiteral("Right"), &error), qPrintable(error));
    wrong = session.waitForPlaced({2, true});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    wrong = session.quitWithEscape();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestScreens::panelAsPainted_data()
{
    QTest::addColumn<int>("dpi");
    if (!E2eSession::waylandBuilt())
        QSKIP("no Wayland here");
    for (const int dpi : {96, 120, 144, 192})
        QTest::addRow("Wayland scale %g", dpi / 96.0) << dpi;
}

// Where the compositor fills the background, the panel is a window of its
// own, padded to whole device pixels: its face looks as on the painted
// window, and at fractional scales shows its first row and column.
void TestScreens::panelAsPainted()
{
    QFETCH(int, dpi);
    TestDesktop::Options options;
    options.dpi = dpi;
    // Before 6.5 Qt draws at 2 and the compositor shrinks each surface.
    if (dpi % 96 != 0 && QLibraryInfo::version() < QVersionNumber(6, 5))
        QEXPECT_FAIL("", "Qt before 6.5 has no fractional scales on Wayland", Abort);
    const QString wrong = E2eSession::panelAsPainted(E2eSession::Platform::Wayland, options);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

QTEST_GUILESS_MAIN(TestScreens)
#include "tst_screens.moc"
