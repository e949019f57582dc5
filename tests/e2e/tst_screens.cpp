// Screens other than the everyday one: resolution changes while running,
// screens smaller than the panel, scale factors, with a window manager and
// without.

#include "e2esession.h"
#include "support.h"

#include <QLibraryInfo>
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
    QTest::newRow("800x600") << QSize(800, 600) << 96 << false;
    QTest::newRow("640x480") << QSize(640, 480) << 96 << false;
    QTest::newRow("640x480 openbox") << QSize(640, 480) << 96 << true;
    // 400x300 in the program's own pixels: the panel overhangs on every side.
    QTest::newRow("800x600 at 192 dpi") << QSize(800, 600) << 192 << false;
}

void TestScreens::smallScreens()
{
    QFETCH(QSize, screen);
    QFETCH(int, dpi);
    QFETCH(bool, windowManager);
    E2eSession session;
    QString error;
    TestDesktop::Options options;
    options.screen = screen;
    options.dpi = dpi;
    options.windowManager = windowManager;
    QVERIFY2(session.start(options, &error), qPrintable(error));
    QString wrong = session.waitForPlaced({0, true});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QVERIFY2(session.key(QStringLiteral("Right"), &error), qPrintable(error));
    wrong = session.waitForPlaced({1, true});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY2(session.click(session.layout().backgroundSamples().first(), 2, 1, &error), qPrintable(error));
    wrong = session.waitForPlaced({1, false});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    wrong = session.quitWithEscape();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestScreens::scaleFactors_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<bool>("wayland");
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

QTEST_GUILESS_MAIN(TestScreens)
#include "tst_screens.moc"
