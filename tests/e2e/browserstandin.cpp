/*
 * Replaces the web browser with a generated shell script that logs how it was started. write()
 * creates the script, and the readers turn its log files into lists of lines, empty while a log
 * does not exist yet.
 */
#include "browserstandin.h"

#include <QDir>
#include <QFile>

namespace {

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

QString BrowserStandIn::write(QString *error) const
{
    const QDir folder(m_folder);
    const QString path = folder.filePath(QStringLiteral("browser"));
    QFile script(path);
    // The first two logs are appended to, one line per start, while the environment is
    // overwritten. The word "none" also replaces an empty token: readLines() skips blank lines, so
    // the tokens would otherwise fall out of step with the starts.
    const QByteArray text = "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + folder.filePath(QStringLiteral("opened-pages")).toLocal8Bit()
                            + "'\nprintf '%s\\n' \"${XDG_ACTIVATION_TOKEN:-none}\" >> '"
                            + folder.filePath(QStringLiteral("activation-tokens")).toLocal8Bit() + "'\nenv > '"
                            + folder.filePath(QStringLiteral("browser-environment")).toLocal8Bit() + "'\n";
    if (!script.open(QIODevice::WriteOnly) || script.write(text) != text.size()) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return {};
    }
    // The script is run as a program, so it needs the execute bit.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QStringList BrowserStandIn::openedPages() const
{
    return readLines(QDir(m_folder).filePath(QStringLiteral("opened-pages")));
}

QStringList BrowserStandIn::activationTokens() const
{
    return readLines(QDir(m_folder).filePath(QStringLiteral("activation-tokens")));
}

QStringList BrowserStandIn::environment() const
{
    return readLines(QDir(m_folder).filePath(QStringLiteral("browser-environment")));
}
