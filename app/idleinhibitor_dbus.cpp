#include "idleinhibitor_freedesktop.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>

#include <optional>

namespace {

// An inhibition the desktop grants with a cookie and takes back with it.
// Asked without waiting: a slow desktop must not hold up a key press.
class BusInhibition : public IdleInhibitor
{
public:
    BusInhibition(const QDBusConnection &bus, const QDBusMessage &request, const QString &releaseMethod)
        : m_bus(bus)
        , m_request(request)
        , m_releaseMethod(releaseMethod)
    {
        m_request.setAutoStartService(false);
    }

    void inhibit() override
    {
        m_wanted = true;
        if (m_asking || m_cookie)
            return;
        m_asking = true;
        auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(m_request), &m_context);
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
        QDBusMessage call = QDBusMessage::createMethodCall(m_request.service(), m_request.path(), m_request.interface(),
                                                           m_releaseMethod);
        call << *m_cookie;
        call.setAutoStartService(false);
        m_bus.send(call);
        m_cookie.reset();
    }

    QDBusConnection m_bus;
    QDBusMessage m_request;
    QString m_releaseMethod;
    // Owns the pending call, so a reply after the end finds nobody.
    QObject m_context;
    std::optional<uint> m_cookie;
    bool m_asking = false;
    bool m_wanted = false;
};

} // namespace

std::unique_ptr<IdleInhibitor> FreedesktopIdleInhibitors::sessionBus()
{
    // Without a bus the address is one that cannot connect: nothing is
    // started and nothing asked.
    const QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusConnectionInterface *daemon = bus.isConnected() ? bus.interface() : nullptr;
    // GNOME (its settings daemon hands it on to the session manager, as GNOME
    // Shell does with the Wayland inhibitors of its clients), Plasma (the
    // screen locker hands it on to power management), Xfce, MATE, Cinnamon,
    // LXQt. Each drops the inhibitions of a program that leaves the bus.
    const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
    if (!daemon || !daemon->isServiceRegistered(service).value())
        return nullptr;
    QDBusMessage request =
        QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/ScreenSaver"), service, QStringLiteral("Inhibit"));
    request << QGuiApplication::desktopFileName() << QStringLiteral("Showing a test colour");
    return std::make_unique<BusInhibition>(bus, request, QStringLiteral("UnInhibit"));
}
