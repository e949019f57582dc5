// Several monitors on one X screen (RandR monitors): brivanto covers the one
// it is started from, follows its window to another, and outlives its
// monitor going away, always covering exactly one monitor and leaving the
// rest of the desktop as it was.

#include "e2esession.h"
#include "support.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

namespace {

using Monitors = QList<QRect>;

// Rectangles are x, y, width, height in desktop pixels, and a monitor's place in the list is the
// number the tests use for it. These two differ in nothing but x, so a window on the wrong one
// shows up purely by its offset.
const Monitors sideBySide = {{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}};
// Different sizes, the lower one not aligned with the upper one's left edge.
const Monitors stacked = {{0, 0, 1920, 1080}, {320, 1080, 1280, 1024}};
// The left monitor starts 420 down, (1920 - 1080) / 2, which centres it beside the 1920 high one.
// The desktop strips above and below it belong to no monitor.
const Monitors portrait = {{0, 420, 1920, 1080}, {1920, 0, 1080, 1920}};
// Each x is the sum of the widths before it: 1280, then 1280 + 1920 = 3200. The heights differ, so
// the desktop is 1080 high but the outer two end sooner.
const Monitors three = {{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}, {3200, 0, 1366, 768}};

// Starts the session on a desktop with these monitors; `monitor` is an index into the list. The
// start monitor has to be set before start() runs, and the result and `error` are those of
// start().
bool startOn(E2eSession &session, const Monitors &monitors, int monitor, bool windowManager, QString *error,
             bool rootMonitorListed = false)
{
    TestDesktop::Options options;
    options.monitors = monitors;
    options.rootMonitorListed = rootMonitorListed;
    options.windowManager = windowManager;
    session.setStartMonitor(monitor);
    return session.start(options, error);
}

// A plain move of the window, as without a window manager only a program can.
bool moveWindow(E2eSession &session, QPoint to, QString *error)
{
    // The search and the move are one xdotool command, so the move acts on the window just found.
    // The pattern is anchored at both ends to match the bare title, and `to` is in desktop
    // coordinates, not relative to a monitor.
    return session.desktop().run(QStringLiteral("xdotool"),
                                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                  QStringLiteral("^Brivanto$"), QStringLiteral("windowmove"),
                                  QString::number(to.x()), QString::number(to.y())},
                                 error);
}

// Red, marked, with the panel up and the pointer on the background; the
// panel's picture then.
QImage setRedState(E2eSession &session, QString *error)
{
    // Selects position 2 with a click, then takes the pointer off the panel, so that no hover ring
    // gets into the picture that samePanel() compares with later. Any failure returns a null
    // image, which is what callers test for.
    if (!session.click(session.layout().swatch(2).center(), 1, 1, error) || !session.move(session.backgroundSpot(), error))
        return {};
    *error = session.waitForPlaced({2, true});
    // waitForPlaced() returns an empty string when the screen matches, so `error` doubles as the
    // result here and is left empty on success.
    if (!error->isEmpty())
        return {};
    // Cropped to the panel, so the picture does not depend on which monitor the panel is on or on
    // the background around it.
    return session.grab().copy(session.layout().panel());
}

// The panel shows the same picture as before: swatch marks, custom swatch
// and all.
QString samePanel(E2eSession &session, const QImage &before)
{
    // The layout is asked for again instead of being kept from the first picture, because the
    // panel may by now be expected on another monitor. The comparison is exact, pixel by pixel,
    // and a differing screen is saved for the failure message.
    const Screenshot shot = session.grab();
    if (shot.copy(session.layout().panel()) == before)
        return {};
    return QStringLiteral("the panel differs from before: %1").arg(session.save(shot, QStringLiteral("panel")));
}

} // namespace

// Qt Test runs a slot once for each row of its _data partner, and mixedScales(), which has none, a
// single time. Every run builds its own E2eSession, so no row depends on what another left behind.
class TestMonitors : public QObject
{
    Q_OBJECT

private slots:
    void startsOnPointerMonitor_data();
    void startsOnPointerMonitor();
    void followsWindowToAnotherMonitor_data();
    void followsWindowToAnotherMonitor();
    void outlivesItsMonitor_data();
    void outlivesItsMonitor();
    void mixedScales();
    void chooserOnWindowMonitor_data();
    void chooserOnWindowMonitor();
};

void TestMonitors::startsOnPointerMonitor_data()
{
    // QFETCH looks columns up by these names and types, so a change here has to be made in the
    // test function too. The rows below stream their values in the order the columns are added.
    QTest::addColumn<Monitors>("monitors");
    QTest::addColumn<int>("pointerMonitor");
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<bool>("rootMonitorListed");
    QTest::newRow("side by side, pointer on the right") << sideBySide << 1 << false << false;
    QTest::newRow("side by side, pointer on the right, openbox") << sideBySide << 1 << true << false;
    QTest::newRow("stacked, pointer on the lower") << stacked << 1 << false << false;
    QTest::newRow("portrait, pointer on it") << portrait << 1 << false << false;
    QTest::newRow("three, pointer on the middle") << three << 1 << false << false;
    QTest::newRow("three, pointer on the right, openbox") << three << 2 << true << false;
    // The output's own monitor spans both and is listed too: passed over.
    QTest::newRow("root monitor listed, pointer on the left") << sideBySide << 0 << false << true;
    QTest::newRow("root monitor listed, pointer on the right, openbox") << sideBySide << 1 << true << true;
}

// Runs one program through a chain of inputs on the monitor it started on. Each expected state
// builds on the step before, so the steps cannot be reordered without working the states out
// again.
void TestMonitors::startsOnPointerMonitor()
{
    QFETCH(Monitors, monitors);
    QFETCH(int, pointerMonitor);
    QFETCH(bool, windowManager);
    QFETCH(bool, rootMonitorListed);
    E2eSession session;
    QString error;
    QVERIFY2(startOn(session, monitors, pointerMonitor, windowManager, &error, rootMonitorListed), qPrintable(error));
    QString wrong = session.waitForPlaced({0, true});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    struct Step
    {
        const char *name;
        std::function<bool(QString *)> act;
        ScreenState expected;
    };
    // `button` is captured by value because the parameter is gone when the inner function runs.
    // backgroundSpot() is called when the step runs, not when the table is built.
    const auto click = [&session](int button) {
        return [&session, button](QString *error) { return session.click(session.backgroundSpot(), button, 1, error); };
    };
    // The pointer is captured, not the text, so `keys` must outlive the table; string literals do.
    const auto key = [&session](const char *keys) {
        return [&session, keys](QString *error) { return session.key(QLatin1String(keys), error); };
    };
    // The states are position and panel visibility. From position 0, Right gives 1, the left click
    // goes back to 0 and the right click on to 1; hiding and showing the panel then leave it at 1.
    const Step steps[] = {
        {"Right arrow", key("Right"), {1, true}},
        {"left click on the background", click(1), {0, true}},
        {"right click on the background", click(3), {1, true}},
        {"middle click hides the panel", click(2), {1, false}},
        {"Enter shows it", key("Return"), {1, true}},
    };
    // The screen has to settle after each step before the next input goes out. A failed check
    // returns from the test, so the message names the first step that went wrong.
    for (const Step &step : steps) {
        QVERIFY2(step.act(&error), qPrintable(QStringLiteral("%1: %2").arg(step.name, error)));
        wrong = session.waitForPlaced(step.expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(step.name, wrong)));
    }
    wrong = session.quitWithEscape();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestMonitors::followsWindowToAnotherMonitor_data()
{
    QTest::addColumn<Monitors>("monitors");
    QTest::addColumn<bool>("windowManager");
    // The monitors to visit in turn, starting from monitor 0. In the openbox rows this must be the
    // order in which its key steps through them, as the key names no target; with two monitors the
    // second press leads back to 0.
    QTest::addColumn<QList<int>>("path");
    QTest::newRow("plain move, side by side") << sideBySide << false << QList<int>{1, 0};
    QTest::newRow("plain move, stacked") << stacked << false << QList<int>{1};
    QTest::newRow("openbox next monitor, side by side") << sideBySide << true << QList<int>{1, 0};
    QTest::newRow("openbox next monitor, three") << three << true << QList<int>{1, 2};
}

// Enter is pressed once at each stop, so visibility alternates. With the path 1, 0 the first move
// is made with the panel hidden and the second with it shown, which covers both cases.
void TestMonitors::followsWindowToAnotherMonitor()
{
    QFETCH(Monitors, monitors);
    QFETCH(bool, windowManager);
    QFETCH(QList<int>, path);
    E2eSession session;
    QString error;
    QVERIFY2(startOn(session, monitors, 0, windowManager, &error), qPrintable(error));
    const QImage panel = setRedState(session, &error);
    QVERIFY2(!panel.isNull(), qPrintable(error));
    // Hides the panel after its picture was taken, so the first move happens without it.
    QVERIFY2(session.key(QStringLiteral("Return"), &error), qPrintable(error));
    QString wrong = session.waitForPlaced({2, false});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // The test's own record of the expected state. The right click raises the position to 3 and
    // the left click returns it to 2, so each stop begins at 2.
    int position = 2;
    bool panelVisible = false;
    for (const int target : path) {
        const QString where = TestDesktop::monitorName(target);
        if (windowManager)
            QVERIFY2(session.key(TestDesktop::nextMonitorKey(), &error), qPrintable(error));
        else
            QVERIFY2(moveWindow(session, monitors[target].topLeft(), &error), qPrintable(error));
        // Must come before the wait, which would otherwise still look for the window on the
        // monitor it has left.
        session.expectMonitor(target);
        wrong = session.waitForPlaced({position, panelVisible});
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("moved to %1: %2").arg(where, wrong)));

        // The panel comes back as it was, centred there; keys and clicks act.
        QVERIFY2(session.key(QStringLiteral("Return"), &error), qPrintable(error));
        panelVisible = !panelVisible;
        wrong = session.waitForPlaced({position, panelVisible});
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("Enter on %1: %2").arg(where, wrong)));
        // After an Enter that hid the panel there is nothing to compare; on a path of two stops
        // the picture is checked at the first.
        if (panelVisible) {
            wrong = samePanel(session, panel);
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("on %1: %2").arg(where, wrong)));
        }
        QVERIFY2(session.click(session.backgroundSpot(), 3, 1, &error), qPrintable(error));
        wrong = session.waitForPlaced({++position, panelVisible});
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("right click on %1: %2").arg(where, wrong)));
        QVERIFY2(session.click(session.backgroundSpot(), 1, 1, &error), qPrintable(error));
        wrong = session.waitForPlaced({--position, panelVisible});
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("left click on %1: %2").arg(where, wrong)));
    }
    wrong = session.quitWithEscape();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestMonitors::outlivesItsMonitor_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<bool>("rootMonitorListed");
    QTest::newRow("no window manager") << false << false;
    QTest::newRow("openbox") << true << false;
    QTest::newRow("root monitor listed") << false << true;
}

// Starts on the right monitor and then removes it, with the panel hidden. Colour, position and the
// look of the panel must all survive on the monitor that is left.
void TestMonitors::outlivesItsMonitor()
{
    QFETCH(bool, windowManager);
    QFETCH(bool, rootMonitorListed);
    E2eSession session;
    QString error;
    QVERIFY2(startOn(session, sideBySide, 1, windowManager, &error, rootMonitorListed), qPrintable(error));
    const QImage panel = setRedState(session, &error);
    QVERIFY2(!panel.isNull(), qPrintable(error));
    QVERIFY2(session.key(QStringLiteral("Return"), &error), qPrintable(error));
    QString wrong = session.waitForPlaced({2, false});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QVERIFY2(session.desktop().removeMonitor(1, &error), qPrintable(error));
    session.expectMonitor(0);
    wrong = session.waitForPlaced({2, false});
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("after its monitor went: %1").arg(wrong)));
    QVERIFY2(session.app().isRunning(), qPrintable(session.diagnostics()));
    QVERIFY2(session.key(QStringLiteral("Return"), &error), qPrintable(error));
    wrong = session.waitForPlaced({2, true});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    wrong = samePanel(session, panel);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // A monitor that comes back elsewhere changes nothing.
    QVERIFY2(session.desktop().restoreMonitor(1, &error), qPrintable(error));
    // expectMonitor() is not called again, so the window must still be on monitor 0 although its
    // first monitor is back.
    wrong = session.waitFor(
        [&session](const Screenshot &shot) { return session.mismatch(shot, {2, true}); }, 0, 3);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("after a monitor came: %1").arg(wrong)));
    // From position 2 to 3: shows that the program still takes keys after both changes.
    QVERIFY2(session.key(QStringLiteral("Right"), &error), qPrintable(error));
    wrong = session.waitForPlaced({3, true});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    wrong = session.quitWithEscape();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestMonitors::mixedScales()
{
    // A 1x monitor beside a 2x one: each is covered whole and the pictures
    // are sharp at each one's own scale, also after a move between them.
    E2eSession session;
    QString error;
    // One scale per monitor in list order, set before the session starts. The program starts on
    // monitor 1, the 2x one, so the move below goes from 2x to 1x.
    session.setMonitorScales({1, 2});
    QVERIFY2(startOn(session, {{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}}, 1, false, &error), qPrintable(error));
    QString wrong = session.waitForPlaced({0, true});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    wrong = session.picturesSharp();
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("at 2x: ") + wrong));

    QVERIFY2(moveWindow(session, {0, 0}, &error), qPrintable(error));
    session.expectMonitor(0);
    wrong = session.waitForPlaced({0, true});
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("moved to 1x: ") + wrong));
    wrong = session.picturesSharp();
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("at 1x: ") + wrong));
    QVERIFY2(session.key(QStringLiteral("Right"), &error), qPrintable(error));
    wrong = session.waitForPlaced({1, true});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestMonitors::chooserOnWindowMonitor_data()
{
    QTest::addColumn<Monitors>("monitors");
    QTest::addColumn<int>("monitor");
    QTest::newRow("right of two") << sideBySide << 1;
    QTest::newRow("lower of stacked") << stacked << 1;
}

void TestMonitors::chooserOnWindowMonitor()
{
    // Without a window manager the dialog's frame is the window itself, so
    // its place can be checked to the pixel.
    QFETCH(Monitors, monitors);
    QFETCH(int, monitor);
    E2eSession session;
    QString error;
    QVERIFY2(startOn(session, monitors, monitor, false, &error), qPrintable(error));
    // The first press of the double click selects position 5 and the second opens the chooser,
    // which is why position 5 is expected after the cancel at the end.
    QVERIFY2(session.click(session.layout().swatch(5).center(), 1, 2, &error), qPrintable(error));

    QByteArray geometry;
    const QDeadlineTimer deadline(e2e::scaled(10000));
    // The command fails as long as no such window is visible, so failure just means another try,
    // and no error text is collected. Once it succeeds, `geometry` holds the output.
    while (!session.desktop().run(QStringLiteral("xdotool"),
                                  {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                   QStringLiteral("^Select Color$"), QStringLiteral("getwindowgeometry"),
                                   QStringLiteral("--shell")},
                                  nullptr, &geometry)) {
        QVERIFY2(!deadline.hasExpired(), "the colour chooser did not appear");
        QThread::msleep(100);
    }
    // The output has one NAME=number line per value. MultilineOption lets ^ and $ match at every
    // line; without it they would match just the ends of the whole text. A missing or negative
    // value gives 0.
    const auto value = [&geometry](const char *name) {
        const QRegularExpression line(QStringLiteral("^%1=(\\d+)$").arg(QLatin1String(name)),
                                      QRegularExpression::MultilineOption);
        return line.match(QString::fromLatin1(geometry)).captured(1).toInt();
    };
    const QRect dialog(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
    const QRect area = monitors[monitor];
    // Centred across, with a third of the spare height above. A 500 by 400 dialog on the right of
    // two belongs at x = 1920 + 1420 / 2 = 2630 and y = 680 / 3 = 226, as the integer division
    // drops the rest.
    QCOMPARE(dialog.topLeft(), QPoint(area.x() + (area.width() - dialog.width()) / 2,
                                      area.y() + (area.height() - dialog.height()) / 3));

    // Cancelled: the custom colour on the same monitor, the others untouched.
    QVERIFY2(session.key(QStringLiteral("Escape"), &error), qPrintable(error));
    const QString wrong = session.waitForPlaced({5, true});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// The test process gets a QCoreApplication and needs no display of its own; the screen belongs to
// the desktop that the session starts.
QTEST_GUILESS_MAIN(TestMonitors)
#include "tst_monitors.moc"
