#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QThread>

// Touch gestures as a touchscreen reports them: fingers by slot, numbered
// from 0, going down, moving and lifting, with the pauses of a hand.
namespace e2e {

struct Touch
{
    enum Kind { Down, Move, Up };

    Kind kind;
    int slot;
    QPoint at;
    // Before this change; the rest follow as fast as the desktop takes them.
    int pauseMs = 0;
};

using Gesture = QList<Touch>;

// How long a finger rests at the least between two changes, as a hand's
// do. A finger's down and up sent back to back did nothing now and then
// (GNOME under load: a tap on a panel control hovered it but did not click).
constexpr int FingerRestMs = 80;

inline Gesture touchTap(QPoint at)
{
    return {{Touch::Down, 0, at}, {Touch::Up, 0, at, FingerRestMs}};
}

// Still for holdMs, then lifted.
inline Gesture touchHold(QPoint at, int holdMs)
{
    return {{Touch::Down, 0, at}, {Touch::Up, 0, at, holdMs}};
}

// Two taps at one spot, as quick as a hand's double tap.
inline Gesture doubleTap(QPoint at)
{
    return touchTap(at) + Gesture{{Touch::Down, 0, at, FingerRestMs}, {Touch::Up, 0, at, FingerRestMs}};
}

// Both fingers down together, and up together.
inline Gesture twoFingerTap(QPoint first, QPoint second)
{
    return {{Touch::Down, 0, first},
            {Touch::Down, 1, second},
            {Touch::Up, 0, first, FingerRestMs},
            {Touch::Up, 1, second}};
}

// A flick: one finger in a few even steps, lifted where it ends.
inline Gesture swipe(QPoint from, QPoint to)
{
    constexpr int steps = 6;
    Gesture gesture{{Touch::Down, 0, from}};
    for (int step = 1; step <= steps; ++step)
        gesture.append({Touch::Move, 0, from + (to - from) * step / steps, FingerRestMs / 4});
    gesture.append({Touch::Up, 0, to, FingerRestMs / 4});
    return gesture;
}

// Hands the changes to send(changes, error), which returns false on failure,
// in runs that follow one another with no pause (fingers that come down or
// lift together), with the pauses in between.
template <typename Send>
bool playGesture(const Gesture &gesture, Send send, QString *error)
{
    Gesture run;
    for (const Touch &touch : gesture) {
        if (touch.pauseMs > 0) {
            if (!run.isEmpty() && !send(run, error))
                return false;
            run.clear();
            QThread::msleep(touch.pauseMs);
        }
        run.append(touch);
    }
    return run.isEmpty() || send(run, error);
}

} // namespace e2e
