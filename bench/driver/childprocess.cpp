#include "childprocess.h"

#include "clock.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

bool readFully(int fd, void *buffer, size_t size)
{
    auto *bytes = static_cast<char *>(buffer);
    while (size > 0) {
        const ssize_t got = read(fd, bytes, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        size -= size_t(got);
    }
    return true;
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, std::string logPath)
    : m_command(std::move(command))
    , m_logPath(std::move(logPath))
{
}

ChildProcess::~ChildProcess()
{
    if (m_pid > 0)
        kill();
}

double ChildProcess::start()
{
    std::vector<char *> argv;
    for (std::string &arg : m_command)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    // The child sends its exec time, then the pipe closes on a successful
    // exec or carries errno when exec fails.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe2 failed");

    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        close(fds[0]);
        const int log = m_logPath.empty() ? open("/dev/null", O_WRONLY)
                                          : open(m_logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            close(log);
        }
        const double execTime = monotonicSeconds();
        (void)!write(fds[1], &execTime, sizeof execTime);
        execv(argv[0], argv.data());
        const int error = errno;
        (void)!write(fds[1], &error, sizeof error);
        _exit(127);
    }

    close(fds[1]);
    double execTime = 0;
    int error = 0;
    const bool gotTime = readFully(fds[0], &execTime, sizeof execTime);
    const bool execFailed = gotTime && readFully(fds[0], &error, sizeof error);
    close(fds[0]);
    if (!gotTime || execFailed) {
        waitForExit(5);
        throw std::runtime_error("cannot run " + m_command[0] + ": " + std::strerror(error));
    }
    return execTime;
}

bool ChildProcess::running()
{
    if (m_pid <= 0)
        return false;
    const pid_t done = waitpid(m_pid, &m_status, WNOHANG);
    if (done == m_pid) {
        m_pid = -1;
        return false;
    }
    return true;
}

bool ChildProcess::waitForExit(double timeoutSeconds)
{
    const double deadline = monotonicSeconds() + timeoutSeconds;
    while (running()) {
        if (monotonicSeconds() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void ChildProcess::kill()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGKILL);
    waitpid(m_pid, &m_status, 0);
    m_pid = -1;
}

double ChildProcess::cpuSeconds() const
{
    // The command name may hold spaces and brackets; the fields after the
    // last ')' are fixed: state is field 3, utime and stime are 14 and 15.
    const std::string stat = readProc("stat");
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        throw std::runtime_error("unexpected /proc stat format");
    std::istringstream fields(stat.substr(nameEnd + 2));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14)
            utime = std::stoull(field);
        else if (number == 15)
            stime = std::stoull(field);
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

long ChildProcess::peakResidentKiB() const
{
    std::istringstream status(readProc("status"));
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    throw std::runtime_error("no VmHWM in /proc status");
}

std::string ChildProcess::readProc(const char *name) const
{
    std::ifstream file("/proc/" + std::to_string(m_pid) + "/" + name);
    if (!file)
        throw std::runtime_error(std::string("cannot read /proc/<pid>/") + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
