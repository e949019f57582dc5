/*
 * Maps the system's locale settings to the name of a shipped catalogue. forSystem() collects the
 * settings and passes them to forEnvironment() or forUiLanguages(), which try the names in order
 * through answerFor(). That splits a name with parse() and looks the result up in m_shipped.
 * Inside the class an empty string means English and ends the search, while nullopt lets the next
 * name have its turn; the public methods return an empty string for both.
 */
#include "languagechoice.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// Far longer than any real locale name, far shorter than a hostile value.
constexpr int longestName = 64;

// Case is normalised: language and script lower, territory upper. A part the name lacks is empty.
struct LocaleName
{
    QString language;
    QString script;
    QString territory;
};

// language[_Script][_TERRITORY][.codeset][@modifier], with '-' allowed for
// '_' as in BCP 47. Letters are ASCII only: the parts become part of a file
// name, and a lookalike letter must not pass as a real one.
bool parse(const QByteArray &name, LocaleName &parsed)
{
    if (name.isEmpty() || name.size() > longestName)
        return false;
    static const QRegularExpression pattern(QStringLiteral("^([a-z]{2,3})(?:[_-]([A-Za-z]{4}))?(?:[_-]([A-Za-z]{2}))?"
                                                           "(?:\\.[A-Za-z0-9-]{1,20})?(?:@[A-Za-z0-9]{1,20})?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Bytes outside ASCII, such as a stray Latin-1 letter, never match.
    for (char c : name) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and
        // pass the upper bound.
        if (static_cast<unsigned char>(c) > 0x7e || static_cast<unsigned char>(c) < 0x21)
            return false;
    }
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(name));
    if (!match.hasMatch())
        return false;
    // "zh-Hant-TW" gives "zh", "hant", "TW"; "de_AT.UTF-8@euro" gives "de", "", "AT", its codeset
    // and modifier checked but dropped.
    parsed.language = match.captured(1).toLower();
    parsed.script = match.captured(2).toLower();
    parsed.territory = match.captured(3).toUpper();
    return true;
}

} // namespace

LanguageChoice::LanguageChoice(const QStringList &shipped)
    : m_shipped(shipped)
{
}

// The comparison is case-sensitive, so it relies on the case parse() settles on.
std::optional<QString> LanguageChoice::shipped(const QString &name) const
{
    if (m_shipped.contains(name))
        return name;
    return std::nullopt;
}

QString LanguageChoice::forLocaleName(const QByteArray &name) const
{
    return answerFor(name).value_or(QString());
}

std::optional<QString> LanguageChoice::answerFor(const QByteArray &name) const
{
    LocaleName parsed;
    if (!parse(name, parsed))
        return std::nullopt;
    if (parsed.language == QLatin1String("en"))
        return QString();
    if (parsed.language == QLatin1String("zh")) {
        bool traditional = parsed.territory == QLatin1String("TW") || parsed.territory == QLatin1String("HK")
                           || parsed.territory == QLatin1String("MO");
        // A script outranks the territory: "zh-Hans-TW" takes zh_CN. Plain "zh", with neither,
        // takes zh_CN too.
        if (parsed.script == QLatin1String("hant"))
            traditional = true;
        else if (parsed.script == QLatin1String("hans"))
            traditional = false;
        return shipped(traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN"));
    }
    if (parsed.language == QLatin1String("pt"))
        return shipped(QStringLiteral("pt_BR"));
    if (!parsed.territory.isEmpty()) {
        // "de_AT" is looked up first, then "de". The script plays no part here: "sr_Latn_RS" tries
        // "sr_RS", then "sr".
        if (auto withTerritory = shipped(parsed.language + QLatin1Char('_') + parsed.territory))
            return withTerritory;
    }
    return shipped(parsed.language);
}

QString LanguageChoice::forEnvironment(const QByteArray &language, const QByteArray &lcAll,
                                       const QByteArray &lcMessages, const QByteArray &lang) const
{
    const QByteArray locale = !lcAll.isEmpty() ? lcAll : !lcMessages.isEmpty() ? lcMessages : lang;
    // Only these exact names stop here. "C.UTF-8" goes on to LANGUAGE and, if nothing there
    // serves, fails to parse below, which also ends in English.
    if (locale.isEmpty() || locale == "C" || locale == "POSIX")
        return {};
    // An unset LANGUAGE splits into one empty entry, which parse() rejects.
    for (const QByteArray &entry : language.split(':')) {
        if (auto chosen = answerFor(entry))
            return *chosen;
    }
    return forLocaleName(locale);
}

QString LanguageChoice::forUiLanguages(const QStringList &languages) const
{
    for (const QString &language : languages) {
        // Tests for an answer, not for a non-empty one, so "en-US" before "de-DE" stays English.
        if (auto chosen = answerFor(language.toLatin1()))
            return *chosen;
    }
    return {};
}

QString LanguageChoice::forSystem() const
{
#ifdef Q_OS_WIN
    return forUiLanguages(QLocale::system().uiLanguages());
#else
    // qgetenv() returns an empty array for an unset variable, so unset and empty are treated
    // alike.
    return forEnvironment(qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"));
#endif
}
