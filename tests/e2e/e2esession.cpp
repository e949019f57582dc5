/*
 * Runs one desktop of the chosen platform with brivanto on it, sends it keys, clicks and touches,
 * and judges what it shows by the pixels of screenshots. The desktop has to be up before the
 * program, because the program's environment and the folder for its files come from it. Starting
 * the desktop also fixes the expected layout, which supplies the points and rectangles the checks
 * sample. Checks take a screenshot and return an empty string when it is right, otherwise a
 * description of the first fault found; waiting means repeating such a check until it holds or
 * time runs out. Input and screenshots are routed by platform, so tests can use the same calls on
 * each.
 */
#include "e2esession.h"

#include "browserstandin.h"
#include "support.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QtMath>

// The checks compare these with screenshot pixels for equality, so a colour even one step off, as
// from blending or smoothing, counts as wrong.
const QColor E2eSession::PanelGrey(240, 240, 240);
const QColor E2eSession::HoverColor(0, 183, 239);
const QColor E2eSession::CustomColor(204, 204, 0);

QColor E2eSession::sequenceColor(int position)
{
    static const QColor colors[PositionCount] = {QColor(0, 0, 0),   QColor(255, 255, 255), QColor(255, 0, 0),
                                                 QColor(0, 255, 0), QColor(0, 0, 255),     CustomColor};
    // The remainder of a negative number is negative in C++, hence the second step. With six
    // colours, -1 gives -1, then 5, the custom colour; 6 gives 0 and wraps round to black.
    return colors[((position % PositionCount) + PositionCount) % PositionCount];
}

E2eSession::~E2eSession()
{
    // The program and the input sender are clients of the desktop, so they go first; otherwise
    // they would lose their display while still running. The desktops of the other platforms are
    // stopped too, so each stop() must cope with one that was not started.
    m_app.stop();
    m_sender.stop();
    m_desktop.stop();
    m_wayland.stop();
    m_gnome.stop();
    m_weston.stop();
    m_kwin.stop();
}

bool E2eSession::waylandBuilt()
{
    // The macro is a string literal, and an empty literal still takes one byte for its terminator.
    // A size above 1 therefore means a path to the Wayland sender was built in.
    return sizeof(BRIVANTO_WAYLANDSEND) > 1;
}

QString E2eSession::homePath() const
{
    // The folder depends on the platform alone. The program's log, the browser's records and the
    // raw screen copies all go there, so writer and reader agree on the place without passing it
    // along.
    if (onGnome())
        return m_gnome.homePath();
    if (m_platform == Platform::Weston)
        return m_weston.homePath();
    if (m_platform == Platform::Kwin)
        return m_kwin.homePath();
    return m_platform == Platform::Wayland ? m_wayland.homePath() : m_desktop.homePath();
}

TestDesktop &E2eSession::xDesktop()
{
    // GNOME and plain Wayland would fall through to m_desktop, which is not started for them.
    // Callers have to deal with those platforms before they ask for an X desktop, as grab() does.
    if (m_platform == Platform::Weston)
        return m_weston.x();
    if (m_platform == Platform::Kwin)
        return m_kwin.x();
    return m_desktop;
}

bool E2eSession::start(const Options &options, QString *error)
{
    // The && keeps the program from being started when the desktop failed, and leaves the
    // desktop's own message in `error`.
    return startDesktop(options, error) && startApp(error);
}

bool E2eSession::startDesktop(const Options &options, QString *error)
{
    // QT_SCALE_FACTOR, where brivanto is given one, multiplies the desktop's scale.
    const qreal factor = m_appVariables.value(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1")).toDouble();
    // A dpi of 144 with a factor of 2 gives 1.5 * 2 = 3. A dpi of 0 or less counts as 96, and a
    // factor that is not a number converts to 0 and counts as 1. The factor is read here, so the
    // variable must be set before the desktop starts.
    m_scale = (options.dpi > 0 ? options.dpi / 96.0 : 1.0) * (factor > 0 ? factor : 1.0);
    m_windowManager = options.windowManager;
    if (m_platform == Platform::X11) {
        // The sender connects to the desktop through the environment the desktop hands out, so it
        // can only start second.
        if (!m_desktop.start(options, error) || !m_sender.start(m_desktop.environment(), error))
            return false;
        // This layout spans the whole root. Where the root is divided into monitors,
        // expectMonitor() replaces it at once with that of a single monitor.
        m_layout = PanelLayout(m_desktop.screenSize(), m_scale);
        if (!m_desktop.monitors().isEmpty()) {
            expectMonitor(m_monitor);
            // The user starts it from the monitor they mean to test.
            if (!move(backgroundSpot(), error))
                return false;
        }
        return true;
    }
    if (onGnome()) {
        // The additional settings step is needed only where the program runs as an X11 client
        // inside GNOME.
        if (!m_gnome.start(options, error)
            || (m_platform == Platform::GnomeX11 && !m_gnome.startX11Settings(error)))
            return false;
        m_layout = PanelLayout(m_gnome.screenSize(), m_scale);
        return true;
    }
    if (m_platform == Platform::Weston) {
        // Weston's one output fills its X server.
        if (!m_weston.start({}, error) || !m_sender.start(m_weston.x().environment(), error))
            return false;
        m_layout = PanelLayout(m_weston.x().screenSize(), m_scale);
        return true;
    }
    if (m_platform == Platform::Kwin) {
        // The sender on KWin's X server reads what KWin sets as its pointer there.
        if (!m_kwin.startWindowed(options.screen, m_scale, error) || !m_sender.start(m_kwin.x().environment(), error))
            return false;
        // The layout is built from the size that was asked for, not from one read back, so the
        // checks also fail if the output comes up at another size.
        m_layout = PanelLayout(options.screen, m_scale);
        return true;
    }
    // The input devices exist before brivanto binds the seat, so its first
    // events reach it.
    if (!m_wayland.start(options, error)
        || !m_sender.start(m_wayland.environment(), error, QStringLiteral(BRIVANTO_WAYLANDSEND)))
        return false;
    m_layout = PanelLayout(m_wayland.screenSize(), m_scale);
    return true;
}

QProcessEnvironment E2eSession::appEnvironment(QString *error) const
{
    // GNOME with X11 is left out on purpose: the desktop is GNOME but the program gets the xcb
    // platform plugin.
    const bool wayland = m_platform == Platform::Wayland || m_platform == Platform::Gnome
                         || m_platform == Platform::Weston || m_platform == Platform::Kwin;
    const QString browser = writeBrowserStandIn(error);
    // The empty environment returned here is how startApp() and startOver() recognise the failure;
    // the reason is already in `error`.
    if (browser.isEmpty())
        return {};
    QProcessEnvironment environment = onGnome()                         ? m_gnome.environment(!wayland)
                                      : m_platform == Platform::Wayland ? m_wayland.environment()
                                      : m_platform == Platform::Weston  ? m_weston.environment()
                                      : m_platform == Platform::Kwin    ? m_kwin.environment(false)
                                                                        : m_desktop.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), wayland ? QStringLiteral("wayland") : QStringLiteral("xcb"));
    environment.insert(QStringLiteral("BROWSER"), browser);
    // The order sets the precedence. A test's own variables replace the platform and browser set
    // just above, and the removals come last, so a name in both lists ends up unset.
    environment.insert(m_appVariables);
    for (const QString &name : std::as_const(m_unsetVariables))
        environment.remove(name);
    return environment;
}

// Returns an empty string once the other program covers brivanto. It notices this by brivanto's
// picture no longer matching `state`, so `state` must describe what is on the screen at the time
// of the call.
QString E2eSession::startOver(QProcess &process, const QString &program, const QStringList &arguments,
                              const ScreenState &state)
{
    QString error;
    const QProcessEnvironment environment = appEnvironment(&error);
    if (environment.isEmpty())
        return error;
    // QProcess reads its environment when it starts, so this has to come before start().
    process.setProcessEnvironment(environment);
    e2e::tieToTestProcess(process);
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(e2e::scaled(10000)))
        return process.errorString();
    const QDeadlineTimer deadline(e2e::scaled(20000));
    while (mismatch(grab(), state).isEmpty()) {
        // A program that has ended will not open a window any more. Stopping here reports its
        // error output straight away instead of waiting out the 20 seconds.
        if (process.state() != QProcess::Running)
            return QStringLiteral("%1 ended: %2").arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
        if (deadline.hasExpired())
            return QStringLiteral("the window of %1 never came over brivanto's").arg(program);
        QThread::msleep(100);
    }
    return {};
}

// `error` must not be null, since the failures below write through it unchecked.
bool E2eSession::startApp(QString *error)
{
    const QProcessEnvironment environment = appEnvironment(error);
    if (environment.isEmpty())
        return false;
    if (!m_app.start(environment, homePath(), error))
        return false;

    // The start picture is the first colour, black, with the panel showing. The limit is given
    // explicitly because a first start may take longer than the default wait allows.
    const QString notReady = waitFor(ScreenState{0, true}, e2e::scaled(30000));
    if (!notReady.isEmpty()) {
        *error = QStringLiteral("brivanto never showed its start picture: %1\n%2").arg(notReady, diagnostics());
        return false;
    }
    if (m_windowManager && m_platform == Platform::X11) {
        // Keys go to the active window; the manager activates it shortly after mapping.
        const QDeadlineTimer deadline(e2e::scaled(10000));
        // Success of the command is the signal: it fails as long as no window is active.
        while (!m_desktop.run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")})) {
            if (deadline.hasExpired()) {
                *error = QStringLiteral("the window manager never activated brivanto");
                return false;
            }
            QThread::msleep(50);
        }
    }
    return true;
}

// Scales of 1 and 1.5 become two name=factor pairs joined by a semicolon, in monitor order. Call
// this before start(): the variable reaches the program only through its start environment, and
// expectMonitor() reads the scales while the desktop starts.
void E2eSession::setMonitorScales(const QList<qreal> &scales)
{
    m_monitorScales = scales;
    QStringList factors;
    for (int index = 0; index < scales.size(); ++index)
        factors << QStringLiteral("%1=%2").arg(TestDesktop::monitorName(index)).arg(scales[index]);
    setAppVariable(QStringLiteral("QT_SCREEN_SCALE_FACTORS"), factors.join(u';'));
}

void E2eSession::expectMonitor(int index)
{
    m_monitor = index;
    // A monitor without a scale of its own uses the general one: with two scales set, index 2 gets
    // m_scale.
    const qreal scale = index < m_monitorScales.size() ? m_monitorScales[index] : m_scale;
    // From here on the checks look for the panel on this monitor only. value() yields an empty
    // rectangle for an index that does not exist, so the index has to be a real monitor's.
    m_layout = PanelLayout(m_desktop.monitors().value(index), scale);
}

QPoint E2eSession::backgroundSpot() const
{
    const QRect monitor = m_layout.monitor();
    // An eighth of the way in from the top left corner. For a 1920x1080 monitor whose corner is at
    // (1920,0) this is (2160,135), in root coordinates.
    return monitor.topLeft() + QPoint(monitor.width() / 8, monitor.height() / 8);
}

QString E2eSession::writeBrowserStandIn(QString *error) const
{
    // The object holds nothing but the folder; the records are files. A new one for each call
    // therefore sees what earlier ones wrote.
    return BrowserStandIn(homePath()).write(error);
}

QStringList E2eSession::openedPages() const
{
    return BrowserStandIn(homePath()).openedPages();
}

QStringList E2eSession::activationTokens() const
{
    return BrowserStandIn(homePath()).activationTokens();
}

QStringList E2eSession::browserEnvironment() const
{
    return BrowserStandIn(homePath()).environment();
}

// `keys` is a list separated by spaces, pressed in order: "Right Return" is two key presses.
// Repeated spaces are ignored.
bool E2eSession::key(const QString &keys, QString *error)
{
    if (onGnome())
        return m_gnome.key(keys, error);
    if (takesInputCommands()) {
        QStringList commands;
        for (const QString &key : keys.split(u' ', Qt::SkipEmptyParts))
            commands << QStringLiteral("key ") + key;
        // All the presses go out in a single request, so a sequence is not spread over several
        // round trips to the sender.
        return inputSender().send(commands, error);
    }
    return xDesktop().run(QStringLiteral("xdotool"),
                         QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0")}
                             + keys.split(u' ', Qt::SkipEmptyParts),
                         error);
}

bool E2eSession::click(QPoint at, int button, int repeat, QString *error)
{
    if (onGnome())
        return m_gnome.click(at, button, repeat, error);
    // Two clicks of button 1 at (10,20) are sent as "click 10 20 1 2".
    if (takesInputCommands())
        return inputSender().send(QStringLiteral("click %1 %2 %3 %4").arg(at.x()).arg(at.y()).arg(button).arg(repeat),
                                  error);
    // Moving and clicking are chained in one xdotool run, so the click follows at the new place
    // without a second process start between them. The repeat option has to stand before the
    // button number.
    return xDesktop().run(QStringLiteral("xdotool"),
                         {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                          QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(repeat),
                          QString::number(button)},
                         error);
}

bool E2eSession::move(QPoint to, QString *error)
{
    if (onGnome())
        return m_gnome.move(to, error);
    if (takesInputCommands())
        return inputSender().send(QStringLiteral("move %1 %2").arg(to.x()).arg(to.y()), error);
    return xDesktop().run(QStringLiteral("xdotool"),
                         {QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())}, error);
}

bool E2eSession::touch(const e2e::Gesture &gesture, QString *error)
{
    if (!onGnome()) {
        if (error)
            *error = QStringLiteral("no touchscreen on this desktop");
        return false;
    }
    return m_gnome.touch(gesture, error);
}

bool E2eSession::setScreenSize(const QSize &size, QString *error)
{
    if (!m_desktop.setScreenSize(size, error))
        return false;
    // The panel's expected place follows from the screen size, so the layout must change along
    // with it. On failure the old layout stays in force. The new one covers the whole screen, not
    // a single monitor.
    m_layout = PanelLayout(size, m_scale);
    return true;
}

// A screenshot that could not be taken comes back null, and waitFor() counts that as a failed
// attempt and tries again.
Screenshot E2eSession::grab()
{
    if (onGnome())
        return Screenshot(m_gnome.grab());
    if (m_platform == Platform::Wayland)
        return grabOutput(m_watchedOutput);
    return Screenshot(xDesktop().grab());
}

Screenshot E2eSession::grabWithPointer(QString *error)
{
    if (onGnome())
        return Screenshot(m_gnome.grab(error, true));
    if (m_platform == Platform::Wayland)
        return grabOutput(m_watchedOutput, error, true);
    // Weston's screenshots have its pointer in them anyway; KWin's X server
    // leaves it out.
    return Screenshot(xDesktop().grab(error));
}

Screenshot E2eSession::grabOutput(const QString &output, QString *error, bool pointer)
{
    // The path is the same for each shot, so the next one replaces the file; its contents are read
    // completely before this returns.
    const QString path = QDir(homePath()).filePath(QStringLiteral("screencopy.raw"));
    QByteArray answer;
    const QString option = pointer ? QStringLiteral(" cursor") : QString();
    // The sender writes the bare pixels to the file and answers with width, height and bytes per
    // row. "1920 1080 7680" stands for 4 bytes a pixel and 8294400 bytes in all.
    if (!m_sender.query(QStringLiteral("shot %1 %2%3").arg(output, path, option), &answer, error))
        return {};
    const QList<QByteArray> size = answer.split(' ');
    QFile file(path);
    if (size.size() != 3 || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("no screen copy: %1").arg(QString::fromLatin1(answer));
        return {};
    }
    const QByteArray pixels = file.readAll();
    const int width = size[0].toInt();
    const int height = size[1].toInt();
    const int stride = size[2].toInt();
    // QImage trusts the sizes it is given, so with a file shorter than the answer promises it
    // would read past the end of the buffer. The product is made in qsizetype so that it cannot
    // overflow an int.
    if (pixels.size() < qsizetype(stride) * height)
        return {};
    // Little-endian XRGB8888 is the toolkit's RGB32; the copy outlives the bytes.
    return Screenshot(QImage(reinterpret_cast<const uchar *>(pixels.constData()), width, height, stride,
                             QImage::Format_RGB32)
                          .copy());
}

// Returns an empty string once `stableShots` screenshots in a row pass. A given `timeoutMs` is
// used as it stands, so callers scale it for slow machines themselves; 0 picks the default.
QString E2eSession::waitFor(const Check &check, int timeoutMs, int stableShots)
{
    // A screenshot takes longer the larger the root is (several monitors).
    const QSize root = m_desktop.screenSize();
    // A root of 3840x1080 counts as two screens and gets 20 seconds before scaling. Smaller or
    // empty sizes count as one.
    const qreal screens = qMax(1.0, qreal(root.width()) * root.height() / (1920 * 1080));
    const QDeadlineTimer deadline(timeoutMs > 0 ? timeoutMs : e2e::scaled(qRound(10000 * screens)));
    Screenshot shot;
    QString wrong;
    int good = 0;
    // The check comes before the deadline, so at least one screenshot is judged however short the
    // time is.
    do {
        shot = grab();
        wrong = shot.isNull() ? QStringLiteral("no screenshot") : check(shot);
        // One bad shot starts the count again: with two wanted, good, bad, good, good passes at
        // the fourth.
        good = wrong.isEmpty() ? good + 1 : 0;
        if (good >= stableShots)
            return {};
    } while (!deadline.hasExpired());
    // Reports the last screenshot, not the first. The text is never empty, even if that last shot
    // passed but too few did in a row, so the caller still sees a failure.
    return QStringLiteral("%1 (screenshot: %2)").arg(wrong, save(shot, QStringLiteral("mismatch")));
}

QString E2eSession::waitFor(const ScreenState &state, int timeoutMs, int stableShots)
{
    return waitFor([this, state](const Screenshot &shot) { return mismatch(shot, state); }, timeoutMs, stableShots);
}

QString E2eSession::waitForPlaced(const ScreenState &state)
{
    return waitFor(
        [this, state](const Screenshot &shot) -> QString {
            // The placement is looked at only once the colours are right, because it takes the
            // background and the panel's grey for granted. A hidden panel has no edges to place.
            const QString wrong = mismatch(shot, state);
            if (!wrong.isEmpty() || !state.panelVisible)
                return wrong;
            return panelPlacement(shot, state);
        },
        0, 2);
}

QString E2eSession::picturesSharp()
{
    // One screenshot without waiting, so the window must have settled before the call.
    const Screenshot shot = grab();
    const QPoint slack(3, 3);
    for (int command = 0; command < PanelLayout::CommandCount; ++command) {
        const auto c = PanelLayout::Command(command);
        const QPoint want = m_layout.pictureTopLeft(c);
        // A QRect built from two corners includes both. A picture wanted at (100,50) may thus
        // start anywhere from 97 to 103 across and 47 to 53 down, but its pixels have to match.
        if (!shot.find(m_layout.picture(c), QRect(want - slack, want + slack))) {
            return QStringLiteral("%1 picture not found sharp near (%2,%3) at scale %4: %5")
                .arg(PanelLayout::frameName(command))
                .arg(want.x())
                .arg(want.y())
                .arg(m_layout.scale())
                .arg(save(shot, QStringLiteral("pictures")));
        }
    }
    // The logo's box crops it at the smallest scale.
    const QImage logo = m_layout.logoPicture();
    // Rounded down, so that a row or column the box shows only in part is not compared. At scale
    // 1.25 the limits are 95 by 43 pixels, the second from 43.75.
    const QImage visibleLogo = logo.copy(0, 0, qMin(logo.width(), qFloor(76 * m_layout.scale())),
                                         qMin(logo.height(), qFloor(35 * m_layout.scale())));
    const QPoint logoAt = m_layout.logoTopLeft();
    if (!shot.find(visibleLogo, QRect(logoAt - slack, logoAt + slack)))
        return QStringLiteral("logo not found sharp: %1").arg(save(shot, QStringLiteral("logo")));
    return {};
}

QString E2eSession::quitWithEscape()
{
    QString error;
    if (!key(QStringLiteral("Escape"), &error))
        return error;
    if (!m_app.waitForExit(e2e::scaled(5000)))
        return QStringLiteral("Escape did not end the program");
    // A crash ends the program as well, so having ended is not enough: it must have returned 0 by
    // itself.
    if (!m_app.exitedNormally() || m_app.exitCode() != 0)
        return diagnostics();
    return {};
}

QString E2eSession::mismatch(const Screenshot &shot, const ScreenState &state) const
{
    // A Wayland screen copy is one output; an X one the whole root.
    const QSize whole = m_platform == Platform::X11 ? m_desktop.screenSize() : m_layout.screen();
    // Checked first because the sample points are computed for this size; on a shot of another
    // size they would land on the wrong things.
    if (shot.size() != whole) {
        return QStringLiteral("screenshot is %1x%2, screen is %3x%4")
            .arg(shot.size().width())
            .arg(shot.size().height())
            .arg(whole.width())
            .arg(whole.height());
    }
    const QColor background = sequenceColor(state.position);
    if (!m_desktop.monitors().isEmpty()) {
        const QString wrong = monitorMismatch(shot, background);
        if (!wrong.isEmpty())
            return wrong;
    }
    // Gives the first point with the wrong colour. An empty list of points passes.
    const auto expect = [&shot](const QList<QPoint> &points, const QColor &want, const char *what) -> QString {
        for (const QPoint &point : points) {
            const QColor have = shot.colorAt(point);
            if (have != want) {
                return QStringLiteral("%1 at (%2,%3) is %4, want %5")
                    .arg(QLatin1String(what))
                    .arg(point.x())
                    .arg(point.y())
                    .arg(Screenshot::describe(have), Screenshot::describe(want));
            }
        }
        return {};
    };
    QString wrong = expect(m_layout.backgroundSamples(), background, "background");
    if (!wrong.isEmpty())
        return wrong;
    // With the panel hidden, the place where it would be must show the plain background, which
    // also catches a panel only partly gone.
    if (!state.panelVisible)
        return expect(m_layout.panelAreaSamples(), background, "hidden panel's area");
    wrong = expect(m_layout.panelGreySamples(), PanelGrey, "panel grey");
    if (!wrong.isEmpty())
        return wrong;
    // Its top corners: a tooltip never reaches above the pointer.
    const QRect custom = m_layout.swatch(PositionCount - 1);
    QList<QPoint> customSamples;
    // Corners beyond the monitor's edge are dropped, since the screenshot has nothing of the panel
    // there. If both are, this check passes.
    for (const QPoint &point : {custom.topLeft() + QPoint(2, 2), custom.topRight() + QPoint(-2, 2)}) {
        if (m_layout.monitor().contains(point))
            customSamples << point;
    }
    return expect(customSamples, CustomColor, "custom swatch");
}

QString E2eSession::monitorMismatch(const Screenshot &shot, const QColor &background) const
{
    const QRect monitor = m_layout.monitor();
    // The monitor's rectangle is the part left out of the comparison: everything else must still
    // be the picture the root had before, so the window has not spilled onto a neighbour.
    if (const auto at = shot.firstDifference(m_desktop.rootPicture(), monitor)) {
        return QStringLiteral("the root outside %1 is changed at (%2,%3): %4")
            .arg(TestDesktop::monitorName(m_monitor))
            .arg(at->x())
            .arg(at->y())
            .arg(Screenshot::describe(shot.colorAt(*at)));
    }
    // Every pixel of its four edges, where the panel leaves them.
    const QRect panel = m_layout.panel().adjusted(-2, -2, 2, 2);
    QList<QPoint> edge;
    // QRect's right() and bottom() are the last pixels inside, so the loops include them: a
    // monitor 1920 wide starting at 1920 ends at 3839.
    for (int x = monitor.left(); x <= monitor.right(); ++x)
        edge << QPoint(x, monitor.top()) << QPoint(x, monitor.bottom());
    for (int y = monitor.top(); y <= monitor.bottom(); ++y)
        edge << QPoint(monitor.left(), y) << QPoint(monitor.right(), y);
    for (const QPoint &point : std::as_const(edge)) {
        if (!panel.contains(point) && shot.colorAt(point) != background) {
            return QStringLiteral("edge of %1 at (%2,%3) is %4, want %5")
                .arg(TestDesktop::monitorName(m_monitor))
                .arg(point.x())
                .arg(point.y())
                .arg(Screenshot::describe(shot.colorAt(point)), Screenshot::describe(background));
        }
    }
    return {};
}

// Expects the program at its first colour with the panel showing, and leaves it at the second.
QString E2eSession::backgroundExactInBlackAndWhite()
{
    QString wrong;
    if (!move(m_layout.pointerRest(), &wrong))
        return wrong;
    wrong = backgroundExact(grab(), m_layout, 0);
    // `wrong` also serves as the error text of move() and key(), so whichever step fails, it holds
    // the reason to return.
    if (!wrong.isEmpty() || !key(QStringLiteral("Right"), &wrong))
        return wrong;
    wrong = waitForPlaced({1, true});
    return wrong.isEmpty() ? backgroundExact(grab(), m_layout, 1) : wrong;
}

// Expects the first colour with the panel showing. Goes through the colours, then hides the panel
// and brings it back, ending at the last colour with the panel visible again.
QString E2eSession::backgroundExactInEveryColour()
{
    QString wrong;
    if (!move(m_layout.pointerRest(), &wrong))
        return wrong;
    const int last = PositionCount - 1;
    for (int position = 0; position <= last && wrong.isEmpty(); ++position) {
        // The assignment inside the condition is intended: either a failed key press or a failed
        // wait leaves its reason in `wrong`, which is returned after the loop.
        if (position > 0 && (!key(QStringLiteral("Right"), &wrong) || !(wrong = waitForPlaced({position, true})).isEmpty()))
            break;
        wrong = backgroundExact(grab(), m_layout, position);
    }
    if (!wrong.isEmpty() || !key(QStringLiteral("Return"), &wrong))
        return wrong;
    wrong = waitFor(ScreenState{last, false}, 0, 2);
    if (!wrong.isEmpty())
        return QStringLiteral("panel hidden: ") + wrong;
    const Screenshot shot = grab();
    // With the panel hidden no area is excused, so the shot is compared with a solid picture of
    // its own size; the empty rectangle excludes nothing.
    QImage filled(shot.size(), QImage::Format_RGB32);
    filled.fill(sequenceColor(last));
    if (const std::optional<QPoint> at = shot.firstDifference(filled, QRect())) {
        return QStringLiteral("panel hidden, (%1,%2) is %3: %4")
            .arg(at->x())
            .arg(at->y())
            .arg(Screenshot::describe(shot.colorAt(*at)), save(shot, QStringLiteral("hidden")));
    }
    if (!key(QStringLiteral("Return"), &wrong))
        return wrong;
    return waitForPlaced({last, true});
}

QString E2eSession::backgroundExact(const Screenshot &shot, const PanelLayout &layout, int position)
{
    const QColor want = sequenceColor(position);
    // The margin of 2 pixels leaves out edge pixels the panel shares with the background at
    // fractional scales.
    const QRect panelArea = layout.panel().adjusted(-2, -2, 2, 2);
    for (int y = 0; y < shot.size().height(); ++y) {
        for (int x = 0; x < shot.size().width(); ++x) {
            const QColor have = shot.colorAt({x, y});
            if (!panelArea.contains(x, y) && have != want) {
                return QStringLiteral("background at (%1,%2) is %3, not %4: %5")
                    .arg(x)
                    .arg(y)
                    .arg(Screenshot::describe(have), Screenshot::describe(want),
                         save(shot, QStringLiteral("background")));
            }
        }
    }
    return {};
}

QString E2eSession::panelAsPainted(Platform platform, const Options &options)
{
    QList<Screenshot> painted;
    // The painted run has to come first, because its screenshots are what the second run is
    // compared with. Each run has a session of its own, whose destructor takes the desktop down
    // before the next starts.
    for (const bool fill : {false, true}) {
        E2eSession session(platform);
        session.setAppVariable(QStringLiteral("BRIVANTO_WAYLAND_FILL"), fill ? QStringLiteral("1") : QStringLiteral("0"));
        QString wrong;
        // The pointer away from the panel, where whether it is drawn yet or
        // has rested already does not count.
        if (!session.start(options, &wrong) || !session.move(session.backgroundSpot(), &wrong))
            return wrong;
        // The first movement gives the Custom frame the custom colour: once
        // that shows, the program has had the move, in both shots alike.
        const QList<QPoint> customRing = session.layout().ringSamples(PanelLayout::FrameCount - 1);
        wrong = session.waitFor([&customRing](const Screenshot &shot) {
            for (const QPoint &point : customRing) {
                if (shot.colorAt(point) != CustomColor) {
                    return QStringLiteral("the Custom frame at (%1,%2) is %3 after the pointer moved")
                        .arg(point.x())
                        .arg(point.y())
                        .arg(Screenshot::describe(shot.colorAt(point)));
                }
            }
            return QString();
        });
        if (!wrong.isEmpty())
            return wrong;
        for (const int position : {0, 1}) {
            if (position == 1 && !session.key(QStringLiteral("Right"), &wrong))
                return wrong;
            wrong = session.waitForPlaced({position, true});
            if (!wrong.isEmpty())
                return wrong;
            if (!fill) {
                // Settled: two screenshots in a row alike.
                Screenshot previous;
                // The first shot cannot pass, as there is none before it to compare with. When the
                // wait succeeds, `previous` holds the settled picture.
                wrong = session.waitFor([&previous](const Screenshot &shot) {
                    const bool still = !previous.isNull() && shot.image() == previous.image();
                    previous = shot;
                    return still ? QString() : QStringLiteral("the painted window still changing");
                });
                if (!wrong.isEmpty())
                    return wrong;
                // Appended in the order of the positions, so painted[0] is the panel over black
                // and painted[1] over white, as the second run looks them up.
                painted << previous;
                continue;
            }
            // Polled: the panel's window, a surface of its own here, may show
            // its last frame of the colour before (a loaded machine).
            Screenshot last;
            wrong = session.waitFor(
                [&](const Screenshot &shot) {
                    last = shot;
                    // The last argument keeps the polling from saving two pictures for each
                    // attempt.
                    return panelDifference(shot, painted[position], session.layout(), position, false);
                },
                0, 2);
            // The last one kept, and what differs there where the wait ran out.
            const QString differs = panelDifference(last, painted[position], session.layout(), position);
            // The last shot may match although the wait failed, if only one good shot came before
            // the time ran out; then the wait's own message is returned.
            if (!wrong.isEmpty())
                return differs.isEmpty() ? wrong : differs;
        }
        wrong = session.quitWithEscape();
        if (!wrong.isEmpty())
            return wrong;
    }
    return {};
}

QString E2eSession::panelDifference(const Screenshot &fill, const Screenshot &painted, const PanelLayout &layout,
                                    int position, bool keep)
{
    // The bevel's light edge, along the face's top and left.
    const QColor highlight(255, 255, 255);
    const QRect face = layout.panelTouched();
    const QRect area = face.adjusted(-2, -2, 2, 2);
    // The width left unchecked at the far ends of the light edge, in whole pixels: 2 at scale 1,
    // and 4 at scale 1.5.
    const int shadow = 2 * qCeil(layout.scale());
    // Kept for a human to compare.
    const QString shots = keep ? save(fill, QStringLiteral("fill")) + QStringLiteral(" and ")
                                     + save(painted, QStringLiteral("painted"))
                               : QStringLiteral("not kept");
    const auto fault = [&](QPoint at, const QString &what) {
        return QStringLiteral("%1 at (%2,%3) is %4, painted %5, with %6 around: %7")
            .arg(what)
            .arg(at.x())
            .arg(at.y())
            .arg(Screenshot::describe(fill.colorAt(at)), Screenshot::describe(painted.colorAt(at)),
                 Screenshot::describe(sequenceColor(position)), shots);
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint at(x, y);
            const QColor have = fill.colorAt(at);
            // In the first row and column the filled picture is held to the highlight colour, not
            // to the painted picture. With a face from 0 to 99 and a shadow of 2, the top row is
            // checked up to 97; 98 and 99 are skipped.
            if (face.contains(at) && (x == face.left() || y == face.top())) {
                // Light up to the shadow's edges; where those meet it, each
                // path rounds the corner its own way.
                const bool light = x <= face.right() - shadow && y <= face.bottom() - shadow;
                if (light && have != highlight)
                    return fault(at, QStringLiteral("the face's first row or column"));
            } else if (have != painted.colorAt(at)) {
                return fault(at, QStringLiteral("the panel"));
            }
        }
    }
    return {};
}

QString E2eSession::panelPlacement(const Screenshot &shot, const ScreenState &state) const
{
    const QColor background = sequenceColor(state.position);
    const QRect panel = m_layout.panel();
    // Outside: the first pixel past the edge, or past the shared ones at
    // fractional scales. Inside: three of the panel's own pixels in, past its
    // bevel, where it shows grey, or along the bottom its black command strip.
    const qreal scale = m_layout.scale();
    // Scale 1 samples the pixel right next to the panel; scale 1.25 samples the third one out, 2 +
    // 1.
    const int out = qFuzzyCompare(scale, 1.0) ? 1 : qCeil(scale) + 1;
    const int in = qCeil(3 * scale);
    const int middleX = panel.center().x();
    // Multiplied before dividing, as 100 / 239 alone would be 0 in whole numbers. A panel 239 high
    // is sampled 100 below its top, one 478 high at 200.
    const int middleY = panel.top() + panel.height() * 100 / 239;
    const QColor strip(0, 0, 0);
    struct Edge
    {
        const char *name;
        QPoint outside;
        QPoint inside;
        QColor insideColor;
    };
    const Edge edges[] = {
        {"left", {panel.left() - out, middleY}, {panel.left() + in, middleY}, PanelGrey},
        {"right", {panel.right() + out, middleY}, {panel.right() - in, middleY}, PanelGrey},
        {"top", {middleX, panel.top() - out}, {middleX, panel.top() + in}, PanelGrey},
        {"bottom", {middleX, panel.bottom() + out}, {middleX, panel.bottom() - in}, strip},
    };
    const QRect screen = m_layout.monitor();
    for (const Edge &edge : edges) {
        // A panel against or across the monitor's border has no background beyond that edge, so
        // the edge is skipped.
        if (!screen.contains(edge.outside) || !screen.contains(edge.inside))
            continue;
        // Both sides are needed to pin the edge. A panel one pixel too far right at scale 1 still
        // passes on its left, but covers the outside point on its right.
        if (shot.colorAt(edge.outside) != background || shot.colorAt(edge.inside) != edge.insideColor) {
            return QStringLiteral("panel's %1 edge is off its place %2,%3 %4x%5: outside (%6,%7) is %8, "
                                  "inside (%9,%10) is %11")
                .arg(QLatin1String(edge.name))
                .arg(panel.left())
                .arg(panel.top())
                .arg(panel.width())
                .arg(panel.height())
                .arg(edge.outside.x())
                .arg(edge.outside.y())
                .arg(Screenshot::describe(shot.colorAt(edge.outside)))
                .arg(edge.inside.x())
                .arg(edge.inside.y())
                .arg(Screenshot::describe(shot.colorAt(edge.inside)));
        }
    }
    return {};
}

QList<int> E2eSession::hoveredFrames(const Screenshot &shot) const
{
    QList<int> hovered;
    for (int frame = 0; frame < PanelLayout::FrameCount; ++frame) {
        for (const QPoint &point : m_layout.ringSamples(frame)) {
            if (shot.colorAt(point) == HoverColor) {
                hovered << frame;
                // One point in the hover colour is enough, and stopping there lists a frame once.
                // More than one entry in the result means several frames are lit at the same time.
                break;
            }
        }
    }
    return hovered;
}

QString E2eSession::save(const Screenshot &shot, const QString &what)
{
    QDir folder(QDir::current().filePath(QStringLiteral("e2e-shots")));
    folder.mkpath(QStringLiteral("."));
    QString name = QStringLiteral("%1-%2").arg(QFileInfo(QString::fromLocal8Bit(QTest::currentAppName())).fileName(),
                                              QLatin1String(QTest::currentTestFunction()));
    // The tag is null in tests without data rows, and the name then goes without it.
    if (QTest::currentDataTag())
        name += u'-' + QLatin1String(QTest::currentDataTag());
    name += u'-' + what;
    // Data tags can hold characters unfit for a file name. This also takes out any '%', so the two
    // arg() calls below cannot mistake part of the name for a placeholder.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("_"));
    QString path = folder.filePath(name + QStringLiteral(".png"));
    // Earlier pictures are kept: the second of the same name becomes name-2.png, the third
    // name-3.png.
    for (int n = 2; QFile::exists(path); ++n)
        path = folder.filePath(QStringLiteral("%1-%2.png").arg(name).arg(n));
    // The result goes straight into failure messages, so a failed save, such as that of a null
    // screenshot, gives readable text instead of a path.
    return shot.image().save(path) ? path : QStringLiteral("(not saved)");
}

QString E2eSession::diagnostics()
{
    QString output = m_app.errorOutput();
    // Keeps the end of a long output, where the last messages before a failure are: of 9000
    // characters the final 4000 remain, after three dots.
    if (output.size() > 4000)
        output = QStringLiteral("...") + output.right(4000);
    // Both texts go into one arg() call, so a "%1" or "%2" in the program's own output is left as
    // it is.
    return QStringLiteral("brivanto: %1; its error output:\n%2").arg(m_app.exitDescription(), output);
}
