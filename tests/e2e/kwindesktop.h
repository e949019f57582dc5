#pragma once

#include "testdesktop.h"
#include "touchgesture.h"
#include "xtestsender.h"

#include <QJsonArray>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVersionNumber>

#include <optional>

// A private KDE Plasma window manager: KWin on a virtual output, with a
// session bus of its own and Xwayland for X clients. Input goes through
// KWin's fake-input protocol; what KWin knows of its windows comes from
// scripts loaded over D-Bus. Without a GPU KWin draws with QPainter and
// offers no screenshots; startWindowed() instead has it draw into a window
// on an X server of its own, whose root shows what KWin composited. Under root KWin runs
// as nobody; root clients still reach its sockets. Everything it started is
// stopped by pid when it goes away.
class KwinDesktop
{
public:
    // Whether KWin, a bus daemon and the input sender are there.
    static bool available();
    // Whether X clients can be run and clicked on it too.
    static bool xwaylandAvailable();

    KwinDesktop() = default;
    ~KwinDesktop();
    KwinDesktop(const KwinDesktop &) = delete;
    KwinDesktop &operator=(const KwinDesktop &) = delete;

    // The output is options.screen; returns once KWin answers on its bus
    // and the input device is on its seat.
    bool start(const TestDesktop::Options &options, QString *error);
    // KWin's output a window filling a private Xvfb of `screen`'s size, in
    // device pixels, at output scale `scale` as a user sets it; no Xwayland.
    bool startWindowed(const QSize &screen, qreal scale, QString *error);
    void stop();
    // What KWin composited, read from the root of startWindowed()'s server.
    QImage grab(QString *error = nullptr);
    // The X server startWindowed() draws on.
    TestDesktop &x() { return m_x; }
    // The fake-input sender, which takes the input commands of inputcommand.h.
    XTestSender &input() { return m_input; }

    QSize screenSize() const { return m_screenSize; }
    QString homePath() const { return m_home.path(); }
    // What clients see: KWin's Wayland socket by its full path, or its
    // Xwayland display for an X client (which openX11() must have let in),
    // the session bus, a private home and runtime folder.
    QProcessEnvironment environment(bool x11) const;
    // Starts Xwayland and lets this user's X clients in, as a session's
    // start does for its user.
    bool openX11(QString *error);

    // Keys by their X names, separated by spaces.
    bool key(const QString &keys, QString *error = nullptr);
    // X button numbers: 1 left, 2 middle, 3 right; at in logical pixels.
    bool click(QPoint at, int button, QString *error = nullptr);
    // Fingers on the fake-input touchscreen, in logical pixels.
    bool touch(const e2e::Gesture &gesture, QString *error = nullptr);

    // KWin's windows as a script sees them: pid, resourceClass,
    // desktopFileName, fullScreen, active, x, y, width, height, output.
    std::optional<QJsonArray> windows(QString *error = nullptr);
    QString log() const;
    // The version of the KWin started, as it tells it.
    QVersionNumber version() const;

private:
    bool startProcess(QProcess &process, const QStringList &command, const QProcessEnvironment &environment,
                      const QString &logName, QString *error);
    bool startKwin(const QSize &screen, const QStringList &backend, QString *error);
    bool setScale(qreal scale, QString *error);
    bool waitUntilReady(QString *error);
    void reserveForeignDisplays();
    bool callKwin(const QString &path, const QString &interface, const QString &method, const QVariantList &arguments,
                  QVariantList *answer, QString *error);

    QTemporaryDir m_home;
    QTemporaryDir m_runtime;
    QTemporaryDir m_kwinFolder{QDir::tempPath() + QStringLiteral("/brivanto-kwin-XXXXXX")};
    QProcess m_bus;
    QProcess m_kwin;
    XTestSender m_input;
    TestDesktop m_x;
    QProcessEnvironment m_kwinEnvironment;
    QString m_busAddress;
    QString m_connectionName;
    QString m_socket;
    QString m_program;
    QString m_xDisplay;
    QStringList m_reservedLocks;
    QSize m_screenSize;
    int m_scripts = 0;
};
