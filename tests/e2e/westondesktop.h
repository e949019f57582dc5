#pragma once

#include "testdesktop.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A private Weston desktop with one 1920x1080 output, optionally scaled and managing
// colour with an ICC profile for the output. Weston runs as a client of an
// Xvfb and draws with GL in software: the Xvfb's root shows what it
// composited, in the output's encoding, and X input through xdotool reaches
// its Wayland clients. Stopped by pid when it goes away.
class WestonDesktop
{
public:
    struct Options
    {
        bool colorManagement = false;
        // An ICC profile for the output; empty for Weston's stock sRGB.
        QString profile;
        // The output's scale, whole numbers alone in Weston; its size in
        // device pixels stays 1920x1080.
        int scale = 1;
    };

    WestonDesktop() = default;
    ~WestonDesktop();
    WestonDesktop(const WestonDesktop &) = delete;
    WestonDesktop &operator=(const WestonDesktop &) = delete;

    // Whether Weston can be started here at all.
    static bool available();

    bool start(const Options &options, QString *error);
    void stop();

    TestDesktop &x() { return m_x; }
    QString homePath() const { return m_home.path(); }
    // What clients see: the compositor's socket by its full path, a home and
    // runtime folder of their own, and no X display.
    QProcessEnvironment environment() const;
    // The end of the compositor's log, for failure messages.
    QString log() const;

private:
    bool writeConfig(const Options &options, QString *error);
    // Whether its output's window is shown on the X server.
    bool outputShown();

    TestDesktop m_x;
    QTemporaryDir m_home;
    QTemporaryDir m_runtime;
    QTemporaryDir m_compositorFolder{QDir::tempPath() + QStringLiteral("/brivanto-weston-XXXXXX")};
    QProcess m_compositor;
    QString m_socket;
};
