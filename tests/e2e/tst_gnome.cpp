// brivanto on GNOME Shell, natively and through Xwayland: a headless shell
// on a virtual monitor, real input through GNOME's remote desktop, judged by
// the shell's own screenshots. Skipped where GNOME Shell is not installed.

#include "e2esession.h"
#include "steps.h"
#include "support.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTest>
#include <QVersionNumber>

#include <algorithm>

using namespace e2e;

Q_DECLARE_METATYPE(E2eSession::Platform)

class TestGnome : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startCoversTheTopBarAtOnce_data();
    void startCoversTheTopBarAtOnce();
    void panelCentredFromTheFirstFrameAfterAScaleChange();
    void everyday_data() { platforms(); }
    void everyday();
    void hoverRing_data() { platforms(); }
    void hoverRing();
    void chooser_data() { platforms(); }
    void chooser();
    void scaleFactors_data();
    void scaleFactors();
    void panelAsPainted_data();
    void panelAsPainted();
    void windowBelongsToEntry_data() { platforms(); }
    void windowBelongsToEntry();
    void touchAlone_data() { platforms(); }
    void touchAlone();

private:
    void platforms();
};

void TestGnome::initTestCase()
{
    if (!GnomeDesktop::available())
        QSKIP("GNOME Shell, Xwayland or PipeWire is not installed here");
}

void TestGnome::platforms()
{
    QTest::addColumn<E2eSession::Platform>("platform");
    QTest::newRow("Wayland") << E2eSession::Platform::Gnome;
    QTest::newRow("Xwayland") << E2eSession::Platform::GnomeX11;
}

void TestGnome::startCoversTheTopBarAtOnce_data()
{
    QTest::addColumn<bool>("animations");
    QTest::newRow("window animations") << true;
    QTest::newRow("no window animations") << false;
}

void TestGnome::startCoversTheTopBarAtOnce()
{
    // From the desktop with its top bar straight to the test colour: no
    // picture in between shows the wallpaper where the top bar was, in any
    // of several starts (times BRIVANTO_GNOME_STARTS, to measure how often).
    // The shell hides the bar for a full-screen window, so its first frame
    // must be full screen already. Not tried through Xwayland: there GNOME
    // hides the bar about 0.3 s before it shows a new full-screen X window's
    // first frame, any Qt program's alike.
    // GNOME 43 was seen to hide its bar before a new window's first frame,
    // on either background path, within 3 starts in each of 4 runs; GNOME 48
    // never.
    if (GnomeDesktop::version() < QVersionNumber(44))
        QSKIP("GNOME Shell 43 at times hides its top bar before a new full-screen window's first frame");
    QFETCH(bool, animations);
    E2eSession session(E2eSession::Platform::Gnome);
    QString error;
    session.gnome().setAnimations(animations);
    QVERIFY2(session.startDesktop({QSize(1920, 1080)}, &error), qPrintable(error));
    GnomeDesktop &gnome = session.gnome();
    const QRect topBar(0, 0, 1920, 30);
    const QRgb wallpaper = GnomeDesktop::Wallpaper.rgb();
    const auto showsWallpaper = [wallpaper](const QImage &image) {
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            if (std::find(line, line + image.width(), wallpaper) != line + image.width())
                return true;
        }
        return false;
    };
    const auto allBlack = [](const QImage &image) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constBits());
        return !image.isNull() && std::all_of(pixels, pixels + image.width() * image.height(),
                                              [](QRgb pixel) { return pixel == qRgb(0, 0, 0); });
    };
    const QImage desktop = gnome.grabArea(topBar, &error);
    QVERIFY2(!desktop.isNull(), qPrintable(error));
    QVERIFY2(!showsWallpaper(desktop) && !allBlack(desktop), "no top bar to begin with");

    const int starts = qMax(1, qEnvironmentVariableIntValue("BRIVANTO_GNOME_STARTS"));
    for (int start = 1; start <= 3 * starts; ++start) {
        QProcessEnvironment environment = gnome.environment(false);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        BrivantoProcess app;
        QVERIFY2(app.start(environment, session.homePath(), &error), qPrintable(error));
        // Until the bar's place has shown only the test colour for a while.
        const QDeadlineTimer deadline(e2e::scaled(20000));
        for (int covered = 0; covered < 10;) {
            QVERIFY2(!deadline.hasExpired(), "the top bar's place never took the test colour");
            const QImage shot = gnome.grabArea(topBar, &error);
            QVERIFY2(!shot.isNull(), qPrintable(error));
            if (showsWallpaper(shot)) {
                const QString path = session.save(Screenshot(gnome.grab()), QStringLiteral("gap"));
                QFAIL(qPrintable(QStringLiteral("start %1: the wallpaper shows where the top bar was (%2)").arg(start).arg(path)));
            }
            covered = allBlack(shot) ? covered + 1 : 0;
        }
        app.stop();
        // The desktop back with its whole top bar before the next start, in
        // two screenshots in a row: while it comes back the wallpaper shows.
        const auto barBack = [&] {
            const QImage bar = gnome.grabArea(topBar);
            return !allBlack(bar) && !showsWallpaper(bar);
        };
        QTRY_VERIFY_WITH_TIMEOUT(barBack() && barBack(), e2e::scaled(10000));
    }
}

void TestGnome::panelCentredFromTheFirstFrameAfterAScaleChange()
{
    // Started right after the desktop went from scale 1 to 2, natively: in
    // every screenshot that shows the panel, from the first, it is centred
    // for the new scale, in each of 20 starts (BRIVANTO_GNOME_STARTS sets
    // how many).
    if (GnomeDesktop::version() < QVersionNumber(44))
        QSKIP("GNOME Shell 43 with Qt 6.4: a start right after the change at times lays its first frames out "
              "for the old scale (seen at the third start, on either background path)");
    E2eSession session(E2eSession::Platform::Gnome);
    QString error;
    const QSize screen(1920, 1080);
    QVERIFY2(session.startDesktop({screen}, &error), qPrintable(error));
    GnomeDesktop &gnome = session.gnome();
    const PanelLayout layout(screen, 2.0);
    const QRect panel = layout.panel();
    const QList<QPoint> outside = {panel.topLeft() - QPoint(3, 3), panel.bottomRight() + QPoint(3, 3),
                                   QPoint(panel.center().x(), panel.top() - 3), QPoint(panel.left() - 3, panel.center().y())};
    const QList<QPoint> inside = layout.panelGreySamples();
    const int starts = qEnvironmentVariableIsSet("BRIVANTO_GNOME_STARTS") ? qMax(1, qEnvironmentVariableIntValue("BRIVANTO_GNOME_STARTS")) : 20;
    for (int start = 1; start <= starts; ++start) {
        QVERIFY2(gnome.setScale(2, &error), qPrintable(error));
        QProcessEnvironment environment = gnome.environment(false);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        BrivantoProcess app;
        QVERIFY2(app.start(environment, session.homePath(), &error), qPrintable(error));
        // Until the panel has been seen in its place in several shots in a row.
        const QDeadlineTimer deadline(e2e::scaled(20000));
        for (int placed = 0; placed < 5;) {
            QVERIFY2(!deadline.hasExpired(), qPrintable(QStringLiteral("start %1: the panel never settled").arg(start)));
            const QImage shot = gnome.grab(&error);
            QVERIFY2(!shot.isNull(), qPrintable(error));
            QVERIFY2(shot.size() == screen, qPrintable(QStringLiteral("screenshot %1x%2").arg(shot.width()).arg(shot.height())));
            // A good part of the screen in panel grey, wherever: the panel is
            // up. The top bar's few light pixels are not enough.
            int greySpots = 0;
            for (int y = 0; y < shot.height(); y += 4) {
                const auto *line = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
                for (int x = 0; x < shot.width(); x += 4)
                    greySpots += (line[x] & 0xFFFFFF) == (E2eSession::PanelGrey.rgb() & 0xFFFFFF);
            }
            if (greySpots < 2000)
                continue;
            const auto grey = [&shot](QPoint p) { return shot.pixelColor(p) == E2eSession::PanelGrey; };
            const bool centred = std::all_of(inside.cbegin(), inside.cend(), grey)
                                 && std::none_of(outside.cbegin(), outside.cend(), grey);
            if (!centred) {
                const QString path = session.save(Screenshot(shot), QStringLiteral("off-centre"));
                QFAIL(qPrintable(QStringLiteral("start %1: the panel is not centred (%2)").arg(start).arg(path)));
            }
            ++placed;
        }
        app.stop();
        QVERIFY2(gnome.setScale(1, &error), qPrintable(error));
    }
}

void TestGnome::everyday()
{
    QFETCH(E2eSession::Platform, platform);
    E2eSession session(platform);
    QString error;
    QVERIFY2(session.start({QSize(1920, 1080)}, &error), qPrintable(error));
    QString wrong = session.waitForPlaced({0, true});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    wrong = session.picturesSharp();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    const Step steps[] = {
        {"Right arrow", pressKeys("Right"), {1, true}},
        {"left click on the background", clickBackground(1), {0, true}},
        {"double right click on the background", clickBackground(3, 2), {2, true}},
        {"Enter hides the panel", pressKeys("Return"), {2, false}},
        {"middle click shows it", clickBackground(2), {2, true}},
        {"Left arrow", pressKeys("Left"), {1, true}},
        {"Blue swatch", clickSwatch(4), {4, true}},
        {"Next picture", clickCommand(PanelLayout::Next), {5, true}},
        {"Show/Hide picture", clickCommand(PanelLayout::ShowHide), {5, false}},
        {"Enter shows it", pressKeys("Return"), {5, true}},
    };
    for (const Step &step : steps) {
        wrong = play(session, step, true);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // F1 asks for the help page; on Wayland the browser gets the shell's
    // token, so that it may take the focus from a full-screen window.
    QVERIFY2(session.key(QStringLiteral("F1"), &error), qPrintable(error));
    QTRY_COMPARE_WITH_TIMEOUT(session.activationTokens().size(), 1, e2e::scaled(5000));
    QVERIFY2(session.openedPages().value(0).endsWith(QLatin1String("/brivanto/doc.html")),
             qPrintable(session.openedPages().join(u' ')));
    if (platform == E2eSession::Platform::Gnome)
        QVERIFY2(session.activationTokens().first() != QLatin1String("none"), "the browser got no activation token");

    wrong = session.quitWithEscape();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestGnome::hoverRing()
{
    QFETCH(E2eSession::Platform, platform);
    E2eSession session(platform);
    QString error;
    QVERIFY2(session.start({QSize(1920, 1080)}, &error), qPrintable(error));
    const PanelLayout &layout = session.layout();
    const int custom = PanelLayout::FrameCount - 1;
    const struct
    {
        const char *name;
        QPoint to;
        QList<int> hovered;
    } moves[] = {
        {"Next", layout.command(PanelLayout::Next).center(), {PanelLayout::Next}},
        {"Red", layout.swatch(2).center(), {PanelLayout::CommandCount + 2}},
        {"Custom", layout.swatch(5).center(), {custom}},
        {"panel grey", layout.pointerRest(), {}},
    };
    for (const auto &move : moves) {
        QVERIFY2(session.move(move.to, &error), qPrintable(error));
        const QString wrong = session.waitFor(
            [&](const Screenshot &shot) -> QString {
                const QList<int> rings = session.hoveredFrames(shot);
                if (rings != move.hovered)
                    return QStringLiteral("%1 rings").arg(rings.size());
                return session.mismatch(shot, {0, true});
            },
            0, 2);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("pointer on %1: %2").arg(QLatin1String(move.name), wrong)));
    }
}

void TestGnome::chooser()
{
    // The chooser opens on a double click on Custom, holds the keyboard at
    // once, and gives it back when it closes.
    QFETCH(E2eSession::Platform, platform);
    E2eSession session(platform);
    QString error;
    QVERIFY2(session.start({QSize(1920, 1080)}, &error), qPrintable(error));
    const PanelLayout &layout = session.layout();
    const QImage before = session.grab().copy(chooserArea(layout));

    QVERIFY2(session.click(layout.swatch(5).center(), 1, 2, &error), qPrintable(error));
    QVERIFY2(session.move(layout.pointerRest(), &error), qPrintable(error));
    QString wrong = session.waitFor([&](const Screenshot &shot) -> QString {
        return shot.copy(chooserArea(layout)) != before ? QString() : QStringLiteral("no chooser");
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    if (platform == E2eSession::Platform::Gnome) {
        // Inside the window, the test colour stays exactly as asked. (GNOME
        // dims the parent of an X11 modal dialog while the dialog is up.)
        const QColor background = session.grab().colorAt(session.backgroundSpot());
        QVERIFY2(background == E2eSession::CustomColor,
                 qPrintable(QStringLiteral("with the chooser open the screen shows %1")
                                .arg(Screenshot::describe(background))));
    }

    QVERIFY2(session.key(QStringLiteral("Escape"), &error), qPrintable(error));
    wrong = session.waitFor(ScreenState{5, true}, 0, 2);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("after Escape: ") + wrong));
    QVERIFY2(session.app().isRunning(), qPrintable(session.diagnostics()));
    QVERIFY2(session.key(QStringLiteral("Right"), &error), qPrintable(error));
    wrong = session.waitFor(ScreenState{0, true}, 0, 2);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("keys after the chooser: ") + wrong));
}

void TestGnome::scaleFactors_data()
{
    QTest::addColumn<E2eSession::Platform>("platform");
    QTest::addColumn<int>("dpi");
    QTest::newRow("Wayland 1") << E2eSession::Platform::Gnome << 0;
    QTest::newRow("Wayland 1.25") << E2eSession::Platform::Gnome << 120;
    QTest::newRow("Wayland 1.5") << E2eSession::Platform::Gnome << 144;
    QTest::newRow("Wayland 2") << E2eSession::Platform::Gnome << 192;
    QTest::newRow("Xwayland 2") << E2eSession::Platform::GnomeX11 << 192;
}

void TestGnome::scaleFactors()
{
    QFETCH(E2eSession::Platform, platform);
    QFETCH(int, dpi);
    E2eSession session(platform);
    QString error;
    TestDesktop::Options options;
    options.screen = QSize(1920, 1080);
    options.dpi = dpi;
    QVERIFY2(session.start(options, &error), qPrintable(error));
    QString wrong = session.waitForPlaced({0, true});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // Every pixel outside the panel shows each test colour exactly, and
    // every pixel with the panel hidden.
    wrong = session.backgroundExactInEveryColour();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    session.save(session.grab(), QStringLiteral("panel"));
    // The pictures at the panel's scale, whole and sharp; Qt 6.4 knows no
    // fractional scale: it draws at the next whole one and the shell
    // shrinks that (GNOME 43, seen blurred).
    const bool fractional = dpi % 96 != 0;
    if (fractional && QLibraryInfo::version() < QVersionNumber(6, 5))
        QSKIP("Qt before 6.5 draws fractional scales at the next whole scale: no picture can be sharp");
    wrong = session.picturesSharp();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QVERIFY2(session.key(QStringLiteral("Right"), &error), qPrintable(error));
    wrong = session.waitForPlaced({0, true});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    wrong = session.quitWithEscape();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestGnome::panelAsPainted_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("Wayland 1.25") << 120;
    QTest::newRow("Wayland 1.5") << 144;
    QTest::newRow("Wayland 2") << 192;
}

// On the compositor's fill the panel is a window of its own, padded to whole
// device pixels: it looks as on the painted window.
void TestGnome::panelAsPainted()
{
    QFETCH(int, dpi);
    if (QLibraryInfo::version() < QVersionNumber(6, 8))
        QSKIP("the compositor fills the background on GNOME with Qt 6.8 and later");
    TestDesktop::Options options;
    options.dpi = dpi;
    const QString wrong = E2eSession::panelAsPainted(E2eSession::Platform::Gnome, options);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestGnome::windowBelongsToEntry()
{
    // The shell finds the installed desktop entry from the window's app id
    // or class: its name and icon in the overview and the dash come from there.
    QFETCH(E2eSession::Platform, platform);
    E2eSession session(platform);
    QString error;
    const QString entry = QStringLiteral(BRIVANTO_DESKTOP_ENTRY);
    // Installed, its command is found on the path: here the build's binary,
    // which the shell, run as another user, must be able to run, or it
    // hides the entry.
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray program = QFile::encodeName(e2e::reachableByUnprivileged(BrivantoProcess::binaryPath()));
    const QByteArray installed = file.readAll().replace("\nExec=brivanto\n", "\nExec=" + program + '\n');
    QVERIFY2(session.gnome().addApplication(QFileInfo(entry).fileName(), installed, &error), qPrintable(error));
    QVERIFY2(session.startDesktop({QSize(1920, 1080)}, &error), qPrintable(error));
    QVERIFY2(session.startApp(&error), qPrintable(error));
    // The shell places a window with its application a while after it maps.
    QTRY_COMPARE_WITH_TIMEOUT(session.gnome().windowApps(&error), QStringList{QFileInfo(entry).fileName()},
                              e2e::scaled(10000));
}

void TestGnome::touchAlone()
{
    // With nothing but a touchscreen, from the start to the end.
    QFETCH(E2eSession::Platform, platform);
    E2eSession session(platform);
    QString error;
    QVERIFY2(session.start({QSize(1920, 1080)}, &error), qPrintable(error));

    for (const TouchStep &step : touchAloneSteps()) {
        const QString wrong = play(session, {step.name, touch(step.gesture), step.expected});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    // A real double tap on Custom still opens the chooser.
    const PanelLayout &layout = session.layout();
    const QImage before = session.grab().copy(chooserArea(layout));
    QVERIFY2(session.touch(doubleTap(layout.swatch(5).center()), &error), qPrintable(error));
    QString wrong = session.waitFor([&](const Screenshot &shot) -> QString {
        return shot.copy(chooserArea(layout)) != before ? QString() : QStringLiteral("no chooser");
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("double tap on Custom: ") + wrong));
    QVERIFY2(session.key(QStringLiteral("Escape"), &error), qPrintable(error));
    wrong = session.waitFor(ScreenState{5, true}, 0, 2);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("Escape in the chooser: ") + wrong));

    QVERIFY2(session.touch(tapCommand(PanelLayout::Exit)(session.layout()), &error), qPrintable(error));
    QVERIFY2(session.app().waitForExit(e2e::scaled(5000)), "a tap on Exit did not end the program");
    QVERIFY2(session.app().exitedNormally() && session.app().exitCode() == 0, qPrintable(session.diagnostics()));
}

QTEST_GUILESS_MAIN(TestGnome)
#include "tst_gnome.moc"
