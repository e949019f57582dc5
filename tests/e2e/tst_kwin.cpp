// brivanto on KDE Plasma's window manager: a headless KWin on one virtual
// output, with brivanto as a native Wayland client and as an X client of
// KWin's Xwayland, driven through KWin's fake input. Without a GPU KWin
// takes no screenshots, so what is checked here is what KWin knows of the
// window, what brivanto does on input and, for touch, its state as a screen
// reader reads it; the pixels are read where KWin draws into a window on an
// X server, the rest of the pictures on the other desktops.

#include "brivantoprocess.h"
#include "browserstandin.h"
#include "e2esession.h"
#include "kwindesktop.h"
#include "panellayout.h"
#include "screenreaderclient.h"
#include "steps.h"
#include "support.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QVersionNumber>

#include <algorithm>
#include <functional>
#include <optional>

using namespace e2e;

namespace {

const QSize Screen(1920, 1080);

// The window of process `pid` in KWin's list; empty while there is none.
QJsonObject windowOf(const QJsonArray &windows, qint64 pid)
{
    for (const QJsonValue &window : windows) {
        if (window.toObject().value(QLatin1String("pid")).toInteger() == pid)
            return window.toObject();
    }
    return {};
}

QString describe(const QJsonObject &window)
{
    return QString::fromUtf8(QJsonDocument(window).toJson(QJsonDocument::Compact));
}

} // namespace

class TestKwin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void coversTheOutput_data();
    void coversTheOutput();
    void keysAndButtons_data();
    void keysAndButtons();
    void touchAlone_data();
    void touchAlone();
    void everyPixelOutsideThePanel_data();
    void everyPixelOutsideThePanel();
    void panelAsPainted_data();
    void panelAsPainted();

private:
    void addPlatformRows();
    // Starts KWin and brivanto on it, with `extra` in its environment, and
    // waits until KWin shows brivanto's window active and full screen;
    // returns what KWin knows of the window.
    QJsonObject start(KwinDesktop &desktop, BrivantoProcess &app, QString *error,
                      const QProcessEnvironment &extra = {});
    QJsonObject waitForWindow(KwinDesktop &desktop, BrivantoProcess &app, QString *error);
    // The same on KWin windowed on an Xvfb, its output at `scale`, natively.
    void startWindowed(KwinDesktop &desktop, BrivantoProcess &app, qreal scale, QString *error,
                       const QProcessEnvironment &extra = {});
    // Waits until KWin shows colour `position`, with or without the panel,
    // and hands over a screenshot of it.
    QString waitForColor(KwinDesktop &desktop, const PanelLayout &layout, int position, bool panel, Screenshot *shown);
};

void TestKwin::initTestCase()
{
    if (!KwinDesktop::available())
        QSKIP("KWin, a D-Bus daemon or the fake-input sender is missing here");
}

void TestKwin::addPlatformRows()
{
    QTest::addColumn<bool>("x11");
    QTest::newRow("Wayland") << false;
    if (KwinDesktop::xwaylandAvailable())
        QTest::newRow("Xwayland") << true;
}

QJsonObject TestKwin::start(KwinDesktop &desktop, BrivantoProcess &app, QString *error,
                            const QProcessEnvironment &extra)
{
    QFETCH(bool, x11);
    if (!desktop.start({Screen}, error) || (x11 && !desktop.openX11(error)))
        return {};
    const QString browser = BrowserStandIn(desktop.homePath()).write(error);
    if (browser.isEmpty())
        return {};
    QProcessEnvironment environment = desktop.environment(x11);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), x11 ? QStringLiteral("xcb") : QStringLiteral("wayland"));
    environment.insert(QStringLiteral("BROWSER"), browser);
    environment.insert(extra);
    if (!app.start(environment, desktop.homePath(), error))
        return {};
    return waitForWindow(desktop, app, error);
}

QJsonObject TestKwin::waitForWindow(KwinDesktop &desktop, BrivantoProcess &app, QString *error)
{
    QJsonObject window;
    const QDeadlineTimer deadline(e2e::scaled(30000));
    while (!deadline.hasExpired()) {
        const std::optional<QJsonArray> windows = desktop.windows(error);
        if (!windows)
            return {};
        window = windowOf(*windows, app.pid());
        if (window.value(QLatin1String("fullScreen")).toBool() && window.value(QLatin1String("active")).toBool())
            return window;
        if (!app.isRunning()) {
            *error = QStringLiteral("brivanto ended: %1\n%2").arg(app.exitDescription(), app.errorOutput().right(3000));
            return {};
        }
        QThread::msleep(100);
    }
    *error = window.isEmpty() ? QStringLiteral("KWin never listed brivanto's window")
                              : QStringLiteral("the window never became active and full screen: %1").arg(describe(window));
    return window;
}

void TestKwin::coversTheOutput_data()
{
    addPlatformRows();
}

void TestKwin::coversTheOutput()
{
    // The window fills the whole output, as KWin itself sees it, and KWin
    // ties it to the desktop entry, so the task bar shows its name and icon.
    QFETCH(bool, x11);
    KwinDesktop desktop;
    BrivantoProcess app;
    QString error;
    const QJsonObject window = start(desktop, app, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const QRect geometry(window.value(QLatin1String("x")).toInt(), window.value(QLatin1String("y")).toInt(),
                         window.value(QLatin1String("width")).toInt(), window.value(QLatin1String("height")).toInt());
    QCOMPARE(geometry, QRect(QPoint(0, 0), Screen));
    const QFileInfo entry(QStringLiteral(BRIVANTO_DESKTOP_ENTRY));
    // KWin 5.27 leaves an X window's entry unnamed (seen); Plasma's task
    // manager there finds the entry by the window's class, checked below.
    if (!x11 || desktop.version() >= QVersionNumber(6, 0))
        QCOMPARE(window.value(QLatin1String("desktopFileName")).toString(), entry.completeBaseName());
    // An X window names its entry through its class, as StartupWMClass says.
    const QString expectedClass = x11 ? QSettings(entry.filePath(), QSettings::IniFormat)
                                            .value(QStringLiteral("Desktop Entry/StartupWMClass"))
                                            .toString()
                                      : entry.completeBaseName();
    QCOMPARE(window.value(QLatin1String("resourceClass")).toString(), expectedClass);
}

void TestKwin::keysAndButtons_data()
{
    addPlatformRows();
}

void TestKwin::keysAndButtons()
{
    // F1 opens the documentation and the logo the product page, each in a
    // browser that on Wayland may take the focus with a token of KWin's;
    // Escape ends the program at once, successfully.
    QFETCH(bool, x11);
    KwinDesktop desktop;
    BrivantoProcess app;
    QString error;
    start(desktop, app, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const BrowserStandIn browser(desktop.homePath());

    struct Step
    {
        const char *name;
        std::function<bool(QString *)> act;
        const char *page;
    };
    const Step steps[] = {
        {"F1", [&](QString *why) { return desktop.key(QStringLiteral("F1"), why); }, "/brivanto/doc.html"},
        {"click on the logo",
         [&](QString *why) { return desktop.click(PanelLayout(Screen).logo().center(), 1, why); },
         "/brivanto/index.html"},
    };
    int opened = 0;
    for (const Step &step : steps) {
        QVERIFY2(step.act(&error), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(step.name), error)));
        ++opened;
        // The browser stand-in runs on its own; give it time to write.
        QTRY_COMPARE_WITH_TIMEOUT(browser.activationTokens().size(), opened, e2e::scaled(5000));
        const QStringList pages = browser.openedPages();
        QVERIFY2(pages.size() == opened && pages.last().endsWith(QLatin1String(step.page)),
                 qPrintable(QStringLiteral("after %1: %2").arg(QLatin1String(step.name), pages.join(u' '))));
        const QString token = browser.activationTokens().last();
        if (!x11)
            QVERIFY2(token != QLatin1String("none") && !token.isEmpty(),
                     qPrintable(QStringLiteral("after %1 the browser got no token").arg(QLatin1String(step.name))));
    }

    QVERIFY2(desktop.key(QStringLiteral("Escape"), &error), qPrintable(error));
    QVERIFY2(app.waitForExit(e2e::scaled(5000)), "Escape did not end the program");
    QVERIFY2(app.exitedNormally() && app.exitCode() == 0,
             qPrintable(app.exitDescription() + QLatin1Char('\n') + app.errorOutput().right(3000)));
}

void TestKwin::touchAlone_data()
{
    addPlatformRows();
}

void TestKwin::touchAlone()
{
    // With nothing but KWin's touchscreen, from the start to the end. KWin
    // takes no screenshots here, so the state is read as a screen reader
    // reads it: the checked swatch names the colour shown, and the panel
    // is showing or not.
    const QString bus = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (bus.isEmpty())
        QSKIP("no session bus to reach the accessibility bus through: run this test under dbus-run-session");
    QProcessEnvironment accessible;
    accessible.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
    // As if a screen reader were running; the desktop's switch is not there.
    accessible.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    KwinDesktop desktop;
    BrivantoProcess app;
    QString error;
    start(desktop, app, &error, accessible);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QProcessEnvironment reader = QProcessEnvironment::systemEnvironment();
    reader.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
    // Until the state has been read the same twice in a row, so that a
    // gesture that also did a second command is caught; the colour chooser
    // open or not as well.
    const auto waitFor = [&](const ScreenState &want, int timeoutMs, bool chooser = false) -> QString {
        QString seen;
        int good = 0;
        const QDeadlineTimer deadline(timeoutMs);
        do {
            const QJsonValue tree = readScreenReader(reader, {QStringLiteral("tree"), QString::number(app.pid())}, &error);
            if (!error.isEmpty())
                return error;
            const QStringList checked = checkedSwatches(tree.toArray());
            const bool shown = findAccessible(tree.toArray(), QStringLiteral("Brivanto / Control Panel"))
                                   .value(QLatin1String("states"))
                                   .toArray()
                                   .contains(QStringLiteral("showing"));
            const QJsonArray nodes = tree.toArray();
            const bool dialog = std::any_of(nodes.begin(), nodes.end(), [](const QJsonValue &node) {
                return node[QLatin1String("role")] == QLatin1String("ROLE_DIALOG")
                       && node[QLatin1String("states")].toArray().contains(QStringLiteral("showing"));
            });
            good = checked == QStringList{SwatchNames.value(want.position)} && shown == want.panelVisible
                           && dialog == chooser
                       ? good + 1
                       : 0;
            if (good >= 2)
                return {};
            seen = QStringLiteral("%1 checked, panel %2, %3")
                       .arg(checked.isEmpty() ? QStringLiteral("nothing") : checked.join(u','),
                            shown ? QStringLiteral("showing") : QStringLiteral("not showing"),
                            dialog ? QStringLiteral("the chooser open") : QStringLiteral("no chooser"));
        } while (!deadline.hasExpired());
        return seen;
    };
    // brivanto joins the accessibility bus shortly after its window is up.
    QString wrong = waitFor({0, true}, e2e::scaled(20000));
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("at start: ") + wrong));

    const PanelLayout layout(Screen);
    for (const TouchStep &step : touchAloneSteps()) {
        QVERIFY2(desktop.touch(step.gesture(layout), &error),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(step.name), error)));
        wrong = waitFor(step.expected, e2e::scaled(10000));
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(step.name), wrong)));
    }
    // A real double tap on Custom still opens the chooser.
    QVERIFY2(desktop.touch(doubleTap(layout.swatch(5).center()), &error), qPrintable(error));
    wrong = waitFor({5, true}, e2e::scaled(10000), true);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("double tap on Custom: ") + wrong));
    QVERIFY2(desktop.key(QStringLiteral("Escape"), &error), qPrintable(error));
    wrong = waitFor({5, true}, e2e::scaled(10000));
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("Escape in the chooser: ") + wrong));

    QVERIFY2(desktop.touch(tapCommand(PanelLayout::Exit)(layout), &error), qPrintable(error));
    QVERIFY2(app.waitForExit(e2e::scaled(5000)), "a tap on Exit did not end the program");
    QVERIFY2(app.exitedNormally() && app.exitCode() == 0,
             qPrintable(app.exitDescription() + QLatin1Char('\n') + app.errorOutput().right(3000)));
}

void TestKwin::everyPixelOutsideThePanel_data()
{
    QTest::addColumn<qreal>("scale");
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0})
        QTest::addRow("%g", scale) << scale;
}

void TestKwin::everyPixelOutsideThePanel()
{
    // What KWin composited, with its output at the scale a user chose: every
    // pixel outside the panel shows each colour exactly, white and the
    // colours after it too, where an edge blended with what lies past a
    // scaled buffer would show; with the panel hidden, every pixel.
    QFETCH(qreal, scale);
    if (!qFuzzyCompare(scale, 1.0) && QStandardPaths::findExecutable(QStringLiteral("kscreen-doctor")).isEmpty())
        QSKIP("kscreen-doctor, which sets KWin's scale, is not installed here");
    KwinDesktop desktop;
    BrivantoProcess app;
    QString error;
    startWindowed(desktop, app, scale, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const PanelLayout layout(Screen, scale);
    // The panel's place and every pixel.
    const auto waitFor = [&](int position, bool panel) -> QString {
        const QColor want = E2eSession::sequenceColor(position);
        Screenshot shot;
        if (const QString wrong = waitForColor(desktop, layout, position, panel, &shot); !wrong.isEmpty())
            return wrong;
        if (panel) {
            // At the scale asked for: the panel is where its layout says.
            for (const QPoint &point : layout.panelGreySamples()) {
                if (shot.colorAt(point) != E2eSession::PanelGrey)
                    return QStringLiteral("no panel grey at (%1,%2): %3")
                        .arg(point.x())
                        .arg(point.y())
                        .arg(E2eSession::save(shot, QStringLiteral("panel")));
            }
            return E2eSession::backgroundExact(shot, layout, position);
        }
        QImage filled(shot.size(), QImage::Format_RGB32);
        filled.fill(want);
        const std::optional<QPoint> at = shot.firstDifference(filled, QRect());
        if (!at)
            return {};
        return QStringLiteral("(%1,%2) is %3: %4")
            .arg(at->x())
            .arg(at->y())
            .arg(Screenshot::describe(shot.colorAt(*at)), E2eSession::save(shot, QStringLiteral("hidden")));
    };
    for (int position = 0; position < E2eSession::PositionCount; ++position) {
        if (position > 0)
            QVERIFY2(desktop.key(QStringLiteral("Right"), &error), qPrintable(error));
        const QString wrong = waitFor(position, true);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("colour %1: %2").arg(position).arg(wrong)));
    }
    E2eSession::save(Screenshot(desktop.grab()), QStringLiteral("panel"));
    QVERIFY2(desktop.key(QStringLiteral("Return"), &error), qPrintable(error));
    for (int position = E2eSession::PositionCount - 1; position <= E2eSession::PositionCount + 1; ++position) {
        if (position >= E2eSession::PositionCount)
            QVERIFY2(desktop.key(QStringLiteral("Right"), &error), qPrintable(error));
        const QString wrong = waitFor(position, false);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("colour %1, panel hidden: %2").arg(position).arg(wrong)));
    }
}

void TestKwin::startWindowed(KwinDesktop &desktop, BrivantoProcess &app, qreal scale, QString *error,
                             const QProcessEnvironment &extra)
{
    if (!desktop.startWindowed(Screen, scale, error))
        return;
    QProcessEnvironment environment = desktop.environment(false);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(extra);
    if (app.start(environment, desktop.homePath(), error))
        waitForWindow(desktop, app, error);
}

QString TestKwin::waitForColor(KwinDesktop &desktop, const PanelLayout &layout, int position, bool panel,
                               Screenshot *shown)
{
    // Until a corner and the panel's middle show what is asked twice in a
    // row; then once more.
    const QColor want = E2eSession::sequenceColor(position);
    QString error;
    const QDeadlineTimer deadline(e2e::scaled(10000));
    for (int good = 0; good < 2;) {
        const Screenshot shot(desktop.grab(&error));
        if (shot.isNull())
            return error;
        const bool middle = (shot.colorAt(layout.panel().center()) == want) != panel;
        good = shot.colorAt({0, 0}) == want && middle ? good + 1 : 0;
        if (deadline.hasExpired())
            return QStringLiteral("never shown: %1").arg(E2eSession::save(shot, QStringLiteral("never")));
    }
    *shown = Screenshot(desktop.grab(&error));
    return shown->isNull() ? error : QString();
}

void TestKwin::panelAsPainted_data()
{
    QTest::addColumn<qreal>("scale");
    for (const qreal scale : {1.25, 1.5, 2.0})
        QTest::addRow("%g", scale) << scale;
}

void TestKwin::panelAsPainted()
{
    // The panel on the compositor's fill is a window of its own, padded to
    // whole device pixels: it looks as on the painted window.
    QFETCH(qreal, scale);
    if (QStandardPaths::findExecutable(QStringLiteral("kscreen-doctor")).isEmpty())
        QSKIP("kscreen-doctor, which sets KWin's scale, is not installed here");
    const PanelLayout layout(Screen, scale);
    QList<Screenshot> painted;
    for (const bool fill : {false, true}) {
        KwinDesktop desktop;
        BrivantoProcess app;
        QString error;
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("BRIVANTO_WAYLAND_FILL"), fill ? QStringLiteral("1") : QStringLiteral("0"));
        startWindowed(desktop, app, scale, &error, extra);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const int position : {0, 1}) {
            if (position == 1)
                QVERIFY2(desktop.key(QStringLiteral("Right"), &error), qPrintable(error));
            Screenshot shot;
            const QString wrong = waitForColor(desktop, layout, position, true, &shot);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            if (!fill) {
                painted << shot;
                continue;
            }
            if (QLibraryInfo::version() < QVersionNumber(6, 8)) {
                // Qt 6.4 draws at the next whole scale and KWin shrinks both
                // alike, the bevel's light line with the rest: the same
                // picture, pixel for pixel.
                const std::optional<QPoint> at = shot.firstDifference(painted[position].image(), QRect());
                QVERIFY2(!at, qPrintable(QStringLiteral("(%1,%2) differs: %3 and %4")
                                             .arg(at ? at->x() : 0)
                                             .arg(at ? at->y() : 0)
                                             .arg(E2eSession::save(shot, QStringLiteral("fill")),
                                                  E2eSession::save(painted[position], QStringLiteral("painted")))));
                continue;
            }
            const QString differs = E2eSession::panelDifference(shot, painted[position], layout, position);
            QVERIFY2(differs.isEmpty(), qPrintable(differs));
        }
    }
}

QTEST_GUILESS_MAIN(TestKwin)
#include "tst_kwin.moc"
