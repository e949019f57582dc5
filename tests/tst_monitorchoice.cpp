/*
 * Checks, with fixed rectangles instead of real screens, which monitor index is picked for a point
 * or a window, and for which Qt platform names the pointer position counts as known at start. Each
 * _data method fills the table for the test of the same name, which reads one row and compares one
 * result. An index follows the order of the row's own list, and -1 means no monitor.
 */
#include "monitorchoice.h"

#include <QTest>

using Monitors = QList<QRect>;

namespace {
const QRect left(0, 0, 1920, 1080), right(1920, 0, 1920, 1080);
// The output's own monitor, listed beside the two declared on it.
const QRect whole(0, 0, 3840, 1080);
} // namespace

class TestMonitorChoice : public QObject
{
    Q_OBJECT

private slots:
    void monitorAt_data();
    void monitorAt();
    void monitorUnder_data();
    void monitorUnder();
    void knowsPointerAtStart_data();
    void knowsPointerAtStart();
};

void TestMonitorChoice::monitorAt_data()
{
    QTest::addColumn<Monitors>("monitors");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("expected");
    QTest::newRow("one monitor") << Monitors{left} << QPoint(5, 5) << 0;
    // Column 1920 is the first of the right monitor, as the left one covers 0 to 1919; row 1079 is
    // the last of both.
    QTest::newRow("right of two") << Monitors{left, right} << QPoint(1920, 1079) << 1;
    QTest::newRow("whole listed first, point on the left") << Monitors{whole, right, left} << QPoint(10, 10) << 2;
    QTest::newRow("whole listed last, point on the right") << Monitors{left, right, whole} << QPoint(3000, 10) << 1;
    QTest::newRow("only the whole one left") << Monitors{whole} << QPoint(3000, 10) << 0;
    QTest::newRow("off every monitor") << Monitors{left, {0, 1080, 800, 600}} << QPoint(1000, 1200) << -1;
}

void TestMonitorChoice::monitorAt()
{
    QFETCH(Monitors, monitors);
    QFETCH(QPoint, point);
    QFETCH(int, expected);
    QCOMPARE(MonitorChoice::monitorAt(monitors, point), expected);
}

void TestMonitorChoice::monitorUnder_data()
{
    QTest::addColumn<Monitors>("monitors");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<int>("expected");
    QTest::newRow("covers the right one") << Monitors{left, right} << right << 1;
    // The window covers columns 900 to 2819: 1020 of them on the left monitor, 900 on the right,
    // so the left one wins.
    QTest::newRow("mostly on the left") << Monitors{left, right} << QRect(900, 0, 1920, 1080) << 0;
    // A window manager put it over the whole root.
    QTest::newRow("spans the whole one") << Monitors{whole, left, right} << whole << 1;
    // The window overlaps the whole rectangle alone, yet index 1 is expected: the monitor inside
    // it is preferred even without touching the window.
    QTest::newRow("its monitor went, only the whole one holds it") << Monitors{whole, left} << right << 1;
    // Nothing in the list overlaps the window, so the first entry is expected rather than -1.
    QTest::newRow("its monitor went, on none") << Monitors{{0, 1080, 800, 600}, left} << right << 0;
    QTest::newRow("no monitors") << Monitors{} << right << -1;
}

void TestMonitorChoice::monitorUnder()
{
    QFETCH(Monitors, monitors);
    QFETCH(QRect, window);
    QFETCH(int, expected);
    QCOMPARE(MonitorChoice::monitorUnder(monitors, window), expected);
}

void TestMonitorChoice::knowsPointerAtStart_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("expected");
    QTest::newRow("X11") << QStringLiteral("xcb") << true;
    QTest::newRow("Windows") << QStringLiteral("windows") << true;
    QTest::newRow("Wayland") << QStringLiteral("wayland") << false;
    QTest::newRow("Wayland, EGL") << QStringLiteral("wayland-egl") << false;
    QTest::newRow("offscreen") << QStringLiteral("offscreen") << false;
}

void TestMonitorChoice::knowsPointerAtStart()
{
    QFETCH(QString, platform);
    QFETCH(bool, expected);
    QCOMPARE(MonitorChoice::knowsPointerAtStart(platform), expected);
}

QTEST_GUILESS_MAIN(TestMonitorChoice)
#include "tst_monitorchoice.moc"
