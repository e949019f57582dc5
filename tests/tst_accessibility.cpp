// What assistive technology finds of the screen window and its panel, asked
// the way the platform's accessibility bridge asks.

#include "colordialoganswerer.h"
#include "controlpanel.h"
#include "screenwindow.h"
#include "swatch.h"
#include "urlrecorder.h"

#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QTest>
#include <QUrl>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace {

// The first four and custom match swatches of the panel; magenta is no swatch's colour, so it can
// only arrive through the colour dialog.
const QColor black(0, 0, 0), white(255, 255, 255), red(255, 0, 0), green(0, 255, 0), custom(204, 204, 0),
    magenta(255, 0, 255);
const QString press = QAccessibleActionInterface::pressAction();
const QString chooseColor = QStringLiteral("Choose Color");

// "pRed:on" for each change of a swatch's checked state, read when announced.
QStringList checkedChanges;

// Update handler that filters the toolkit's notifications down to changes of the checked state.
// changedStates() tells which flags changed, not their new value, so the value is read from the
// interface at that moment: a swatch just selected gives "pRed:on", the one it replaced
// "pBlack:off".
void recordCheckedChanges(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::StateChanged
        || !static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().checked) {
        return;
    }
    QAccessibleInterface *iface = event->accessibleInterface();
    checkedChanges << QStringLiteral("%1:%2").arg(event->object()->objectName(),
                                                 iface->state().checked ? QStringLiteral("on") : QStringLiteral("off"));
}

} // namespace

// Each test, and each data row, works on a fresh window made by init() and destroyed by cleanup().
// The update handler is installed once for the whole run and writes to checkedChanges, which
// init() empties, so a row sees its own announcements and none from the row before.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rolesNamesAndActions_data();
    void rolesNamesAndActions();
    void treeLooksThroughTheFrames();
    void swatchOfTheColourOnScreenIsChecked_data();
    void swatchOfTheColourOnScreenIsChecked();
    void pressActionDoesWhatAClickDoes_data();
    void pressActionDoesWhatAClickDoes();
    void chooseColorActionSelectsCustomAndOpensTheChooser();
    void hiddenControlsDoNothing();
    void nothingTakesTheKeyboardFocus();

private:
    QAccessibleInterface *accessible(const QString &name) const;
    QStringList checkedSwatches() const;

    // Owned by the fixture: set in init(), deleted and reset to null in cleanup().
    ScreenWindow *m_window = nullptr;
};

void TestAccessibility::initTestCase()
{
    // What a screen reader's first request does to the platform; without it
    // the toolkit sends no notifications at all.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QVERIFY(QAccessible::isActive());
    // An installed handler receives the events in place of the platform's bridge, so from here on
    // the announcements end up in checkedChanges.
    QAccessible::installUpdateHandler(recordCheckedChanges);
}

void TestAccessibility::init()
{
    m_window = new ScreenWindow;
    m_window->showOnWholeScreen();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Cleared last, so that anything announced while the window was built and shown does not count
    // as the test's doing.
    checkedChanges.clear();
}

void TestAccessibility::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

// Looks a widget up by object name and returns its accessible interface. A wrong name ends the
// whole run instead of giving null, which is why callers can use the result in one chained
// expression.
QAccessibleInterface *TestAccessibility::accessible(const QString &name) const
{
    // findChild() searches below the window but not the window itself, so "Form1" needs its own
    // case.
    QObject *object = name == m_window->objectName() ? m_window : m_window->findChild<QObject *>(name);
    if (!object)
        qFatal("no widget named %s", qPrintable(name));
    return QAccessible::queryAccessibleInterface(object);
}

// Collects names in swatch order and returns them all rather than the first, so a test comparing
// with a one-entry list fails both when no swatch is checked and when two are.
QStringList TestAccessibility::checkedSwatches() const
{
    QStringList checked;
    for (int position = 0; position < ControlPanel::SwatchCount; ++position) {
        Swatch *swatch = m_window->panel()->swatch(position);
        if (QAccessible::queryAccessibleInterface(swatch)->state().checked)
            checked << swatch->objectName();
    }
    return checked;
}

// Expected role, name and actions for the window, the groups and each control. Action lists are
// compared as wholes, so their order counts: the custom swatch must offer press first and the
// chooser second.
void TestAccessibility::rolesNamesAndActions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("actions");

    QTest::newRow("screen window") << "Form1" << QAccessible::Window << "Brivanto" << QStringList{};
    QTest::newRow("panel") << "pMain" << QAccessible::Grouping << "Control Panel" << QStringList{};
    QTest::newRow("swatch row") << "pColor" << QAccessible::Grouping << "Test Colors" << QStringList{};
    QTest::newRow("command strip") << "panelMenu" << QAccessible::ToolBar << "Commands" << QStringList{};
    QTest::newRow("logo") << "imgAbout" << QAccessible::Link << "Brivanto on the Web" << QStringList{press};
    QTest::newRow("previous picture") << "imgPreviousColor" << QAccessible::PushButton
                                      << "Left Arrow Key or Left Click - Select Previous Color From List"
                                      << QStringList{press};
    QTest::newRow("next picture") << "btmNext" << QAccessible::PushButton
                                  << "Right Arrow Key or Right Click - Select Next Color From List"
                                  << QStringList{press};
    QTest::newRow("show/hide picture") << "imgHide" << QAccessible::PushButton
                                       << "Enter Key or Middle Mouse Button - Show or hide this panel"
                                       << QStringList{press};
    QTest::newRow("exit picture") << "imgExit" << QAccessible::PushButton << "Escape Key - Exit The Program"
                                  << QStringList{press};
    for (const char *caption : {"Black", "White", "Red", "Green", "Blue"}) {
        // The caption serves twice: "Red" is the accessible name, and with "p" in front it gives
        // the object name "pRed" used for the lookup.
        QTest::addRow("%s swatch", caption) << QStringLiteral("p%1").arg(QLatin1String(caption))
                                            << QAccessible::RadioButton << caption << QStringList{press};
    }
    QTest::newRow("custom swatch") << "pCustom" << QAccessible::RadioButton << "Custom"
                                   << QStringList{press, chooseColor};
}

void TestAccessibility::rolesNamesAndActions()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QStringList, actions);

    QAccessibleInterface *iface = accessible(control);
    QVERIFY(iface && iface->isValid());
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QAccessibleActionInterface *actionInterface = iface->actionInterface();
    // Wanted even for the window and the groups, whose list of actions is empty: they answer with
    // an empty list and not with a missing interface.
    QVERIFY(actionInterface);
    QCOMPARE(actionInterface->actionNames(), actions);
    // The tooltip stays the description, as before.
    const QString toolTip = qobject_cast<QWidget *>(iface->object())->toolTip();
    // The window and the groups have no tooltip, so there is nothing to compare for them.
    if (!toolTip.isEmpty())
        QCOMPARE(iface->text(QAccessible::Description), toolTip);
}

void TestAccessibility::treeLooksThroughTheFrames()
{
    // Every node is the child of its parent at its index: the bridge walks
    // both ways and needs them to agree.
    QStringList named;
    // A std::function, because the lambda has to call itself by name. A failed check returns from
    // the current level of the walk only, but the test is marked as failed all the same.
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        // A node without an object name is left out of the list, yet its children are still
        // walked.
        if (!node->object()->objectName().isEmpty())
            named << node->object()->objectName();
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            QVERIFY(child);
            QCOMPARE(child->parent(), node);
            QCOMPARE(node->indexOfChild(child), i);
            walk(child);
        }
    };
    walk(accessible(QStringLiteral("Form1")));
    // Parents come before their children, in child order. None of the "pu" frames around the
    // controls appears: "pRed" follows directly under "pColor", although a frame lies between the
    // two widgets.
    const QStringList expected = {"Form1",    "pMain",  "LbHeader1", "LbHeader2", "panelMenu", "imgAbout",
                                  "imgPreviousColor", "btmNext", "imgHide", "imgExit", "pColor", "pBlack",
                                  "pWhite", "pRed", "pGreen", "pBlue", "pCustom"};
    QCOMPARE(named, expected);

    // Hit-testing finds the control, not its frame.
    QAccessibleInterface *row = accessible(QStringLiteral("pColor"));
    // Swatch 2 is Red, and (35, 33) is the middle of its 70 by 66 pixels. childAt() takes screen
    // coordinates, hence mapToGlobal().
    const QPoint redCentre = m_window->panel()->swatch(2)->mapToGlobal(QPoint(35, 33));
    QAccessibleInterface *hit = row->childAt(redCentre.x(), redCentre.y());
    QVERIFY(hit);
    QCOMPARE(hit->object()->objectName(), QStringLiteral("pRed"));
}

// Each row gives the steps to take from a fresh window, the one swatch that is checked afterwards,
// and the full list of announcements in order. A change of colour announces the old swatch going
// off before the new one going on.
void TestAccessibility::swatchOfTheColourOnScreenIsChecked_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QStringList>("announced");

    // Black is on screen from the start, although no caption is marked yet.
    QTest::newRow("start") << QStringList{} << "pBlack" << QStringList{};
    QTest::newRow("right arrow") << QStringList{"Right"} << "pWhite" << QStringList{"pBlack:off", "pWhite:on"};
    // Black is the first of six places, so one step back lands on the last, the custom colour.
    QTest::newRow("left arrow wraps to custom")
        << QStringList{"Left"} << "pCustom" << QStringList{"pBlack:off", "pCustom:on"};
    QTest::newRow("click on red") << QStringList{"pRed"} << "pRed" << QStringList{"pBlack:off", "pRed:on"};
    // Two steps make four announcements, since Red is switched on by the first and off again by
    // the second.
    QTest::newRow("click on red, then right arrow")
        << QStringList{"pRed", "Right"} << "pGreen"
        << QStringList{"pBlack:off", "pRed:on", "pRed:off", "pGreen:on"};
    QTest::newRow("click on the swatch on screen announces nothing") << QStringList{"pBlack"} << "pBlack"
                                                                     << QStringList{};
    QTest::newRow("round trip") << QStringList{"Right", "Left"} << "pBlack"
                                << QStringList{"pBlack:off", "pWhite:on", "pWhite:off", "pBlack:on"};
}

void TestAccessibility::swatchOfTheColourOnScreenIsChecked()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, checked);
    QFETCH(QStringList, announced);

    for (const QString &step : steps) {
        // A step is either the name of an arrow key or the object name of a swatch to click.
        if (step == QLatin1String("Right") || step == QLatin1String("Left")) {
            QTest::keyClick(m_window->windowHandle(), step == QLatin1String("Right") ? Qt::Key_Right : Qt::Key_Left);
        } else {
            auto *swatch = m_window->findChild<QWidget *>(step);
            // The click goes to the native window, so the point inside the swatch has to be
            // translated to window coordinates.
            QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, swatch->mapTo(m_window, QPoint(5, 5)));
        }
    }
    QCOMPARE(checkedSwatches(), QStringList{checked});
    // Compared as a whole list, so an extra, repeated or misplaced announcement fails too.
    QCOMPARE(checkedChanges, announced);
    // Being checkable is a lasting trait of each swatch, apart from which one is checked now.
    for (int position = 0; position < ControlPanel::SwatchCount; ++position)
        QVERIFY(QAccessible::queryAccessibleInterface(m_window->panel()->swatch(position))->state().checkable);
}

void TestAccessibility::pressActionDoesWhatAClickDoes_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("panelVisible");
    QTest::addColumn<QString>("checked");

    // Every action starts from Red, so steps both ways show.
    QTest::newRow("previous picture steps back") << "imgPreviousColor" << white << true << "pWhite";
    QTest::newRow("next picture steps forward") << "btmNext" << green << true << "pGreen";
    QTest::newRow("show/hide picture hides the panel") << "imgHide" << red << false << "pRed";
    QTest::newRow("black swatch") << "pBlack" << black << true << "pBlack";
    QTest::newRow("red swatch again") << "pRed" << red << true << "pRed";
    QTest::newRow("custom swatch") << "pCustom" << custom << true << "pCustom";
}

void TestAccessibility::pressActionDoesWhatAClickDoes()
{
    QFETCH(QString, control);
    QFETCH(QColor, color);
    QFETCH(bool, panelVisible);
    QFETCH(QString, checked);

    // Selects Red, the common start of the rows.
    m_window->selectSwatch(2);
    accessible(control)->actionInterface()->doAction(press);
    // The retrying form runs the event loop, so an action that takes effect only after doAction()
    // has returned still passes.
    QTRY_COMPARE(m_window->backgroundColor(), color);
    QTRY_COMPARE(m_window->panel()->isVisible(), panelVisible);
    QCOMPARE(checkedSwatches(), QStringList{checked});
}

// Follows the chooser through its order of events: the action returns, the event loop opens the
// dialog, the answerer picks magenta and accepts, and the window takes the new colour. The custom
// swatch has to be selected before the dialog comes up, which is what the colour noted inside the
// callback shows.
void TestAccessibility::chooseColorActionSelectsCustomAndOpensTheChooser()
{
    // Declared before the answerer because the callback writes to it by reference, so it must live
    // at least as long.
    QColor customWhileOpen;
    ColorDialogAnswerer answerer([&](QColorDialog *dialog) {
        customWhileOpen = m_window->backgroundColor();
        dialog->setCurrentColor(magenta);
        dialog->accept();
    });

    // The caller gets its answer before the dialog opens.
    accessible(QStringLiteral("pCustom"))->actionInterface()->doAction(chooseColor);
    // No event loop has run since the action, so a dialog answered by now would mean that
    // doAction() had blocked on it.
    QVERIFY(!answerer.answered());
    QTRY_VERIFY(answerer.answered());
    QCOMPARE(customWhileOpen, custom);
    QTRY_COMPARE(m_window->backgroundColor(), magenta);
    QCOMPARE(checkedSwatches(), QStringList{"pCustom"});
}

// Actions stay reachable through the interface while the panel is hidden, so the controls
// themselves must ignore them. The test tries a step, a swatch, the logo and the chooser, and
// expects the starting Black, no dialog and no page.
void TestAccessibility::hiddenControlsDoNothing()
{
    UrlRecorder browser;
    // A dialog that should not come up is turned away at once.
    ColorDialogAnswerer answerer([](QColorDialog *dialog) { dialog->reject(); });
    m_window->togglePanel();
    for (const char *name : {"btmNext", "pRed", "imgAbout"})
        accessible(QLatin1String(name))->actionInterface()->doAction(press);
    accessible(QStringLiteral("pCustom"))->actionInterface()->doAction(chooseColor);
    // Gives actions that were put off to the event loop their chance to run; without it the checks
    // below could pass too early.
    QCoreApplication::processEvents();
    QCOMPARE(m_window->backgroundColor(), black);
    QVERIFY(!answerer.answered());
    QVERIFY(browser.opened.isEmpty());

    // Shown again, the logo acts.
    m_window->togglePanel();
    // Also proves that the recorder does catch pages, so its empty list above means something.
    accessible(QStringLiteral("imgAbout"))->actionInterface()->doAction(press);
    QTRY_COMPARE(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.brivanto.example/brivanto/index.html"))});
}

// Focus is ruled out in three places that could disagree: the reported state, the offered actions
// and the widget's own focus policy. The keyboard belongs to the window, whose arrow keys step
// through the colours.
void TestAccessibility::nothingTakesTheKeyboardFocus()
{
    for (const char *name : {"pMain", "pColor", "panelMenu", "imgAbout", "imgPreviousColor", "btmNext", "imgHide",
                             "imgExit", "pBlack", "pWhite", "pRed", "pGreen", "pBlue", "pCustom"}) {
        QAccessibleInterface *iface = accessible(QLatin1String(name));
        QVERIFY2(!iface->state().focusable, name);
        QVERIFY2(!iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()),
                 name);
        QCOMPARE(qobject_cast<QWidget *>(iface->object())->focusPolicy(), Qt::NoFocus);
    }
}

// Widgets need a QApplication, which this main function creates before running the tests.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
