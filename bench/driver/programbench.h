#pragma once

#include "childprocess.h"
#include "desktop.h"

#include <string>
#include <vector>

// Runs one program on the desktop and times it the way a user sees it:
// through what the screen shows after launching it or pressing a key.
class ProgramBench
{
public:
    ProgramBench(Desktop &desktop, std::vector<std::string> command, std::string logPath);

    // A fresh, not yet started run of the program.
    ChildProcess newChild() const;

    // Starts the child and waits for its black screen; returns seconds from
    // exec until every sample point is black.
    double launch(ChildProcess &child);
    void quit(ChildProcess &child);

    // Seconds to black for each of count starts, after one uncounted start.
    std::vector<double> startups(int count);
    // CPU seconds the child burns over a stretch in which nothing happens.
    double idleCpu(ChildProcess &child, double seconds);
    // Seconds from each Right press until the next colour is everywhere.
    std::vector<double> switches(ChildProcess &child, int presses);

    int width() const { return m_desktop.width(); }
    int height() const { return m_desktop.height(); }

private:
    void waitFor(Desktop::Rgb color, double timeout, ChildProcess *child, const std::string &what);

    Desktop &m_desktop;
    std::vector<std::string> m_command;
    std::string m_logPath;
};
