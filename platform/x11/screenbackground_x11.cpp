#include "screenbackground_x11.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QtMath>
#include <QWidget>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace {

const xcb_visualtype_t *findVisual(xcb_connection_t *connection, xcb_visualid_t id)
{
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem; xcb_screen_next(&screen)) {
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem; xcb_depth_next(&depth)) {
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual)) {
                if (visual.data->visual_id == id)
                    return visual.data;
            }
        }
    }
    return nullptr;
}

} // namespace

X11Background *X11Background::attachTo(QWidget *window, const QColor &color)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return nullptr;
    return new X11Background(window, x11->connection(), color);
}

X11Background::X11Background(QWidget *window, xcb_connection_t *connection, const QColor &color)
    : ScreenBackground(window)
    , m_window(window)
    , m_connection(connection)
    , m_color(color)
{
    window->installEventFilter(this);
    if (window->internalWinId())
        createUnder(std::uint32_t(window->internalWinId()));
}

void X11Background::setColor(const QColor &color)
{
    m_color = color;
    if (!m_background || !m_shown)
        return;
    const std::uint32_t pixel = pixelFor(color);
    xcb_change_window_attributes(m_connection, m_background, XCB_CW_BACK_PIXEL, &pixel);
    xcb_clear_area(m_connection, 0, m_background, 0, 0, 0, 0);
    // Out now: the panel's repaint that follows must not hold the colour back.
    xcb_flush(m_connection);
}

void X11Background::showThrough(QWidget *widget)
{
    m_opening = widget;
    widget->installEventFilter(this);
    updateShape();
}

void X11Background::showFirstFrame()
{
    m_shown = true;
    setColor(m_color);
}

bool X11Background::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_opening) {
        // Hide and Show arrive before the toolkit repaints the area, so the
        // opening closes before the panel's stale pixels could show and opens
        // onto the background colour until the panel is painted.
        if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move || type == QEvent::Resize)
            updateShape();
    } else if (watched == m_window->windowHandle() && type == QEvent::Expose && !m_shown) {
        // The first expose paints the panel. The colour follows once that is
        // done, so the first frame with it is the finished picture and the
        // program has nothing left to do from then on.
        QMetaObject::invokeMethod(this, &X11Background::showFirstFrame, Qt::QueuedConnection);
    } else if (watched == m_window && type == QEvent::WinIdChange) {
        // A new native window: the old background went with the old one.
        const auto parent = std::uint32_t(m_window->internalWinId());
        if (parent && parent != m_parent)
            createUnder(parent);
    } else if (watched == m_window && type == QEvent::Resize && m_background) {
        const QSize size = nativeSize();
        const std::uint32_t values[] = {std::uint32_t(size.width()), std::uint32_t(size.height())};
        xcb_configure_window(m_connection, m_background, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
        updateShape();
    }
    return QObject::eventFilter(watched, event);
}

void X11Background::createUnder(std::uint32_t parent)
{
    m_parent = parent;
    m_window->windowHandle()->installEventFilter(this);

    // The background shares the window's visual; its pixel values follow that.
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, parent), nullptr);
    if (attributes) {
        if (const xcb_visualtype_t *visual = findVisual(m_connection, attributes->visual)) {
            m_masks = {visual->red_mask, visual->green_mask, visual->blue_mask};
        }
        std::free(attributes);
    }

    // Before the first frame there is no background at all, and the server
    // leaves whatever the screen showed.
    m_background = xcb_generate_id(m_connection);
    const std::uint32_t pixel = pixelFor(m_color);
    const QSize size = nativeSize();
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_background, parent, 0, 0, std::uint16_t(size.width()),
                      std::uint16_t(size.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      m_shown ? XCB_CW_BACK_PIXEL : 0, &pixel);
    // No input region: the pointer meets the screen window right through it,
    // so a click needs no grab that crosses windows.
    xcb_shape_rectangles(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, m_background,
                         0, 0, 0, nullptr);
    updateShape();
    xcb_map_window(m_connection, m_background);
    xcb_flush(m_connection);
}

void X11Background::updateShape()
{
    if (!m_background)
        return;
    if (!m_opening || m_opening->isHidden()) {
        xcb_shape_mask(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, m_background, 0, 0, XCB_NONE);
    } else {
        // One request, so the server never shows a half-made opening.
        const QRegion shape = QRegion(QRect(QPoint(0, 0), nativeSize())) - nativeOpening();
        std::vector<xcb_rectangle_t> rectangles;
        for (const QRect &r : shape)
            rectangles.push_back({std::int16_t(r.x()), std::int16_t(r.y()), std::uint16_t(r.width()),
                                  std::uint16_t(r.height())});
        xcb_shape_rectangles(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED,
                             m_background, 0, 0, std::uint32_t(rectangles.size()), rectangles.data());
    }
    xcb_flush(m_connection);
}

QSize X11Background::nativeSize() const
{
    // X11 counts device pixels; the widget counts scaled ones. Rounding up
    // costs nothing: the server clips a child to its parent.
    const qreal ratio = m_window->devicePixelRatioF();
    return {qMax(1, qCeil(m_window->width() * ratio)), qMax(1, qCeil(m_window->height() * ratio))};
}

QRect X11Background::nativeOpening() const
{
    const QRect area(m_opening->mapTo(m_window, QPoint(0, 0)), m_opening->size());
    const qreal ratio = m_window->devicePixelRatioF();
    // Rounded inwards: at a fractional scale a pixel too few leaves part of
    // the panel's rim under the background, a pixel too many would show a
    // buffer nobody painted.
    const QPoint topLeft(qCeil(area.x() * ratio), qCeil(area.y() * ratio));
    const QPoint end(qFloor((area.x() + area.width()) * ratio), qFloor((area.y() + area.height()) * ratio));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

std::uint32_t X11Background::pixelFor(const QColor &color) const
{
    return visualPixel(color.red(), color.green(), color.blue(), m_masks);
}
