#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// One run of the measured program, watched through /proc.
class ChildProcess
{
public:
    explicit ChildProcess(std::vector<std::string> command, std::string logPath = {});
    ~ChildProcess();

    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    // Returns the monotonic time at which the child called exec.
    double start();

    bool running();
    // Reaps the child; false when it is still running after the timeout.
    bool waitForExit(double timeoutSeconds);
    void kill();

    pid_t pid() const { return m_pid; }
    int exitStatus() const { return m_status; }

    // utime + stime of all threads so far.
    double cpuSeconds() const;
    // VmHWM: the largest resident set the process has had.
    long peakResidentKiB() const;

private:
    std::string readProc(const char *name) const;

    std::vector<std::string> m_command;
    std::string m_logPath;
    pid_t m_pid = -1;
    int m_status = 0;
};
