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

inline Gesture touchTap(QPoint at)
{
    return {{Touch::Down, 0, at}, {Touch::Up, 0, at}};
}

// Still for holdMs, then lifted.
inline Gesture touchHold(QPoint at, int holdMs)
{
    return {{Touch::Down, 0, at}, {Touch::Up, 0, at, holdMs}};
}

inline Gesture twoFingerTap(QPoint first, QPoint second)
{
    return {{Touch::Down, 0, first}, {Touch::Down, 1, second}, {Touch::Up, 0, first}, {Touch::Up, 1, second}};
}

// A flick: one finger in a few even steps, lifted where it ends.
inline Gesture swipe(QPoint from, QPoint to)
{
    constexpr int steps = 8;
    Gesture gesture{{Touch::Down, 0, from}};
    for (int step = 1; step <= steps; ++step)
        gesture.append({Touch::Move, 0, from + (to - from) * step / steps, 10});
    gesture.append({Touch::Up, 0, to});
    return gesture;
}

// Sends each change through send(touch, error), which returns false on failure.
template <typename Send>
bool playGesture(const Gesture &gesture, Send send, QString *error)
{
    for (const Touch &touch : gesture) {
        if (touch.pauseMs > 0)
            QThread::msleep(touch.pauseMs);
        if (!send(touch, error))
            return false;
    }
    return true;
}

} // namespace e2e
