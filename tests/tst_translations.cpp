#include "controlpanel.h"
#include "swatch.h"
#include "translations.h"

#include <QApplication>
#include <QTest>

// The catalogues in force in a running application: what they change, and
// that English is left exactly as it is.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void directionAndTexts_data();
    void directionAndTexts();
    void panelDoesNotMirror();
};

void TestTranslations::cleanup()
{
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestTranslations::directionAndTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("black");
    QTest::newRow("English") << "" << Qt::LeftToRight << "Black";
    QTest::newRow("German") << "de" << Qt::LeftToRight << "Schwarz";
    QTest::newRow("Arabic") << "ar" << Qt::RightToLeft << QString::fromUtf8("أسود");
}

void TestTranslations::directionAndTexts()
{
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, black);
    Translations translations(language);
    translations.install();
    QCOMPARE(QApplication::layoutDirection(), direction);
    ControlPanel panel;
    QCOMPARE(panel.swatch(0)->caption(), black);
    QCOMPARE(panel.layoutDirection(), Qt::LeftToRight);
}

// With the application right to left, as Arabic makes it, the panel is drawn
// as it is left to right, pixel for pixel: its places stand for keys and the
// colour sequence.
void TestTranslations::panelDoesNotMirror()
{
    ControlPanel leftToRight;
    const QImage expected = leftToRight.grab().toImage();
    QApplication::setLayoutDirection(Qt::RightToLeft);
    ControlPanel rightToLeft;
    QCOMPARE(rightToLeft.grab().toImage(), expected);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
