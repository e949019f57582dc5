#include "commandline.h"

#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void request_data();
    void request();
};

void TestCommandLine::request_data()
{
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

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
