#include "serverbackground.h"

// Built where there is no X server: attachTo() always declines, so the
// screen window paints its own background and nothing below ever runs.

ServerBackground *ServerBackground::attachTo(QWidget *, const QColor &)
{
    return nullptr;
}

void ServerBackground::setColor(const QColor &)
{
}

void ServerBackground::showThrough(QWidget *)
{
}

bool ServerBackground::eventFilter(QObject *, QEvent *)
{
    return false;
}
