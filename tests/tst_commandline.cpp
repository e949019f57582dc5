/*
 * Checks what CommandLine makes of argument lists and how it lays out the help text. request()
 * runs once for each row of request_data(). The help test puts in a translator that makes one
 * entry wide, builds the text while it is installed, and compares whole lines, spaces included.
 */
#include "commandline.h"
#include "translations.h"

#include <QTest>
#include <QTranslator>

namespace {

// A language whose words take two terminal columns a character.
class WideTranslator : public QTranslator
{
public:
    // An empty result means no translation, so every other text stays in its source language and
    // just one entry turns wide.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "CommandLine") == 0 && qstrcmp(source, "Escape, Alt+F4") == 0)
            return QStringLiteral("終了キー");
        return {};
    }
    // QTranslator's own answer would be true here, as no translation file is loaded.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void request_data();
    void request();
    void helpColumnsLineUp();
};

void TestCommandLine::request_data()
{
    // The program's name is not part of the lists: a lone "--help" already counts.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Request>("expected");

    using R = CommandLine::Request;
    QTest::newRow("nothing") << QStringList() << R::Run;
    QTest::newRow("help") << QStringList{"--help"} << R::Help;
    QTest::newRow("version") << QStringList{"--version"} << R::Version;
    QTest::newRow("help after ignored words") << QStringList{"photo.png", "-x", "--help"} << R::Help;
    QTest::newRow("the first of both decides") << QStringList{"--version", "--help"} << R::Version;
    QTest::newRow("toolkit options ignored") << QStringList{"-platform", "offscreen", "-style", "fusion"} << R::Run;
    QTest::newRow("near misses ignored") << QStringList{"-help", "--Help", "--help=all", "-h", "-v", "help"} << R::Run;
    QTest::newRow("nothing counts after --") << QStringList{"--", "--help"} << R::Run;
    QTest::newRow("before -- still counts") << QStringList{"--version", "--", "--help"} << R::Version;
}

void TestCommandLine::request()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Request, expected);
    QCOMPARE(CommandLine::requestFor(arguments), expected);
}

void TestCommandLine::helpColumnsLineUp()
{
    WideTranslator wide;
    QCoreApplication::installTranslator(&wide);
    const QStringList lines = CommandLine::helpText(Translations(QString())).split(u'\n');
    QCoreApplication::removeTranslator(&wide);

    // The longest entry, 25 columns, and two spaces: the actions start at
    // column 29 on a terminal, the wide entry's 4 characters filling 8.
    QVERIFY(lines.contains(QStringLiteral("  Right arrow, right button  next colour")));
    // Each entry and its spaces fill 27 columns: 2 + 25 here, 8 + 19 for the wide entry, 9 + 18
    // for "--version". Padding by characters would give the wide entry 23 spaces and push its
    // action 4 columns right.
    QVERIFY(lines.contains(QStringLiteral("  F1") + QString(25, u' ') + QStringLiteral("open the documentation page in your browser")));
    QVERIFY(lines.contains(QStringLiteral("  終了キー") + QString(19, u' ') + QStringLiteral("quit at once")));
    QVERIFY(lines.contains(QStringLiteral("  --version") + QString(18, u' ') + QStringLiteral("print the version and exit")));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
