#include "support.h"

#include <csignal>
#include <sys/prctl.h>

namespace e2e {

int timeFactor()
{
    bool ok = false;
    const int fromEnvironment = qEnvironmentVariableIntValue("BRIVANTO_E2E_TIME_FACTOR", &ok);
    if (ok && fromEnvironment > 0)
        return fromEnvironment;
#ifdef BRIVANTO_E2E_SANITIZED
    return 4;
#else
    return 1;
#endif
}

int scaled(int milliseconds)
{
    return milliseconds * timeFactor();
}

void tieToTestProcess(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

void stopProcess(QProcess &process, int graceMs)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(graceMs)) {
        process.kill();
        process.waitForFinished(graceMs);
    }
}

} // namespace e2e
