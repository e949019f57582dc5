#include "screenbackground_wayland.h"

#include "single-pixel-buffer-v1-client-protocol.h"
#include "viewporter-client-protocol.h"
#include "registry_wayland.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>
#include <QtMath>
#include <qpa/qwindowsysteminterface.h>

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

// The colour buffer is uniform and only its middle is shown (the viewport's
// source), so a compositor's linear filter at any scale samples the colour
// alone and never what lies past the buffer's edge. Every new buffer is
// damaged whole in buffer coordinates: damage in surface coordinates is
// mapped through the viewport onto the source alone, and Mutter, which keeps
// one texture for buffers of one size and uploads only what is damaged, then
// kept the first colour in the texels around the source, and its filter
// blended them in (white read 808080 at the screen's edges, a band 1/8 of
// the screen wide). A single-pixel buffer (wp_single_pixel_buffer_manager_v1)
// has no middle: exact on sway 1.12, but at 1.25 and 1.5 sway 1.10 showed
// what lies below at its edge (a white screen's corner read the desktop's
// 3f3f3f).
constexpr int BufferSide = 8;
constexpr int SourceInset = 2;
// A custom colour per choice: enough for a session, then the unused go.
constexpr int KeptBuffers = 16;

wl_buffer *uniformBuffer(wl_shm *shm, std::uint32_t format, std::uint32_t pixel, int side = BufferSide)
{
    const int stride = side * 4;
    const int size = stride * side;
    const int fd = memfd_create("brivanto-background", MFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    wl_buffer *buffer = nullptr;
    if (ftruncate(fd, size) == 0) {
        void *data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (data != MAP_FAILED) {
            std::fill_n(static_cast<std::uint32_t *>(data), side * side, pixel);
            munmap(data, size);
            wl_shm_pool *pool = wl_shm_create_pool(shm, fd, size);
            buffer = wl_shm_pool_create_buffer(pool, 0, side, side, stride, format);
            wl_shm_pool_destroy(pool);
        }
    }
    close(fd);
    return buffer;
}

void pointerEnter(void *data, wl_pointer *, std::uint32_t, wl_surface *surface, wl_fixed_t x, wl_fixed_t y)
{
    static_cast<WaylandBackground *>(data)->pointerEntered(surface, QPointF(wl_fixed_to_double(x), wl_fixed_to_double(y)));
}

const wl_pointer_listener pointerListener = {
    pointerEnter,
    [](void *, wl_pointer *, std::uint32_t, wl_surface *) {},
    [](void *, wl_pointer *, std::uint32_t, wl_fixed_t, wl_fixed_t) {},
    [](void *, wl_pointer *, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {},
    [](void *, wl_pointer *, std::uint32_t, std::uint32_t, wl_fixed_t) {},
};

// A pointer exists only while the seat has one: asking for it before is a
// protocol error (wlroots 0.18).
void seatCapabilities(void *data, wl_seat *seat, std::uint32_t capabilities)
{
    static_cast<WaylandBackground *>(data)->seatHasPointer(seat, capabilities & WL_SEAT_CAPABILITY_POINTER);
}

const wl_seat_listener seatListener = {seatCapabilities, nullptr};

// Qt makes a wp_viewport of its own for every window from 6.5 where the
// viewporter is offered, and from 6.8 only where fractional scaling is too;
// a second one on the same surface is a protocol error.
bool toolkitMakesViewports(wl_display *display, wl_event_queue *queue)
{
    const QVersionNumber qt = QLibraryInfo::version();
    if (qt < QVersionNumber(6, 5))
        return false;
    return qt < QVersionNumber(6, 8) || WaylandRegistry::offers(display, queue, "wp_fractional_scale_manager_v1");
}

void damageWhole(wl_surface *surface)
{
    if (wl_proxy_get_version(reinterpret_cast<wl_proxy *>(surface)) >= WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION)
        wl_surface_damage_buffer(surface, 0, 0, INT32_MAX, INT32_MAX);
    else
        wl_surface_damage(surface, 0, 0, INT32_MAX, INT32_MAX);
}

// KWin 5.27, where the fill is shown its own way (see createColorSurface()
// and bufferFor()); KWin 6.3 is the first to offer the colour manager.
bool isKwin5(const QSet<QByteArray> &offered)
{
    return offered.contains("org_kde_plasma_shell") && !offered.contains("wp_color_manager_v1");
}

// Where the compositor's fill was seen whole and exact, every pixel outside
// the panel at every scale it offers: the wlroots compositors (sway 1.7,
// 1.10, 1.12, at 1, 1.25, 1.5 and 2), which offer their screencopy; with Qt
// 6.8 and later GNOME Shell 48 and KWin 6.3 (the first of theirs to offer
// the colour manager; at 1, 1.25, 1.5 and 2) and Weston 14 and 16, told by
// the capture of their own (integer scales alone; 1 and 2, managing colour
// or not); with Qt 6.4 GNOME Shell 43 (at 1, 1.25, 1.5 and 2), told by the
// shell's own global and the fractional scaling it does not offer clients
// yet, which later shells do (GNOME 48, with which Qt 6.4 was not seen).
// Not KWin 5.27 with Qt 6.4, though shown its own way (see isKwin5()) every
// pixel was exact at 1, 1.25, 1.5 and 2, the panel as painted and peak
// memory flat (31.2 MB at 1920x1080, 31.3 at 3840x2160): a button pressed
// over the colour with the panel hidden gave the resting pointer back (the
// toolkit set the arrow again right after the release), which the painted
// window does not. Weston with Qt 6.4 was not seen.
bool fillSeenExact(const QSet<QByteArray> &offered)
{
    // Test hook, for the tests only: 0 keeps the fill off, so the painted
    // window can be compared with it; 1 puts it on where it was not seen.
    bool hooked = false;
    const int hook = qEnvironmentVariableIntValue("BRIVANTO_WAYLAND_FILL", &hooked);
    if (hooked)
        return hook == 1;
    if (offered.contains("zwlr_screencopy_manager_v1"))
        return true;
    if (QLibraryInfo::version() < QVersionNumber(6, 5))
        return offered.contains("gtk_shell1") && !offered.contains("wp_fractional_scale_manager_v1");
    if (QLibraryInfo::version() < QVersionNumber(6, 8))
        return false;
    if (offered.contains("weston_capture_v1"))
        return true;
    const bool gnomeOrKwin = offered.contains("gtk_shell1") || offered.contains("org_kde_plasma_shell");
    return gnomeOrKwin && offered.contains("wp_color_manager_v1");
}

// Whether a widget shown above holds controls that take the keyboard, as the
// chooser's dialog does and the panel does not.
bool takesKeyboard(const QWidget *widget)
{
    const QList<QWidget *> children = widget->findChildren<QWidget *>();
    return std::any_of(children.cbegin(), children.cend(),
                       [](const QWidget *child) { return child->focusPolicy() & Qt::TabFocus; });
}

} // namespace

WaylandBackground *WaylandBackground::attachTo(QWidget *window, const QColor &color)
{
    // Seen whole with Qt 6.4, 6.8 and 6.11 (sway 1.7, 1.10, 1.12); 6.5 to
    // 6.7 were not seen, and the window paints there as before.
    const QVersionNumber qt = QLibraryInfo::version();
    if (qt >= QVersionNumber(6, 5) && qt < QVersionNumber(6, 8))
        return nullptr;
    wl_display *display = WaylandRegistry::display();
    if (!display)
        return nullptr;
    wl_event_queue *queue = wl_display_create_queue(display);
    // All the questions from one listing: each listing is a round trip at start.
    const QSet<QByteArray> offered = WaylandRegistry::offered(display, queue);
    if (!fillSeenExact(offered)) {
        wl_event_queue_destroy(queue);
        return nullptr;
    }
    auto *background = new WaylandBackground(window, display, queue, color, isKwin5(offered));
    if (!background->m_compositor || !background->m_subcompositor || !background->m_shm
        || !background->m_viewporter
        || wl_compositor_get_version(background->m_compositor) < WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION) {
        delete background;
        return nullptr;
    }
    return background;
}

WaylandBackground::WaylandBackground(QWidget *window, wl_display *display, wl_event_queue *queue, const QColor &color,
                                     bool kwin5)
    : ScreenBackground(window)
    , m_window(window)
    , m_display(display)
    , m_queue(queue)
    , m_color(color)
    , m_kwin5(kwin5)
{
    m_compositor = static_cast<wl_compositor *>(
        WaylandRegistry::bind(display, queue, &wl_compositor_interface, WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION));
    m_subcompositor =
        static_cast<wl_subcompositor *>(WaylandRegistry::bind(display, queue, &wl_subcompositor_interface, 1));
    m_shm = static_cast<wl_shm *>(WaylandRegistry::bind(display, queue, &wl_shm_interface, 1));
    m_viewporter = static_cast<wp_viewporter *>(WaylandRegistry::bind(display, queue, &wp_viewporter_interface, 1));
    m_singlePixel = static_cast<wp_single_pixel_buffer_manager_v1 *>(
        WaylandRegistry::bind(display, queue, &wp_single_pixel_buffer_manager_v1_interface, 1));
    m_toolkitViewport = toolkitMakesViewports(display, queue);
    m_seat = static_cast<wl_seat *>(
        WaylandRegistry::bind(display, queue, &wl_seat_interface, 1, &seatListener, this));
    if (!m_compositor || !m_subcompositor || !m_shm || !m_viewporter)
        return;
    // The toolkit never paints the window: nothing of it is drawn there, and
    // without alpha it would call the whole surface opaque, which lets a
    // compositor skip the colour below it.
    window->setAttribute(Qt::WA_PaintOnScreen);
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->installEventFilter(this);
    // Taken off while the window is still up: sway 1.7 otherwise at times
    // left the colour on screen for seconds after the program had gone.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (!m_colorSurface)
            return;
        wl_surface_attach(m_colorSurface, nullptr, 0, 0);
        wl_surface_commit(m_colorSurface);
        wl_display_roundtrip_queue(m_display, m_queue);
    });
}

WaylandBackground::~WaylandBackground()
{
    destroyColorSurface();
    for (wl_buffer *buffer : std::as_const(m_buffers))
        wl_buffer_destroy(buffer);
    if (m_transparent)
        wl_buffer_destroy(m_transparent);
    if (m_pointer)
        wl_pointer_destroy(m_pointer);
    if (m_seat)
        wl_seat_destroy(m_seat);
    if (m_singlePixel)
        wp_single_pixel_buffer_manager_v1_destroy(m_singlePixel);
    if (m_viewporter)
        wp_viewporter_destroy(m_viewporter);
    if (m_shm)
        wl_shm_destroy(m_shm);
    if (m_subcompositor)
        wl_subcompositor_destroy(m_subcompositor);
    if (m_compositor)
        wl_compositor_destroy(m_compositor);
    wl_event_queue_destroy(m_queue);
}

QWindow *WaylandBackground::surfaceWindow() const
{
    // The colour's surface is a subsurface of this window's.
    return m_window->windowHandle();
}

QMargins WaylandBackground::paddingToWholePixels(const QRect &area) const
{
    // A subsurface's place is whole logical pixels and the toolkit's buffer
    // is its size times the scale, rounded: at 1.5 a 739 wide panel would be
    // stretched by the compositor and blurred. The fractional scale comes in
    // 120ths, so every `step` logical pixels is a whole number of device ones.
    const int scale = qRound(m_window->devicePixelRatioF() * 120);
    const int step = scale > 0 ? 120 / std::gcd(scale, 120) : 1;
    const auto down = [step](int v) { return v - ((v % step) + step) % step; };
    const auto up = [down, step](int v) { return down(v + step - 1); };
    return QMargins(area.left() - down(area.left()), area.top() - down(area.top()),
                    up(area.left() + area.width()) - (area.left() + area.width()),
                    up(area.top() + area.height()) - (area.top() + area.height()));
}

void WaylandBackground::setColor(const QColor &color)
{
    m_color = color;
    if (!m_colorSurface)
        return;
    // Releases and surface events, read by the toolkit's thread, wait here.
    wl_display_dispatch_queue_pending(m_display, m_queue);
    wl_surface_attach(m_colorSurface, bufferFor(color.rgb()), 0, 0);
    damageWhole(m_colorSurface);
    wl_surface_commit(m_colorSurface);
    wl_display_flush(m_display);
}

void WaylandBackground::showThrough(QWidget *widget)
{
    m_above.append(widget);
    widget->installEventFilter(this);
    const bool hidden = widget->isHidden();
    widget->setAttribute(Qt::WA_WindowPropagation);
    // Clear where it paints nothing, such as the panel's padding to whole
    // device pixels: Qt 6.11 leaves black there otherwise.
    widget->setAttribute(Qt::WA_TranslucentBackground);
    // The program ends with the screen window, whatever is shown above it.
    widget->setAttribute(Qt::WA_QuitOnClose, false);
    const QPoint at = widget->pos();
    widget->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_window->winId();
    widget->winId();
    // A child window of the screen window: Qt makes it a subsurface.
    widget->windowHandle()->setParent(m_window->windowHandle());
    widget->windowHandle()->installEventFilter(this);
    emit windowAboveCreated(widget->windowHandle());
    widget->move(at);
    if (!hidden)
        widget->show();
}

QList<QWindow *> WaylandBackground::windowsAbove() const
{
    QList<QWindow *> windows;
    for (const QPointer<QWidget> &widget : m_above) {
        if (widget && widget->windowHandle())
            windows.append(widget->windowHandle());
    }
    return windows;
}

bool WaylandBackground::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Leave && watched->isWindowType())
        followPointer();
    if (watched == m_window) {
        if (type == QEvent::WinIdChange || type == QEvent::Show) {
            if (QWindow *handle = m_window->windowHandle())
                handle->installEventFilter(this);
        } else if (type == QEvent::Resize) {
            updateSize();
        }
    } else if (watched == m_window->windowHandle() && type == QEvent::FocusIn) {
        // The toolkit makes this window the active one again once it is
        // handed the activation; queued, as that comes after this event.
        QMetaObject::invokeMethod(this, &WaylandBackground::followKeyboard, Qt::QueuedConnection);
    } else if (watched == m_window->windowHandle() && type == QEvent::Expose) {
        if (!m_shown && m_window->windowHandle()->isExposed()) {
            // The widgets above first, so the first frame shown is the
            // finished picture; at once, as whatever waits for the first
            // frame looks for it after this expose.
            for (const QPointer<QWidget> &widget : std::as_const(m_above)) {
                if (widget && widget->isVisible())
                    widget->repaint();
            }
            showFirstFrame();
        } else if (m_window->windowHandle()->isExposed()) {
            // The toolkit asks the window to repaint when a subsurface moved:
            // the move takes effect with the window's next commit.
            if (windowSurface() != m_parent)
                createColorSurface();
            commitWindow();
        }
    } else if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move) {
        // A window above that is shown, hidden or moved changes the window's
        // own state, which only its commit applies.
        QMetaObject::invokeMethod(this, &WaylandBackground::commitWindow, Qt::QueuedConnection);
        // At once: whoever hides a window above gives the focus back next.
        if (type != QEvent::Move && !watched->isWindowType())
            followKeyboard();
    }
    return QObject::eventFilter(watched, event);
}

void WaylandBackground::followPointer()
{
    // Between the window and one above it the pointer only leaves one
    // surface and enters the other: no move over the second, where one
    // surface would have had one, and the hover frames follow moves. Qt 6.4
    // does not even report that enter, so where the pointer went is read
    // from a pointer of this program's own. Coming onto a window from
    // elsewhere, or a window appearing under it, stays without a move, as
    // everywhere. Queued: the enter that follows the leave is read by then.
    if (!m_pointer)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_entered = nullptr;
            wl_display_dispatch_queue_pending(m_display, m_queue);
            QList<QWindow *> windows{m_window->windowHandle()};
            for (const QPointer<QWidget> &widget : std::as_const(m_above)) {
                if (widget && widget->isVisible())
                    windows.append(widget->windowHandle());
            }
            for (QWindow *window : std::as_const(windows)) {
                if (m_entered && WaylandRegistry::surface(window) == m_entered) {
                    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
                        window, m_enteredAt, window->mapToGlobal(m_enteredAt), Qt::NoButton, Qt::NoButton,
                        QEvent::MouseMove, QGuiApplication::keyboardModifiers());
                    return;
                }
            }
        },
        Qt::QueuedConnection);
}

void WaylandBackground::followKeyboard()
{
    // The compositor gives the keyboard to the window's own surface, never to
    // a subsurface, and the toolkit makes only a top-level window active:
    // a window above never was, so its controls never had the focus (no
    // focus frame, no focus for a screen reader, Tab moving nothing to be
    // seen). The window passes its keys on to the window above that is made
    // active here while it shows.
    if (QGuiApplication::focusWindow() != m_window->windowHandle())
        return;
    QWidget *active = m_window;
    for (const QPointer<QWidget> &widget : std::as_const(m_above)) {
        if (widget && widget->isVisible() && takesKeyboard(widget))
            active = widget;
    }
    if (QApplication::activeWindow() == active)
        return;
    // Deprecated since Qt 6.5 for activateWindow(), which asks the
    // compositor, and a compositor activates no subsurface.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(active);
    QT_WARNING_POP
}

void WaylandBackground::seatHasPointer(wl_seat *seat, bool has)
{
    if (has && !m_pointer) {
        m_pointer = wl_seat_get_pointer(seat);
        wl_pointer_add_listener(m_pointer, &pointerListener, this);
    } else if (!has && m_pointer) {
        wl_pointer_destroy(m_pointer);
        m_pointer = nullptr;
    }
}

void WaylandBackground::pointerEntered(wl_surface *surface, const QPointF &at)
{
    m_entered = surface;
    m_enteredAt = at;
}

void WaylandBackground::showFirstFrame()
{
    if (m_shown || !windowSurface())
        return;
    m_shown = true;
    createColorSurface();
    commitWindow();
}

void WaylandBackground::createColorSurface()
{
    destroyColorSurface();
    m_parent = windowSurface();
    if (!m_parent)
        return;
    m_colorSurface = wl_compositor_create_surface(m_compositor);
    m_colorSubsurface = wl_subcompositor_get_subsurface(m_subcompositor, m_colorSurface, m_parent);
    wl_subsurface_place_below(m_colorSubsurface, m_parent);
    wl_subsurface_set_position(m_colorSubsurface, 0, 0);
    wl_subsurface_set_desync(m_colorSubsurface);
    // Input goes to the window above it, whose surface covers the same area.
    wl_region *none = wl_compositor_create_region(m_compositor);
    wl_surface_set_input_region(m_colorSurface, none);
    wl_region_destroy(none);
    m_colorViewport = wp_viewporter_get_viewport(m_viewporter, m_colorSurface);
    // From texel middle to texel middle: a linear filter at the source's
    // edge then reads the edge texel alone, never the one outside. Weston
    // 14 uploads only the damage it maps back from the surface, the source,
    // and kept the first colour outside it (white read 404040 in a corner).
    // KWin 5.27 likewise, but rounds what it maps to whole texels: the
    // source's first half texel, from 2.5, became 3, and the texel shown
    // there kept the previous colour (a band along the top and the left
    // half a shown texel wide). The whole buffer has no half texels; its
    // edges showed exact at 1, 1.25, 1.5 and 2.
    const double inset = m_kwin5 ? 0 : SourceInset + 0.5;
    const double side = BufferSide - 2 * inset;
    wp_viewport_set_source(m_colorViewport, wl_fixed_from_double(inset), wl_fixed_from_double(inset),
                           wl_fixed_from_double(side), wl_fixed_from_double(side));
    if (!m_toolkitViewport && !m_windowViewport)
        m_windowViewport = wp_viewporter_get_viewport(m_viewporter, m_parent);
    emit colorSurfaceCreated(m_colorSurface);
    updateSize();
    setColor(m_color);
}

void WaylandBackground::destroyColorSurface()
{
    if (m_colorViewport)
        wp_viewport_destroy(m_colorViewport);
    if (m_colorSubsurface)
        wl_subsurface_destroy(m_colorSubsurface);
    if (m_colorSurface)
        wl_surface_destroy(m_colorSurface);
    // The old window surface took its viewport with it.
    if (m_windowViewport && windowSurface() != m_parent) {
        wp_viewport_destroy(m_windowViewport);
        m_windowViewport = nullptr;
    }
    m_colorViewport = nullptr;
    m_colorSubsurface = nullptr;
    m_colorSurface = nullptr;
}

void WaylandBackground::updateSize()
{
    if (!m_colorSurface || m_window->width() <= 0 || m_window->height() <= 0)
        return;
    wp_viewport_set_destination(m_colorViewport, m_window->width(), m_window->height());
    wl_surface_commit(m_colorSurface);
    commitWindow();
}

void WaylandBackground::commitWindow()
{
    wl_surface *surface = windowSurface();
    if (!m_shown || !surface || surface != m_parent)
        return;
    // Set right before the commit: the toolkit commits this surface too.
    if (m_windowViewport && m_window->width() > 0 && m_window->height() > 0)
        wp_viewport_set_destination(m_windowViewport, m_window->width(), m_window->height());
    // Without a viewport of its own the toolkit gives the window's surface
    // the output's whole scale, and a buffer must be a multiple of it: over
    // a single pixel at 2 Weston 14 never showed the window.
    const int scale = m_toolkitViewport ? 1 : std::max(1, qCeil(m_window->devicePixelRatioF()));
    if (m_transparent && scale != m_transparentScale) {
        wl_buffer_destroy(m_transparent);
        m_transparent = nullptr;
    }
    if (!m_transparent) {
        // A clear single pixel where offered: sway 1.10 and 1.12 then no
        // longer blend a scaled buffer over the whole screen at every frame
        // (a switch at 3840x2160 took 21 ms, now 8, on sway 1.12's software
        // renderer). Its edges cannot show, as it shows nothing.
        m_transparent = m_singlePixel && scale == 1
                            ? wp_single_pixel_buffer_manager_v1_create_u32_rgba_buffer(m_singlePixel, 0, 0, 0, 0)
                            : uniformBuffer(m_shm, WL_SHM_FORMAT_ARGB8888, 0, std::lcm(BufferSide, scale));
        m_transparentScale = scale;
    }
    wl_surface_attach(surface, m_transparent, 0, 0);
    damageWhole(surface);
    wl_surface_commit(surface);
    wl_display_flush(m_display);
}

wl_surface *WaylandBackground::windowSurface() const
{
    return WaylandRegistry::surface(m_window->windowHandle());
}

wl_buffer *WaylandBackground::bufferFor(QRgb pixel)
{
    pixel |= 0xff000000;
    if (wl_buffer *buffer = m_buffers.value(pixel))
        return buffer;
    if (m_buffers.size() >= KeptBuffers) {
        for (wl_buffer *buffer : std::as_const(m_buffers))
            wl_buffer_destroy(buffer);
        m_buffers.clear();
    }
    // With alpha for KWin 5.27: over a colour without, it never showed a
    // window above that came after the colour's surface (the chooser, at
    // times the panel); the alpha is whole, so the colour is the same.
    wl_buffer *buffer = uniformBuffer(m_shm, m_kwin5 ? WL_SHM_FORMAT_ARGB8888 : WL_SHM_FORMAT_XRGB8888, pixel);
    if (buffer)
        m_buffers.insert(pixel, buffer);
    return buffer;
}
