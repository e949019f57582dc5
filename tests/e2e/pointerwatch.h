#pragma once

#include "screenshot.h"

#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

class E2eSession;

namespace e2e {

// How long brivanto waits for the pointer to rest, unless the test
// lengthens it (PointerRestVariable).
constexpr int PointerRestMs = 1000;
// A check that the pointer stays as it is lasts longer than the usual rest;
// a longer rest only makes a wrongly shown pointer stay longer.
constexpr int PointerStayMs = 1600;
// brivanto's rest in milliseconds when set in its environment: a hook for the
// tests alone.
constexpr const char *PointerRestVariable = "BRIVANTO_POINTER_REST_MS";
// The rest for tests whose readings are screenshots, which a loaded 2-core
// machine took over a second to give: long enough that "shown right after a
// move" is read before the rest ends.
constexpr int SlowReadingRestMs = 3000;

// What the display server draws at the pointer now.
struct Pointer
{
    bool drawn = false;
    // Tells one pointer picture from another; read through XFixes only.
    QByteArray picture;
};

// Reads the pointer as the display server draws it: on X11 (Wine's windows
// included) the cursor image XFixes reports, as screenshots leave it out, and
// so on KWin drawing into an X server, which gives that server the pointer
// its clients set; elsewhere screenshots with the pointer composited, compared around it with
// the same place without it.
class PointerWatch
{
public:
    explicit PointerWatch(E2eSession &session)
        : m_session(session)
    {
    }

    // Where the test last put the pointer, and what the screen shows around
    // it without one: a picture taken while the pointer was elsewhere, of
    // which `clip` is compared.
    void at(QPoint position, const Screenshot &without, const QRect &clip);
    // The same over a uniform colour.
    void at(QPoint position, const QColor &background);

    bool read(Pointer *pointer, QString *error);
    // The rest of the brivanto watched.
    int restMs() const;
    // Polls for `wanted` for `ms`; with `throughout`, every reading until
    // then must be it. Empty when it was so, else what was seen.
    QString expect(bool wanted, int ms, bool throughout, Pointer *last = nullptr);
    // Gone within a rest and a margin, and stays gone for a while.
    QString goes();
    // Shown at once, before a rest can have hidden it.
    QString shows(Pointer *pointer = nullptr);

private:
    QString describe(const Pointer &pointer);

    E2eSession &m_session;
    QPoint m_position;
    Screenshot m_without;
    QRect m_clip;
    Screenshot m_lastShot;
};

} // namespace e2e
