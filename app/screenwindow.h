#pragma once

#include "bindings.h"
#include "colorsequence.h"

#include <QColor>
#include <QWidget>

class ControlPanel;
class CustomColorChooser;
class PointerRest;
class QScreen;
class QTimer;
class QTouchEvent;
class QUrl;
class ScreenBackground;
class TouchGestures;

// The one window: frameless over the whole monitor, its background the current
// test colour, the control panel centred on it.
class ScreenWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ScreenWindow(QWidget *parent = nullptr);

    // Covers the whole of the window's screen, with or without a window manager.
    void showOnWholeScreen();

    QColor backgroundColor() const { return m_color; }
    const brivanto::ColorSequence &sequence() const { return m_sequence; }
    ControlPanel *panel() const { return m_panel; }
    CustomColorChooser *chooser() const { return m_chooser; }

public slots:
    void selectNextColor();
    void selectPreviousColor();
    void selectSwatch(int position);
    void chooseCustomColor();
    void togglePanel();
    void terminate();
    // Another start asked for this window: to the front, on the monitor
    // under the pointer where that is known, its colour and panel as they
    // are. `token` is the activation token that start was given.
    void comeForward(const QByteArray &token);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // None: where the background is the compositor's, nothing is painted here.
    QPaintEngine *paintEngine() const override { return nullptr; }
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void run(Command command);
    bool touchEvent(QTouchEvent *event);
    void openPage(const QUrl &page);
    void apply(const brivanto::ColorSequence::Outcome &outcome);
    void showColor(const QColor &color);
    void centrePanel();
    void followScreen(QScreen *screen);
    void coverScreen();
    void keepCovering();
    void coverAgainIfOff();

    brivanto::ColorSequence m_sequence;
    QColor m_color = Qt::black;
    // Every frame painted whole, where the toolkit does not keep what an
    // earlier frame drew. Before the panel: adding it sends this window events.
    bool m_repaintWhole = false;
    bool m_repaintingWhole = false;
    ControlPanel *m_panel = nullptr;
    CustomColorChooser *m_chooser = nullptr;
    QScreen *m_screen = nullptr;
    ScreenBackground *m_background = nullptr;
    // Waits for the window's place to settle before asking again.
    QTimer *m_settle = nullptr;
    TouchGestures *m_touch = nullptr;
    PointerRest *m_pointerRest = nullptr;
    // A geometry other than the monitor's that the window was asked out of
    // once already.
    QRect m_leftGeometry;
};
