/*
 * Asks the X server for a window's frame thickness and converts it to logical pixels, falling back
 * to Qt's own margins whenever a step yields nothing usable.
 */
#include "windowframe.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// Owns a malloc'd xcb reply; null is fine, but a copy would free it twice.
template<typename Reply>
struct Freed
{
    Reply *reply;
    ~Freed() { std::free(reply); }
};

} // namespace

namespace WindowFrame {

QMargins margins(QWindow *window)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // Without a handle, winId() below would create the native window as a side effect.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection() || !window->handle())
        return window->frameMargins();
    xcb_connection_t *connection = x11->connection();
    static const char name[] = "_NET_FRAME_EXTENTS";
    const Freed<xcb_intern_atom_reply_t> atom{
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr)};
    if (!atom.reply || !atom.reply->atom)
        return window->frameMargins();
    const Freed<xcb_get_property_reply_t> property{xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, xcb_window_t(window->winId()), atom.reply->atom, XCB_ATOM_CARDINAL, 0, 4),
        nullptr)};
    // Four 32-bit values make 16 bytes; an absent property reports format 0.
    if (!property.reply || property.reply->format != 32 || xcb_get_property_value_length(property.reply) != 16)
        return window->frameMargins();
    // Left, right, top, bottom, in device pixels.
    const auto *extents = static_cast<const std::uint32_t *>(xcb_get_property_value(property.reply));
    const qreal ratio = window->devicePixelRatio();
    // QMargins takes left, top, right, bottom, so extents 2, 4, 56, 6 at ratio 2 give 1, 28, 2, 3.
    return QMargins(qRound(extents[0] / ratio), qRound(extents[2] / ratio), qRound(extents[1] / ratio),
                    qRound(extents[3] / ratio));
}

} // namespace WindowFrame
