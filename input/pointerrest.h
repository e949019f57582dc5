#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class QMouseEvent;
class QTimer;
class QWidget;
class QWindow;

// Nothing but the test colour on the screen: the pointer over a window's
// background goes once it has rested, and comes back with the next movement,
// as video players do. Keys, buttons, the wheel and touches never bring it
// back; a touch takes it away at once. Widgets with a pointer of their own
// (the panel's) keep theirs, rested or not.
class PointerRest : public QObject
{
    Q_OBJECT

public:
    // As long as video players wait by default: long enough not to flicker
    // while the hand pauses, short enough to be gone before the eye settles.
    static constexpr int RestMs = 1000;

    // Watches the movements over `window`, a top-level widget, for as long as it lives.
    explicit PointerRest(QWidget *window);

    // While held (the colour chooser open) the pointer is never hidden.
    void setHeld(bool held);
    bool isHidden() const { return m_hidden; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void windowVisibilityChanged(bool visible);

private:
    void show();
    // Where it rests over the colour alone.
    void hide();
    // At once, wherever.
    void blank();
    void moved(QWindow *window, const QMouseEvent &move);
    // The pointer found over `window` without a movement.
    void settle(QWindow *window);
    void crossed(QWidget *widget, bool entered);
    void shownAbove(QWindow *shown);
    void restorePointer();
    QPoint pointerPosition() const;

    QWidget *m_window = nullptr;
    QTimer *m_rest = nullptr;
    // The window the pointer was last seen over; none when unknown.
    QPointer<QWindow> m_over;
    QPointF m_lastPosition;
    bool m_moved = false;
    bool m_hidden = false;
    bool m_held = false;
    // Hidden for the whole application, not on the window alone.
    bool m_wholeApplication = false;
};
