/*
 * Tests the control panel inside a ScreenWindow: where its parts lie and how they answer clicks,
 * taps, hovering and themes. init() and cleanup() give every table row a window of its own, which
 * starts black with no swatch marked and no frame highlighted. Tests name widgets by object name;
 * child() finds them and onScreen() turns a point in one into a point in the window. Most input is
 * sent to the window at such points, and the outcome is read from the background colour,
 * highlightedFrames() and markedSwatches().
 */
#include "colorpanel.h"
#include "commandimage.h"
#include "screenshot.h"
#include "controlpanel.h"
#include "panelcontrol.h"
#include "screenwindow.h"
#include "swatch.h"
#include "urlrecorder.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleHints>
#include <QTest>
#include <QToolTip>
#include <QUrl>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {
// The first six stand in the order in which the window steps through them, counted from 0: red is
// 2, custom is 5. Magenta is not among them, so a test that sees it knows it came from its own
// call.
const QColor black(0, 0, 0), white(255, 255, 255), red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255),
    custom(204, 204, 0), magenta(255, 0, 255);

// highlightedFrames() reports names in this order, whatever order they were highlighted in.
const QStringList frameNames = {"puExit",  "puShowhide", "puNext",  "puPrevious", "puBlack",
                                "puWhite", "puRed",      "puGreen", "puBlue",     "puCustom"};

// A dark desktop theme: light text on dark windows and bases, dark bevel edges.
QPalette darkPalette()
{
    // The two colours are the button's and the window's; the constructor derives the other roles
    // from them, and the calls below replace those that matter to the texts and bevels.
    QPalette palette(QColor(53, 53, 53), QColor(36, 36, 36));
    palette.setColor(QPalette::WindowText, QColor(238, 238, 236));
    palette.setColor(QPalette::Text, QColor(238, 238, 236));
    palette.setColor(QPalette::Base, QColor(45, 45, 45));
    palette.setColor(QPalette::Light, QColor(75, 75, 75));
    palette.setColor(QPalette::Dark, QColor(33, 33, 33));
    return palette;
}

// A mouse event as the toolkit hands it to a control: its type, when after
// the first one, and how far right of the first one's place.
struct MouseStep
{
    QEvent::Type type;
    // Counted from the start of the row's sequence, not from the step before.
    int ms;
    int dx = 0;
};

} // namespace

// Lets a test table carry a list of steps in a column, which addColumn() and QFETCH handle through
// the meta type.
Q_DECLARE_METATYPE(QList<MouseStep>)

class TestControlPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void instructionFitsItsLine();
    void clicks_data();
    void clicks();
    void logoOpensTheProductPage();
    void releaseOutsideGivesNoClick();
    void doubleClicks_data();
    void doubleClicks();
    void showHideDoubleClickFallsThroughToTheBackground();
    void pairsOfPlainClicks_data();
    void pairsOfPlainClicks();
    void tapsAreTapsWhateverTheToolkitSays_data();
    void tapsAreTapsWhateverTheToolkitSays();
    void otherButtonsOnThePanelDoNothing_data();
    void otherButtonsOnThePanelDoNothing();
    void hover_data();
    void hover();
    void onlyOneFrameIsEverHighlighted();
    void pressedControlKeepsItsHighlightWhileDragging();
    void hoverWhileAButtonIsHeld_data();
    void hoverWhileAButtonIsHeld();
    void customFrameRestsInTheCustomColourReadAtReset();
    void marksFollowStepsAndSelections();
    void markChangesOnlyWeightAndUnderline();
    void toolTips_data();
    void toolTips();
    void toolTipShowsAfterRestAndHides();
    void handPointerAndAccessibleNames();
    void textsOnFixedColoursUnderThemes_data();
    void textsOnFixedColoursUnderThemes();
    void bevelEdgesUnderThemes_data();
    void bevelEdgesUnderThemes();
    void shrunkPanelActsAsDesigned();

private:
    template<typename T = QWidget>
    T *child(const QString &name) const
    {
        // findChild() searches below the window and does not find the window itself, so "Form1"
        // needs the first branch.
        T *widget = name == m_window->objectName() ? qobject_cast<T *>(m_window) : m_window->findChild<T *>(name);
        // A wrong name or type ends the whole test program here, which is why callers use the
        // result without a null check.
        if (!widget)
            qFatal("no widget named %s", qPrintable(name));
        return widget;
    }
    // The default point (1, 1) lies on a frame's own ring, because the control inside a frame
    // starts at (2, 2). The rows that click or hover a ring depend on this.
    QPoint onScreen(const QString &name, QPoint local = {1, 1}) const;
    void clickOn(const QString &name, Qt::MouseButton button = Qt::LeftButton);
    void doubleClickOn(const QString &name);
    void moveOver(const QString &name, QPoint local);
    QStringList highlightedFrames() const;
    QStringList markedSwatches() const;
    // The panel as drawn under `palette`, the desktop theme's colours.
    Screenshot panelUnder(const QPalette &palette) const;

    // Owned by the test: made in init(), deleted in cleanup(), null in between.
    ScreenWindow *m_window = nullptr;
};

void TestControlPanel::init()
{
    m_window = new ScreenWindow;
    m_window->showOnWholeScreen();
    // The helpers send input to the native window, so it has to be up first. If this fails, Qt
    // Test skips the test function and still calls cleanup().
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestControlPanel::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

QPoint TestControlPanel::onScreen(const QString &name, QPoint local) const
{
    return child(name)->mapTo(m_window, local);
}

// Input goes through the window, as the window system delivers it, so that
// routing, the implicit grab and double-click detection all take part.
void TestControlPanel::clickOn(const QString &name, Qt::MouseButton button)
{
    QTest::mouseClick(m_window->windowHandle(), button, {}, onScreen(name));
}

void TestControlPanel::doubleClickOn(const QString &name)
{
    // Both clicks go to the same place in the window, so the second reaches whatever lies there by
    // then, which need not be the control that took the first.
    QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, {}, onScreen(name));
}

void TestControlPanel::moveOver(const QString &name, QPoint local)
{
    QTest::mouseMove(m_window->windowHandle(), onScreen(name, local));
}

QStringList TestControlPanel::highlightedFrames() const
{
    QStringList names;
    for (const QString &name : frameNames) {
        // The fill colour is the sign of a highlight, so this holds only while HoverColor differs
        // from every colour a frame rests in, the custom one included.
        if (child<ColorPanel>(name)->color() == ControlPanel::HoverColor)
            names << name;
    }
    return names;
}

QStringList TestControlPanel::markedSwatches() const
{
    QStringList names;
    // Goes through all swatches instead of stopping at the first, so a mark left behind on a
    // second one shows up in the comparison.
    for (int i = 0; i < ControlPanel::SwatchCount; ++i) {
        if (m_window->panel()->swatch(i)->isMarked())
            names << m_window->panel()->swatch(i)->objectName();
    }
    return names;
}

void TestControlPanel::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("parentName");

    // -1 leaves a coordinate unchecked: the window centres the panel, labels size to their text.
    QTest::newRow("pMain") << "pMain" << QRect(-1, -1, 739, 239) << "Form1";
    QTest::newRow("LbHeader1 place") << "LbHeader1" << QRect(18, 16, -1, -1) << "pMain";
    QTest::newRow("LbHeader2 place") << "LbHeader2" << QRect(18, 32, -1, -1) << "pMain";
    QTest::newRow("panelMenu") << "panelMenu" << QRect(1, 193, 737, 45) << "pMain";
    QTest::newRow("imgAbout") << "imgAbout" << QRect(9, 6, 76, 35) << "panelMenu";
    QTest::newRow("puPrevious") << "puPrevious" << QRect(99, 7, 116, 31) << "panelMenu";
    QTest::newRow("imgPreviousColor") << "imgPreviousColor" << QRect(2, 2, 112, 27) << "puPrevious";
    QTest::newRow("puNext") << "puNext" << QRect(225, 7, 95, 31) << "panelMenu";
    QTest::newRow("btmNext") << "btmNext" << QRect(2, 2, 91, 27) << "puNext";
    QTest::newRow("puShowhide") << "puShowhide" << QRect(331, 7, 153, 32) << "panelMenu";
    QTest::newRow("imgHide") << "imgHide" << QRect(2, 2, 149, 28) << "puShowhide";
    QTest::newRow("puExit") << "puExit" << QRect(496, 7, 62, 31) << "panelMenu";
    QTest::newRow("imgExit") << "imgExit" << QRect(2, 2, 58, 27) << "puExit";
    QTest::newRow("pColor") << "pColor" << QRect(72, 78, 609, 89) << "pMain";
    const char *swatches[] = {"Black", "White", "Red", "Green", "Blue", "Custom"};
    // Listed one by one because the gaps are uneven: 9 + 74 = 83 leaves 27 pixels before 110,
    // while 110 + 74 = 184 leaves 26 before 210. Each swatch is 4 pixels smaller than its frame
    // both ways and sits at (2, 2), which leaves a ring of 2 pixels on every side.
    const int lefts[] = {9, 110, 210, 310, 411, 512};
    for (int i = 0; i < 6; ++i) {
        const QString frame = QStringLiteral("pu") + QLatin1String(swatches[i]);
        const QString swatch = QStringLiteral("p") + QLatin1String(swatches[i]);
        QTest::newRow(qPrintable(frame)) << frame << QRect(lefts[i], 8, 74, 70) << "pColor";
        QTest::newRow(qPrintable(swatch)) << swatch << QRect(2, 2, 70, 66) << frame;
    }
}

void TestControlPanel::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, parentName);

    QWidget *widget = child(name);
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    // x stands for the whole position and width for the whole size: y and height are not looked at
    // by themselves, so a row leaves out both values of a pair or neither.
    if (geometry.x() >= 0)
        QCOMPARE(widget->pos(), geometry.topLeft());
    if (geometry.width() > 0)
        QCOMPARE(widget->size(), geometry.size());
}

void TestControlPanel::instructionFitsItsLine()
{
    auto *first = child<QLabel>(QStringLiteral("LbHeader1"));
    auto *second = child<QLabel>(QStringLiteral("LbHeader2"));
    QVERIFY(first->text().endsWith(QStringLiteral("do not match the")));
    QCOMPARE(second->text(), QStringLiteral("selected color:"));
    QCOMPARE(first->font(), second->font());
    // Whatever face the desktop offers, the line as drawn keeps its designed
    // width, and so stays inside the panel.
    const Screenshot panel(m_window->panel()->grab().toImage());
    // From the label's left edge to the column before the panel's last one: 739 - 1 - 18 = 720
    // columns, 18 to 737. The last column holds the bevel's shadow, which would count as ink.
    const QRect line(first->x(), first->y(), m_window->panel()->width() - 1 - first->x(), first->height());
    const QRect ink = panel.inkBounds(line, ControlPanel::PanelGrey);
    // Without this, a line that was not drawn at all would pass the width check below.
    QVERIFY(!ink.isEmpty());
    // Measures the drawn text from the label's left edge: ink that ends at column 699 is 699 - 18
    // + 1 = 682 pixels wide, the most allowed.
    QVERIFY2(ink.right() - first->x() + 1 <= 682, qPrintable(QStringLiteral("%1 pixels").arg(ink.right() - first->x() + 1)));
    QVERIFY2(first->geometry().right() < m_window->panel()->width() - 1, qPrintable(QString::number(first->width())));
}

void TestControlPanel::clicks_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<bool>("panelVisible");

    // Every click starts from Red, so steps both ways are visible.
    QTest::newRow("previous picture steps back") << "imgPreviousColor" << white << "pWhite" << true;
    QTest::newRow("next picture steps forward") << "btmNext" << green << "pGreen" << true;
    QTest::newRow("show/hide picture hides the panel") << "imgHide" << red << "pRed" << false;
    QTest::newRow("black swatch") << "pBlack" << black << "pBlack" << true;
    QTest::newRow("white swatch") << "pWhite" << white << "pWhite" << true;
    QTest::newRow("red swatch again") << "pRed" << red << "pRed" << true;
    QTest::newRow("green swatch") << "pGreen" << green << "pGreen" << true;
    QTest::newRow("blue swatch") << "pBlue" << blue << "pBlue" << true;
    QTest::newRow("custom swatch") << "pCustom" << custom << "pCustom" << true;
    QTest::newRow("label does nothing") << "LbHeader1" << red << "pRed" << true;
    QTest::newRow("frame ring does nothing") << "puGreen" << red << "pRed" << true;
    QTest::newRow("swatch row does nothing") << "pColor" << red << "pRed" << true;
    QTest::newRow("command strip does nothing") << "panelMenu" << red << "pRed" << true;
    QTest::newRow("panel does nothing") << "pMain" << red << "pRed" << true;
}

void TestControlPanel::clicks()
{
    QFETCH(QString, control);
    QFETCH(QColor, color);
    QFETCH(QString, marked);
    QFETCH(bool, panelVisible);

    // Index 2 is Red. One step back is White and one step forward Green, so neither can be
    // mistaken for a click that did nothing.
    m_window->selectSwatch(2);
    clickOn(control);
    QCOMPARE(m_window->backgroundColor(), color);
    // Compares the whole list, so a second marked swatch fails as surely as a missing mark.
    QCOMPARE(markedSwatches(), QStringList{marked});
    QCOMPARE(m_window->panel()->isVisible(), panelVisible);
}

void TestControlPanel::logoOpensTheProductPage()
{
    // Has to exist before the click, or the opened address would not be recorded.
    UrlRecorder browser;
    clickOn(QStringLiteral("imgAbout"));
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.brivanto.example/brivanto/index.html"))});
    // The logo's click must not reach the background as well, where it would step the colour.
    QCOMPARE(m_window->backgroundColor(), black);
}

void TestControlPanel::releaseOutsideGivesNoClick()
{
    QWindow *window = m_window->windowHandle();
    const QPoint inside = onScreen(QStringLiteral("btmNext"));
    // Twenty pixels left of the next picture is the previous picture: 225 + 2 - 20 = 207 in the
    // strip, and that picture covers 101 to 212. The release must therefore trigger neither
    // control: a step forward would show white, a step back custom.
    const QPoint outside = onScreen(QStringLiteral("btmNext"), {-20, 3});
    QTest::mousePress(window, Qt::LeftButton, {}, inside);
    QTest::mouseMove(window, outside);
    QTest::mouseRelease(window, Qt::LeftButton, {}, outside);
    QCOMPARE(m_window->backgroundColor(), black);

    // Leaving and coming back before the release is still a click.
    QTest::mousePress(window, Qt::LeftButton, {}, inside);
    QTest::mouseMove(window, outside);
    QTest::mouseMove(window, inside + QPoint(1, 1));
    QTest::mouseRelease(window, Qt::LeftButton, {}, inside + QPoint(1, 1));
    // One step from black, so the press and release made one click in spite of the way between
    // them.
    QCOMPARE(m_window->backgroundColor(), white);
}

void TestControlPanel::doubleClicks_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("marked");

    // From Red.
    QTest::newRow("previous steps twice") << "imgPreviousColor" << black << "pBlack";
    QTest::newRow("next steps twice") << "btmNext" << blue << "pBlue";
    QTest::newRow("a colour swatch selects once") << "pGreen" << green << "pGreen";
}

void TestControlPanel::doubleClicks()
{
    QFETCH(QString, control);
    QFETCH(QColor, color);
    QFETCH(QString, marked);

    // From Red two steps back pass White to Black, and two forward pass Green to Blue. A lost
    // second click would stop at the colour in between.
    m_window->selectSwatch(2);
    doubleClickOn(control);
    QCOMPARE(m_window->backgroundColor(), color);
    QCOMPARE(markedSwatches(), QStringList{marked});
}

void TestControlPanel::showHideDoubleClickFallsThroughToTheBackground()
{
    // The first click hides the panel; the second press lands on the background.
    doubleClickOn(QStringLiteral("imgHide"));
    QVERIFY(!m_window->panel()->isVisible());
    // A left click on the background steps back, and from black that wraps round to the last
    // colour, custom. Black here would mean that the second click had been lost with the panel.
    QCOMPARE(m_window->backgroundColor(), custom);
}

void TestControlPanel::pairsOfPlainClicks_data()
{
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("rightClickBetween");
    // How many times the logo's page opens: 1 when the two clicks count as a double click, 2 when
    // they are separate.
    QTest::addColumn<int>("pages");

    // Taken from the platform, so that the slower row lies one millisecond beyond the limit
    // wherever the test runs.
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // Some tools send press and release at one instant, and Qt 6.11 makes no
    // double click of such a pair: the control tells it itself.
    QTest::newRow("at one instant, same spot") << 0 << QPoint(0, 0) << false << 1;
    QTest::newRow("quick, a pixel apart") << 30 << QPoint(1, 0) << false << 1;
    QTest::newRow("slower than a double click") << interval + 1 << QPoint(0, 0) << false << 2;
    // The logo is 76 pixels wide, so a point 20 to the right is still on it and both clicks land;
    // only the distance keeps them apart.
    QTest::newRow("quick, but far apart") << 0 << QPoint(20, 0) << false << 2;
    QTest::newRow("another press between") << 20 << QPoint(0, 0) << true << 2;
}

void TestControlPanel::pairsOfPlainClicks()
{
    QFETCH(int, gapMs);
    QFETCH(QPoint, offset);
    QFETCH(bool, rightClickBetween);
    QFETCH(int, pages);

    // Through the window system with the times given, as a tool sends them.
    UrlRecorder browser;
    QWindow *window = m_window->windowHandle();
    // Delivers press and release with the same time stamp. Synchronous delivery has each event
    // handled before the call returns, so the count can be read straight after the last click. The
    // release passes NoButton as the buttons still held.
    const auto click = [window](QPoint at, Qt::MouseButton button, ulong time) {
        const QPointF global = window->mapToGlobal(at);
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, time, at, global, button, button, QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, time, at, global, Qt::NoButton, button, QEvent::MouseButtonRelease);
    };
    const QPoint logo = onScreen(QStringLiteral("imgAbout"));
    const ulong start = 10000000;
    click(logo, Qt::LeftButton, start);
    // Placed on the bare panel in the corner, where it does nothing by itself; its press alone has
    // to break up the pair, 20 ms apart and on one spot.
    if (rightClickBetween)
        click(onScreen(QStringLiteral("pMain"), {4, 4}), Qt::RightButton, start + 1);
    click(logo + offset, Qt::LeftButton, start + ulong(gapMs));
    QCOMPARE(browser.opened.size(), pages);
}

void TestControlPanel::tapsAreTapsWhateverTheToolkitSays_data()
{
    QTest::addColumn<Qt::MouseEventSource>("source");
    QTest::addColumn<QInputDevice::DeviceType>("device");
    QTest::addColumn<QList<MouseStep>>("steps");
    // Of a real double tap the first tap counts as a click and the second as a double click, hence
    // 1 and 1; taps that do not belong together give 2 and 0.
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("doubleClicks");

    const auto fromQt = Qt::MouseEventSynthesizedByQt;
    const auto touchScreen = QInputDevice::DeviceType::TouchScreen;
    const auto mouse = QInputDevice::DeviceType::Mouse;
    const QEvent::Type press = QEvent::MouseButtonPress, release = QEvent::MouseButtonRelease,
                       dblClick = QEvent::MouseButtonDblClick;
    // Five intervals after the first step, far too late for a pair although the event's type says
    // double click.
    const int later = QGuiApplication::styleHints()->mouseDoubleClickInterval() * 5;
    // One pixel more than the platform allows between the taps of a pair.
    const int beyondTap = QGuiApplication::styleHints()->touchDoubleTapDistance() + 1;
    // A double click with no press before it: it has to count as one plain click.
    const QList<MouseStep> lone = {{dblClick, 0}, {release, 60}};
    // The second press comes 150 ms after the first, which must stay within the double-click
    // interval for the rows that expect a pair.
    const QList<MouseStep> quickPair = {{press, 0}, {release, 60}, {dblClick, 150}, {release, 210}};

    // Qt 6.4 on KDE Plasma 5.27: a tap where the last one fell comes as a
    // double click with no press before it, however much later.
    QTest::newRow("touch, made by Qt: a lone tap as a double click")
        << fromQt << touchScreen << lone << 1 << 0;
    QTest::newRow("touch, marked by its device alone: a lone tap as a double click")
        << Qt::MouseEventNotSynthesized << touchScreen << lone << 1 << 0;
    QTest::newRow("touch: a tap long after the last, as a double click")
        << fromQt << touchScreen << QList<MouseStep>{{press, 0}, {release, 60}, {dblClick, later}, {release, later + 60}}
        << 2 << 0;
    QTest::newRow("touch: two quick taps far apart") << fromQt << touchScreen
        << QList<MouseStep>{{press, 0}, {release, 60}, {dblClick, 150, beyondTap}, {release, 210, beyondTap}} << 2 << 0;
    QTest::newRow("touch: a real double tap") << fromQt << touchScreen << quickPair << 1 << 1;
    QTest::newRow("touch: a real double tap, both taps as double clicks")
        << fromQt << touchScreen << QList<MouseStep>{{dblClick, 0}, {release, 60}, {dblClick, 150}, {release, 210}}
        << 1 << 1;
    // A window the double tap opens (the chooser) would otherwise come with
    // the finger still down.
    QTest::newRow("touch: a double tap, the finger not yet lifted")
        << fromQt << touchScreen << quickPair.mid(0, 3) << 1 << 0;
    // The same steps from a mouse give the same counts, so the handling of taps must leave
    // ordinary double clicks alone.
    QTest::newRow("mouse: a double click") << Qt::MouseEventNotSynthesized << mouse << quickPair << 1 << 1;
}

void TestControlPanel::tapsAreTapsWhateverTheToolkitSays()
{
    QFETCH(Qt::MouseEventSource, source);
    QFETCH(QInputDevice::DeviceType, device);
    QFETCH(QList<MouseStep>, steps);
    QFETCH(int, clicks);
    QFETCH(int, doubleClicks);

    // Straight to the control, as the window hands the toolkit's events on.
    const QPointingDevice pointer(QStringLiteral("test pointer"), 4711, device,
                                  device == QInputDevice::DeviceType::Mouse ? QPointingDevice::PointerType::Generic
                                                                            : QPointingDevice::PointerType::Finger,
                                  QInputDevice::Capability::Position, 1, 3);
    auto *control = child<PanelControl>(QStringLiteral("btmNext"));
    QSignalSpy clickSpy(control, &PanelControl::clicked);
    QSignalSpy doubleClickSpy(control, &PanelControl::doubleClicked);
    // Near the left end of the 91 pixel wide picture, which leaves room for steps with a dx to
    // stay on it.
    const QPoint first(10, 10);
    const ulong start = 10000000;
    for (const MouseStep &step : steps) {
        const QPoint at = first + QPoint(step.dx, 0);
        // The buttons held after the event: none once the left one is released, otherwise the left
        // one.
        const Qt::MouseButtons held = step.type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(step.type, at, at, control->mapToGlobal(at), Qt::LeftButton, held, {}, source, &pointer);
        // The control needs the row's times to tell pairs from lone taps, and the constructor
        // takes none, so the time is set before sending.
        event.setTimestamp(start + ulong(step.ms));
        // Sent past the window, whose own double-click detection would otherwise choose the event
        // types anew.
        QApplication::sendEvent(control, &event);
    }
    QCOMPARE(clickSpy.size(), clicks);
    QCOMPARE(doubleClickSpy.size(), doubleClicks);
}

void TestControlPanel::otherButtonsOnThePanelDoNothing_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::MouseButton>("button");

    // Covers controls, the bare areas between them and a label, each with both buttons.
    for (const char *control : {"pRed", "btmNext", "imgHide", "imgExit", "pColor", "pMain", "LbHeader2"}) {
        QTest::addRow("right on %s", control) << control << Qt::RightButton;
        QTest::addRow("middle on %s", control) << control << Qt::MiddleButton;
    }
}

void TestControlPanel::otherButtonsOnThePanelDoNothing()
{
    QFETCH(QString, control);
    QFETCH(Qt::MouseButton, button);

    // On the background the right button steps the colour. Here black, a visible panel and no
    // marks show that the panel swallows such clicks and does not pass them on to the window
    // beneath.
    clickOn(control, button);
    QCOMPARE(m_window->backgroundColor(), black);
    QVERIFY(m_window->panel()->isVisible());
    QVERIFY(markedSwatches().isEmpty());
}

void TestControlPanel::hover_data()
{
    QTest::addColumn<QString>("over");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QStringList>("highlighted");

    // Each row starts with the Black swatch highlighted.
    const QStringList kept{"puBlack"};
    const QStringList none;
    QTest::newRow("swatch row resets") << "pColor" << QPoint(2, 2) << none;
    QTest::newRow("panel resets") << "pMain" << QPoint(5, 60) << none;
    // Column 92 is bare strip: the logo ends at 84 and the first frame begins at 99.
    QTest::newRow("command strip resets") << "panelMenu" << QPoint(92, 20) << none;
    QTest::newRow("background resets") << "Form1" << QPoint(1, 1) << none;
    // Column 0 is the frame's ring, as the swatch begins at column 2. Rings, labels and the logo
    // neither set a highlight nor clear one.
    QTest::newRow("frame ring keeps it") << "puBlack" << QPoint(0, 30) << kept;
    QTest::newRow("another frame's ring keeps it") << "puExit" << QPoint(1, 1) << kept;
    QTest::newRow("label keeps it") << "LbHeader1" << QPoint(10, 5) << kept;
    QTest::newRow("logo keeps it") << "imgAbout" << QPoint(10, 10) << kept;
    QTest::newRow("previous picture") << "imgPreviousColor" << QPoint(5, 5) << QStringList{"puPrevious"};
    QTest::newRow("next picture") << "btmNext" << QPoint(5, 5) << QStringList{"puNext"};
    QTest::newRow("show/hide picture") << "imgHide" << QPoint(5, 5) << QStringList{"puShowhide"};
    QTest::newRow("exit picture") << "imgExit" << QPoint(5, 5) << QStringList{"puExit"};
    QTest::newRow("white swatch") << "pWhite" << QPoint(5, 5) << QStringList{"puWhite"};
    // Close to the far corner of the 70 by 66 swatch, so the whole face answers and not just its
    // middle.
    QTest::newRow("custom swatch") << "pCustom" << QPoint(60, 60) << QStringList{"puCustom"};
}

void TestControlPanel::hover()
{
    QFETCH(QString, over);
    QFETCH(QPoint, at);
    QFETCH(QStringList, highlighted);

    moveOver(QStringLiteral("pBlack"), {30, 30});
    // Makes sure of the starting state, since a row that expects the highlight to stay means
    // nothing unless there was one.
    QCOMPARE(highlightedFrames(), QStringList{"puBlack"});
    moveOver(over, at);
    QCOMPARE(highlightedFrames(), highlighted);
}

void TestControlPanel::onlyOneFrameIsEverHighlighted()
{
    const QStringList path = {"btmNext", "imgHide", "imgExit", "pCustom", "pBlue", "imgPreviousColor", "pBlack"};
    for (const QString &name : path) {
        moveOver(name, {4, 4});
        // Entering a control has to clear the frame before it; without that the count would grow
        // along the path.
        QCOMPARE(highlightedFrames().size(), 1);
    }
    // Hiding the panel does not reset the frames; moving over the background does.
    QTest::keyClick(m_window, Qt::Key_Return);
    // Black is where the path ended, and its frame keeps the colour while the panel is hidden.
    QCOMPARE(highlightedFrames(), QStringList{"puBlack"});
    moveOver(QStringLiteral("Form1"), {2, 2});
    QVERIFY(highlightedFrames().isEmpty());
}

void TestControlPanel::pressedControlKeepsItsHighlightWhileDragging()
{
    QWindow *window = m_window->windowHandle();
    const QPoint red = onScreen(QStringLiteral("pRed"));
    const QPoint row = onScreen(QStringLiteral("pColor"), {2, 2});
    QTest::mousePress(window, Qt::LeftButton, {}, red);
    // Dragged across a handled area, the pressed swatch still gets the moves.
    QTest::mouseMove(window, row);
    // Without a held button this point clears the highlight, so a kept one shows that the moves
    // still go to the pressed swatch.
    QCOMPARE(highlightedFrames(), QStringList{"puRed"});
    QTest::mouseRelease(window, Qt::LeftButton, {}, row);
    // The release fell outside the swatch, so the press has selected nothing.
    QCOMPARE(m_window->backgroundColor(), black);

    // A press on the background resets the frames however the pointer moves.
    QTest::mouseMove(window, red);
    QTest::mousePress(window, Qt::LeftButton, {}, {2, 2});
    QTest::mouseMove(window, red);
    QVERIFY(highlightedFrames().isEmpty());
    QTest::mouseRelease(window, Qt::LeftButton, {}, red);
}

void TestControlPanel::hoverWhileAButtonIsHeld_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("pressOn");
    QTest::addColumn<QString>("moveOver");
    QTest::addColumn<QStringList>("highlighted");

    // Only the left button keeps the pointer for the control it pressed.
    QTest::newRow("left from the background, over White") << Qt::LeftButton << "Form1" << "pWhite" << QStringList();
    QTest::newRow("left from Red, over Exit") << Qt::LeftButton << "pRed" << "imgExit" << QStringList{"puRed"};
    QTest::newRow("right from the background, over White") << Qt::RightButton << "Form1" << "pWhite"
                                                            << QStringList{"puWhite"};
    QTest::newRow("right from Red, over Exit") << Qt::RightButton << "pRed" << "imgExit" << QStringList{"puExit"};
    QTest::newRow("right from Red, over the swatch row") << Qt::RightButton << "pRed" << "pColor" << QStringList();
    // With the right button hovering works as if nothing were held, and a label leaves the
    // highlight as it was; so Red stays, though nothing holds the pointer for it.
    QTest::newRow("right from Red, over a label") << Qt::RightButton << "pRed" << "LbHeader1" << QStringList{"puRed"};
    QTest::newRow("middle from Next, over Custom") << Qt::MiddleButton << "btmNext" << "pCustom"
                                                    << QStringList{"puCustom"};
    QTest::newRow("middle from Next, over the background") << Qt::MiddleButton << "btmNext" << "Form1" << QStringList();
}

void TestControlPanel::hoverWhileAButtonIsHeld()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, pressOn);
    QFETCH(QString, moveOver);
    QFETCH(QStringList, highlighted);

    QWindow *window = m_window->windowHandle();
    const QPoint from = onScreen(pressOn, {5, 5});
    const QPoint to = onScreen(moveOver, {5, 5});
    // Highlights the control about to be pressed, if it has a frame, so that rows expecting it to
    // stay or to go both start from a lit one.
    QTest::mouseMove(window, from);
    QTest::mousePress(window, button, {}, from);
    QTest::mouseMove(window, to);
    QCOMPARE(highlightedFrames(), highlighted);
    // Lets the button go again, so that the next row does not begin with one held.
    QTest::mouseRelease(window, button, {}, to);
}

// A reset copies the custom swatch's colour of that moment into its frame; setting the swatch's
// colour alone does not touch the frame. The frame therefore goes from black to the old colour,
// stays there through the change, and turns magenta at the second reset.
void TestControlPanel::customFrameRestsInTheCustomColourReadAtReset()
{
    auto *frame = child<ColorPanel>(QStringLiteral("puCustom"));
    QCOMPARE(frame->color(), black); // as laid out, until the first reset
    QCOMPARE(m_window->panel()->swatch(5)->color(), custom);
    moveOver(QStringLiteral("pColor"), {2, 2});
    QCOMPARE(frame->color(), custom);

    m_window->panel()->setCustomSwatchColor(magenta);
    QCOMPARE(frame->color(), custom); // kept until the next reset
    moveOver(QStringLiteral("pMain"), {5, 60});
    QCOMPARE(frame->color(), magenta);

    // The fixed frames rest in their swatch colours, the command frames in the strip colour.
    QCOMPARE(child<ColorPanel>(QStringLiteral("puWhite"))->color(), white);
    QCOMPARE(child<ColorPanel>(QStringLiteral("puBlue"))->color(), blue);
    QCOMPARE(child<ColorPanel>(QStringLiteral("puNext"))->color(), ControlPanel::StripColor);
    QCOMPARE(child<ColorPanel>(QStringLiteral("panelMenu"))->color(), ControlPanel::StripColor);
}

void TestControlPanel::marksFollowStepsAndSelections()
{
    // The window starts on black, yet no swatch is marked until a colour has been selected or
    // stepped to.
    QVERIFY(markedSwatches().isEmpty());
    clickOn(QStringLiteral("pRed"));
    QCOMPARE(markedSwatches(), QStringList{"pRed"});
    QTest::keyClick(m_window, Qt::Key_Right);
    QCOMPARE(markedSwatches(), QStringList{"pGreen"});
    QTest::keyClick(m_window, Qt::Key_Left);
    QTest::keyClick(m_window, Qt::Key_Left);
    QTest::keyClick(m_window, Qt::Key_Left);
    // Three steps back from Green: Red, White, Black.
    QCOMPARE(markedSwatches(), QStringList{"pBlack"});
    QTest::keyClick(m_window, Qt::Key_Left);
    // Stepping back from the first colour wraps to the last; the right click below steps forward
    // over the same seam, to Black.
    QCOMPARE(markedSwatches(), QStringList{"pCustom"});
    clickOn(QStringLiteral("Form1"), Qt::RightButton);
    QCOMPARE(markedSwatches(), QStringList{"pBlack"});
}

void TestControlPanel::markChangesOnlyWeightAndUnderline()
{
    Swatch *swatch = m_window->panel()->swatch(3);
    QFont font = swatch->font();
    // Gives the swatch a font unlike its usual one, so that marking which set up a fresh font,
    // instead of changing the current one, would lose the italics.
    font.setItalic(true);
    swatch->setFont(font);

    m_window->panel()->markSwatchForIndex(3);
    QVERIFY(swatch->isMarked());
    QVERIFY(swatch->font().italic());
    QCOMPARE(swatch->font().pixelSize(), font.pixelSize());
    m_window->panel()->clearSwatchMarks();
    QVERIFY(!swatch->font().bold());
    QVERIFY(!swatch->font().underline());
    // The whole font is compared, to catch changes other than weight and underline that marking
    // might leave behind.
    QCOMPARE(swatch->font(), font);

    // A position outside the sequence leaves all unmarked.
    m_window->panel()->markSwatchForIndex(6);
    // The colours take positions 0 to 5, so 6 is the first one outside.
    QVERIFY(markedSwatches().isEmpty());
}

void TestControlPanel::toolTips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("logo") << "imgAbout" << "Brivanto on the Web";
    QTest::newRow("previous") << "imgPreviousColor" << "Left Arrow Key or Left Click - Select Previous Color From List";
    QTest::newRow("next") << "btmNext" << "Right Arrow Key or Right Click - Select Next Color From List";
    QTest::newRow("show/hide") << "imgHide" << "Enter Key or Middle Mouse Button - Show or hide this panel";
    QTest::newRow("exit") << "imgExit" << "Escape Key - Exit The Program";
    QTest::newRow("black") << "pBlack" << "Black Screen";
    QTest::newRow("white") << "pWhite" << "White Screen";
    QTest::newRow("red") << "pRed" << "Red Screen";
    QTest::newRow("green") << "pGreen" << "Green Screen";
    QTest::newRow("blue") << "pBlue" << "Blue Screen";
    QTest::newRow("custom") << "pCustom" << "Custom Color Screen(double click to change color)";
    // Frames, bare areas, labels and the window have no text of their own. The empty string is the
    // expected value, and the test then leaves out the timings.
    for (const char *silent : {"pMain", "pColor", "panelMenu", "puRed", "puExit", "LbHeader1", "LbHeader2", "Form1"})
        QTest::addRow("none on %s", silent) << silent << QString();
}

void TestControlPanel::toolTips()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    QWidget *widget = child(name);
    QCOMPARE(widget->toolTip(), text);
    if (text.isEmpty())
        return;
    QCOMPARE(widget->toolTipDuration(), 2500);
    // Asked of the widget's own style with the widget passed in, since the delay can differ from
    // one widget to another.
    QCOMPARE(widget->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, widget), 500);
}

void TestControlPanel::toolTipShowsAfterRestAndHides()
{
    m_window->activateWindow();
    // Qt normally shows tool tips only for widgets in the active window, so hovering before this
    // could wait in vain.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    moveOver(QStringLiteral("pRed"), {10, 10});
    // Well above the 500 ms delay, to allow for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
    QCOMPARE(QToolTip::text(), QStringLiteral("Red Screen"));

    // Moving on to another tooltip control while one shows switches at once.
    moveOver(QStringLiteral("pGreen"), {10, 10});
    // The limit lies below the 500 ms wake-up delay on purpose: a tool tip that waited out the
    // full delay again would come too late.
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), QStringLiteral("Green Screen"), 400);

    // The tip stays for 2500 ms and the pointer does not move, so it has to go by its own timer
    // within this time.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 6000);
}

void TestControlPanel::handPointerAndAccessibleNames()
{
    for (const char *name : {"imgAbout", "imgPreviousColor", "btmNext", "imgHide", "imgExit"}) {
        QWidget *widget = child(QLatin1String(name));
        QCOMPARE(widget->cursor().shape(), Qt::PointingHandCursor);
        // The command pictures show no readable text to assistive tools, so their tool tip serves
        // as the name; swatches go by their caption instead.
        QCOMPARE(widget->accessibleName(), widget->toolTip());
    }
    for (int i = 0; i < ControlPanel::SwatchCount; ++i) {
        Swatch *swatch = m_window->panel()->swatch(i);
        QCOMPARE(swatch->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(swatch->accessibleName(), swatch->caption());
    }
    // The hand belongs to the controls alone; set on the panel, it would be passed down to labels
    // and bare areas too.
    QCOMPARE(child(QStringLiteral("pMain"))->cursor().shape(), Qt::ArrowCursor);
}

Screenshot TestControlPanel::panelUnder(const QPalette &palette) const
{
    // The theme is there before the window, as at start on a themed desktop.
    const QPalette usual = QApplication::palette();
    // Set for the whole application, so it must be put back before returning, or later tests would
    // run under this theme. The picture is taken before that, while the window still has the given
    // colours.
    QApplication::setPalette(palette);
    // A second window beside m_window, gone when the function returns; the image is a copy and
    // outlives it.
    ScreenWindow window;
    window.showOnWholeScreen();
    const Screenshot image(window.panel()->grab().toImage());
    QApplication::setPalette(usual);
    return image;
}

void TestControlPanel::textsOnFixedColoursUnderThemes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("darkText");

    // The panel and the swatches keep their colours on every theme, so their
    // texts keep the usual theme's black and white.
    const struct
    {
        const char *name;
        bool darkText;
    } texts[] = {{"LbHeader1", true}, {"LbHeader2", true}, {"pWhite", true}, {"pBlack", false},
                 {"pRed", false},     {"pGreen", false},   {"pBlue", false}, {"pCustom", false}};
    // Eight texts under two themes make 16 rows, and the expected shade is the same under both.
    for (const bool dark : {false, true}) {
        for (const auto &text : texts)
            QTest::addRow("%s theme, %s", dark ? "dark" : "usual", text.name) << dark << text.name << text.darkText;
    }
}

void TestControlPanel::textsOnFixedColoursUnderThemes()
{
    QFETCH(bool, dark);
    QFETCH(QString, name);
    QFETCH(bool, darkText);

    const Screenshot panel = panelUnder(dark ? darkPalette() : QApplication::palette());
    QWidget *widget = child(name);
    // The place comes from m_window's panel and the pixels from the one panelUnder() drew. That
    // works because both windows fill the same screen and so lay out their panels alike.
    const QRect area(widget->mapTo(m_window->panel(), QPoint(0, 0)), widget->size());
    // The text's core pixels: near black on the grey panel and the white
    // swatch, near white on the others (no swatch colour comes close).
    if (darkText)
        QVERIFY2(panel.darkest(area) < 60, "no dark text");
    else
        QVERIFY2(panel.lightest(area) > 220, "no light text");
}

void TestControlPanel::bevelEdgesUnderThemes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("name");

    for (const bool dark : {false, true}) {
        for (const char *name : {"pMain", "panelMenu"})
            QTest::addRow("%s theme, %s", dark ? "dark" : "usual", name) << dark << name;
    }
}

void TestControlPanel::bevelEdgesUnderThemes()
{
    QFETCH(bool, dark);
    QFETCH(QString, name);

    const Screenshot panel = panelUnder(dark ? darkPalette() : QApplication::palette());
    QWidget *widget = child(name);
    // right() and bottom() of a QRect are the last pixels inside it, so the points below lie on
    // the edge lines themselves. The top right and bottom left corners, where light meets shadow,
    // are not among them.
    const QRect box(widget->mapTo(m_window->panel(), QPoint(0, 0)), widget->size());
    // Raised: light along the top and left, shadow along the bottom and right.
    for (const QPoint &point : {box.topLeft(), QPoint(box.center().x(), box.top()), QPoint(box.left(), box.center().y())})
        QCOMPARE(panel.colorAt(point), ColorPanel::BevelHighlight);
    for (const QPoint &point :
         {box.bottomRight(), QPoint(box.center().x(), box.bottom()), QPoint(box.right(), box.center().y())})
        QCOMPARE(panel.colorAt(point), ColorPanel::BevelShadow);
}

// On a screen too small for it the panel is drawn smaller; every control
// still sits inside its parent, takes clicks and shows its hover ring.
void TestControlPanel::shrunkPanelActsAsDesigned()
{
    // The designed panel is 739 by 239. With 8 pixels kept free on each side, 640 by 300 leaves
    // 624 by 284: the height would do, but the width forces a scale of about 0.84 or less.
    m_window->resize(640, 300);
    ControlPanel *panel = m_window->panel();
    QVERIFY(panel->layoutScale() < 1);
    QVERIFY(m_window->rect().adjusted(8, 8, -8, -8).contains(panel->geometry()));
    for (QWidget *widget : panel->findChildren<QWidget *>()) {
        // A child that is a window of its own has its geometry in screen coordinates, which cannot
        // be compared with its parent's rectangle.
        if (!widget->isWindow())
            QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()), qPrintable(widget->objectName()));
    }
    // The frames stay apart, and each ring shows around its control.
    for (int i = 0; i < frameNames.size(); ++i) {
        QWidget *frame = child(frameNames[i]);
        // Starts after i, so each pair is compared once and no frame with itself.
        for (int j = i + 1; j < frameNames.size(); ++j) {
            QWidget *other = child(frameNames[j]);
            // Geometries are relative to the parent, so only frames in the same row can be
            // compared: command frames with command frames, colour frames with colour frames.
            if (other->parentWidget() == frame->parentWidget())
                QVERIFY2(!frame->geometry().intersects(other->geometry()), qPrintable(frameNames[i] + frameNames[j]));
        }
        auto *control = frame->findChild<PanelControl *>();
        // Leaves at least one column of ring on both sides. right() is the control's last column,
        // so in a frame 74 wide it may reach 72, with column 73 still showing.
        QVERIFY(control->x() >= 1 && control->geometry().right() <= frame->width() - 2);
    }

    // The order matters, as the two stepping controls go on from the colour before them: Green,
    // forward to Blue, back to Green. The swatches after them select their colour from anywhere.
    const struct
    {
        const char *control;
        QColor color;
        const char *frame;
    } steps[] = {{"pGreen", green, "puGreen"}, {"btmNext", blue, "puNext"},    {"imgPreviousColor", green, "puPrevious"},
                 {"pBlack", black, "puBlack"}, {"pCustom", custom, "puCustom"}, {"pWhite", white, "puWhite"}};
    for (const auto &step : steps) {
        const QString name = QLatin1String(step.control);
        moveOver(name, {3, 3});
        // Checked before the click, so the highlight comes from hovering alone.
        QCOMPARE(highlightedFrames(), QStringList{QLatin1String(step.frame)});
        clickOn(name);
        QCOMPARE(m_window->backgroundColor(), step.color);
    }
    clickOn(QStringLiteral("imgHide"));
    QVERIFY(!panel->isVisible());

    // Back on a large screen it is the designed panel again.
    m_window->resize(1920, 1080);
    // The panel is still hidden at this point, so its layout has to follow the window's size even
    // when it is not shown.
    QCOMPARE(panel->layoutScale(), 1.0);
    QCOMPARE(panel->size(), ControlPanel::FaceSize);
}

QTEST_MAIN(TestControlPanel)
#include "tst_controlpanel.moc"
