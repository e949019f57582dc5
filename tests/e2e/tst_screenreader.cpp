// The program as a screen reader finds it on a real accessibility bus. The
// test runs inside a private session bus (ctest starts it under
// dbus-run-session); brivanto joins the AT-SPI bus through it, and a pyatspi
// client, as assistive technology would, reads the objects and runs actions.

#include "e2esession.h"
#include "screenreaderclient.h"
#include "support.h"

#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QThread>

#include <memory>

using namespace e2e;

namespace {

const QString commandStrip = QStringLiteral("Brivanto / Control Panel / Commands");

QString joined(const QJsonValue &list)
{
    QStringList items;
    for (const QJsonValue &item : list.toArray())
        items << item.toString();
    return items.join(u',');
}

// Each object's path and role, in order: the tree's shape.
QStringList shape(const QJsonArray &tree)
{
    QStringList nodes;
    for (const QJsonValue &node : tree)
        nodes << node[QLatin1String("path")].toString() + u' ' + node[QLatin1String("role")].toString();
    return nodes;
}

} // namespace

class TestScreenReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void whatAScreenReaderFinds_data();
    void whatAScreenReaderFinds();
    void redSwatchActionShowsRedAndChecksRed();
    void onGnomeWithAScreenReader();
    void embeddedChooser_data();
    void embeddedChooser();

private:
    // Runs the AT-SPI client; its printed JSON, or null with `error` set.
    QJsonValue readBus(const QStringList &arguments, QString *error);
    QJsonValue readBus(E2eSession &session, const QStringList &arguments, QString *error);
    // The program's objects once it has registered; empty when it never did.
    QJsonArray registeredTree(E2eSession &session, QString *error);

    std::unique_ptr<E2eSession> m_session;
    QJsonArray m_startTree;
};

void TestScreenReader::initTestCase()
{
    const QString bus = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    QVERIFY2(!bus.isEmpty(), "no session bus: run this test under dbus-run-session");
    m_session = std::make_unique<E2eSession>();
    m_session->setAppVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
    // As if a screen reader were running; the desktop's switch is not there.
    m_session->setAppVariable(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    QString error;
    QVERIFY2(m_session->start({}, &error), qPrintable(error));
    m_startTree = registeredTree(*m_session, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(!m_startTree.isEmpty(), "brivanto never appeared on the accessibility bus");
}

void TestScreenReader::cleanupTestCase()
{
    m_session.reset();
}

QJsonValue TestScreenReader::readBus(const QStringList &arguments, QString *error)
{
    return readBus(*m_session, arguments, error);
}

QJsonValue TestScreenReader::readBus(E2eSession &session, const QStringList &arguments, QString *error)
{
    QProcessEnvironment environment = session.desktop().environment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
    return readScreenReader(environment, arguments, error);
}

QJsonArray TestScreenReader::registeredTree(E2eSession &session, QString *error)
{
    // brivanto registers shortly after its window is up.
    const QDeadlineTimer deadline(e2e::scaled(20000));
    do {
        const QJsonValue tree = readBus(session, {QStringLiteral("tree"), QString::number(session.app().pid())}, error);
        if (!error->isEmpty())
            return {};
        if (tree.isArray() && !tree.toArray().isEmpty())
            return tree.toArray();
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return {};
}

void TestScreenReader::whatAScreenReaderFinds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("actions");

    QTest::newRow("screen window") << "Brivanto"
                                   << "ROLE_FRAME" << QString() << QString();
    QTest::newRow("panel") << "Brivanto / Control Panel"
                           << "ROLE_PANEL" << QString() << QString();
    QTest::newRow("instructions") << "Brivanto / Control Panel / selected color:"
                                  << "ROLE_LABEL" << QString() << QString();
    QTest::newRow("command strip") << commandStrip << "ROLE_TOOL_BAR" << QString() << QString();
    QTest::newRow("logo") << commandStrip + " / Brivanto on the Web"
                          << "ROLE_LINK"
                          << "Brivanto on the Web"
                          << "Press";
    const char *const commands[][2] = {
        {"previous picture", "Left Arrow Key or Left Click - Select Previous Color From List"},
        {"next picture", "Right Arrow Key or Right Click - Select Next Color From List"},
        {"show/hide picture", "Enter Key or Middle Mouse Button - Show or hide this panel"},
        {"exit picture", "Escape Key - Exit The Program"},
    };
    for (const auto &[row, name] : commands)
        QTest::newRow(row) << commandStrip + " / " + name << "ROLE_PUSH_BUTTON" << name << "Press";
    QTest::newRow("swatch row") << SwatchRow << "ROLE_PANEL" << QString() << QString();
    for (const QString &name : SwatchNames.mid(0, 5)) {
        QTest::addRow("%s swatch", qPrintable(name))
            << SwatchRow + " / " + name << "ROLE_RADIO_BUTTON" << name + " Screen"
            << "Press";
    }
    QTest::newRow("Custom swatch") << SwatchRow + " / Custom"
                                   << "ROLE_RADIO_BUTTON"
                                   << "Custom Color Screen(double click to change color)"
                                   << "Press,Choose Color";
}

void TestScreenReader::whatAScreenReaderFinds()
{
    QFETCH(QString, path);
    QFETCH(QString, role);
    QFETCH(QString, description);
    QFETCH(QString, actions);

    const QJsonObject node = findAccessible(m_startTree, path);
    QVERIFY2(!node.isEmpty(), qPrintable(QStringLiteral("nothing at %1 in %2")
                                             .arg(path, QString::fromUtf8(QJsonDocument(m_startTree).toJson()))));
    QCOMPARE(node[QLatin1String("role")].toString(), role);
    if (!description.isNull())
        QCOMPARE(node[QLatin1String("description")].toString(), description);
    QCOMPARE(joined(node[QLatin1String("actions")]), actions);
    const QString states = joined(node[QLatin1String("states")]);
    QVERIFY2(states.contains(QLatin1String("showing")), qPrintable(states));
    // No control takes the keyboard: the keys stay with the screen window.
    QVERIFY2(!states.contains(QLatin1String("focusable")), qPrintable(states));
}

void TestScreenReader::redSwatchActionShowsRedAndChecksRed()
{
    QVERIFY2(m_session, "the shared brivanto has ended: the tests after this one end it");
    // Black is on screen at start, and its swatch says so.
    QCOMPARE(checkedSwatches(m_startTree), QStringList{"Black"});
    QString error;
    const QJsonValue result = readBus({QStringLiteral("act"), QString::number(m_session->app().pid()),
                                       SwatchRow + QStringLiteral(" / Red"), QStringLiteral("Press"),
                                       QString::number(e2e::scaled(10000) / 1000.0)},
                                      &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Announced as a screen reader hears it: Black no longer checked, Red checked.
    QCOMPARE(joined(result[QLatin1String("announced")]), QStringLiteral("Black:off,Red:on"));
    QVERIFY(result[QLatin1String("done")].toBool());

    const QString notRed = m_session->waitFor(ScreenState{2, true});
    QVERIFY2(notRed.isEmpty(), qPrintable(notRed));

    const QJsonValue tree = readBus({QStringLiteral("tree"), QString::number(m_session->app().pid())}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(checkedSwatches(tree.toArray()), QStringList{"Red"});
    QVERIFY(m_session->app().isRunning());
}

// On GNOME the toolkit's bridge is on because the accessibility bus says a
// screen reader is, which Qt asks at start; and Qt loads its GTK platform
// theme, whose toolkit registers the process as well. A screen reader finds
// the same program as anywhere else.
void TestScreenReader::onGnomeWithAScreenReader()
{
    // One brivanto to a session bus.
    m_session.reset();
    QDBusInterface bus(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                       QStringLiteral("org.freedesktop.DBus.Properties"));
    const QDBusReply<void> enabled = bus.call(QStringLiteral("Set"), QStringLiteral("org.a11y.Status"),
                                              QStringLiteral("ScreenReaderEnabled"), QVariant::fromValue(QDBusVariant(true)));
    // Debian unstable's accessibility bus offers no such property to set.
    if (!enabled.isValid()
        && (enabled.error().type() == QDBusError::InvalidArgs || enabled.error().type() == QDBusError::UnknownProperty))
        QSKIP(qPrintable(QStringLiteral("the accessibility bus cannot be told a screen reader is on: %1")
                             .arg(enabled.error().message())));
    QVERIFY2(enabled.isValid(), qPrintable(enabled.error().message()));

    E2eSession session;
    session.setAppVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
    session.setAppVariable(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    session.unsetAppVariable(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
    QString error;
    QVERIFY2(session.start({}, &error), qPrintable(error));
    const QJsonArray tree = registeredTree(session, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(!tree.isEmpty(), "brivanto never appeared on the accessibility bus");
    QCOMPARE(shape(tree), shape(m_startTree));
}

void TestScreenReader::embeddedChooser_data()
{
    QTest::addColumn<bool>("fill");
    if (!E2eSession::waylandBuilt())
        QSKIP("no Wayland here");
    QTest::newRow("Wayland, painted") << false;
    QTest::newRow("Wayland, compositor fill") << true;
}

// On Wayland the chooser opens inside the screen window, over a shield that
// keeps the rest from input. Where the compositor fills the background the
// shield is a window of its own, and is still where it is on the painted
// window: inside the screen window, its parent on the way up too, which is
// the way a screen reader goes from the focused control; and each Tab is
// heard as the focus moving, from control to control of the dialog.
void TestScreenReader::embeddedChooser()
{
    QFETCH(bool, fill);
    // One brivanto to a session bus: started beside the shared one on the
    // X desktop, it would hand over to that one and end. Run last.
    m_session.reset();
    E2eSession session(E2eSession::Platform::Wayland);
    const QString bus = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    session.setAppVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
    session.setAppVariable(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    session.setAppVariable(QStringLiteral("BRIVANTO_WAYLAND_FILL"), fill ? QStringLiteral("1") : QStringLiteral("0"));
    QString error;
    QVERIFY2(session.start({}, &error), qPrintable(error));
    QVERIFY2(session.click(session.layout().swatch(5).center(), 1, 2, &error), qPrintable(error));

    QProcessEnvironment environment = session.wayland().environment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
    const QString dialogPath = QStringLiteral("Brivanto / [ROLE_FILLER] / [ROLE_DIALOG]");
    const QDeadlineTimer deadline(e2e::scaled(20000));
    QJsonArray tree;
    do {
        QThread::msleep(200);
        error.clear();
        tree = readScreenReader(environment, {QStringLiteral("tree"), QString::number(session.app().pid())}, &error)
                   .toArray();
    } while ((!error.isEmpty() || findAccessible(tree, dialogPath).isEmpty()) && !deadline.hasExpired());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The tree's top, short enough for the message to show it whole.
    QStringList top;
    for (const QJsonValue &node : std::as_const(tree)) {
        const QString path = node[QLatin1String("path")].toString();
        if (path.count(QStringLiteral(" / ")) < 2)
            top << path;
    }
    QVERIFY2(!findAccessible(tree, dialogPath).isEmpty(),
             qPrintable(QStringLiteral("no chooser on screen (%1) among %2")
                            .arg(E2eSession::save(session.grab(), QStringLiteral("chooser")),
                                 top.join(QStringLiteral("; ")))));

    // Each object's parent is the one it was found in.
    for (const QJsonValue &node : std::as_const(tree)) {
        const QStringList path = node[QLatin1String("path")].toString().split(QStringLiteral(" / "));
        if (path.size() < 2)
            continue;
        QVERIFY2(node[QLatin1String("parent")].toString() == path.at(path.size() - 2),
                 qPrintable(QStringLiteral("%1 has the parent %2")
                                .arg(path.join(QStringLiteral(" / ")), node[QLatin1String("parent")].toString())));
    }
    // Sized and placed by the program, as a child widget is.
    const QJsonObject shield = findAccessible(tree, QStringLiteral("Brivanto / [ROLE_FILLER]"));
    const QString states = joined(shield[QLatin1String("states")]);
    QVERIFY2(states.contains(QLatin1String("showing")), qPrintable(states));
    QVERIFY2(!states.contains(QLatin1String("resizable")), qPrintable(states));

    constexpr int tabs = 4;
    const QJsonArray focused =
        listenToFocus(environment, session.app().pid(), tabs,
                      [&session](QString *why) { return session.key(QStringLiteral("Tab"), why); }, &error)
            .toArray();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList heard;
    for (const QJsonValue &object : focused)
        heard << object[QLatin1String("role")].toString() + u' ' + object[QLatin1String("name")].toString();
    QVERIFY2(heard.size() == tabs, qPrintable(QStringLiteral("heard only: ") + heard.join(QStringLiteral("; "))));
    for (int i = 1; i < heard.size(); ++i)
        QVERIFY2(heard.at(i) != heard.at(i - 1), qPrintable(heard.join(QStringLiteral("; "))));
}

QTEST_GUILESS_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
