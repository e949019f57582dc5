#pragma once

#include <QColor>
#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;
class QWindow;

// The screen window's background, filled by the display server itself
// instead of painted: the X server on X11 (screenbackground_x11), the
// compositor on Wayland (screenbackground_wayland). A colour change is then
// a few small requests instead of a full-screen repaint, and memory does not
// grow with the screen. Where neither can, attachTo() declines and the
// window paints its background itself.
class ScreenBackground : public QObject
{
    Q_OBJECT

public:
    // Null where the window must paint its own background.
    static ScreenBackground *attachTo(QWidget *window, const QColor &color);

    virtual void setColor(const QColor &color) = 0;
    // `widget`, a child of the window, shows above the background while it
    // is shown.
    virtual void showThrough(QWidget *widget) = 0;
    // The window whose surface shows the colour; null where that is no
    // toolkit window (the X11 child window).
    virtual QWindow *surfaceWindow() const = 0;
    // The padding around `area` (logical, in the window) that makes a window
    // of its own there whole device pixels in size and place.
    virtual QMargins paddingToWholePixels(const QRect &area) const
    {
        Q_UNUSED(area);
        return {};
    }

protected:
    explicit ScreenBackground(QObject *parent)
        : QObject(parent)
    {
    }
};
