#include "idleinhibitor.h"

#include <windows.h>

namespace {

// The state belongs to the calling thread, the one the window lives in, and
// ends with it.
class ExecutionStateInhibitor : public IdleInhibitor
{
public:
    void inhibit() override { SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED); }
    void uninhibit() override { SetThreadExecutionState(ES_CONTINUOUS); }
};

} // namespace

std::vector<std::unique_ptr<IdleInhibitor>> IdleInhibitor::forWindow(QWidget *)
{
    std::vector<std::unique_ptr<IdleInhibitor>> ways;
    ways.push_back(std::make_unique<ExecutionStateInhibitor>());
    return ways;
}
