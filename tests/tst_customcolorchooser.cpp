/*
 * Drives the colour chooser of a ScreenWindow end to end, with simulated mouse and keyboard input
 * and a private settings folder on disk. The main function prepares those folders, checks that the
 * colour slots start out white and then hands over to the test class. A new window is built for a
 * test; openChooser double-clicks the Custom swatch and runs a callback on the dialog that
 * appears, after which the test checks what the window, its panel and the slots show.
 * QColorDialog's custom colour slots are static and outlive the windows, so tests that depend on
 * them set them first.
 */
#include "colordialoganswerer.h"
#include "controlpanel.h"
#include "customcolorchooser.h"
#include "screenwindow.h"
#include "swatch.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>

namespace {
const QColor blue(0, 0, 255), custom(204, 204, 0), magenta(255, 0, 255), white(255, 255, 255);

// Settings folders the process is pointed at before the toolkit starts. One
// already holds custom colours that another program left behind.
struct Home
{
    // The three folders are deleted with this object, so it has to outlive the application that is
    // pointed at them.
    QTemporaryDir home;
    QTemporaryDir config;
    QTemporaryDir cache;
    QString seeded() const { return config.filePath(QStringLiteral("QtProject.conf")); }
};
// Points at the object on main's stack; it is set before the tests run and stays valid until main
// returns.
Home *home = nullptr;
// Two red slots, in the form the toolkit itself writes.
const QByteArray seededSettings = "[Qt]\ncustomColors\\0=4294901760\ncustomColors\\1=4294901760\n";

// Directories and hidden entries are listed too, so even an empty folder created below dir makes
// the result non-empty. Paths are relative to dir.
QStringList filesBelow(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    return files;
}
} // namespace

class TestCustomColorChooser : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void placement_data();
    void placement();
    void confirmMakesTheColourTheCustomTestColour();
    void cancelShowsTheUnchangedColourAgain();
    void slotsAreKeptOnConfirmAndRestoredOnCancel();
    void dialogIsModalOwnedAndPlacedOnTheWindowsScreen();
    void nothingIsReadFromOrWrittenToDisk();
    void embeddedDialogHoldsTheKeyboardAndBlocksTheWindow_data();
    void embeddedDialogHoldsTheKeyboardAndBlocksTheWindow();
    void scrolledSize_data();
    void scrolledSize();
    void scrolledWhereItDoesNotFit();

private:
    // Runs `answer` on the dialog once it is up, then double-clicks Custom.
    void openChooser(const std::function<void(QColorDialog *)> &answer);

    // Made by init and owned by the test. A test that deletes it early must reset it to null,
    // because cleanup deletes it again.
    ScreenWindow *m_window = nullptr;
};

// Runs before each test function and each data row, so colours and selection held by a window
// never carry over. The wait matters because the tests send events to the native window handle.
void TestCustomColorChooser::init()
{
    m_window = new ScreenWindow;
    m_window->showOnWholeScreen();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestCustomColorChooser::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

// The answerer has to exist before the double click, since the answer must have run by the time
// that call returns. A failed check inside the answer leaves only the lambda, and a failed one
// here leaves only openChooser, so the calling test still goes on to its own checks.
void TestCustomColorChooser::openChooser(const std::function<void(QColorDialog *)> &answer)
{
    ColorDialogAnswerer answerer(answer);
    Swatch *swatch = m_window->panel()->swatch(5);
    // The click goes to the native window at the swatch's mapped position, so it takes the same
    // route through the window as real input.
    QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, {}, swatch->mapTo(m_window, QPoint(5, 5)));
    QVERIFY(answerer.answered());
}

void TestCustomColorChooser::placement_data()
{
    // Expected positions centre the dialog across and leave a third of the free height above it.
    // For full hd that is (1920 - 520) / 2 = 700 and (1080 - 420) / 3 = 220, to which the screen's
    // own origin is added on other monitors. Odd remainders are cut: 845 / 2 gives 422 and 349 / 3
    // gives 116. A dialog larger than the screen is not clamped, so -120 gives -60 and -40.
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QPoint>("position");

    QTest::newRow("full hd") << QRect(0, 0, 1920, 1080) << QSize(520, 420) << QPoint(700, 220);
    QTest::newRow("second monitor to the right") << QRect(1920, 0, 1280, 1024) << QSize(520, 421)
                                                 << QPoint(2300, 201);
    QTest::newRow("monitor above with odd sizes") << QRect(0, -768, 1366, 768) << QSize(521, 419)
                                                  << QPoint(422, -768 + 116);
    QTest::newRow("dialog larger than the screen") << QRect(0, 0, 400, 300) << QSize(520, 420) << QPoint(-60, -40);
}

void TestCustomColorChooser::placement()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, dialog);
    QFETCH(QPoint, position);

    QCOMPARE(CustomColorChooser::placement(screen, dialog), position);
}

void TestCustomColorChooser::confirmMakesTheColourTheCustomTestColour()
{
    ColorPanel *frame = m_window->findChild<ColorPanel *>(QStringLiteral("puCustom"));
    // Resetting first brings the hover frame to the current custom colour, which gives the later
    // comparisons a known start.
    m_window->panel()->resetHoverFrames();
    QCOMPARE(frame->color(), custom);

    openChooser([](QColorDialog *dialog) {
        QCOMPARE(dialog->currentColor(), custom);
        dialog->setCurrentColor(magenta);
        dialog->accept();
    });
    QCOMPARE(m_window->backgroundColor(), magenta);
    QCOMPARE(m_window->panel()->swatch(5)->color(), magenta);
    QVERIFY(m_window->panel()->swatch(5)->isMarked());
    QCOMPARE(m_window->sequence().colorIndex(), 5);
    // The frame keeps its old colour after the confirm, and the mouse move below is what brings it
    // up to date.
    QVERIFY(frame->color() != magenta); // not before the next reset
    QTest::mouseMove(m_window->windowHandle(), {1, 1});
    QCOMPARE(frame->color(), magenta);
    QVERIFY(m_window->isActiveWindow());

    // From Blue, the next step now shows the new colour.
    m_window->selectSwatch(4);
    QCOMPARE(m_window->backgroundColor(), blue);
    // Blue is index 4 and Custom index 5, so one step to the right must land on the colour just
    // confirmed.
    QTest::keyClick(m_window, Qt::Key_Right);
    QCOMPARE(m_window->backgroundColor(), magenta);

    // The chooser opens on the colour it left.
    openChooser([](QColorDialog *dialog) {
        QCOMPARE(dialog->currentColor(), magenta);
        dialog->reject();
    });
}

void TestCustomColorChooser::cancelShowsTheUnchangedColourAgain()
{
    openChooser([](QColorDialog *dialog) {
        dialog->setCurrentColor(magenta);
        dialog->reject();
    });
    QCOMPARE(m_window->backgroundColor(), custom);
    QCOMPARE(m_window->panel()->swatch(5)->color(), custom);
    QVERIFY(m_window->panel()->swatch(5)->isMarked());
    // The sequence holds the colour as a plain RGB number: 0xCCCC00 is 204, 204, 0, the same as
    // custom.
    QCOMPARE(m_window->sequence().customColor(), 0xCCCC00u);
}

void TestCustomColorChooser::slotsAreKeptOnConfirmAndRestoredOnCancel()
{
    // Slots are shared by the whole process, so values left by an earlier test are overwritten
    // here.
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, white);

    // "Add to Custom Colors" changes a slot while the dialog is open.
    openChooser([](QColorDialog *dialog) {
        QColorDialog::setCustomColor(0, magenta);
        dialog->accept();
    });
    QCOMPARE(QColorDialog::customColor(0), magenta);

    openChooser([](QColorDialog *dialog) {
        QCOMPARE(QColorDialog::customColor(0), magenta);
        QColorDialog::setCustomColor(0, blue);
        QColorDialog::setCustomColor(15, blue);
        dialog->reject();
    });
    // Cancel goes back to the slots as they were when this dialog opened, not to the white start:
    // slot 0 returns to the magenta confirmed before, slot 15 to white.
    QCOMPARE(QColorDialog::customColor(0), magenta);
    QCOMPARE(QColorDialog::customColor(15), white);
}

void TestCustomColorChooser::dialogIsModalOwnedAndPlacedOnTheWindowsScreen()
{
    openChooser([this](QColorDialog *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("ColorDialog1"));
        QCOMPARE(dialog->parentWidget(), m_window);
        QVERIFY(dialog->isModal());
        QVERIFY(dialog->testOption(QColorDialog::DontUseNativeDialog));
        const QRect screen = m_window->screen()->geometry();
        // The frame geometry is compared, so the window decoration counts towards the size being
        // placed.
        QCOMPARE(dialog->frameGeometry().topLeft(),
                 CustomColorChooser::placement(screen, dialog->frameGeometry().size()));
        // Input for the main window is blocked while the dialog is open.
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Right);
        // A Right key that got through would have stepped the window on from Custom and changed
        // its background.
        QCOMPARE(m_window->backgroundColor(), custom);
        dialog->reject();
    });
}

void TestCustomColorChooser::nothingIsReadFromOrWrittenToDisk()
{
    // The colours seeded on disk were not picked up...
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, white); // earlier tests changed them within this run
    // Proves that the seed file is still intact before the chooser is used, so the comparison at
    // the end can only be about what happened in between.
    QFile seed(home->seeded());
    QVERIFY(seed.open(QIODevice::ReadOnly));
    QCOMPARE(seed.readAll(), seededSettings);
    seed.close();

    openChooser([](QColorDialog *dialog) {
        QColorDialog::setCustomColor(3, magenta);
        dialog->setCurrentColor(magenta);
        dialog->accept();
    });
    // ...and destroying the dialog, which is when the toolkit saves, leaves nothing behind.
    delete m_window;
    // The dialog is a child of the window and is destroyed with it. The null keeps cleanup from
    // deleting the window twice.
    m_window = nullptr;
    QCOMPARE(filesBelow(home->home.path()), QStringList());
    QCOMPARE(filesBelow(home->config.path()), QStringList{QStringLiteral("QtProject.conf")});
    QVERIFY(seed.open(QIODevice::ReadOnly));
    QCOMPARE(seed.readAll(), seededSettings);
}

void TestCustomColorChooser::embeddedDialogHoldsTheKeyboardAndBlocksTheWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QColor>("afterwards");
    QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << custom;
    QTest::newRow("Return confirms") << int(Qt::Key_Return) << magenta;
}

void TestCustomColorChooser::embeddedDialogHoldsTheKeyboardAndBlocksTheWindow()
{
    // Inside the window, as on Wayland: placed by the same rule, the keys
    // its own from the start, and the rest of the window deaf until it closes.
    QFETCH(int, key);
    QFETCH(QColor, afterwards);
    // Has to be set before the chooser is opened, as the dialog is built into the window or on its
    // own when it appears.
    m_window->chooser()->setEmbedded(true);
    openChooser([this, key](QColorDialog *dialog) {
        QVERIFY(!dialog->isWindow());
        // Placement is worked out within the window's own rectangle here instead of the screen's,
        // and with the plain size, as an embedded dialog has no frame.
        QCOMPARE(dialog->pos(), CustomColorChooser::placement(m_window->rect(), dialog->size()));
        QVERIFY(dialog->hasFocus());
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Right);
        QTest::mouseClick(m_window->windowHandle(), Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(m_window->backgroundColor(), custom);
        QVERIFY(dialog->isVisible());
        dialog->setCurrentColor(magenta);
        // The key is sent to the main window, not to the dialog, so it closes the dialog only if
        // the dialog really holds the focus. No accept or reject is called in this answer.
        QTest::keyClick(m_window->windowHandle(), Qt::Key(key));
        QVERIFY(!dialog->isVisible());
    });
    QCOMPARE(m_window->backgroundColor(), afterwards);
    // Shows that the window takes keys again. Custom stays selected after either answer, so one
    // step to the right leads to black in both rows.
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Right);
    QCOMPARE(m_window->backgroundColor(), QColor(0, 0, 0));
}

void TestCustomColorChooser::scrolledSize_data()
{
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("view");

    // With bars 15 thick, a bar adds to the other dimension as far as the room allows. Too high:
    // 530 + 15 = 545 wide, height cut to 320. Too wide: 405 + 15 = 420 high, width cut to 320. In
    // the last row 530 would fit into 540, but 545 does not, so the width is cut as well.
    QTest::newRow("too high: a bar down the side") << QSize(530, 405) << QSize(600, 320) << QSize(545, 320);
    QTest::newRow("too wide: a bar along the bottom") << QSize(530, 405) << QSize(320, 700) << QSize(320, 420);
    QTest::newRow("both") << QSize(530, 405) << QSize(320, 300) << QSize(320, 300);
    QTest::newRow("the side bar makes it too wide") << QSize(530, 405) << QSize(540, 320) << QSize(540, 320);
}

void TestCustomColorChooser::scrolledSize()
{
    QFETCH(QSize, dialog);
    QFETCH(QSize, room);
    QFETCH(QSize, view);
    QCOMPARE(CustomColorChooser::scrolledSize(dialog, room, 15), view);
}

// Larger than its room, the dialog is shown in a scroll area that lies
// within the room, and OK, scrolled into view, confirms; with room again it
// is shown as itself.
void TestCustomColorChooser::scrolledWhereItDoesNotFit()
{
    CustomColorChooser *chooser = m_window->chooser();
    chooser->setEmbedded(true);
    // Smaller than the dialog in both directions, which forces the scroll area; it must happen
    // before the chooser opens.
    m_window->resize(400, 300);
    openChooser([this, chooser](QColorDialog *dialog) {
        QScrollArea *scroller = chooser->scroller();
        QVERIFY(scroller && scroller->widget() == dialog);
        QVERIFY(m_window->rect().contains(QRect(scroller->mapTo(m_window, QPoint(0, 0)), scroller->size())));
        // Focus may sit on the dialog or on one of its child widgets; either way the keys stay
        // inside it.
        QVERIFY(dialog->hasFocus() || dialog->isAncestorOf(QApplication::focusWidget()));
        QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        scroller->ensureWidgetVisible(ok);
        // Measured in viewport coordinates after scrolling, so the check tells whether the middle
        // of the button is really on show and not just somewhere in the dialog.
        const QPoint okCentre = ok->mapTo(scroller->viewport(), ok->rect().center());
        QVERIFY(scroller->viewport()->rect().contains(okCentre));
        dialog->setCurrentColor(magenta);
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    });
    QCOMPARE(m_window->backgroundColor(), magenta);

    m_window->resize(800, 600);
    openChooser([chooser](QColorDialog *dialog) {
        // The same chooser is used again, so the dialog must have left the scroll area. The scroll
        // area itself still exists at this point.
        QVERIFY(chooser->scroller()->widget() != dialog);
        QCOMPARE(dialog->parentWidget(), chooser->shield());
        dialog->reject();
    });
}

int main(int argc, char *argv[])
{
    // Declared before the application, so it is destroyed after it and the folders are still there
    // while the toolkit shuts down.
    Home folders;
    home = &folders;
    QFile seed(folders.seeded());
    if (!seed.open(QIODevice::WriteOnly) || seed.write(seededSettings) != seededSettings.size())
        return 2;
    seed.close();
    // These must be set before QApplication is constructed, so that settings and cache paths
    // resolve to the temporary folders from the start.
    qputenv("HOME", folders.home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", folders.config.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", folders.cache.path().toLocal8Bit());

    QApplication app(argc, argv);
    // Slots start white in every run, whatever the file above says.
    for (int i = 0; i < 16; ++i) {
        // Called ahead of the slot read, because reading a slot is what could bring in the seeded
        // colours. A slot that is not white ends the run with 1, while a seed file that could not
        // be written ends it with 2.
        CustomColorChooser::keepSettingsOffDisk();
        if (QColorDialog::customColor(i) != QColor(white)) {
            qCritical("slot %d was read from disk", i);
            return 1;
        }
    }
    TestCustomColorChooser test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_customcolorchooser.moc"
