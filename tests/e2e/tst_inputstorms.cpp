// Input at the X server's own speed: storms of key presses and clicks, input
// the program must ignore, a held Escape, and memory over a long stream.

#include "e2esession.h"
#include "support.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <algorithm>

namespace {

constexpr QSize screenSize{1366, 768};

QPoint backgroundSpot(const PanelLayout &layout)
{
    return {layout.screen().width() / 8, layout.screen().height() / 8};
}

QString point(QPoint at)
{
    return QStringLiteral("%1 %2").arg(at.x()).arg(at.y());
}

// A storm has passed once its end state is on the screen twice in a row.
QString waitForCalm(E2eSession &session, const ScreenState &state)
{
    return session.waitFor(state, e2e::scaled(120000), 2);
}

// One more key press after a storm shows within a second: the program keeps
// up instead of lagging behind its input.
QString answersPromptly(E2eSession &session, const ScreenState &before)
{
    const ScreenState after{before.position + 1, before.panelVisible};
    const int limitMs = e2e::scaled(1000);
    QElapsedTimer clock;
    clock.start();
    QString error;
    if (!session.sender().send(QStringLiteral("key Right"), &error))
        return error;
    for (;;) {
        // A screenshot that started within the limit and shows the change counts.
        const qint64 started = clock.elapsed();
        const Screenshot shot = session.grab();
        const QString wrong = session.mismatch(shot, after);
        if (wrong.isEmpty())
            return {};
        if (started > limitMs)
            return QStringLiteral("one more Right showed nothing within %1 ms: %2").arg(limitMs).arg(wrong);
    }
}

} // namespace

class TestInputStorms : public QObject
{
    Q_OBJECT

private slots:
    void rightArrowStorm();
    void backgroundClickStorm();
    void enterStorm();
    void ignoredInput();
    void heldEscape_data();
    void heldEscape();
    void memoryOverLongInput();

private:
    bool startSession(E2eSession &session);
};

bool TestInputStorms::startSession(E2eSession &session)
{
    QString error;
    if (!session.start({screenSize}, &error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    return true;
}

void TestInputStorms::rightArrowStorm()
{
    E2eSession session;
    QVERIFY(startSession(session));
    const int presses = 5000;
    QString error;
    QVERIFY2(session.sender().send(QStringLiteral("key Right %1").arg(presses), &error), qPrintable(error));
    const ScreenState end{presses % E2eSession::PositionCount, true};
    QCOMPARE(end.position, 2); // red
    QString wrong = waitForCalm(session, end);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    wrong = answersPromptly(session, end);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestInputStorms::backgroundClickStorm()
{
    E2eSession session;
    QVERIFY(startSession(session));
    // Seeded, so a failure replays the same storm. Runs of one button turn
    // into double and triple clicks, and each of their presses counts.
    QRandomGenerator random(20260101);
    QStringList buttons;
    int position = 0;
    for (int i = 0; i < 2000; ++i) {
        const bool right = random.bounded(2) == 1;
        buttons << (right ? QStringLiteral("3") : QStringLiteral("1"));
        position += right ? 1 : -1;
    }
    QString error;
    QVERIFY2(session.sender().send({QStringLiteral("move ") + point(backgroundSpot(session.layout())),
                                    QStringLiteral("buttons ") + buttons.join(u' ')},
                                   &error),
             qPrintable(error));
    const ScreenState end{position, true};
    QString wrong = waitForCalm(session, end);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    wrong = answersPromptly(session, end);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestInputStorms::enterStorm()
{
    E2eSession session;
    QVERIFY(startSession(session));
    QString error;
    QVERIFY2(session.move(backgroundSpot(session.layout()), &error), qPrintable(error));
    QVERIFY(session.waitFor(ScreenState{0, true}).isEmpty());
    const Screenshot start = session.grab();

    QVERIFY2(session.sender().send(QStringLiteral("key Return 1000"), &error), qPrintable(error));
    // Every toggle is a repaint of the panel; the last one must leave it as it began.
    const QString wrong = session.waitFor(
        [&start](const Screenshot &shot) -> QString {
            return shot.image() == start.image() ? QString() : QStringLiteral("the screen differs from the start");
        },
        e2e::scaled(120000), 2);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    const QString slow = answersPromptly(session, {0, true});
    QVERIFY2(slow.isEmpty(), qPrintable(slow));
}

void TestInputStorms::ignoredInput()
{
    E2eSession session;
    QVERIFY(startSession(session));
    const PanelLayout &layout = session.layout();
    QString error;
    // The reference: black with its swatch marked, pointer on the background.
    QVERIFY2(session.sender().send({QStringLiteral("move ") + point(backgroundSpot(layout)),
                                    QStringLiteral("key Right")},
                                   &error),
             qPrintable(error));
    QVERIFY(session.waitFor(ScreenState{1, true}, 0, 2).isEmpty());
    QVERIFY2(session.sender().send(QStringLiteral("key Left"), &error), qPrintable(error));
    QVERIFY(session.waitFor(ScreenState{0, true}, 0, 2).isEmpty());
    const Screenshot reference = session.grab();

    // Keys no binding knows, and the buttons that have no job, everywhere.
    QStringList input;
    for (const char *key : {"Tab", "a", "z", "space", "F2", "F3", "F5", "F10", "F12", "Up", "Down", "Home", "End",
                            "Prior", "Next", "BackSpace", "Delete", "Insert", "1", "KP_5", "KP_Add", "comma",
                            "Shift_L", "Control_L", "Caps_Lock", "Caps_Lock"}) {
        input << QStringLiteral("key %1").arg(QLatin1String(key));
    }
    QList<QPoint> places = {backgroundSpot(layout), layout.logo().center(), layout.panelGreySamples().first()};
    for (int position = 0; position < PanelLayout::SwatchCount; ++position)
        places << layout.swatch(position).center();
    for (int command = 0; command < PanelLayout::CommandCount; ++command)
        places << layout.command(PanelLayout::Command(command)).center();
    for (const QPoint &place : places) {
        for (int button : {4, 5, 8, 9})
            input << QStringLiteral("click %1 %2 1").arg(point(place)).arg(button)
                  << QStringLiteral("click %1 %2 2").arg(point(place)).arg(button);
    }
    input << QStringLiteral("move ") + point(backgroundSpot(layout));
    QVERIFY2(session.sender().send(input, &error), qPrintable(error));

    // Everything above is handled before these two keys; after them the
    // screen must be the reference again, to the pixel.
    QVERIFY2(session.sender().send(QStringLiteral("key Right"), &error), qPrintable(error));
    QString wrong = session.waitFor(ScreenState{1, true}, e2e::scaled(30000), 2);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY2(session.sender().send(QStringLiteral("key Left"), &error), qPrintable(error));
    wrong = session.waitFor(
        [&reference](const Screenshot &shot) -> QString {
            return shot.image() == reference.image() ? QString() : QStringLiteral("the screen differs");
        },
        0, 2);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(session.openedPages().isEmpty());
    QVERIFY(session.app().isRunning());
}

void TestInputStorms::heldEscape_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("50 presses") << QStringLiteral("key Escape 50");
    QTest::newRow("autorepeat") << QStringLiteral("hold Escape 50");
}

void TestInputStorms::heldEscape()
{
    QFETCH(QString, command);
    E2eSession session;
    QVERIFY(startSession(session));
    QString error;
    QVERIFY2(session.sender().send(command, &error), qPrintable(error));
    QVERIFY2(session.app().waitForExit(e2e::scaled(5000)), "Escape did not end the program");
    QVERIFY2(session.app().exitedNormally() && session.app().exitCode() == 0, qPrintable(session.diagnostics()));
}

void TestInputStorms::memoryOverLongInput()
{
    E2eSession session;
    // Once a large block has been freed, glibc raises its mmap threshold and
    // serves later blocks of that size from the heap, which it rarely gives
    // back: a window-sized image the toolkit needs now and then (when the X
    // server is slow to release the shared backing store) then stays resident
    // as several MiB that come at random. A fixed threshold keeps large blocks
    // mapped and returned on free, so resident memory follows what is in use.
    session.setAppVariable(QStringLiteral("GLIBC_TUNABLES"), QStringLiteral("glibc.malloc.mmap_threshold=131072"));
    QVERIFY(startSession(session));
    const PanelLayout &layout = session.layout();

    // Fifty events that touch every path and leave black with the panel up,
    // so any number of blocks ends where it began.
    const QString background = point(backgroundSpot(layout));
    QStringList block = {QStringLiteral("key Right 6"), QStringLiteral("key Left 6"), QStringLiteral("key Return 2"),
                         QStringLiteral("key KP_Enter 2")};
    for (int frame = 0; frame < PanelLayout::FrameCount; ++frame)
        block << QStringLiteral("move ") + point(layout.frame(frame).center());
    block << QStringLiteral("move ") + background << QStringLiteral("buttons 3 3 3 1 1 1") << QStringLiteral("buttons 2 2")
          << QStringLiteral("buttons 4 5 4 5") << QStringLiteral("buttons 8 9")
          << QStringLiteral("click %1 1").arg(point(layout.command(PanelLayout::Next).center()))
          << QStringLiteral("click %1 1").arg(point(layout.command(PanelLayout::Previous).center()))
          << QStringLiteral("click %1 1").arg(point(layout.swatch(3).center()))
          << QStringLiteral("click %1 1").arg(point(layout.swatch(0).center()))
          // Resting on a control would bring up its tooltip, a window of its
          // own that a slow moment could create at any time.
          << QStringLiteral("move ") + background;
    const int eventsPerBlock = 50;

    // One block at a time, each followed by a state no block passes through
    // (green, panel hidden) that must show before the next goes out. Queued
    // input costs memory until it is read, and what a burst leaves as resident
    // memory depends on how far the program fell behind, which is scheduling
    // luck: bursts of 1,000 events leave 2-6 MiB more, at random. With one
    // block in flight, what is measured is what handling leaves behind.
    // Floods are the storm tests' business. Single pixels are polled, as a
    // screenshot per block would take many minutes.
    const QColor green = E2eSession::sequenceColor(3);
    const QPoint corner(0, 0);
    const QPoint panelSpot = layout.panelGreySamples().first();
    // Resident memory after every 1,000 events, read once they are handled.
    QList<qint64> resident;
    int blocksSent = 0;
    const auto sendBlocks = [&](int blocks) -> QString {
        QString error;
        for (int i = 0; i < blocks; ++i) {
            const QStringList batch = block + QStringList{QStringLiteral("key Right 3"), QStringLiteral("key Return")};
            if (!session.sender().send(batch, &error))
                return error;
            const QDeadlineTimer deadline(e2e::scaled(60000));
            while (session.sender().pixel(corner, &error) != green || session.sender().pixel(panelSpot, &error) != green) {
                if (!error.isEmpty())
                    return error;
                if (deadline.hasExpired())
                    return QStringLiteral("block %1 never ended on green with the panel hidden").arg(blocksSent);
                QThread::msleep(1);
            }
            if (++blocksSent * eventsPerBlock % 1000 == 0)
                resident << session.app().residentKiB();
            // No need to wait for these: the next block queues behind them.
            if (!session.sender().send({QStringLiteral("key Return"), QStringLiteral("key Left 3")}, &error))
                return error;
        }
        return session.waitFor(ScreenState{0, true}, 0, 2);
    };
    // Readings jump now and then by a few MiB that are given back later; the
    // lowest of the last five readings passes over such a jump, while a leak
    // lifts all five.
    const auto lowOfLastFive = [&resident] { return *std::min_element(resident.end() - 5, resident.end()); };

    // A tooltip is a window of its own, and the first one costs a few MiB for
    // good. A slow moment with the pointer on a control can bring one up at any
    // time, so one is brought up on purpose before anything is measured.
    const QPoint onNext = layout.command(PanelLayout::Next).center();
    const QRect tipArea(onNext + QPoint(0, 18), QSize(200, 20));
    const Screenshot beforeTip = session.grab();
    QString error;
    QVERIFY2(session.sender().send(QStringLiteral("move ") + point(onNext), &error), qPrintable(error));
    QString wrong = session.waitFor([&](const Screenshot &shot) -> QString {
        return shot.copy(tipArea) != beforeTip.copy(tipArea) ? QString() : QStringLiteral("no tooltip");
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY2(session.sender().send(QStringLiteral("move ") + background, &error), qPrintable(error));

    wrong = sendBlocks(1000 / eventsPerBlock);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    const qint64 first = resident.value(0);
    QVERIFY(first > 0);
    wrong = sendBlocks(19000 / eventsPerBlock);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
#ifndef BRIVANTO_E2E_SANITIZED
    // Resident memory climbs by one to three MiB over the first twenty
    // thousand events while the heap settles into its working size, and stays
    // flat from there (measured to 400,000 events). So the 100,000 events are
    // counted from the settled figure; a leak of ten bytes an event still shows.
    // (With the sanitizer, freed memory sits in quarantine and resident memory
    // says nothing; LeakSanitizer at exit stands in.)
    const qint64 settled = lowOfLastFive();
    wrong = sendBlocks(100000 / eventsPerBlock);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    const qint64 late = lowOfLastFive();
    qInfo("resident memory: %lld KiB after 1,000 events, %lld KiB after 20,000, %lld KiB after 120,000", first,
          settled, late);
    QVERIFY2(late - settled < 1024,
             qPrintable(QStringLiteral("grew by %1 KiB over 100,000 events").arg(late - settled)));
#endif

    QVERIFY2(session.sender().send(QStringLiteral("key Escape"), &error), qPrintable(error));
    QVERIFY2(session.app().waitForExit(e2e::scaled(10000)), "Escape did not end the program");
    QVERIFY2(session.app().exitedNormally() && session.app().exitCode() == 0, qPrintable(session.diagnostics()));
}

QTEST_GUILESS_MAIN(TestInputStorms)
#include "tst_inputstorms.moc"
