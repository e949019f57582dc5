#pragma once

#include "desktop.h"

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

// A wlroots compositor (the one in WAYLAND_DISPLAY), pressed and read through
// the end-to-end tests' line-protocol sender: a virtual keyboard and
// screencopy of single pixels of the first output. The compositor's own empty
// background is the colour of an empty screen.
class WaylandDesktop : public Desktop
{
public:
    explicit WaylandDesktop(const std::string &senderPath);
    ~WaylandDesktop() override;

    WaylandDesktop(const WaylandDesktop &) = delete;
    WaylandDesktop &operator=(const WaylandDesktop &) = delete;

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    Rgb emptyColor() const override { return m_empty; }
    bool showsEverywhere(Rgb color) override;
    std::vector<Rgb> colors() override { return samples(); }
    void tap(Key key) override;

private:
    // Sends one command and returns the answer after "ok".
    std::string ask(const std::string &command);
    std::vector<Rgb> samples();

    pid_t m_pid = -1;
    std::FILE *m_commands = nullptr;
    std::FILE *m_answers = nullptr;
    std::string m_output;
    std::string m_pixelsCommand;
    int m_width = 0;
    int m_height = 0;
    Rgb m_empty = 0;
};
