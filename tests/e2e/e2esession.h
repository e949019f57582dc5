#pragma once

#include "brivantoprocess.h"
#include "gnomedesktop.h"
#include "kwindesktop.h"
#include "panellayout.h"
#include "screenshot.h"
#include "testdesktop.h"
#include "waylanddesktop.h"
#include "westondesktop.h"
#include "xtestsender.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// What the screen should show: the colour of a sequence position, and whether
// the panel is up.
struct ScreenState
{
    int position = 0;
    bool panelVisible = true;
};

// The fixture of the end-to-end tests: brivanto running on its own X desktop
// (input through xdotool or XTEST), its own Wayland desktop (input through
// virtual devices), its own GNOME desktop, natively or through Xwayland
// (input through GNOME's remote desktop), natively on Weston drawing into a
// window on an X server of its own (input through xdotool or XTEST there,
// screenshots of its root), or natively on KWin drawing likewise (input
// through KWin's fake input), and waits that poll the screen.
// Everything it started stops when it goes away, also when a test fails
// half-way.
class E2eSession
{
public:
    // On Wayland and GNOME, dpi / 96 is the monitor's scale and
    // windowManager has no effect.
    using Options = TestDesktop::Options;
    enum class Platform { X11, Wayland, Gnome, GnomeX11, Weston, Kwin };
    // An empty string when the screenshot is as expected, else what is wrong.
    using Check = std::function<QString(const Screenshot &)>;

    static const QColor PanelGrey;
    static const QColor HoverColor;
    static const QColor CustomColor;
    static constexpr int PositionCount = 6;
    // Black, white, red, green, blue, custom.
    static QColor sequenceColor(int position);

    // Whether the Wayland input helper was built here.
    static bool waylandBuilt();

    explicit E2eSession(Platform platform = Platform::X11)
        : m_platform(platform)
    {
    }
    ~E2eSession();
    E2eSession(const E2eSession &) = delete;
    E2eSession &operator=(const E2eSession &) = delete;

    // Starts the desktop, the input sender and brivanto, and waits for the
    // start picture: black, panel up.
    bool start(const Options &options, QString *error);
    // The same in two steps, for a test that changes the desktop in between.
    bool startDesktop(const Options &options, QString *error);
    bool startApp(QString *error);
    // What brivanto is started with on this desktop; empty, and why in
    // `error`, when the browser stand-in cannot be written.
    QProcessEnvironment appEnvironment(QString *error) const;
    // Starts another program in `process`, on this desktop as brivanto is,
    // whose window comes over brivanto's, and waits until the screen no
    // longer shows `state`: an empty string then, else what went wrong.
    QString startOver(QProcess &process, const QString &program, const QStringList &arguments,
                      const ScreenState &state);
    // The Wayland output that grab() reads; the first one unless set.
    void setWatchedOutput(const QString &output) { m_watchedOutput = output; }
    // An extra variable for brivanto's environment; takes effect at start().
    void setAppVariable(const QString &name, const QString &value) { m_appVariables.insert(name, value); }
    QString appVariable(const QString &name) const { return m_appVariables.value(name); }
    // Scale factors of the declared monitors, in their order; set before start().
    void setMonitorScales(const QList<qreal> &scales);
    // With several monitors: the one the pointer is on when brivanto starts,
    // which it is to cover.
    void setStartMonitor(int index) { m_monitor = index; }
    // The monitor brivanto is to cover from now on; the layout follows.
    void expectMonitor(int index);
    int monitor() const { return m_monitor; }
    // A variable of the desktop's environment that brivanto does not get.
    void unsetAppVariable(const QString &name) { m_unsetVariables << name; }

    Platform platform() const { return m_platform; }
    TestDesktop &desktop() { return m_desktop; }
    WaylandDesktop &wayland() { return m_wayland; }
    GnomeDesktop &gnome() { return m_gnome; }
    KwinDesktop &kwin() { return m_kwin; }
    bool onGnome() const { return m_platform == Platform::Gnome || m_platform == Platform::GnomeX11; }
    QString homePath() const;
    BrivantoProcess &app() { return m_app; }
    // On X11 and where a compositor draws into an X server, XTEST on it.
    XTestSender &sender() { return m_sender; }
    // What sends brivanto keys and buttons by the input commands (not on GNOME).
    XTestSender &inputSender() { return m_platform == Platform::Kwin ? m_kwin.input() : m_sender; }
    const PanelLayout &layout() const { return m_layout; }
    // A spot of brivanto's background well away from the panel.
    QPoint backgroundSpot() const;

    // Input through xdotool, as a user's tools would send it; on Wayland
    // through the virtual devices.
    bool key(const QString &keys, QString *error = nullptr);
    bool click(QPoint at, int button, int repeat = 1, QString *error = nullptr);
    bool move(QPoint to, QString *error = nullptr);
    // Through GNOME's remote-desktop touchscreen; the other desktops here have none.
    bool touch(const e2e::Gesture &gesture, QString *error = nullptr);

    // RandR to another size; the layout follows.
    bool setScreenSize(const QSize &size, QString *error);

    Screenshot grab();
    // The same with the pointer as the compositor draws it; on X11, whose
    // screenshots leave it out, without.
    Screenshot grabWithPointer(QString *error = nullptr);
    // One Wayland output by name; with `pointer`, the pointer as the
    // compositor draws it is in the picture.
    Screenshot grabOutput(const QString &output, QString *error = nullptr, bool pointer = false);
    // Polls the screen until `check` passes in `stableShots` screenshots in a
    // row; returns an empty string then, or the last mismatch and where the
    // last screenshot was saved.
    QString waitFor(const Check &check, int timeoutMs = 0, int stableShots = 1);
    QString waitFor(const ScreenState &state, int timeoutMs = 0, int stableShots = 1);
    // With several monitors this includes that brivanto's monitor is covered
    // to its edges and that all of the root outside it is untouched.
    QString mismatch(const Screenshot &shot, const ScreenState &state) const;
    // From the start picture, pointer at rest: every pixel outside the panel
    // (and the two it may share at its edge) is exactly black, and after
    // Right exactly white, which shows an edge blended with what lies past a
    // scaled buffer where black would not. An empty string then.
    QString backgroundExactInBlackAndWhite();
    // The same in each colour of the sequence from the start, and then with
    // the panel hidden every pixel; ends on the last colour, panel shown.
    QString backgroundExactInEveryColour();
    // Waits for the state with the panel, when shown, at its centred place,
    // in two screenshots in a row.
    QString waitForPlaced(const ScreenState &state);
    // The command pictures and the visible part of the logo, one image pixel
    // to one screen pixel, within rounding of their places.
    QString picturesSharp();
    // Escape ends the program at once with code 0; an empty string then.
    QString quitWithEscape();
    // Checks that the panel's edges lie where centring puts them: background
    // just outside each edge that is on screen, panel just inside. At
    // fractional scales the edge pixels are shared, so both sides keep a margin.
    QString panelPlacement(const Screenshot &shot, const ScreenState &state) const;
    // The frames whose ring shows the hover colour.
    QList<int> hoveredFrames(const Screenshot &shot) const;

    // Starts brivanto twice on `platform`, with the window painted and on the
    // compositor's fill, and compares the panel on black and on white: the
    // same pixels on both, except that the fill shows the face's first row
    // and column, which the painted window leaves to the colour where they
    // lie across a device pixel. An empty string then.
    static QString panelAsPainted(Platform platform, const Options &options);
    // The comparison itself, of two screenshots of colour `position` with
    // the panel up, on the fill and on the painted window; with `keep`, a
    // difference saves both for a human to compare.
    static QString panelDifference(const Screenshot &fill, const Screenshot &painted, const PanelLayout &layout,
                                   int position, bool keep = true);
    // Every pixel of `shot` outside `layout`'s panel (and the two it may
    // share at its edge) is exactly colour `position`: an empty string then.
    static QString backgroundExact(const Screenshot &shot, const PanelLayout &layout, int position);
    // Saves a screenshot next to the test for a human to look at.
    static QString save(const Screenshot &shot, const QString &what);
    // The pages brivanto asked the browser to open, in order.
    QStringList openedPages() const;
    // The XDG_ACTIVATION_TOKEN each of those programs was started with,
    // "none" where it had none.
    QStringList activationTokens() const;
    // NAME=value lines, as the browser last started found them.
    QStringList browserEnvironment() const;
    // The tail of brivanto's error output and how it ended, for failure messages.
    QString diagnostics();

private:
    QString writeBrowserStandIn(QString *error) const;
    // Whether input goes through inputSender() rather than xdotool or GNOME.
    bool takesInputCommands() const { return m_platform == Platform::Wayland || m_platform == Platform::Kwin; }
    // The X server input goes to and screenshots come from.
    TestDesktop &xDesktop();
    QString monitorMismatch(const Screenshot &shot, const QColor &background) const;

    Platform m_platform = Platform::X11;
    TestDesktop m_desktop;
    WaylandDesktop m_wayland;
    GnomeDesktop m_gnome;
    WestonDesktop m_weston;
    KwinDesktop m_kwin;
    XTestSender m_sender;
    BrivantoProcess m_app;
    PanelLayout m_layout;
    qreal m_scale = 1.0;
    QList<qreal> m_monitorScales;
    int m_monitor = 0;
    bool m_windowManager = false;
    QString m_watchedOutput = WaylandDesktop::FirstOutput;
    QProcessEnvironment m_appVariables;
    QStringList m_unsetVariables;
};
