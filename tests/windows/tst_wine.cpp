// The Windows build under Wine on a private X server: the same checks as a
// user's first minutes with it, judged by the pixels on the screen.

#include "e2esession.h"
#include "pointerwatch.h"
#include "steps.h"
#include "support.h"
#include "wineprefix.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>

#include <functional>

using namespace e2e;

namespace {

// The desktop of the tests that use one screen. scaleFactors() keeps it as well, so at 192 dpi the
// panel grows while the screen stays 1920 by 1080 pixels.
const QSize Screen(1920, 1080);
// Of different sizes, so that covering the wrong one shows; the root below
// the right one belongs to no monitor.
const QList<QRect> SideBySide = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
// Windows paths, handed to Wine as they stand. To look for the files from the test itself they go
// through m_prefix.hostPath() first, because QFileInfo knows nothing of drive C.
const QString InstalledExe = QStringLiteral("C:\\Program Files\\Brivanto\\brivanto.exe");
const QString Uninstaller = QStringLiteral("C:\\Program Files\\Brivanto\\Uninstall.exe");
// Where Apps & features finds the uninstaller.
const QString UninstallKey = QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Brivanto");

// The background colour on every sample spot, panel or not.
E2eSession::Check backgroundIs(const QColor &color, const PanelLayout &layout)
{
    // The returned check runs after this function has ended. The colour is therefore held by
    // value, as a caller may pass a temporary such as Qt::black, while the layout is held by
    // reference and must outlive the check. An empty string means a match; the first spot that
    // differs ends the look and is named.
    return [color, &layout](const Screenshot &shot) -> QString {
        for (const QPoint &point : layout.backgroundSamples()) {
            if (shot.colorAt(point) != color) {
                return QStringLiteral("background at (%1,%2) is %3, want %4")
                    .arg(point.x())
                    .arg(point.y())
                    .arg(Screenshot::describe(shot.colorAt(point)), Screenshot::describe(color));
            }
        }
        return {};
    };
}

// Wine names the X window after the Windows one, whose title is the dialog's.
bool chooserShown(E2eSession &session, const QString &title)
{
    // The title becomes a regular expression anchored at both ends, so "Select Color" does not
    // match a longer title that contains it. A title with characters special to regular
    // expressions would have to be escaped first. xdotool's search fails when no visible window
    // matches, and that result is the answer.
    return session.desktop().run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                             QStringLiteral("--name"), u'^' + title + u'$'});
}

// Waits for the chooser to appear or to go, as `shown` says, and gives false when that has not
// happened in time. A caller whose program runs in another language has to pass the translated
// title, as inGerman() does; waiting for the English one to go would succeed at once there.
bool waitForChooser(E2eSession &session, bool shown, const QString &title = QStringLiteral("Select Color"))
{
    const QDeadlineTimer deadline(e2e::scaled(10000));
    // The look comes before the deadline is tested, so there is at least one however short the
    // scaled time is. With 10000 ms and a pause of 100 ms there are at most about a hundred.
    do {
        if (chooserShown(session, title) == shown)
            return true;
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return false;
}

QString findFile(const QString &folder, const QString &name)
{
    // The name may hold wildcards, as in chooser(). Only files count, not folders of that name,
    // and links to folders are not followed, which keeps the search from wandering out of the
    // prefix. With several matches it is the first in directory order, with none an empty string.
    QDirIterator files(folder, {name}, QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, a slot with a _data partner
// once for each row. The tests share one Wine prefix but make their own sessions, so whatever a
// test writes to the registry or installs has to be undone by that test, also when it fails half
// way; the scope guards are there for that.
class TestWine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void startPicture();
    void scaleFactors_data();
    void scaleFactors();
    void keysAndBackgroundButtons();
    void panelClicksAndHover();
    void pointerGoesAtRest();
    void chooser_data();
    void chooser();
    void installer();
    void installerInUsersLanguage_data();
    void installerInUsersLanguage();
    void screenKeptOn();
    void twoMonitors_data();
    void twoMonitors();
    void tooltipColors();
    void inGerman();
    void secondStart();
    void versionWithoutDisplay();

private:
    // `wineDebug`, when given, is Wine's WINEDEBUG for the program.
    bool start(E2eSession &session, const QString &exe, QString *error, int dpi = 0, const QString &wineDebug = {});
    // Both the one-screen start() and startOnMonitor() end here. It has no default arguments,
    // which keeps the short calls with an executable and an error pointer on the other overload.
    bool start(E2eSession &session, const QString &exe, const TestDesktop::Options &options, const QString &wineDebug,
               QString *error);
    // Two monitors side by side, each an output of its own, with the pointer
    // on `pointerMonitor` when the program starts.
    bool startOnMonitor(E2eSession &session, int pointerMonitor, QString *error);
    // Sends nothing to the program itself: the caller presses Escape first, and this then waits
    // for the end that follows.
    bool waitForExitCodeZero(E2eSession &session, QString *error);

    // Lives as long as the test object, so registry values, language and installed files carry
    // over from one test to the next unless they are put back.
    WinePrefix m_prefix;
};

void TestWine::initTestCase()
{
    // Looked for before the prefix is made, which takes far longer. A failure in initTestCase()
    // has Qt Test skip the tests, so a build without the executable gives one clear message and
    // not a failure for each of them.
    QVERIFY2(QFileInfo::exists(QStringLiteral(BRIVANTO_WINDOWS_EXE)), BRIVANTO_WINDOWS_EXE " is missing");
    QString error;
    QVERIFY2(m_prefix.create(&error), qPrintable(error));
    // Processes left from making the prefix would otherwise still be there when the first test
    // brings up an X server of its own.
    m_prefix.endProcesses();
}

// Runs after each test and each data row, whether passed or failed. The test function has returned
// by then, so its session is gone and its scope guards have run; what their reg calls left running
// is ended here too.
void TestWine::cleanup()
{
    // Wine's desktop process belongs to the X server of the test that started it.
    m_prefix.endProcesses();
}

bool TestWine::start(E2eSession &session, const QString &exe, QString *error, int dpi, const QString &wineDebug)
{
    TestDesktop::Options options;
    options.screen = Screen;
    options.dpi = dpi;
    return start(session, exe, options, wineDebug, error);
}

bool TestWine::startOnMonitor(E2eSession &session, int pointerMonitor, QString *error)
{
    // The geometry comes from the list of monitors alone; `screen` keeps its default here, unlike
    // in the one-screen start().
    TestDesktop::Options options;
    options.monitors = SideBySide;
    options.monitorsAsOutputs = true;
    // Has to come before start(), which brings up the desktop and launches the program in one call
    // and so leaves no moment in between to choose the monitor.
    session.setStartMonitor(pointerMonitor);
    return start(session, QStringLiteral(BRIVANTO_WINDOWS_EXE), options, {}, error);
}

bool TestWine::start(E2eSession &session, const QString &exe, const TestDesktop::Options &options,
                     const QString &wineDebug, QString *error)
{
    // Everything the program is to find in its environment is set before the desktop and the
    // program are started. The executable may be a path of the host or one on drive C, as Wine
    // takes both.
    session.app().setCommand(QStringLiteral("wine"), {exe});
    for (const auto &[name, value] : m_prefix.variables())
        session.setAppVariable(name, value);
    if (!wineDebug.isEmpty())
        session.setAppVariable(QStringLiteral("WINEDEBUG"), wineDebug);
    // Wine hands the host's environment on to the Windows program, so a platform plugin chosen for
    // the test run would reach it and name one that the Windows build does not have.
    session.setAppVariable(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("windows"));
    // The desktop is started once, outside the loop: a second attempt uses the same X server and
    // the same variables.
    if (!session.startDesktop(options, error))
        return false;
    // Wine now and then fails to lay out a new process's memory before any
    // of the program has run (seen once in many runs); that is Wine's, and
    // the start is tried again.
    for (int attempt = 1;; ++attempt) {
        // At most two attempts are made. If the first fails with Wine's memory message, it is
        // stopped and the second one decides. Callers must go by the return value, since `error`
        // may still hold the text of a failed first attempt after a good second one.
        if (session.startApp(error))
            return true;
        // Any other failure is reported at once. Trying again whatever the reason would hide a
        // program that starts only now and then.
        if (attempt > 1 || !session.app().errorOutput().contains(QLatin1String("failed to map the shared user data")))
            return false;
        session.app().stop();
    }
}

bool TestWine::waitForExitCodeZero(E2eSession &session, QString *error)
{
    // Separate from the exit code below, because a program still running has none yet. The text in
    // `error` is written only on failure.
    if (!session.app().waitForExit(e2e::scaled(10000))) {
        *error = QStringLiteral("the program did not end");
        return false;
    }
    // Both are asked, as a crashed process can still carry an exit code of 0, which would pass for
    // a clean end.
    if (!session.app().exitedNormally() || session.app().exitCode() != 0) {
        *error = session.diagnostics();
        return false;
    }
    return true;
}

void TestWine::startPicture()
{
    E2eSession session;
    QString error;
    QVERIFY2(start(session, QStringLiteral(BRIVANTO_WINDOWS_EXE), &error), qPrintable(error));
    // One picture serves all the checks that follow, so they judge the same moment. A state such
    // as {0, true} is the colour's place in the row, 0 for black, and whether the panel is shown.
    const Screenshot shot = session.grab();
    session.save(shot, QStringLiteral("start"));
    // Black from corner to corner with the panel centred: the whole screen is covered.
    QVERIFY2(session.mismatch(shot, {0, true}).isEmpty(), qPrintable(session.mismatch(shot, {0, true})));
    const QString misplaced = session.panelPlacement(shot, {0, true});
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    for (int command = 0; command < PanelLayout::CommandCount; ++command) {
        const auto c = PanelLayout::Command(command);
        // The search area is a single pixel, the corner where the picture has to begin. A command
        // picture that is there but one pixel off fails like one that is absent.
        QVERIFY2(shot.find(session.layout().picture(c), QRect(session.layout().pictureTopLeft(c), QSize(1, 1))),
                 qPrintable(PanelLayout::frameName(command) + QStringLiteral(" picture is not in its place")));
    }
    // The pointer has not been moved onto the panel yet, so no swatch or command may be framed as
    // hovered.
    QVERIFY(session.hoveredFrames(shot).isEmpty());
}

void TestWine::scaleFactors_data()
{
    QTest::addColumn<int>("dpi");
    // Windows' display scale 125 %, 150 % and 200 %.
    for (const int dpi : {120, 144, 192})
        QTest::addRow("%d dpi", dpi) << dpi;
}

void TestWine::scaleFactors()
{
    QFETCH(int, dpi);
    QString error;
    // Windows keeps the display scale as the user's LogPixels; Wine takes
    // it from there alone (the Xft.dpi the fixture also writes is X11's).
    const QStringList setting = {QStringLiteral("reg"), QStringLiteral("add"),
                                 QStringLiteral("HKCU\\Control Panel\\Desktop"), QStringLiteral("/v"),
                                 QStringLiteral("LogPixels"), QStringLiteral("/t"), QStringLiteral("REG_DWORD"),
                                 QStringLiteral("/f"), QStringLiteral("/d")};
    // The shared argument list ends with /d, which wants the value next. Here the dpi is added to
    // it, in the guard below 96, so both calls write the same registry value.
    QVERIFY2(m_prefix.wine(setting + QStringList{QString::number(dpi)}, &error), qPrintable(error));
    // cleanup() then ends the processes this leaves.
    const auto reset = qScopeGuard([&] {
        QString ignored;
        // The guard is declared before the session and so runs after the session is destroyed,
        // also when a check returns early. Wine's leftover processes are ended before reg writes
        // 96, the scale the other tests count on.
        m_prefix.endProcesses();
        m_prefix.wine(setting + QStringList{QStringLiteral("96")}, &ignored);
    });
    // Wine's desktop process, started without an X server, would outlive reg.
    m_prefix.endProcesses();

    E2eSession session;
    QVERIFY2(start(session, QStringLiteral(BRIVANTO_WINDOWS_EXE), &error, dpi), qPrintable(error));
    // Polled and not read from a single grab, as the panel may still be on its way to its final
    // place and size at this scale.
    QString wrong = session.waitForPlaced({0, true});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // Off the panel, so that neither a hover frame nor a tooltip lies over the pictures when they
    // are compared pixel by pixel.
    QVERIFY2(session.move(backgroundSpot(session.layout()), &error), qPrintable(error));
    // Each picture drawn for the scale and shown one image pixel to one
    // screen pixel, every column of the captions included.
    wrong = session.picturesSharp();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    session.save(session.grab(), QStringLiteral("pictures"));
    QVERIFY2(session.key(QStringLiteral("Escape"), &error), qPrintable(error));
    QVERIFY2(waitForExitCodeZero(session, &error), qPrintable(error));
}

void TestWine::keysAndBackgroundButtons()
{
    E2eSession session;
    QString error;
    QVERIFY2(start(session, QStringLiteral(BRIVANTO_WINDOWS_EXE), &error), qPrintable(error));
    // Each row starts from the state the row before left. Left click goes one colour back, right
    // click one forward, and a double right click counts as two: 0 becomes 2. Enter and the middle
    // button switch the panel. Four times Left from 3 passes 2, 1 and 0 and wraps to 5, and Right
    // after F1 goes from 4 to 5, which shows that F1 itself changed nothing.
    const Step steps[] = {
        {"Right arrow", pressKeys("Right"), {1, true}},
        {"left click on the background", clickBackground(1), {0, true}},
        {"double right click on the background", clickBackground(3, 2), {2, true}},
        {"Enter hides the panel", pressKeys("Return"), {2, false}},
        {"Right with the panel hidden", pressKeys("Right"), {3, false}},
        {"middle click shows it", clickBackground(2), {3, true}},
        {"keypad Enter hides", pressKeys("KP_Enter"), {3, false}},
        {"keypad Enter shows", pressKeys("KP_Enter"), {3, true}},
        {"Left wraps from black to custom", pressKeys("Left Left Left Left"), {5, true}},
        {"Alt+Left counts as Left", pressKeys("alt+Left"), {4, true}},
        {"F1 shows nothing (Right after it)", pressKeys("F1 Right"), {5, true}},
    };
    for (const Step &step : steps) {
        const QString wrong = play(session, step);
        // The first wrong row ends the test, because the rows after it would start from a state
        // they do not expect.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    // Wine's shell starts its browser on its own; give it time.
    QTRY_COMPARE_WITH_TIMEOUT(session.openedPages(),
                              QStringList{QStringLiteral("https://www.brivanto.example/brivanto/doc.html")},
                              e2e::scaled(15000));

    // Sent only once the page has been opened, so the program is still running while Wine's shell
    // passes the address on.
    QVERIFY2(session.key(QStringLiteral("Escape"), &error), qPrintable(error));
    QVERIFY2(waitForExitCodeZero(session, &error), qPrintable(error));
}

void TestWine::pointerGoesAtRest()
{
    // What Wine has the X server draw: gone at rest over the colour, kept
    // by keys and buttons, the hand over a swatch.
    E2eSession session;
    QString error;
    QVERIFY2(start(session, QStringLiteral(BRIVANTO_WINDOWS_EXE), &error), qPrintable(error));
    const PanelLayout &layout = session.layout();
    e2e::PointerWatch pointer(session);
    const QPoint background = backgroundSpot(layout);
    pointer.at(background, Qt::black);
    e2e::Pointer arrow;
    QVERIFY2(session.move(background, &error), qPrintable(error));
    // The picture of the arrow is kept for the end of the test, where the pointer over the swatch
    // has to look different.
    QString wrong = pointer.shows(&arrow);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("moved: ") + wrong));
    wrong = pointer.goes();
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("at rest: ") + wrong));
    // Sent as bare events with no move in between, since a move is what brings the pointer back.
    // It must stay hidden through each of them, although all three also change the colour beneath
    // it.
    for (const char *command : {"key Right", "button 3", "button 1"}) {
        QVERIFY2(session.sender().send(QLatin1String(command), &error), qPrintable(error));
        wrong = pointer.expect(false, e2e::PointerStayMs, true);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(command), wrong)));
    }
    QVERIFY2(session.move(layout.swatch(2).center(), &error), qPrintable(error));
    e2e::Pointer hand;
    wrong = pointer.shows();
    // Watched for a second longer than the rest after which the pointer goes over the background.
    // A shorter watch would pass even if the pointer vanished over swatches as well.
    if (wrong.isEmpty())
        wrong = pointer.expect(true, e2e::PointerRestMs + 1000, true, &hand);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("over the Red swatch: ") + wrong));
    // No picture of a hand is stored to compare with, as cursors differ between themes. It is
    // enough that this one is not the arrow seen at the start.
    QVERIFY2(hand.picture != arrow.picture, "the arrow over the Red swatch, not the hand");
    QVERIFY2(session.key(QStringLiteral("Escape"), &error), qPrintable(error));
    QVERIFY2(waitForExitCodeZero(session, &error), qPrintable(error));
}

void TestWine::panelClicksAndHover()
{
    E2eSession session;
    QString error;
    QVERIFY2(start(session, QStringLiteral(BRIVANTO_WINDOWS_EXE), &error), qPrintable(error));
    const PanelLayout &layout = session.layout();

    // A swatch chooses its own number outright, here 2, while Next moves on by one to 3. The last
    // row uses the keyboard, because hiding the panel also takes away the command that would bring
    // it back.
    const Step steps[] = {
        {"Red swatch", clickSwatch(2), {2, true}},
        {"Next picture", clickCommand(PanelLayout::Next), {3, true}},
        {"Show/Hide picture", clickCommand(PanelLayout::ShowHide), {3, false}},
        {"Enter brings it back", pressKeys("Return"), {3, true}},
    };
    for (const Step &step : steps) {
        const QString wrong = play(session, step, true);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    struct Hover
    {
        const char *name;
        QPoint to;
        // Numbers of the frames expected, commands first and swatches after them: a command has
        // its own number, swatch 4 has CommandCount + 4. An empty list means that no frame may
        // show.
        QList<int> rings;
    };
    const Hover hovers[] = {
        {"Previous", layout.command(PanelLayout::Previous).center(), {PanelLayout::Previous}},
        {"Blue swatch", layout.swatch(4).center(), {PanelLayout::CommandCount + 4}},
        {"background", backgroundSpot(layout), {}},
    };
    // The order matters. Going from Previous to Blue also checks that the first frame is taken
    // away, and the background at the end that none is left behind.
    for (const Hover &hover : hovers) {
        QVERIFY2(session.move(hover.to, &error), qPrintable(error));
        const QString wrong = session.waitFor(
            [&](const Screenshot &shot) -> QString {
                const QList<int> rings = session.hoveredFrames(shot);
                // The lists are compared whole, so one frame too many fails just like a missing
                // one.
                return rings == hover.rings ? QString() : QStringLiteral("%1 rings shown").arg(rings.size());
            },
            0, 2);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("pointer on %1: %2").arg(hover.name, wrong)));
        if (hover.rings.size() == 1)
            session.save(session.grab(), QStringLiteral("hover"));
    }
}

void TestWine::chooser_data()
{
    QTest::addColumn<QString>("keys");
    // The colour that has to fill the background once the chooser has closed. A cancel leaves the
    // custom colour the program started with.
    QTest::addColumn<QColor>("expected");
    // Slots another Qt program keeps where the dialog would write its own.
    QTest::addColumn<bool>("othersSlots");
    // The HTML field, a new colour, then Return for OK.
    const QString confirm = QStringLiteral("alt+h ctrl+a numbersign 3 3 6 6 c c Return");
    QTest::newRow("Escape cancels") << QStringLiteral("Escape") << E2eSession::CustomColor << false;
    // The keys type #3366cc, which is red 0x33, green 0x66 and blue 0xcc. Without ctrl+a the text
    // would be added to what the field already holds.
    QTest::newRow("Return confirms") << confirm << QColor(0x33, 0x66, 0xcc) << false;
    // A cancel puts the slots back, which has the dialog write all sixteen.
    QTest::newRow("Escape cancels beside another program's slots") << QStringLiteral("Escape") << E2eSession::CustomColor
                                                                   << true;
}

void TestWine::chooser()
{
    QFETCH(QString, keys);
    QFETCH(QColor, expected);
    QFETCH(bool, othersSlots);
    QString error;
    const QString othersKey = QStringLiteral("HKCU\\Software\\QtProject");
    // Declared before any row can create the key, so a check that fails early still leaves the
    // prefix without it. Where the key was never made reg simply fails, and that is ignored.
    const auto removeOthers = qScopeGuard([&] {
        QString ignored;
        m_prefix.wine({QStringLiteral("reg"), QStringLiteral("delete"), othersKey, QStringLiteral("/f")}, &ignored);
    });
    // The same files that reg writes under their C: names, seen from the host so that QFile can
    // read them at the end.
    const QString before = m_prefix.hostPath(QStringLiteral("C:\\slots-before.reg"));
    const QString after = m_prefix.hostPath(QStringLiteral("C:\\slots-after.reg"));
    // The runs before, which ended every way but this one, left nothing either.
    QVERIFY(!m_prefix.wine({QStringLiteral("reg"), QStringLiteral("query"), othersKey}, &error));
    if (othersSlots) {
        // Has to be in the registry before the program starts, so that the program finds the value
        // of the other one there like any user's machine would have it.
        QVERIFY2(m_prefix.wine({QStringLiteral("reg"), QStringLiteral("add"),
                                othersKey + QStringLiteral("\\OrganizationDefaults\\Qt\\customColors"),
                                QStringLiteral("/v"), QStringLiteral("0"), QStringLiteral("/t"),
                                QStringLiteral("REG_DWORD"), QStringLiteral("/d"), QStringLiteral("4278255360"),
                                QStringLiteral("/f")},
                               &error),
                 qPrintable(error));
        // A snapshot of the whole key, taken before the program runs. The same export is made
        // after its end and the two files are compared, which catches values changed, added or
        // removed. /y writes over a file already there without asking.
        QVERIFY2(m_prefix.wine({QStringLiteral("reg"), QStringLiteral("export"), othersKey,
                                QStringLiteral("C:\\slots-before.reg"), QStringLiteral("/y")},
                               &error),
                 qPrintable(error));
    }
    // Wine's desktop process, started without an X server, would outlive reg.
    m_prefix.endProcesses();

    E2eSession session;
    QVERIFY2(start(session, QStringLiteral(BRIVANTO_WINDOWS_EXE), &error), qPrintable(error));
    const PanelLayout &layout = session.layout();

    QVERIFY2(session.click(layout.swatch(5).center(), 1, 2, &error), qPrintable(error));
    QVERIFY2(waitForChooser(session, true), "a double click on Custom opened no chooser");
    session.save(session.grab(), QStringLiteral("open"));
    QVERIFY2(session.key(keys, &error), qPrintable(error));
    QVERIFY2(waitForChooser(session, false), "the chooser did not close");
    // The pointer is still on the Custom swatch after the double click, and the swatch's tooltip
    // could lie over one of the spots about to be read.
    QVERIFY2(session.move(backgroundSpot(layout), &error), qPrintable(error));
    // Compared as a plain colour and not as one of the numbered states, since the confirmed colour
    // is the one typed into the dialog.
    QString wrong = session.waitFor(backgroundIs(expected, layout), 0, 2);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // The keyboard is back with the screen window.
    QVERIFY2(session.key(QStringLiteral("Right"), &error), qPrintable(error));
    // Custom is the last colour, number 5, so Right wraps to black, number 0. If the key had gone
    // elsewhere, the background would keep the custom colour.
    wrong = session.waitFor(backgroundIs(Qt::black, layout), 0, 2);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // The chooser's slots are kept nowhere, in the registry or in a file, and
    // another program's are left as they were.
    QVERIFY2(session.key(QStringLiteral("Escape"), &error), qPrintable(error));
    QVERIFY2(waitForExitCodeZero(session, &error), qPrintable(error));
    // Searched only after the program has ended, so that settings saved on the way out are found
    // as well. The wildcard takes in any file ending, and a hit is printed as the failure message.
    const QString written = findFile(m_prefix.hostPath(QStringLiteral("C:\\")), QStringLiteral("QtProject*"));
    QVERIFY2(written.isEmpty(), qPrintable(written));
    if (!othersSlots) {
        // A query that fails is the proof wanted here: reg reports an error for a key that does
        // not exist. The row ends at this point because it exported nothing to compare.
        QVERIFY(!m_prefix.wine({QStringLiteral("reg"), QStringLiteral("query"), othersKey}, &error));
        return;
    }
    QVERIFY2(m_prefix.wine({QStringLiteral("reg"), QStringLiteral("export"), othersKey,
                            QStringLiteral("C:\\slots-after.reg"), QStringLiteral("/y")},
                           &error),
             qPrintable(error));
    QFile beforeFile(before), afterFile(after);
    QVERIFY(beforeFile.open(QIODevice::ReadOnly) && afterFile.open(QIODevice::ReadOnly));
    QCOMPARE(afterFile.readAll(), beforeFile.readAll());
}

void TestWine::installer()
{
    QString error;
    // /S installs without showing a window, which is needed here because no X server is running
    // yet.
    QVERIFY2(m_prefix.wine({QStringLiteral(BRIVANTO_WINDOWS_INSTALLER), QStringLiteral("/S")}, &error),
             qPrintable(error));
    QVERIFY2(QFileInfo::exists(m_prefix.hostPath(InstalledExe)), "no brivanto.exe in Program Files");
    QVERIFY2(QFileInfo::exists(m_prefix.hostPath(Uninstaller)), "no uninstaller");
    // The uninstaller, written by the installer, shows Brivanto's icon.
    QByteArray iconCheck;
    // The check is a script of the host and so gets host paths. Its own output is added to the
    // error, so a failure says what differed and not just that it failed.
    QVERIFY2(e2e::runTool(QProcessEnvironment::systemEnvironment(), QStringLiteral("bash"),
                          {QStringLiteral(BRIVANTO_ICON_CHECK), m_prefix.hostPath(Uninstaller),
                           QStringLiteral(BRIVANTO_ICO)},
                          &error, &iconCheck),
             qPrintable(error + QString::fromLocal8Bit(iconCheck)));
    const QString shortcut = findFile(m_prefix.hostPath(QStringLiteral("C:\\")), QStringLiteral("Brivanto.lnk"));
    // The whole drive was searched, so this also pins down where the link went. An empty path,
    // when there is no link, fails here too, as it cannot contain the folder.
    QVERIFY2(shortcut.contains(QLatin1String("/Start Menu/Programs/")), qPrintable("Start-menu entry: " + shortcut));
    QVERIFY2(m_prefix.wine({QStringLiteral("reg"), QStringLiteral("query"), UninstallKey}, &error), qPrintable(error));
    // Wine's desktop process outlives the installer, and it has no X server.
    m_prefix.endProcesses();

    {
        // The block ends the session, and with it the desktop, before the uninstaller runs. The
        // program is started by its installed Windows path, as the Start-menu entry would do.
        E2eSession session;
        QVERIFY2(start(session, InstalledExe, &error), qPrintable(error));
        session.save(session.grab(), QStringLiteral("installed"));
        QVERIFY2(session.key(QStringLiteral("Escape"), &error), qPrintable(error));
        QVERIFY2(waitForExitCodeZero(session, &error), qPrintable(error));
    }
    m_prefix.endProcesses();

    // The uninstaller runs on from a copy of itself: wait for its work.
    QVERIFY2(m_prefix.wine({Uninstaller, QStringLiteral("/S")}, &error), qPrintable(error));
    // Waited for and not checked once, because the call above returns while the copy is still
    // deleting. The link's path was noted before, so its removal can be seen without a new search.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(m_prefix.hostPath(InstalledExe)), e2e::scaled(30000));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(shortcut), e2e::scaled(30000));
    QVERIFY(!m_prefix.wine({QStringLiteral("reg"), QStringLiteral("query"), UninstallKey}, &error));
}

void TestWine::installerInUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    // The installer system's own caption, in that language.
    QTest::addColumn<QString>("caption");
    // The name the link to the uninstaller must have in the Start-menu folder, without its .lnk
    // ending.
    QTest::addColumn<QString>("uninstallEntry");
    // The desktop entry's key for the language, whose comment describes the
    // Start-menu entry.
    QTest::addColumn<QString>("commentKey");
    QTest::newRow("German") << QStringLiteral("de_DE.UTF-8") << QStringLiteral("Installation von Brivanto")
                            << QStringLiteral("Deinstallieren") << QStringLiteral("Comment[de]");
    QTest::newRow("Arabic, right to left")
        << QStringLiteral("ar_EG.UTF-8") << QStringLiteral("تنصيب Brivanto") << QStringLiteral("إلغاء التثبيت")
        << QStringLiteral("Comment[ar]");
}

void TestWine::installerInUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, caption);
    QFETCH(QString, uninstallEntry);
    QFETCH(QString, commentKey);
    QString error;
    QVERIFY2(m_prefix.setLanguage(locale, &error), qPrintable(error));
    // The language belongs to the shared prefix, so it would stay for the tests after this one.
    // The guard sets it back on any way out, a failed check included.
    const auto english = qScopeGuard([this] {
        QString ignored;
        m_prefix.setLanguage({}, &ignored);
    });

    {
        // Only the desktop of this session is used: the installer runs in a process of its own on
        // the same display. The block looks at its first page and then ends it; the installation
        // itself is done silently further down.
        E2eSession session;
        TestDesktop::Options options;
        options.screen = Screen;
        QVERIFY2(session.startDesktop(options, &error), qPrintable(error));
        QProcess installer;
        QProcessEnvironment environment = session.desktop().environment();
        // Inserted after the desktop's own variables, so the prefix wins where both have the same
        // name.
        for (const auto &[name, value] : m_prefix.variables())
            environment.insert(name, value);
        installer.setProcessEnvironment(environment);
        // Nothing here reads what the installer prints, and Wine processes that inherit these
        // streams then hold no pipe of the test open.
        installer.setStandardInputFile(QProcess::nullDevice());
        installer.setStandardOutputFile(QProcess::nullDevice());
        installer.setStandardErrorFile(QProcess::nullDevice());
        e2e::tieToTestProcess(installer);
        installer.start(QStringLiteral("wine"), {QStringLiteral(BRIVANTO_WINDOWS_INSTALLER)});
        // Declared last, so it runs first: Wine's processes and the installer are stopped while
        // the X server and the QProcess object still exist.
        const auto stop = qScopeGuard([&] {
            m_prefix.endProcesses();
            e2e::stopProcess(installer);
        });
        const QStringList search = {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                    u'^' + caption + u'$'};
        // The whole window title has to match, so an installer that came up in English fails. The
        // long wait leaves room for Wine's own processes, which start along with it.
        QTRY_VERIFY2_WITH_TIMEOUT(session.desktop().run(QStringLiteral("xdotool"), search),
                                  qPrintable("no installer window \"" + caption + "\""), e2e::scaled(60000));
        session.save(session.grab(), QStringLiteral("welcome page"));
    }

    QVERIFY2(m_prefix.wine({QStringLiteral(BRIVANTO_WINDOWS_INSTALLER), QStringLiteral("/S")}, &error),
             qPrintable(error));
    const QString folder =
        QFileInfo(findFile(m_prefix.hostPath(QStringLiteral("C:\\")), QStringLiteral("Brivanto.lnk"))).path();
    QVERIFY2(folder.endsWith(QLatin1String("/Start Menu/Programs/Brivanto")),
             qPrintable("Start-menu folder: " + folder));
    // A failure lists the files that are in the folder, which shows at once under what name the
    // entry was written.
    QVERIFY2(QFileInfo::exists(folder + u'/' + uninstallEntry + QStringLiteral(".lnk")),
             qPrintable(QDir(folder).entryList(QDir::Files).join(u' ')));
    // The translated entry has to replace the English one, not stand beside it.
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/Uninstall.lnk")));

    QFile entry(QStringLiteral(BRIVANTO_DESKTOP_ENTRY));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QString comment;
    for (const QString &line : QString::fromUtf8(entry.readAll()).split(u'\n')) {
        // The equals sign is part of the comparison, so "Comment[de]" does not pick up the plain
        // "Comment=" line or a longer key. What follows it, to the end of the line, is the text.
        if (line.startsWith(commentKey + u'='))
            comment = line.mid(commentKey.size() + 1);
    }
    QVERIFY2(!comment.isEmpty(), qPrintable("the desktop entry has no " + commentKey));
    QFile link(folder + QStringLiteral("/Brivanto.lnk"));
    QVERIFY(link.open(QIODevice::ReadOnly));
    // A shortcut keeps its description in UTF-16, little-endian as here.
    const QByteArray description(reinterpret_cast<const char *>(comment.utf16()), comment.size() * 2);
    // Searched for within the file and not compared with all of it, as a link also holds paths and
    // other data. Each UTF-16 unit gives two bytes, so "ab" is looked for as 61 00 62 00.
    QVERIFY2(link.readAll().contains(description), qPrintable("Brivanto.lnk is not described as " + comment));
    m_prefix.endProcesses();

    // An uninstaller in another language finds the entries all the same.
    QVERIFY2(m_prefix.setLanguage(QStringLiteral("en_US.UTF-8"), &error), qPrintable(error));
    QVERIFY2(m_prefix.wine({Uninstaller, QStringLiteral("/S")}, &error), qPrintable(error));
    // The folder goes only when its links are gone, so this one check covers the entry with the
    // translated name as well.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(folder), e2e::scaled(30000));
}

void TestWine::screenKeptOn()
{
    // Wine keeps no display on, but its trace shows each execution state
    // asked for: the display required while the colour is alone (0x80000002,
    // with ES_CONTINUOUS), then ES_CONTINUOUS alone with the panel up.
    E2eSession session;
    QString error;
    QVERIFY2(start(session, QStringLiteral(BRIVANTO_WINDOWS_EXE), &error, 0, QStringLiteral("fixme-all,warn+ntdll")),
             qPrintable(error));
    const auto lastState = [&session] {
        static const QRegularExpression call(QStringLiteral("NtSetThreadExecutionState \\((0x[0-9a-f]+),"));
        QString last;
        // The output only grows, so an earlier state stays in it for good. Hence the last match
        // counts, not whether a value occurs at all. Before the first call the result is empty,
        // and the comparisons below keep asking until the wanted one comes.
        for (auto match = call.globalMatch(session.app().errorOutput()); match.hasNext();)
            last = match.next().captured(1);
        return last;
    };
    // Hides the panel, which is shown at the start, and leaves the colour alone on the screen. The
    // second Return brings the panel back.
    QVERIFY2(session.key(QStringLiteral("Return"), &error), qPrintable(error));
    QTRY_COMPARE_WITH_TIMEOUT(lastState(), QStringLiteral("0x80000002"), e2e::scaled(10000));
    QVERIFY2(session.key(QStringLiteral("Return"), &error), qPrintable(error));
    QTRY_COMPARE_WITH_TIMEOUT(lastState(), QStringLiteral("0x80000000"), e2e::scaled(10000));
    QVERIFY2(session.key(QStringLiteral("Escape"), &error), qPrintable(error));
    QVERIFY2(waitForExitCodeZero(session, &error), qPrintable(error));
}

void TestWine::twoMonitors_data()
{
    QTest::addColumn<int>("pointerMonitor");
    // The left one is Windows' primary monitor.
    QTest::newRow("pointer on the left") << 0;
    // The smaller one, 1280 by 1024, beginning at x = 1920. A program that took the primary
    // monitor's size or origin would be caught by this row.
    QTest::newRow("pointer on the right") << 1;
}

void TestWine::twoMonitors()
{
    // Tested before anything is started, so a machine without the driver reports the rows as
    // skipped and not as failed.
    if (!TestDesktop::outputsAvailable())
        QSKIP("two monitors for Wine need Xorg and its dummy video driver (xserver-xorg-video-dummy)");
    QFETCH(int, pointerMonitor);
    E2eSession session;
    QString error;
    QVERIFY2(startOnMonitor(session, pointerMonitor, &error), qPrintable(error));
    // That monitor covered to its edges, the panel centred on it, the rest
    // of the desktop as it was.
    QString wrong = session.waitForPlaced({0, true});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    session.save(session.grab(), QStringLiteral("monitor%1").arg(pointerMonitor));
    const Step steps[] = {
        {"Right arrow", pressKeys("Right"), {1, true}},
        {"right click on the background", clickBackground(3), {2, true}},
        {"Enter hides the panel", pressKeys("Return"), {2, false}},
        {"Enter shows it", pressKeys("Return"), {2, true}},
    };
    for (const Step &step : steps) {
        wrong = play(session, step);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // The chooser comes up on the monitor under test.
    QVERIFY2(session.click(session.layout().swatch(5).center(), 1, 2, &error), qPrintable(error));
    QVERIFY2(waitForChooser(session, true), "a double click on Custom opened no chooser");
    QRect chooser, frame;
    QVERIFY2(session.desktop().findWindow(QStringLiteral("Select Color"), &chooser, &frame, &error), qPrintable(error));
    session.save(session.grab(), QStringLiteral("chooser%1").arg(pointerMonitor));
    // The whole rectangle has to lie inside. On the right monitor, x runs from 1920 to 3199 and y
    // from 0 to 1023, so a chooser across the border to the left one fails, and so does one
    // reaching into the strip below.
    QVERIFY2(session.layout().monitor().contains(chooser),
             qPrintable(QStringLiteral("the chooser lies at %1,%2 %3x%4")
                            .arg(chooser.x())
                            .arg(chooser.y())
                            .arg(chooser.width())
                            .arg(chooser.height())));
    QVERIFY2(session.key(QStringLiteral("Escape"), &error), qPrintable(error));
    QVERIFY2(waitForChooser(session, false), "the chooser did not close");
    wrong = session.quitWithEscape();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestWine::tooltipColors()
{
    // Windows' own tooltip colours, set as the user's: light yellow, black
    // text. Wine's light theme has white and draws its own text in grey.
    const QString colors = QStringLiteral("HKCU\\Control Panel\\Colors");
    QString error;
    // Colours are written as text, three decimal numbers with spaces between, and without /t reg
    // stores a string. The lambda returns whether reg succeeded.
    const auto setColor = [&](const char *name, const char *value, QString *failure) {
        return m_prefix.wine({QStringLiteral("reg"), QStringLiteral("add"), colors, QStringLiteral("/v"),
                              QLatin1String(name), QStringLiteral("/d"), QLatin1String(value), QStringLiteral("/f")},
                             failure);
    };
    // The second colour is not written if the first fails, so `error` belongs to the call that
    // went wrong.
    QVERIFY2(setColor("InfoWindow", "255 255 225", &error) && setColor("InfoText", "0 0 0", &error), qPrintable(error));
    const auto reset = qScopeGuard([&] {
        QString ignored;
        m_prefix.endProcesses();
        setColor("InfoWindow", "255 255 255", &ignored);
    });
    m_prefix.endProcesses();

    E2eSession session;
    QVERIFY2(start(session, QStringLiteral(BRIVANTO_WINDOWS_EXE), &error), qPrintable(error));
    const QRect red = session.layout().swatch(2);
    QVERIFY2(session.move(red.center(), &error), qPrintable(error));
    const QColor tipBackground(255, 255, 225);
    // Below the pointer, kept on the screen.
    const QRect below(red.center().x() - 40, red.center().y(), 400, 80);
    // Kept outside the check, since its size is looked at once more after the waiting is over.
    QRect box;
    const QString wrong = session.waitFor(
        [&](const Screenshot &shot) -> QString {
            // The check runs anew for each picture taken. Without this, the box would still
            // include what an earlier picture showed.
            box = QRect();
            int count = 0;
            for (int y = below.top(); y <= below.bottom(); ++y) {
                for (int x = below.left(); x <= below.right(); ++x) {
                    if (shot.colorAt({x, y}) == tipBackground) {
                        // Grows to the smallest rectangle around the matching pixels: those at
                        // (10,5) and (60,20) give a box 51 wide and 16 high. The null rectangle it
                        // starts from adds nothing to the union.
                        box |= QRect(x, y, 1, 1);
                        ++count;
                    }
                }
            }
            // Single pixels that happen to have the colour are no tooltip. 400 is the area of a
            // box of 40 by 10, the size the last check of this test asks to be exceeded.
            if (count < 400)
                return QStringLiteral("no tooltip in the tooltip colour below the pointer");
            // Its text: dark ink on the fill, not the theme's grey.
            const QRect inside = box.adjusted(1, 1, -1, -1);
            int darkest = 255;
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    const QColor c = shot.colorAt({x, y});
                    // A pixel counts by its brightest channel, so a strong blue such as (0,0,200)
                    // is 200 and not dark. The fill itself gives 255. Black text gets near 0, and
                    // the limit of 0x40, or 64, leaves room for smoothed edges while a middle grey
                    // of 128 fails.
                    darkest = qMin(darkest, qMax(c.red(), qMax(c.green(), c.blue())));
                }
            }
            return darkest <= 0x40 ? QString()
                                   : QStringLiteral("the tooltip's darkest text is %1 a channel").arg(darkest);
        },
        e2e::scaled(10000));
    // Saved before the result is checked, so that there is a picture of a failed run too.
    session.save(session.grab(), QStringLiteral("tooltip"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY2(box.width() > 40 && box.height() > 10, "the tooltip box is too small for its text");
}

// Under a German locale, the panel's texts and the chooser, Qt's own dialog
// from the catalogue the program carries, are German; the panel is where it
// is with its pictures.
void TestWine::inGerman()
{
    // Loaded in the test's own process, just to learn the title the German dialog must have. Taken
    // from Qt's catalogue, it need not be written down here and kept in step.
    QTranslator qt;
    QVERIFY2(qt.load(QStringLiteral("/usr/share/qt6/translations/qtbase_de.qm")), "qt6-translations-l10n is not installed");
    const QString title = qt.translate("QColorDialog", "Select Color");
    // QTranslator gives an empty string for a text it does not have. A title equal to the English
    // one would make the search for the German window prove nothing.
    QVERIFY(!title.isEmpty() && title != QLatin1String("Select Color"));

    QString error;
    QImage english;
    {
        // The English run comes first and has its own block, so its desktop is gone before the
        // German one starts. The picture of the instruction is copied out and outlives it.
        E2eSession session;
        QVERIFY2(start(session, QStringLiteral(BRIVANTO_WINDOWS_EXE), &error), qPrintable(error));
        english = session.grab().copy(session.layout().instructionBand());
    }
    m_prefix.endProcesses();

    E2eSession session;
    // Set for this program alone, not with m_prefix.setLanguage(), so nothing in the shared prefix
    // has to be put back.
    session.setAppVariable(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    QVERIFY2(start(session, QStringLiteral(BRIVANTO_WINDOWS_EXE), &error), qPrintable(error));
    const Screenshot shot = session.grab();
    session.save(shot, QStringLiteral("german"));
    const QString misplaced = session.panelPlacement(shot, {0, true});
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    // Pixels can tell only that the text is another one. That the language is German is shown by
    // the title of the chooser below.
    QVERIFY2(shot.copy(session.layout().instructionBand()) != english, "the instruction is as in English");

    QVERIFY2(session.click(session.layout().swatch(5).center(), 1, 2, &error), qPrintable(error));
    // The result is kept and checked after the screenshot, so that a failure can name the picture
    // that shows what came up in its place.
    const bool shown = waitForChooser(session, true, title);
    const QString saved = session.save(session.grab(), QStringLiteral("german chooser"));
    QVERIFY2(shown, qPrintable(QStringLiteral("no chooser titled %1 (%2)").arg(title, saved)));
}

void TestWine::secondStart()
{
    E2eSession session;
    QString error;
    QVERIFY2(start(session, QStringLiteral(BRIVANTO_WINDOWS_EXE), &error), qPrintable(error));
    QVERIFY2(session.key(QStringLiteral("Right Right Return"), &error), qPrintable(error));
    // Two steps right from black give 2, and Return hides the panel. The same state is asked for
    // before the other window comes up and again after the second start, so a start that reset the
    // colour or showed the panel would be noticed.
    const ScreenState red{2, false};
    QString mismatch = session.waitFor(red);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // Another program's window over it, which the first must come up over.
    QProcess cover;
    // Declared after the session, so the covering window's process is stopped while its X server
    // is still there.
    const auto stopCover = qScopeGuard([&cover] { stopProcess(cover); });
    // Gives back the error text itself, empty when all went well, unlike the calls that return a
    // bool. The window is centred: (1920 - 1200) / 2 = 360 and (1080 - 700) / 2 = 190, which
    // leaves the colour visible around it.
    error = session.startOver(cover, QStringLiteral("xmessage"),
                              {QStringLiteral("-geometry"), QStringLiteral("1200x700+360+190"),
                               QStringLiteral("over brivanto")},
                              red);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    BrivantoProcess second;
    second.setCommand(QStringLiteral("wine"), {QStringLiteral(BRIVANTO_WINDOWS_EXE)});
    QTemporaryDir logs;
    // The second start gets the environment of the first, with the same display and the same
    // prefix; in another one it would find no running program to hand over to. An empty
    // environment means that it could not be made.
    const QProcessEnvironment environment = session.appEnvironment(&error);
    QVERIFY2(!environment.isEmpty(), qPrintable(error));
    QVERIFY2(second.start(environment, logs.path(), &error), qPrintable(error));
    // It has to end by itself, with exit code 0 and nothing pressed. The wait is longer than for a
    // normal end, as it includes Wine's start of a whole process.
    QVERIFY2(second.waitForExit(scaled(30000)), "the second start did not end");
    QCOMPARE(second.exitDescription(), QStringLiteral("exit code 0"));

    // As it was, over the other window, and one Escape ends it.
    mismatch = session.waitFor(red, 0, 3);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // Goes to whichever window has the keyboard, so the clean end that follows also shows that the
    // first program got it back from the covering window.
    QVERIFY2(session.key(QStringLiteral("Escape"), &error), qPrintable(error));
    QVERIFY2(waitForExitCodeZero(session, &error), qPrintable(error));
}

void TestWine::versionWithoutDisplay()
{
    QString error;
    QByteArray output;
    // No session is made, so there is no X server: the option has to be answered before the
    // program needs a screen. The output is compared whole, and one extra line would fail.
    QVERIFY2(m_prefix.wine({QStringLiteral(BRIVANTO_WINDOWS_EXE), QStringLiteral("--version")}, &error, 0, &output),
             qPrintable(error));
    // Written in text mode, with Windows' line ends.
    QCOMPARE(output, QByteArray("brivanto " BRIVANTO_VERSION "\r\n"));
}

QTEST_GUILESS_MAIN(TestWine)
#include "tst_wine.moc"
