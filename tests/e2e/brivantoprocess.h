#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The brivanto binary under test, run as a user would start it. Its output
// goes to files, so a chatty or dying program can never block on a pipe.
class BrivantoProcess
{
public:
    BrivantoProcess() = default;
    ~BrivantoProcess();
    BrivantoProcess(const BrivantoProcess &) = delete;
    BrivantoProcess &operator=(const BrivantoProcess &) = delete;

    static QString binaryPath();
    // What start() runs: by default the binary itself, here a launcher and its
    // arguments instead (wine and an .exe).
    void setCommand(const QString &program, const QStringList &arguments);

    bool start(const QProcessEnvironment &environment, const QString &logFolder, QString *error);
    void stop();

    qint64 pid() const { return m_pid; }
    bool isRunning();
    // True once the program has ended on its own within the time.
    bool waitForExit(int timeoutMs);
    bool exitedNormally() const;
    int exitCode() const { return m_process.exitCode(); }
    // "exit code 0", "killed by signal 11", "still running".
    QString exitDescription();
    QString errorOutput() const;
    // Resident memory from /proc; -1 when it cannot be read.
    qint64 residentKiB() const;
    // The file names of the libraries mapped into the program.
    QStringList mappedLibraries() const;
    // The first OpenGL driver among them (Mesa's or a vendor's GLX or EGL
    // library, a DRI or Gallium driver), empty if none: the loader libraries
    // the toolkit links to load none by themselves.
    QString openGlDriver() const;

private:
    QProcess m_process;
    QString m_program = binaryPath();
    QStringList m_arguments;
    qint64 m_pid = 0;
    QString m_errorLog;
};
