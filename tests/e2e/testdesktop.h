#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A private X desktop: an Xvfb server (or an Xorg server with the dummy video
// driver) on a display number it picks itself, optionally a window manager,
// and an empty home for everything started on it. Everything it starts is
// stopped by pid when it goes away.
class TestDesktop
{
public:
    struct Options
    {
        QSize screen{1920, 1080};
        // The largest screen xrandr may switch to later; the screen size if empty.
        QSize largestScreen;
        // Written as Xft.dpi before any client starts; 0 leaves it unset.
        int dpi = 0;
        bool windowManager = false;
        // Bits per pixel of the screen's visual: 16, 24, or 30 for ten bits a channel.
        int depth = 24;
        // RandR monitors declared on the root, in device pixels; the screen
        // is then their bounding box. Empty: the screen is one monitor.
        QList<QRect> monitors;
        // The output's own monitor, spanning the root, stays listed beside
        // them (as after `xrandr --setmonitor ... none`); else the first
        // monitor takes the output over and the list is as real hardware's.
        bool rootMonitorListed = false;
        // Each monitor an output of its own, on an Xorg server with the dummy
        // video driver: Wine takes outputs for monitors, and sees the
        // monitors declared on one Xvfb output as one wide monitor. They
        // cannot be removed (Wine does not follow it).
        bool monitorsAsOutputs = false;
        // Wayland only: the output's refresh rate, which paces the frame
        // callbacks. The default makes a screen read wait no frame.
        int refreshRate = 1000;
    };

    TestDesktop() = default;
    ~TestDesktop();
    TestDesktop(const TestDesktop &) = delete;
    TestDesktop &operator=(const TestDesktop &) = delete;

    bool start(Options options, QString *error);
    // Whether an Xorg server with the dummy video driver can be started here.
    static bool outputsAvailable();
    void stop();

    QString display() const { return m_display; }
    QSize screenSize() const { return m_screenSize; }
    // The declared monitors as they are now; removed ones are null.
    const QList<QRect> &monitors() const { return m_monitors; }
    static QString monitorName(int index);
    // The root as it was before anything ran on it: what a monitor that
    // nothing covers shows.
    QImage rootPicture() const { return m_rootPicture; }
    QString homePath() const { return m_home.path(); }
    // What programs started on this desktop see: its display, the private
    // home and runtime folders, and nothing of the caller's desktop session.
    QProcessEnvironment environment() const;

    // Runs an X tool (xdotool, xrandr, xrdb, ...) on this display.
    bool run(const QString &program, const QStringList &arguments, QString *error = nullptr,
             QByteArray *output = nullptr, int timeoutMs = 0);

    // The top-level window with the title `title`: its own area and, under a
    // window manager, its frame with the decorations (else the same area).
    // False while there is no such window.
    bool findWindow(const QString &title, QRect *client, QRect *frame, QString *error = nullptr);

    // The whole root window as the server has it now.
    QImage grab(QString *error = nullptr);
    // The same at 16 bits a channel, so channels wider than 8 bits keep
    // their low bits; every channel's full intensity reads 65535.
    QImage grabDeep(QString *error = nullptr);

    // Switches the screen through RandR, as a user changing resolution would.
    bool setScreenSize(const QSize &size, QString *error);

    // Takes a monitor away, or declares it again, while programs run.
    bool removeMonitor(int index, QString *error);
    bool restoreMonitor(int index, QString *error);

    // Where the window manager's "move to the next monitor" key lies
    // (openbox's MoveResizeTo with <monitor>next</monitor>).
    static QString nextMonitorKey();

private:
    bool startServer(const QSize &size, int depth, QString *error);
    QStringList xorgArguments(const QSize &size, int depth, QString *error);
    bool showOutput(int index, const QRect &geometry, QString *error);
    bool addMode(const QString &output, const QSize &size, QString *error);
    bool startWindowManager(QString *error);
    bool setDpi(int dpi, QString *error);
    bool declareMonitor(int index, const QRect &geometry, const QString &output, QString *error);
    QString writeWindowManagerConfig(QString *error);
    QString outputName(QString *error);
    bool importRoot(int bitsPerChannel, QByteArray *data, QString *error);

    QTemporaryDir m_home;
    QTemporaryDir m_runtime;
    QProcess m_server;
    QProcess m_windowManager;
    QString m_display;
    QSize m_screenSize;
    QList<QRect> m_monitors;
    QList<QRect> m_declaredMonitors;
    bool m_monitorsAsOutputs = false;
    QImage m_rootPicture;
};
