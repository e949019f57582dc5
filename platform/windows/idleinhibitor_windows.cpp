#include "idleinhibitor_windows.h"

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

std::unique_ptr<IdleInhibitor> WindowsIdleInhibitors::executionState()
{
    return std::make_unique<ExecutionStateInhibitor>();
}
