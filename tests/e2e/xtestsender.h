#pragma once

#include <QColor>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Real input at server speed, through the brivanto_xtestsend helper on X11
// (see xtestsend/main.cpp for its commands) or brivanto_waylandsend on
// Wayland, which speaks the same commands. When send() returns true the
// server has turned every command into input events.
class XTestSender
{
public:
    XTestSender() = default;
    ~XTestSender();
    XTestSender(const XTestSender &) = delete;
    XTestSender &operator=(const XTestSender &) = delete;

    // The X11 helper unless `program` names another; as the unprivileged
    // user that a test's compositor runs as, where it trusts only its own.
    bool start(const QProcessEnvironment &environment, QString *error, const QString &program = {},
               bool unprivileged = false);
    void stop();

    bool send(const QStringList &commands, QString *error = nullptr);
    bool send(const QString &command, QString *error = nullptr) { return send(QStringList{command}, error); }
    // One pixel straight from the server: cheap enough to poll in a tight loop.
    QColor pixel(QPoint at, QString *error = nullptr);
    // The answer of one command after its "ok", for commands that report.
    bool query(const QString &command, QByteArray *answer, QString *error = nullptr);

private:
    bool exchange(const QStringList &commands, QByteArray *lastAnswer, QString *error);

    QProcess m_process;
};
