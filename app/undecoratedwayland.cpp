#include "undecoratedwayland.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

const char switchVariable[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";
bool setHere = false;

} // namespace

namespace UndecoratedWayland {

void skipFrameProbe()
{
    if (qEnvironmentVariableIsSet(switchVariable))
        return;
    qputenv(switchVariable, QByteArrayLiteral("1"));
    setHere = true;
}

void restoreEnvironment()
{
    if (setHere)
        qunsetenv(switchVariable);
    setHere = false;
}

} // namespace UndecoratedWayland
