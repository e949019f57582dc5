#include "singleinstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QGuiApplication>
#include <QVariantMap>

namespace {

const QString Interface = QStringLiteral("org.freedesktop.Application");
// The keys of Activate's platform data that carry the launcher's token.
const QString WaylandTokenKey = QStringLiteral("activation-token");
const QString X11StartupKey = QStringLiteral("desktop-startup-id");

// Where a name's owner serves org.freedesktop.Application: the name with
// its dots as slashes (and dashes, which a path may not hold, as underscores).
QString objectPath(QString name)
{
    return u'/' + name.replace(u'.', u'/').replace(u'-', u'_');
}

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// What the first start serves on the bus.
class ApplicationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit ApplicationService(SingleInstance *instance)
        : QObject(instance)
        , m_instance(instance)
    {
    }

public slots:
    void Activate(const QVariantMap &platformData)
    {
        const QString key = onWayland() ? WaylandTokenKey : X11StartupKey;
        emit m_instance->activationRequested(platformData.value(key).toString().toUtf8());
    }

private:
    SingleInstance *m_instance = nullptr;
};

} // namespace

struct SingleInstance::Private
{
    QVariantMap platformData;
};

SingleInstance::SingleInstance()
    : d(std::make_unique<Private>())
{
    // Whichever the launcher gave; the first takes the one for its display.
    const QByteArray waylandToken = qgetenv("XDG_ACTIVATION_TOKEN");
    const QByteArray startupId = qgetenv("DESKTOP_STARTUP_ID");
    if (!waylandToken.isEmpty())
        d->platformData.insert(WaylandTokenKey, QString::fromUtf8(waylandToken));
    if (!startupId.isEmpty())
        d->platformData.insert(X11StartupKey, QString::fromUtf8(startupId));
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::handOverToFirst()
{
    // Where no bus runs the address is one that cannot connect
    // (SessionBus::keepFromAutolaunching): no daemon started, nothing written.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QString name = QGuiApplication::desktopFileName();
    const QString path = objectPath(name);
    // Served before the name is owned, so a start right after finds it.
    auto *service = new ApplicationService(this);
    bus.registerObject(path, service, QDBusConnection::ExportAllSlots);

    // A first that is ending may give the name up between the two steps:
    // then this start takes it on the next round.
    for (int round = 0; round < 3; ++round) {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> owned = bus.interface()->registerService(
            name, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
        if (!owned.isValid() || owned.value() == QDBusConnectionInterface::ServiceRegistered)
            return false;

        QDBusMessage call = QDBusMessage::createMethodCall(name, path, Interface, QStringLiteral("Activate"));
        call << d->platformData;
        call.setAutoStartService(false);
        // Generous: a first busy in the colour chooser answers from its loop.
        const QDBusMessage reply = bus.call(call, QDBus::Block, 10000);
        if (reply.type() == QDBusMessage::ReplyMessage) {
            bus.unregisterObject(path);
            delete service;
            return true;
        }
        // A first that does not answer in time is stuck: run beside it.
        if (reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
            && reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
            return false;
    }
    return false;
}

void SingleInstance::serve(QWidget *)
{
    // The bus carries the request to the name's owner: nothing to mark.
}

#include "singleinstance_dbus.moc"
