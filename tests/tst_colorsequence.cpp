/*
 * Checks a ring of six places, the fixed colours black, white, red, green and blue followed by a
 * custom colour that can be changed. The tests put a ColorSequence at a chosen place, then step it
 * or select directly, and compare the Outcome that comes back: the new index, its colour and the
 * swatch to mark. Where it matters they also ask the sequence itself, to see that it really moved.
 * Each test builds its own sequence, so nothing is shared and their order is free.
 */
#include "colorsequence.h"

#include <QTest>

using brivanto::ColorSequence;
using brivanto::Rgb;

// Lets an Outcome travel through a test data column and back out with QFETCH.
Q_DECLARE_METATYPE(ColorSequence::Outcome)

namespace {
constexpr Rgb black = 0x000000, white = 0xFFFFFF, red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF,
              defaultCustom = 0xCCCC00, magenta = 0xFF00FF;

// Gives a sequence already standing at a place from 0 to 5. It gets there through select(), so a
// test that starts here depends on direct selection working.
ColorSequence at(int position)
{
    ColorSequence sequence;
    sequence.select(position);
    return sequence;
}
} // namespace

class TestColorSequence : public QObject
{
    Q_OBJECT

private slots:
    void startsAtBlackWithNothingMarked();
    void steps_data();
    void steps();
    void directSelection_data();
    void directSelection();
    void outOfRangeSelectionChangesNothing();
    void customColorIsReadWhenReached_data();
    void customColorIsReadWhenReached();
    void fullCycleReturnsToStart();
};

void TestColorSequence::startsAtBlackWithNothingMarked()
{
    const ColorSequence sequence;
    QCOMPARE(sequence.colorIndex(), 0);
    QCOMPARE(sequence.customColor(), defaultCustom);
    const ColorSequence::Outcome start = sequence.initial();
    QCOMPARE(start.index, 0);
    QCOMPARE(start.color, black);
    // Minus one stands for no mark: the index already points at black, but no swatch is marked
    // until something is selected.
    QCOMPARE(start.markedSwatch, -1);
}

void TestColorSequence::steps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<ColorSequence::Outcome>("expected");

    // Ordered like the sequence, so that one index serves for the colour, the name and the swatch.
    const Rgb colors[] = {black, white, red, green, blue, defaultCustom};
    const char *names[] = {"black", "white", "red", "green", "blue", "custom"};
    for (int from = 0; from < 6; ++from) {
        const int next = (from + 1) % 6;
        // Adding 5 is a step back modulo 6 that never goes negative: from 0 it gives 5, where (0 -
        // 1) % 6 would be -1 in C++.
        const int previous = (from + 5) % 6;
        QTest::addRow("forward from %s", names[from]) << from << true << ColorSequence::Outcome{next, colors[next], next};
        QTest::addRow("backward from %s", names[from])
            << from << false << ColorSequence::Outcome{previous, colors[previous], previous};
    }
}

void TestColorSequence::steps()
{
    QFETCH(int, from);
    QFETCH(bool, forward);
    QFETCH(ColorSequence::Outcome, expected);

    ColorSequence sequence = at(from);
    const ColorSequence::Outcome outcome = forward ? sequence.selectNextColor() : sequence.selectPreviousColor();
    QCOMPARE(outcome.index, expected.index);
    QCOMPARE(outcome.color, expected.color);
    QCOMPARE(outcome.markedSwatch, expected.markedSwatch);
    QCOMPARE(sequence.colorIndex(), expected.index);
}

void TestColorSequence::directSelection_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("position");
    QTest::addColumn<Rgb>("color");

    QTest::newRow("black from custom") << 5 << 0 << black;
    QTest::newRow("white from black") << 0 << 1 << white;
    QTest::newRow("red from blue") << 4 << 2 << red;
    // Selecting the current place again is no special case and still returns a full outcome with
    // its mark.
    QTest::newRow("green from green (repeat)") << 3 << 3 << green;
    QTest::newRow("blue from white") << 1 << 4 << blue;
    QTest::newRow("custom from red") << 2 << 5 << defaultCustom;
}

void TestColorSequence::directSelection()
{
    QFETCH(int, from);
    QFETCH(int, position);
    QFETCH(Rgb, color);

    ColorSequence sequence = at(from);
    const ColorSequence::Outcome outcome = sequence.select(position);
    QCOMPARE(outcome.index, position);
    QCOMPARE(outcome.color, color);
    QCOMPARE(outcome.markedSwatch, position);

    // Stepping continues from the selected place.
    ColorSequence after = sequence;
    // The forward step is taken on a copy, so the backward step below starts from the selected
    // place too: after selecting 5 the two give 0 and 4.
    QCOMPARE(after.selectNextColor().index, (position + 1) % 6);
    QCOMPARE(sequence.selectPreviousColor().index, (position + 5) % 6);
}

void TestColorSequence::outOfRangeSelectionChangesNothing()
{
    ColorSequence sequence = at(3);
    // One below the valid places, one above them, and one far outside.
    for (int position : {-1, 6, 1000}) {
        const ColorSequence::Outcome outcome = sequence.select(position);
        QCOMPARE(outcome.index, 3);
        QCOMPARE(outcome.color, green);
    }
}

// Three ways to arrive at place 5, each from another place, so the custom colour is never current
// when it is changed.
void TestColorSequence::customColorIsReadWhenReached_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("step"); // +1 forward, -1 backward, 0 direct selection

    QTest::newRow("forward from blue") << 4 << 1;
    QTest::newRow("backward from black") << 0 << -1;
    QTest::newRow("direct selection") << 2 << 0;
}

void TestColorSequence::customColorIsReadWhenReached()
{
    QFETCH(int, from);
    QFETCH(int, step);

    ColorSequence sequence = at(from);
    // Set after the sequence was placed, so magenta can show up only if the colour is looked up on
    // arrival.
    sequence.setCustomColor(magenta);
    const ColorSequence::Outcome outcome = step > 0   ? sequence.selectNextColor()
                                           : step < 0 ? sequence.selectPreviousColor()
                                                      : sequence.select(5);
    QCOMPARE(outcome.index, 5);
    QCOMPARE(outcome.color, magenta);
    QCOMPARE(sequence.colorAt(5), magenta);
    QCOMPARE(sequence.colorAt(4), blue); // the fixed colours stay fixed
}

void TestColorSequence::fullCycleReturnsToStart()
{
    ColorSequence sequence;
    QList<Rgb> seen;
    for (int i = 0; i < 6; ++i)
        seen << sequence.selectNextColor().color;
    // Black comes last because the list starts with the first step away from it; the sixth step
    // closes the ring.
    QCOMPARE(seen, (QList<Rgb>{white, red, green, blue, defaultCustom, black}));
    QCOMPARE(sequence.colorIndex(), 0);
}

// The sequence needs no event loop or window, so the tests run without an application object.
QTEST_APPLESS_MAIN(TestColorSequence)
#include "tst_colorsequence.moc"
