#pragma once

#include "testdesktop.h"
#include "touchgesture.h"

#include <QColor>
#include <QDBusConnection>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVersionNumber>

#include <optional>

// A private GNOME desktop: GNOME Shell headless on one virtual monitor, with
// buses and PipeWire of its own. Input goes through Mutter's remote-desktop
// interface and pictures come from the shell's screenshot interface, as
// GNOME's own screen sharing and screenshot tools use them. Under root the
// desktop runs as nobody; root clients still reach its sockets. Everything
// it starts is stopped by pid when it goes away.
class GnomeDesktop
{
public:
    // Whether GNOME Shell and what it needs here are installed.
    static bool available();
    // The installed shell's version, as it tells it (43.9, 48.7).
    static QVersionNumber version();
    // The desktop's background: one colour that brivanto never shows.
    static const QColor Wallpaper;

    GnomeDesktop() = default;
    ~GnomeDesktop();
    GnomeDesktop(const GnomeDesktop &) = delete;
    GnomeDesktop &operator=(const GnomeDesktop &) = delete;

    // With the desktop's own window animations (as by default) or without
    // (as with "Reduce Animation" on); set before start().
    void setAnimations(bool on) { m_animations = on; }

    // The monitor is options.screen in device pixels; dpi / 96 its scale.
    // Returns once the shell has left the overview it starts in.
    bool start(const TestDesktop::Options &options, QString *error);
    void stop();

    QSize screenSize() const { return m_screenSize; }
    QString homePath() const { return m_home.path(); }
    // What clients see: the shell's Wayland socket by its full path, or its
    // Xwayland display for an X client; the session bus; a private home and
    // runtime folder.
    QProcessEnvironment environment(bool x11) const;

    // Starts GNOME's settings daemon for X clients, which in a session
    // starts with Xwayland and tells them the scale (Xft.dpi, XSETTINGS).
    bool startX11Settings(QString *error);
    // Installs a desktop entry where the shell looks for applications;
    // before start(), as a program is installed before the session begins.
    bool addApplication(const QString &fileName, const QByteArray &contents, QString *error);

    // Keys by their X names ("Right", "ctrl+q"), separated by spaces.
    bool key(const QString &keys, QString *error = nullptr);
    // In device pixels of the monitor.
    bool move(QPoint to, QString *error = nullptr);
    // X button numbers: 1 left, 2 middle, 3 right.
    bool button(int button, bool pressed, QString *error = nullptr);
    bool click(QPoint at, int button, int repeat, QString *error = nullptr);
    // On the remote desktop's touchscreen, in the monitor's device pixels
    // like the pointer.
    bool touch(const e2e::Gesture &gesture, QString *error = nullptr);

    // The monitor's scale from now on, as the display settings set it.
    bool setScale(qreal scale, QString *error);

    // The whole monitor in device pixels; with `pointer`, the pointer as
    // the shell draws it is in the picture.
    QImage grab(QString *error = nullptr, bool pointer = false);
    // A part of it, in the shell's logical pixels: quicker for many pictures.
    QImage grabArea(const QRect &area, QString *error = nullptr);
    // The application id the shell gives each of its windows: a desktop
    // entry's file name, or "window:N" for a window it could not place.
    QStringList windowApps(QString *error = nullptr);

private:
    bool startProcess(QProcess &process, const QStringList &command, const QProcessEnvironment &environment,
                      const QString &logName, QString *error);
    bool writeFiles(QString *error);
    bool connectBus(QString *error);
    bool startInput(QString *error);
    bool waitForStartup(QString *error);
    bool leaveOverview(QString *error);
    bool startTouch(QString *error);
    bool sendTouches(const e2e::Gesture &changes, QString *error);
    bool call(const QString &service, const QString &path, const QString &interface, const QString &method,
              const QVariantList &arguments, QString *error, QVariantList *answer = nullptr);
    QImage screenshot(const QString &method, QVariantList arguments, QString *error);
    QString xDisplay() const;
    // The shell's output, its last tail characters (all of it if negative).
    QString log(qsizetype tail = 3000) const;

    QTemporaryDir m_home;
    QTemporaryDir m_runtime;
    QTemporaryDir m_shellFolder{QDir::tempPath() + QStringLiteral("/brivanto-gnome-XXXXXX")};
    QProcess m_systemBus;
    QProcess m_sessionBus;
    QProcess m_pipewire;
    QProcess m_shell;
    QProcess m_xsettings;
    QProcessEnvironment m_shellEnvironment;
    QString m_sessionAddress;
    QString m_connectionName;
    std::optional<QDBusConnection> m_bus;
    QString m_remoteSession;
    QString m_stream;
    QSize m_screenSize;
    qreal m_scale = 1.0;
    bool m_animations = true;
};
