#pragma once

#include <QProcess>

namespace e2e {

// How much longer than usual to wait: sanitized builds run several times
// slower. BRIVANTO_E2E_TIME_FACTOR overrides it.
int timeFactor();

// A wait in milliseconds, stretched by timeFactor().
int scaled(int milliseconds);

// Every child of a test dies with it, even when the test itself is killed
// (a ctest timeout), so no X server outlives its test.
void tieToTestProcess(QProcess &process);

// Stops a child by its pid: politely first, then for sure.
void stopProcess(QProcess &process, int graceMs = 3000);

} // namespace e2e
