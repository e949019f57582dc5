#pragma once

#include <memory>
#include <vector>

class QWidget;

// One of the platform's ways to keep a window's screen from dimming,
// blanking or locking for idleness. Each lasts no longer than the process:
// the platform ends it with the program's connection or thread, also when
// the program is killed.
class IdleInhibitor
{
public:
    // The ways this platform offers for `window`, all to be used together;
    // none where it offers none. Asks the desktop what it has, so called
    // only once the window is shown and needs one.
    static std::vector<std::unique_ptr<IdleInhibitor>> forWindow(QWidget *window);

    virtual ~IdleInhibitor() = default;

    // Called in turns, inhibit() first.
    virtual void inhibit() = 0;
    virtual void uninhibit() = 0;
};
