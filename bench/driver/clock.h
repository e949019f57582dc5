#pragma once

#include <ctime>

// Seconds on the monotonic clock, which is shared between processes, so a
// time taken in a child before exec can be compared with the parent's.
inline double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}
