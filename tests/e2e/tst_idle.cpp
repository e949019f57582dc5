// The desktop's idleness while brivanto shows a test colour: held off while
// the colour fills the screen alone, left to the desktop's own rules with
// the panel up, with the window minimised, and once the program is gone,
// however it ended. Each desktop is watched through its own interfaces: the
// X server's screen saver state; swayidle, which follows the idle protocols
// of sway and KWin; and for what GNOME Shell and KWin hand on over the bus,
// a stand-in for the service that takes it in a full session.

#include "brivantoprocess.h"
#include "e2esession.h"
#include "kwindesktop.h"
#include "support.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDeadlineTimer>
#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <csignal>
#include <functional>
#include <optional>

namespace {

// Idle timeout of the desktops here; the colour is shown alone for three.
constexpr int TimeoutSeconds = 2;
constexpr int HeldMs = (3 * TimeoutSeconds + 1) * 1000;

// A process that reports what it observes, one line each, as it happens.
class Observer
{
public:
    ~Observer() { e2e::stopProcess(m_process); }

    // Its error output goes to `errorLog`.
    bool start(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
               const QString &errorLog, QString *error)
    {
        m_process.setProcessEnvironment(environment);
        m_process.setStandardErrorFile(errorLog);
        e2e::tieToTestProcess(m_process);
        m_process.start(program, arguments, QIODevice::ReadOnly);
        if (!m_process.waitForStarted(e2e::scaled(10000))) {
            *error = QStringLiteral("cannot start %1: %2").arg(program, m_process.errorString());
            return false;
        }
        return true;
    }

    // Everything reported so far; the next report's index is its size.
    QStringList lines()
    {
        m_process.waitForReadyRead(0);
        while (m_process.canReadLine())
            m_lines << QString::fromUtf8(m_process.readLine()).trimmed();
        return m_lines;
    }

    // Waits for `line` to be reported at `from` or later; false when it is
    // not within the time.
    bool waitFor(const QString &line, qsizetype from, int timeoutMs)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!lines().mid(from).contains(line)) {
            if (deadline.hasExpired())
                return false;
            m_process.waitForReadyRead(100);
        }
        return true;
    }

    // What was reported from `from` on, for failure messages.
    QString since(qsizetype from) { return lines().mid(from).join(QLatin1String(", ")); }

private:
    QProcess m_process;
    QStringList m_lines;
};

// swayidle, which speaks each compositor's idle protocol, printing "idle"
// when the seat has been idle for the timeout and "resume" on the next input.
// Its complaints about the missing system bus go to a log in `folder`.
bool startIdleClient(Observer &observer, const QProcessEnvironment &environment, const QString &folder,
                     QString *error)
{
    const QString timeout = QString::number(TimeoutSeconds);
    return observer.start(e2e::findTool(QStringLiteral("swayidle")),
                          {QStringLiteral("timeout"), timeout, QStringLiteral("echo idle"), QStringLiteral("resume"),
                           QStringLiteral("echo resume")},
                          environment, QDir(folder).filePath(QStringLiteral("swayidle.log")), error);
}

// Waits until KWin lists a window of `app` as the active one.
bool waitForActiveWindow(KwinDesktop &desktop, BrivantoProcess &app, QString *error)
{
    const QDeadlineTimer deadline(e2e::scaled(30000));
    while (app.isRunning() && !deadline.hasExpired()) {
        const std::optional<QJsonArray> windows = desktop.windows(error);
        if (!windows)
            return false;
        for (const QJsonValue &window : *windows) {
            if (window[QLatin1String("pid")].toInteger() == app.pid() && window[QLatin1String("active")].toBool())
                return true;
        }
        QThread::msleep(100);
    }
    *error = QStringLiteral("brivanto's window never became active (%1): %2")
                 .arg(app.exitDescription(), app.errorOutput().right(3000));
    return false;
}

// Starts KWin, and brivanto on it natively or through Xwayland, and waits
// for its window to be the active one.
bool startOnKwin(KwinDesktop &desktop, BrivantoProcess &app, bool x11, QString *error)
{
    if (!desktop.start({QSize(1280, 720)}, error) || (x11 && !desktop.openX11(error)))
        return false;
    QProcessEnvironment environment = desktop.environment(x11);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), x11 ? QStringLiteral("xcb") : QStringLiteral("wayland"));
    return app.start(environment, desktop.homePath(), error) && waitForActiveWindow(desktop, app, error);
}

// Stands in for the service a desktop hands idle inhibitions on to, which
// its headless test session runs without. Records "inhibit" and "uninhibit",
// and "gone" when a caller leaves the bus still holding one, as the service
// then ends it.
class InhibitionStandIn : public QObject, protected QDBusContext
{
    Q_OBJECT

public:
    bool registerOn(QDBusConnection bus, const QString &service, const QString &path, QString *error)
    {
        m_watcher.setConnection(bus);
        m_watcher.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        connect(&m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString &caller) {
            if (m_holders.key(caller))
                m_requests << QStringLiteral("gone");
        });
        if (!bus.registerObject(path, this, QDBusConnection::ExportAllSlots) || !bus.registerService(service)) {
            *error = QStringLiteral("cannot stand in for %1: %2").arg(service, bus.lastError().message());
            return false;
        }
        return true;
    }

    // Waits for `request` at `from` or later in the record, serving the bus.
    bool waitFor(const QString &request, qsizetype from)
    {
        const QDeadlineTimer deadline(e2e::scaled(10000));
        while (!m_requests.mid(from).contains(request) && !deadline.hasExpired())
            QTest::qWait(50);
        return m_requests.mid(from).contains(request);
    }

    QStringList requests() const { return m_requests; }

protected:
    bool holding() const { return !m_holders.isEmpty(); }

    uint inhibit()
    {
        m_requests << QStringLiteral("inhibit");
        m_holders.insert(++m_lastCookie, message().service());
        m_watcher.addWatchedService(message().service());
        return m_lastCookie;
    }

    void release(uint cookie)
    {
        if (m_holders.remove(cookie))
            m_requests << QStringLiteral("uninhibit");
    }

private:
    QDBusServiceWatcher m_watcher;
    QStringList m_requests;
    QHash<uint, QString> m_holders;
    uint m_lastCookie = 0;
};

// GNOME's settings daemon's proxy, which hands inhibitions on to the session
// manager: GNOME Shell asks it for its Wayland clients' inhibitors, and X
// clients ask it themselves.
class ScreenSaverStandIn : public InhibitionStandIn
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public slots:
    uint Inhibit(const QString &, const QString &) { return inhibit(); }
    void UnInhibit(uint cookie) { release(cookie); }
};

// Plasma's power management, which dims and switches the screen off: KWin's
// screen locker hands it the inhibitions X clients ask of it.
class PolicyAgentStandIn : public InhibitionStandIn
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.Solid.PowerManagement.PolicyAgent")

public slots:
    uint AddInhibition(uint, const QString &, const QString &) { return inhibit(); }
    void ReleaseInhibition(uint cookie) { release(cookie); }
    // The screen locker asks before it locks.
    bool HasInhibition(uint) { return holding(); }
};

} // namespace

class TestIdle : public QObject
{
    Q_OBJECT

private slots:
    void x11ScreenSaver();
    void x11SessionBus();
    void swayIdle();
    void kwinIdle();
    void kwinXwaylandInhibition();
    void gnomeInhibition_data();
    void gnomeInhibition();

private:
    // With the stand-in on the desktop's bus: inhibited while hidden, not
    // with the panel up, and no longer once Escape ended the program.
    void inhibitionScenario(const std::function<bool(const QString &, QString *)> &key, BrivantoProcess &app,
                            InhibitionStandIn &standIn);
    // On a Wayland compositor with an idle client: held while hidden, idle
    // with the panel up, held again, idle after Escape ends the program.
    void waylandScenario(const std::function<bool(const QString &, QString *)> &key, BrivantoProcess &app,
                         const QProcessEnvironment &environment, const QString &folder);
};

void TestIdle::x11ScreenSaver()
{
    // A window manager, so the window can be minimised as a user would.
    E2eSession session;
    QString error;
    TestDesktop::Options options{QSize(1280, 720)};
    options.windowManager = true;
    QVERIFY2(session.start(options, &error), qPrintable(error));
    TestDesktop &desktop = session.desktop();
    // Set once the colour is shown alone, so the saver never covers the
    // start picture.
    QVERIFY2(session.key(QStringLiteral("Return"), &error), qPrintable(error));
    Observer saver;
    QVERIFY2(saver.start(QStringLiteral(BRIVANTO_SCREENSAVERWATCH), {QString::number(TimeoutSeconds)},
                         desktop.environment(), QDir(desktop.homePath()).filePath(QStringLiteral("saver.log")), &error),
             qPrintable(error));

    QVERIFY2(saver.waitFor(QStringLiteral("off"), 0, e2e::scaled(10000)), qPrintable(saver.since(0)));
    QVERIFY2(!saver.waitFor(QStringLiteral("on"), 0, HeldMs), "the screen saver came on with the colour shown alone");

    qsizetype mark = saver.lines().size();
    QVERIFY2(session.key(QStringLiteral("Return"), &error), qPrintable(error));
    QVERIFY2(saver.waitFor(QStringLiteral("on"), mark, e2e::scaled(20000)),
             qPrintable(QStringLiteral("the screen saver stayed off with the panel up: %1").arg(saver.since(mark))));

    // Hidden again (the key is input, so the saver goes off), then minimised.
    mark = saver.lines().size();
    QVERIFY2(session.key(QStringLiteral("Return"), &error), qPrintable(error));
    QVERIFY2(saver.waitFor(QStringLiteral("off"), mark, e2e::scaled(10000)), qPrintable(saver.since(mark)));
    // The toolkit's own unmapped windows bear the title too.
    QByteArray found;
    QVERIFY2(desktop.run(QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                          QStringLiteral("^Brivanto$")},
                         &error, &found),
             qPrintable(error));
    const QString window = QString::fromLatin1(found).split(u'\n').first().trimmed();
    mark = saver.lines().size();
    QVERIFY2(desktop.run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), window}, &error),
             qPrintable(error));
    QVERIFY2(saver.waitFor(QStringLiteral("on"), mark, e2e::scaled(20000)),
             qPrintable(QStringLiteral("the screen saver stayed off with the window minimised: %1").arg(saver.since(mark))));

    // Back, active, the colour alone again: held until the program is killed.
    mark = saver.lines().size();
    QVERIFY2(desktop.run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window},
                         &error),
             qPrintable(error));
    QVERIFY2(session.move(session.backgroundSpot(), &error), qPrintable(error));
    QVERIFY2(saver.waitFor(QStringLiteral("off"), mark, e2e::scaled(10000)), qPrintable(saver.since(mark)));
    mark = saver.lines().size();
    QVERIFY2(!saver.waitFor(QStringLiteral("on"), mark, HeldMs),
             "the screen saver came on with the window active again");
    ::kill(pid_t(session.app().pid()), SIGKILL);
    QVERIFY2(saver.waitFor(QStringLiteral("on"), mark, e2e::scaled(20000)),
             qPrintable(QStringLiteral("the screen saver stayed off after the program was killed: %1").arg(saver.since(mark))));
}

void TestIdle::x11SessionBus()
{
    // X11 desktops that decide idleness themselves (Plasma, Xfce, GNOME on
    // Xorg) hear of it over their session bus; here the test's own, where
    // the stand-in answers as such a desktop does.
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (address.isEmpty())
        QSKIP("no session bus: run under dbus-run-session");
    ScreenSaverStandIn screenSaver;
    QString error;
    QVERIFY2(screenSaver.registerOn(QDBusConnection::sessionBus(), QStringLiteral("org.freedesktop.ScreenSaver"),
                                    QStringLiteral("/org/freedesktop/ScreenSaver"), &error),
             qPrintable(error));
    E2eSession session;
    session.setAppVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    QVERIFY2(session.start({QSize(640, 480)}, &error), qPrintable(error));
    inhibitionScenario([&session](const QString &keys, QString *error) { return session.key(keys, error); },
                       session.app(), screenSaver);
}

void TestIdle::waylandScenario(const std::function<bool(const QString &, QString *)> &key, BrivantoProcess &app,
                                      const QProcessEnvironment &environment, const QString &folder)
{
    QString error;
    QVERIFY2(key(QStringLiteral("Return"), &error), qPrintable(error));
    Observer idle;
    QVERIFY2(startIdleClient(idle, environment, folder, &error), qPrintable(error));
    QVERIFY2(!idle.waitFor(QStringLiteral("idle"), 0, HeldMs),
             qPrintable(QStringLiteral("idle with the colour shown alone: %1").arg(idle.since(0))));

    qsizetype mark = idle.lines().size();
    QVERIFY2(key(QStringLiteral("Return"), &error), qPrintable(error));
    QVERIFY2(idle.waitFor(QStringLiteral("idle"), mark, e2e::scaled(20000)),
             qPrintable(QStringLiteral("never idle with the panel up: %1").arg(idle.since(mark))));

    mark = idle.lines().size();
    QVERIFY2(key(QStringLiteral("Return"), &error), qPrintable(error));
    QVERIFY2(idle.waitFor(QStringLiteral("resume"), mark, e2e::scaled(10000)), qPrintable(idle.since(mark)));
    QVERIFY2(!idle.waitFor(QStringLiteral("idle"), mark, HeldMs),
             qPrintable(QStringLiteral("idle with the colour alone again: %1").arg(idle.since(mark))));

    mark = idle.lines().size();
    QVERIFY2(key(QStringLiteral("Escape"), &error), qPrintable(error));
    QVERIFY2(app.waitForExit(e2e::scaled(5000)), "Escape did not end the program");
    QVERIFY2(idle.waitFor(QStringLiteral("idle"), mark, e2e::scaled(20000)),
             qPrintable(QStringLiteral("never idle after the program ended: %1").arg(idle.since(mark))));
}

void TestIdle::swayIdle()
{
    if (!E2eSession::waylandBuilt() || QStandardPaths::findExecutable(QStringLiteral("swayidle")).isEmpty())
        QSKIP("the Wayland input sender or swayidle is missing here");
    E2eSession session(E2eSession::Platform::Wayland);
    QString error;
    QVERIFY2(session.start({QSize(1280, 720)}, &error), qPrintable(error));
    waylandScenario([&session](const QString &keys, QString *error) { return session.key(keys, error); },
                    session.app(), session.wayland().environment(), session.homePath());
}

void TestIdle::inhibitionScenario(const std::function<bool(const QString &, QString *)> &key, BrivantoProcess &app,
                                  InhibitionStandIn &standIn)
{
    QString error;
    const QString inhibit = QStringLiteral("inhibit");
    const auto seen = [&standIn] { return standIn.requests().join(QLatin1String(", ")); };
    QVERIFY2(key(QStringLiteral("Return"), &error), qPrintable(error));
    QVERIFY2(standIn.waitFor(inhibit, 0), qPrintable(QStringLiteral("not inhibited with the colour alone: %1").arg(seen())));
    qsizetype mark = standIn.requests().size();
    QVERIFY2(key(QStringLiteral("Return"), &error), qPrintable(error));
    QVERIFY2(standIn.waitFor(QStringLiteral("uninhibit"), mark),
             qPrintable(QStringLiteral("still inhibited with the panel up: %1").arg(seen())));
    mark = standIn.requests().size();
    QVERIFY2(key(QStringLiteral("Return"), &error), qPrintable(error));
    QVERIFY2(standIn.waitFor(inhibit, mark), qPrintable(QStringLiteral("not inhibited again: %1").arg(seen())));

    mark = standIn.requests().size();
    QVERIFY2(key(QStringLiteral("Escape"), &error), qPrintable(error));
    QVERIFY2(app.waitForExit(e2e::scaled(5000)), "Escape did not end the program");
    QVERIFY2(standIn.waitFor(QStringLiteral("uninhibit"), mark) || standIn.requests().mid(mark).contains(QStringLiteral("gone")),
             qPrintable(QStringLiteral("still inhibited after the program ended: %1").arg(seen())));
}

void TestIdle::kwinIdle()
{
    // KWin's idle notification, which swayidle follows there, is what Plasma
    // dims and locks by.
    if (!KwinDesktop::available() || QStandardPaths::findExecutable(QStringLiteral("swayidle")).isEmpty())
        QSKIP("KWin, a D-Bus daemon, the fake-input sender or swayidle is missing here");
    KwinDesktop desktop;
    BrivantoProcess app;
    QString error;
    QVERIFY2(startOnKwin(desktop, app, false, &error), qPrintable(error));
    waylandScenario([&desktop](const QString &keys, QString *error) { return desktop.key(keys, error); }, app,
                    desktop.environment(false), desktop.homePath());
}

void TestIdle::kwinXwaylandInhibition()
{
    // An X client's inhibition goes over the bus: KWin's idle notification
    // does not hear of it, the power management that dims does.
    if (!KwinDesktop::available() || !KwinDesktop::xwaylandAvailable())
        QSKIP("KWin, a D-Bus daemon, the fake-input sender or Xwayland is missing here");
    KwinDesktop desktop;
    BrivantoProcess app;
    QString error;
    QVERIFY2(startOnKwin(desktop, app, true, &error), qPrintable(error));
    const QString connection = QStringLiteral("power-management-stand-in");
    const auto disconnect = qScopeGuard([&connection] { QDBusConnection::disconnectFromBus(connection); });
    PolicyAgentStandIn powerManagement;
    QVERIFY2(powerManagement.registerOn(
                 QDBusConnection::connectToBus(desktop.environment(false).value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")),
                                               connection),
                 QStringLiteral("org.kde.Solid.PowerManagement.PolicyAgent"),
                 QStringLiteral("/org/kde/Solid/PowerManagement/PolicyAgent"), &error),
             qPrintable(error));
    inhibitionScenario([&desktop](const QString &keys, QString *error) { return desktop.key(keys, error); }, app,
                       powerManagement);
}

void TestIdle::gnomeInhibition_data()
{
    QTest::addColumn<E2eSession::Platform>("platform");
    QTest::newRow("Wayland") << E2eSession::Platform::Gnome;
    QTest::newRow("Xwayland") << E2eSession::Platform::GnomeX11;
}

void TestIdle::gnomeInhibition()
{
    // GNOME's session manager marks the session idle, and so dims and locks,
    // unless an inhibition reaches it.
    if (!GnomeDesktop::available())
        QSKIP("GNOME Shell, Xwayland or PipeWire is not installed here");
    QFETCH(E2eSession::Platform, platform);
    E2eSession session(platform);
    QString error;
    QVERIFY2(session.start({QSize(1280, 720)}, &error), qPrintable(error));
    const QString connection = QStringLiteral("screen-saver-stand-in");
    const auto disconnect = qScopeGuard([&connection] { QDBusConnection::disconnectFromBus(connection); });
    ScreenSaverStandIn proxy;
    QVERIFY2(proxy.registerOn(QDBusConnection::connectToBus(
                                  session.gnome().environment(false).value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")),
                                  connection),
                              QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
                              &error),
             qPrintable(error));
    inhibitionScenario([&session](const QString &keys, QString *error) { return session.key(keys, error); },
                       session.app(), proxy);
}

QTEST_GUILESS_MAIN(TestIdle)
#include "tst_idle.moc"
