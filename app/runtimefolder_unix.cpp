#include "runtimefolder.h"

#include <QByteArray>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the toolkit takes without a word or a change: a folder itself, not a
// link to one, owned by this user and closed to everybody else.
bool isPrivateFolder(const QByteArray &path)
{
    struct stat info = {};
    return path.startsWith('/') && ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode)
           && info.st_uid == ::geteuid() && (info.st_mode & 0777) == 0700;
}

} // namespace

namespace RuntimeFolder {

void provideIfUnset()
{
    // The toolkit ignores a relative path as if it were unset.
    if (qgetenv("XDG_RUNTIME_DIR").startsWith('/'))
        return;
    const QByteArray candidates[] = {"/run/user/" + QByteArray::number(::geteuid()), qgetenv("HOME")};
    for (const QByteArray &candidate : candidates) {
        if (isPrivateFolder(candidate)) {
            qputenv("XDG_RUNTIME_DIR", candidate);
            return;
        }
    }
}

} // namespace RuntimeFolder
