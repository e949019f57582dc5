#pragma once

#include <QWidget>

// Common behaviour of the swatches and command pictures: a left press and a
// release inside the control make a click; the second press of a quick pair
// is a double click and gives no further click (from touch, only when two
// taps really make one, whatever the toolkit says, and once the finger
// lifts); any movement over the control (or, while pressed, anywhere)
// reports a hover.
class PanelControl : public QWidget
{
    Q_OBJECT

public:
    explicit PanelControl(QWidget *parent = nullptr);

    void setToolTipText(const QString &text);

signals:
    void clicked();
    void doubleClicked();
    void hovered();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    static bool fromTouch(const QMouseEvent &event);
    // The second of a pair with this control's last press, with at most
    // `pressesSinceFirst` presses counted at the windows since that one.
    bool isSecondPress(const QMouseEvent &event, quint64 pressesSinceFirst) const;
    void beginPress(const QMouseEvent &event);
    void secondPress(const QMouseEvent &event);

    bool m_pressed = false;
    bool m_doubleTapLifting = false;
    // The first press of a possible double click. Qt 6.11 makes no double
    // click of two clicks whose press and release share a timestamp, as
    // remote-control and automation tools send them; the pair is told here.
    bool m_firstPressKept = false;
    quint64 m_firstPressTime = 0;
    QPoint m_firstPressPosition;
    // Which press of the application's that was, counted at its windows:
    // a press anywhere in between (another button, another place) ends the pair.
    quint64 m_firstPressNumber = 0;
};
