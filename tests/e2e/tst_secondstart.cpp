// A second start while brivanto runs, as a double click on a launcher makes
// one: it hands over to the first over the session bus and ends, and the
// first comes forward as it was, on the monitor under the pointer, an open
// colour chooser still over it; on Wayland with the launcher's activation
// token, without which the compositor keeps it under the launcher.

#include "e2esession.h"
#include "support.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace e2e;

class TestSecondStart : public QObject
{
    Q_OBJECT

private slots:
    void handsOver_data();
    void handsOver();
    void comesToMonitorUnderPointer_data();
    void comesToMonitorUnderPointer();
    void launcherTokenRaisesIt_data();
    void launcherTokenRaisesIt();
    void chooserStaysOver_data() { comesToMonitorUnderPointer_data(); }
    void chooserStaysOver();
    void cleanupTestCase() { stopProcess(m_bus); }

private:
    // Starts the desktop and brivanto with a session bus: the desktop's
    // where it has one, else one of the test's own.
    bool start(E2eSession &session, const TestDesktop::Options &options, QString *error);
    // Starts brivanto again with `variables` besides its usual environment
    // and waits for it to end; an empty string when it ended with code 0
    // and said nothing.
    QString startAgain(E2eSession &session, const QProcessEnvironment &variables);
    // Away from the start picture: red, the panel hidden. An empty string
    // once the screen shows it.
    static QString showRedAlone(E2eSession &session);

    QProcess m_bus;
    QTemporaryDir m_busHome;
};

bool TestSecondStart::start(E2eSession &session, const TestDesktop::Options &options, QString *error)
{
    if (!session.startDesktop(options, error))
        return false;
    if (!session.appEnvironment(error).contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"))) {
        stopProcess(m_bus);
        const QString address = startSessionBus(m_bus, m_busHome.path(), error);
        if (address.isEmpty())
            return false;
        session.setAppVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    }
    return session.startApp(error);
}

QString TestSecondStart::startAgain(E2eSession &session, const QProcessEnvironment &variables)
{
    QString error;
    QProcessEnvironment environment = session.appEnvironment(&error);
    if (environment.isEmpty())
        return error;
    environment.insert(variables);
    // Without a UTF-8 locale newer toolkits say so on stderr.
    if (!environment.contains(QStringLiteral("LC_ALL")))
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QTemporaryDir logs;
    BrivantoProcess second;
    if (!second.start(environment, logs.path(), &error))
        return error;
    if (!second.waitForExit(scaled(20000)))
        return QStringLiteral("the second start did not end");
    if (second.exitDescription() != QLatin1String("exit code 0") || !second.errorOutput().isEmpty())
        return QStringLiteral("the second start ended with %1: %2").arg(second.exitDescription(), second.errorOutput());
    return {};
}

QString TestSecondStart::showRedAlone(E2eSession &session)
{
    QString error;
    if (!session.key(QStringLiteral("Right Right Return"), &error))
        return error;
    return session.waitFor(ScreenState{2, false});
}

void TestSecondStart::handsOver_data()
{
    QTest::addColumn<E2eSession::Platform>("platform");
    QTest::addColumn<bool>("windowManager");
    // The launcher's token, which the first is handed to come forward with.
    QTest::addColumn<QString>("variable");
    const QString x11 = QStringLiteral("DESKTOP_STARTUP_ID");
    const QString wayland = QStringLiteral("XDG_ACTIVATION_TOKEN");
    QTest::newRow("X11") << E2eSession::Platform::X11 << false << x11;
    QTest::newRow("X11 openbox") << E2eSession::Platform::X11 << true << x11;
    if (E2eSession::waylandBuilt())
        QTest::newRow("sway") << E2eSession::Platform::Wayland << false << wayland;
    if (GnomeDesktop::available()) {
        QTest::newRow("GNOME") << E2eSession::Platform::Gnome << false << wayland;
        QTest::newRow("GNOME Xwayland") << E2eSession::Platform::GnomeX11 << false << x11;
    }
    if (KwinDesktop::available())
        QTest::newRow("KWin") << E2eSession::Platform::Kwin << false << wayland;
}

void TestSecondStart::handsOver()
{
    QFETCH(E2eSession::Platform, platform);
    QFETCH(bool, windowManager);
    QFETCH(QString, variable);
    E2eSession session(platform);
    TestDesktop::Options options;
    options.windowManager = windowManager;
    QString error;
    QVERIFY2(start(session, options, &error), qPrintable(error));

    QString mismatch = showRedAlone(session);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    const ScreenState red{2, false};

    // On X11 another program's window lies over it, as the launcher's or a
    // terminal's would; the first must come up over it. (On Wayland that
    // takes a token the compositor made for the launcher.)
    QProcess cover;
    const auto stopCover = qScopeGuard([&cover] { stopProcess(cover); });
    if (variable == QLatin1String("DESKTOP_STARTUP_ID") && platform == E2eSession::Platform::X11) {
        error = session.startOver(cover, QStringLiteral("xmessage"),
                                  {QStringLiteral("-geometry"), QStringLiteral("1200x700+360+190"),
                                   QStringLiteral("over brivanto")},
                                  red);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    QProcessEnvironment token;
    token.insert(variable, QStringLiteral("brivanto-second-start_TIME0"));
    error = startAgain(session, token);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // As it was, and only the one window that one Escape ends.
    mismatch = session.waitFor(red, 0, 3);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    error = session.quitWithEscape();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestSecondStart::comesToMonitorUnderPointer_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("X11") << false;
    QTest::newRow("X11 openbox") << true;
}

void TestSecondStart::comesToMonitorUnderPointer()
{
    QFETCH(bool, windowManager);
    E2eSession session;
    TestDesktop::Options options;
    options.screen = QSize(2560, 800);
    options.monitors = {QRect(0, 0, 1280, 800), QRect(1280, 0, 1280, 800)};
    options.windowManager = windowManager;
    QString error;
    QVERIFY2(start(session, options, &error), qPrintable(error));
    QVERIFY2(session.key(QStringLiteral("Right"), &error), qPrintable(error));
    QString mismatch = session.waitFor(ScreenState{1, true});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // The user goes to the other monitor and starts it from there.
    QVERIFY2(session.move(QPoint(1280 + 640, 100), &error), qPrintable(error));
    error = startAgain(session, {});
    QVERIFY2(error.isEmpty(), qPrintable(error));
    session.expectMonitor(1);
    mismatch = session.waitFor(ScreenState{1, true}, 0, 3);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    error = session.quitWithEscape();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestSecondStart::launcherTokenRaisesIt_data()
{
    QTest::addColumn<E2eSession::Platform>("platform");
    QTest::addColumn<QString>("fill");
    if (qstrlen(BRIVANTO_TOKENLAUNCHER) == 0)
        return;
    if (GnomeDesktop::available()) {
        QTest::newRow("GNOME") << E2eSession::Platform::Gnome << QString();
        QTest::newRow("GNOME painted") << E2eSession::Platform::Gnome << QStringLiteral("0");
    }
    // sway keeps a full-screen window over a new one: nothing to raise it over.
    if (KwinDesktop::available())
        QTest::newRow("KWin") << E2eSession::Platform::Kwin << QString();
}

void TestSecondStart::launcherTokenRaisesIt()
{
    // A compositor lets a window over another only with a token it made for
    // the launcher the user clicked: the one the second start was given.
    if (!QTest::currentDataTag())
        QSKIP("neither GNOME Shell nor KWin is installed here, or the launcher is not built");
    QFETCH(E2eSession::Platform, platform);
    QFETCH(QString, fill);
    E2eSession session(platform);
    if (!fill.isEmpty())
        session.setAppVariable(QStringLiteral("BRIVANTO_WAYLAND_FILL"), fill);
    QString error;
    QVERIFY2(start(session, {}, &error), qPrintable(error));
    QString mismatch = showRedAlone(session);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    const ScreenState red{2, false};

    QProcess launcher;
    const auto stopLauncher = qScopeGuard([&launcher] { stopProcess(launcher); });
    error = session.startOver(launcher, QStringLiteral(BRIVANTO_TOKENLAUNCHER), {}, red);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(session.key(QStringLiteral("space"), &error), qPrintable(error));
    const QDeadlineTimer deadline(scaled(20000));
    while (!launcher.canReadLine()) {
        QVERIFY2(!deadline.hasExpired(), "the launcher printed no token");
        launcher.waitForReadyRead(100);
    }
    const QString token = QString::fromLatin1(launcher.readLine()).trimmed();
    QVERIFY2(token != QLatin1String("none"), "the compositor gave the launcher no token");

    QProcessEnvironment variables;
    variables.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), token);
    error = startAgain(session, variables);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    mismatch = session.waitFor(red, scaled(10000), 3);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    error = session.quitWithEscape();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestSecondStart::chooserStaysOver()
{
    QFETCH(bool, windowManager);
    E2eSession session;
    TestDesktop::Options options;
    options.windowManager = windowManager;
    QString error;
    QVERIFY2(start(session, options, &error), qPrintable(error));
    QVERIFY2(session.click(session.layout().swatch(5).center(), 1, 2, &error), qPrintable(error));
    QRect client;
    QRect frame;
    const QDeadlineTimer deadline(scaled(10000));
    while (!session.desktop().findWindow(QStringLiteral("Select Color"), &client, &frame)) {
        QVERIFY2(!deadline.hasExpired(), "the colour chooser never opened");
        QThread::msleep(100);
    }

    error = startAgain(session, {});
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Raised over its window, not buried under it, where Escape would still
    // reach it unseen.
    const auto chooserOver = [&session](const Screenshot &shot) {
        return session.mismatch(shot, ScreenState{5, true}).isEmpty() ? QStringLiteral("the chooser is not in sight")
                                                                        : QString();
    };
    QString mismatch = session.waitFor(chooserOver, 0, 3);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY2(session.key(QStringLiteral("Escape"), &error), qPrintable(error));
    mismatch = session.waitFor(ScreenState{5, true}, 0, 2);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    error = session.quitWithEscape();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestSecondStart)
#include "tst_secondstart.moc"
