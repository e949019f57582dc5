// Exact colours at every pixel depth: where the X server fills the background
// and the toolkit paints the swatches, a test colour must come out as the
// same pixel from both, and full intensity must be full.

#include "e2esession.h"
#include "support.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

namespace {

// The custom colour typed into the chooser: channels whose low bits are not
// zero, so a channel widened by a plain shift shows up.
const QColor typedColor(0xC0, 0x5A, 0x9E);

QRgba64 deepPixel(const QImage &image, QPoint at)
{
    return image.pixelColor(at).rgba64();
}

QString describe(QRgba64 pixel)
{
    return QStringLiteral("(%1, %2, %3)").arg(pixel.red()).arg(pixel.green()).arg(pixel.blue());
}

// The background beside the panel and a corner of the swatch, where neither
// caption nor tooltip reaches: the same pixel value, or what differs.
QString backgroundMatchesSwatch(E2eSession &session, int position, QRgba64 *background)
{
    QString error;
    const QImage deep = session.desktop().grabDeep(&error);
    if (deep.isNull())
        return error;
    const PanelLayout &layout = session.layout();
    const QPoint beside = layout.backgroundSamples().first();
    const QPoint swatch = layout.swatch(position).topLeft() + QPoint(3, 3);
    *background = deepPixel(deep, beside);
    const QRgba64 painted = deepPixel(deep, swatch);
    if (*background == painted)
        return {};
    return QStringLiteral("%1: background %2 is %3, its swatch %4 is %5")
        .arg(PanelLayout::frameName(PanelLayout::CommandCount + position))
        .arg(QStringLiteral("(%1,%2)").arg(beside.x()).arg(beside.y()), describe(*background),
             QStringLiteral("(%1,%2)").arg(swatch.x()).arg(swatch.y()), describe(painted));
}

bool chooserIsOpen(E2eSession &session)
{
    return session.desktop().run(QStringLiteral("xdotool"),
                                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                  QStringLiteral("Select Color")});
}

} // namespace

class TestDepth : public QObject
{
    Q_OBJECT

private slots:
    void backgroundIsTheSwatchColour_data();
    void backgroundIsTheSwatchColour();
};

void TestDepth::backgroundIsTheSwatchColour_data()
{
    QTest::addColumn<int>("depth");
    QTest::newRow("depth 30") << 30;
    QTest::newRow("depth 24") << 24;
}

void TestDepth::backgroundIsTheSwatchColour()
{
    QFETCH(int, depth);
    E2eSession session;
    QString error;
    TestDesktop::Options options;
    options.depth = depth;
    QVERIFY2(session.start(options, &error), qPrintable(error));

    const int custom = E2eSession::PositionCount - 1;
    for (int position = 0; position < E2eSession::PositionCount; ++position) {
        if (position > 0)
            QVERIFY2(session.key(QStringLiteral("Right"), &error), qPrintable(error));
        const QString wrong = session.waitFor(ScreenState{position, true});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QRgba64 background;
        const QString differs = backgroundMatchesSwatch(session, position, &background);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
        if (position == 1) {
            QVERIFY2(background.red() == 0xFFFF && background.green() == 0xFFFF && background.blue() == 0xFFFF,
                     qPrintable(QStringLiteral("white is %1").arg(describe(background))));
        }
    }

    // A colour of the user's own, typed into the chooser's HTML field.
    QVERIFY2(session.click(session.layout().swatch(custom).topLeft() + QPoint(8, 8), 1, 2, &error),
             qPrintable(error));
    const QDeadlineTimer deadline(e2e::scaled(10000));
    while (!chooserIsOpen(session)) {
        QVERIFY2(!deadline.hasExpired(), "the colour chooser never opened");
        QThread::msleep(50);
    }
    QVERIFY2(session.key(QStringLiteral("alt+h ctrl+a"), &error), qPrintable(error));
    QVERIFY2(session.desktop().run(QStringLiteral("xdotool"),
                                   {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                                    typedColor.name()},
                                   &error),
             qPrintable(error));
    QVERIFY2(session.key(QStringLiteral("Return"), &error), qPrintable(error));
    const QPoint beside = session.layout().backgroundSamples().first();
    const QString wrong = session.waitFor([&](const Screenshot &shot) -> QString {
        if (chooserIsOpen(session))
            return QStringLiteral("the chooser is still open");
        // Eight bits read from ten may be one off; the exact check follows.
        const QColor have = shot.colorAt(beside);
        const bool near = qAbs(have.red() - typedColor.red()) <= 1 && qAbs(have.green() - typedColor.green()) <= 1
                          && qAbs(have.blue() - typedColor.blue()) <= 1;
        return near ? QString()
                   : QStringLiteral("background is %1").arg(Screenshot::describe(shot.colorAt(beside)));
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QRgba64 background;
    const QString differs = backgroundMatchesSwatch(session, custom, &background);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

QTEST_GUILESS_MAIN(TestDepth)
#include "tst_depth.moc"
