/*
 * Builds a Wine prefix in a temporary folder and runs command-line tools against it. Everything
 * started inside the prefix goes through run(), which lays variables() over the system
 * environment, waits for the end and turns a failure into a message. create() has to come first:
 * it sets the flag that endProcesses() checks and boots the registry that its own `reg add` calls
 * write to. setLanguage() compiles a locale into the prefix and keeps its name, which variables()
 * reads at the next start, so programs already running keep their language.
 */
#include "wineprefix.h"

#include "support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

WinePrefix::~WinePrefix()
{
    // Runs before the members are destroyed, so the processes end while m_folder still has its
    // directory on disk.
    endProcesses();
}

bool WinePrefix::create(QString *error)
{
    if (!m_folder.isValid()) {
        *error = QStringLiteral("cannot create a folder for the prefix");
        return false;
    }
    // Set before the boot, not after it: a wineboot that fails or times out may leave a server
    // behind, and endProcesses() skips a prefix without this flag.
    m_created = true;
    // The first boot writes the registry and C: drive: tens of seconds.
    if (!run(QStringLiteral("wineboot"), {QStringLiteral("--init")}, error, e2e::scaled(300000)))
        return false;

    // Wine's shell opens web pages with the first program of its WineBrowser
    // list that runs; this one passes them on to $BROWSER, as xdg-open would.
    const QString forward = QDir(path()).filePath(QStringLiteral("browser"));
    QFile script(forward);
    // The shell expands $BROWSER at each call, so the value comes from the environment of the
    // calling program, not from now.
    const QByteArray text = "#!/bin/sh\nexec \"$BROWSER\" \"$@\"\n";
    if (!script.open(QIODevice::WriteOnly) || script.write(text) != text.size()) {
        *error = QStringLiteral("cannot write %1").arg(forward);
        return false;
    }
    // Linux refuses to execute a file that is still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // With /f, reg overwrites without asking; run() gives it an empty standard input, so no
    // question could be answered.
    if (!wine({QStringLiteral("reg"), QStringLiteral("add"), QStringLiteral("HKCU\\Software\\Wine\\WineBrowser"),
               QStringLiteral("/v"), QStringLiteral("Browsers"), QStringLiteral("/d"), forward, QStringLiteral("/f")},
              error))
        return false;
    // Windows' interface font, Tahoma, is missing here: Debian's Wine 8 does
    // not load the copy in fonts-wine. Wine then names its alias "MS Shell
    // Dlg" as the menu, message and status-bar font and draws that in the
    // first face it has, a serif one. A sans face stands in, as on Windows.
    return wine({QStringLiteral("reg"), QStringLiteral("add"), QStringLiteral("HKCU\\Software\\Wine\\Fonts\\Replacements"),
                 QStringLiteral("/v"), QStringLiteral("Tahoma"), QStringLiteral("/d"), QStringLiteral("DejaVu Sans"),
                 QStringLiteral("/f")},
                error);
}

QList<QPair<QString, QString>> WinePrefix::variables() const
{
    QList<QPair<QString, QString>> variables = {{QStringLiteral("WINEPREFIX"), path()},
                                                {QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml=")},
                                                {QStringLiteral("WINEDEBUG"), QStringLiteral("fixme-all")}};
    // With no locale set, these three stay out and the inherited language applies. LC_ALL outranks
    // any other LC_ variable of the test's environment.
    if (!m_locale.isEmpty()) {
        variables += {{QStringLiteral("LOCPATH"), QDir(path()).filePath(QStringLiteral("locales"))},
                      {QStringLiteral("LANG"), m_locale},
                      {QStringLiteral("LC_ALL"), m_locale}};
    }
    return variables;
}

bool WinePrefix::setLanguage(const QString &locale, QString *error)
{
    // Cleared first, so a failed localedef leaves the test's own language rather than the previous
    // one.
    m_locale.clear();
    if (locale.isEmpty())
        return true;
    const QString folder = QDir(path()).filePath(QStringLiteral("locales"));
    if (!QFileInfo::exists(QDir(folder).filePath(locale))) {
        QDir().mkpath(folder);
        // de_DE.UTF-8: the definitions of de_DE in the UTF-8 character map.
        const QStringList parts = locale.split(u'.');
        // The slash in the output path makes localedef write a folder there instead of adding to
        // the system's locale archive.
        if (!e2e::runTool(QProcessEnvironment::systemEnvironment(), QStringLiteral("localedef"),
                          {QStringLiteral("-i"), parts.first(), QStringLiteral("-f"), parts.value(1),
                           QDir(folder).filePath(locale)},
                          error))
            return false;
    }
    m_locale = locale;
    return true;
}

bool WinePrefix::wine(const QStringList &arguments, QString *error, int timeoutMs, QByteArray *output)
{
    return run(QStringLiteral("wine"), arguments, error, timeoutMs > 0 ? timeoutMs : e2e::scaled(120000), output);
}

void WinePrefix::endProcesses()
{
    if (!m_created)
        return;
    QString ignored;
    // Errors are dropped, since having no server left to kill is fine here. The second call waits
    // until the server has gone.
    run(QStringLiteral("wineserver"), {QStringLiteral("--kill")}, &ignored, e2e::scaled(30000));
    run(QStringLiteral("wineserver"), {QStringLiteral("--wait")}, &ignored, e2e::scaled(30000));
}

QString WinePrefix::hostPath(const QString &windowsPath) const
{
    QString relative = windowsPath;
    // C:\Program Files\App becomes C:/Program Files/App, then Program Files/App, and ends as
    // drive_c/Program Files/App under the prefix.
    relative.replace(u'\\', u'/');
    if (relative.startsWith(QLatin1String("C:/"), Qt::CaseInsensitive))
        relative = relative.mid(3);
    return QDir(path()).filePath(QStringLiteral("drive_c/") + relative);
}

bool WinePrefix::run(const QString &program, const QStringList &arguments, QString *error, int timeoutMs,
                     QByteArray *output)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Inserted last, so the prefix's values replace inherited ones of the same name.
    for (const auto &[name, value] : variables())
        environment.insert(name, value);
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!output)
        process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QDir(path()).filePath(QStringLiteral("wine.log")), QIODevice::Append);
    e2e::tieToTestProcess(process);
    process.start(program, arguments);
    // Also false when the program could not be started, hence the two messages. The text is built
    // before stopProcess(), while error() still describes this failure.
    if (!process.waitForFinished(timeoutMs)) {
        *error = QStringLiteral("%1 %2: %3").arg(program, arguments.join(u' '),
                                                  process.error() == QProcess::FailedToStart ? process.errorString()
                                                                                             : QStringLiteral("no end in time"));
        e2e::stopProcess(process);
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // The log is shared by all runs in the prefix, so its last 2000 bytes can include lines
        // from earlier commands.
        QFile log(QDir(path()).filePath(QStringLiteral("wine.log")));
        log.open(QIODevice::ReadOnly);
        *error = QStringLiteral("%1 %2 failed (%3): %4")
                     .arg(program, arguments.join(u' '))
                     .arg(process.exitCode())
                     .arg(QString::fromLocal8Bit(log.readAll().right(2000)));
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}
