/*
 * Runs a headless GNOME Shell on private system and session buses, with its settings, sockets and
 * logs in temporary folders, and drives it over D-Bus. start() brings the parts up in the order
 * they depend on each other: files, buses, PipeWire, shell, bus connection, scale, then input.
 * Keys, pointer and touches go through one remote-desktop session, whose positions refer to a
 * screen cast of the single virtual monitor; screenshots come back from the shell as a file.
 * Nearly everything that can take time is polled against a deadline, and a failure travels up as
 * false or an empty result with the reason in `error`. The methods that send input or take
 * pictures need the connection and session that start() sets up.
 */
#include "gnomedesktop.h"

#include "support.h"
#include "xtestsender.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <X11/Xlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The connector of the shell's virtual monitor.
const QString Monitor = QStringLiteral("Meta-0");

// Each of these serves both as a bus name and as an interface name. The interfaces of the session
// objects are formed from them by appending ".Session".
const QString ShellService = QStringLiteral("org.gnome.Shell");
const QString MutterRemoteDesktop = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
const QString MutterScreenCast = QStringLiteral("org.gnome.Mutter.ScreenCast");
const QString ShellScreenshot = QStringLiteral("org.gnome.Shell.Screenshot");

// Linux input event codes of the buttons, by X button number.
int evdevButton(int button)
{
    // The two numberings differ in order: X counts middle before right (2, 3), evdev right before
    // middle (0x111, 0x112). Every number other than 2 and 3 comes out as the left button.
    switch (button) {
    case 2:
        return 0x112; // BTN_MIDDLE
    case 3:
        return 0x111; // BTN_RIGHT
    default:
        return 0x110; // BTN_LEFT
    }
}

// The file is looked for before the deadline and the process state are, so one that already exists
// counts even with a timeout of 0. A process that is no longer running ends the wait early.
bool waitForFile(const QString &path, const QProcess &process, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!QFile::exists(path)) {
        if (deadline.hasExpired() || process.state() != QProcess::Running)
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace

// One flat colour, so that a test can tell bare desktop from a window. writeFiles() passes it to
// the shell as "#123456".
const QColor GnomeDesktop::Wallpaper(0x12, 0x34, 0x56);

// Only looks the tools up in PATH and starts nothing. Xwayland is among them although no code here
// runs it: the shell does that itself.
bool GnomeDesktop::available()
{
    for (const char *tool : {"gnome-shell", "Xwayland", "pipewire", "dbus-daemon", "gdbus"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    }
    return true;
}

QVersionNumber GnomeDesktop::version()
{
    // "GNOME Shell 43.9"
    QByteArray said;
    // A tool that fails gives a null version number, which compares lower than any real one.
    if (!e2e::runTool(QProcessEnvironment::systemEnvironment(), QStringLiteral("gnome-shell"), {QStringLiteral("--version")},
                      nullptr, &said))
        return {};
    // The last word is the version: "GNOME Shell 43.9" with its newline gives "43.9" and so 43 and
    // 9.
    return QVersionNumber::fromString(QString::fromLatin1(said).section(u' ', -1).trimmed());
}

GnomeDesktop::~GnomeDesktop()
{
    stop();
}

// Takes things down in the reverse of the order they came up, so that no process loses the bus it
// talks to while it is still running.
void GnomeDesktop::stop()
{
    if (m_bus) {
        // Qt closes a named connection only when the last QDBusConnection for it is gone, so
        // forgetting the name is not enough and m_bus has to be reset as well.
        QDBusConnection::disconnectFromBus(m_connectionName);
        m_bus.reset();
    }
    e2e::stopProcess(m_xsettings);
    e2e::stopProcess(m_shell);
    e2e::stopProcess(m_pipewire);
    e2e::stopProcess(m_sessionBus);
    e2e::stopProcess(m_systemBus);
}

// On failure the processes already started keep running, so that their logs and state can still be
// looked at; stop() or the destructor ends them.
bool GnomeDesktop::start(const TestDesktop::Options &options, QString *error)
{
    // Three folders with separate roles: m_home holds the clients' home and the logs, m_runtime is
    // the clients' runtime folder, and m_shellFolder holds the shell's own home, sockets and
    // screenshots.
    if (!m_home.isValid() || !m_runtime.isValid() || !m_shellFolder.isValid()) {
        *error = QStringLiteral("cannot create temporary folders");
        return false;
    }
    m_screenSize = options.screen;
    // 96 dpi is scale 1, so 144 gives 1.5. Zero or a negative value means no scaling. writeFiles()
    // and setScale() both depend on this being set first.
    m_scale = options.dpi > 0 ? options.dpi / 96.0 : 1.0;
    const QDir folder(m_shellFolder.path());
    // The applications folder exists from the start, so the shell watches it.
    for (const char *sub : {"home", "home/.config", "home/.config/glib-2.0", "home/.config/glib-2.0/settings",
                            "home/.local", "home/.local/share", "home/.local/share/applications", "shots"}) {
        // Every level is listed, parents before children, so that each gets its own hand-over and
        // not just the deepest one.
        folder.mkpath(QLatin1String(sub));
        if (!e2e::handToUnprivileged(folder.filePath(QLatin1String(sub)))) {
            *error = QStringLiteral("cannot hand %1 to the unprivileged user").arg(folder.filePath(QLatin1String(sub)));
            return false;
        }
    }
    // This folder is also the shell's runtime folder, which by the XDG rules must belong to its
    // user and have mode 0700; hence the hand-over and the mode set after it.
    if (!e2e::handToUnprivileged(folder.path())) {
        *error = QStringLiteral("cannot hand %1 to the unprivileged user").arg(folder.path());
        return false;
    }
    ::chmod(QFile::encodeName(folder.path()).constData(), 0700);
    // Mutter puts Xwayland's sockets there but, unlike an X server run as
    // root, does not make the folder; a booted system has it.
    if (::geteuid() == 0 && !QFile::exists(QStringLiteral("/tmp/.X11-unix"))) {
        // The umask trims the mode of a folder made by mkpath, so it is set separately. The sticky
        // bit in 01777 lets every user add sockets but not remove those of others.
        QDir().mkpath(QStringLiteral("/tmp/.X11-unix"));
        ::chmod("/tmp/.X11-unix", 01777);
    }
    // Has to come before any process starts: the buses read their configuration and the shell its
    // settings from these files.
    if (!writeFiles(error))
        return false;

    // writeFiles() puts the same two file names into the bus configurations. If they are changed
    // in one place only, the wait for the sockets below runs into its timeout.
    const QString systemSocket = folder.filePath(QStringLiteral("system_bus_socket"));
    const QString sessionSocket = folder.filePath(QStringLiteral("session_bus_socket"));
    m_sessionAddress = QStringLiteral("unix:path=") + sessionSocket;
    QProcessEnvironment environment = e2e::privateEnvironment(folder.filePath(QStringLiteral("home")), folder.path());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionAddress);
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=") + systemSocket);
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    // Settings from a file the fixture writes, instead of dconf's database.
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
    // Kept for startX11Settings(), whose daemon must see the same settings file and buses as the
    // shell.
    m_shellEnvironment = environment;

    // With --nofork the daemon stays the direct child of its QProcess, so that its state can be
    // watched and stop() can end it.
    const QString daemon = e2e::findTool(QStringLiteral("dbus-daemon"));
    if (!startProcess(m_systemBus, {daemon, QStringLiteral("--nofork"), QStringLiteral("--config-file=") + folder.filePath(QStringLiteral("system.conf"))},
                      environment, QStringLiteral("system-bus"), error)
        || !startProcess(m_sessionBus, {daemon, QStringLiteral("--nofork"), QStringLiteral("--config-file=") + folder.filePath(QStringLiteral("session.conf"))},
                         environment, QStringLiteral("session-bus"), error))
        return false;
    // A started daemon is not yet listening. PipeWire and the shell connect as they start, so both
    // sockets have to be there first.
    if (!waitForFile(systemSocket, m_systemBus, e2e::scaled(10000))
        || !waitForFile(sessionSocket, m_sessionBus, e2e::scaled(10000))) {
        *error = QStringLiteral("the buses did not come up: %1").arg(log());
        return false;
    }
    // Screen casts, which the remote-desktop pointer refers to, are PipeWire streams.
    if (!startProcess(m_pipewire, {e2e::findTool(QStringLiteral("pipewire"))}, environment, QStringLiteral("pipewire"), error)
        || !startProcess(m_shell,
                         {e2e::findTool(QStringLiteral("gnome-shell")), QStringLiteral("--headless"), QStringLiteral("--wayland"),
                          QStringLiteral("--virtual-monitor"),
                          QStringLiteral("%1x%2").arg(options.screen.width()).arg(options.screen.height())},
                         environment, QStringLiteral("gnome-shell"), error))
        return false;
    // The order matters, and the first step that fails ends the chain with its message in `error`.
    // The scale changes only after start-up is over, leaving the overview needs the keyboard from
    // startInput(), and the first touch is to land on the empty desktop, so it comes last.
    return connectBus(error) && waitForStartup(error) && (qFuzzyCompare(m_scale, 1.0) || setScale(m_scale, error))
           && startInput(error) && leaveOverview(error) && startTouch(error);
}

// Uses m_scale and m_animations as they are at this moment, so a later change to either has no
// effect on the running shell. The fractional feature depends on the distance to the nearest whole
// number: 1.25 differs from 1 and turns it on, 2.0 does not.
bool GnomeDesktop::writeFiles(QString *error)
{
    const QDir folder(m_shellFolder.path());
    // No screen blanking, and no banners: without a display manager the
    // shell announces at start that it cannot lock the screen.
    QByteArray settings = "[org/gnome/desktop/session]\n"
                          "idle-delay=uint32 0\n"
                          "[org/gnome/desktop/notifications]\n"
                          "show-banners=false\n"
                          "[org/gnome/desktop/background]\n"
                          "picture-options='none'\n"
                          "color-shading-type='solid'\n"
                          "primary-color='"
                          + Wallpaper.name().toLatin1() + "'\n";
    if (!m_animations)
        settings += "[org/gnome/desktop/interface]\nenable-animations=false\n";
    // Fractional scales are a choice in GNOME's settings that turns this on.
    if (!qFuzzyCompare(m_scale, qreal(qRound(m_scale))))
        settings += "[org/gnome/mutter]\nexperimental-features=['scale-monitor-framebuffer']\n";
    // GLib's keyfile backend looks for its file at this place below the configuration folder, so
    // neither the path nor the name is free to choose.
    const QString keyfile = folder.filePath(QStringLiteral("home/.config/glib-2.0/settings/keyfile"));
    return e2e::writeFile(folder.filePath(QStringLiteral("system.conf")),
                     e2e::openBusConfig("system", folder.filePath(QStringLiteral("system_bus_socket"))), error)
           && e2e::writeFile(folder.filePath(QStringLiteral("session.conf")),
                        e2e::openBusConfig("session", folder.filePath(QStringLiteral("session_bus_socket")), true), error)
           && e2e::writeFile(keyfile, settings, error) && e2e::handToUnprivileged(keyfile);
}

bool GnomeDesktop::startProcess(QProcess &process, const QStringList &command, const QProcessEnvironment &environment,
                                const QString &logName, QString *error)
{
    // The log lies in m_home under the name given here. log() reads "gnome-shell.log", so the
    // shell has to be started with the log name "gnome-shell".
    return e2e::startUnprivileged(process, command, environment, m_shellFolder.path(),
                                  QDir(m_home.path()).filePath(logName + QStringLiteral(".log")), error);
}

// `tail` counts bytes from the end, not lines; a negative value gives the whole log. A log that
// cannot be opened reads as empty.
QString GnomeDesktop::log(qsizetype tail) const
{
    QFile file(QDir(m_home.path()).filePath(QStringLiteral("gnome-shell.log")));
    file.open(QIODevice::ReadOnly);
    const QByteArray text = file.readAll();
    return QString::fromLocal8Bit(tail < 0 ? text : text.right(tail));
}

bool GnomeDesktop::connectBus(QString *error)
{
    // Qt hands out an existing connection when a name is used again. The object's address in the
    // name keeps two desktops in one test program on their own buses.
    m_connectionName = QStringLiteral("brivanto-gnome-%1").arg(quintptr(this));
    m_bus.emplace(QDBusConnection::connectToBus(m_sessionAddress, m_connectionName));
    if (!m_bus->isConnected()) {
        *error = QStringLiteral("cannot reach the session bus: %1").arg(m_bus->lastError().message());
        return false;
    }
    // The shell shows its screen and its window list only to its own tools
    // and the desktop portal, known by these names.
    for (const char *name : {"org.gnome.Screenshot", "org.freedesktop.impl.portal.desktop.gnome"})
        m_bus->interface()->registerService(QLatin1String(name));
    // A running shell is not yet ready for calls. These two names are the ones that the
    // screenshots and startInput() need, so both must be on the bus before start() goes on.
    const QDeadlineTimer deadline(e2e::scaled(60000));
    while (!m_bus->interface()->isServiceRegistered(ShellScreenshot)
           || !m_bus->interface()->isServiceRegistered(MutterRemoteDesktop)) {
        if (deadline.hasExpired() || m_shell.state() != QProcess::Running) {
            *error = QStringLiteral("GNOME Shell did not come up: %1").arg(log());
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

// Blocks until the answer or the timeout. `error` and `answer` may be null; `answer` changes only
// on success and `error` only on failure, so after a retry that worked `error` still holds the
// earlier message and callers must go by the result.
bool GnomeDesktop::call(const QString &service, const QString &path, const QString &interface, const QString &method,
                        const QVariantList &arguments, QString *error, QVariantList *answer)
{
    // The C++ types of the arguments decide the D-Bus signature: int goes out as i, uint as u,
    // double as d. Nothing is converted to what the method expects, which is why callers cast.
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = m_bus->call(message, QDBus::Block, e2e::scaled(20000));
    if (reply.type() != QDBusMessage::ReplyMessage) {
        if (error)
            *error = QStringLiteral("%1.%2: %3").arg(interface, method, reply.errorMessage());
        return false;
    }
    if (answer)
        *answer = reply.arguments();
    return true;
}

bool GnomeDesktop::setScale(qreal scale, QString *error)
{
    // The monitor configuration's types are easier written as text for gdbus.
    QProcessEnvironment environment = e2e::privateEnvironment(m_home.path(), m_runtime.path());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionAddress);
    const QStringList displayConfig = {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                                       QStringLiteral("org.gnome.Mutter.DisplayConfig"), QStringLiteral("--object-path"),
                                       QStringLiteral("/org/gnome/Mutter/DisplayConfig"), QStringLiteral("--method")};
    QByteArray state;
    // Overwrites `state` at each call, so the loop at the end always compares a fresh answer.
    const auto readState = [&] {
        return e2e::runTool(environment, QStringLiteral("gdbus"),
                            displayConfig + QStringList{QStringLiteral("org.gnome.Mutter.DisplayConfig.GetCurrentState")},
                            error, &state);
    };
    if (!readState())
        return false;
    const QRegularExpressionMatch serial = QRegularExpression(QStringLiteral("^\\(uint32 (\\d+),")).match(QString::fromUtf8(state));
    const QRegularExpressionMatch mode = QRegularExpression(QStringLiteral("'(\\d+x\\d+@[0-9.]+)'")).match(QString::fromUtf8(state));
    if (!serial.hasMatch() || !mode.hasMatch()) {
        *error = QStringLiteral("no monitor mode in %1").arg(QString::fromUtf8(state));
        return false;
    }
    // Method 1: for this session only, as a test changes nothing lasting.
    const QString logicalMonitors =
        QStringLiteral("[(0, 0, %1, uint32 0, true, [('%2', '%3', @a{sv} {})])]").arg(scale).arg(Monitor, mode.captured(1));
    if (!e2e::runTool(environment, QStringLiteral("gdbus"),
                      displayConfig
                          + QStringList{QStringLiteral("org.gnome.Mutter.DisplayConfig.ApplyMonitorsConfig"),
                                        serial.captured(1), QStringLiteral("1"), logicalMonitors, QStringLiteral("@a{sv} {}")},
                      error)) {
        *error += QStringLiteral(" (monitors: %1)").arg(QString::fromUtf8(state));
        return false;
    }
    // Done once the shell reports its logical monitor (x, y, scale, ...) at the new scale.
    static const QRegularExpression logical(QStringLiteral("\\[\\(-?\\d+, -?\\d+, ([0-9.]+), uint32"));
    const QDeadlineTimer deadline(e2e::scaled(10000));
    while (readState()) {
        // "[(0, 0, 1.5, uint32 0" captures 1.5. Without a match the captured text is empty and
        // converts to 0, which equals no valid scale, so the polling simply goes on.
        if (qFuzzyCompare(logical.match(QString::fromUtf8(state)).captured(1).toDouble(), scale))
            return true;
        if (deadline.hasExpired()) {
            *error = QStringLiteral("the monitor kept its scale: %1").arg(QString::fromUtf8(state));
            return false;
        }
        QThread::msleep(50);
    }
    // Reached only when the state could not be read; `error` then comes from gdbus.
    return false;
}

bool GnomeDesktop::startInput(QString *error)
{
    // A remote-desktop session and the screen cast of the monitor that its
    // absolute pointer positions refer to; both end with the bus connection.
    QVariantList answer;
    if (!call(MutterRemoteDesktop, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), MutterRemoteDesktop,
              QStringLiteral("CreateSession"), {}, error, &answer))
        return false;
    m_remoteSession = answer.value(0).value<QDBusObjectPath>().path();
    // The screen cast is tied to this session by its id, a property of its own and not the object
    // path that CreateSession returned.
    if (!call(MutterRemoteDesktop, m_remoteSession, QStringLiteral("org.freedesktop.DBus.Properties"),
              QStringLiteral("Get"), {MutterRemoteDesktop + QStringLiteral(".Session"), QStringLiteral("SessionId")},
              error, &answer))
        return false;
    const QString sessionId = answer.value(0).value<QDBusVariant>().variant().toString();
    if (!call(MutterScreenCast, QStringLiteral("/org/gnome/Mutter/ScreenCast"), MutterScreenCast,
              QStringLiteral("CreateSession"),
              {QVariantMap{{QStringLiteral("remote-desktop-session-id"), sessionId}}}, error, &answer))
        return false;
    const QString castSession = answer.value(0).value<QDBusObjectPath>().path();
    // Recording the monitor yields the stream that move() and sendTouches() name with their
    // positions. It is set up before the remote session starts; the cast session gets no start
    // call of its own.
    if (!call(MutterScreenCast, castSession, MutterScreenCast + QStringLiteral(".Session"),
              QStringLiteral("RecordMonitor"), {Monitor, QVariantMap()}, error, &answer))
        return false;
    m_stream = answer.value(0).value<QDBusObjectPath>().path();
    // PipeWire may still be starting.
    const QDeadlineTimer deadline(e2e::scaled(20000));
    while (!call(MutterRemoteDesktop, m_remoteSession, MutterRemoteDesktop + QStringLiteral(".Session"),
                 QStringLiteral("Start"), {}, error)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(200);
    }
    // Mutter makes the session's virtual keyboard and pointer at their first
    // events and can drop such a first event (seen: a key's press lost, its
    // release delivered). Make both now, with events that change nothing.
    return key(QStringLiteral("Shift_L"), error)
           && move(QPoint(m_screenSize.width() / 8, m_screenSize.height() / 8), error);
}

bool GnomeDesktop::waitForStartup(QString *error)
{
    // Until its start-up animation is over the shell keeps a transparent
    // pane over the screen that takes the pointer's events. A key pressed or
    // a monitor changed before then can leave the animation unfinished
    // (GNOME Shell 48), and the pane with it: no window would ever get a
    // motion or a click. The shell logs the end of its start-up.
    const QDeadlineTimer deadline(e2e::scaled(30000));
    // Searches the whole log and not its tail, since further output between two polls could push
    // the line out of a tail.
    while (!log(-1).contains(QLatin1String("GNOME Shell started at"))) {
        if (deadline.hasExpired() || m_shell.state() != QProcess::Running) {
            *error = QStringLiteral("GNOME Shell never finished starting: %1").arg(log());
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

bool GnomeDesktop::leaveOverview(QString *error)
{
    // The shell starts in its overview; Escape leaves it, as a user would.
    const auto overviewActive = [this]() -> std::optional<bool> {
        // Three outcomes: open, closed, or no value when the shell did not answer.
        QVariantList answer;
        if (!call(ShellService, QStringLiteral("/org/gnome/Shell"), QStringLiteral("org.freedesktop.DBus.Properties"),
                  QStringLiteral("Get"), {ShellService, QStringLiteral("OverviewActive")}, nullptr, &answer))
            return std::nullopt;
        return answer.value(0).value<QDBusVariant>().variant().toBool();
    };
    const QDeadlineTimer deadline(e2e::scaled(20000));
    // Counts closed answers in a row, so that a shell that opens its overview a moment later is
    // not missed: closed, open, closed leaves the count at 1.
    int closedPolls = 0;
    while (closedPolls < 3) {
        if (deadline.hasExpired()) {
            *error = QStringLiteral("GNOME Shell stayed in its overview: %1").arg(log());
            return false;
        }
        // An optional without a value does not equal false, so an unanswered question counts as
        // still open.
        if (overviewActive() == false) {
            ++closedPolls;
        } else {
            closedPolls = 0;
            if (!key(QStringLiteral("Escape"), error))
                return false;
            // Gives the shell time to act on Escape before the next look, which would otherwise
            // send another one.
            QThread::msleep(300);
        }
        QThread::msleep(100);
    }
    return true;
}

// Spaces separate chords, played one after the other, and plus signs join the keys of one chord.
// "ctrl+a Right" presses Control_L and a, releases a and Control_L, then taps Right. An empty
// string sends nothing and succeeds.
bool GnomeDesktop::key(const QString &keys, QString *error)
{
    const QString session = MutterRemoteDesktop + QStringLiteral(".Session");
    for (const QString &chord : keys.split(u' ', Qt::SkipEmptyParts)) {
        QList<uint> keysyms;
        for (QString name : chord.split(u'+')) {
            static const QMap<QString, QString> modifiers = {{QStringLiteral("ctrl"), QStringLiteral("Control_L")},
                                                              {QStringLiteral("shift"), QStringLiteral("Shift_L")},
                                                              {QStringLiteral("alt"), QStringLiteral("Alt_L")},
                                                              {QStringLiteral("super"), QStringLiteral("Super_L")}};
            // The four short modifier names work in any case. Everything else must be an X keysym
            // name exactly as Xlib spells it, such as "Escape".
            name = modifiers.value(name.toLower(), name);
            const KeySym keysym = XStringToKeysym(name.toLatin1().constData());
            // The whole chord is looked up before its first press, so an unknown name leaves none
            // of its keys held down. Chords before it have already been played.
            if (keysym == NoSymbol) {
                if (error)
                    *error = QStringLiteral("no key named %1").arg(name);
                return false;
            }
            keysyms << uint(keysym);
        }
        for (const uint keysym : std::as_const(keysyms)) {
            if (!call(MutterRemoteDesktop, m_remoteSession, session, QStringLiteral("NotifyKeyboardKeysym"), {keysym, true}, error))
                return false;
        }
        // Released in reverse, as a hand does, so that the modifiers are still down when the main
        // key goes up.
        for (auto it = keysyms.crbegin(); it != keysyms.crend(); ++it) {
            if (!call(MutterRemoteDesktop, m_remoteSession, session, QStringLiteral("NotifyKeyboardKeysym"), {*it, false}, error))
                return false;
        }
    }
    return true;
}

bool GnomeDesktop::move(QPoint to, QString *error)
{
    return call(MutterRemoteDesktop, m_remoteSession, MutterRemoteDesktop + QStringLiteral(".Session"),
                QStringLiteral("NotifyPointerMotionAbsolute"), {m_stream, double(to.x()), double(to.y())}, error);
}

bool GnomeDesktop::button(int button, bool pressed, QString *error)
{
    return call(MutterRemoteDesktop, m_remoteSession, MutterRemoteDesktop + QStringLiteral(".Session"),
                QStringLiteral("NotifyPointerButton"), {evdevButton(button), pressed}, error);
}

// The first motion stops one pixel beside the target: (100, 50) is reached by way of (99, 50), and
// (0, 50) by way of (1, 50), which stays on the screen. With `repeat` 0 the pointer only moves.
bool GnomeDesktop::click(QPoint at, int button, int repeat, QString *error)
{
    // As a hand moves before it clicks: a press after a single motion into
    // a window, or with no motion since the window appeared under the
    // pointer (Xwayland), can reach the shell before the window has the
    // pointer.
    if (!move(at + QPoint(at.x() > 0 ? -1 : 1, 0), error) || !move(at, error))
        return false;
    for (int n = 0; n < repeat; ++n) {
        // The parameter hides the method of the same name, hence this->.
        if (!this->button(button, true, error) || !this->button(button, false, error))
            return false;
    }
    return true;
}

bool GnomeDesktop::startTouch(QString *error)
{
    // The session's touchscreen, like its keyboard, comes with its first
    // event, which is dropped: spent on the empty desktop, where it does
    // nothing. After a touch the pointer's next motion was seen to reach no
    // window (a hover that never showed), so the pointer moves twice after it.
    const QPoint middle(m_screenSize.width() / 2, m_screenSize.height() / 2);
    // On a 1920x1080 screen the tap is at (960, 540); the pointer then goes to (961, 540) and on
    // to (240, 135), the spot where startInput() had left it.
    return touch(e2e::touchTap(middle), error) && move(middle + QPoint(1, 0), error)
           && move(QPoint(m_screenSize.width() / 8, m_screenSize.height() / 8), error);
}

bool GnomeDesktop::touch(const e2e::Gesture &gesture, QString *error)
{
    return e2e::playGesture(
        gesture, [this](const e2e::Gesture &changes, QString *why) { return sendTouches(changes, why); }, error);
}

bool GnomeDesktop::sendTouches(const e2e::Gesture &changes, QString *error)
{
    // All sent before the first answer, as fingers land together.
    const QString session = MutterRemoteDesktop + QStringLiteral(".Session");
    // The calls go out over one connection, which keeps their order, so the shell sees the touches
    // in the order of `changes`.
    QList<QDBusPendingCall> calls;
    for (const e2e::Touch &touch : changes) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            MutterRemoteDesktop, m_remoteSession, session,
            touch.kind == e2e::Touch::Down   ? QStringLiteral("NotifyTouchDown")
            : touch.kind == e2e::Touch::Move ? QStringLiteral("NotifyTouchMotion")
                                             : QStringLiteral("NotifyTouchUp"));
        // Lifting a finger has no position, so this call takes the slot alone; the other two also
        // name the stream their coordinates belong to.
        if (touch.kind == e2e::Touch::Up)
            message.setArguments({uint(touch.slot)});
        else
            message.setArguments({m_stream, uint(touch.slot), double(touch.at.x()), double(touch.at.y())});
        calls << m_bus->asyncCall(message, e2e::scaled(20000));
    }
    for (QDBusPendingCall &call : calls) {
        // Only here does the method block. The answers are taken in sending order, and the first
        // error ends the wait.
        call.waitForFinished();
        if (call.isError()) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(session, call.error().message());
            return false;
        }
    }
    return true;
}

QImage GnomeDesktop::grab(QString *error, bool pointer)
{
    // The two flags are whether the pointer is drawn and whether the screen flashes. The flash
    // stays off, as it could show up in the next screenshot. screenshot() adds the file name that
    // the shell expects last.
    return screenshot(QStringLiteral("Screenshot"), {pointer, false}, error);
}

QImage GnomeDesktop::grabArea(const QRect &area, QString *error)
{
    return screenshot(QStringLiteral("ScreenshotArea"), {area.x(), area.y(), area.width(), area.height(), false},
                      error);
}

QImage GnomeDesktop::screenshot(const QString &method, QVariantList arguments, QString *error)
{
    const QString path = QDir(m_shellFolder.path()).filePath(QStringLiteral("shots/screen.png"));
    // Without this, a screenshot that was never written could pass off the previous picture as
    // new. All screenshots share this one path, so they have to be taken one at a time.
    QFile::remove(path);
    QVariantList answer;
    arguments << path;
    if (!call(ShellScreenshot, QStringLiteral("/org/gnome/Shell/Screenshot"), ShellScreenshot, method, arguments,
              error, &answer))
        return {};
    // The call itself can succeed while the shell reports that it saved nothing; the first value
    // of the answer tells.
    if (!answer.value(0).toBool()) {
        if (error)
            *error = QStringLiteral("GNOME Shell took no screenshot");
        return {};
    }
    // The picture is in memory from here on, so the next call may replace the file. A file that
    // cannot be read gives a null image, as the failures above do.
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

bool GnomeDesktop::startX11Settings(QString *error)
{
    // A mix of two environments: settings, home and buses as the shell has them, but the X display
    // and its authority file as a client finds them.
    QProcessEnvironment environment = m_shellEnvironment;
    const QProcessEnvironment client = this->environment(true);
    for (const char *name : {"DISPLAY", "XAUTHORITY"})
        environment.insert(QLatin1String(name), client.value(QLatin1String(name)));
    // Started by its full path, as helpers in libexec are not found through PATH.
    if (!startProcess(m_xsettings, {QStringLiteral("/usr/libexec/gsd-xsettings")}, environment,
                      QStringLiteral("gsd-xsettings"), error))
        return false;
    // Its settings are there once it has written the X resources.
    const QDeadlineTimer deadline(e2e::scaled(20000));
    QByteArray resources;
    // xrdb failing counts as not there yet, not as an error. The deadline covers this wait and the
    // one for XSETTINGS together.
    while (!e2e::runTool(client, QStringLiteral("xrdb"), {QStringLiteral("-query")}, nullptr, &resources)
           || !resources.contains("Xft.dpi")) {
        if (deadline.hasExpired() || m_xsettings.state() != QProcess::Running) {
            *error = QStringLiteral("GNOME's X settings never reached the X resources");
            return false;
        }
        QThread::msleep(100);
    }
    // GTK reads the desktop's font and theme from XSETTINGS once, as it opens
    // the display, and the daemon takes the selection some 60 ms before it
    // writes them: a client started in between keeps GTK's defaults ("Sans
    // 10") for good.
    XTestSender server;
    if (!server.start(client, error))
        return false;
    QByteArray settings;
    // An answer of 0, or one that is not a number, means that the settings are not written yet and
    // keeps the loop going.
    while (!server.query(QStringLiteral("owned _XSETTINGS_S0 _XSETTINGS_SETTINGS"), &settings, error)
           || settings.trimmed().toULongLong() == 0) {
        if (deadline.hasExpired() || m_xsettings.state() != QProcess::Running) {
            *error = QStringLiteral("GNOME's X settings never reached XSETTINGS");
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

// Writes into the shell's home and not the clients', because it is the shell that matches windows
// to applications. `fileName` is used as it stands, ending included.
bool GnomeDesktop::addApplication(const QString &fileName, const QByteArray &contents, QString *error)
{
    const QDir folder(QDir(m_shellFolder.path()).filePath(QStringLiteral("home/.local/share/applications")));
    folder.mkpath(QStringLiteral("."));
    return e2e::writeFile(folder.filePath(fileName), contents, error);
}

// One entry for each window, so an application with two windows appears twice, and a window
// without an id gives an empty string. An empty list can also mean a failed call; only `error`
// tells the two apart.
QStringList GnomeDesktop::windowApps(QString *error)
{
    QVariantList answer;
    if (!call(ShellService, QStringLiteral("/org/gnome/Shell/Introspect"), QStringLiteral("org.gnome.Shell.Introspect"),
              QStringLiteral("GetWindows"), {}, error, &answer))
        return {};
    // A map sorts by key, so the result follows the window ids and says nothing about which window
    // is on top.
    QMap<qulonglong, QVariantMap> windows;
    answer.value(0).value<QDBusArgument>() >> windows;
    QStringList apps;
    for (const QVariantMap &window : std::as_const(windows))
        apps << window.value(QStringLiteral("app-id")).toString();
    return apps;
}

QString GnomeDesktop::xDisplay() const
{
    // Mutter claims two displays, the public one first; its lock files hold
    // its pid.
    for (int number = 0; number < 100; ++number) {
        // A lock file holds the pid padded with blanks and a newline: "      4711" reads as 4711.
        // Counting up from 0 finds the public display first. m_shell has to be the shell's own
        // process, since the pid of a wrapper around it would match nothing.
        QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(number));
        if (lock.open(QIODevice::ReadOnly) && lock.readAll().trimmed().toLongLong() == m_shell.processId())
            return QStringLiteral(":%1").arg(number);
    }
    return {};
}

// Built anew at each call from the files found in the shell's folder, so the displays are in it
// only once the shell has made its sockets. The settings backend and system bus given to the shell
// are not added here.
QProcessEnvironment GnomeDesktop::environment(bool x11) const
{
    QProcessEnvironment environment = e2e::privateEnvironment(m_home.path(), m_runtime.path());
    // Sockets are listed only with the System filter, and the single wildcard character matches
    // "wayland-0" but not its "wayland-0.lock".
    const QDir folder(m_shellFolder.path());
    // A full path: the client's runtime folder is its own, not the shell's.
    const QStringList sockets = folder.entryList({QStringLiteral("wayland-?")}, QDir::System);
    if (!sockets.isEmpty())
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), folder.filePath(sockets.first()));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionAddress);
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    if (x11) {
        environment.insert(QStringLiteral("DISPLAY"), xDisplay());
        // The name begins with a dot, so it is listed only with the Hidden filter, and its ending
        // changes from run to run, hence the pattern.
        const QStringList authority = folder.entryList({QStringLiteral(".mutter-Xwaylandauth.*")}, QDir::Files | QDir::Hidden);
        if (!authority.isEmpty())
            environment.insert(QStringLiteral("XAUTHORITY"), folder.filePath(authority.first()));
    }
    return environment;
}
