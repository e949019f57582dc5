// brivanto as a native Wayland client on a headless sway: real input through
// virtual devices, judged by the pixels the compositor shows.

#include "e2esession.h"
#include "support.h"

#include <QTest>

class TestWayland : public QObject
{
    Q_OBJECT

private slots:
    void startPicture();
};

void TestWayland::startPicture()
{
    E2eSession session(E2eSession::Platform::Wayland);
    QString error;
    QVERIFY2(session.start({QSize(1920, 1080)}, &error), qPrintable(error));
    const Screenshot shot = session.grab();
    session.save(shot, QStringLiteral("start"));
    QVERIFY2(session.mismatch(shot, {0, true}).isEmpty(), qPrintable(session.mismatch(shot, {0, true})));
}

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
