#include "panelcontrol.h"

#include "tooltippassthrough.h"
#include "tooltipstyle.h"

#include <QGuiApplication>
#include <QInputDevice>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>

#include <utility>

namespace {

constexpr int ToolTipShownMs = 2500;

// Counts the presses that reach the application's windows, once each,
// whichever widget then takes them.
class PressCounter : public QObject
{
public:
    using QObject::QObject;
    static quint64 count;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A press passes through the filter for the window and again for the widget that gets it;
        // only the window's turn is counted.
        if (watched->isWindowType()
            && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
            ++count;
        return false;
    }
};

quint64 PressCounter::count = 0;

void countPresses()
{
    static QPointer<PressCounter> counter;
    // The QPointer clears itself when the application deletes the counter, so a later application
    // object gets a new one.
    if (counter || !qApp)
        return;
    counter = new PressCounter(qApp);
    qApp->installEventFilter(counter);
}

} // namespace

PanelControl::PanelControl(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_NoMousePropagation);
    countPresses();
}

void PanelControl::setToolTipText(const QString &text)
{
    setToolTip(text);
    setToolTipDuration(ToolTipShownMs);
    setStyle(TooltipStyle::instance());
    TooltipPassThrough::install();
    setAccessibleName(text);
}

void PanelControl::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Only this press itself since the first one.
    if (isSecondPress(*event, 1)) {
        secondPress(*event);
        return;
    }
    beginPress(*event);
}

void PanelControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (std::exchange(m_doubleTapLifting, false))
        emit doubleClicked();
    else if (click)
        emit clicked();
}

void PanelControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Qt 6.4 measures a touch's double tap from the press of whichever
    // finger came down last with its id, which is every tap: a tap where the
    // last one fell comes as a double click alone, however much later. Such
    // a pair is told here; the window saw this press and its double click.
    if (fromTouch(*event) && !isSecondPress(*event, 2)) {
        beginPress(*event);
        return;
    }
    secondPress(*event);
}

bool PanelControl::fromTouch(const QMouseEvent &event)
{
    return event.source() == Qt::MouseEventSynthesizedByQt
           || (event.device() && event.device()->type() == QInputDevice::DeviceType::TouchScreen);
}

bool PanelControl::isSecondPress(const QMouseEvent &event, quint64 pressesSinceFirst) const
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    const int distance = fromTouch(event) ? hints->touchDoubleTapDistance() : hints->mouseDoubleClickDistance();
    return m_firstPressKept && PressCounter::count - m_firstPressNumber <= pressesSinceFirst
           && event.timestamp() - m_firstPressTime < quint64(hints->mouseDoubleClickInterval())
           && (event.globalPosition().toPoint() - m_firstPressPosition).manhattanLength() <= distance;
}

void PanelControl::beginPress(const QMouseEvent &event)
{
    m_pressed = true;
    m_firstPressKept = true;
    m_firstPressTime = event.timestamp();
    m_firstPressPosition = event.globalPosition().toPoint();
    m_firstPressNumber = PressCounter::count;
}

void PanelControl::secondPress(const QMouseEvent &event)
{
    // The release that follows belongs to the double click, not to a new click.
    m_pressed = false;
    m_firstPressKept = false;
    // A window opened while a finger is down on X11 leaves Qt 6.4 holding
    // that touch: the next one after would be lost. The double tap acts as
    // the finger lifts.
    if (fromTouch(event))
        m_doubleTapLifting = true;
    else
        emit doubleClicked();
}

void PanelControl::mouseMoveEvent(QMouseEvent *event)
{
    emit hovered();
    event->accept();
}
