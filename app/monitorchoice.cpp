/*
 * Picks the screen to cover by searching plain rectangles and turning the index found back into a
 * QScreen, which works because geometries() keeps the order of the screen list. Both searches pass
 * over a rectangle that wholly holds a different one; monitorAt() falls back to such a holder only
 * where no inner rectangle has the point.
 */
#include "monitorchoice.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {

QList<QRect> geometries(const QList<QScreen *> &screens)
{
    QList<QRect> rects;
    for (const QScreen *screen : screens)
        rects << screen->geometry();
    return rects;
}

qint64 area(const QRect &rect)
{
    // Widened before multiplying so that the product cannot overflow int; an empty rectangle may
    // have two negative sides, whose product would be positive.
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

} // namespace

bool MonitorChoice::holdsAnother(const QList<QRect> &monitors, int index)
{
    for (int other = 0; other < monitors.size(); ++other) {
        // Equal rectangles, as mirrored outputs have, do not hold each other, or both would be
        // passed over.
        if (other != index && monitors[index].contains(monitors[other]) && monitors[other] != monitors[index])
            return true;
    }
    return false;
}

int MonitorChoice::monitorAt(const QList<QRect> &monitors, QPoint point)
{
    int found = -1;
    for (int index = 0; index < monitors.size(); ++index) {
        if (!monitors[index].contains(point))
            continue;
        if (!holdsAnother(monitors, index))
            return index;
        // With 3840x1080 at index 0 holding 1920x1080 at index 1, both from the origin, (100, 100)
        // gives 1 but (3000, 500) gives 0.
        if (found < 0)
            found = index;
    }
    return found;
}

int MonitorChoice::monitorUnder(const QList<QRect> &monitors, const QRect &window)
{
    int best = -1;
    qint64 bestArea = 0;
    for (int index = 0; index < monitors.size(); ++index) {
        if (holdsAnother(monitors, index))
            continue;
        const qint64 shared = area(monitors[index].intersected(window));
        // Strictly greater: a tie keeps the earlier monitor, and no overlap leaves -1.
        if (shared > bestArea) {
            best = index;
            bestArea = shared;
        }
    }
    if (best >= 0)
        return best;
    for (int index = 0; index < monitors.size(); ++index) {
        if (!holdsAnother(monitors, index))
            return index;
    }
    return monitors.isEmpty() ? -1 : 0;
}

bool MonitorChoice::knowsPointerAtStart(QStringView platformName)
{
    return platformName == u"xcb" || platformName == u"windows";
}

QScreen *MonitorChoice::startScreen()
{
    if (!knowsPointerAtStart(QGuiApplication::platformName()))
        return nullptr;
    const QList<QScreen *> screens = QGuiApplication::screens();
    const int index = monitorAt(geometries(screens), QCursor::pos());
    return index < 0 ? nullptr : screens[index];
}

QScreen *MonitorChoice::monitorFor(QScreen *current, const QRect &window)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const QList<QRect> rects = geometries(screens);
    const int currentIndex = screens.indexOf(current);
    if (currentIndex >= 0 && !holdsAnother(rects, currentIndex))
        return current;
    const int index = monitorUnder(rects, window);
    return index < 0 ? current : screens[index];
}
