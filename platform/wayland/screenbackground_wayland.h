#pragma once

#include "screenbackground.h"

#include <QHash>
#include <QPointF>
#include <QList>
#include <QPointer>
#include <QRgb>

struct wl_buffer;
struct wl_compositor;
struct wl_display;
struct wl_event_queue;
struct wl_pointer;
struct wl_seat;
struct wl_shm;
struct wl_subcompositor;
struct wl_subsurface;
struct wl_surface;
struct wp_viewport;
struct wp_viewporter;
struct wp_single_pixel_buffer_manager_v1;

// Passed by colorSurfaceCreated() to slots connected directly.
Q_DECLARE_OPAQUE_POINTER(wl_surface *)

// On Wayland the compositor fills the background: a surface of its own below
// the window's shows a tiny buffer of the colour, scaled to the whole window
// with wp_viewporter, and the window's own surface holds a tiny transparent
// buffer, so the toolkit never paints the window and keeps no full-screen
// buffer. Widgets shown through it become windows of their own above it
// (subsurfaces of the window), and a colour change is one tiny buffer.
class WaylandBackground : public ScreenBackground
{
    Q_OBJECT

public:
    // Null where this was not seen whole and exact (Qt 6.5 to 6.7, other
    // compositors than wlroots', GNOME Shell 43 and 48 and KWin 6.3 and
    // their successors) or the compositor cannot scale a buffer or take damage in
    // its coordinates; the caller then paints. Must run before the window has its native window.
    static WaylandBackground *attachTo(QWidget *window, const QColor &color);
    ~WaylandBackground() override;

    void setColor(const QColor &color) override;
    // Makes `widget` a window of its own above the background, kept in the
    // window's font and palette.
    void showThrough(QWidget *widget) override;
    QWindow *surfaceWindow() const override;
    QMargins paddingToWholePixels(const QRect &area) const override;

    // The surface that shows the colour (a subsurface of surfaceWindow()'s),
    // once it exists; it gets its first buffer right after
    // colorSurfaceCreated(), so a description of its colours can be set
    // from a slot connected directly.
    wl_surface *colorSurface() const { return m_colorSurface; }
    // The windows of the widgets shown through it; windowAboveCreated()
    // tells of each new one before it is shown.
    QList<QWindow *> windowsAbove() const;
    // From the program's own seat and pointer.
    void seatHasPointer(wl_seat *seat, bool has);
    void pointerEntered(wl_surface *surface, const QPointF &at);

signals:
    void colorSurfaceCreated(wl_surface *surface);
    void windowAboveCreated(QWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WaylandBackground(QWidget *window, wl_display *display, wl_event_queue *queue, const QColor &color, bool kwin5);

    void showFirstFrame();
    void createColorSurface();
    void destroyColorSurface();
    void updateSize();
    void commitWindow();
    wl_surface *windowSurface() const;
    wl_buffer *bufferFor(QRgb pixel);
    void followPointer();
    // Makes the window above that takes the keyboard the active one while it
    // shows, and the window itself again once none does.
    void followKeyboard();

    QWidget *m_window = nullptr;
    QList<QPointer<QWidget>> m_above;
    wl_display *m_display = nullptr;
    // Every object here lives on this queue, so none of the toolkit's
    // dispatching touches them.
    wl_event_queue *m_queue = nullptr;
    wl_compositor *m_compositor = nullptr;
    wl_subcompositor *m_subcompositor = nullptr;
    wl_shm *m_shm = nullptr;
    wp_viewporter *m_viewporter = nullptr;
    wp_single_pixel_buffer_manager_v1 *m_singlePixel = nullptr;
    QColor m_color;
    // KWin 5.27, shown the colour its own way.
    bool m_kwin5 = false;
    bool m_shown = false;
    wl_seat *m_seat = nullptr;
    wl_pointer *m_pointer = nullptr;
    // The surface the pointer last entered, and where.
    wl_surface *m_entered = nullptr;
    QPointF m_enteredAt;
    // The window's surface as last seen: the toolkit makes a new one when the
    // window is shown again.
    wl_surface *m_parent = nullptr;
    // Made here only where the toolkit gives the window none of its own.
    wp_viewport *m_windowViewport = nullptr;
    bool m_toolkitViewport = false;
    wl_surface *m_colorSurface = nullptr;
    wl_subsurface *m_colorSubsurface = nullptr;
    wp_viewport *m_colorViewport = nullptr;
    wl_buffer *m_transparent = nullptr;
    // The window surface's buffer scale m_transparent was made for.
    int m_transparentScale = 1;
    // One buffer a colour, never written again once made, so one still in
    // the compositor's hands can be shown again at once.
    QHash<QRgb, wl_buffer *> m_buffers;
};
