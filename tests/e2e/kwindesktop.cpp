/*
 * Runs a private KWin with a session bus of its own as child processes, and lets a test drive it.
 * Both ways of starting meet in startKwin(), which brings up the bus, then KWin, then the input
 * sender; each step leaves behind the address, connection name or socket path that later calls
 * need. Keys, clicks and touches go to the sender as lines of text. Window queries go out as a
 * KWin script over D-Bus and come back through KWin's log file. For X clients openX11() has to
 * follow the start, as it finds the display that environment(true) and click() use.
 */
#include "kwindesktop.h"

#include "support.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

const QString KwinService = QStringLiteral("org.kde.KWin");

// KWin 5.27's binary carries file capabilities (cap_sys_resource) to raise
// its own limits; where the capability bounding set lacks one (a container)
// the kernel refuses to run it at all (EPERM). A copy has none and runs
// as any program does, without the raised limits a test does not need.
QString runnableKwin(const QString &folder, QString *error)
{
    // With no buffer and size 0, getxattr() only asks how long the attribute is. A negative answer
    // means there is none to be read, and the installed program is used as it is.
    const QString installed = e2e::findTool(QStringLiteral("kwin_wayland"));
    if (::getxattr(QFile::encodeName(installed).constData(), "security.capability", nullptr, 0) < 0)
        return installed;
    const QString copy = QDir(folder).filePath(QStringLiteral("kwin_wayland"));
    // QFile::copy() refuses to overwrite, so a copy left by an earlier start in the same folder
    // has to be accepted, not made again.
    if (!QFile::exists(copy) && !QFile::copy(installed, copy)) {
        *error = QStringLiteral("cannot copy %1 to %2").arg(installed, copy);
        return {};
    }
    return copy;
}

} // namespace

bool KwinDesktop::available()
{
    // Without a sender program waitUntilReady() could not succeed, so an empty path already counts
    // as not available.
    if (QLatin1String(BRIVANTO_KWINSEND).isEmpty())
        return false;
    for (const char *tool : {"kwin_wayland", "dbus-daemon"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    }
    return true;
}

// What the X side needs beyond available(): openX11() runs xhost to let root in, and click() asks
// xdotool where Xwayland's pointer is.
bool KwinDesktop::xwaylandAvailable()
{
    for (const char *tool : {"Xwayland", "xhost", "xdotool"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    }
    return true;
}

KwinDesktop::~KwinDesktop()
{
    // A start that fails returns at once and leaves running what it had started, so this call also
    // ends a half-started desktop.
    stop();
}

void KwinDesktop::stop()
{
    // Clients go before what they are connected to: the input sender, then this process's bus
    // connection, KWin, and the bus. m_x comes last because a KWin from startWindowed() shows its
    // output on that display.
    m_input.stop();
    if (!m_connectionName.isEmpty()) {
        // Qt keeps connections in a table by name for the whole process, so this one would outlive
        // the object. Clearing the name lets a second stop() skip the step.
        QDBusConnection::disconnectFromBus(m_connectionName);
        m_connectionName.clear();
    }
    e2e::stopProcess(m_kwin);
    e2e::stopProcess(m_bus);
    m_x.stop();
    // These files hold this test's own pid, which stays alive after KWin is gone. Left behind,
    // they would keep their display numbers taken for as long as the test runs.
    for (const QString &lock : std::as_const(m_reservedLocks))
        QFile::remove(lock);
    m_reservedLocks.clear();
}

bool KwinDesktop::start(const TestDesktop::Options &options, QString *error)
{
    // Only the screen size is taken from the options. The --xwayland switch is what gives
    // openX11() a display to find; startWindowed() does not pass it.
    return startKwin(options.screen, {QStringLiteral("--virtual"), QStringLiteral("--xwayland")}, error);
}

// The order is fixed: KWin needs m_x's display on its command line, and setScale() needs the bus
// connection and socket that startKwin() leaves. A scale of 1.0 skips the KScreen steps
// altogether.
bool KwinDesktop::startWindowed(const QSize &screen, qreal scale, QString *error)
{
    TestDesktop::Options options;
    options.screen = screen;
    return m_x.start(options, error)
           && startKwin(screen, {QStringLiteral("--x11-display"), m_x.display()}, error)
           && (qFuzzyCompare(scale, 1.0) || setScale(scale, error));
}

QImage KwinDesktop::grab(QString *error)
{
    // The picture is taken from m_x, which only startWindowed() starts, so a desktop from start()
    // has nothing to grab here.
    return m_x.grab(error);
}

bool KwinDesktop::setScale(qreal scale, QString *error)
{
    // As KWin's own user on its bus and socket, as a session's display
    // settings do it. kscreen-doctor (6.3) reads the setup in process, but
    // there loses the output before changing it ("Cannot find output"), so
    // the change goes through KScreen's backend service, started here as
    // this bus starts none; it serves one client and ends.
    QProcessEnvironment environment = m_kwinEnvironment;
    // m_kwinEnvironment was saved before KWin had a socket, so the socket is added here, by its
    // full path.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("KSCREEN_BACKEND"), QStringLiteral("KWayland"));
    const auto doctor = [](const QProcessEnvironment &environment, const QStringList &arguments, QString *why,
                           QByteArray *output) {
        // unprivilegedCommand() gives one list with the program at its head, while runTool() takes
        // program and arguments apart; hence takeFirst().
        QStringList command =
            e2e::unprivilegedCommand(QStringList{e2e::findTool(QStringLiteral("kscreen-doctor"))} + arguments);
        const QString program = command.takeFirst();
        return e2e::runTool(environment, program, command, why, output);
    };
    const auto firstOutput = [&](QString *why) -> QJsonObject {
        QByteArray listing;
        if (!doctor(environment, {QStringLiteral("--json")}, why, &listing))
            return {};
        // Each step of this chain gives an empty value when its input is missing or is not JSON,
        // so the single check for an empty object below covers every kind of bad listing.
        const QJsonObject output =
            QJsonDocument::fromJson(listing).object().value(QLatin1String("outputs")).toArray().first().toObject();
        if (output.isEmpty())
            *why = QStringLiteral("kscreen-doctor listed no output: %1").arg(QString::fromLocal8Bit(listing));
        return output;
    };
    const QString name = firstOutput(error).value(QLatin1String("name")).toString();
    if (name.isEmpty())
        return false;

    // A D-Bus service file has the INI form, with the program on the Exec line of its [D-BUS
    // Service] section. Reading it there saves knowing the path, which differs between
    // distributions.
    QSettings service(QStringLiteral("/usr/share/dbus-1/services/org.kde.kscreen.service"), QSettings::IniFormat);
    const QString launcher = service.value(QStringLiteral("D-BUS Service/Exec")).toString();
    QProcess backend;
    if (launcher.isEmpty()
        || !e2e::startUnprivileged(backend, {launcher}, environment, m_kwinFolder.path(),
                                   QDir(m_home.path()).filePath(QStringLiteral("kscreen.log")), error))
        return false;
    const QDeadlineTimer deadline(e2e::scaled(10000));
    // Asked on the private bus, through the connection waitUntilReady() opened. A backend that has
    // exited ends the wait early instead of using up the whole deadline.
    while (!QDBusConnection(m_connectionName).interface()->isServiceRegistered(QStringLiteral("org.kde.KScreen"))) {
        if (deadline.hasExpired() || backend.state() != QProcess::Running) {
            e2e::stopProcess(backend);
            *error = QStringLiteral("KScreen's backend %1 did not come up").arg(launcher);
            return false;
        }
        QThread::msleep(50);
    }
    QProcessEnvironment outside = environment;
    // Only the change itself goes to the backend service. Both calls of firstOutput() use the
    // environment without this setting, so the second still works after the backend has been
    // stopped.
    outside.insert(QStringLiteral("KSCREEN_BACKEND_INPROCESS"), QStringLiteral("0"));
    QByteArray said;
    // For an output named Virtual-1 and a scale of 1.5 the argument reads
    // output.Virtual-1.scale.1.5.
    const bool set = doctor(outside, {QStringLiteral("output.%1.scale.%2").arg(name).arg(scale)}, error, &said);
    e2e::stopProcess(backend);
    const QJsonObject output = set ? firstOutput(error) : QJsonObject();
    if (output.isEmpty())
        return false;
    // That the tool ended well does not prove the change, so the scale is read back and compared.
    // What the tool said goes into the error, as it may tell why.
    if (!qFuzzyCompare(output.value(QLatin1String("scale")).toDouble(), scale)) {
        *error = QStringLiteral("KWin's output %1 kept scale %2: %3\n%4")
                     .arg(name)
                     .arg(output.value(QLatin1String("scale")).toDouble())
                     .arg(QString::fromLocal8Bit(said), log());
        return false;
    }
    return true;
}

bool KwinDesktop::startKwin(const QSize &screen, const QStringList &backend, QString *error)
{
    if (!m_home.isValid() || !m_runtime.isValid() || !m_kwinFolder.isValid()) {
        *error = QStringLiteral("cannot create temporary folders");
        return false;
    }
    m_screenSize = screen;
    const QDir folder(m_kwinFolder.path());
    if (!e2e::makeCompositorFolder(folder.path(), error))
        return false;
    // KWin puts Xwayland's socket there but does not make the folder.
    if (::geteuid() == 0 && !QFile::exists(QStringLiteral("/tmp/.X11-unix"))) {
        // Mode 01777 is that of /tmp: any user may add a socket, but only its owner may remove it.
        // It is set in a separate chmod() because the umask cuts down the mode a new folder gets.
        QDir().mkpath(QStringLiteral("/tmp/.X11-unix"));
        ::chmod("/tmp/.X11-unix", 01777);
    }
    // The socket has a fixed path in KWin's folder, so the bus address is known before the daemon
    // runs and need not be read from its output.
    const QString busSocket = folder.filePath(QStringLiteral("bus"));
    if (!e2e::writeFile(folder.filePath(QStringLiteral("bus.conf")), e2e::openBusConfig("session", busSocket), error))
        return false;
    m_busAddress = QStringLiteral("unix:path=") + busSocket;

    // KWin's folder serves as both its home and its runtime folder, which is why waitUntilReady()
    // looks for the Wayland socket there.
    QProcessEnvironment environment = e2e::privateEnvironment(folder.path(), folder.path());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    // Lets the input sender use fake input, which KWin otherwise keeps for
    // KDE's own remote-input services.
    environment.insert(QStringLiteral("KWIN_WAYLAND_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
    // Scripts report through print(), which KWin logs only with this on.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("js.debug=true"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // Saved before DISPLAY is added below, so the tools setScale() and openX11() start from this
    // copy do not get m_x's display from that step.
    m_kwinEnvironment = environment;

    if (!startProcess(m_bus,
                      {e2e::findTool(QStringLiteral("dbus-daemon")), QStringLiteral("--nofork"),
                       QStringLiteral("--config-file=") + folder.filePath(QStringLiteral("bus.conf"))},
                      environment, QStringLiteral("bus"), error))
        return false;
    const QDeadlineTimer busDeadline(e2e::scaled(10000));
    // KWin and the connection in waitUntilReady() both need a bus that listens already, so the
    // start waits for its socket file, and gives up early if the daemon dies.
    while (!QFile::exists(busSocket)) {
        if (busDeadline.hasExpired() || m_bus.state() != QProcess::Running) {
            *error = QStringLiteral("the session bus did not come up");
            return false;
        }
        QThread::msleep(20);
    }
    // Has to happen before KWin starts, because KWin chooses its display number while starting.
    reserveForeignDisplays();
    if (!m_x.display().isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), m_x.display());
    // Kept in a member so that version() asks the very program that runs here, be it the installed
    // one or the copy.
    m_program = runnableKwin(folder.path(), error);
    return !m_program.isEmpty()
           && startProcess(m_kwin,
                           QStringList{m_program, QStringLiteral("--width"), QString::number(screen.width()),
                                       QStringLiteral("--height"), QString::number(screen.height())}
                               + backend,
                           environment, QStringLiteral("kwin"), error)
           && waitUntilReady(error);
}

void KwinDesktop::reserveForeignDisplays()
{
    // KWin picks the first display whose lock file in /tmp is free, but does
    // not look whether another /tmp's server holds its abstract socket (a
    // chroot shares the host's), which X clients then reach instead. A lock
    // file with a live pid keeps it from those numbers.
    QFile sockets(QStringLiteral("/proc/net/unix"));
    // Without this list nothing is reserved, and the start goes on all the same.
    if (!sockets.open(QIODevice::ReadOnly))
        return;
    const QString listing = QString::fromLatin1(sockets.readAll());
    // The kernel lists abstract sockets with a leading @, which tells them from socket files of
    // the same path. A line ending in @/tmp/.X11-unix/X0 captures 0 and so leads to /tmp/.X0-lock.
    static const QRegularExpression abstractX(QStringLiteral("@/tmp/\\.X11-unix/X(\\d+)"));
    for (auto it = abstractX.globalMatch(listing); it.hasNext();) {
        const QString lock = QStringLiteral("/tmp/.X%1-lock").arg(it.next().captured(1));
        // A lock file that exists already keeps KWin off that number. It is not added to the list,
        // so stop() will not delete another server's file.
        if (QFile::exists(lock) || m_reservedLocks.contains(lock))
            continue;
        QString ignored;
        // X lock files hold the pid right-aligned in ten characters and a newline: 1234 becomes
        // six spaces and 1234. It is this test's pid, not KWin's, so openX11() cannot take a
        // reserved number for KWin's display. A failed write only leaves that number unreserved.
        if (e2e::writeFile(lock, QStringLiteral("%1\n").arg(::getpid(), 10).toLatin1(), &ignored))
            m_reservedLocks << lock;
    }
}

bool KwinDesktop::startProcess(QProcess &process, const QStringList &command, const QProcessEnvironment &environment,
                               const QString &logName, QString *error)
{
    // The name matters for KWin itself: log() and windows() read kwin.log in this folder, so it
    // has to be started with the log name "kwin".
    return e2e::startUnprivileged(process, command, environment, m_kwinFolder.path(),
                                  QDir(m_home.path()).filePath(logName + QStringLiteral(".log")), error);
}

bool KwinDesktop::waitUntilReady(QString *error)
{
    // The object's address keeps the names of several desktops in one process apart.
    m_connectionName = QStringLiteral("brivanto-kwin-%1").arg(quintptr(this));
    QDBusConnection bus = QDBusConnection::connectToBus(m_busAddress, m_connectionName);
    const QString socket = QDir(m_kwinFolder.path()).filePath(QStringLiteral("wayland-0"));
    const QDeadlineTimer deadline(e2e::scaled(30000));
    // The scripting interface is among the last things KWin sets up.
    while (!QFile::exists(socket) || !callKwin(QStringLiteral("/Scripting"), QStringLiteral("org.freedesktop.DBus.Peer"),
                                               QStringLiteral("Ping"), {}, nullptr, nullptr)) {
        // Until KWin is up a failing Ping is expected, so its error is dropped. The wait ends
        // early when KWin has exited or the bus connection is lost, since neither comes back.
        if (deadline.hasExpired() || m_kwin.state() != QProcess::Running || !bus.isConnected()) {
            *error = QStringLiteral("KWin did not come up: %1").arg(log());
            return false;
        }
        QThread::msleep(50);
    }
    // Set before the sender starts, because environment() hands this path to it as
    // WAYLAND_DISPLAY.
    m_socket = socket;
    // Before any client binds the seat, so that it has a keyboard and a
    // pointer. As KWin's own user: KWin 5.27 offers fake input only to a
    // client whose program it can read (/proc/PID/exe), here its own user's.
    if (m_input.start(environment(false), error, QStringLiteral(BRIVANTO_KWINSEND), true))
        return true;
    *error += QStringLiteral(" (KWin offers it only to a program it can read, here %1)")
                  .arg(e2e::reachableByUnprivileged(QStringLiteral(BRIVANTO_KWINSEND)));
    return false;
}

bool KwinDesktop::callKwin(const QString &path, const QString &interface, const QString &method,
                           const QVariantList &arguments, QVariantList *answer, QString *error)
{
    // Blocks until KWin answers or the time is up. Both answer and error may be null, and answer
    // is left untouched when the call fails.
    QDBusMessage call = QDBusMessage::createMethodCall(KwinService, path, interface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection(m_connectionName).call(call, QDBus::Block, e2e::scaled(10000));
    // A refusal by KWin, a service that is not there and a timeout all arrive as an error message
    // instead of a reply, so one check covers them.
    if (reply.type() != QDBusMessage::ReplyMessage) {
        if (error)
            *error = QStringLiteral("%1.%2: %3").arg(interface, method, reply.errorMessage());
        return false;
    }
    if (answer)
        *answer = reply.arguments();
    return true;
}

bool KwinDesktop::openX11(QString *error)
{
    // KWin's Xwayland display is the one whose lock file holds KWin's pid.
    m_xDisplay.clear();
    const QDir tmp(QStringLiteral("/tmp"));
    static const QRegularExpression lockName(QStringLiteral("^\\.X(\\d+)-lock$"));
    // QDir::Hidden is needed because the names begin with a dot. The wildcard also lets through
    // names without a number, which the expression then rejects; .X1-lock gives :1.
    for (const QString &name : tmp.entryList({QStringLiteral(".X*-lock")}, QDir::Files | QDir::Hidden)) {
        QFile lock(tmp.filePath(name));
        const QRegularExpressionMatch number = lockName.match(name);
        // The file's padding and newline are trimmed before the pid is compared. This relies on
        // KWin being the very process m_kwin started, not a child of it.
        if (number.hasMatch() && lock.open(QIODevice::ReadOnly)
            && lock.readAll().trimmed().toLongLong() == m_kwin.processId())
            m_xDisplay = QStringLiteral(":") + number.captured(1);
    }
    if (m_xDisplay.isEmpty()) {
        *error = QStringLiteral("KWin made no Xwayland display: %1").arg(log());
        return false;
    }
    // Any other user runs KWin under the same account as the test, so Xwayland lets its clients in
    // already.
    if (::geteuid() != 0)
        return true;
    // KWin's Xwayland lets in only KWin's own user; the first connection
    // starts it.
    QProcessEnvironment environment = m_kwinEnvironment;
    environment.insert(QStringLiteral("DISPLAY"), m_xDisplay);
    const passwd *user = ::getpwuid(::geteuid());
    const QString name = user ? QString::fromLocal8Bit(user->pw_name) : QStringLiteral("root");
    // The entry +si:localuser:root admits a local user by name. It has to be added by KWin's user,
    // the one already let in, hence the unprivileged command.
    QStringList command = e2e::unprivilegedCommand({e2e::findTool(QStringLiteral("xhost")), QStringLiteral("+si:localuser:") + name});
    const QString program = command.takeFirst();
    if (!e2e::runTool(environment, program, command, error)) {
        *error += QStringLiteral("\n") + log();
        return false;
    }
    return true;
}

QProcessEnvironment KwinDesktop::environment(bool x11) const
{
    QProcessEnvironment environment = e2e::privateEnvironment(m_home.path(), m_runtime.path());
    // A full path: the client's runtime folder is its own, not KWin's.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
    // Empty until openX11() has succeeded. WAYLAND_DISPLAY stays set beside it, so an X client has
    // both.
    if (x11)
        environment.insert(QStringLiteral("DISPLAY"), m_xDisplay);
    return environment;
}

bool KwinDesktop::key(const QString &keys, QString *error)
{
    QStringList commands;
    // "Right ctrl+q" becomes the two commands "key Right" and "key ctrl+q"; doubled spaces add no
    // empty command.
    for (const QString &key : keys.split(u' ', Qt::SkipEmptyParts))
        commands << QStringLiteral("key ") + key;
    return m_input.send(commands, error);
}

// The pointer goes to a neighbouring pixel first, so that the second move is a real motion even if
// it was at the target already. A click at 100,50 moves to 99,50 and then 100,50; at x = 0 the
// neighbour is 1, which stays on the screen.
bool KwinDesktop::click(QPoint at, int button, QString *error)
{
    // As a hand moves before it clicks, so the window has the pointer first.
    if (!m_input.send({QStringLiteral("move %1 %2").arg(at.x() + (at.x() > 0 ? -1 : 1)).arg(at.y()),
                       QStringLiteral("move %1 %2").arg(at.x()).arg(at.y())},
                      error))
        return false;
    // Xwayland is a client of KWin's like any other: KWin having handled the
    // motion does not mean that Xwayland has moved its pointer, and a press
    // before that lands where the pointer was.
    if (!m_xDisplay.isEmpty()) {
        // xdotool prints "x:10 y:20 screen:0 ...". The space at the end keeps a wanted y of 2 from
        // matching 20.
        const QByteArray wanted = QStringLiteral("x:%1 y:%2 ").arg(at.x()).arg(at.y()).toLatin1();
        const QDeadlineTimer deadline(e2e::scaled(5000));
        // Two clocks run here: the deadline ends the whole wait, while this shorter one says when
        // to send the motion again.
        QDeadlineTimer again(e2e::scaled(500));
        QByteArray location;
        // A run of xdotool that fails counts like a wrong position and is tried again until the
        // deadline.
        while (!e2e::runTool(environment(true), QStringLiteral("xdotool"), {QStringLiteral("getmouselocation")}, nullptr,
                             &location)
               || !location.startsWith(wanted)) {
            if (deadline.hasExpired()) {
                if (error)
                    *error = QStringLiteral("Xwayland's pointer stayed at %1").arg(QString::fromLatin1(location.trimmed()));
                return false;
            }
            // Now and then the motion never reaches Xwayland at all.
            if (again.hasExpired()) {
                if (!m_input.send(QStringLiteral("move %1 %2").arg(at.x()).arg(at.y()), error))
                    return false;
                again.setRemainingTime(e2e::scaled(500));
            }
            QThread::msleep(20);
        }
    }
    return m_input.send(QStringLiteral("button %1").arg(button), error);
}

bool KwinDesktop::touch(const e2e::Gesture &gesture, QString *error)
{
    // Indexed by touch.kind, so the order of the words has to follow that enum.
    static const char *const phases[] = {"down", "move", "up"};
    return e2e::playGesture(
        gesture,
        [this](const e2e::Gesture &changes, QString *why) {
            // Changes handed over together are sent together, one line for each finger: "touch
            // down 0 100 200" with a position, "touch up 0" without.
            QStringList commands;
            for (const e2e::Touch &touch : changes) {
                QString command = QStringLiteral("touch %1 %2").arg(QLatin1String(phases[touch.kind])).arg(touch.slot);
                if (touch.kind != e2e::Touch::Up)
                    command += QStringLiteral(" %1 %2").arg(touch.at.x()).arg(touch.at.y());
                commands << command;
            }
            return m_input.send(commands, why);
        },
        error);
}

// An empty array means that KWin reported no windows; nullopt means that no report came, and the
// error says why.
std::optional<QJsonArray> KwinDesktop::windows(QString *error)
{
    QString ignored;
    QString &why = error ? *error : ignored;
    // Each script has a name of its own, which marks its line in the log.
    const QString name = QStringLiteral("brivanto-windows-%1").arg(++m_scripts);
    // The script prints its name, a space and the list as JSON. JSON.stringify() escapes line
    // breaks inside window properties, so the report stays on one line of the log.
    const QByteArray script =
        // windowList() from KWin 6, clientList() in 5.27.
        "const windows = (workspace.windowList ? workspace.windowList() : workspace.clientList()).map(w => ({\n"
        "    pid: w.pid, resourceClass: w.resourceClass, desktopFileName: w.desktopFileName,\n"
        "    fullScreen: w.fullScreen, active: w.active, output: w.output ? w.output.name : '',\n"
        "    x: w.frameGeometry.x, y: w.frameGeometry.y,\n"
        "    width: w.frameGeometry.width, height: w.frameGeometry.height}));\n"
        "print('"
        + name.toLatin1() + " ' + JSON.stringify(windows));\n";
    const QString path = QDir(m_kwinFolder.path()).filePath(name + QStringLiteral(".js"));
    if (!e2e::writeFile(path, script, &why))
        return std::nullopt;
    QVariantList answer;
    if (!callKwin(QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"), QStringLiteral("loadScript"),
                  {path, name}, &answer, &why))
        return std::nullopt;
    // loadScript only registers the script and returns its number; run starts it. Both object
    // paths are tried, and only the second failure is kept, as the first is normal on 5.27.
    const int id = answer.value(0).toInt();
    // KWin 6 puts the script at /Scripting/ScriptN, 5.27 at /N.
    const bool ran = callKwin(QStringLiteral("/Scripting/Script%1").arg(id), QStringLiteral("org.kde.kwin.Script"),
                              QStringLiteral("run"), {}, nullptr, nullptr)
                     || callKwin(QStringLiteral("/%1").arg(id), QStringLiteral("org.kde.kwin.Script"),
                                 QStringLiteral("run"), {}, nullptr, &why);
    QJsonArray windows;
    bool reported = false;
    // Qt's log puts the category js before the message. The space at the end tells script 1 from
    // script 12.
    const QByteArray marker = "js: " + name.toLatin1() + ' ';
    const QDeadlineTimer deadline(e2e::scaled(10000));
    while (ran && !reported && !deadline.hasExpired()) {
        QFile file(QDir(m_home.path()).filePath(QStringLiteral("kwin.log")));
        file.open(QIODevice::ReadOnly);
        const QByteArray text = file.readAll();
        const qsizetype at = text.indexOf(marker);
        // The line counts only once its newline is there, as KWin may still be writing it and half
        // a list would not parse.
        const qsizetype end = at >= 0 ? text.indexOf('\n', at) : -1;
        if (end >= 0) {
            // Takes what lies between marker and newline: with the marker at 100, 23 bytes long,
            // and the newline at 200, that is 77 bytes from 123.
            windows = QJsonDocument::fromJson(text.mid(at + marker.size(), end - at - marker.size())).array();
            reported = true;
        } else {
            QThread::msleep(20);
        }
    }
    // Done whether or not the script reported, so that scripts do not pile up in KWin. A failure
    // here does not change the result.
    callKwin(QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"), QStringLiteral("unloadScript"),
             {name}, nullptr, nullptr);
    QFile::remove(path);
    if (!reported) {
        // If the script did not run, the error from callKwin() is already in place and must not be
        // overwritten.
        if (ran)
            why = QStringLiteral("KWin's script never reported: %1").arg(log());
        return std::nullopt;
    }
    return windows;
}

QVersionNumber KwinDesktop::version() const
{
    // "kwin 5.27.5"
    QByteArray said;
    if (m_program.isEmpty()
        || !e2e::runTool(QProcessEnvironment::systemEnvironment(), m_program, {QStringLiteral("--version")}, nullptr,
                         &said))
        return {};
    // Everything after the first space is taken and its newline trimmed, which leaves 5.27.5.
    // Before a start has chosen the program the version is null.
    return QVersionNumber::fromString(QString::fromLatin1(said).section(u' ', 1).trimmed());
}

QString KwinDesktop::log() const
{
    QFile file(QDir(m_home.path()).filePath(QStringLiteral("kwin.log")));
    file.open(QIODevice::ReadOnly);
    // Only the last 3000 bytes, so that an error message shows how KWin ended without carrying its
    // whole log.
    return QString::fromLocal8Bit(file.readAll().right(3000));
}
