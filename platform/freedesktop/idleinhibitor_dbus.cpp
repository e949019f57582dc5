#include "idleinhibitor_dbus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QCoreApplication>
#include <QDBusPendingReply>
#include <QGuiApplication>

#include <optional>

namespace {

const QString Service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString Path = QStringLiteral("/org/freedesktop/ScreenSaver");

QDBusMessage screenSaverCall(const QString &method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Service, method);
    call.setAutoStartService(false);
    return call;
}

// Granted with a cookie and taken back with it. Asked without waiting: a
// slow desktop must not hold up a key press.
class ScreenSaverInhibition : public IdleInhibitor
{
public:
    explicit ScreenSaverInhibition(const QDBusConnection &bus)
        : m_bus(bus)
    {
    }

    void inhibit() override
    {
        m_wanted = true;
        if (m_asking || m_cookie)
            return;
        m_asking = true;
        QDBusMessage request = screenSaverCall(QStringLiteral("Inhibit"));
        //: Why the screen is kept awake, as the desktop may list it.
        request << QGuiApplication::desktopFileName()
                << QCoreApplication::translate("IdleInhibitor", "Showing a test colour");
        auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(request), &m_context);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_context, [this](QDBusPendingCallWatcher *call) {
            call->deleteLater();
            m_asking = false;
            const QDBusPendingReply<uint> reply = *call;
            // Refused: the desktop's rules apply, as they would without it.
            if (reply.isError())
                return;
            m_cookie = reply.value();
            if (!m_wanted)
                release();
        });
    }

    void uninhibit() override
    {
        m_wanted = false;
        if (m_cookie)
            release();
    }

private:
    void release()
    {
        QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
        call << *m_cookie;
        m_bus.send(call);
        m_cookie.reset();
    }

    QDBusConnection m_bus;
    // Owns the pending call, so a reply after the end finds nobody.
    QObject m_context;
    std::optional<uint> m_cookie;
    bool m_asking = false;
    bool m_wanted = false;
};

} // namespace

std::unique_ptr<IdleInhibitor> DBusIdleInhibitors::sessionBus()
{
    // Without a bus the address is one that cannot connect: nothing is
    // started and nothing asked.
    const QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusConnectionInterface *daemon = bus.isConnected() ? bus.interface() : nullptr;
    // GNOME's settings daemon takes it there and hands it on to the session
    // manager (GNOME Shell sends its Wayland clients' inhibitors there too);
    // Plasma's screen locker hands it on to power management; Xfce, MATE,
    // Cinnamon and LXQt take it as well. Each drops the inhibitions of a
    // program that leaves the bus.
    if (!daemon || !daemon->isServiceRegistered(Service).value())
        return nullptr;
    return std::make_unique<ScreenSaverInhibition>(bus);
}
