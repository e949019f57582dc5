#include "touchgestures.h"

#include <QGuiApplication>
#include <QLineF>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTimer>
#include <QTouchEvent>

namespace {

// How far a finger may stray and still tap or hold: the toolkit's drag
// distance, which it applies to fingers as well as to the mouse.
qreal slop()
{
    return QGuiApplication::styleHints()->startDragDistance();
}

// A swipe is a deliberate stroke, well beyond a shaky tap.
qreal swipeDistance()
{
    return 4 * slop();
}

int holdInterval()
{
    return QGuiApplication::styleHints()->mousePressAndHoldInterval();
}

} // namespace

TouchGestures::TouchGestures(QObject *parent)
    : QObject(parent)
    , m_hold(new QTimer(this))
{
    m_hold->setSingleShot(true);
    connect(m_hold, &QTimer::timeout, this, &TouchGestures::holdElapsed);
}

bool TouchGestures::handle(QTouchEvent *event)
{
    // A touchpad moves the pointer; its touches stay the mouse's.
    if (!event->device() || event->device()->type() != QInputDevice::DeviceType::TouchScreen)
        return false;
    switch (event->type()) {
    case QEvent::TouchBegin:
        begin(event);
        break;
    case QEvent::TouchUpdate:
        if (!m_active)
            return false;
        update(event);
        break;
    case QEvent::TouchEnd:
        if (!m_active)
            return false;
        update(event);
        end(event);
        break;
    case QEvent::TouchCancel:
        // The desktop took the touches for a gesture of its own.
        m_hold->stop();
        m_active = false;
        m_tracks.clear();
        break;
    default:
        return false;
    }
    event->accept();
    return true;
}

void TouchGestures::begin(QTouchEvent *event)
{
    m_tracks.clear();
    m_active = true;
    m_settled = false;
    m_beganAt = event->timestamp();
    m_hold->start(holdInterval());
    update(event);
}

void TouchGestures::update(QTouchEvent *event)
{
    for (const QEventPoint &point : event->points()) {
        const QPointF at = point.position();
        if (point.state() == QEventPoint::Pressed && !m_tracks.contains(point.id())) {
            // Fingers of one gesture land together; a later one, or one
            // while another already moves, starts nothing here.
            if (!m_tracks.isEmpty()
                && (m_tracks.size() >= 2 || anyMoved()
                    || event->timestamp() - m_beganAt > quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval())))
                m_settled = true;
            m_tracks.insert(point.id(), Track{at, at});
            continue;
        }
        auto track = m_tracks.find(point.id());
        if (track == m_tracks.end() || point.state() == QEventPoint::Stationary)
            continue;
        track->last = at;
        if (!track->moved && QLineF(track->start, at).length() >= slop())
            track->moved = true;
    }
    // Only one finger that stays where it landed can hold.
    if (m_tracks.size() != 1 || anyMoved())
        m_hold->stop();
}

void TouchGestures::end(QTouchEvent *event)
{
    m_hold->stop();
    m_active = false;
    if (!m_settled)
        recognise(finishedGesture(event->timestamp() - m_beganAt));
    m_tracks.clear();
}

void TouchGestures::holdElapsed()
{
    if (m_active && !m_settled && m_tracks.size() == 1 && !anyMoved())
        recognise(Command::NextColor);
}

void TouchGestures::recognise(Command command)
{
    m_settled = true;
    if (command != Command::None)
        emit commandRecognised(command);
}

bool TouchGestures::anyMoved() const
{
    for (const Track &track : m_tracks) {
        if (track.moved)
            return true;
    }
    return false;
}

Command TouchGestures::finishedGesture(quint64 duration) const
{
    // Held still past the interval but lifted before the timer came round (a
    // busy moment): still a hold.
    const bool quick = duration < quint64(holdInterval());
    if (m_tracks.size() == 2)
        return quick && !anyMoved() ? Command::TogglePanel : Command::None;
    if (m_tracks.size() != 1)
        return Command::None;
    if (!anyMoved())
        return quick ? Command::PreviousColor : Command::NextColor;
    // Like paging through pictures: the stroke to the left brings the next.
    const QPointF stroke = m_tracks.cbegin()->last - m_tracks.cbegin()->start;
    if (qAbs(stroke.x()) < swipeDistance() || 2 * qAbs(stroke.y()) > qAbs(stroke.x()))
        return Command::None;
    return stroke.x() < 0 ? Command::NextColor : Command::PreviousColor;
}
