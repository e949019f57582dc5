#include "support.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Variables of the caller's own session or process that would make a
// program look past the private desktop, change its scale or otherwise
// behave other than for a user, behind the test's back.
const char *const foreignVariables[] = {
    "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER",
    "DESKTOP_SESSION", "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "XDG_SESSION_TYPE", "XDG_DATA_DIRS",
    "XDG_CONFIG_DIRS", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "QT_SCALE_FACTOR",
    "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI",
    "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE",
    "QT_QPA_PLATFORM", "QT_PLUGIN_PATH", "DEFAULT_BROWSER", "BROWSER", "SWAYSOCK", "XDG_ACTIVATION_TOKEN",
    "DESKTOP_STARTUP_ID",
    // Qt Test's mark on the test process itself, never on a user's program:
    // Qt 6.11's Wayland plugin then commits an empty buffer over a window
    // after a late frame (none of it in 6.4 and 6.8).
    "QT_QTESTLIB_RUNNING",
    // The language: the tests read English unless they ask for another.
    "LANGUAGE", "LC_ALL", "LC_MESSAGES",
};

} // namespace

namespace e2e {

QString findTool(const QString &name)
{
    if (QDir::isAbsolutePath(name))
        return name;
    const QString path = QStandardPaths::findExecutable(name);
    return path.isEmpty() ? name : path;
}

QProcessEnvironment privateEnvironment(const QString &home, const QString &runtime)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : foreignVariables)
        environment.remove(QLatin1String(name));
    const QDir folder(home);
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("HOME"), folder.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder.filePath(QStringLiteral(".cache")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), folder.filePath(QStringLiteral(".local/state")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return environment;
}

int timeFactor()
{
    bool ok = false;
    const int fromEnvironment = qEnvironmentVariableIntValue("BRIVANTO_E2E_TIME_FACTOR", &ok);
    if (ok && fromEnvironment > 0)
        return fromEnvironment;
#ifdef BRIVANTO_E2E_SANITIZED
    return 4;
#else
    return 1;
#endif
}

int scaled(int milliseconds)
{
    return milliseconds * timeFactor();
}

void tieToTestProcess(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

QStringList unprivilegedCommand(const QStringList &command)
{
    if (::geteuid() != 0)
        return command;
    return QStringList{findTool(QStringLiteral("setpriv")), QStringLiteral("--reuid=%1").arg(UnprivilegedUser),
                       QStringLiteral("--regid=%1").arg(UnprivilegedUser), QStringLiteral("--clear-groups")}
           + command;
}

void setUnprivilegedCommand(QProcess &process, const QStringList &command)
{
    QStringList arguments = unprivilegedCommand(command);
    process.setProgram(arguments.takeFirst());
    process.setArguments(arguments);
}

bool handToUnprivileged(const QString &path)
{
    return ::geteuid() != 0 || ::chown(QFile::encodeName(path).constData(), UnprivilegedUser, UnprivilegedUser) == 0;
}

QString reachableByUnprivileged(const QString &path)
{
    if (::geteuid() != 0)
        return path;
    const QFileInfo file(path);
    const auto othersMay = [](const QString &entry, mode_t bits) {
        struct stat status = {};
        return ::stat(QFile::encodeName(entry).constData(), &status) == 0 && (status.st_mode & bits) == bits;
    };
    const mode_t use = file.isExecutable() ? S_IROTH | S_IXOTH : S_IROTH;
    bool reachable = othersMay(file.absoluteFilePath(), use);
    for (QDir folder = file.absoluteDir(); reachable && !folder.isRoot(); folder.cdUp())
        reachable = othersMay(folder.absolutePath(), S_IXOTH);
    if (reachable)
        return path;
    // One folder for the test process, gone when it ends.
    static QTemporaryDir copies(QDir::temp().filePath(QStringLiteral("brivanto-reachable-XXXXXX")));
    static QHash<QString, QString> copied;
    if (const auto known = copied.constFind(file.absoluteFilePath()); known != copied.cend())
        return *known;
    ::chmod(QFile::encodeName(copies.path()).constData(), 0755);
    const QString copy = QDir(copies.path()).filePath(file.fileName());
    if (!copies.isValid() || !QFile::copy(file.absoluteFilePath(), copy))
        return path;
    ::chmod(QFile::encodeName(copy).constData(), file.isExecutable() ? 0755 : 0644);
    copied.insert(file.absoluteFilePath(), copy);
    return copy;
}

bool makeCompositorFolder(const QString &folder, QString *error)
{
    if (!handToUnprivileged(folder)) {
        *error = QStringLiteral("cannot hand %1 to the unprivileged user").arg(folder);
        return false;
    }
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    return true;
}

bool startUnprivileged(QProcess &process, const QStringList &command, const QProcessEnvironment &environment,
                       const QString &folder, const QString &logPath, QString *error)
{
    setUnprivilegedCommand(process, command);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.setStandardOutputFile(logPath, QIODevice::Append);
    process.setStandardErrorFile(logPath, QIODevice::Append);
    tieToTestProcess(process);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(scaled(10000))) {
        *error = QStringLiteral("cannot start %1: %2").arg(command.first(), process.errorString());
        return false;
    }
    return true;
}

bool writeFile(const QString &path, const QByteArray &contents, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

void stopProcess(QProcess &process, int graceMs)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(graceMs)) {
        process.kill();
        process.waitForFinished(graceMs);
    }
}

bool runTool(const QProcessEnvironment &environment, const QString &program, const QStringList &arguments,
             QString *error, QByteArray *output, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    tieToTestProcess(process);
    process.start(findTool(program), arguments);
    const int timeout = timeoutMs > 0 ? timeoutMs : scaled(30000);
    if (!process.waitForFinished(timeout)) {
        const QString reason = process.error() == QProcess::FailedToStart ? process.errorString()
                                                                          : QStringLiteral("no answer in time");
        stopProcess(process, 1000);
        if (error)
            *error = QStringLiteral("%1 %2: %3").arg(program, arguments.join(u' '), reason);
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (error) {
            *error = QStringLiteral("%1 %2 failed (%3): %4")
                         .arg(program, arguments.join(u' '))
                         .arg(process.exitCode())
                         .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        }
        return false;
    }
    return true;
}

QByteArray openBusConfig(const char *type, const QString &socket, bool activation)
{
    return QByteArray("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                      " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                      "<busconfig>\n  <type>")
           + type + "</type>\n  <listen>unix:path=" + QFile::encodeName(socket)
           + "</listen>\n  <auth>EXTERNAL</auth>\n" + (activation ? "  <standard_session_servicedirs/>\n" : "")
           + "  <policy context=\"default\">\n"
             "    <allow user=\"*\"/>\n    <allow own=\"*\"/>\n"
             "    <allow send_type=\"method_call\"/>\n    <allow send_type=\"signal\"/>\n"
             "    <allow send_requested_reply=\"true\" send_type=\"method_return\"/>\n"
             "    <allow send_requested_reply=\"true\" send_type=\"error\"/>\n"
             "    <allow receive_type=\"method_call\"/>\n    <allow receive_type=\"signal\"/>\n"
             "    <allow receive_type=\"method_return\"/>\n    <allow receive_type=\"error\"/>\n"
             "  </policy>\n</busconfig>\n";
}

QString startSessionBus(QProcess &daemon, const QString &home, QString *error, const QString &listen)
{
    QProcessEnvironment environment = privateEnvironment(home, home);
    QStringList arguments{QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                          QStringLiteral("--print-address=1")};
    if (!listen.isEmpty())
        arguments << QStringLiteral("--address=%1").arg(listen);
    daemon.setProcessEnvironment(environment);
    tieToTestProcess(daemon);
    daemon.start(QStringLiteral("dbus-daemon"), arguments, QIODevice::ReadOnly);
    if (!daemon.waitForStarted(scaled(10000))) {
        *error = daemon.errorString();
        return {};
    }
    QDeadlineTimer deadline(scaled(10000));
    while (!daemon.canReadLine() && !deadline.hasExpired() && daemon.state() == QProcess::Running)
        daemon.waitForReadyRead(100);
    const QString address = QString::fromLocal8Bit(daemon.readLine()).trimmed();
    if (address.isEmpty())
        *error = QStringLiteral("dbus-daemon gave no address");
    return address;
}

} // namespace e2e
