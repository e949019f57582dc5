/*
 * Turns raw mouse events into clicked, doubleClicked and hovered. A left press arms the control
 * and records its time, place and running number; the release then decides whether it was a click.
 * A second press that matches the record goes to mouseDoubleClickEvent(), the same handler the
 * toolkit's own double clicks reach. The running number comes from a filter on the application,
 * which sees a press at its window before the control does.
 */
#include "panelcontrol.h"

#include "tooltippassthrough.h"
#include "tooltipstyle.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>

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
    if (isSecondPress(*event)) {
        mouseDoubleClickEvent(event);
        return;
    }
    m_pressed = true;
    m_firstPressKept = true;
    m_firstPressTime = event->timestamp();
    m_firstPressPosition = event->globalPosition().toPoint();
    m_firstPressNumber = PressCounter::count;
}

bool PanelControl::isSecondPress(const QMouseEvent &event) const
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    // If the first press was number 7, the second must be number 8; a right click in between takes
    // 8, and the next left press, number 9, starts a new pair.
    return m_firstPressKept && PressCounter::count == m_firstPressNumber + 1
           && event.timestamp() - m_firstPressTime < quint64(hints->mouseDoubleClickInterval())
           && (event.globalPosition().toPoint() - m_firstPressPosition).manhattanLength()
                  <= hints->mouseDoubleClickDistance();
}

void PanelControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

void PanelControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The release that follows belongs to the double click, not to a new click.
    m_pressed = false;
    // Forgetting the first press makes a quick third press start a new pair instead of a second
    // double click.
    m_firstPressKept = false;
    emit doubleClicked();
}

void PanelControl::mouseMoveEvent(QMouseEvent *event)
{
    emit hovered();
    event->accept();
}
