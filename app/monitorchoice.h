#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringView>

class QScreen;

// Which monitor the screen window covers. The desktop's monitors are given as
// rectangles in one coordinate space; the answers are indices into that list,
// -1 for none.
//
// X11 can list a monitor that wholly holds others: the output's own monitor
// stays listed beside monitors declared on parts of it (RandR 1.5), and the
// toolkit takes it as one more screen. Covering it would cover all of them,
// so it is passed over while a monitor inside it serves.
class MonitorChoice
{
public:
    static bool holdsAnother(const QList<QRect> &monitors, int index);
    // The monitor under a point; of several, the one that holds no other.
    static int monitorAt(const QList<QRect> &monitors, QPoint point);
    // The monitor a window mostly lies on, or for a window that lies on none
    // (its monitor went away) the first remaining one.
    static int monitorUnder(const QList<QRect> &monitors, const QRect &window);

    // Whether the toolkit's platform `platformName` knows where the pointer
    // is before the program has a window: X11 and Windows do; on Wayland the
    // compositor places a new window itself.
    static bool knowsPointerAtStart(QStringView platformName);
    // The monitor under the pointer, where the user started the program; null
    // where the pointer is not known before a window exists.
    static QScreen *startScreen();
    // `current` itself unless it holds another screen, else the monitor inside
    // it that the window lies on.
    static QScreen *monitorFor(QScreen *current, const QRect &window);
};
