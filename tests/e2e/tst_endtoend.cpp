// The whole program as a user meets it: real key presses and clicks through
// the X server, judged by the pixels on the screen.

#include "e2esession.h"
#include "steps.h"
#include "support.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QVersionNumber>

#include <functional>
#include <sys/stat.h>

using namespace e2e;

Q_DECLARE_METATYPE(E2eSession::Platform)

namespace {

// The swatches whose picture differs from the start, where none is marked:
// a marked caption is bold and underlined.
QList<int> markedSwatches(const Screenshot &shot, const Screenshot &start, const PanelLayout &layout)
{
    QList<int> marked;
    for (int position = 0; position < PanelLayout::SwatchCount; ++position) {
        const QRect area = layout.swatch(position);
        if (shot.copy(area) != start.copy(area))
            marked << position;
    }
    return marked;
}

QString describeSwatches(const QList<int> &positions)
{
    QStringList names;
    for (int position : positions)
        names << PanelLayout::frameName(PanelLayout::CommandCount + position);
    return QStringLiteral("[%1]").arg(names.join(QStringLiteral(", ")));
}

// Every path below `folder`, relative to it.
QStringList entriesBelow(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

QString describeFrames(const QList<int> &frames)
{
    QStringList names;
    for (int frame : frames)
        names << PanelLayout::frameName(frame);
    return QStringLiteral("[%1]").arg(names.join(QStringLiteral(", ")));
}

// Empty when exactly the `expected` frames show the hover ring.
QString ringsOtherThan(const E2eSession &session, const Screenshot &shot, const QList<int> &expected)
{
    const QList<int> rings = session.hoveredFrames(shot);
    return rings == expected ? QString() : QStringLiteral("rings on %1").arg(describeFrames(rings));
}

// A session whose compositor or server sends `refreshRate` frames a second.
bool startWithFrames(E2eSession &session, int refreshRate, QString *error)
{
    TestDesktop::Options options;
    options.refreshRate = refreshRate;
    return session.start(options, error);
}

// Where a tooltip has come up between two pictures of the same area: the
// bounds of the changed pixels of the most common new colour, when they fill
// most of a box larger than a pointer's picture (which screen copies show too).
QRect tooltipArea(const QImage &before, const QImage &after)
{
    QHash<QRgb, QRect> bounds;
    QHash<QRgb, int> counts;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const QRgb now = after.pixel(x, y);
            if (before.pixel(x, y) != now) {
                bounds[now] |= QRect(x, y, 1, 1);
                ++counts[now];
            }
        }
    }
    QRgb fill = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            fill = it.key();
        }
    }
    const QRect box = bounds.value(fill);
    return most >= 400 && most * 10 >= box.width() * box.height() * 6 ? box : QRect();
}

// Whether the tooltip at `box` shows text: ink on its fill inside its
// border, looked for in its lower half, below the pointer's picture that can
// cover its top.
bool tooltipText(const Screenshot &shot, const QRect &box)
{
    const QRect lower(box.left() + 1, box.center().y(), box.width() - 2, box.bottom() - box.center().y());
    return !shot.inkBounds(lower, shot.mostCommon(lower)).isEmpty();
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void startPicture_data() { screenSizes(); }
    void startPicture();
    void swatchFramesRestInSwatchColors_data() { screenSizes(); }
    void swatchFramesRestInSwatchColors();
    void keysAndBackgroundClicks_data() { screenSizes(); }
    void keysAndBackgroundClicks();
    void panelClicks_data() { screenSizes(); }
    void panelClicks();
    void hoverRing_data() { screenSizes(); }
    void hoverRing();
    void hoverWhileAButtonIsHeld_data();
    void hoverWhileAButtonIsHeld();
    void hoverThroughATooltip_data();
    void hoverThroughATooltip();
    void tooltipMovesOn_data();
    void tooltipMovesOn();
    void nothingWrittenWithoutRuntimeFolder_data();
    void nothingWrittenWithoutRuntimeFolder();
    void chooserPlacement_data();
    void chooserPlacement();
    void chooserByKeyboard_data();
    void chooserByKeyboard();
    void exitPicture_data() { screenSizes(); }
    void exitPicture();

private:
    void screenSizes();
    E2eSession::Platform platform();
    bool waitForPage(E2eSession &session, const QString &path);
};

void TestEndToEnd::screenSizes()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("wayland");
    QTest::newRow("1920x1080") << QSize(1920, 1080) << false;
    QTest::newRow("1366x768") << QSize(1366, 768) << false;
    // The same on a headless sway, where the program runs natively.
    if (E2eSession::waylandBuilt())
        QTest::newRow("Wayland 1920x1080") << QSize(1920, 1080) << true;
}

E2eSession::Platform TestEndToEnd::platform()
{
    QFETCH(bool, wayland);
    return wayland ? E2eSession::Platform::Wayland : E2eSession::Platform::X11;
}

bool TestEndToEnd::waitForPage(E2eSession &session, const QString &path)
{
    // The browser stand-in runs on its own; give it time to write.
    const QDeadlineTimer deadline(e2e::scaled(5000));
    do {
        const QStringList pages = session.openedPages();
        if (!pages.isEmpty())
            return pages.size() == 1 && pages.first().endsWith(path);
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return false;
}

void TestEndToEnd::startPicture()
{
    QFETCH(QSize, screen);
    E2eSession session(platform());
    QString error;
    QVERIFY2(session.start({screen}, &error), qPrintable(error));
    const PanelLayout &layout = session.layout();
    const Screenshot shot = session.grab();
    QVERIFY2(session.mismatch(shot, {0, true}).isEmpty(), qPrintable(session.mismatch(shot, {0, true})));

    // The panel sits exactly at its centred place.
    QCOMPARE(layout.panel().topLeft(), QPoint(screen.width() / 2 - 739 / 2, screen.height() / 2 - 239 / 2));
    const QString misplaced = session.panelPlacement(shot, {0, true});
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));

    for (int position = 0; position < PanelLayout::SwatchCount; ++position) {
        const QRect swatch = layout.swatch(position);
        // Corners only: the caption is in the middle.
        for (const QPoint &corner : {swatch.topLeft(), swatch.topRight(), swatch.bottomLeft(), swatch.bottomRight()})
            QCOMPARE(shot.colorAt(corner), E2eSession::sequenceColor(position));
    }

    // The command pictures and the visible part of the logo, pixel for pixel in place.
    for (int command = 0; command < PanelLayout::CommandCount; ++command) {
        const auto c = PanelLayout::Command(command);
        const QPoint want = layout.pictureTopLeft(c);
        const auto found = shot.find(layout.picture(c), QRect(want, QSize(1, 1)));
        QVERIFY2(found, qPrintable(QStringLiteral("%1 picture not at (%2,%3): %4")
                                       .arg(PanelLayout::frameName(command))
                                       .arg(want.x())
                                       .arg(want.y())
                                       .arg(session.save(shot, QStringLiteral("pictures")))));
    }
    const QImage logo = layout.logoPicture().copy(QRect(QPoint(0, 0), layout.logo().size()));
    QVERIFY2(shot.find(logo, QRect(layout.logoTopLeft(), QSize(1, 1))), "logo not in its place");

    QVERIFY(session.hoveredFrames(shot).isEmpty());
    QVERIFY(session.app().isRunning());
}

void TestEndToEnd::swatchFramesRestInSwatchColors()
{
    // A swatch's frame rests in its swatch's colour, so the swatch looks a
    // little larger and borderless. The Custom frame is the exception until
    // the pointer first crosses the panel: it starts black and takes the
    // custom colour at the first reset of the frames.
    QFETCH(QSize, screen);
    E2eSession session(platform());
    QString error;
    QVERIFY2(session.start({screen}, &error), qPrintable(error));
    const PanelLayout &layout = session.layout();
    const auto framesMatch = [&layout](const Screenshot &shot, bool reset) -> QString {
        for (int position = 0; position < PanelLayout::SwatchCount; ++position) {
            const int frame = PanelLayout::CommandCount + position;
            const bool customAtStart = !reset && position == PanelLayout::SwatchCount - 1;
            const QColor expected = customAtStart ? QColor(Qt::black) : E2eSession::sequenceColor(position);
            for (const QPoint &point : layout.ringSamples(frame)) {
                if (shot.colorAt(point) != expected) {
                    return QStringLiteral("frame of %1 is %2 at (%3,%4)")
                        .arg(PanelLayout::frameName(frame), Screenshot::describe(shot.colorAt(point)))
                        .arg(point.x())
                        .arg(point.y());
                }
            }
        }
        return {};
    };
    const QString atStart = framesMatch(session.grab(), false);
    QVERIFY2(atStart.isEmpty(), qPrintable(QStringLiteral("at start: ") + atStart));
    QVERIFY2(session.move(layout.swatch(2).center(), &error), qPrintable(error));
    QVERIFY2(session.move(backgroundSpot(layout), &error), qPrintable(error));
    const QString afterHover =
        session.waitFor([&framesMatch](const Screenshot &shot) { return framesMatch(shot, true); }, 0, 2);
    QVERIFY2(afterHover.isEmpty(), qPrintable(afterHover));
}

void TestEndToEnd::keysAndBackgroundClicks()
{
    QFETCH(QSize, screen);
    E2eSession session(platform());
    QString error;
    QVERIFY2(session.start({screen}, &error), qPrintable(error));

    // Each step's screen differs from the one before, so a step that does
    // nothing cannot pass on the previous picture.
    const Step steps[] = {
        {"Right arrow", pressKeys("Right"), {1, true}},
        {"left click on the background", clickBackground(1), {0, true}},
        {"double right click on the background", clickBackground(3, 2), {2, true}},
        {"Enter hides the panel", pressKeys("Return"), {2, false}},
        {"middle click shows it", clickBackground(2), {2, true}},
        {"keypad Enter hides", pressKeys("KP_Enter"), {2, false}},
        {"keypad Enter shows", pressKeys("KP_Enter"), {2, true}},
        {"Left arrow", pressKeys("Left"), {1, true}},
        {"Left wraps from black to custom", pressKeys("Left Left"), {5, true}},
        {"Right wraps from custom to black", pressKeys("Right"), {0, true}},
        {"double left click on the background", clickBackground(1, 2), {4, true}},
        {"right click", clickBackground(3), {5, true}},
        {"F1 shows nothing (Right after it)", pressKeys("F1 Right"), {0, true}},
    };
    for (const Step &step : steps) {
        const QString wrong = play(session, step);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    QVERIFY2(waitForPage(session, QStringLiteral("/brivanto/doc.html")),
             qPrintable(session.openedPages().join(u' ')));

    QVERIFY2(session.key(QStringLiteral("Escape"), &error), qPrintable(error));
    QVERIFY2(session.app().waitForExit(e2e::scaled(5000)), "Escape did not end the program");
    QVERIFY2(session.app().exitedNormally() && session.app().exitCode() == 0, qPrintable(session.diagnostics()));
}

void TestEndToEnd::panelClicks()
{
    QFETCH(QSize, screen);
    E2eSession session(platform());
    QString error;
    QVERIFY2(session.start({screen}, &error), qPrintable(error));
    const PanelLayout &layout = session.layout();
    const Screenshot start = session.grab();

    const Step steps[] = {
        {"White swatch", clickSwatch(1), {1, true}},
        {"Red swatch", clickSwatch(2), {2, true}},
        {"Green swatch", clickSwatch(3), {3, true}},
        {"Blue swatch", clickSwatch(4), {4, true}},
        {"Custom swatch", clickSwatch(5), {5, true}},
        {"Black swatch", clickSwatch(0), {0, true}},
        {"Previous picture", clickCommand(PanelLayout::Previous), {5, true}},
        {"Next picture", clickCommand(PanelLayout::Next), {0, true}},
        {"double click on Next", clickCommand(PanelLayout::Next, 2), {2, true}},
        {"double click on Previous", clickCommand(PanelLayout::Previous, 2), {0, true}},
        {"Next picture again", clickCommand(PanelLayout::Next), {1, true}},
        {"Show/Hide picture", clickCommand(PanelLayout::ShowHide), {1, false}},
        {"Enter brings it back", pressKeys("Return"), {1, true}},
    };
    for (const Step &step : steps) {
        QVERIFY2(step.act(session, &error), qPrintable(QStringLiteral("%1: %2").arg(step.name, error)));
        // Off the panel, so no tooltip covers the captions.
        QVERIFY2(session.move(backgroundSpot(layout), &error), qPrintable(error));
        const QString wrong = session.waitFor(
            [&](const Screenshot &shot) -> QString {
                const QString wrongState = session.mismatch(shot, step.expected);
                if (!wrongState.isEmpty() || !step.expected.panelVisible)
                    return wrongState;
                const QList<int> marked = markedSwatches(shot, start, layout);
                if (marked != QList<int>{step.expected.position})
                    return QStringLiteral("marked swatches: %1").arg(describeSwatches(marked));
                return {};
            },
            0, 2);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(step.name, wrong)));
    }

    // The logo asks for the product page and changes nothing on the screen.
    QVERIFY2(session.click(layout.logo().center(), 1, 1, &error), qPrintable(error));
    QVERIFY2(session.key(QStringLiteral("Right"), &error), qPrintable(error));
    const QString wrong = session.waitFor(ScreenState{2, true}, 0, 2);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY2(waitForPage(session, QStringLiteral("/brivanto/index.html")),
             qPrintable(session.openedPages().join(u' ')));
    QVERIFY(session.app().isRunning());
}

void TestEndToEnd::hoverRing()
{
    QFETCH(QSize, screen);
    E2eSession session(platform());
    QString error;
    QVERIFY2(session.start({screen}, &error), qPrintable(error));
    const PanelLayout &layout = session.layout();
    const QPoint onNext = layout.command(PanelLayout::Next).center();

    struct Move
    {
        QString name;
        QPoint to;
        QList<int> hovered;
    };
    QList<Move> moves;
    for (int frame = 0; frame < PanelLayout::FrameCount; ++frame)
        moves.append({PanelLayout::frameName(frame), layout.frame(frame).center(), {frame}});
    moves.append({QStringLiteral("Next"), onNext, {PanelLayout::Next}});
    // The logo leaves the rings as they are.
    moves.append({QStringLiteral("logo"), layout.logo().center(), {PanelLayout::Next}});
    moves.append({QStringLiteral("panel grey"), layout.pointerRest(), {}});
    moves.append({QStringLiteral("Next"), onNext, {PanelLayout::Next}});
    // The black strip between the logo and Previous.
    moves.append({QStringLiteral("command strip"),
                  QPoint(layout.commandFrame(PanelLayout::Previous).left() - 4, onNext.y()),
                  {}});
    moves.append({QStringLiteral("Custom"), layout.swatch(5).center(), {PanelLayout::FrameCount - 1}});
    moves.append({QStringLiteral("background"), backgroundSpot(layout), {}});

    for (const Move &move : moves) {
        QVERIFY2(session.move(move.to, &error), qPrintable(error));
        const QString wrong = session.waitFor(
            [&](const Screenshot &shot) -> QString {
                const QString rings = ringsOtherThan(session, shot, move.hovered);
                return rings.isEmpty() ? session.mismatch(shot, {0, true}) : rings;
            },
            0, 2);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("pointer on %1: %2").arg(move.name, wrong)));
    }
}

void TestEndToEnd::hoverWhileAButtonIsHeld_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("pressOn"); // a frame, or -1 for the background
    QTest::addColumn<int>("moveOver");
    QTest::addColumn<QList<int>>("hovered");

    const int white = PanelLayout::CommandCount + 1;
    const int red = PanelLayout::CommandCount + 2;
    const int custom = PanelLayout::FrameCount - 1;
    // Only the left button keeps the pointer for what it pressed.
    QTest::newRow("left from the background over White") << 1 << -1 << white << QList<int>();
    QTest::newRow("left from Red over Exit") << 1 << red << int(PanelLayout::Exit) << QList<int>{red};
    QTest::newRow("right from the background over White") << 3 << -1 << white << QList<int>{white};
    QTest::newRow("middle from Next over Custom") << 2 << int(PanelLayout::Next) << custom << QList<int>{custom};
}

void TestEndToEnd::hoverWhileAButtonIsHeld()
{
    QFETCH(int, button);
    QFETCH(int, pressOn);
    QFETCH(int, moveOver);
    QFETCH(QList<int>, hovered);
    E2eSession session;
    QString error;
    QVERIFY2(session.start({}, &error), qPrintable(error));
    const PanelLayout &layout = session.layout();
    const QPoint from = pressOn < 0 ? backgroundSpot(layout) : layout.frame(pressOn).center();

    QVERIFY2(session.move(from, &error), qPrintable(error));
    QVERIFY2(session.desktop().run(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QString::number(button)},
                                   &error),
             qPrintable(error));
    // Two steps, so the last movement happens over the target.
    QVERIFY2(session.move(layout.frame(moveOver).center(), &error), qPrintable(error));
    QVERIFY2(session.move(layout.frame(moveOver).center() + QPoint(1, 1), &error), qPrintable(error));
    const QString wrong = session.waitFor(
        [&](const Screenshot &shot) { return ringsOtherThan(session, shot, hovered); },
        0, 2);
    session.desktop().run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QString::number(button)});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestEndToEnd::hoverThroughATooltip_data()
{
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<int>("refreshRate");
    QTest::newRow("X11") << false << 1000;
    if (E2eSession::waylandBuilt()) {
        QTest::newRow("Wayland") << true << 1000;
        // Frames a third of a second apart, as a busy machine's compositor
        // can send them: longer than the toolkit waits for one before it
        // takes the window for hidden, so frames end with it shown anew.
        QTest::newRow("Wayland, slow frames") << true << 3;
    }
}

void TestEndToEnd::hoverThroughATooltip()
{
    // A tooltip lets the pointer through: a move onto it is a move over the
    // panel under it, so the ring goes there and stays off once it has gone.
    // Nothing of the tooltip stays behind, not even an empty box.
    QFETCH(int, refreshRate);
    E2eSession session(platform());
    QString error;
    QVERIFY2(startWithFrames(session, refreshRate, &error), qPrintable(error));
    const PanelLayout &layout = session.layout();
    const int red = PanelLayout::CommandCount + 2;
    const QPoint onRed = layout.swatch(2).bottomRight() - QPoint(8, 8);
    // The tooltip comes up below the pointer, how far below depends on the
    // toolkit and the cursor's size: found as what changed under Red's frame.
    const QRect frame = layout.swatchFrame(2);
    const QRect belowRed(frame.bottomLeft() + QPoint(0, 1), QSize(layout.swatchFrame(3).right() - frame.left(), 60));
    const QImage before = session.grab().copy(belowRed);
    QRect tip;

    QVERIFY2(session.move(onRed, &error), qPrintable(error));
    QString wrong = session.waitFor(
        [&](const Screenshot &shot) -> QString {
            const QString rings = ringsOtherThan(session, shot, {red});
            if (!rings.isEmpty())
                return rings;
            tip = tooltipArea(before, shot.copy(belowRed)).translated(belowRed.topLeft());
            if (tip.isEmpty())
                return QStringLiteral("no tooltip");
            return tooltipText(shot, tip) ? QString() : QStringLiteral("the tooltip is an empty box");
        },
        0, 1);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // Just inside the tooltip's top edge, where the panel shows its grey.
    const QPoint onTip(tip.center().x(), tip.top() + 3);
    QCOMPARE(QColor(before.pixel(onTip - belowRed.topLeft())), E2eSession::PanelGrey);
    QVERIFY2(session.move(onTip, &error), qPrintable(error));
    wrong = session.waitFor(
        [&](const Screenshot &shot) -> QString {
            if (!tooltipArea(before, shot.copy(belowRed)).isEmpty())
                return QStringLiteral("the tooltip is still up");
            return ringsOtherThan(session, shot, {});
        },
        0, 2);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // With the pointer gone too, every pixel where the tooltip was is the
    // panel's again, exactly as before it came up.
    QVERIFY2(session.move(backgroundSpot(layout), &error), qPrintable(error));
    wrong = session.waitFor(
        [&](const Screenshot &shot) -> QString {
            const auto changed = Screenshot(shot.copy(belowRed)).firstDifference(before, QRect());
            if (!changed)
                return {};
            const QPoint at = belowRed.topLeft() + *changed;
            return QStringLiteral("where the tooltip was, (%1,%2) is %3, was %4")
                .arg(at.x())
                .arg(at.y())
                .arg(Screenshot::describe(shot.colorAt(at)), Screenshot::describe(QColor(before.pixel(*changed))));
        },
        0, 2);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestEndToEnd::tooltipMovesOn_data()
{
    hoverThroughATooltip_data();
}

void TestEndToEnd::tooltipMovesOn()
{
    // With Red's tooltip up, the pointer goes on to Blue: Blue's tooltip
    // comes up under Blue, not in Red's place.
    QFETCH(int, refreshRate);
    E2eSession session(platform());
    QString error;
    QVERIFY2(startWithFrames(session, refreshRate, &error), qPrintable(error));
    const PanelLayout &layout = session.layout();
    const auto below = [&layout](int position) {
        const QRect frame = layout.swatchFrame(position);
        return QRect(frame.bottomLeft() + QPoint(0, 1), QSize(layout.swatchFrame(position + 1).right() - frame.left(), 60));
    };
    const QRect belowRed = below(2);
    const QRect belowBlue = below(4);
    const Screenshot before = session.grab();
    const auto tipUnder = [&before](const Screenshot &shot, const QRect &area) {
        return tooltipArea(before.copy(area), shot.copy(area)).translated(area.topLeft());
    };

    QVERIFY2(session.move(layout.swatch(2).bottomRight() - QPoint(8, 8), &error), qPrintable(error));
    QString wrong = session.waitFor(
        [&](const Screenshot &shot) -> QString {
            return tipUnder(shot, belowRed).isEmpty() ? QStringLiteral("no tooltip under Red") : QString();
        },
        0, 1);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QVERIFY2(session.move(layout.swatch(4).bottomRight() - QPoint(8, 8), &error), qPrintable(error));
    wrong = session.waitFor(
        [&](const Screenshot &shot) -> QString {
            const QRect tip = tipUnder(shot, belowBlue);
            if (tip.isEmpty())
                return QStringLiteral("no tooltip under Blue");
            if (!tipUnder(shot, belowRed).isEmpty())
                return QStringLiteral("a tooltip still under Red");
            return tooltipText(shot, tip) ? QString() : QStringLiteral("the tooltip is an empty box");
        },
        0, 1);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestEndToEnd::nothingWrittenWithoutRuntimeFolder_data()
{
    // Started after su or sudo, over ssh or from cron: no XDG_RUNTIME_DIR, and
    // a home as each release makes them. On Wayland the socket is found by
    // its full path, which needs no runtime folder either.
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<int>("homeMode");
    for (const bool wayland : {false, true}) {
        if (wayland && !E2eSession::waylandBuilt())
            continue;
        for (const int mode : {0700, 0750, 0755})
            QTest::addRow("%s, home %o", wayland ? "Wayland" : "X11", mode) << wayland << mode;
    }
}

void TestEndToEnd::nothingWrittenWithoutRuntimeFolder()
{
    // The toolkit may look into the runtime folder at start and when it opens a page.
    QFETCH(int, homeMode);
    QTemporaryDir temporary;
    QTemporaryDir home;
    QVERIFY(temporary.isValid() && home.isValid());
    QCOMPARE(::chmod(QFile::encodeName(home.path()).constData(), mode_t(homeMode)), 0);
    E2eSession session(platform());
    // A home of its own and nothing else of the user's folders, as a new user has.
    session.setAppVariable(QStringLiteral("HOME"), home.path());
    for (const char *name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        session.unsetAppVariable(QLatin1String(name));
    session.setAppVariable(QStringLiteral("TMPDIR"), temporary.path());
    // Without a UTF-8 locale newer toolkits say so on stderr.
    session.setAppVariable(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QString error;
    QVERIFY2(session.start({}, &error), qPrintable(error));
    QVERIFY2(session.key(QStringLiteral("F1"), &error), qPrintable(error));
    QVERIFY2(waitForPage(session, QStringLiteral("/brivanto/doc.html")),
             qPrintable(session.openedPages().join(u' ')));
    QVERIFY2(session.key(QStringLiteral("Escape"), &error), qPrintable(error));
    QVERIFY2(session.app().waitForExit(e2e::scaled(5000)), "Escape did not end the program");

    QCOMPARE(entriesBelow(temporary.path()).join(u' '), QString());
    QCOMPARE(entriesBelow(home.path()).join(u' '), QString());
    // Nor is a folder named for the browser to make its own files in.
    QCOMPARE(session.browserEnvironment().filter(QRegularExpression(QStringLiteral("^XDG_RUNTIME_DIR="))).join(u' '),
             QString());
    QCOMPARE(session.app().errorOutput(), QString());
}

void TestEndToEnd::chooserPlacement_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("no window manager") << false;
    QTest::newRow("openbox") << true;
}

void TestEndToEnd::chooserPlacement()
{
    // The chooser's outer frame, decorations included, is centred across the
    // screen with its top at a third of the height it leaves over.
    QFETCH(bool, windowManager);
    E2eSession session;
    TestDesktop::Options options;
    options.windowManager = windowManager;
    QString error;
    QVERIFY2(session.start(options, &error), qPrintable(error));
    QVERIFY2(session.click(session.layout().swatch(5).center(), 1, 2, &error), qPrintable(error));

    const QSize screen = session.layout().screen();
    QRect client;
    QRect frame;
    QString wrong;
    const QDeadlineTimer deadline(e2e::scaled(10000));
    do {
        QThread::msleep(100);
        if (!session.desktop().findWindow(QStringLiteral("Select Color"), &client, &frame, &wrong))
            continue;
        const QPoint want((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 3);
        wrong = frame.topLeft() == want ? QString()
                                        : QStringLiteral("frame %1x%2 at %3,%4, want it at %5,%6")
                                              .arg(frame.width())
                                              .arg(frame.height())
                                              .arg(frame.x())
                                              .arg(frame.y())
                                              .arg(want.x())
                                              .arg(want.y());
    } while (!wrong.isEmpty() && !deadline.hasExpired());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(frame != client, windowManager);

    QVERIFY2(session.key(QStringLiteral("Escape"), &error), qPrintable(error));
    wrong = session.waitFor(ScreenState{5, true}, 0, 2);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestEndToEnd::chooserByKeyboard_data()
{
    QTest::addColumn<E2eSession::Platform>("platform");
    QTest::addColumn<QString>("fill");
    QTest::newRow("X11") << E2eSession::Platform::X11 << QString();
    if (E2eSession::waylandBuilt()) {
        QTest::newRow("sway, painted") << E2eSession::Platform::Wayland << QStringLiteral("0");
        QTest::newRow("sway, compositor fill") << E2eSession::Platform::Wayland << QStringLiteral("1");
    }
    // The fill also where it is not yet the default.
    if (GnomeDesktop::available())
        QTest::newRow("GNOME, compositor fill") << E2eSession::Platform::Gnome << QStringLiteral("1");
    if (KwinDesktop::available())
        QTest::newRow("KWin, compositor fill") << E2eSession::Platform::Kwin << QStringLiteral("1");
    if (WestonDesktop::available())
        QTest::newRow("Weston, compositor fill") << E2eSession::Platform::Weston << QStringLiteral("1");
}

void TestEndToEnd::chooserByKeyboard()
{
    // Where the desktop fills the background the chooser sits in a window
    // above the screen's, which the compositor never gives the keyboard:
    // it must still take Tab, typed values, Enter and Escape as it does
    // everywhere else.
    QFETCH(E2eSession::Platform, platform);
    QFETCH(QString, fill);
    // The steps count the toolkit's dialog's Tab order as Qt 6.4 and 6.8 have
    // it; Qt 6.11's dialog puts other controls before the saturation.
    if (QLibraryInfo::version() >= QVersionNumber(6, 9))
        QSKIP("the colour chooser's Tab order after Qt 6.8 is not mapped here");
    E2eSession session(platform);
    if (!fill.isEmpty())
        session.setAppVariable(QStringLiteral("BRIVANTO_WAYLAND_FILL"), fill);
    QString error;
    QVERIFY2(session.start({QSize(1920, 1080)}, &error), qPrintable(error));
    const QString wrong = chooseByKeyboard(session);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestEndToEnd::exitPicture()
{
    QFETCH(QSize, screen);
    E2eSession session(platform());
    QString error;
    QVERIFY2(session.start({screen}, &error), qPrintable(error));
    QVERIFY2(session.click(session.layout().command(PanelLayout::Exit).center(), 1, 1, &error), qPrintable(error));
    QVERIFY2(session.app().waitForExit(e2e::scaled(5000)), "the Exit picture did not end the program");
    QVERIFY2(session.app().exitedNormally() && session.app().exitCode() == 0, qPrintable(session.diagnostics()));
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
