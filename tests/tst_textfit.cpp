// Every text of the panel whole in its place, in every language the program
// ships, at the process's scale factor (QT_SCALE_FACTOR) and with the fonts
// the process is given (FONTCONFIG_FILE): the build's test list runs it once
// for each pair.

#include "commandimage.h"
#include "controlpanel.h"
#include "keycap.h"
#include "picturescale.h"
#include "screenshot.h"
#include "swatch.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

const char *const commandFrames[] = {"puPrevious", "puNext", "puShowhide", "puExit"};
const char *const commandImages[] = {"imgPreviousColor", "btmNext", "imgHide", "imgExit"};
const char *const swatchNames[] = {"pBlack", "pWhite", "pRed", "pGreen", "pBlue", "pCustom"};
const int commandGaps[] = {10, 11, 12};
constexpr int designedLineWidth = 682;

// The languages to check: English and the program's catalogues.
QMap<QString, QString> catalogues()
{
    QMap<QString, QString> found{{QStringLiteral("en"), QString()}};
    const QDir compiledIn(QStringLiteral(":/i18n"));
    for (const QString &name : compiledIn.entryList({QStringLiteral("brivanto_*.qm")}))
        found.insert(name.mid(9).chopped(3), compiledIn.filePath(name));
    return found;
}

// The program as it runs in one language: its catalogue installed and, for a
// right-to-left language, the application turned right to left as Qt's own
// catalogue turns it.
class Language
{
public:
    explicit Language(const QString &name)
        : m_rightToLeft(QLocale(name).textDirection() == Qt::RightToLeft)
    {
        const QString path = catalogues().value(name);
        if (!path.isEmpty()) {
            m_translator = std::make_unique<QTranslator>();
            m_loaded = m_translator->load(path);
        }
        if (m_translator)
            QCoreApplication::installTranslator(m_translator.get());
        if (m_rightToLeft)
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    }
    ~Language()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    bool isValid() const { return !m_translator || m_loaded; }
    bool isEnglish() const { return !m_translator; }
    bool isRightToLeft() const { return m_rightToLeft; }

private:
    std::unique_ptr<QTranslator> m_translator;
    bool m_loaded = false;
    bool m_rightToLeft = false;
};

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandStripHoldsItsPictures_data();
    void commandStripHoldsItsPictures();
    void captionsFitTheirSwatches_data();
    void captionsFitTheirSwatches();
    void instructionLinesFitTheirPlace_data();
    void instructionLinesFitTheirPlace();
    void rightToLeftMirrorsNothing_data();
    void rightToLeftMirrorsNothing();

private:
    static void languageRows();
    static void showAt(ControlPanel &panel, qreal drawn);
};

void TestTextFit::initTestCase()
{
    qInfo("scale %g; fonts: key caps %s, captions %s, instructions %s", ControlPanel().devicePixelRatioF(),
          qPrintable(QFontInfo(KeyCap::font(10, false)).family()),
          qPrintable(ControlPanel().findChild<Swatch *>(QStringLiteral("pBlack"))->fontInfo().family()),
          qPrintable(ControlPanel().findChild<QLabel *>(QStringLiteral("LbHeader1"))->fontInfo().family()));
}

// Each language as designed, and shrunk for a screen a little too small,
// to the next smaller drawing (PanelFit).
void TestTextFit::languageRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("drawn");
    const qreal ratio = ControlPanel().devicePixelRatioF();
    const qreal designed = PictureScale::drawnScaleFor(ratio);
    const qreal smaller = PictureScale::drawnScaleFor(designed - 0.01);
    for (const QString &language : catalogues().keys()) {
        QTest::addRow("%s designed", qPrintable(language)) << language << designed;
        if (smaller < designed)
            QTest::addRow("%s shrunk to %g", qPrintable(language), smaller) << language << smaller;
    }
}

void TestTextFit::showAt(ControlPanel &panel, qreal drawn)
{
    const qreal ratio = panel.devicePixelRatioF();
    if (drawn < ratio)
        panel.setLayoutScale(drawn / ratio);
}

void TestTextFit::commandStripHoldsItsPictures_data()
{
    languageRows();
}

// Left to right with the design's gaps, each frame round its picture, the
// last inside the strip; each picture shown whole, its label clear of the
// cap and of the picture's edges.
void TestTextFit::commandStripHoldsItsPictures()
{
    QFETCH(QString, language);
    QFETCH(qreal, drawn);
    const Language scope(language);
    QVERIFY(scope.isValid());
    ControlPanel panel;
    showAt(panel, drawn);
    const qreal ratio = panel.devicePixelRatioF();
    const bool designed = panel.layoutScale() == 1;
    auto *strip = panel.findChild<QWidget *>(QStringLiteral("panelMenu"));
    const QRect logo = panel.findChild<QWidget *>(QStringLiteral("imgAbout"))->geometry();
    const Screenshot shot(panel.grab().toImage());

    QRect previous = logo;
    for (int i = 0; i < 4; ++i) {
        auto *frame = panel.findChild<QWidget *>(QLatin1String(commandFrames[i]));
        auto *image = panel.findChild<CommandImage *>(QLatin1String(commandImages[i]));
        QVERIFY(frame && image);
        const QRect box = frame->geometry();
        const QString where = QStringLiteral("%1 at %2 after %3").arg(QLatin1String(commandFrames[i]), describe(box), describe(previous));
        QVERIFY2(box.left() > previous.right(), qPrintable(where));
        if (designed && i > 0)
            QVERIFY2(box.left() - previous.right() - 1 == commandGaps[i - 1], qPrintable(where));
        QVERIFY2(strip->rect().adjusted(1, 1, -1, -1).contains(box), qPrintable(where + QStringLiteral(" beyond the strip")));
        QVERIFY2(frame->rect().contains(image->geometry()), qPrintable(where));
        previous = box;

        const QImage picture = image->picture();
        const QPoint logical = image->mapTo(&panel, QPoint(0, 0));
        const QPoint corner(qRound(logical.x() * ratio), qRound(logical.y() * ratio));
        QVERIFY2(shot.find(picture, QRect(corner, QSize(1, 1))),
                 qPrintable(QStringLiteral("%1 not whole at %2,%3").arg(QLatin1String(commandImages[i])).arg(corner.x()).arg(corner.y())));

        // Below the smallest drawing the picture is shrunk from it: the drawing is what to check.
        const KeyCap::Key key = KeyCap::Keys[i];
        const qreal scale = PictureScale::drawnScaleFor(ratio * panel.layoutScale());
        const KeyCap::Picture drawing = KeyCap::draw(key, scale, KeyCap::label(key));
        const QRect ink = KeyCap::labelInk(key, scale, KeyCap::label(key));
        // The cap's outline: the first row with white in it, up to its last white pixel.
        const int capTop = qRound(scale);
        int capRight = 0;
        for (int x = 0; x < drawing.image.width(); ++x) {
            if (drawing.image.pixel(x, capTop) == qRgb(255, 255, 255))
                capRight = x;
        }
        const QRect room = drawing.image.rect().adjusted(capRight + 2, capTop, -2, -capTop);
        QVERIFY2(room.contains(ink), qPrintable(QStringLiteral("%1 \"%2\": ink %3 outside %4 at %5x")
                                                    .arg(language, KeyCap::label(key), describe(ink), describe(room))
                                                    .arg(scale)));
    }
}

void TestTextFit::captionsFitTheirSwatches_data()
{
    languageRows();
}

// The caption, bold and underlined where marked, is narrower than its
// swatch: drawn centred, it leaves a column of the swatch's colour each side.
void TestTextFit::captionsFitTheirSwatches()
{
    QFETCH(QString, language);
    QFETCH(qreal, drawn);
    const Language scope(language);
    QVERIFY(scope.isValid());
    ControlPanel panel;
    showAt(panel, drawn);
    QStringList wrong;
    for (int position = 0; position < ControlPanel::SwatchCount; ++position) {
        Swatch *swatch = panel.swatch(position);
        QCOMPARE(swatch->objectName(), QLatin1String(swatchNames[position]));
        for (const bool marked : {false, true}) {
            swatch->setMarked(marked);
            const Screenshot shot(swatch->grab().toImage());
            const QRect ink = shot.inkBounds(QRect(QPoint(0, 0), shot.size()), swatch->color());
            const qreal width = QFontMetricsF(swatch->font(), swatch).horizontalAdvance(swatch->caption());
            if (ink.isEmpty() || ink.left() == 0 || ink.right() == shot.size().width() - 1 || width > swatch->width())
                wrong << QStringLiteral("\"%1\"%2 %3 of %4 px")
                             .arg(swatch->caption(), marked ? QStringLiteral(" marked") : QString())
                             .arg(width)
                             .arg(swatch->width());
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TestTextFit::instructionLinesFitTheirPlace_data()
{
    languageRows();
}

// Each line inside its 682 pixels, a translation as designed without the
// narrowing that keeps the English first line in its place; right-to-left
// lines end at the right of their place.
void TestTextFit::instructionLinesFitTheirPlace()
{
    QFETCH(QString, language);
    QFETCH(qreal, drawn);
    const Language scope(language);
    QVERIFY(scope.isValid());
    ControlPanel panel;
    showAt(panel, drawn);
    const Screenshot shot(panel.grab().toImage());
    const qreal ratio = panel.devicePixelRatioF();
    const auto scaled = [&panel](int designed) { return panel.layoutScale() == 1 ? designed : qRound(designed * panel.layoutScale()); };
    const QRect line(scaled(18), 0, scaled(designedLineWidth), panel.height());
    for (const char *name : {"LbHeader1", "LbHeader2"}) {
        auto *label = panel.findChild<QLabel *>(QLatin1String(name));
        QVERIFY(label);
        const QString what = QStringLiteral("%1 \"%2\" at %3, %4 px wide in %5 px")
                                 .arg(QLatin1String(name), label->text(), describe(label->geometry()))
                                 .arg(QFontMetricsF(label->font(), label).horizontalAdvance(label->text()))
                                 .arg(line.width());
        QVERIFY2(label->geometry().left() >= line.left() && label->geometry().right() <= line.right(), qPrintable(what));
        // Shrunk, whole pixel sizes may round the font up a little and narrow it back.
        if (!scope.isEnglish() && panel.layoutScale() == 1) {
            QVERIFY2(label->font().stretch() == QFont::AnyStretch || label->font().stretch() == QFont::Unstretched,
                     qPrintable(what + QStringLiteral(": narrowed")));
            QCOMPARE(label->font().letterSpacing(), 0.0);
        }
        if (label->text().isRightToLeft())
            QCOMPARE(label->geometry().right(), line.right());
        const QRect device(qFloor(label->x() * ratio), qFloor(label->y() * ratio), qCeil(label->width() * ratio),
                           qCeil(label->height() * ratio));
        // The whole width inside the bevel: ink left or right of the line shows.
        const int inside = qCeil(2 * ratio);
        const QRect ink = shot.inkBounds(QRect(inside, device.top(), shot.size().width() - 2 * inside, device.height()),
                                         ControlPanel::PanelGrey);
        QVERIFY2(!ink.isEmpty(), qPrintable(what));
        QVERIFY2(ink.left() >= qFloor(line.left() * ratio) && ink.right() < qCeil((line.right() + 1) * ratio),
                 qPrintable(what + QStringLiteral(": ink ") + describe(ink)));
    }
}

void TestTextFit::rightToLeftMirrorsNothing_data()
{
    // English alone is tst_translations'.
    QTest::addColumn<QString>("language");
    for (const QString &language : catalogues().keys()) {
        if (QLocale(language).textDirection() == Qt::RightToLeft)
            QTest::newRow(qPrintable(language)) << language;
    }
}

// The application turned right to left moves, sizes and draws nothing of
// the panel otherwise, its right-to-left texts and their key-cap pictures
// included: its geometry and the arrows name physical things.
void TestTextFit::rightToLeftMirrorsNothing()
{
    QFETCH(QString, language);
    const Language scope(language);
    QVERIFY(scope.isValid());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    ControlPanel leftToRight;
    const QImage expected = leftToRight.grab().toImage();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    ControlPanel rightToLeft;
    for (QWidget *widget : leftToRight.findChildren<QWidget *>()) {
        auto *twin = rightToLeft.findChild<QWidget *>(widget->objectName());
        QVERIFY(twin);
        QCOMPARE(twin->geometry(), widget->geometry());
    }
    const Screenshot shot(rightToLeft.grab().toImage());
    const std::optional<QPoint> difference = shot.firstDifference(expected, QRect());
    QVERIFY2(!difference, difference ? qPrintable(QStringLiteral("differs at %1,%2").arg(difference->x()).arg(difference->y())) : "");
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
