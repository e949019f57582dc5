#pragma once

#include "screenbackground.h"
#include "visualpixel_x11.h"

#include <QPointer>

#include <cstdint>

class QRect;
class QSize;
class QWidget;
struct xcb_connection_t;

// On X11, the screen window's background is a plain child window over it
// that the X server fills itself. A colour change is then two small requests
// instead of a full-screen repaint and copy, and the toolkit's back buffer
// never holds the background, so memory does not grow with the screen.
// Exposed parts are refilled by the server without a round trip. The child
// has an opening where the panel is, through which the window's own pixels
// show, and takes no input and selects no events, so the pointer and the
// keyboard meet the screen window as if the child were not there.
class X11Background : public ScreenBackground
{
    Q_OBJECT

public:
    // Null without the toolkit's X connection; the caller then paints.
    static X11Background *attachTo(QWidget *window, const QColor &color);

    void setColor(const QColor &color) override;
    // While `widget` is shown, the background leaves its area open.
    void showThrough(QWidget *widget) override;
    QWindow *surfaceWindow() const override { return nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    X11Background(QWidget *window, xcb_connection_t *connection, const QColor &color);

    void showFirstFrame();
    void createUnder(std::uint32_t parent);
    void updateShape();
    QSize nativeSize() const;
    QRect nativeOpening() const;
    std::uint32_t pixelFor(const QColor &color) const;

    QWidget *m_window = nullptr;
    QPointer<QWidget> m_opening;
    xcb_connection_t *m_connection = nullptr;
    QColor m_color;
    std::uint32_t m_parent = 0;
    std::uint32_t m_background = 0;
    bool m_shown = false;
    // Where the visual keeps red, green and blue in a pixel value.
    VisualMasks m_masks;
};
