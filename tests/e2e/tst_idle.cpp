// The desktop's idleness while brivanto shows a test colour: held off while
// the colour fills the screen alone, left to the desktop's own rules with
// the panel up, with the window minimised, and once the program is gone,
// however it ended. Each desktop is watched through its own interfaces: the
// X server's screen saver state, an idle client on Wayland compositors.

#include "brivantoprocess.h"
#include "e2esession.h"
#include "kwindesktop.h"
#include "support.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <csignal>

namespace {

// Idle timeout of the desktops here; the colour is shown alone for three.
constexpr int TimeoutSeconds = 2;
constexpr int HeldMs = (3 * TimeoutSeconds + 1) * 1000;

// A process that reports what it observes, one line each, as it happens.
class Observer
{
public:
    ~Observer() { e2e::stopProcess(m_process); }

    // Its error output goes to `errorLog`.
    bool start(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
               const QString &errorLog, QString *error)
    {
        m_process.setProcessEnvironment(environment);
        m_process.setStandardErrorFile(errorLog);
        e2e::tieToTestProcess(m_process);
        m_process.start(program, arguments, QIODevice::ReadOnly);
        if (!m_process.waitForStarted(e2e::scaled(10000))) {
            *error = QStringLiteral("cannot start %1: %2").arg(program, m_process.errorString());
            return false;
        }
        return true;
    }

    // Everything reported so far; the next report's index is its size.
    QStringList lines()
    {
        m_process.waitForReadyRead(0);
        while (m_process.canReadLine())
            m_lines << QString::fromUtf8(m_process.readLine()).trimmed();
        return m_lines;
    }

    // Waits for `line` to be reported at `from` or later; false when it is
    // not within the time.
    bool waitFor(const QString &line, qsizetype from, int timeoutMs)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!lines().mid(from).contains(line)) {
            if (deadline.hasExpired())
                return false;
            m_process.waitForReadyRead(100);
        }
        return true;
    }

    // What was reported from `from` on, for failure messages.
    QString since(qsizetype from) { return lines().mid(from).join(QLatin1String(", ")); }

private:
    QProcess m_process;
    QStringList m_lines;
};

// swayidle, which speaks each compositor's idle protocol, printing "idle"
// when the seat has been idle for the timeout and "resume" on the next input.
// Its complaints about the missing system bus go to a log in `folder`.
bool startIdleClient(Observer &observer, const QProcessEnvironment &environment, const QString &folder,
                     QString *error)
{
    const QString timeout = QString::number(TimeoutSeconds);
    return observer.start(e2e::findTool(QStringLiteral("swayidle")),
                          {QStringLiteral("timeout"), timeout, QStringLiteral("echo idle"), QStringLiteral("resume"),
                           QStringLiteral("echo resume")},
                          environment, QDir(folder).filePath(QStringLiteral("swayidle.log")), error);
}

} // namespace

class TestIdle : public QObject
{
    Q_OBJECT

private slots:
    void x11ScreenSaver();
    void swayIdle();

private:
    // On a Wayland compositor with an idle client: held while hidden, idle
    // with the panel up, held again, idle after Escape ends the program.
    void waylandScenario(const std::function<bool(const QString &, QString *)> &key, BrivantoProcess &app,
                         const QProcessEnvironment &environment, const QString &folder);
};

void TestIdle::x11ScreenSaver()
{
    // A window manager, so the window can be minimised as a user would.
    E2eSession session;
    QString error;
    TestDesktop::Options options{QSize(1280, 720)};
    options.windowManager = true;
    QVERIFY2(session.start(options, &error), qPrintable(error));
    TestDesktop &desktop = session.desktop();
    // Set once the colour is shown alone, so the saver never covers the
    // start picture.
    QVERIFY2(session.key(QStringLiteral("Return"), &error), qPrintable(error));
    Observer saver;
    QVERIFY2(saver.start(QStringLiteral(BRIVANTO_SCREENSAVERWATCH), {QString::number(TimeoutSeconds)},
                         desktop.environment(), QDir(desktop.homePath()).filePath(QStringLiteral("saver.log")), &error),
             qPrintable(error));

    QVERIFY2(saver.waitFor(QStringLiteral("off"), 0, e2e::scaled(10000)), qPrintable(saver.since(0)));
    QVERIFY2(!saver.waitFor(QStringLiteral("on"), 0, HeldMs), "the screen saver came on with the colour shown alone");

    qsizetype mark = saver.lines().size();
    QVERIFY2(session.key(QStringLiteral("Return"), &error), qPrintable(error));
    QVERIFY2(saver.waitFor(QStringLiteral("on"), mark, e2e::scaled(20000)),
             qPrintable(QStringLiteral("the screen saver stayed off with the panel up: %1").arg(saver.since(mark))));

    // Hidden again (the key is input, so the saver goes off), then minimised.
    mark = saver.lines().size();
    QVERIFY2(session.key(QStringLiteral("Return"), &error), qPrintable(error));
    QVERIFY2(saver.waitFor(QStringLiteral("off"), mark, e2e::scaled(10000)), qPrintable(saver.since(mark)));
    // The toolkit's own unmapped windows bear the title too.
    QByteArray found;
    QVERIFY2(desktop.run(QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                          QStringLiteral("^Brivanto$")},
                         &error, &found),
             qPrintable(error));
    const QString window = QString::fromLatin1(found).split(u'\n').first().trimmed();
    mark = saver.lines().size();
    QVERIFY2(desktop.run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), window}, &error),
             qPrintable(error));
    QVERIFY2(saver.waitFor(QStringLiteral("on"), mark, e2e::scaled(20000)),
             qPrintable(QStringLiteral("the screen saver stayed off with the window minimised: %1").arg(saver.since(mark))));

    // Back, active, the colour alone again: held until the program is killed.
    mark = saver.lines().size();
    QVERIFY2(desktop.run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window},
                         &error),
             qPrintable(error));
    QVERIFY2(session.move(session.backgroundSpot(), &error), qPrintable(error));
    QVERIFY2(saver.waitFor(QStringLiteral("off"), mark, e2e::scaled(10000)), qPrintable(saver.since(mark)));
    mark = saver.lines().size();
    QVERIFY2(!saver.waitFor(QStringLiteral("on"), mark, HeldMs),
             "the screen saver came on with the window active again");
    ::kill(pid_t(session.app().pid()), SIGKILL);
    QVERIFY2(saver.waitFor(QStringLiteral("on"), mark, e2e::scaled(20000)),
             qPrintable(QStringLiteral("the screen saver stayed off after the program was killed: %1").arg(saver.since(mark))));
}

void TestIdle::waylandScenario(const std::function<bool(const QString &, QString *)> &key, BrivantoProcess &app,
                                      const QProcessEnvironment &environment, const QString &folder)
{
    QString error;
    QVERIFY2(key(QStringLiteral("Return"), &error), qPrintable(error));
    Observer idle;
    QVERIFY2(startIdleClient(idle, environment, folder, &error), qPrintable(error));
    QVERIFY2(!idle.waitFor(QStringLiteral("idle"), 0, HeldMs),
             qPrintable(QStringLiteral("idle with the colour shown alone: %1").arg(idle.since(0))));

    qsizetype mark = idle.lines().size();
    QVERIFY2(key(QStringLiteral("Return"), &error), qPrintable(error));
    QVERIFY2(idle.waitFor(QStringLiteral("idle"), mark, e2e::scaled(20000)),
             qPrintable(QStringLiteral("never idle with the panel up: %1").arg(idle.since(mark))));

    mark = idle.lines().size();
    QVERIFY2(key(QStringLiteral("Return"), &error), qPrintable(error));
    QVERIFY2(idle.waitFor(QStringLiteral("resume"), mark, e2e::scaled(10000)), qPrintable(idle.since(mark)));
    QVERIFY2(!idle.waitFor(QStringLiteral("idle"), mark, HeldMs),
             qPrintable(QStringLiteral("idle with the colour alone again: %1").arg(idle.since(mark))));

    mark = idle.lines().size();
    QVERIFY2(key(QStringLiteral("Escape"), &error), qPrintable(error));
    QVERIFY2(app.waitForExit(e2e::scaled(5000)), "Escape did not end the program");
    QVERIFY2(idle.waitFor(QStringLiteral("idle"), mark, e2e::scaled(20000)),
             qPrintable(QStringLiteral("never idle after the program ended: %1").arg(idle.since(mark))));
}

void TestIdle::swayIdle()
{
    if (!E2eSession::waylandBuilt() || QStandardPaths::findExecutable(QStringLiteral("swayidle")).isEmpty())
        QSKIP("the Wayland input sender or swayidle is missing here");
    E2eSession session(E2eSession::Platform::Wayland);
    QString error;
    QVERIFY2(session.start({QSize(1280, 720)}, &error), qPrintable(error));
    waylandScenario([&session](const QString &keys, QString *error) { return session.key(keys, error); },
                    session.app(), session.wayland().environment(), session.homePath());
}

QTEST_GUILESS_MAIN(TestIdle)
#include "tst_idle.moc"
