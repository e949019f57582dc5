/*
 * Drives a shown ScreenWindow with synthetic keys, clicks, touches and resizes, then compares its
 * background colour and the state of its control panel. init() and cleanup() give each data row a
 * new window, so each row starts on black with the panel up and no row depends on another. Most
 * tests are table driven: a _data method lists the input and the expected end state, press() or
 * play() or QTest delivers the input, and the test compares the result. Positions are in window
 * coordinates, and where they index a grabbed image they count as image pixels, which holds at a
 * scale factor of 1.
 */
#include "controlpanel.h"
#include "screenwindow.h"
#include "swatch.h"
#include "urlrecorder.h"

#include <QPointingDevice>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace {
// Listed in stepping order: one step forward goes from black to white, red, green, blue and
// custom, then round to black again. The expected colours in the tables below are found by
// counting steps along this ring.
const QColor black(0, 0, 0), white(255, 255, 255), red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255),
    custom(204, 204, 0);

// Counts paint events that reach a widget.
class PaintCounter : public QObject
{
public:
    // Starts at zero with each new counter, and sees the events of the widget it is installed on,
    // not those of that widget's children.
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on, so the watched widget still paints as usual; true
        // would swallow it and change what is being measured.
        return false;
    }
};

// One moment of a touch gesture: a finger lands, moves or lifts, or time passes.
struct Touch
{
    enum Kind { Down, Move, Up, Wait, WaitForColor };
    Kind kind;
    // Tells the fingers of one gesture apart. An id stays with its finger from Down to Up and may
    // be used again after that, as in two taps in a row.
    int finger = 0;
    QPoint at;
    // Milliseconds to wait, or the colour to wait for as 0xRRGGBB.
    int value = 0;
};

// Background spots above the centred panel.
const QPoint spot(400, 60), nearby(405, 63), leftSpot(150, 60), rightSpot(650, 60);

// Down and up with no wait between them, so the touch ends well before the hold time set in
// touchGestures().
QList<Touch> tap(QPoint at = spot)
{
    return {{Touch::Down, 0, at}, {Touch::Up, 0, at}};
}

QList<Touch> stroke(QPoint from, QPoint to)
{
    // In several moves, as a finger reports them.
    QList<Touch> moves{{Touch::Down, 0, from}};
    // Four equal parts of the way: from (650, 60) to (150, 60) the moves land at x = 525, 400, 275
    // and 150. The last one is already at the end point, so the lift adds no distance.
    for (int i = 1; i <= 4; ++i)
        moves.append({Touch::Move, 0, from + (to - from) * i / 4});
    moves.append({Touch::Up, 0, to});
    return moves;
}

// The second finger lands before the first one lifts, so both are down at once; lifting the first
// too early would make this two separate taps.
QList<Touch> twoFingerTap()
{
    return {{Touch::Down, 0, spot}, {Touch::Down, 1, spot + QPoint(60, 0)}, {Touch::Up, 0, spot},
            {Touch::Up, 1, spot + QPoint(60, 0)}};
}

// Plays one gesture right after the other. The left list is taken by value, so appending leaves
// the caller's list, such as a shared const one, as it was.
QList<Touch> operator+(QList<Touch> first, const QList<Touch> &second)
{
    first.append(second);
    return first;
}

// The defaults let a table row write {Qt::Key_Right} for a plain first press; only rows about
// modifiers or held keys need to fill in the rest.
struct KeyPress
{
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool autoRepeat = false;
};
} // namespace

// Lets these lists be stored in QVariant, which the test tables need for their columns. The macro
// specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<KeyPress>)
Q_DECLARE_METATYPE(QList<Touch>)

class TestScreenWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void keys_data();
    void keys();
    void backgroundButtons_data();
    void backgroundButtons();
    void doubleClicksOnTheBackgroundCountTwice_data();
    void doubleClicksOnTheBackgroundCountTwice();
    void touchGestures_data();
    void touchGestures();
    void touchOnThePanelClicksItsControls_data();
    void touchOnThePanelClicksItsControls();
    void hiddenPanelLeavesTheWholeScreenToTheBackground();
    void panelIsCentred_data();
    void panelIsCentred();
    void colourChangeRepaintsBackgroundOnly();
    void f1OpensTheDocumentationPageEachTime();
    void escapeEndsTheLoopWithExitCodeZero_data();
    void escapeEndsTheLoopWithExitCodeZero();

private:
    void press(const KeyPress &key);
    void play(const QList<Touch> &gesture, QPointingDevice *device);
    QPoint backgroundPoint() const { return {5, 5}; }

    // Owned by the test: created in init(), deleted in cleanup(), and valid only between the two.
    ScreenWindow *m_window = nullptr;
};

// Qt Test calls this before each test function and again before each data row.
void TestScreenWindow::init()
{
    m_window = new ScreenWindow;
    m_window->showOnWholeScreen();
    // Clicks and touches are sent through the native window and the first frame is grabbed from
    // it, so the tests must not begin until it is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestScreenWindow::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

// Sends the press alone, with no release. sendEvent() returns after the window has handled it, so
// callers can check the outcome at once. Building the event by hand also allows the auto-repeat
// flag to be set, which stands for a key held down.
void TestScreenWindow::press(const KeyPress &key)
{
    QKeyEvent down(QEvent::KeyPress, key.key, key.modifiers, QString(), key.autoRepeat);
    QCoreApplication::sendEvent(m_window, &down);
}

void TestScreenWindow::startState()
{
    // The window has to fill the screen it is on, and that screen must have room for the designed
    // panel with its margins, or the panel size checked below would come out smaller.
    QCOMPARE(m_window->geometry(), m_window->screen()->geometry());
    QVERIFY(m_window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Brivanto"));
    QVERIFY(!m_window->windowIcon().isNull());
    QCOMPARE(m_window->backgroundColor(), black);
    QCOMPARE(m_window->sequence().colorIndex(), 0);

    ControlPanel *panel = m_window->findChild<ControlPanel *>(QStringLiteral("pMain"));
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->size(), QSize(739, 239));
    // At the start no swatch is marked, although the background already shows the sequence's first
    // colour.
    for (int i = 0; i < ControlPanel::SwatchCount; ++i)
        QVERIFY2(!panel->swatch(i)->isMarked(), qPrintable(panel->swatch(i)->caption()));
    QCOMPARE(panel->swatch(5)->color(), custom);

    // The first frame: black everywhere but the centred grey panel.
    const QImage frame = m_window->grab().toImage();
    QCOMPARE(frame.pixelColor(0, 0), black);
    QCOMPARE(frame.pixelColor(frame.width() - 1, frame.height() - 1), black);
    // Five pixels in from the panel's corner is enough to land on its plain face, clear of its
    // edge.
    QCOMPARE(frame.pixelColor(panel->geometry().topLeft() + QPoint(5, 5)), ControlPanel::PanelGrey);
}

void TestScreenWindow::keys_data()
{
    QTest::addColumn<QList<KeyPress>>("presses");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("panelVisible");

    QTest::newRow("right steps forward") << QList<KeyPress>{{Qt::Key_Right}} << white << true;
    QTest::newRow("left from black wraps to custom") << QList<KeyPress>{{Qt::Key_Left}} << custom << true;
    // Round brackets choose the count-and-value constructor, giving five equal presses: white,
    // red, green, blue, custom. The row with six takes one step more and closes the ring.
    QTest::newRow("five rights reach custom")
        << QList<KeyPress>(5, {Qt::Key_Right}) << custom << true;
    QTest::newRow("six rights come back to black")
        << QList<KeyPress>(6, {Qt::Key_Right}) << black << true;
    // One press and two repeats make three steps: white, red, green. If repeats were dropped, the
    // colour would stop at white.
    QTest::newRow("auto-repeats count")
        << QList<KeyPress>{{Qt::Key_Right}, {Qt::Key_Right, Qt::NoModifier, true}, {Qt::Key_Right, Qt::NoModifier, true}}
        << green << true;
    QTest::newRow("alt+left acts like left") << QList<KeyPress>{{Qt::Key_Left, Qt::AltModifier}} << custom << true;
    QTest::newRow("ctrl+shift+right acts like right")
        << QList<KeyPress>{{Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier}} << white << true;
    // Key_Return is the main Enter key and Key_Enter the one on the keypad; both have to toggle
    // the panel, and the rows below mix them.
    QTest::newRow("enter hides the panel") << QList<KeyPress>{{Qt::Key_Return}} << black << false;
    QTest::newRow("keypad enter hides the panel")
        << QList<KeyPress>{{Qt::Key_Enter, Qt::KeypadModifier}} << black << false;
    QTest::newRow("ctrl+enter toggles too") << QList<KeyPress>{{Qt::Key_Return, Qt::ControlModifier}} << black << false;
    QTest::newRow("enter twice shows it again") << QList<KeyPress>{{Qt::Key_Return}, {Qt::Key_Enter}} << black << true;
    // Three toggles, hidden, shown, hidden, so the odd count ends with the panel away. Ignoring
    // the repeats would give the same end state here.
    QTest::newRow("held enter keeps toggling")
        << QList<KeyPress>{{Qt::Key_Return}, {Qt::Key_Return, Qt::NoModifier, true}, {Qt::Key_Return, Qt::NoModifier, true}}
        << black << false;
    // Hiding the panel must not stop the keys: the two steps after it still go from black to white
    // to red.
    QTest::newRow("steps work with the panel hidden")
        << QList<KeyPress>{{Qt::Key_Return}, {Qt::Key_Right}, {Qt::Key_Right}} << red << false;
    QTest::newRow("unbound keys do nothing")
        << QList<KeyPress>{{Qt::Key_Tab}, {Qt::Key_Up}, {Qt::Key_Down}, {Qt::Key_Space}, {Qt::Key_A}, {Qt::Key_F2},
                           {Qt::Key_Backspace}}
        << black << true;
}

void TestScreenWindow::keys()
{
    QFETCH(QList<KeyPress>, presses);
    QFETCH(QColor, color);
    QFETCH(bool, panelVisible);

    for (const KeyPress &key : presses)
        press(key);
    QCOMPARE(m_window->backgroundColor(), color);
    QCOMPARE(m_window->panel()->isVisible(), panelVisible);
}

// Left and right step through the colours in opposite directions and middle toggles the panel,
// always from the fresh window's black with the panel up.
void TestScreenWindow::backgroundButtons_data()
{
    QTest::addColumn<QList<Qt::MouseButton>>("buttons");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("panelVisible");

    QTest::newRow("left steps back") << QList<Qt::MouseButton>{Qt::LeftButton} << custom << true;
    QTest::newRow("right steps forward") << QList<Qt::MouseButton>{Qt::RightButton} << white << true;
    // Two clicks forward reach red and one back returns to white, which shows that left undoes a
    // single step instead of starting over.
    QTest::newRow("right then left") << QList<Qt::MouseButton>{Qt::RightButton, Qt::RightButton, Qt::LeftButton}
                                     << white << true;
    QTest::newRow("middle hides") << QList<Qt::MouseButton>{Qt::MiddleButton} << black << false;
    QTest::newRow("middle twice shows") << QList<Qt::MouseButton>{Qt::MiddleButton, Qt::MiddleButton} << black << true;
    QTest::newRow("extra buttons do nothing")
        << QList<Qt::MouseButton>{Qt::BackButton, Qt::ForwardButton, Qt::ExtraButton3} << black << true;
}

void TestScreenWindow::backgroundButtons()
{
    QFETCH(QList<Qt::MouseButton>, buttons);
    QFETCH(QColor, color);
    QFETCH(bool, panelVisible);

    // The clicks go to the native window, so Qt has to find the widget under the point as it does
    // for a real mouse. The point (5, 5) is near the window's corner, away from the centred panel.
    for (Qt::MouseButton button : buttons)
        QTest::mouseClick(m_window->windowHandle(), button, {}, backgroundPoint());
    QCOMPARE(m_window->backgroundColor(), color);
    QCOMPARE(m_window->panel()->isVisible(), panelVisible);

    // The wheel does nothing either.
    QWheelEvent wheel(backgroundPoint(), m_window->mapToGlobal(backgroundPoint()), {}, {0, 120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The angle delta of 120 is one ordinary wheel notch, and the colour must still be the one the
    // row's clicks ended on.
    QCoreApplication::sendEvent(m_window, &wheel);
    QCOMPARE(m_window->backgroundColor(), color);
}

void TestScreenWindow::doubleClicksOnTheBackgroundCountTwice_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("panelVisible");

    // The first press gives white and the double click event must count as another step, to red.
    // Counted once, it would stay white. In the same way double left passes custom and ends on
    // blue.
    QTest::newRow("double right steps forward twice") << Qt::RightButton << Qt::KeyboardModifiers() << red << true;
    QTest::newRow("double left steps back twice") << Qt::LeftButton << Qt::KeyboardModifiers() << blue << true;
    QTest::newRow("double middle toggles twice") << Qt::MiddleButton << Qt::KeyboardModifiers() << black << true;
    QTest::newRow("modifiers are ignored")
        << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier) << red << true;
}

void TestScreenWindow::doubleClicksOnTheBackgroundCountTwice()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QColor, color);
    QFETCH(bool, panelVisible);

    // Through the window, so the toolkit turns the second press into a double click.
    QTest::mouseDClick(m_window->windowHandle(), button, modifiers, backgroundPoint());
    QCOMPARE(m_window->backgroundColor(), color);
    QCOMPARE(m_window->panel()->isVisible(), panelVisible);
}

void TestScreenWindow::touchGestures_data()
{
    QTest::addColumn<bool>("panelHiddenFirst");
    QTest::addColumn<QList<Touch>>("gesture");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("panelVisible");

    // Lifts only once the background has turned white, so the row does not depend on an exact hold
    // time. The lift itself must then add nothing: a tap on top of it would step back to black.
    const QList<Touch> hold{{Touch::Down, 0, spot}, {Touch::WaitForColor, 0, {}, 0xFFFFFF}, {Touch::Up, 0, spot}};
    QTest::newRow("tap steps back") << false << tap() << custom << true;
    QTest::newRow("double tap steps back twice") << false << tap() + tap() << blue << true;
    QTest::newRow("a shaky tap is still a tap")
        << false << QList<Touch>{{Touch::Down, 0, spot}, {Touch::Move, 0, nearby}, {Touch::Up, 0, nearby}} << custom
        << true;
    QTest::newRow("hold steps forward once, without stepping back first") << false << hold << white << true;
    // Takes the landing and the wait but not the lift, then moves 250 pixels to the left. Were
    // that still read as a swipe, the colour would go on to red.
    QTest::newRow("hold then moving or lifting adds nothing")
        << false << hold.mid(0, 2) + QList<Touch>{{Touch::Move, 0, leftSpot}, {Touch::Up, 0, leftSpot}} << white
        << true;
    // The wait of 1500 ms is longer than the 1200 ms hold time set by touchGestures(), so a hold
    // that was still pending would have fired and turned the background white. The lift must not
    // count as a tap either.
    QTest::newRow("moving before the hold time cancels the hold")
        << false
        << QList<Touch>{{Touch::Down, 0, spot}, {Touch::Move, 0, spot + QPoint(0, 25)}, {Touch::Wait, 0, {}, 1500},
                        {Touch::Up, 0, spot + QPoint(0, 25)}}
        << black << true;
    QTest::newRow("swipe to the left steps forward") << false << stroke(rightSpot, leftSpot) << white << true;
    QTest::newRow("swipe to the right steps back") << false << stroke(leftSpot, rightSpot) << custom << true;
    QTest::newRow("swipes add up") << false << stroke(rightSpot, leftSpot) + stroke(rightSpot, leftSpot) << red
                                   << true;
    // 25 pixels is too far for a tap, which the shaky one above still is after moving by (5, 3),
    // and too short for a swipe.
    QTest::newRow("a short stroke does nothing") << false << stroke(spot, spot + QPoint(-25, 0)) << black << true;
    // Moves 30 pixels across but 120 down, so the stroke is mainly vertical and neither steps nor
    // taps.
    QTest::newRow("a vertical stroke does nothing") << false << stroke(spot, spot + QPoint(30, 120)) << black
                                                    << true;
    QTest::newRow("a stroke out and back is no tap") << false << stroke(spot, rightSpot) + stroke(rightSpot, spot)
                                                     << black << true;
    QTest::newRow("two-finger tap hides the panel") << false << twoFingerTap() << black << false;
    QTest::newRow("two-finger tap brings the hidden panel back") << true << twoFingerTap() << black << true;
    QTest::newRow("two two-finger taps leave it as it was") << false << twoFingerTap() + twoFingerTap() << black
                                                            << true;
    // 700 ms is under the 1200 ms hold time, so the first finger has not stepped the colour yet,
    // but it is too long for the second finger to make a two-finger tap.
    QTest::newRow("a late second finger makes no gesture")
        << false
        << QList<Touch>{{Touch::Down, 0, spot}, {Touch::Wait, 0, {}, 700}, {Touch::Down, 1, rightSpot},
                        {Touch::Up, 0, spot}, {Touch::Up, 1, rightSpot}}
        << black << true;
    QTest::newRow("two fingers swiping make no gesture")
        << false
        << QList<Touch>{{Touch::Down, 0, spot}, {Touch::Down, 1, rightSpot}, {Touch::Move, 0, leftSpot},
                        {Touch::Up, 0, leftSpot}, {Touch::Up, 1, rightSpot}}
        << black << true;
    // A third finger takes away the two-finger meaning, so the panel stays up, and none of the
    // three lifts may count as a tap of its own.
    QTest::newRow("three fingers make no gesture")
        << false
        << QList<Touch>{{Touch::Down, 0, spot}, {Touch::Down, 1, leftSpot}, {Touch::Down, 2, rightSpot},
                        {Touch::Up, 0, spot}, {Touch::Up, 1, leftSpot}, {Touch::Up, 2, rightSpot}}
        << black << true;
    QTest::newRow("with the panel hidden a tap where it was steps back")
        << true << tap(QPoint(400, 300)) << custom << false;
    QTest::newRow("with the panel hidden a hold where it was steps forward")
        << true
        << QList<Touch>{{Touch::Down, 0, {400, 300}}, {Touch::WaitForColor, 0, {}, 0xFFFFFF}, {Touch::Up, 0, {400, 300}}}
        << white << false;
}

void TestScreenWindow::touchGestures()
{
    QFETCH(bool, panelHiddenFirst);
    QFETCH(QList<Touch>, gesture);
    QFETCH(QColor, color);
    QFETCH(bool, panelVisible);

    // Time enough for a slow machine to send a tap before it becomes a hold.
    QStyleHints *hints = QGuiApplication::styleHints();
    const int holdInterval = hints->mousePressAndHoldInterval();
    hints->setMousePressAndHoldInterval(1200);
    // The interval is shared by the whole application. The guard puts it back even when a failing
    // QCOMPARE returns early, so later tests don't inherit the long hold time.
    const auto restore = qScopeGuard([&] { hints->setMousePressAndHoldInterval(holdInterval); });

    // Hidden by key before the first finger lands, so the gesture meets a window that already has
    // no panel.
    if (panelHiddenFirst)
        press({Qt::Key_Return});
    // The device must outlive all the events that play() sends with it; the smart pointer deletes
    // it when the test returns.
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen));
    play(gesture, screen.get());
    QCOMPARE(m_window->backgroundColor(), color);
    QCOMPARE(m_window->panel()->isVisible(), panelVisible);

}

void TestScreenWindow::touchOnThePanelClicksItsControls_data()
{
    QTest::addColumn<QSize>("windowSize");
    // A default QSize is invalid, which here means that the window keeps its full screen size.
    QTest::newRow("as designed") << QSize();
    // The panel with its margins needs 755 columns, so at 640 it has to shrink.
    QTest::newRow("shrunk to fit") << QSize(640, 300);
}

void TestScreenWindow::touchOnThePanelClicksItsControls()
{
    QFETCH(QSize, windowSize);
    if (windowSize.isValid())
        m_window->resize(windowSize);
    // Makes sure the row really tests what it is named for: the panel is shrunk exactly when a
    // window size was given.
    QCOMPARE(m_window->panel()->layoutScale() < 1, windowSize.isValid());
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen));
    QWidget *next = m_window->findChild<QWidget *>(QStringLiteral("btmNext"));
    QVERIFY(next);
    // Mapping the control's current centre keeps the tap on target in both rows, wherever the
    // layout has put it. The expected white is one step forward, while a tap on the background
    // would step back to custom, so the colour shows which of them took the touch.
    play(tap(next->mapTo(m_window, next->rect().center())), screen.get());
    QCOMPARE(m_window->backgroundColor(), white);
    QVERIFY(m_window->panel()->isVisible());
}

// Sends one touch event per Down, Move or Up; the waits send none but let the event loop run, so a
// hold can fire. For a two-finger tap the events are: 0 pressed; 0 stationary and 1 pressed; 0
// released and 1 stationary; 1 released.
void TestScreenWindow::play(const QList<Touch> &gesture, QPointingDevice *device)
{
    // The fingers on the screen before the current moment, kept up to date after each landing,
    // move and lift.
    QMap<int, QPoint> down;
    for (const Touch &touch : gesture) {
        if (touch.kind == Touch::Wait) {
            QTest::qWait(touch.value);
            continue;
        }
        if (touch.kind == Touch::WaitForColor) {
            // Checks again and again, handling events in between, until the colour matches or the
            // time limit fails the test. A failure leaves play() only, so the caller's own
            // comparisons still run.
            QTRY_COMPARE(m_window->backgroundColor(), QColor(QRgb(touch.value)));
            continue;
        }
        auto sequence = QTest::touchEvent(m_window, device);
        // The fingers that stay put are part of each event too.
        for (auto finger = down.cbegin(); finger != down.cend(); ++finger) {
            // The acting finger is left out because the switch below gives it its own state.
            if (finger.key() != touch.finger)
                sequence.stationary(finger.key());
        }
        switch (touch.kind) {
        case Touch::Down:
            sequence.press(touch.finger, touch.at, m_window);
            down.insert(touch.finger, touch.at);
            break;
        case Touch::Move:
            sequence.move(touch.finger, touch.at, m_window);
            down.insert(touch.finger, touch.at);
            break;
        // Only Up gets here, as both waits have already moved on to the next step.
        default:
            sequence.release(touch.finger, touch.at, m_window);
            // Without this, later events would go on reporting a lifted finger as still on the
            // screen.
            down.remove(touch.finger);
            break;
        }
        sequence.commit();
    }
}

void TestScreenWindow::hiddenPanelLeavesTheWholeScreenToTheBackground()
{
    ControlPanel *panel = m_window->panel();
    const QPoint panelCentre = panel->geometry().center();
    QTest::keyClick(m_window, Qt::Key_Return);
    QVERIFY(!panel->isVisible());

    // A click where the panel was now lands on the background.
    QTest::mouseClick(m_window->windowHandle(), Qt::RightButton, {}, panelCentre);
    QCOMPARE(m_window->backgroundColor(), white);
    const QImage frame = m_window->grab().toImage();
    for (const QPoint &p : {panelCentre, panel->geometry().topLeft(), QPoint(0, 0)})
        QCOMPARE(frame.pixelColor(p), white);

    // Brought back at the same place.
    QTest::mouseClick(m_window->windowHandle(), Qt::MiddleButton, {}, backgroundPoint());
    QVERIFY(panel->isVisible());
    // Hiding and showing must not move the panel, hence the centre noted before it was hidden.
    QCOMPARE(panel->geometry().center(), panelCentre);
}

void TestScreenWindow::panelIsCentred_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<QPoint>("panelPosition");
    QTest::addColumn<QSize>("panelSize");

    const QSize designed(739, 239);
    // Half the spare room on each side, with halves rounded up: (1920 - 739) / 2 = 590.5 gives
    // 591, and (1080 - 239) / 2 = 420.5 gives 421.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(591, 421) << designed;
    QTest::newRow("1366x768") << QSize(1366, 768) << QPoint(314, 265) << designed;
    QTest::newRow("odd 1001x601") << QSize(1001, 601) << QPoint(131, 181) << designed;
    QTest::newRow("even 1000x600") << QSize(1000, 600) << QPoint(131, 181) << designed;
    // 755 - 739 and 255 - 239 both leave 16, the 8 pixel margin on each side, so this is the
    // smallest window that keeps the designed size.
    QTest::newRow("just wide enough") << QSize(755, 255) << QPoint(8, 8) << designed;
    // Drawn as at 75 %: 554x179.
    QTest::newRow("smaller than the panel") << QSize(640, 200) << QPoint(43, 11) << QSize(554, 179);
    // Only 15 spare columns are left, so the panel drops to 75 % although the height has plenty of
    // room: (754 - 554) / 2 = 100, and (600 - 179) / 2 = 210.5 gives 211.
    QTest::newRow("one pixel too narrow") << QSize(754, 600) << QPoint(100, 211) << QSize(554, 179);
    // Too low even for that: as large as fits, 134 of 239 rows.
    QTest::newRow("too small for the smallest drawing") << QSize(500, 150) << QPoint(43, 8) << QSize(414, 134);
}

void TestScreenWindow::panelIsCentred()
{
    QFETCH(QSize, windowSize);
    QFETCH(QPoint, panelPosition);
    QFETCH(QSize, panelSize);

    // Position and size are read straight after this, with no turn of the event loop, so the panel
    // has to be laid out within the resize itself.
    m_window->resize(windowSize);
    QCOMPARE(m_window->panel()->pos(), panelPosition);
    QCOMPARE(m_window->panel()->size(), panelSize);
}

void TestScreenWindow::colourChangeRepaintsBackgroundOnly()
{
    QTest::qWait(50); // let the first frame settle
    PaintCounter counter;
    // Installed after the wait, so that paints belonging to the first frame are not counted.
    m_window->panel()->installEventFilter(&counter);
    QTest::keyClick(m_window, Qt::Key_Right);
    QTest::keyClick(m_window, Qt::Key_Right);
    // Repaints are queued, so the event loop must run before a count of zero means anything.
    QTest::qWait(50);
    // Compared before the grab below, which renders the panel too and would send it paint events.
    QCOMPARE(counter.paints, 0);
    m_window->panel()->removeEventFilter(&counter);
    const QImage frame = m_window->grab().toImage();
    QCOMPARE(frame.pixelColor(1, 1), red);
    QCOMPARE(frame.pixelColor(m_window->panel()->geometry().topLeft() + QPoint(5, 5)), ControlPanel::PanelGrey);

    // Setting the colour that is already shown changes nothing at all.
    m_window->selectSwatch(2);
    QCOMPARE(m_window->backgroundColor(), red);
}

void TestScreenWindow::f1OpensTheDocumentationPageEachTime()
{
    UrlRecorder browser;

    QTest::keyClick(m_window, Qt::Key_F1);
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.brivanto.example/brivanto/doc.html"))});
    QTest::keyClick(m_window, Qt::Key_F1);
    // The second press has to open the page again instead of being dropped as a repeat.
    QCOMPARE(browser.opened.size(), 2);
    QCOMPARE(browser.opened.at(1), browser.opened.at(0));

    // Nothing else changes and the window stays.
    QCOMPARE(m_window->backgroundColor(), black);
    QVERIFY(m_window->panel()->isVisible());
    QVERIFY(m_window->isVisible());
}

void TestScreenWindow::escapeEndsTheLoopWithExitCodeZero_data()
{
    QTest::addColumn<bool>("panelVisible");
    QTest::addColumn<int>("escapes");

    QTest::newRow("panel shown") << true << 1;
    QTest::newRow("panel hidden") << false << 1;
    QTest::newRow("escape held down") << true << 20;
}

void TestScreenWindow::escapeEndsTheLoopWithExitCodeZero()
{
    QFETCH(bool, panelVisible);
    QFETCH(int, escapes);

    // Escape must quit whether or not the panel is showing, so the row sets that state first.
    m_window->panel()->setVisible(panelVisible);
    // The zero timer fires once exec() is running. Pressing Escape before that would be too early,
    // as there would be no loop yet to end.
    QTimer::singleShot(0, m_window, [this, escapes] {
        // The first press is a plain one and the others are auto-repeats, as from a key held down.
        // Those that arrive after the loop was told to quit must not change the exit code.
        for (int i = 0; i < escapes; ++i)
            press({Qt::Key_Escape, Qt::NoModifier, i > 0});
    });
    // Guards against a hang: a code other than 0 fails the test.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    // Five seconds is far more than the quit needs. The timer is local, so it is gone when the
    // test returns and cannot end a later loop.
    watchdog.start(5000);

    QCOMPARE(QCoreApplication::exec(), 0);
}

// Widgets need a full QApplication, which this main creates before it runs the tests.
QTEST_MAIN(TestScreenWindow)
#include "tst_screenwindow.moc"
