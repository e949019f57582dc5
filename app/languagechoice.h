#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Which of the shipped catalogues speaks the user's language, chosen from the
// system's settings alone: nothing is stored and nothing asked. An empty answer
// is English, the program's own text, with no catalogue at all.
//
// Every value is parsed strictly as a locale name and only ever answered with
// an entry of `shipped`, so no setting, however odd, makes the program load a
// file of its choosing.
class LanguageChoice
{
public:
    // The catalogues' language names, as their files are suffixed: "de",
    // "pt_BR", "zh_CN".
    explicit LanguageChoice(const QStringList &shipped);

    // The settings of Linux and the BSDs, read as gettext reads them: the
    // locale is the first of LC_ALL, LC_MESSAGES and LANG that is set and not
    // empty. Under the C (or POSIX, or no) locale gettext ignores LANGUAGE and
    // speaks English; otherwise LANGUAGE's colon-separated list goes first,
    // its entries that are no locale name or not shipped passed over, and an
    // English one ending it in English. Where none serves, the locale itself
    // is tried: gettext would speak English there, but a LANGUAGE such as
    // "eo" set for other programs should not hide a German LANG.
    QString forEnvironment(const QByteArray &language, const QByteArray &lcAll, const QByteArray &lcMessages,
                           const QByteArray &lang) const;
    // The user's display languages in order of preference, as Windows gives
    // them (BCP 47: "de-DE", "zh-Hant-TW"); the first shipped or English wins.
    QString forUiLanguages(const QStringList &languages) const;
    // This system's answer: the environment on Unix, the display languages on
    // Windows.
    QString forSystem() const;

    // The shipped catalogue for one locale name (language[_TERRITORY]
    // [.codeset][@modifier], or a BCP 47 tag), empty if none serves it or it
    // is no locale name. Another territory of a language takes its plain
    // catalogue (de_AT, fr_CA); Chinese takes Simplified or Traditional by
    // script, else by territory (TW, HK, MO are Traditional); every Portuguese
    // takes Brazilian, the only one shipped, which a reader of Portugal's
    // Portuguese reads more readily than English.
    QString forLocaleName(const QByteArray &name) const;

private:
    // The answer for one name, English (empty) included; none where the name
    // is no locale name or its language is not shipped, and the next in a
    // list of preferences may serve.
    std::optional<QString> answerFor(const QByteArray &name) const;
    std::optional<QString> shipped(const QString &name) const;

    QStringList m_shipped;
};
