#pragma once

#include "bindings.h"

#include <QHash>
#include <QObject>
#include <QPointF>

class QTimer;
class QTouchEvent;

// Turns a touchscreen's gestures on the screen background into the commands
// the mouse buttons give there, after the touch desktops' own conventions:
//   tap                       left click      previous colour
//   touch and hold            right click     next colour
//   two-finger tap            middle click    show or hide the panel
//   swipe to the left/right   paging          next / previous colour
// Each gesture gives at most one command, and only once it is told apart
// from the others: a tap acts when the finger lifts, a hold when its time is
// up with the finger still down. Thresholds are the toolkit's style hints.
class TouchGestures : public QObject
{
    Q_OBJECT

public:
    explicit TouchGestures(QObject *parent = nullptr);

    // Takes a touch event that began on the background. Returns whether it
    // was taken; one that is not (a touchpad's, or a sequence that did not
    // begin here) keeps its course, so the toolkit makes mouse events of it.
    bool handle(QTouchEvent *event);

signals:
    void commandRecognised(Command command);

private:
    struct Track
    {
        QPointF start;
        QPointF last;
        // Strayed beyond a tap's reach at some point.
        bool moved = false;
    };

    void begin(QTouchEvent *event);
    void update(QTouchEvent *event);
    void end(QTouchEvent *event);
    void holdElapsed();
    void recognise(Command command);
    bool anyMoved() const;
    Command finishedGesture(quint64 duration) const;

    QTimer *m_hold = nullptr;
    QHash<int, Track> m_tracks;
    bool m_active = false;
    // A command was given, or the touches became something no gesture here
    // is made of (three fingers, a late second finger).
    bool m_settled = false;
    quint64 m_beganAt = 0;
};
