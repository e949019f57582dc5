#include "pointerwatch.h"

#include "e2esession.h"
#include "support.h"

#include <QDeadlineTimer>
#include <QThread>

namespace e2e {

void PointerWatch::at(QPoint position, const Screenshot &without, const QRect &clip)
{
    m_position = position;
    m_without = without;
    m_clip = clip;
}

void PointerWatch::at(QPoint position, const QColor &background)
{
    QImage uniform(m_session.layout().screen(), QImage::Format_RGB32);
    uniform.fill(background);
    at(position, Screenshot(uniform), QRect(QPoint(0, 0), uniform.size()));
}

bool PointerWatch::read(Pointer *pointer, QString *error)
{
    if (m_session.platform() == E2eSession::Platform::X11 || m_session.platform() == E2eSession::Platform::Kwin) {
        QByteArray answer;
        if (!m_session.sender().query(QStringLiteral("cursor"), &answer, error))
            return false;
        const QList<QByteArray> words = answer.split(' ');
        pointer->drawn = words.value(0).toLong() > 0;
        pointer->picture = words.value(1);
        return true;
    }
    const Screenshot shot = m_session.grabWithPointer(error);
    if (shot.isNull())
        return false;
    // The top of a pointer's picture, left and right of its hot spot (a
    // hand's finger or an arrow's tip), above where a tooltip comes.
    const QRect box = QRect(m_position - QPoint(10, 2), QSize(30, 14)) & m_clip;
    int differing = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            differing += shot.colorAt({x, y}) != m_without.colorAt({x, y});
    }
    pointer->drawn = differing > 4;
    m_lastShot = shot;
    return true;
}

int PointerWatch::restMs() const
{
    bool set = false;
    const int rest = m_session.appVariable(QLatin1String(PointerRestVariable)).toInt(&set);
    return set && rest > 0 ? rest : PointerRestMs;
}

QString PointerWatch::expect(bool wanted, int ms, bool throughout, Pointer *last)
{
    const QDeadlineTimer deadline(ms);
    Pointer pointer;
    QString error;
    do {
        if (!read(&pointer, &error))
            return error;
        if (pointer.drawn != wanted && throughout)
            return describe(pointer);
        if (pointer.drawn == wanted && !throughout)
            break;
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    if (last)
        *last = pointer;
    return pointer.drawn == wanted ? QString() : describe(pointer);
}

QString PointerWatch::goes()
{
    const QString wrong = expect(false, scaled(restMs() + 2000), false);
    return wrong.isEmpty() ? expect(false, PointerStayMs, true) : wrong;
}

QString PointerWatch::shows(Pointer *pointer)
{
    return expect(true, restMs() - 200, false, pointer);
}

QString PointerWatch::describe(const Pointer &pointer)
{
    QString what = pointer.drawn ? QStringLiteral("a pointer is drawn") : QStringLiteral("no pointer is drawn");
    what += QStringLiteral(" at (%1,%2)").arg(m_position.x()).arg(m_position.y());
    // Where the pointer was read through XFixes, the screen as it is now.
    const Screenshot shot = m_lastShot.isNull() ? m_session.grab() : m_lastShot;
    if (!shot.isNull())
        what += QStringLiteral(" (screenshot: %1)").arg(E2eSession::save(shot, QStringLiteral("pointer")));
    return what;
}

} // namespace e2e
