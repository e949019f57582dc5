#include "screenwindow.h"

#include "bindings.h"
#include "controlpanel.h"
#include "customcolorchooser.h"
#include "hoverfollowspointer.h"
#include "monitorchoice.h"
#include "nativewayland.h"
#include "outputcolors.h"
#include "panelfit.h"
#include "pointerrest.h"
#include "screenawake.h"
#include "screenbackground.h"
#include "singleinstance.h"
#include "touchgestures.h"
#include "webpages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QTouchEvent>
#include <QUrl>
#include <QVersionNumber>
#include <QWindow>

using brivanto::ColorSequence;

namespace {

QColor toQColor(brivanto::Rgb rgb)
{
    return QColor::fromRgb(QRgb(rgb));
}

brivanto::Rgb toRgb(const QColor &color)
{
    return brivanto::Rgb(color.rgb() & 0xFFFFFF);
}

} // namespace

ScreenWindow::ScreenWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_panel(new ControlPanel(this))
    , m_chooser(new CustomColorChooser(this))
    , m_settle(new QTimer(this))
    , m_touch(new TouchGestures(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Brivanto"));
    setWindowIcon(QIcon(QStringLiteral(":/brivanto/com.brivanto.Brivanto.png")));
    // Everything visible is painted here; the toolkit need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    new HoverFollowsPointer(this);
    // After the hover frames' filter, so that this one sees every move first.
    m_pointerRest = new PointerRest(this);
    // A touchscreen has no right or middle button: gestures stand in for them.
    setAttribute(Qt::WA_AcceptTouchEvents);
    connect(m_touch, &TouchGestures::commandRecognised, this, &ScreenWindow::run);

    // A window manager moving the window to another monitor can resize it
    // before it moves it, and the step between lies mostly on the old
    // monitor: asking for that one then would undo the move.
    m_settle->setSingleShot(true);
    m_settle->setInterval(250);
    connect(m_settle, &QTimer::timeout, this, &ScreenWindow::coverAgainIfOff);

    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPixelSize(11);
    setFont(font);

    const ColorSequence::Outcome start = m_sequence.initial();
    m_color = toQColor(start.color);
    m_panel->setCustomSwatchColor(toQColor(m_sequence.customColor()));
    m_panel->setCurrentSwatch(start.index);
    // A Wayland compositor neither places a dialog nor gives it the keyboard
    // over a full-screen window; inside the window both are the program's.
    m_chooser->setEmbedded(NativeWayland::isActive());

    // Qt 6.11's Wayland backing store can hand out a buffer that still holds
    // a frame from several colours ago, and paints only what changed into it:
    // seen with 6.11.2 on sway 1.12, never with 6.4.2 or 6.8.2 (6.9 and 6.10
    // not tried, so included).
    m_repaintWhole = QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
                     && QLibraryInfo::version() >= QVersionNumber(6, 9);

    // The display server fills the background; only the panel and the
    // embedded chooser are painted.
    m_background = ScreenBackground::attachTo(this, m_color);
    if (m_background) {
        m_repaintWhole = false;
        m_background->showThrough(m_panel);
        connect(m_chooser, &CustomColorChooser::shieldCreated, this, [this](QWidget *shield) {
            // The colour shows around the dialog.
            shield->setAttribute(Qt::WA_TranslucentBackground);
            m_background->showThrough(shield);
        });
    }
    // The panel keeps the usual arrow, and its controls their hand, while
    // the pointer is hidden over the colour around it. A panel of its own
    // window has that anyway, and Qt 6.4 on Wayland would hand a pointer
    // set there to the window below whenever the panel is shown.
    if (!m_panel->isWindow())
        m_panel->setCursor(Qt::ArrowCursor);
    // The desktop's idle rules wait while the colour is shown alone.
    new ScreenAwake(this, m_panel);

    connect(m_panel, &ControlPanel::previousColorRequested, this, &ScreenWindow::selectPreviousColor);
    connect(m_panel, &ControlPanel::nextColorRequested, this, &ScreenWindow::selectNextColor);
    connect(m_panel, &ControlPanel::toggleRequested, this, &ScreenWindow::togglePanel);
    connect(m_panel, &ControlPanel::exitRequested, this, &ScreenWindow::terminate);
    connect(m_panel, &ControlPanel::productPageRequested, this, [this] { openPage(WebPages::productPage()); });
    connect(m_panel, &ControlPanel::swatchClicked, this, &ScreenWindow::selectSwatch);
    connect(m_panel, &ControlPanel::customColorChangeRequested, this, &ScreenWindow::chooseCustomColor);
}

void ScreenWindow::showOnWholeScreen()
{
    // The monitor the user started it from, which is the one they mean to
    // test; it need not be the primary one.
    if (QScreen *start = MonitorChoice::startScreen())
        setScreen(start);
    // Without a window manager the full-screen state is only a hint that
    // nobody acts on, so the geometry is set as well.
    coverScreen();
    // The test colours in the screen's own primaries where the desktop
    // manages colour; asked before the first frame, from which a compositor
    // may take it.
    if (NativeWayland::isActive())
        winId();
    OutputColors::attachTo(windowHandle(), m_background);
    if (!NativeWayland::showFullScreenWhereTheCompositorWants(this))
        showFullScreen();
    followScreen(windowHandle()->screen());
    connect(windowHandle(), &QWindow::screenChanged, this, &ScreenWindow::followScreen, Qt::UniqueConnection);
    activateWindow();
}

void ScreenWindow::followScreen(QScreen *screen)
{
    // A screen that holds other monitors is the whole desktop: the window
    // moves on to the monitor inside it, and comes back here from there.
    QScreen *monitor = screen ? MonitorChoice::monitorFor(screen, geometry()) : nullptr;
    if (monitor && monitor != screen) {
        windowHandle()->setScreen(monitor);
        return;
    }
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    if (!m_screen)
        return;
    connect(m_screen, &QScreen::geometryChanged, this, &ScreenWindow::coverScreen);
    m_panel->updatePictureScale();
    centrePanel();
    coverScreen();
}

void ScreenWindow::coverScreen()
{
    if (QScreen *s = screen())
        setGeometry(s->geometry());
}

void ScreenWindow::keepCovering()
{
    if (isVisible())
        m_settle->start();
}

void ScreenWindow::coverAgainIfOff()
{
    // Moved or resized off its monitor's rectangle while staying on it (a
    // window manager that does not keep it full screen, a desktop without
    // one): it asks for the whole monitor again, once. A window manager that
    // puts it back to the same place has the last word.
    if (!isVisible() || !m_screen)
        return;
    const QRect now = geometry();
    if (now == m_screen->geometry()) {
        m_leftGeometry = QRect();
        return;
    }
    if (now == m_leftGeometry)
        return;
    m_leftGeometry = now;
    coverScreen();
}

void ScreenWindow::selectNextColor()
{
    apply(m_sequence.selectNextColor());
}

void ScreenWindow::selectPreviousColor()
{
    apply(m_sequence.selectPreviousColor());
}

void ScreenWindow::selectSwatch(int position)
{
    apply(m_sequence.select(position));
}

void ScreenWindow::chooseCustomColor()
{
    // The user picks a colour with the pointer: it stays everywhere meanwhile.
    m_pointerRest->setHeld(true);
    const QColor chosen = m_chooser->choose(toQColor(m_sequence.customColor()));
    m_pointerRest->setHeld(false);
    m_sequence.setCustomColor(toRgb(chosen));
    showColor(chosen);
    m_panel->setCustomSwatchColor(chosen);
}

void ScreenWindow::apply(const ColorSequence::Outcome &outcome)
{
    showColor(toQColor(outcome.color));
    m_panel->markSwatchForIndex(outcome.markedSwatch);
    m_panel->setCurrentSwatch(outcome.index);
}

void ScreenWindow::showColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    if (m_background) {
        m_background->setColor(color);
        return;
    }
    // Only the background changes; the panel keeps its pixels.
    QRegion background(rect());
    if (m_panel->isVisible())
        background -= m_panel->geometry();
    update(background);
}

void ScreenWindow::togglePanel()
{
    m_panel->setVisible(!m_panel->isVisible());
}

void ScreenWindow::terminate()
{
    // Leaves the event loop once the current event is done; no close events.
    QCoreApplication::exit(0);
}

void ScreenWindow::comeForward(const QByteArray &token)
{
    // The user is where the pointer is: a start from a launcher on another
    // monitor means that one. On Wayland the compositor chooses.
    QScreen *target = MonitorChoice::startScreen();
    if (target && target != m_screen) {
        windowHandle()->setScreen(target);
        setGeometry(target->geometry());
    }
    if (isMinimized())
        showFullScreen();
    SingleInstance::bringForward(this, token);
    // An open colour chooser stays over the window it belongs to.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isWindow() && modal != this) {
        modal->raise();
        modal->activateWindow();
    }
}

bool ScreenWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        // A compositor gives the keyboard to this window alone, also while
        // the chooser shows in a window of its own above it.
        if (QWidget *shield = m_chooser->shield(); shield && shield->isWindow() && shield->isVisible()) {
            QCoreApplication::sendEvent(shield->windowHandle(), event);
            return true;
        }
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return touchEvent(static_cast<QTouchEvent *>(event));
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
        // A fractional Wayland scale arrives after the window's size.
        centrePanel();
        break;
#endif
    default:
        break;
    }
    // Painted whole, with what else is due, before the toolkit paints the
    // rest. repaint() and not update(): a request made while this one is
    // handled can come back as the next one, and so on at every frame.
    if (event->type() == QEvent::UpdateRequest && m_repaintWhole && !m_repaintingWhole) {
        m_repaintingWhole = true;
        repaint();
        m_repaintingWhole = false;
    }
    return QWidget::event(event);
}

void ScreenWindow::paintEvent(QPaintEvent *event)
{
    // On X11 the server fills the background; painting it here would only
    // fill the full-screen back buffer that is never shown.
    if (m_background)
        return;
    QPainter painter(this);
    painter.fillRect(event->rect(), m_color);
}

void ScreenWindow::moveEvent(QMoveEvent *)
{
    keepCovering();
}

void ScreenWindow::resizeEvent(QResizeEvent *)
{
    centrePanel();
    keepCovering();
}

void ScreenWindow::centrePanel()
{
    // Smaller than designed where the screen is too small for it.
    m_panel->setLayoutScale(PanelFit::forScreen(size(), devicePixelRatioF()).layoutScale);
    const QSize face = m_panel->faceSize();
    const QRect area(QPoint(width() / 2 - face.width() / 2, height() / 2 - face.height() / 2), face);
    const QMargins padding = m_background ? m_background->paddingToWholePixels(area) : QMargins();
    m_panel->setPadding(padding);
    m_panel->move(area.topLeft() - QPoint(padding.left(), padding.top()));
}

void ScreenWindow::run(Command command)
{
    switch (command) {
    case Command::NextColor:
        selectNextColor();
        break;
    case Command::PreviousColor:
        selectPreviousColor();
        break;
    case Command::Terminate:
        terminate();
        break;
    case Command::TogglePanel:
        togglePanel();
        break;
    case Command::OpenDocumentation:
        openPage(WebPages::documentationPage());
        break;
    case Command::None:
        break;
    }
}

void ScreenWindow::openPage(const QUrl &page)
{
    // The browser may then take the focus from this full-screen window.
    if (NativeWayland::toolkitAsksForTokens()) {
        NativeWayland::openInTurn(windowHandle(), [page] { WebPages::open(page); });
        return;
    }
    const QByteArray token = NativeWayland::activationToken(windowHandle());
    if (!token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token);
    WebPages::open(page);
    if (!token.isEmpty())
        qunsetenv("XDG_ACTIVATION_TOKEN");
}

void ScreenWindow::keyPressEvent(QKeyEvent *event)
{
    run(commandForKey(event->key()));
    // The key keeps its normal course (Alt+F4 still closes the window).
    QWidget::keyPressEvent(event);
}

void ScreenWindow::mousePressEvent(QMouseEvent *event)
{
    // A double click arrives as its own event; QWidget hands it here, so the
    // second press of a quick pair counts like any other.
    run(commandForBackgroundButton(event->button()));
}

bool ScreenWindow::touchEvent(QTouchEvent *event)
{
    if (event->type() == QEvent::TouchBegin) {
        // Touches on the panel's controls (or the chooser inside the window)
        // are left to the toolkit, which makes clicks of them.
        for (const QEventPoint &point : event->points()) {
            if (childAt(point.position().toPoint())) {
                event->ignore();
                return false;
            }
        }
        // As the mouse's move onto the background would.
        m_panel->resetHoverFrames();
    }
    if (m_touch->handle(event))
        return true;
    event->ignore();
    return false;
}

void ScreenWindow::mouseMoveEvent(QMouseEvent *)
{
    m_panel->resetHoverFrames();
}
