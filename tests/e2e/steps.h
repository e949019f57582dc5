#pragma once

#include "e2esession.h"
#include "support.h"
#include "touchgesture.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

// User actions for step tables: what a step does, and the screen it must lead to.
namespace e2e {

using Action = std::function<bool(E2eSession &, QString *)>;

struct Step
{
    const char *name;
    Action act;
    ScreenState expected;
};

inline Action pressKeys(const char *keys)
{
    return [keys](E2eSession &session, QString *error) { return session.key(QLatin1String(keys), error); };
}

// A spot of the screen window well away from the panel, on its monitor.
inline QPoint backgroundSpot(const PanelLayout &layout)
{
    return layout.monitor().topLeft() + QPoint(layout.screen().width() / 8, layout.screen().height() / 8);
}

inline Action clickBackground(int button, int repeat = 1)
{
    return [button, repeat](E2eSession &session, QString *error) {
        return session.click(backgroundSpot(session.layout()), button, repeat, error);
    };
}

inline Action clickCommand(PanelLayout::Command command, int repeat = 1)
{
    return [command, repeat](E2eSession &session, QString *error) {
        return session.click(session.layout().command(command).center(), 1, repeat, error);
    };
}

inline Action clickSwatch(int position)
{
    return [position](E2eSession &session, QString *error) {
        return session.click(session.layout().swatch(position).center(), 1, 1, error);
    };
}

// Touch gestures placed on the screen by its layout: on the background well
// away from the panel, or on a command picture.
using PlacedGesture = std::function<Gesture(const PanelLayout &)>;

inline PlacedGesture tapBackground()
{
    return [](const PanelLayout &layout) { return touchTap(backgroundSpot(layout)); };
}

inline PlacedGesture tapCommand(PanelLayout::Command command)
{
    return [command](const PanelLayout &layout) { return touchTap(layout.command(command).center()); };
}

// After `pauseMs`, as a second tap well after the first one.
inline PlacedGesture tapSwatch(int position, int pauseMs = 0)
{
    return [position, pauseMs](const PanelLayout &layout) {
        Gesture tap = touchTap(layout.swatch(position).center());
        tap.first().pauseMs = pauseMs;
        return tap;
    };
}

// Held well past the toolkit's press-and-hold interval.
inline PlacedGesture holdBackground()
{
    return [](const PanelLayout &layout) { return touchHold(backgroundSpot(layout), scaled(1600)); };
}

inline PlacedGesture twoFingerTapBackground()
{
    return [](const PanelLayout &layout) {
        const QPoint first = backgroundSpot(layout);
        return twoFingerTap(first, first + QPoint(layout.screen().width() / 10, 0));
    };
}

// Across an eighth of the screen's width, above the panel.
inline PlacedGesture swipeBackground(Qt::Edge towards)
{
    return [towards](const PanelLayout &layout) {
        const QPoint from(layout.screen().width() / 4, layout.screen().height() / 8);
        const QPoint step(layout.screen().width() / 8, 0);
        return swipe(from, towards == Qt::LeftEdge ? from - step : from + step);
    };
}

inline Action touch(const PlacedGesture &gesture)
{
    return [gesture](E2eSession &session, QString *error) { return session.touch(gesture(session.layout()), error); };
}

struct TouchStep
{
    const char *name;
    PlacedGesture gesture;
    ScreenState expected;
};

// Touch alone, from the start state: a tap on a panel picture is a click on
// it, and with the panel shown or hidden the gestures on the background do
// every everyday command. A tap where the last tap on the panel fell is a
// tap too, not the second of a double tap. The panel is shown at the end,
// for a tap on Exit.
inline QList<TouchStep> touchAloneSteps()
{
    return {
        {"tap on Show/Hide hides the panel", tapCommand(PanelLayout::ShowHide), {0, false}},
        {"two-finger tap shows it", twoFingerTapBackground(), {0, true}},
        {"tap on Show/Hide hides it again", tapCommand(PanelLayout::ShowHide), {0, false}},
        {"hold steps forward", holdBackground(), {1, false}},
        {"swipe towards the left steps forward", swipeBackground(Qt::LeftEdge), {2, false}},
        {"swipe towards the right steps back", swipeBackground(Qt::RightEdge), {1, false}},
        {"tap on the background steps back", tapBackground(), {0, false}},
        {"tap from black wraps to custom", tapBackground(), {5, false}},
        {"two-finger tap shows the panel", twoFingerTapBackground(), {5, true}},
        {"hold with the panel shown", holdBackground(), {0, true}},
        {"swipe towards the left with the panel shown", swipeBackground(Qt::LeftEdge), {1, true}},
        {"swipe towards the right with the panel shown", swipeBackground(Qt::RightEdge), {0, true}},
        {"tap on Red", tapSwatch(2), {2, true}},
        {"tap on the background steps back from red", tapBackground(), {1, true}},
        {"tap on Red again", tapSwatch(2), {2, true}},
        {"tap on Custom", tapSwatch(5), {5, true}},
        // Well past a double tap's interval (0.4 s by default).
        {"tap on Custom again, later", tapSwatch(5, 1500), {5, true}},
        // Not on a chooser that the tap on Custom opened.
        {"tap on the background steps back from custom", tapBackground(), {4, true}},
    };
}

// Does the step, with the pointer then moved off the panel if asked (so that
// no tooltip covers the captions), and waits for its screen. Empty when the
// screen got there; otherwise what went wrong, named after the step.
inline QString play(E2eSession &session, const Step &step, bool thenOffPanel = false)
{
    QString error;
    if (!step.act(session, &error)
        || (thenOffPanel && !session.move(backgroundSpot(session.layout()), &error)))
        return QStringLiteral("%1: %2").arg(QLatin1String(step.name), error);
    const QString wrong = session.waitFor(step.expected, 0, 2);
    return wrong.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(QLatin1String(step.name), wrong);
}

// The middle of the screen, where the chooser covers the swatch row.
inline QRect chooserArea(const PanelLayout &layout)
{
    const QPoint middle(layout.screen().width() / 2, layout.screen().height() / 2);
    return QRect(middle - QPoint(150, 40), QSize(300, 80));
}

// Opens the chooser with a double click on Custom and moves the pointer off
// it; empty once the chooser shows.
inline QString openChooser(E2eSession &session)
{
    const PanelLayout &layout = session.layout();
    const QImage before = session.grab().copy(chooserArea(layout));
    QString error;
    if (!session.click(layout.swatch(5).center(), 1, 2, &error) || !session.move(layout.pointerRest(), &error))
        return error;
    return session.waitFor([&](const Screenshot &shot) -> QString {
        return shot.copy(chooserArea(layout)) != before ? QString() : QStringLiteral("no chooser");
    });
}

// The chooser by keyboard alone, from the start's custom colour CCCC00: Tab
// on to the saturation, type 0, Enter, and the screen is CCCCCC; opened
// again, a value typed and Escape, and it stays so; the keys are the
// screen's again after. Empty when all of it held.
inline QString chooseByKeyboard(E2eSession &session)
{
    const PanelLayout &layout = session.layout();
    const auto shows = [&](const QColor &color) {
        return [&session, color](const Screenshot &shot) -> QString {
            const QColor shown = shot.colorAt(session.backgroundSpot());
            return shown == color ? QString() : QStringLiteral("the screen shows %1").arg(Screenshot::describe(shown));
        };
    };
    const auto showsGrey = shows(QColor(0xcc, 0xcc, 0xcc));
    QString error;
    QString wrong = openChooser(session);
    if (!wrong.isEmpty())
        return QStringLiteral("opening: ") + wrong;
    if (!session.key(QStringLiteral("Tab Tab Tab Tab Tab 0 Return"), &error))
        return error;
    wrong = session.waitFor(showsGrey, 0, 2);
    if (!wrong.isEmpty())
        return QStringLiteral("after the saturation typed and Enter: ") + wrong;

    const QImage closed = session.grab().copy(chooserArea(layout));
    wrong = openChooser(session);
    if (!wrong.isEmpty())
        return QStringLiteral("opening again: ") + wrong;
    if (!session.key(QStringLiteral("Tab Tab Tab Tab Tab 9 9 Escape"), &error))
        return error;
    wrong = session.waitFor(
        [&](const Screenshot &shot) -> QString {
            if (shot.copy(chooserArea(layout)) != closed)
                return QStringLiteral("the chooser still shows");
            return showsGrey(shot);
        },
        0, 2);
    if (!wrong.isEmpty())
        return QStringLiteral("after Escape: ") + wrong;
    if (!session.key(QStringLiteral("Right"), &error))
        return error;
    // Black, the start of the sequence.
    wrong = session.waitFor(shows(E2eSession::sequenceColor(0)), 0, 2);
    return wrong.isEmpty() ? QString() : QStringLiteral("keys after the chooser: ") + wrong;
}

} // namespace e2e
