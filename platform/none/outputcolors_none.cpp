#include "outputcolors.h"

#include <QWindow>

// Built where the program has no way to ask: its values are shown as the
// platform shows any program's.

OutputColors *OutputColors::attachTo(QWindow *, ScreenBackground *)
{
    return nullptr;
}

OutputColors::OutputColors(QWindow *window)
    : QObject(window)
{
}
