#include "undecoratedwayland.h"

#include <QByteArray>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <QtGlobal>

namespace {

const char switchVariable[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";
bool setHere = false;

} // namespace

namespace UndecoratedWayland {

void skipFrameProbe()
{
    if (qEnvironmentVariableIsSet(switchVariable)
        || QLibraryInfo::version() >= QVersionNumber(6, 8))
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
