#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QtGlobal>

// Qt 6.8 tells a Flatpak sandbox by /.flatpak-info; older Qt, at least 6.4,
// looks for "flatpak-info" in the runtime folder instead, once while the
// application object starts and again for every page it opens, to choose
// between the desktop portal on the session bus and its own launcher. Without
// XDG_RUNTIME_DIR that lookup warns on stderr and creates
// $TMPDIR/runtime-<user>, though nothing here needs a runtime folder and a
// sandbox always sets the variable. This definition takes the place of Qt's
// own for the whole process: a file looked up in an unset runtime folder is
// not there. Everything else is found as Qt finds it.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

QString QStandardPaths::locate(StandardLocation type, const QString &fileName, LocateOptions options)
{
    if (type == RuntimeLocation && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return {};
    for (const QString &folder : standardLocations(type)) {
        const QString path = folder + u'/' + fileName;
        if (options & LocateDirectory ? QDir(path).exists() : QFileInfo(path).isFile())
            return path;
    }
    return {};
}

#endif
