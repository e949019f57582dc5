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
    // prompts for Mono and Gecko.
    QList<QPair<QString, QString>> variables() const;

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
};
