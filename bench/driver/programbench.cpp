#include "programbench.h"

#include "clock.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

using Rgb = Desktop::Rgb;

// What the program steps through on Right, starting from black.
constexpr std::array<Rgb, 6> sequence{0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xCCCC00};

constexpr double startTimeout = 20;
constexpr double switchTimeout = 3;
constexpr double quitTimeout = 5;

std::string hex(Rgb color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", unsigned(color));
    return text;
}

void sleepFor(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace

ProgramBench::ProgramBench(Desktop &desktop, std::vector<std::string> command, std::string logPath)
    : m_desktop(desktop)
    , m_command(std::move(command))
    , m_logPath(std::move(logPath))
{
    // Otherwise "nothing drawn yet" could pass for a first frame.
    for (Rgb color : sequence) {
        if (color == m_desktop.emptyColor())
            throw std::runtime_error("the empty screen shows a test colour, " + hex(color));
    }
}

ChildProcess ProgramBench::newChild() const
{
    return ChildProcess(m_command, m_logPath);
}

double ProgramBench::launch(ChildProcess &child)
{
    waitFor(m_desktop.emptyColor(), quitTimeout, nullptr, "the screen to clear before a start");
    const double execTime = child.start();
    waitFor(sequence[0], startTimeout, &child, "the first black frame");
    return monotonicSeconds() - execTime;
}

void ProgramBench::quit(ChildProcess &child)
{
    m_desktop.tap(Desktop::Key::Escape);
    if (!child.waitForExit(quitTimeout)) {
        child.kill();
        throw std::runtime_error("the program did not quit on Escape");
    }
}

std::vector<double> ProgramBench::startups(int count)
{
    std::vector<double> times;
    if (count <= 0)
        return times;

    ChildProcess warmUp = newChild();
    launch(warmUp); // fills the disk cache and any font caches
    quit(warmUp);

    for (int i = 0; i < count; ++i) {
        ChildProcess child = newChild();
        times.push_back(launch(child));
        quit(child);
    }
    return times;
}

double ProgramBench::idleCpu(ChildProcess &child, double seconds)
{
    const double before = child.cpuSeconds();
    sleepFor(seconds);
    if (!child.running())
        throw std::runtime_error("the program exited while idle");
    return child.cpuSeconds() - before;
}

std::vector<double> ProgramBench::switches(ChildProcess &child, int presses)
{
    // A random pause between presses, so that they do not fall into step
    // with anything periodic in the program or the server.
    std::mt19937 random(20240601);
    std::uniform_real_distribution<double> pause(0.010, 0.030);

    std::vector<double> latencies;
    for (int i = 0; i < presses; ++i) {
        const Rgb expected = sequence[std::size_t(i + 1) % sequence.size()];
        const double pressed = monotonicSeconds();
        m_desktop.tap(Desktop::Key::Right);
        waitFor(expected, switchTimeout, &child, "press " + std::to_string(i + 1) + " to show " + hex(expected));
        latencies.push_back(monotonicSeconds() - pressed);
        sleepFor(pause(random));
    }
    return latencies;
}

// Polls without sleeping: a poll is a round trip or a few, short next to the
// times measured.
void ProgramBench::waitFor(Rgb color, double timeout, ChildProcess *child, const std::string &what)
{
    const double deadline = monotonicSeconds() + timeout;
    while (!m_desktop.showsEverywhere(color)) {
        if (child && !child->running())
            throw std::runtime_error("the program exited while waiting for " + what);
        if (monotonicSeconds() > deadline) {
            std::string seen;
            for (Rgb sample : m_desktop.colors())
                seen += ' ' + hex(sample);
            throw std::runtime_error("timed out waiting for " + what + " (" + hex(color) + "); the screen shows"
                                     + seen);
        }
    }
}
