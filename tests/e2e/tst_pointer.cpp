// The pointer as the display server draws it over the test colour: gone once
// it has rested, back while it moves, the usual pointers over the panel and
// while the colour chooser is open, on X11, sway, GNOME, Weston and KWin (see
// pointerwatch.h for how the pointer is read).

#include "e2esession.h"
#include "pointerwatch.h"
#include "steps.h"
#include "support.h"

#include <QTest>
#include <QVersionNumber>

using namespace e2e;

class TestPointer : public QObject
{
    Q_OBJECT

private slots:
    void goesAtRest_data();
    void goesAtRest();
    void usualWhileChoosing_data() { goesAtRest_data(); }
    void usualWhileChoosing();
    void touchLeavesNone_data();
    void touchLeavesNone();

private:
    bool start(E2eSession &session, QString *error);
    // Whether the pointer can be read on the desktop started.
    static bool readable(E2eSession &session);
};

void TestPointer::goesAtRest_data()
{
    QTest::addColumn<E2eSession::Platform>("platform");
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("X11") << E2eSession::Platform::X11 << false;
    QTest::newRow("X11 openbox") << E2eSession::Platform::X11 << true;
    if (E2eSession::waylandBuilt())
        QTest::newRow("Wayland") << E2eSession::Platform::Wayland << false;
    if (GnomeDesktop::available()) {
        QTest::newRow("GNOME") << E2eSession::Platform::Gnome << false;
        QTest::newRow("GNOME Xwayland") << E2eSession::Platform::GnomeX11 << false;
    }
    if (WestonDesktop::available())
        QTest::newRow("Weston") << E2eSession::Platform::Weston << false;
    if (KwinDesktop::available())
        QTest::newRow("KWin") << E2eSession::Platform::Kwin << false;
}

bool TestPointer::start(E2eSession &session, QString *error)
{
    QFETCH(bool, windowManager);
    TestDesktop::Options options;
    options.windowManager = windowManager;
    // Where the pointer is read from screenshots (all but XFixes' cheap
    // reading), one can take longer than the rest on a loaded machine: the
    // test lengthens the rest through the program's test hook, and every
    // wait below follows it.
    if (session.platform() != E2eSession::Platform::X11 && session.platform() != E2eSession::Platform::Kwin)
        session.setAppVariable(QLatin1String(PointerRestVariable), QString::number(SlowReadingRestMs));
    return session.start(options, error);
}

bool TestPointer::readable(E2eSession &session)
{
    // KWin 5.27 gives its X window the picture its clients set, or none.
    // KWin 6.3 gives it no picture of theirs (XFixes reported one and the
    // same throughout, moving or at rest) and draws none into its output.
    return session.platform() != E2eSession::Platform::Kwin || session.kwin().version() < QVersionNumber(6, 0);
}

void TestPointer::goesAtRest()
{
    QFETCH(E2eSession::Platform, platform);
    E2eSession session(platform);
    const bool x11 = platform == E2eSession::Platform::X11;
    // Where XFixes reads the pointer, its pictures can be told apart.
    const bool pictures = x11 || platform == E2eSession::Platform::Kwin;
    QString error;
    QVERIFY2(start(session, &error), qPrintable(error));
    if (!readable(session))
        QSKIP("KWin 6 shows its clients' pointer neither on the X window it draws into nor in its output");
    const PanelLayout &layout = session.layout();
    PointerWatch pointer(session);
    const QPoint background = backgroundSpot(layout);
    const QColor black = E2eSession::sequenceColor(0);
    const auto moveTo = [&session, &error](QPoint to) {
        if (!session.move(to, &error))
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
        return error.isEmpty();
    };
    const auto verify = [](const char *what, const QString &wrong) {
        if (wrong.isEmpty())
            return true;
        QTest::qFail(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(what), wrong)), __FILE__, __LINE__);
        return false;
    };

    // Panel shown, over the background: shown while it moves, gone at rest,
    // back with the next movement and gone again.
    pointer.at(background, black);
    if (!moveTo(background) || !verify("moved onto the background", pointer.shows()))
        return;
    Pointer arrow;
    if (!moveTo(background + QPoint(6, 4)) || !verify("moved again", pointer.shows(&arrow))
        || !verify("at rest on the background", pointer.goes()))
        return;
    pointer.at(background + QPoint(30, 20), black);
    if (!moveTo(background + QPoint(30, 20)) || !verify("moved after the rest", pointer.shows())
        || !verify("at rest again", pointer.goes()))
        return;
    const QPoint rest = background + QPoint(30, 20);
    const Screenshot panelUp = session.grab();

    // The move that brings it back is a move for the hover frames too; over
    // a swatch the hand stays at rest, over the panel's grey the arrow.
    const QRect red = layout.swatch(2);
    const QPoint onRed = red.topLeft() + QPoint(14, 6);
    pointer.at(onRed, panelUp, red);
    if (!moveTo(onRed))
        return;
    const QString ring = session.waitFor([&session](const Screenshot &shot) {
        const QList<int> rings = session.hoveredFrames(shot);
        return rings == QList<int>{PanelLayout::CommandCount + 2} ? QString() : QStringLiteral("no ring on Red");
    });
    QVERIFY2(ring.isEmpty(), qPrintable(ring));
    Pointer hand;
    const QString handStays = pointer.expect(true, pointer.restMs() + 1000, true, &hand);
    QVERIFY2(handStays.isEmpty(), qPrintable(QStringLiteral("over the Red swatch: ") + handStays));
    const QPoint grey = layout.pointerRest();
    pointer.at(grey, panelUp, layout.panel());
    if (!moveTo(grey))
        return;
    Pointer onGrey;
    // Weston shows a movement in its next frame, after the move returned.
    QVERIFY2(pointer.shows().isEmpty(), "no arrow on the panel");
    QVERIFY2(pointer.expect(true, pointer.restMs() + 1000, true, &onGrey).isEmpty(), "the arrow went from the panel");
    if (pictures) {
        QVERIFY2(hand.picture != arrow.picture, "the arrow over the Red swatch, not the hand");
        QCOMPARE(onGrey.picture, arrow.picture);
    }

    // Keys, buttons and the wheel leave it gone, with the panel shown or hidden.
    pointer.at(rest, black);
    // Seen there first: Weston draws it at the new place a frame after the
    // move, and a reading before that sees none there.
    if (!moveTo(rest) || !verify("back on the background", pointer.shows())
        || !verify("at rest on the background once more", pointer.goes()))
        return;
    struct Press
    {
        const char *name;
        Action act;
        ScreenState expected;
    };
    // Pressed where the pointer rests, without a motion.
    const auto button = [](int number, int repeat = 1) -> Action {
        return [number, repeat](E2eSession &session, QString *error) {
            if (!session.onGnome())
                return session.inputSender().send(QStringLiteral("button %1 %2").arg(number).arg(repeat), error);
            for (int n = 0; n < repeat; ++n) {
                if (!session.gnome().button(number, true, error) || !session.gnome().button(number, false, error))
                    return false;
            }
            return true;
        };
    };
    QList<Press> presses = {
        {"Right arrow", pressKeys("Right"), {1, true}},
        {"Enter hides the panel", pressKeys("Return"), {1, false}},
        {"left button", button(1), {0, false}},
        {"right button twice", button(3, 2), {2, false}},
        {"middle button shows the panel", button(2), {2, true}},
        {"Enter hides it again", pressKeys("Return"), {2, false}},
    };
    if (x11) {
        presses.append({"the wheel", [](E2eSession &session, QString *error) {
                            return session.sender().send(QStringLiteral("buttons 4 5 4 5"), error);
                        }, {2, false}});
    }
    // The panel as the last press that showed it left it, without a pointer:
    // sway 1.7's screenshots without the pointer still show one it draws.
    Screenshot panelAtRest;
    for (const Press &press : presses) {
        QVERIFY2(press.act(session, &error), qPrintable(error));
        const QString screen = session.waitFor(press.expected);
        QVERIFY2(screen.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(press.name), screen)));
        pointer.at(rest, E2eSession::sequenceColor(press.expected.position));
        if (!verify(press.name, pointer.expect(false, PointerStayMs, true)))
            return;
        if (press.expected.panelVisible)
            panelAtRest = session.grab();
    }

    // Panel hidden: gone also where the panel was; the panel shown under the
    // resting pointer brings the arrow, hidden again it goes.
    const QColor green = E2eSession::sequenceColor(2);
    pointer.at(grey, green);
    if (!moveTo(grey) || !verify("moved where the panel was", pointer.shows())
        || !verify("at rest where the panel was", pointer.goes()))
        return;
    QVERIFY2(session.key(QStringLiteral("Return"), &error), qPrintable(error));
    QVERIFY2(session.waitFor({2, true}).isEmpty(), "the panel did not come back");
    pointer.at(grey, panelAtRest, layout.panel());
    Pointer shown;
    const QString came = pointer.expect(true, pointer.restMs(), false);
    QVERIFY2(came.isEmpty(), qPrintable(QStringLiteral("on the panel that came: ") + came));
    const QString stays = pointer.expect(true, pointer.restMs() + 1000, true, &shown);
    QVERIFY2(stays.isEmpty(), qPrintable(QStringLiteral("on the panel that came, later: ") + stays));
    if (pictures)
        QCOMPARE(shown.picture, arrow.picture);
    QVERIFY2(session.key(QStringLiteral("Return"), &error), qPrintable(error));
    QVERIFY2(session.waitFor({2, false}).isEmpty(), "the panel did not go");
    pointer.at(grey, green);
    verify("the panel hidden under it", pointer.goes());
}

void TestPointer::usualWhileChoosing()
{
    QFETCH(E2eSession::Platform, platform);
    E2eSession session(platform);
    QString error;
    QVERIFY2(start(session, &error), qPrintable(error));
    if (!readable(session))
        QSKIP("KWin 6 shows its clients' pointer neither on the X window it draws into nor in its output");
    // The chooser opens over the middle of the screen: what lies around the
    // spot is the colour, and on Wayland the chooser's clear cover over it.
    const QPoint middle(session.layout().monitor().center());
    const QImage closedMiddle = session.grab().copy(QRect(middle - QPoint(20, 20), QSize(40, 40)));
    QVERIFY2(session.click(session.layout().swatch(5).center(), 1, 2, &error), qPrintable(error));
    // Open and drawn: the middle changed, and two screenshots in a row alike.
    Screenshot open;
    const QString opened = session.waitFor(
        [&](const Screenshot &shot) {
            const bool still = !open.isNull() && shot.image() == open.image();
            open = shot;
            if (shot.copy(QRect(middle - QPoint(20, 20), QSize(40, 40))) == closedMiddle)
                return QStringLiteral("no chooser over the middle");
            return still ? QString() : QStringLiteral("the chooser still being drawn");
        });
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    const QPoint background = backgroundSpot(session.layout());
    PointerWatch pointer(session);
    pointer.at(background, open, QRect(QPoint(0, 0), session.layout().screen()));
    QVERIFY2(session.move(background, &error), qPrintable(error));
    QString shown = pointer.shows();
    if (shown.isEmpty())
        shown = pointer.expect(true, pointer.restMs() + PointerStayMs, true);
    QVERIFY2(shown.isEmpty(), qPrintable(QStringLiteral("chooser open: ") + shown));

    QVERIFY2(session.key(QStringLiteral("Escape"), &error), qPrintable(error));
    const QString closed = session.waitFor(ScreenState{5, true}, 0, 2);
    QVERIFY2(closed.isEmpty(), qPrintable(closed));
    pointer.at(background, E2eSession::sequenceColor(5));
    // Through Xwayland GNOME 48 kept the pointer of the closed chooser's
    // time until the next movement, whatever the window under it set.
    if (platform == E2eSession::Platform::GnomeX11)
        QVERIFY2(session.move(background + QPoint(4, 4), &error), qPrintable(error));
    const QString gone = pointer.goes();
    QVERIFY2(gone.isEmpty(), qPrintable(QStringLiteral("chooser closed: ") + gone));
}

void TestPointer::touchLeavesNone_data()
{
    // GNOME's remote desktop is the only touchscreen here.
    QTest::addColumn<E2eSession::Platform>("platform");
    QTest::addColumn<bool>("windowManager");
    if (!GnomeDesktop::available())
        QSKIP("GNOME Shell, Xwayland or PipeWire is not installed here");
    QTest::newRow("GNOME") << E2eSession::Platform::Gnome << false;
    QTest::newRow("GNOME Xwayland") << E2eSession::Platform::GnomeX11 << false;
}

void TestPointer::touchLeavesNone()
{
    QFETCH(E2eSession::Platform, platform);
    E2eSession session(platform);
    QString error;
    QVERIFY2(start(session, &error), qPrintable(error));
    const PanelLayout &layout = session.layout();
    PointerWatch pointer(session);
    const QPoint moved = backgroundSpot(layout);
    pointer.at(moved, E2eSession::sequenceColor(0));
    QVERIFY2(session.move(moved, &error), qPrintable(error));
    const QString shown = pointer.shows();
    QVERIFY2(shown.isEmpty(), qPrintable(QStringLiteral("moved: ") + shown));

    // A tap on the background steps back to custom, before the pointer rests.
    const QPoint tapped = moved + QPoint(layout.screen().width() / 4, 0);
    QVERIFY2(session.touch(touchTap(tapped), &error), qPrintable(error));
    const QString screen = session.waitFor(ScreenState{5, true});
    QVERIFY2(screen.isEmpty(), qPrintable(screen));
    for (const QPoint &at : {moved, tapped}) {
        pointer.at(at, E2eSession::sequenceColor(5));
        const QString gone = pointer.expect(false, PointerStayMs, true);
        QVERIFY2(gone.isEmpty(), qPrintable(QStringLiteral("after the tap: ") + gone));
    }
}

QTEST_GUILESS_MAIN(TestPointer)
#include "tst_pointer.moc"
