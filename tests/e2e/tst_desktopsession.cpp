// How brivanto meets the desktop session around it: the session bus, with
// and without one.

#include "brivantoprocess.h"
#include "support.h"
#include "testdesktop.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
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
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries << QStringLiteral("%1 (%2 bytes, %3)")
                       .arg(QDir(folder).relativeFilePath(info.filePath()))
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
}

// The bus daemons started for this desktop, as X11 autolaunch starts them:
// with its display or its home in their environment.
QList<qint64> busDaemonsOf(const TestDesktop &desktop)
{
    const QByteArray display = "DISPLAY=" + desktop.display().toLocal8Bit();
    const QByteArray home = "HOME=" + desktop.homePath().toLocal8Bit();
    QList<qint64> pids;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        QFile comm(QStringLiteral("/proc/%1/comm").arg(entry));
        if (!ok || !comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "dbus-daemon")
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(entry));
        if (!environ.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> variables = environ.readAll().split('\0');
        if (variables.contains(display) || variables.contains(home))
            pids << pid;
    }
    return pids;
}

// Whether a connection to the bus at `address` belongs to process `pid`.
bool busHasClient(const QString &address, qint64 pid)
{
    const QString name = QStringLiteral("probe-%1").arg(pid);
    bool found = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, name);
        const QStringList names = bus.isConnected() ? bus.interface()->registeredServiceNames().value() : QStringList();
        for (const QString &service : names) {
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
    if (shot.isNull())
        return false;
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

enum class Bus { None, Address, RuntimeFolder };

} // namespace

Q_DECLARE_METATYPE(Bus)

class TestDesktopSession : public QObject
{
    Q_OBJECT

private slots:
    void sessionBus_data();
    void sessionBus();
};

void TestDesktopSession::sessionBus_data()
{
    QTest::addColumn<Bus>("bus");
    QTest::newRow("no session bus") << Bus::None;
    QTest::newRow("private bus by address") << Bus::Address;
    // Where a user session runs its bus without announcing the address.
    QTest::newRow("private bus in the runtime folder") << Bus::RuntimeFolder;
}

void TestDesktopSession::sessionBus()
{
    QFETCH(Bus, bus);

    TestDesktop desktop;
    QString error;
    QVERIFY2(desktop.start({QSize(640, 480)}, &error), qPrintable(error));
    QProcessEnvironment environment = desktop.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    // The bus daemon keeps its own home and runtime folder and no display, so
    // that whatever it writes or starts is not taken for brivanto's.
    QTemporaryDir busHome;
    QProcess daemon;
    QString address;
    if (bus != Bus::None) {
        QProcessEnvironment daemonEnvironment = environment;
        daemonEnvironment.remove(QStringLiteral("DISPLAY"));
        daemonEnvironment.insert(QStringLiteral("HOME"), busHome.path());
        daemonEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), busHome.path());
        QStringList arguments{QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                              QStringLiteral("--print-address=1")};
        if (bus == Bus::RuntimeFolder) {
            arguments << QStringLiteral("--address=unix:path=%1/bus")
                             .arg(environment.value(QStringLiteral("XDG_RUNTIME_DIR")));
        }
        daemon.setProcessEnvironment(daemonEnvironment);
        e2e::tieToTestProcess(daemon);
        daemon.start(QStringLiteral("dbus-daemon"), arguments, QIODevice::ReadOnly);
        QVERIFY2(daemon.waitForStarted(e2e::scaled(10000)), qPrintable(daemon.errorString()));
        QDeadlineTimer deadline(e2e::scaled(10000));
        while (!daemon.canReadLine() && !deadline.hasExpired() && daemon.state() == QProcess::Running)
            daemon.waitForReadyRead(100);
        address = QString::fromLocal8Bit(daemon.readLine()).trimmed();
        QVERIFY2(!address.isEmpty(), "dbus-daemon gave no address");
        if (bus == Bus::Address)
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    }
    const auto stopDaemon = qScopeGuard([&daemon] { e2e::stopProcess(daemon); });

    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    const QStringList homeBefore = contents(desktop.homePath());
    const QStringList runtimeBefore = contents(runtime);
    const QList<qint64> daemonsBefore = busDaemonsOf(desktop);

    QTemporaryDir logs;
    BrivantoProcess app;
    QVERIFY2(app.start(environment, logs.path(), &error), qPrintable(error));
    QDeadlineTimer deadline(e2e::scaled(30000));
    while (!showsBlack(desktop)) {
        QVERIFY2(app.isRunning(), qPrintable(app.errorOutput()));
        QVERIFY2(!deadline.hasExpired(), "brivanto never showed its start picture");
        QThread::msleep(100);
    }

    if (bus != Bus::None) {
        deadline.setRemainingTime(e2e::scaled(10000));
        while (!busHasClient(address, app.pid())) {
            QVERIFY2(!deadline.hasExpired(), "brivanto never connected to the session bus");
            QThread::msleep(100);
        }
    }

    QVERIFY2(desktop.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")}, &error),
             qPrintable(error));
    QVERIFY2(app.waitForExit(e2e::scaled(10000)), "Escape did not end brivanto");
    QCOMPARE(app.exitDescription(), QStringLiteral("exit code 0"));

    QList<qint64> started = busDaemonsOf(desktop);
    for (qint64 pid : daemonsBefore)
        started.removeAll(pid);
    for (qint64 pid : std::as_const(started))
        ::kill(pid, SIGTERM);
    QVERIFY2(started.isEmpty(), "brivanto started a bus daemon");
    QCOMPARE(contents(desktop.homePath()), homeBefore);
    QCOMPARE(contents(runtime), runtimeBefore);
}

QTEST_GUILESS_MAIN(TestDesktopSession)
#include "tst_desktopsession.moc"
