#include "sessionbus.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The D-Bus library's own next choice when no address is set: a socket named
// "bus" in the runtime folder, owned by this user.
bool userBusExists()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return false;
    struct stat info = {};
    return ::stat((runtime + "/bus").constData(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_uid == ::getuid();
}

} // namespace

void SessionBus::keepFromAutolaunching()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || userBusExists())
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
