// Pure primaries on a desktop that manages colour: whatever the output's
// profile, the test colours reach the screen as the output's own values, so
// red lights the red subpixels alone. Judged by what Weston composited for
// its output, read from the X server it draws on, at each scale Weston
// offers, where the compositor fills the background: the colour is shown by
// a surface of the program's own below the window's and the panel is a
// window of its own, and each of them is to carry the output's encoding.

#include "brivantoprocess.h"
#include "e2esession.h"
#include "panellayout.h"
#include "screenshot.h"
#include "support.h"
#include "westondesktop.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

namespace {

const QString ProfileFolder = QStringLiteral("/usr/share/color/icc/colord/");

// The panel, the first pixel outside it that is not the colour of
// `position`, and the swatch of that colour, which is to match it; empty
// when all is as it should be.
QString mismatch(const Screenshot &shot, const PanelLayout &layout, int position)
{
    // Before the window comes, the desktop is black.
    for (const QPoint &point : layout.panelGreySamples()) {
        if (shot.colorAt(point) != E2eSession::PanelGrey)
            return QStringLiteral("no panel at (%1,%2)").arg(point.x()).arg(point.y());
    }
    const QColor want = E2eSession::sequenceColor(position);
    QImage solid(shot.size(), QImage::Format_RGB32);
    solid.fill(want);
    if (const auto at = shot.firstDifference(solid, layout.panel()))
        return QStringLiteral("background at (%1,%2) is %3, want %4")
            .arg(at->x())
            .arg(at->y())
            .arg(Screenshot::describe(shot.colorAt(*at)), Screenshot::describe(want));
    const QPoint swatch = layout.swatch(position).topLeft() + QPoint(3, 3);
    if (shot.colorAt(swatch) != want)
        return QStringLiteral("its swatch is %1, want %2")
            .arg(Screenshot::describe(shot.colorAt(swatch)), Screenshot::describe(want));
    return {};
}

} // namespace

class TestColorManaged : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exactOnEveryProfile_data();
    void exactOnEveryProfile();
};

void TestColorManaged::initTestCase()
{
    if (!WestonDesktop::available())
        QSKIP("Weston is not installed here");
}

void TestColorManaged::exactOnEveryProfile_data()
{
    QTest::addColumn<bool>("colorManagement");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("scale");
    // Weston's scales are whole numbers: 1 and 2, where a scaled buffer's
    // edges would blend with what lies past them.
    for (const int scale : {1, 2}) {
        // Wider than sRGB in every primary: unmanaged, sRGB's red is C95822 there.
        QTest::addRow("wide gamut, %d", scale) << true << ProfileFolder + QStringLiteral("WideGamutRGB.icc") << scale;
        // Red and blue as sRGB's, green wider: unmanaged, green is 90FF3C.
        QTest::addRow("Adobe RGB, %d", scale) << true << ProfileFolder + QStringLiteral("AdobeRGB1998.icc") << scale;
        QTest::addRow("managed, no profile, %d", scale) << true << QString() << scale;
        QTest::addRow("not managed, %d", scale) << false << ProfileFolder + QStringLiteral("WideGamutRGB.icc") << scale;
    }
}

void TestColorManaged::exactOnEveryProfile()
{
    QFETCH(bool, colorManagement);
    QFETCH(QString, profile);
    QFETCH(int, scale);

    WestonDesktop weston;
    QString error;
    QVERIFY2(weston.start({colorManagement, profile, scale}, &error), qPrintable(error));
    const PanelLayout layout(QRect(QPoint(0, 0), weston.x().screenSize()), scale);
    // Weston draws its pointer: it rests on the panel's empty end of the
    // command bar, clear of every pixel checked and of every tooltip.
    const QPoint rest = layout.panel().bottomRight() - QPoint(20, 40) * scale;
    QVERIFY2(weston.x().run(QStringLiteral("xdotool"),
                            {QStringLiteral("mousemove"), QString::number(rest.x()), QString::number(rest.y())}, &error),
             qPrintable(error));
    BrivantoProcess app;
    QProcessEnvironment environment = weston.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // The client's side of the protocol: the colour's own surface is placed
    // below the window's on the compositor's fill alone.
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    QVERIFY2(app.start(environment, weston.homePath(), &error), qPrintable(error));

    // What is wrong once the screen settles on `position`; empty if nothing.
    Screenshot shot;
    const auto settle = [&](int position) {
        QString wrong = QStringLiteral("no screenshot");
        const QDeadlineTimer deadline(e2e::scaled(15000));
        while (!deadline.hasExpired()) {
            shot = Screenshot(weston.x().grab(&error));
            wrong = shot.isNull() ? error : mismatch(shot, layout, position);
            if (wrong.isEmpty())
                break;
            QThread::msleep(100);
        }
        return wrong;
    };
    for (int position = 0; position < E2eSession::PositionCount; ++position) {
        if (position > 0)
            QVERIFY2(weston.x().run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Right")}, &error),
                     qPrintable(error));
        const QString wrong = settle(position);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("position %1: %2 (screenshot %3)\nbrivanto: %4\n%5\n%6")
                                                 .arg(position)
                                                 .arg(wrong, E2eSession::save(shot, QString::number(position)), app.exitDescription(),
                                                      app.errorOutput().right(4000), weston.log())));
    }
    // libwayland 1.22 writes objects as interface@id, 1.23 as interface#id.
    QVERIFY2(app.errorOutput().contains(QRegularExpression(QStringLiteral("-> wl_subsurface[@#]\\d+\\.place_below\\("))),
             "the window paints its background: the compositor does not fill it");

    // Hidden and shown again, the panel is a new surface, which must carry
    // the output's colours as the first did.
    const int last = E2eSession::PositionCount - 1;
    const auto panelShown = [&](bool shown) {
        const QDeadlineTimer deadline(e2e::scaled(15000));
        while (!deadline.hasExpired()) {
            const Screenshot shot(weston.x().grab(&error));
            if (!shot.isNull() && (shot.colorAt(layout.panelGreySamples().first()) == E2eSession::PanelGrey) == shown)
                return true;
            QThread::msleep(100);
        }
        return false;
    };
    QVERIFY(weston.x().run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")}, &error));
    QVERIFY2(panelShown(false), "the panel stayed");
    // With the panel hidden, every pixel: the custom colour, black, white.
    for (int step = 0; step < 3; ++step) {
        if (step > 0)
            QVERIFY(weston.x().run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Right")}, &error));
        const QColor want = E2eSession::sequenceColor((last + step) % E2eSession::PositionCount);
        QImage solid(weston.x().screenSize(), QImage::Format_RGB32);
        solid.fill(want);
        std::optional<QPoint> at = QPoint();
        const QDeadlineTimer deadline(e2e::scaled(15000));
        while (at && !deadline.hasExpired()) {
            shot = Screenshot(weston.x().grab(&error));
            at = shot.isNull() ? QPoint() : shot.firstDifference(solid, QRect());
            if (at)
                QThread::msleep(100);
        }
        QVERIFY2(!at, qPrintable(QStringLiteral("panel hidden, %1: (%2,%3) is %4 (screenshot %5)")
                                     .arg(Screenshot::describe(want))
                                     .arg(at->x())
                                     .arg(at->y())
                                     .arg(Screenshot::describe(shot.colorAt(*at)),
                                          E2eSession::save(shot, QStringLiteral("hidden")))));
    }
    // Round to the custom colour again.
    QVERIFY(weston.x().run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Right"), QStringLiteral("Right"),
                                                    QStringLiteral("Right"), QStringLiteral("Right")}, &error));
    QVERIFY(weston.x().run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")}, &error));
    QVERIFY2(panelShown(true), "the panel did not come back in its own grey");
    const QString wrong = settle(last);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("panel shown again: %1 (screenshot %2)")
                                             .arg(wrong, E2eSession::save(shot, QStringLiteral("again")))));

    // The chooser's window is made later, and shows colours too: among its
    // basic colours pure red, which is FF0000 on the screen only if that
    // window carries the output's colours.
    const QImage before = shot.image();
    const QPoint custom = layout.swatch(last).center();
    QVERIFY2(weston.x().run(QStringLiteral("xdotool"),
                            {QStringLiteral("mousemove"), QString::number(custom.x()), QString::number(custom.y()),
                             QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("1")},
                            &error),
             qPrintable(error));
    const auto chooserRed = [&] {
        int red = 0;
        const QImage now = shot.image();
        for (int y = 0; y < now.height(); ++y) {
            for (int x = 0; x < now.width(); ++x) {
                const QRgb pixel = now.pixel(x, y);
                if (pixel != before.pixel(x, y) && (pixel & 0xffffff) == 0xff0000)
                    ++red;
            }
        }
        return red;
    };
    const QDeadlineTimer chooserDeadline(e2e::scaled(15000));
    bool chooserShown = false;
    while (!chooserShown && !chooserDeadline.hasExpired()) {
        shot = Screenshot(weston.x().grab(&error));
        chooserShown = !shot.isNull() && shot.size() == before.size() && chooserRed() >= 16;
        if (!chooserShown)
            QThread::msleep(100);
    }
    QVERIFY2(chooserShown, qPrintable(QStringLiteral("no chooser with pure red (screenshot %1)")
                                          .arg(E2eSession::save(shot, QStringLiteral("chooser")))));
    QVERIFY(weston.x().run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")}, &error));
    QVERIFY2(settle(last).isEmpty(), "the chooser stayed");

    QVERIFY(weston.x().run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")}));
    QVERIFY2(app.waitForExit(e2e::scaled(10000)), qPrintable(app.exitDescription()));
    QVERIFY(app.exitedNormally());
    QCOMPARE(app.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestColorManaged)
#include "tst_colormanaged.moc"
