// How brivanto meets the desktop session around it: the session bus, with
// and without one, and the desktop entry that the window belongs to.

#include "brivantoprocess.h"
#include "support.h"
#include "testdesktop.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

namespace {

// Every entry below `folder` with its size and time, so that a file written
// and removed again still shows in its folder's time.
QStringList contents(const QString &folder)
{
    QStringList entries;
    // Without Hidden and System the listing would leave out dot files, sockets and pipes, and a
    // stray bus socket is one of the things this has to notice.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries << QStringLiteral("%1 (%2 bytes, %3)")
                       .arg(QDir(folder).relativeFilePath(info.filePath()))
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    }
    // The iterator promises no order, and two listings are compared entry by entry, so they need a
    // fixed one.
    entries.sort();
    return entries;
}

// The bus daemons started for this desktop, as X11 autolaunch starts them:
// with its display or its home in their environment.
QList<qint64> busDaemonsOf(const TestDesktop &desktop)
{
    // Whole "NAME=value" strings are built because the list below is searched for equal entries:
    // DISPLAY=:9 then does not match a process with DISPLAY=:99.
    const QByteArray display = "DISPLAY=" + desktop.display().toLocal8Bit();
    const QByteArray home = "HOME=" + desktop.homePath().toLocal8Bit();
    QList<qint64> pids;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        // /proc also holds folders such as "self" and "sys" that are no processes; the failed
        // number conversion sorts them out before their comm file is opened.
        const qint64 pid = entry.toLongLong(&ok);
        QFile comm(QStringLiteral("/proc/%1/comm").arg(entry));
        if (!ok || !comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "dbus-daemon")
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(entry));
        // A process may have ended since the listing or belong to another user. Its environment
        // cannot be read then, and it is passed over.
        if (!environ.open(QIODevice::ReadOnly))
            continue;
        // The kernel separates the variables in environ with null bytes, not with line ends.
        const QList<QByteArray> variables = environ.readAll().split('\0');
        if (variables.contains(display) || variables.contains(home))
            pids << pid;
    }
    return pids;
}

// Whether a connection to the bus at `address` belongs to process `pid`.
bool busHasClient(const QString &address, qint64 pid)
{
    // Qt keeps connections by name, so the probe needs one of its own, such as "probe-4321", which
    // is given back at the end. Otherwise the next poll would get the old connection again.
    const QString name = QStringLiteral("probe-%1").arg(pid);
    bool found = false;
    {
        // The inner block ends the life of this handle before disconnectFromBus(), as Qt closes a
        // connection only when no object refers to it any more.
        QDBusConnection bus = QDBusConnection::connectToBus(address, name);
        const QStringList names = bus.isConnected() ? bus.interface()->registeredServiceNames().value() : QStringList();
        for (const QString &service : names) {
            // Each connection has one unique name, such as ":1.5", whatever other names it owns,
            // so these are enough to find the process. The probe's own connection is listed too,
            // but with the test's pid.
            if (service.startsWith(u':') && bus.interface()->servicePid(service).value() == pid)
                found = true;
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return found;
}

// The start picture: black in each corner (the root's weave never is, all over).
bool showsBlack(TestDesktop &desktop)
{
    const QImage shot = desktop.grab();
    // A failed grab counts as "not yet", so the caller's loop simply tries again.
    if (shot.isNull())
        return false;
    // The top left pixels of four blocks of 4 by 4. On a 640x480 screen the last one starts at
    // (636,476) and so ends exactly at the corner (639,479).
    for (const QPoint corner : {QPoint(0, 0), QPoint(shot.width() - 4, 0), QPoint(0, shot.height() - 4),
                                QPoint(shot.width() - 4, shot.height() - 4)}) {
        for (int dy = 0; dy < 4; ++dy) {
            for (int dx = 0; dx < 4; ++dx) {
                if (shot.pixel(corner + QPoint(dx, dy)) != qRgb(0, 0, 0))
                    return false;
            }
        }
    }
    return true;
}

// A key of the desktop entry's main group.
QString entryValue(const QString &key)
{
    // An entry that cannot be read gives the same empty result as a missing key, so callers have a
    // single failure to check for.
    QFile entry(QStringLiteral(BRIVANTO_DESKTOP_ENTRY));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool mainGroup = false;
    // The equals sign belongs to the prefix, so that asking for "Name" finds neither "Name[de]="
    // nor a longer key that begins the same way.
    const QString prefix = key + u'=';
    for (const QString &line : QString::fromUtf8(entry.readAll()).split(u'\n')) {
        // Any other group header switches the flag off again, so a key of the same name in an
        // action's group is not taken for the main one.
        if (line.startsWith(u'['))
            mainGroup = line == QLatin1String("[Desktop Entry]");
        else if (mainGroup && line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return {};
}

// Starts brivanto and waits for its start picture.
bool startApp(TestDesktop &desktop, BrivantoProcess &app, const QProcessEnvironment &environment,
              const QString &logFolder, QString *error)
{
    if (!app.start(environment, logFolder, error))
        return false;
    const QDeadlineTimer deadline(e2e::scaled(30000));
    while (!showsBlack(desktop)) {
        // Looking at the process as well ends the wait as soon as the program has died, instead of
        // after the whole deadline, and its error output goes into the message.
        if (!app.isRunning() || deadline.hasExpired()) {
            *error = QStringLiteral("brivanto never showed its start picture (%1): %2")
                         .arg(app.exitDescription(), app.errorOutput());
            return false;
        }
        QThread::msleep(100);
    }
    return true;
}

// Naming xcb keeps the program on the test's X server, where the screen grabs, xdotool and xprop
// can reach it, whatever platform the toolkit would have picked.
QProcessEnvironment appEnvironment(const TestDesktop &desktop)
{
    QProcessEnvironment environment = desktop.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

// Address passes the bus on in DBUS_SESSION_BUS_ADDRESS; RuntimeFolder sets no variable and only
// places the socket at "bus" in XDG_RUNTIME_DIR, where clients look by convention.
enum class Bus { None, Address, RuntimeFolder };

} // namespace

// Needed for Bus to serve as a test data column and in QFETCH; it has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Bus)

class TestDesktopSession : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first to fill the table, then runs the test of the same
    // name once for each row.
    void sessionBus_data();
    void sessionBus();
    void windowClassMatchesEntry();
    void startupNotificationEnds_data();
    void startupNotificationEnds();
};

void TestDesktopSession::sessionBus_data()
{
    QTest::addColumn<Bus>("bus");
    QTest::newRow("no session bus") << Bus::None;
    QTest::newRow("private bus by address") << Bus::Address;
    // Where a user session runs its bus without announcing the address.
    QTest::newRow("private bus in the runtime folder") << Bus::RuntimeFolder;
}

// Takes stock of the home, the runtime folder and the bus daemons, runs the program twice side by
// side, ends it and takes stock again: nothing may have changed.
void TestDesktopSession::sessionBus()
{
    QFETCH(Bus, bus);

    TestDesktop desktop;
    QString error;
    QVERIFY2(desktop.start({QSize(640, 480)}, &error), qPrintable(error));
    QProcessEnvironment environment = appEnvironment(desktop);
    // Without a UTF-8 locale newer toolkits say so on stderr.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));

    QTemporaryDir busHome;
    QProcess daemon;
    QString address;
    if (bus != Bus::None) {
        const QString listen = bus == Bus::RuntimeFolder
                                   ? QStringLiteral("unix:path=%1/bus").arg(environment.value(QStringLiteral("XDG_RUNTIME_DIR")))
                                   : QString();
        address = e2e::startSessionBus(daemon, busHome.path(), &error, listen);
        QVERIFY2(!address.isEmpty(), qPrintable(error));
        if (bus == Bus::Address)
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    }
    const auto stopDaemon = qScopeGuard([&daemon] { e2e::stopProcess(daemon); });

    // The stock is taken after the bus has started and before the program does, so the daemon's
    // own socket counts as already there and only later changes show.
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    const QStringList homeBefore = contents(desktop.homePath());
    const QStringList runtimeBefore = contents(runtime);
    const QList<qint64> daemonsBefore = busDaemonsOf(desktop);

    QTemporaryDir logs;
    BrivantoProcess app;
    QVERIFY2(startApp(desktop, app, environment, logs.path(), &error), qPrintable(error));

    if (bus != Bus::None) {
        const QDeadlineTimer deadline(e2e::scaled(10000));
        // The connection may come after the first picture, so it is polled for. The daemon is
        // asked at the address it was started with, not through the program's environment.
        while (!busHasClient(address, app.pid())) {
            QVERIFY2(!deadline.hasExpired(), "brivanto never connected to the session bus");
            QThread::msleep(100);
        }
    }

    // A second start hands over to the first and ends where a bus runs;
    // without one it runs beside it, as it always did.
    QTemporaryDir secondLogs;
    BrivantoProcess second;
    QVERIFY2(second.start(environment, secondLogs.path(), &error), qPrintable(error));
    if (bus != Bus::None) {
        QVERIFY2(second.waitForExit(e2e::scaled(20000)), "a second start did not end");
        QCOMPARE(second.exitDescription(), QStringLiteral("exit code 0"));
        QCOMPARE(second.errorOutput(), QString());
    } else {
        const QDeadlineTimer deadline(e2e::scaled(30000));
        while (!desktop.run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                       QStringLiteral("--pid"), QString::number(second.pid()),
                                                       QStringLiteral("--name"), QStringLiteral("^Brivanto$")})) {
            QVERIFY2(second.isRunning(), qPrintable(second.exitDescription()));
            QVERIFY2(!deadline.hasExpired(), "a second start without a bus showed no window");
            QThread::msleep(100);
        }
        // Stopped before the keys below are sent, since those are meant for the first program.
        second.stop();
    }

    // With the panel hidden brivanto looks for the desktop's idle
    // inhibition on the bus, where there is one.
    QVERIFY2(desktop.run(QStringLiteral("xdotool"),
                         {QStringLiteral("key"), QStringLiteral("Return"), QStringLiteral("Return"), QStringLiteral("Escape")},
                         &error),
             qPrintable(error));
    // The comparisons below wait for the end of the program, so that whatever it writes while
    // closing is included.
    QVERIFY2(app.waitForExit(e2e::scaled(10000)), "Escape did not end brivanto");
    QCOMPARE(app.exitDescription(), QStringLiteral("exit code 0"));
    QCOMPARE(app.errorOutput(), QString());

    // Only the newcomers remain: with 500 before and 500 and 812 now, 812 is left.
    QList<qint64> started = busDaemonsOf(desktop);
    for (qint64 pid : daemonsBefore)
        started.removeAll(pid);
    // Ended before the check, because a failing QVERIFY2 returns at once and would leave these
    // daemons running.
    for (qint64 pid : std::as_const(started))
        ::kill(pid, SIGTERM);
    QVERIFY2(started.isEmpty(), "brivanto started a bus daemon");
    // The entries carry times in milliseconds, so even a file rewritten with the same size makes
    // the lists differ.
    QCOMPARE(contents(desktop.homePath()), homeBefore);
    QCOMPARE(contents(runtime), runtimeBefore);
}

void TestDesktopSession::windowClassMatchesEntry()
{
    // Desktops that find a window's entry by its WM_CLASS look for the entry
    // whose StartupWMClass names the class.
    const QString entryClass = entryValue(QStringLiteral("StartupWMClass"));
    QVERIFY2(!entryClass.isEmpty(), "the desktop entry has no StartupWMClass");

    TestDesktop desktop;
    QString error;
    QVERIFY2(desktop.start({QSize(640, 480)}, &error), qPrintable(error));
    QTemporaryDir logs;
    BrivantoProcess app;
    QVERIFY2(startApp(desktop, app, appEnvironment(desktop), logs.path(), &error), qPrintable(error));

    QByteArray windows;
    // With --all a window has to match both the process and the exact title, which leaves out any
    // helper windows with other titles.
    QVERIFY2(desktop.run(QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"),
                          QString::number(app.pid()), QStringLiteral("--name"), QStringLiteral("^Brivanto$")},
                         &error, &windows),
             qPrintable(error));
    // xdotool prints one id to a line; skipping empty parts drops the piece after the last line
    // end. The count check also guarantees that first() below has an id to give.
    const QStringList ids = QString::fromLatin1(windows).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(ids.size(), 1);
    QByteArray property;
    QVERIFY2(desktop.run(QStringLiteral("xprop"), {QStringLiteral("-id"), ids.first(), QStringLiteral("WM_CLASS")},
                         &error, &property),
             qPrintable(error));
    // xprop prints the instance name first and the class second, as in WM_CLASS(STRING) = "app",
    // "App". The second capture is therefore the one compared with the entry.
    static const QRegularExpression wmClass(QStringLiteral("^WM_CLASS\\(STRING\\) = \"([^\"]*)\", \"([^\"]*)\"$"));
    const QRegularExpressionMatch match = wmClass.match(QString::fromLatin1(property).trimmed());
    QVERIFY2(match.hasMatch(), property.constData());
    QCOMPARE(match.captured(2), entryClass);
}

void TestDesktopSession::startupNotificationEnds_data()
{
    QTest::addColumn<bool>("secondStart");
    QTest::newRow("at the first frame") << false;
    // The first has come forward for it: the launcher stops waiting.
    QTest::newRow("handed over to the first") << true;
}

// Plays the launcher: a watcher listens on the display, the program is started with a startup id,
// and the end of exactly that startup has to be announced.
void TestDesktopSession::startupNotificationEnds()
{
    QFETCH(bool, secondStart);
    // The entry promises the launcher that the program ends the startup itself.
    QCOMPARE(entryValue(QStringLiteral("StartupNotify")), QStringLiteral("true"));

    TestDesktop desktop;
    QString error;
    QVERIFY2(desktop.start({QSize(640, 480)}, &error), qPrintable(error));

    // The watcher has to be listening before the program starts, as startup messages are broadcast
    // and not kept for latecomers.
    QProcess watch;
    watch.setProcessEnvironment(desktop.environment());
    e2e::tieToTestProcess(watch);
    watch.start(QStringLiteral(BRIVANTO_STARTUPWATCH), QStringList(), QIODevice::ReadOnly);
    const auto stopWatch = qScopeGuard([&watch] { e2e::stopProcess(watch); });
    QStringList messages;
    // Lines are gathered in the shared list across calls, so one that arrives while another is
    // awaited is not lost, and one already seen is found at once.
    const auto waitForMessage = [&watch, &messages](const QString &wanted) {
        const QDeadlineTimer deadline(e2e::scaled(10000));
        while (!messages.contains(wanted)) {
            if (deadline.hasExpired() || watch.state() == QProcess::NotRunning)
                return false;
            // No event loop runs here; this call is what fetches the watcher's output, and its 100
            // ms limit lets the deadline be checked in between.
            watch.waitForReadyRead(100);
            // Only complete lines are taken. Half a line stays in the buffer until the rest of it
            // has come.
            while (watch.canReadLine())
                messages << QString::fromLocal8Bit(watch.readLine()).trimmed();
        }
        return true;
    };
    QVERIFY2(waitForMessage(QStringLiteral("ready")), "the startup watcher did not start");

    // As a launcher passes it: a unique id that ends in the launch time.
    const QString id = QStringLiteral("brivanto-test-%1_TIME0").arg(QCoreApplication::applicationPid());
    QProcessEnvironment environment = appEnvironment(desktop);
    QTemporaryDir logs;
    QTemporaryDir busHome;
    QProcess daemon;
    // Declared before both program objects, so on any return they are destroyed first and the bus
    // is stopped after them.
    const auto stopDaemon = qScopeGuard([&daemon] { e2e::stopProcess(daemon); });
    BrivantoProcess first;
    if (secondStart) {
        const QString address = e2e::startSessionBus(daemon, busHome.path(), &error);
        QVERIFY2(!address.isEmpty(), qPrintable(error));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        QVERIFY2(startApp(desktop, first, environment, logs.path(), &error), qPrintable(error));
    }
    // Set only now, so the first program never gets the id and the awaited message cannot be owed
    // to its start.
    environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), id);
    QTemporaryDir appLogs;
    BrivantoProcess app;
    // Not startApp(): in the second row the first program already fills the screen with black, so
    // the start picture would prove nothing about this one.
    QVERIFY2(app.start(environment, appLogs.path(), &error), qPrintable(error));
    // For process 4321 the awaited line is "remove: ID=brivanto-test-4321_TIME0"; the end of some
    // other startup does not count.
    QVERIFY2(waitForMessage(QStringLiteral("remove: ID=%1").arg(id)),
             qPrintable(QStringLiteral("no end of the startup; messages seen: %1").arg(messages.join(u'|'))));
}

// The test opens no window itself; everything graphical runs in child processes, so a core
// application is enough.
QTEST_GUILESS_MAIN(TestDesktopSession)
#include "tst_desktopsession.moc"
