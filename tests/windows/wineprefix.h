#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A private Wine prefix: its own C: drive and registry, made once for a test
// program. Every Wine process in it is ended when it goes away.
class WinePrefix
{
public:
    WinePrefix() = default;
    ~WinePrefix();
    WinePrefix(const WinePrefix &) = delete;
    WinePrefix &operator=(const WinePrefix &) = delete;

    // Boots the prefix and lets Wine's shell hand web pages to $BROWSER.
    bool create(QString *error);
    QString path() const { return m_folder.path(); }

    // The variables that send a Wine program into this prefix, without the
    // prompts for Mono and Gecko, in the language set below.
    QList<QPair<QString, QString>> variables() const;
    // The locale (de_DE.UTF-8) that Wine takes the user's language from in
    // the programs started from now on; empty for the test's own. Wine reads
    // it from the C library, so it is made here from Debian's definitions.
    bool setLanguage(const QString &locale, QString *error);

    // Runs `wine arguments...` without a display and waits for it to end;
    // what it printed goes to `output` where one is given.
    bool wine(const QStringList &arguments, QString *error, int timeoutMs = 0, QByteArray *output = nullptr);
    // Ends every process of the prefix: between tests, each on its own X server.
    void endProcesses();

    // Where a Windows path of the prefix (C:\Program Files\...) lies here.
    QString hostPath(const QString &windowsPath) const;

private:
    bool run(const QString &program, const QStringList &arguments, QString *error, int timeoutMs,
             QByteArray *output = nullptr);

    QTemporaryDir m_folder;
    bool m_created = false;
    QString m_locale;
};
