/*
 * Checks two things: which translation catalogue is chosen for a user's locale settings, and
 * whether that catalogue can be read without an application object. The choice is tested through
 * tables, where a _data slot fills rows and its partner fetches one row per run, builds a fresh
 * LanguageChoice from the shared list of codes and compares the result. An empty result means the
 * untranslated English text stays. The last test ties that shared list to what Translations
 * reports as built in, so the tables can't drift from the real catalogues.
 */
#include "languagechoice.h"
#include "translations.h"

#include <QTest>

namespace {

// Codes are bare languages except where a territory picks the catalogue: pt_BR, zh_CN and zh_TW.
// English is absent because it is the source text. Adding or dropping a catalogue means changing
// this list too, or the comparison with Translations::shipped() fails.
const QStringList shipped = {QStringLiteral("de"),    QStringLiteral("fr"),    QStringLiteral("es"),
                             QStringLiteral("it"),    QStringLiteral("pt_BR"), QStringLiteral("nl"),
                             QStringLiteral("pl"),    QStringLiteral("cs"),    QStringLiteral("ru"),
                             QStringLiteral("uk"),    QStringLiteral("tr"),    QStringLiteral("ja"),
                             QStringLiteral("zh_CN"), QStringLiteral("zh_TW"), QStringLiteral("ko"),
                             QStringLiteral("ar")};

} // namespace

class TestLanguageChoice : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with forEnvironment() by the _data suffix, so the two must be
    // renamed together.
    void forEnvironment_data();
    void forEnvironment();
    void forUiLanguages_data();
    void forUiLanguages();
    void catalogueAnswersBeforeTheApplication();
};

void TestLanguageChoice::forEnvironment_data()
{
    // Each row must stream its values in this column order and with these types. QByteArray() is a
    // null value and plays an unset variable, while QByteArray("") plays one that is set but
    // empty.
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("expected");

    // Which variable speaks.
    QTest::newRow("LANG") << QByteArray() << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << "de";
    QTest::newRow("LC_MESSAGES over LANG") << QByteArray() << QByteArray() << QByteArray("fr_FR.UTF-8")
                                           << QByteArray("de_DE.UTF-8") << "fr";
    QTest::newRow("LC_ALL over both") << QByteArray() << QByteArray("ja_JP.UTF-8") << QByteArray("fr_FR.UTF-8")
                                      << QByteArray("de_DE.UTF-8") << "ja";
    QTest::newRow("empty LC_ALL counts as unset") << QByteArray() << QByteArray("") << QByteArray("ko_KR.UTF-8")
                                                  << QByteArray("de_DE.UTF-8") << "ko";
    QTest::newRow("LANGUAGE before LANG") << QByteArray("fr:de") << QByteArray() << QByteArray()
                                          << QByteArray("de_DE.UTF-8") << "fr";
    // eo and sv_SE are not in the list and the double colon makes an empty entry. All three are
    // skipped, so ja wins before LANG's de is considered.
    QTest::newRow("LANGUAGE: unshipped entries passed over")
        << QByteArray("eo:sv_SE::ja") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << "ja";
    QTest::newRow("LANGUAGE: none shipped, the locale serves")
        << QByteArray("eo") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << "de";
    // English needs no catalogue, so en_GB ends the search with an empty result; it must not be
    // passed over like an unshipped language, or the user would get German.
    QTest::newRow("LANGUAGE: English first stays English")
        << QByteArray("en_GB:de") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << "";
    QTest::newRow("LANGUAGE ignored under C") << QByteArray("de") << QByteArray() << QByteArray() << QByteArray("C")
                                              << "";
    // LC_ALL outranks LANG, so the locale in force is POSIX despite fr_FR, and neither de nor fr
    // may come out.
    QTest::newRow("LANGUAGE ignored under POSIX") << QByteArray("de") << QByteArray("POSIX") << QByteArray()
                                                  << QByteArray("fr_FR.UTF-8") << "";
    QTest::newRow("LANGUAGE ignored without a locale") << QByteArray("de") << QByteArray() << QByteArray()
                                                       << QByteArray() << "";
    // glibc's C.UTF-8 is a locale of its own, under which gettext reads LANGUAGE.
    QTest::newRow("LANGUAGE read under C.UTF-8") << QByteArray("de") << QByteArray() << QByteArray()
                                                 << QByteArray("C.UTF-8") << "de";
    QTest::newRow("English") << QByteArray() << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << "";
    QTest::newRow("not shipped") << QByteArray() << QByteArray() << QByteArray() << QByteArray("sv_SE.UTF-8") << "";

    // Names and their catalogues.
    const QList<QPair<const char *, const char *>> names = {
        {"de_AT.UTF-8", "de"},
        {"de_DE.ISO-8859-15@euro", "de"},
        {"ar_EG.UTF-8", "ar"},
        {"zh_CN.UTF-8", "zh_CN"},
        {"zh_SG.GB2312", "zh_CN"},
        {"zh", "zh_CN"},
        {"zh_TW.UTF-8", "zh_TW"},
        {"zh_HK.UTF-8", "zh_TW"},
        {"zh_Hans", "zh_CN"},
        {"zh_Hant", "zh_TW"},
        {"zh_Hant_HK", "zh_TW"},
        {"pt_BR.UTF-8", "pt_BR"},
        {"pt", "pt_BR"},
        {"pt_PT.UTF-8", "pt_BR"},
    };
    // Each name goes through LANG alone. Codeset and modifier don't affect the result:
    // de_DE.ISO-8859-15@euro gives de. Chinese splits by script or territory, so zh_HK gives zh_TW
    // and zh_SG gives zh_CN, while pt_PT takes the one Portuguese catalogue there is.
    for (const auto &[name, expected] : names)
        QTest::addRow("%s", name) << QByteArray() << QByteArray() << QByteArray() << QByteArray(name)
                                  << QString::fromLatin1(expected);

    // Values that are no locale name, each also behind a real one in
    // LANGUAGE, where it must not stop the list.
    const QList<QPair<const char *, QByteArray>> bad = {
        {"path", "../../tmp/x"},
        {"absolute path", "/tmp/de"},
        {"path after a language", "de/../../tmp/x"},
        {"10,000 characters", QByteArray(10000, 'd')},
        {"Latin-1 byte", "d\xe9_DE"},
        {"Cyrillic lookalike", "d\xd0\xb5_DE"},
        {"control character", "de\n"},
        {"space", "de DE"},
        {"one letter", "d"},
        {"territory of digits and letters", "de_D1"},
    };
    for (const auto &[label, value] : bad) {
        QTest::addRow("bad LANG: %s", label) << QByteArray() << QByteArray() << QByteArray() << value << "";
        // LANG is German here so that the outcomes differ: fr shows the bad entry was skipped,
        // while de would mean that the list was abandoned or that something like "de\n" was
        // accepted as German.
        QTest::addRow("bad LANGUAGE entry: %s", label)
            << QByteArray(value + ":fr") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << "fr";
    }
    QTest::newRow("empty LANG") << QByteArray() << QByteArray() << QByteArray() << QByteArray("") << "";
    // Ten thousand colons hold nothing but empty entries, so the search runs through them and
    // falls back to LANG.
    QTest::newRow("10,000-character LANGUAGE") << QByteArray(10000, ':') << QByteArray() << QByteArray()
                                               << QByteArray("de_DE.UTF-8") << "de";
}

void TestLanguageChoice::forEnvironment()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QString, expected);
    // QString compares null and empty as equal, so an expected "" accepts either.
    QCOMPARE(LanguageChoice(shipped).forEnvironment(language, lcAll, lcMessages, lang), expected);
}

void TestLanguageChoice::forUiLanguages_data()
{
    // These names use hyphens, as in zh-Hant-TW, unlike the underscores of the environment values.
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("expected");
    QTest::newRow("German") << QStringList{"de-DE"} << "de";
    QTest::newRow("Traditional by script") << QStringList{"zh-Hant-TW"} << "zh_TW";
    // Hans decides although HK alone would lead to zh_TW, as the zh_HK row of the other table
    // shows.
    QTest::newRow("script over territory") << QStringList{"zh-Hans-HK"} << "zh_CN";
    QTest::newRow("first shipped of several") << QStringList{"sv-SE", "fr-FR", "de-DE"} << "fr";
    QTest::newRow("English before a shipped one") << QStringList{"en-US", "de-DE"} << "";
    QTest::newRow("none shipped") << QStringList{"sv-SE"} << "";
    QTest::newRow("none at all") << QStringList{} << "";
}

void TestLanguageChoice::forUiLanguages()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, expected);
    QCOMPARE(LanguageChoice(shipped).forUiLanguages(languages), expected);
}

// Every language the program offers is built in, and its catalogue answers
// with no application object yet (the message printed while it is made).
void TestLanguageChoice::catalogueAnswersBeforeTheApplication()
{
    QStringList built = Translations::shipped();
    // A copy, since the shared list is const and sorting is needed to make the comparison
    // independent of order.
    QStringList offered = shipped;
    built.sort();
    offered.sort();
    QCOMPARE(built, offered);

    const char *context = "Terminal";
    const char *text = "brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY";
    // With no language the source text comes back unchanged, which is the baseline for the
    // inequality check in the loop.
    QCOMPARE(Translations(QString()).translate(context, text), QString::fromLatin1(text));
    for (const QString &language : offered) {
        const QString translated = Translations(language).translate(context, text);
        QVERIFY2(translated != QLatin1String(text), qPrintable(language));
        // The variable name has to survive translation literally, since the user must type it as
        // it stands. The language code is printed on failure to show which catalogue is at fault.
        QVERIFY2(translated.contains(QLatin1String("WAYLAND_DISPLAY")), qPrintable(language));
    }
}

// The APPLESS variant creates no application object; QTEST_MAIN would make one first and defeat
// the catalogue test.
QTEST_APPLESS_MAIN(TestLanguageChoice)
#include "tst_languagechoice.moc"
