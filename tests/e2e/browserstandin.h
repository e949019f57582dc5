#pragma once

#include <QString>
#include <QStringList>

// A browser that only records, in a folder: the pages brivanto asks it to
// open, in order; the XDG_ACTIVATION_TOKEN each start was handed, "none"
// where there was none; and the environment of the last start, as
// NAME=value lines.
class BrowserStandIn
{
public:
    explicit BrowserStandIn(const QString &folder)
        : m_folder(folder)
    {
    }

    // Writes the script into the folder; its path for BROWSER, or an empty
    // string and why in `error`.
    QString write(QString *error) const;
    QStringList openedPages() const;
    QStringList activationTokens() const;
    QStringList environment() const;

private:
    QString m_folder;
};
