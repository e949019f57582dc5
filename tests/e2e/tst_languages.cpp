// The program in the user's language on real desktops, read as a screen
// reader reads it (AT-SPI through a session bus of the test's own, as
// tst_screenreader does), the colour chooser included, on X11 and on sway;
// on GNOME as the screen shows it. What each text should
// be comes from the committed catalogues and the toolkit's installed ones,
// read here without the program's own loading.

#include "e2esession.h"
#include "screenreaderclient.h"
#include "support.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QTest>
#include <QThread>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace e2e;

namespace {

using Variables = QList<QPair<QString, QString>>;

// One catalogue's translations by context and English text; none for English.
class Catalogue
{
public:
    // Fills the table from the .ts source of one language. An empty language reads no file and
    // succeeds with an empty table, so that text() then answers in English for every lookup. On
    // failure it returns false with the file's name and the reason in error.
    bool load(const QString &language, QString *error)
    {
        m_language = language;
        if (language.isEmpty())
            return true;
        QFile file(QStringLiteral(BRIVANTO_TRANSLATIONS "/brivanto_%1.ts").arg(language));
        if (!file.open(QIODevice::ReadOnly)) {
            *error = file.fileName() + QStringLiteral(": ") + file.errorString();
            return false;
        }
        QXmlStreamReader xml(&file);
        QString context, source;
        // A .ts file gives a context's name before its messages and a message's source before its
        // translation, so the last name and source read belong to the translation that follows.
        // For the source Black in the context ControlPanel the key is "ControlPanel|Black". A key
        // met twice keeps the later text. readElementText() takes plain text only: a child element
        // inside one of these raises an error, which ends the loop.
        while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation"))
                m_texts.insert(context + u'|' + source, xml.readElementText());
        }
        // The loop ends in the same way at the end of the document and at malformed XML; only
        // hasError() tells them apart.
        if (xml.hasError())
            *error = file.fileName() + QStringLiteral(": ") + xml.errorString();
        return !xml.hasError();
    }

    QString text(const char *context, const char *english) const
    {
        const QString source = QString::fromUtf8(english);
        // A key that is not in the table falls back to the English text itself. The literals
        // passed in must therefore match the catalogue's source character for character; otherwise
        // a German row looks for English words in a German tree.
        return m_texts.value(QString::fromLatin1(context) + u'|' + source, source);
    }

    // The toolkit's own text, from its installed catalogue; null where that
    // is not installed.
    QString toolkitText(const char *context, const char *english) const
    {
        if (m_language.isEmpty())
            return QString::fromUtf8(english);
        QTranslator qt;
        if (!qt.load(QStringLiteral("qtbase_") + m_language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return {};
        // translate() also gives a null string for a text the catalogue does not hold.
        return qt.translate(context, english);
    }

private:
    QString m_language;
    QHash<QString, QString> m_texts;
};

// One path a line, for the log of a failure and for searching the whole tree for a text wherever
// it sits.
QString treeNames(const QJsonArray &tree)
{
    QStringList paths;
    for (const QJsonValue &node : tree)
        paths << node[QLatin1String("path")].toString();
    return paths.join(u'\n');
}

} // namespace

// Each row and each GNOME pass starts a session of its own, since the language is set through the
// environment the program starts with.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void panelAndChooserInTheLanguage_data();
    void panelAndChooserInTheLanguage();
    void onGnome();
};

void TestLanguages::panelAndChooserInTheLanguage_data()
{
    QTest::addColumn<E2eSession::Platform>("platform");
    QTest::addColumn<Variables>("variables");
    // The catalogue the program is expected to use, not the one asked for: empty means English.
    // With LANGUAGE=fr and LANG=de_DE.UTF-8, for example, it is fr.
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("chooser");

    const auto lang = [](const QString &value) { return Variables{{QStringLiteral("LANG"), value}}; };
    using P = E2eSession::Platform;
    QTest::newRow("X11, German") << P::X11 << lang("de_DE.UTF-8") << "de" << true;
    QTest::newRow("X11, Japanese") << P::X11 << lang("ja_JP.UTF-8") << "ja" << false;
    QTest::newRow("X11, Arabic") << P::X11 << lang("ar_EG.UTF-8") << "ar" << true;
    QTest::newRow("X11, LANGUAGE before LANG")
        << P::X11 << Variables{{"LANGUAGE", "fr"}, {"LANG", "de_DE.UTF-8"}} << "fr" << false;
    // The chooser is opened here too, so the toolkit's dialog has to stay in English along with
    // the panel, even where Qt itself has Swedish texts.
    QTest::newRow("X11, a language not shipped") << P::X11 << lang("sv_SE.UTF-8") << "" << true;
    // From here on the values name no language at all; the program must still start and show its
    // English texts.
    QTest::newRow("X11, a path") << P::X11 << lang("../../tmp/x") << "" << false;
    QTest::newRow("X11, empty") << P::X11 << Variables{{"LANGUAGE", ""}, {"LANG", ""}} << "" << false;
    QTest::newRow("X11, 10,000 characters") << P::X11 << lang(QString(10000, u'd')) << "" << false;
    if (E2eSession::waylandBuilt())
        QTest::newRow("sway, German") << P::Wayland << lang("de_DE.UTF-8") << "de" << true;
}

void TestLanguages::panelAndChooserInTheLanguage()
{
    QFETCH(E2eSession::Platform, platform);
    QFETCH(Variables, variables);
    QFETCH(QString, language);
    QFETCH(bool, chooser);

    const QString bus = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    QVERIFY2(!bus.isEmpty(), "no session bus: run this test under dbus-run-session");
    Catalogue catalogue;
    QString error;
    QVERIFY2(catalogue.load(language, &error), qPrintable(error));

    E2eSession session(platform);
    // The program and the reader below have to be on the same session bus, or the reader would not
    // find the program's tree. Variables are set before start(), as a running process keeps the
    // environment it was given.
    session.setAppVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
    session.setAppVariable(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    for (const auto &[name, value] : std::as_const(variables))
        session.setAppVariable(name, value);
    QVERIFY2(session.start({}, &error), qPrintable(error));

    QProcessEnvironment reader = QProcessEnvironment::systemEnvironment();
    reader.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                  bus);
    const QString pid = QString::number(session.app().pid());
    // Polls the tree until `path` is in it.
    const auto treeWith = [&](const QString &path, QJsonArray *tree) {
        // A failed reading is tried again rather than reported, because the program may join the
        // accessibility bus only after its window is up. On a timeout the tree last read stays
        // with the caller, for the log.
        const QDeadlineTimer deadline(e2e::scaled(20000));
        do {
            *tree = readScreenReader(reader, {QStringLiteral("tree"), pid}, &error).toArray();
            if (error.isEmpty() && !findAccessible(*tree, path).isEmpty())
                return true;
            QThread::msleep(100);
        } while (!deadline.hasExpired());
        return false;
    };

    // A path joins the names from the application down to the control, in English "Brivanto /
    // Control Panel / Test Colors / Custom". The parents are translated as well, so one
    // untranslated group name makes everything below it missing.
    const QString panel = QStringLiteral("Brivanto / ") + catalogue.text("PanelAccessibility", "Control Panel");
    const QString swatches = panel + QStringLiteral(" / ") + catalogue.text("PanelAccessibility", "Test Colors");
    const QString commands = panel + QStringLiteral(" / ") + catalogue.text("PanelAccessibility", "Commands");
    const QString custom = swatches + QStringLiteral(" / ") + catalogue.text("ControlPanel", "Custom");
    QJsonArray tree;
    if (!treeWith(custom, &tree)) {
        qInfo().noquote() << treeNames(tree) << session.diagnostics();
        QFAIL(qPrintable(QStringLiteral("no %1 in the tree %2").arg(custom, error)));
    }

    const QStringList present = {
        panel + QStringLiteral(" / ")
            + catalogue.text("ControlPanel", "To test for dead or stuck pixels, cycle through all the colors below "
                                             "and carefully inspect the screen for pixels that do not match the"),
        panel + QStringLiteral(" / ") + catalogue.text("ControlPanel", "selected color:"),
        swatches + QStringLiteral(" / ") + catalogue.text("ControlPanel", "Black"),
        commands + QStringLiteral(" / ") + catalogue.text("ControlPanel", "Brivanto on the Web"),
        commands + QStringLiteral(" / ") + catalogue.text("ControlPanel", "Escape Key - Exit The Program"),
    };
    // Looked up in the one tree that already held Custom, without further polling.
    for (const QString &path : present) {
        if (findAccessible(tree, path).isEmpty()) {
            qInfo().noquote() << treeNames(tree);
            QFAIL(qPrintable(QStringLiteral("no %1 in the tree").arg(path)));
        }
    }
    const QJsonObject customNode = findAccessible(tree, custom);
    QCOMPARE(customNode[QLatin1String("description")].toString(),
             catalogue.text("ControlPanel", "Custom Color Screen(double click to change color)"));
    QVERIFY2(customNode[QLatin1String("actions")].toArray().contains(catalogue.text("PanelAccessibility", "Choose Color")),
             qPrintable(customNode[QLatin1String("actions")].toVariant().toStringList().join(u',')));

    if (!chooser)
        return;
    // The chooser, Qt's own dialog, speaks its catalogue.
    // Embedded on Wayland it has no title of its own: a label and a button.
    QString basic = catalogue.toolkitText("QColorDialog", "&Basic colors");
    // Null, not empty, marks the missing catalogue. English rows never skip here, since
    // toolkitText() then returns the literal.
    if (basic.isNull())
        QSKIP("the toolkit's catalogues are not installed (qt6-translations-l10n)");
    // The ampersand marks the keyboard shortcut and is not part of the name read out: "&Basic
    // colors" is looked for as "Basic colors".
    basic.remove(u'&');
    const QString cancel = catalogue.toolkitText("QPlatformTheme", "Cancel");
    // Swatch 5 is Custom, which opens the chooser on a double click, as its description says.
    QVERIFY2(session.click(session.layout().swatch(5).center(), 1, 2, &error), qPrintable(error));
    const QDeadlineTimer deadline(e2e::scaled(20000));
    QString seen;
    do {
        QThread::msleep(200);
        tree = readScreenReader(reader, {QStringLiteral("tree"), pid}, &error).toArray();
        seen = treeNames(tree);
        if (seen.contains(basic) && seen.contains(cancel))
            break;
    } while (!deadline.hasExpired());
    // Tests the texts again instead of the deadline, so that a chooser found in the very last
    // reading still counts.
    if (!seen.contains(basic) || !seen.contains(cancel)) {
        // The whole tree, longer than a test message may be.
        qInfo().noquote() << seen;
        QFAIL(qPrintable(QStringLiteral("no chooser with %1 and %2 (%3)")
                             .arg(basic, cancel, E2eSession::save(session.grab(), QStringLiteral("chooser")))));
    }
}

// No screen reader is on in the GNOME session, so the toolkit's bridge is off
// and the pictures tell: under German the instruction is not the English one,
// and the panel is in its place.
void TestLanguages::onGnome()
{
    if (!GnomeDesktop::available())
        QSKIP("GNOME Shell, Xwayland or PipeWire is not installed here");
    QImage bands[2];
    // English goes first, so that its band is there to compare with when the German picture is
    // taken.
    for (int german = 0; german < 2; ++german) {
        E2eSession session(E2eSession::Platform::Gnome);
        if (german)
            session.setAppVariable(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        QString error;
        QVERIFY2(session.start({}, &error), qPrintable(error));
        const Screenshot shot = session.grab();
        // Checked before the band is cut out: with the panel elsewhere or hidden, the two bands
        // could differ for reasons other than the language.
        const QString misplaced = session.panelPlacement(shot, {0, true});
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
        bands[german] = shot.copy(session.layout().instructionBand());
        // Unequal pictures show only that the instruction changed, not that its wording is right;
        // the wording is checked through the catalogues in the other test.
        if (german && bands[1] == bands[0])
            QFAIL(qPrintable(QStringLiteral("the instruction is as in English (%1)")
                                 .arg(E2eSession::save(shot, QStringLiteral("german")))));
    }
}

// The test itself needs no display, only a QCoreApplication; the windows belong to the program it
// starts.
QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
