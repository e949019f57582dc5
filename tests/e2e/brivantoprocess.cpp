/*
 * Runs the program under test as a child process and answers questions about it from its exit
 * state, its error log and its /proc entries. start() sends the child's output to files in the log
 * folder and saves the log path and process id. The readers work from those saved values, so they
 * have nothing to report before a start.
 */
#include "brivantoprocess.h"

#include "support.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

BrivantoProcess::~BrivantoProcess()
{
    stop();
}

QString BrivantoProcess::binaryPath()
{
    return QStringLiteral(BRIVANTO_BINARY);
}

void BrivantoProcess::setCommand(const QString &program, const QStringList &arguments)
{
    m_program = program;
    m_arguments = arguments;
}

bool BrivantoProcess::start(const QProcessEnvironment &environment, const QString &logFolder, QString *error)
{
    const QDir folder(logFolder);
    m_errorLog = folder.filePath(QStringLiteral("brivanto.err"));
    m_process.setProgram(m_program);
    m_process.setArguments(m_arguments);
    m_process.setProcessEnvironment(environment);
    m_process.setWorkingDirectory(logFolder);
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setStandardOutputFile(folder.filePath(QStringLiteral("brivanto.out")));
    m_process.setStandardErrorFile(m_errorLog);
    e2e::tieToTestProcess(m_process);
    m_process.start();
    if (!m_process.waitForStarted(e2e::scaled(10000))) {
        *error = QStringLiteral("cannot start %1: %2").arg(m_program, m_process.errorString());
        return false;
    }
    // Saved because QProcess reports 0 once the child has ended, while later messages still need
    // to name it.
    m_pid = m_process.processId();
    return true;
}

void BrivantoProcess::stop()
{
    e2e::stopProcess(m_process);
}

bool BrivantoProcess::isRunning()
{
    // Lets QProcess notice an exit that happened while nobody was waiting.
    if (m_process.state() != QProcess::NotRunning)
        m_process.waitForFinished(0);
    return m_process.state() != QProcess::NotRunning;
}

bool BrivantoProcess::waitForExit(int timeoutMs)
{
    // waitForFinished() returns false for a process that has already ended, so an earlier exit has
    // to be answered here.
    if (m_process.state() == QProcess::NotRunning)
        return true;
    return m_process.waitForFinished(timeoutMs);
}

bool BrivantoProcess::exitedNormally() const
{
    // A nonzero exit code still counts as normal; callers that want success must check exitCode()
    // too.
    return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit;
}

QString BrivantoProcess::exitDescription()
{
    if (isRunning())
        return QStringLiteral("still running");
    if (m_process.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("killed by signal %1").arg(m_process.exitCode());
    return QStringLiteral("exit code %1").arg(m_process.exitCode());
}

QString BrivantoProcess::errorOutput() const
{
    QFile file(m_errorLog);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll());
}

QStringList BrivantoProcess::mappedLibraries() const
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(m_pid));
    if (m_pid <= 0 || !maps.open(QIODevice::ReadOnly))
        return {};
    QStringList libraries;
    // A line ending in "/usr/lib/libEGL.so.1" gives "libEGL.so.1"; a mapping without a path gives
    // an empty name and is dropped. One library is mapped in several segments, hence the duplicate
    // check.
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype slash = line.lastIndexOf('/');
        const QString name = slash < 0 ? QString() : QString::fromLocal8Bit(line.mid(slash + 1));
        if (name.contains(QLatin1String(".so")) && !libraries.contains(name))
            libraries.append(name);
    }
    return libraries;
}

QString BrivantoProcess::openGlDriver() const
{
    // The underscore tells drivers from loaders: "libGLX_mesa.so.0" matches, "libGLX.so.0" does
    // not.
    static const QRegularExpression driver(QStringLiteral("^(lib(GLX|EGL)_\\w+|\\w+_dri|libgallium.*)\\.so"));
    const QStringList libraries = mappedLibraries();
    // Text instead of an empty string, so that an unreadable process is not taken for one without
    // a driver.
    if (libraries.isEmpty())
        return QStringLiteral("(no libraries seen for pid %1)").arg(m_pid);
    for (const QString &library : libraries) {
        if (driver.match(library).hasMatch())
            return library;
    }
    return {};
}

qint64 BrivantoProcess::residentKiB() const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(m_pid));
    if (m_pid <= 0 || !status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            bool ok = false;
            // From "VmRSS:    51234 kB" this drops the six-character label and the padding, then
            // takes the first word, 51234.
            const qint64 kib = line.mid(6).trimmed().split(' ').value(0).toLongLong(&ok);
            return ok ? kib : -1;
        }
    }
    return -1;
}
