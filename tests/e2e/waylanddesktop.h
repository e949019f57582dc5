#pragma once

#include "testdesktop.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A private Wayland desktop: a headless sway with one output, software
// rendered, and an empty home for everything started on it. sway refuses to
// run as root, so under root it runs as nobody in a folder of its own; root
// clients still reach its socket. Stopped by pid when it goes away.
class WaylandDesktop
{
public:
    // The first output, the one every test starts on.
    static const QString FirstOutput;

    WaylandDesktop() = default;
    ~WaylandDesktop();
    WaylandDesktop(const WaylandDesktop &) = delete;
    WaylandDesktop &operator=(const WaylandDesktop &) = delete;

    // The screen is the output's mode in device pixels; dpi / 96 its scale.
    bool start(const TestDesktop::Options &options, QString *error);
    void stop();

    QSize screenSize() const { return m_screenSize; }
    QString homePath() const { return m_home.path(); }
    // What clients see: the compositor's socket by its full path, the private
    // home and a runtime folder of their own, and no X display.
    QProcessEnvironment environment() const;

    // Runs swaymsg against this compositor.
    bool swaymsg(const QStringList &arguments, QString *error = nullptr, QByteArray *output = nullptr);

private:
    bool writeConfig(const TestDesktop::Options &options, QString *error);
    bool waitUntilReady(QString *error);

    QTemporaryDir m_home;
    QTemporaryDir m_runtime;
    QTemporaryDir m_compositorFolder{QDir::tempPath() + QStringLiteral("/brivanto-wl-XXXXXX")};
    QProcess m_compositor;
    QString m_socket;
    QString m_ipcSocket;
    QSize m_screenSize;
};
