// What differs when brivanto runs as a native Wayland client, on a headless
// sway: the colour chooser's keyboard, the browser's activation, and the
// output it covers. Real input through virtual devices, judged by the pixels
// the compositor shows. The everyday behaviour runs here too, as the Wayland
// rows of the other end-to-end tests.

#include "e2esession.h"
#include "steps.h"
#include "support.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>

namespace {

// The app_id of the sway window of process `pid`; empty until it is mapped.
QString swayAppId(WaylandDesktop &desktop, qint64 pid)
{
    QByteArray tree;
    if (!desktop.swaymsg({QStringLiteral("-t"), QStringLiteral("get_tree")}, nullptr, &tree))
        return {};
    const std::function<QString(const QJsonObject &)> find = [&find, pid](const QJsonObject &node) -> QString {
        if (node.value(QLatin1String("pid")).toInteger() == pid)
            return node.value(QLatin1String("app_id")).toString();
        for (const char *children : {"nodes", "floating_nodes"}) {
            for (const QJsonValue &child : node.value(QLatin1String(children)).toArray()) {
                const QString id = find(child.toObject());
                if (!id.isEmpty())
                    return id;
            }
        }
        return {};
    };
    return find(QJsonDocument::fromJson(tree).object());
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT

private slots:
    void chooserTakesTheKeyboard_data();
    void chooserTakesTheKeyboard();
    void browserGetsAnActivationToken();
    void leavesOpenGlUnloaded();
    void coversTheFocusedOutput();
    void windowBelongsToEntry();
};

void TestWayland::chooserTakesTheKeyboard_data()
{
    QTest::addColumn<QString>("closingKey");
    QTest::newRow("Escape cancels") << QStringLiteral("Escape");
    QTest::newRow("Return confirms") << QStringLiteral("Return");
}

void TestWayland::chooserTakesTheKeyboard()
{
    // The chooser holds the keyboard from the moment it opens, with no click
    // into it, and the main window has it back once it closes.
    QFETCH(QString, closingKey);
    E2eSession session(E2eSession::Platform::Wayland);
    QString error;
    QVERIFY2(session.start({QSize(1920, 1080)}, &error), qPrintable(error));
    const PanelLayout &layout = session.layout();
    const QImage before = session.grab().copy(e2e::chooserArea(layout));

    for (int round = 1; round <= 2; ++round) {
        QVERIFY2(session.click(layout.swatch(5).center(), 1, 2, &error), qPrintable(error));
        QVERIFY2(session.move(layout.pointerRest(), &error), qPrintable(error));
        QString wrong = session.waitFor([&](const Screenshot &shot) -> QString {
            return shot.copy(e2e::chooserArea(layout)) != before ? QString() : QStringLiteral("no chooser");
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(wrong)));

        QVERIFY2(session.key(closingKey, &error), qPrintable(error));
        wrong = session.waitFor(ScreenState{5, true}, 0, 2);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("round %1, after %2: %3").arg(round).arg(closingKey, wrong)));
        QVERIFY2(session.app().isRunning(), qPrintable(session.diagnostics()));

        QVERIFY2(session.key(QStringLiteral("Right"), &error), qPrintable(error));
        wrong = session.waitFor(ScreenState{0, true}, 0, 2);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("round %1, keys after the chooser: %2").arg(round).arg(wrong)));
    }
}

void TestWayland::browserGetsAnActivationToken()
{
    // As a desktop launcher does: the opened program may take the focus
    // from the full-screen window only with a token from the compositor.
    // Two pages asked for at once each get a token of their own.
    E2eSession session(E2eSession::Platform::Wayland);
    QString error;
    QVERIFY2(session.start({QSize(1920, 1080)}, &error), qPrintable(error));
    QVERIFY2(session.key(QStringLiteral("F1 F1"), &error), qPrintable(error));
    QVERIFY2(session.click(session.layout().logo().center(), 1, 1, &error), qPrintable(error));
    const QDeadlineTimer deadline(e2e::scaled(5000));
    while (session.activationTokens().size() < 3 && !deadline.hasExpired())
        QThread::msleep(50);
    const QStringList tokens = session.activationTokens();
    QCOMPARE(session.openedPages().size(), 3);
    QCOMPARE(tokens.size(), 3);
    for (const QString &token : tokens)
        QVERIFY2(token != QLatin1String("none") && !token.isEmpty(), qPrintable(tokens.join(u' ')));
    QVERIFY2(QSet<QString>(tokens.cbegin(), tokens.cend()).size() == 3,
             qPrintable(QStringLiteral("a token serves one activation only: %1").arg(tokens.join(u' '))));
}

void TestWayland::leavesOpenGlUnloaded()
{
    // The toolkit would load EGL and a GL driver, tens of megabytes, only to
    // ask whether it could draw window frames; and the setting that stops it
    // must not reach the programs brivanto starts.
    E2eSession session(E2eSession::Platform::Wayland);
    QString error;
    QVERIFY2(session.start({QSize(1920, 1080)}, &error), qPrintable(error));
    QVERIFY2(session.key(QStringLiteral("Right F1"), &error), qPrintable(error));
    QTRY_COMPARE_WITH_TIMEOUT(session.openedPages().size(), 1, e2e::scaled(5000));
    const QString driver = session.app().openGlDriver();
    QVERIFY2(driver.isEmpty(), qPrintable(QStringLiteral("a GL driver is loaded: %1").arg(driver)));
    QTRY_VERIFY_WITH_TIMEOUT(!session.browserEnvironment().isEmpty(), e2e::scaled(5000));
    for (const QString &line : session.browserEnvironment())
        QVERIFY2(!line.startsWith(QLatin1String("QT_WAYLAND_DISABLE_WINDOWDECORATION=")), qPrintable(line));
}

void TestWayland::coversTheFocusedOutput()
{
    // The compositor puts a new full-screen window on the output the user
    // works on; brivanto must not insist on the first one.
    E2eSession session(E2eSession::Platform::Wayland);
    QString error;
    QVERIFY2(session.startDesktop({QSize(1920, 1080)}, &error), qPrintable(error));
    WaylandDesktop &desktop = session.wayland();
    const QString second = QStringLiteral("HEADLESS-2");
    QVERIFY2(desktop.swaymsg({QStringLiteral("create_output")}, &error), qPrintable(error));
    QVERIFY2(desktop.swaymsg({QStringLiteral("--"), QStringLiteral("output"), second, QStringLiteral("mode"), QStringLiteral("--custom"),
                              QStringLiteral("1920x1080@1000Hz"), QStringLiteral("position"), QStringLiteral("1920"),
                              QStringLiteral("0")},
                             &error),
             qPrintable(error));
    QVERIFY2(desktop.swaymsg({QStringLiteral("focus"), QStringLiteral("output"), second}, &error), qPrintable(error));
    // Focusing the output put the pointer in its middle; off the samples with it.
    const QPoint rest = session.layout().pointerRest();
    QVERIFY2(session.sender().send({QStringLiteral("extent 3840 1080"),
                                    QStringLiteral("move %1 %2").arg(1920 + rest.x()).arg(rest.y())},
                                   &error),
             qPrintable(error));
    const Screenshot firstBefore = session.grabOutput(WaylandDesktop::FirstOutput, &error);
    QVERIFY2(!firstBefore.isNull(), qPrintable(error));

    session.setWatchedOutput(second);
    QVERIFY2(session.startApp(&error), qPrintable(error));
    QVERIFY2(session.key(QStringLiteral("Right"), &error), qPrintable(error));
    const QString wrong = session.waitFor(ScreenState{1, true}, 0, 2);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    const Screenshot first = session.grabOutput(WaylandDesktop::FirstOutput, &error);
    QVERIFY2(first.image() == firstBefore.image(),
             qPrintable(QStringLiteral("the first output changed: %1").arg(session.save(first, QStringLiteral("first")))));
}

void TestWayland::windowBelongsToEntry()
{
    WaylandDesktop desktop;
    QString error;
    QVERIFY2(desktop.start({QSize(640, 480)}, &error), qPrintable(error));
    QProcessEnvironment environment = desktop.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    const QString token = QStringLiteral("brivanto-test-token");
    environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), token);
    // The client's side of the protocol, written to its error output.
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    QTemporaryDir logs;
    BrivantoProcess app;
    QVERIFY2(app.start(environment, logs.path(), &error), qPrintable(error));

    QString appId;
    const QDeadlineTimer deadline(e2e::scaled(30000));
    while ((appId = swayAppId(desktop, app.pid())).isEmpty()) {
        QVERIFY2(app.isRunning(), qPrintable(app.errorOutput().right(4000)));
        QVERIFY2(!deadline.hasExpired(), "brivanto's window never appeared in sway's tree");
        QThread::msleep(100);
    }
    QCOMPARE(appId + QStringLiteral(".desktop"), QFileInfo(QStringLiteral(BRIVANTO_DESKTOP_ENTRY)).fileName());

    // The launcher's token activates the window once it has a frame: before
    // that, a compositor may drop it and the launcher keeps its busy cursor.
    // libwayland 1.22 writes objects as interface@id, 1.23 as interface#id.
    const QRegularExpression activation(
        QStringLiteral("-> xdg_activation_v1[@#]\\d+\\.activate\\(\"%1\", wl_surface([@#]\\d+)\\)").arg(token));
    QRegularExpressionMatch activated;
    while (!(activated = activation.match(app.errorOutput())).hasMatch()) {
        QVERIFY2(!deadline.hasExpired(), "brivanto never activated its window with the launcher's token");
        QThread::msleep(100);
    }
    const QString log = app.errorOutput();
    const qsizetype firstFrame = log.indexOf(QStringLiteral("-> wl_surface%1.attach(wl_buffer").arg(activated.captured(1)));
    QVERIFY2(firstFrame >= 0 && firstFrame < activated.capturedStart(),
             "the token was spent before the window's first frame");
}

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
