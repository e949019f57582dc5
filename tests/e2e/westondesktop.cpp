/*
 * Brings up an X server and, as its client, a Weston that tests can put Wayland clients on.
 * start() works in stages that build on each other: the X server comes first because writeConfig()
 * takes the output's size from its screen, and Weston starts once its folder and weston.ini are
 * there. It then polls until the socket exists and outputShown() finds a viewable window. After a
 * failed start, stop() or the destructor ends what was begun.
 */
#include "westondesktop.h"

#include "support.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>


namespace {

const QString SocketName = QStringLiteral("wayland-weston");

} // namespace

WestonDesktop::~WestonDesktop()
{
    stop();
}

bool WestonDesktop::available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty();
}

void WestonDesktop::stop()
{
    // Weston goes first: it is a client of the X server and would lose its display if that stopped
    // before it.
    e2e::stopProcess(m_compositor);
    m_x.stop();
}

bool WestonDesktop::start(const Options &options, QString *error)
{
    if (!m_home.isValid() || !m_runtime.isValid() || !m_compositorFolder.isValid()) {
        *error = QStringLiteral("cannot create temporary folders");
        return false;
    }
    if (!m_x.start(TestDesktop::Options{}, error))
        return false;
    const QString folder = m_compositorFolder.path();
    if (!e2e::makeCompositorFolder(folder, error))
        return false;
    if (!writeConfig(options, error))
        return false;

    // The compositor folder is both home and runtime folder here, so Weston makes its socket in
    // it, where m_socket is looked for below.
    QProcessEnvironment environment = e2e::privateEnvironment(folder, folder);
    environment.insert(QStringLiteral("DISPLAY"), m_x.display());
    const QStringList command{e2e::findTool(QStringLiteral("weston")),
                              QStringLiteral("--backend=x11"),
                              QStringLiteral("--renderer=gl"),
                              QStringLiteral("--shell=kiosk"),
                              QStringLiteral("--socket=") + SocketName,
                              QStringLiteral("--config=") + QDir(folder).filePath(QStringLiteral("weston.ini"))};
    if (!e2e::startUnprivileged(m_compositor, command, environment, folder,
                                QDir(m_home.path()).filePath(QStringLiteral("weston.log")), error))
        return false;

    m_socket = QDir(folder).filePath(SocketName);
    // The wait also ends as soon as Weston exits, so a crash at start does not use up the whole
    // time.
    const QDeadlineTimer deadline(e2e::scaled(30000));
    // Ready once it shows its output, a window on the X server: the socket
    // comes first, and a client's first frame before it would be drawn late.
    while (!deadline.hasExpired() && m_compositor.state() == QProcess::Running) {
        if (QFileInfo(m_socket).exists() && outputShown())
            return true;
        QThread::msleep(50);
    }
    QByteArray windows;
    m_x.run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")}, nullptr, &windows);
    *error = QStringLiteral("Weston did not come up (socket %1; the X server's windows: %2): %3")
                 .arg(QFileInfo(m_socket).exists() ? QStringLiteral("made") : QStringLiteral("missing"),
                      QString::fromLocal8Bit(windows.simplified()), log());
    return false;
}

bool WestonDesktop::outputShown()
{
    // Weston is the X server's only client with windows: any shown one is its output.
    QByteArray children;
    // The list of children gives ids but not whether a window is shown, so each id found is asked
    // about on its own.
    if (!m_x.run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")}, nullptr, &children))
        return false;
    // Matches lines that have nothing but white space before the id; a line with words in front of
    // its id is passed over.
    static const QRegularExpression window(QStringLiteral("^\\s+(0x[0-9a-f]+) "), QRegularExpression::MultilineOption);
    for (auto it = window.globalMatch(QString::fromLocal8Bit(children)); it.hasNext();) {
        QByteArray state;
        if (m_x.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), it.next().captured(1)}, nullptr, &state)
            && state.contains("IsViewable"))
            return true;
    }
    return false;
}

bool WestonDesktop::writeConfig(const Options &options, QString *error)
{
    // X1 is the X11 backend's first output.
    QByteArray config = "[core]\ncolor-management=";
    config += options.colorManagement ? "true" : "false";
    // The X11 backend's window is the mode times the scale.
    const QSize screen = m_x.screenSize();
    // The scale must be 1 or more, as it divides. A 1920x1080 screen at scale 2 gives mode
    // 960x540, which times 2 fills the screen again.
    config += "\n\n[output]\nname=X1\nmode=" + QByteArray::number(screen.width() / options.scale) + 'x'
              + QByteArray::number(screen.height() / options.scale) + "\nscale=" + QByteArray::number(options.scale)
              + '\n';
    if (!options.profile.isEmpty())
        config += "icc_profile=" + QFile::encodeName(options.profile) + '\n';
    return e2e::writeFile(QDir(m_compositorFolder.path()).filePath(QStringLiteral("weston.ini")), config, error);
}

QProcessEnvironment WestonDesktop::environment() const
{
    QProcessEnvironment environment = e2e::privateEnvironment(m_home.path(), m_runtime.path());
    // A full path is used as it stands, so clients find the socket although their runtime folder
    // is not the compositor's.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
    return environment;
}

QString WestonDesktop::log() const
{
    // A log that cannot be opened reads as empty, so this can be called after any failure.
    QFile file(QDir(m_home.path()).filePath(QStringLiteral("weston.log")));
    file.open(QIODevice::ReadOnly);
    return QString::fromLocal8Bit(file.readAll().right(6000));
}
