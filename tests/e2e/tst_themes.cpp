// The program on a desktop whose toolkit follows a GTK theme, light and dark:
// the panel's fixed colours keep their black and white texts, while the colour
// chooser, which has no fixed colours, takes the theme's.

#include "e2esession.h"
#include "support.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTest>
#include <QThread>

class TestThemes : public QObject
{
    Q_OBJECT

private slots:
    void panelAndChooser_data();
    void panelAndChooser();
    void leavesOpenGlUnloaded();
};

namespace {

QString gtkThemePlugin()
{
    return QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).filePath(QStringLiteral("platformthemes/libqgtk3.so"));
}

} // namespace

void TestThemes::panelAndChooser_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("dark");
    QTest::newRow("Adwaita") << "Adwaita" << false;
    QTest::newRow("Adwaita dark") << "Adwaita:dark" << true;
}

void TestThemes::panelAndChooser()
{
    QFETCH(QString, theme);
    QFETCH(bool, dark);
    QVERIFY2(QFile::exists(gtkThemePlugin()), "the GTK platform theme is missing: install qt6-gtk-platformtheme");

    E2eSession session;
    session.setAppVariable(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3"));
    session.setAppVariable(QStringLiteral("GTK_THEME"), theme);
    QString error;
    QVERIFY2(session.start({}, &error), qPrintable(error));
    const PanelLayout &layout = session.layout();
    const Screenshot shot = session.grab();
    session.save(shot, QStringLiteral("panel"));

    // Black text on the grey panel, kept within the line's designed width.
    const QRect band = layout.instructionBand();
    QVERIFY2(shot.darkest(band) < 60, qPrintable(QStringLiteral("instruction text is not dark: lightness %1")
                                                     .arg(shot.darkest(band))));
    const QRect ink = shot.inkBounds(band, E2eSession::PanelGrey);
    QVERIFY2(ink.right() < band.left() + PanelLayout::InstructionWidth,
             qPrintable(QStringLiteral("instruction line reaches %1 pixels").arg(ink.right() - band.left() + 1)));
    // "White" in black; "Black" and "Blue" in white.
    QVERIFY2(shot.darkest(layout.swatch(1)) < 60, "the White caption is not dark");
    for (const int position : {0, 4})
        QVERIFY2(shot.lightest(layout.swatch(position)) > 220, qPrintable(QStringLiteral("the caption on swatch %1 is not light").arg(position)));
    // The panel's raised bevel: a white top edge over the grey, a grey bottom edge.
    const QRect panel = layout.panel();
    QCOMPARE(shot.colorAt({panel.center().x(), panel.top()}), QColor(255, 255, 255));
    QCOMPARE(shot.colorAt({panel.center().x(), panel.bottom()}), QColor(160, 160, 160));

    // The chooser's own background follows the theme, which shows the theme took effect.
    QVERIFY2(session.click(layout.swatch(5).center(), 1, 2, &error), qPrintable(error));
    QRect client;
    QRect frame;
    const QDeadlineTimer deadline(e2e::scaled(10000));
    while (!session.desktop().findWindow(QStringLiteral("Select Color"), &client, &frame, &error)) {
        QVERIFY2(!deadline.hasExpired(), qPrintable(error));
        QThread::msleep(100);
    }
    const QString themed = session.waitFor(
        [&](const Screenshot &withChooser) -> QString {
            const QColor background = withChooser.mostCommon(client);
            if ((qGray(background.rgb()) < 100) == dark)
                return {};
            return QStringLiteral("chooser background %1").arg(Screenshot::describe(background));
        },
        0, 2);
    session.save(session.grab(), QStringLiteral("chooser"));
    QVERIFY2(themed.isEmpty(), qPrintable(themed));

    QVERIFY2(session.key(QStringLiteral("Escape"), &error), qPrintable(error));
    const QString cancelled = session.waitFor(ScreenState{5, true}, 0, 2);
    QVERIFY2(cancelled.isEmpty(), qPrintable(cancelled));
}

void TestThemes::leavesOpenGlUnloaded()
{
    // GTK asks OpenGL for its visuals when it opens a display that no GTK
    // program has opened before, as a fresh X server here: the whole GL
    // driver loaded for a theme that draws nothing. The setting that stops it
    // must not reach the programs brivanto starts.
    QVERIFY2(QFile::exists(gtkThemePlugin()), "the GTK platform theme is missing: install qt6-gtk-platformtheme");
    E2eSession session;
    session.setAppVariable(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3"));
    session.setAppVariable(QStringLiteral("GTK_THEME"), QStringLiteral("Adwaita:dark"));
    QString error;
    QVERIFY2(session.start({}, &error), qPrintable(error));
    QVERIFY2(session.key(QStringLiteral("F1"), &error), qPrintable(error));
    QTRY_COMPARE_WITH_TIMEOUT(session.openedPages().size(), 1, e2e::scaled(5000));
    const QStringList libraries = session.app().mappedLibraries();
    QVERIFY2(!libraries.filter(QStringLiteral("libgtk-3.so")).isEmpty(), "GTK 3 is not loaded: the theme was not used");
    const QString driver = session.app().openGlDriver();
    QVERIFY2(driver.isEmpty(), qPrintable(QStringLiteral("a GL driver is loaded: %1").arg(driver)));
    QTRY_VERIFY_WITH_TIMEOUT(!session.browserEnvironment().isEmpty(), e2e::scaled(5000));
    for (const QString &line : session.browserEnvironment())
        QVERIFY2(!line.startsWith(QLatin1String("GDK_GL=")), qPrintable(line));
}

QTEST_GUILESS_MAIN(TestThemes)
#include "tst_themes.moc"
