// When the screen is kept awake: only while the test colour fills it alone
// and the window is the one in use, and no longer as soon as either ends.

#include "screenawake.h"

#include <QTest>
#include <QWidget>

class TestScreenAwake : public QObject
{
    Q_OBJECT

private slots:
    void heldOnlyWhileTheColourIsShownAlone();
};

void TestScreenAwake::heldOnlyWhileTheColourIsShownAlone()
{
    QWidget window;
    auto *panel = new QWidget(&window);
    auto *awake = new ScreenAwake(&window, panel);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY2(!awake->isHeld(), "held with the panel up");

    panel->hide();
    QVERIFY2(awake->isHeld(), "not held with the colour alone");

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY2(!awake->isHeld(), "held with another window active");
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY2(awake->isHeld(), "not held again once active");

    window.showMinimized();
    QTRY_VERIFY2(!awake->isHeld(), "held while minimised");
    window.showNormal();
    window.activateWindow();
    QTRY_VERIFY2(awake->isHeld(), "not held again once restored");

    panel->show();
    QVERIFY2(!awake->isHeld(), "held with the panel up again");
    panel->hide();
    window.hide();
    QVERIFY2(!awake->isHeld(), "held with the window hidden");
}

QTEST_MAIN(TestScreenAwake)
#include "tst_screenawake.moc"
