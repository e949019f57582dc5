#pragma once

#include "e2esession.h"

#include <QPoint>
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

// A spot of the screen window well away from the panel.
inline QPoint backgroundSpot(const PanelLayout &layout)
{
    return {layout.screen().width() / 8, layout.screen().height() / 8};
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

} // namespace e2e
