#pragma once

#include <QColor>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Real X input at server speed, through the brivanto_xtestsend helper (see
// xtestsend/main.cpp for its commands). When send() returns true the server
// has turned every command into input events.
class XTestSender
{
public:
    XTestSender() = default;
    ~XTestSender();
    XTestSender(const XTestSender &) = delete;
    XTestSender &operator=(const XTestSender &) = delete;

    bool start(const QProcessEnvironment &environment, QString *error);
    void stop();

    bool send(const QStringList &commands, QString *error = nullptr);
    bool send(const QString &command, QString *error = nullptr) { return send(QStringList{command}, error); }
    // One pixel straight from the server: cheap enough to poll in a tight loop.
    QColor pixel(QPoint at, QString *error = nullptr);

private:
    bool exchange(const QStringList &commands, QByteArray *lastAnswer, QString *error);

    QProcess m_process;
};
