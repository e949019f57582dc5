#include "screenbackground.h"

// Built where the display server cannot fill a window: the screen window
// paints its own background.

ScreenBackground *ScreenBackground::attachTo(QWidget *, const QColor &)
{
    return nullptr;
}
