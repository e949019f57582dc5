#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace e2e {

// How much longer than usual to wait: sanitized builds run several times
// slower. BRIVANTO_E2E_TIME_FACTOR overrides it.
int timeFactor();

// A wait in milliseconds, stretched by timeFactor().
int scaled(int milliseconds);

// Every child of a test dies with it, even when the test itself is killed
// (a ctest timeout), so no X server outlives its test.
void tieToTestProcess(QProcess &process);

// The account compositors run as when the tests run as root: they refuse
// root, and root clients still reach their sockets.
constexpr unsigned UnprivilegedUser = 65534;

// The command line (program first) that runs `command` as UnprivilegedUser
// when the test runs as root, else `command` itself.
QStringList unprivilegedCommand(const QStringList &command);
// Sets `process` to run unprivilegedCommand(command).
void setUnprivilegedCommand(QProcess &process, const QStringList &command);
// Gives `path` to UnprivilegedUser when the test runs as root; false when
// it cannot.
bool handToUnprivileged(const QString &path);
// `path` (a program or a file) where UnprivilegedUser can read and run it:
// itself where it can, else a copy in a folder of this test's own under
// /tmp. A build inside a folder only its owner may enter (mode 700, as
// /root) is out of that user's reach, and a compositor run as that user
// refuses or ignores what it cannot read: its input sender, the program
// named by a desktop entry.
QString reachableByUnprivileged(const QString &path);
// Makes `folder` a compositor's runtime folder: UnprivilegedUser's when the
// test runs as root, and no one else's (mode 700); false, and why in
// `error`, when it cannot.
bool makeCompositorFolder(const QString &folder, QString *error);
// Starts unprivilegedCommand(command) in `folder`, tied to the test process,
// its output and errors appended to `logPath`; false, and why in `error`,
// when it does not start.
bool startUnprivileged(QProcess &process, const QStringList &command, const QProcessEnvironment &environment,
                       const QString &folder, const QString &logPath, QString *error);

// Writes `contents` to `path`; false, and why in `error`, when it cannot.
bool writeFile(const QString &path, const QByteArray &contents, QString *error);

// Stops a child by its pid: politely first, then for sure.
void stopProcess(QProcess &process, int graceMs = 3000);

// The full path of a tool found on PATH, or the name as given.
QString findTool(const QString &name);

// What programs started on a private desktop see: the caller's environment
// without anything of its own desktop session, with the private home and
// runtime folders. The caller adds the display.
QProcessEnvironment privateEnvironment(const QString &home, const QString &runtime);

// Runs a tool to its end; false, and why in `error`, unless it exits with 0.
// The wait is 30 s, stretched, unless `timeoutMs` is given.
bool runTool(const QProcessEnvironment &environment, const QString &program, const QStringList &arguments,
             QString *error = nullptr, QByteArray *output = nullptr, int timeoutMs = 0);

// The configuration of a private D-Bus bus of `type` ("session", "system")
// listening on `socket` that lets every user in and everyone own names: a
// desktop run as nobody shares it with tests run as root. With
// `activation`, it starts the session's services when they are first asked for.
QByteArray openBusConfig(const char *type, const QString &socket, bool activation = false);

// Starts a session bus daemon of its own for a test, tied to the test
// process, with `home` as its home and runtime folder and no display, so
// that whatever it writes or starts is not taken for brivanto's. It listens
// on `listen` ("unix:path=..."), or where it chooses if empty. Returns the
// address to reach it by, empty (and why in `error`) when it did not start.
QString startSessionBus(QProcess &daemon, const QString &home, QString *error, const QString &listen = {});

} // namespace e2e
