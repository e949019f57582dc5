#include "waylanddesktop.h"

#include "support.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <unistd.h>

const QString WaylandDesktop::FirstOutput = QStringLiteral("HEADLESS-1");

WaylandDesktop::~WaylandDesktop()
{
    stop();
}

void WaylandDesktop::stop()
{
    e2e::stopProcess(m_compositor);
}

bool WaylandDesktop::start(const TestDesktop::Options &options, QString *error)
{
    if (!m_home.isValid() || !m_runtime.isValid() || !m_compositorFolder.isValid()) {
        *error = QStringLiteral("cannot create temporary folders");
        return false;
    }
    const QString folder = m_compositorFolder.path();
    if (!e2e::makeCompositorFolder(folder, error))
        return false;
    if (!writeConfig(options, error))
        return false;

    QProcessEnvironment environment = e2e::privateEnvironment(folder, folder);
    environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    if (!e2e::startUnprivileged(m_compositor,
                                {e2e::findTool(QStringLiteral("sway")), QStringLiteral("--config"), QDir(folder).filePath(QStringLiteral("config"))},
                                environment, folder, QDir(m_home.path()).filePath(QStringLiteral("sway.log")), error))
        return false;
    m_screenSize = options.screen;
    return waitUntilReady(error);
}

bool WaylandDesktop::writeConfig(const TestDesktop::Options &options, QString *error)
{
    const qreal scale = options.dpi > 0 ? options.dpi / 96.0 : 1.0;
    const QByteArray config = QStringLiteral("xwayland disable\n"
                                             "output %1 mode --custom %2x%3@%5Hz position 0 0 scale %4\n"
                                             "default_border none\n"
                                             "focus_follows_mouse no\n")
                                  .arg(FirstOutput)
                                  .arg(options.screen.width())
                                  .arg(options.screen.height())
                                  .arg(scale)
                                  .arg(options.refreshRate)
                                  .toUtf8();
    const QString path = QDir(m_compositorFolder.path()).filePath(QStringLiteral("config"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(config) != config.size()) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

bool WaylandDesktop::waitUntilReady(QString *error)
{
    const QDir folder(m_compositorFolder.path());
    const QDeadlineTimer deadline(e2e::scaled(20000));
    while (!deadline.hasExpired() && m_compositor.state() == QProcess::Running) {
        const QStringList sockets = folder.entryList({QStringLiteral("wayland-*")}, QDir::System);
        const QStringList ipc = folder.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
        for (const QString &name : sockets) {
            if (!name.endsWith(QLatin1String(".lock")))
                m_socket = folder.filePath(name);
        }
        if (!ipc.isEmpty())
            m_ipcSocket = folder.filePath(ipc.first());
        // The configuration is applied once the outputs answer over IPC.
        if (!m_socket.isEmpty() && !m_ipcSocket.isEmpty()
            && swaymsg({QStringLiteral("-t"), QStringLiteral("get_outputs")}))
            return true;
        QThread::msleep(20);
    }
    QFile log(QDir(m_home.path()).filePath(QStringLiteral("sway.log")));
    log.open(QIODevice::ReadOnly);
    *error = QStringLiteral("sway did not come up: %1").arg(QString::fromLocal8Bit(log.readAll().right(3000)));
    return false;
}

QProcessEnvironment WaylandDesktop::environment() const
{
    QProcessEnvironment environment = e2e::privateEnvironment(m_home.path(), m_runtime.path());
    // A full path: the client's runtime folder is its own, not the compositor's.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
    environment.insert(QStringLiteral("SWAYSOCK"), m_ipcSocket);
    return environment;
}

bool WaylandDesktop::swaymsg(const QStringList &arguments, QString *error, QByteArray *output)
{
    QProcessEnvironment environment = e2e::privateEnvironment(m_home.path(), m_runtime.path());
    environment.insert(QStringLiteral("SWAYSOCK"), m_ipcSocket);
    return e2e::runTool(environment, QStringLiteral("swaymsg"), arguments, error, output);
}
