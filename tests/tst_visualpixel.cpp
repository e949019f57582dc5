/*
 * Checks that visualPixel() packs 8-bit red, green and blue into the bits given by a visual's
 * three channel masks. Each row pairs masks and a colour with the expected pixel, and the one test
 * function runs once per row. The expected values scale by bits: narrow channels keep the top
 * bits, wide ones repeat the byte from its top.
 */
#include "visualpixel_x11.h"

#include <QTest>

// Lets QTest carry the struct in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(VisualMasks)

class TestVisualPixel : public QObject
{
    Q_OBJECT

private slots:
    void pixelValues_data();
    void pixelValues();
};

void TestVisualPixel::pixelValues_data()
{
    QTest::addColumn<VisualMasks>("masks");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<quint32>("pixel");

    const VisualMasks depth24{0xFF0000, 0x00FF00, 0x0000FF};
    const VisualMasks depth30{0x3FF00000, 0x000FFC00, 0x000003FF};
    const VisualMasks depth30Bgr{0x000003FF, 0x000FFC00, 0x3FF00000};
    const VisualMasks depth16{0xF800, 0x07E0, 0x001F};
    const VisualMasks depth15{0x7C00, 0x03E0, 0x001F};
    // 4, 12 and 16 bits: narrower, wider and twice as wide as a byte.
    const VisualMasks uneven{0x0000000F, 0x0000FFF0, 0xFFFF0000};

    // The u suffix matters: a streamed value must have exactly its column's type, here quint32.
    QTest::newRow("depth 24 white") << depth24 << 255 << 255 << 255 << 0xFFFFFFu;
    QTest::newRow("depth 24 dark yellow") << depth24 << 204 << 204 << 0 << 0xCCCC00u;
    QTest::newRow("depth 30 white is all ones") << depth30 << 255 << 255 << 255 << 0x3FFFFFFFu;
    QTest::newRow("depth 30 red") << depth30 << 255 << 0 << 0 << 0x3FF00000u;
    QTest::newRow("depth 30 green") << depth30 << 0 << 255 << 0 << 0x000FFC00u;
    QTest::newRow("depth 30 blue") << depth30 << 0 << 0 << 255 << 0x000003FFu;
    // 0xCC becomes 819 (0x333) in ten bits, not 816.
    QTest::newRow("depth 30 dark yellow") << depth30 << 204 << 204 << 0 << ((819u << 20) | (819u << 10));
    // 128 << 2 is 512, and the byte's top two bits add 2, giving 514.
    QTest::newRow("depth 30 mid grey") << depth30 << 128 << 128 << 128 << ((514u << 20) | (514u << 10) | 514u);
    QTest::newRow("depth 30 black") << depth30 << 0 << 0 << 0 << 0u;
    QTest::newRow("depth 30 blue first, red") << depth30Bgr << 255 << 0 << 0 << 0x000003FFu;
    QTest::newRow("depth 16 white") << depth16 << 255 << 255 << 255 << 0xFFFFu;
    // Six bits of 204 are 204 >> 2 = 51; proportional rounding would give 50.
    QTest::newRow("depth 16 dark yellow") << depth16 << 204 << 204 << 0 << ((25u << 11) | (51u << 5));
    QTest::newRow("depth 15 white") << depth15 << 255 << 255 << 255 << 0x7FFFu;
    QTest::newRow("uneven masks") << uneven << 204 << 204 << 204 << 0xCCCCCCCCu;
    // Unlike 0xCC, unequal nibbles expose a wrong repeat order: 0xA, 0xA5A and 0xA5A5.
    QTest::newRow("uneven masks, pattern") << uneven << 0xA5 << 0xA5 << 0xA5 << 0xA5A5A5AAu;
    // An empty mask must contribute no bits, even at full blue.
    QTest::newRow("a channel the visual lacks") << VisualMasks{0xFF0000, 0x00FF00, 0} << 255 << 255 << 255
                                                << 0xFFFF00u;
}

void TestVisualPixel::pixelValues()
{
    QFETCH(VisualMasks, masks);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(quint32, pixel);
    QCOMPARE(visualPixel(red, green, blue, masks), pixel);
}

QTEST_APPLESS_MAIN(TestVisualPixel)
#include "tst_visualpixel.moc"
