/*
 * Runs a helper process and talks to it over two pipes, one line out and one line back. Requests
 * go through ask(), which blocks until the answer line arrives and throws on anything but "ok".
 * The constructor asks for the output's name and size first, builds the pixel command from them,
 * then takes the colour of the still empty output; later samples reuse that stored command.
 */
#include "waylanddesktop.h"

#include <fcntl.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int inset = 4;

} // namespace

WaylandDesktop::WaylandDesktop(const std::string &senderPath)
{
    int commands[2];
    int answers[2];
    if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe2 failed");
    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        // dup2 leaves close-on-exec off on the copies, so stdin and stdout survive the exec while
        // the original pipe ends close.
        dup2(commands[0], STDIN_FILENO);
        dup2(answers[1], STDOUT_FILENO);
        execl(senderPath.c_str(), senderPath.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    // The parent drops the child's ends: if it kept the write end of the answers pipe, fgets would
    // never see end of file once the helper exits.
    close(commands[0]);
    close(answers[1]);
    m_commands = fdopen(commands[1], "w");
    m_answers = fdopen(answers[0], "r");
    if (!m_commands || !m_answers)
        throw std::runtime_error("fdopen failed");

    std::istringstream outputs(ask("outputs"));
    int x = 0, y = 0;
    if (!(outputs >> m_output >> x >> y >> m_width >> m_height) || m_width <= 0 || m_height <= 0)
        throw std::runtime_error("the compositor has no output");
    // The last pixel is at size - 1, so a 1920 wide output gives left 4 and right 1915.
    const int left = inset, top = inset, right = m_width - 1 - inset, bottom = m_height - 1 - inset;
    std::ostringstream command;
    command << "pixels " << m_output;
    const int points[][2] = {{left, top}, {m_width / 2, top}, {right, top}, {left, bottom}, {right, bottom}};
    for (const auto &point : points)
        command << ' ' << point[0] << ' ' << point[1];
    m_pixelsCommand = command.str();

    const std::vector<Rgb> empty = samples();
    m_empty = empty.front();
    for (Rgb color : empty) {
        if (color != m_empty)
            throw std::runtime_error("the output is not empty: close what is on it first");
    }
}

WaylandDesktop::~WaylandDesktop()
{
    if (m_commands)
        std::fclose(m_commands); // end of input: the sender quits
    if (m_answers)
        std::fclose(m_answers);
    if (m_pid > 0) {
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
}

std::string WaylandDesktop::ask(const std::string &command)
{
    if (std::fprintf(m_commands, "%s\n", command.c_str()) < 0 || std::fflush(m_commands) != 0)
        throw std::runtime_error("the input sender has gone");
    char line[512];
    if (!std::fgets(line, sizeof line, m_answers))
        throw std::runtime_error("the input sender has gone (is WAYLAND_DISPLAY a wlroots compositor?)");
    std::string answer(line);
    if (!answer.empty() && answer.back() == '\n')
        answer.pop_back();
    if (answer == "ok")
        return {};
    // Only a prefix at position 0 counts: "ok 12 ab" returns "12 ab".
    if (answer.rfind("ok ", 0) == 0)
        return answer.substr(3);
    throw std::runtime_error("input sender: " + command + ": " + answer);
}

std::vector<WaylandDesktop::Rgb> WaylandDesktop::samples()
{
    std::istringstream answer(ask(m_pixelsCommand));
    std::vector<Rgb> colors;
    // Colours arrive as hexadecimal words; reading stops at the first one that does not parse.
    answer >> std::hex;
    for (Rgb color = 0; answer >> color;)
        colors.push_back(color);
    return colors;
}

bool WaylandDesktop::showsEverywhere(Rgb color)
{
    for (Rgb sample : samples()) {
        if (sample != color)
            return false;
    }
    return true;
}

void WaylandDesktop::tap(Key key)
{
    ask(key == Key::Right ? "key Right" : "key Escape");
}
