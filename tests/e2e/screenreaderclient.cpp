#include "screenreaderclient.h"

#include "support.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QProcess>

namespace e2e {

const QString SwatchRow = QStringLiteral("Brivanto / Control Panel / Test Colors");
const QStringList SwatchNames = {"Black", "White", "Red", "Green", "Blue", "Custom"};

namespace {

void startClient(QProcess &client, const QProcessEnvironment &environment, const QStringList &arguments)
{
    client.setProcessEnvironment(environment);
    tieToTestProcess(client);
    // Debian's pyatspi belongs to the system's Python, whatever else is on PATH.
    client.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(BRIVANTO_SCREENREADER_CLIENT)} + arguments);
}

QJsonValue finishClient(QProcess &client, QString *error)
{
    if (!client.waitForFinished(scaled(30000))) {
        stopProcess(client, 1000);
        *error = QStringLiteral("the AT-SPI client did not finish: %1").arg(client.errorString());
        return {};
    }
    const QByteArray output = client.readAllStandardOutput();
    if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0) {
        *error = QStringLiteral("the AT-SPI client failed: %1")
                     .arg(QString::fromLocal8Bit(client.readAllStandardError()).trimmed());
        return {};
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson("[" + output + "]", &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("unreadable client output: %1").arg(QString::fromUtf8(output));
        return {};
    }
    return document.array().at(0);
}

} // namespace

QJsonValue readScreenReader(const QProcessEnvironment &environment, const QStringList &arguments, QString *error)
{
    error->clear();
    QProcess client;
    startClient(client, environment, arguments);
    return finishClient(client, error);
}

QJsonValue listenToFocus(const QProcessEnvironment &environment, qint64 pid, int count,
                         const std::function<bool(QString *)> &step, QString *error)
{
    error->clear();
    QProcess client;
    startClient(client, environment,
                {QStringLiteral("focus"), QString::number(pid), QString::number(scaled(180000) / 1000.0)});
    const auto nextLine = [&client](int timeoutMs) {
        const QDeadlineTimer deadline(timeoutMs);
        while (!client.canReadLine() && client.state() != QProcess::NotRunning && !deadline.hasExpired())
            client.waitForReadyRead(100);
        return client.canReadLine() ? client.readLine().trimmed() : QByteArray();
    };
    const auto giveUp = [&client, error](const QString &why) {
        stopProcess(client, 1000);
        if (error->isEmpty())
            *error = why + QStringLiteral(": ") + QString::fromLocal8Bit(client.readAllStandardError()).trimmed();
        return QJsonValue();
    };
    if (nextLine(scaled(30000)) != "listening")
        return giveUp(QStringLiteral("the AT-SPI client never listened"));
    QByteArray heard;
    for (int tries = 0; heard.isEmpty() && tries < 10; ++tries) {
        if (!step(error))
            return giveUp({});
        heard = nextLine(scaled(3000));
    }
    if (heard.isEmpty())
        return giveUp(QStringLiteral("no focus move heard over 10 steps"));
    QJsonArray focused;
    for (int i = 0; i < count; ++i) {
        if (!step(error))
            return giveUp({});
        heard = nextLine(scaled(10000));
        if (heard.isEmpty())
            break;
        focused.append(QJsonDocument::fromJson(heard).object());
    }
    stopProcess(client, 1000);
    return focused;
}

QJsonObject findAccessible(const QJsonArray &tree, const QString &path)
{
    for (const QJsonValue &node : tree) {
        if (node[QLatin1String("path")].toString() == path)
            return node.toObject();
    }
    return {};
}

QStringList checkedSwatches(const QJsonArray &tree)
{
    QStringList checked;
    for (const QString &name : SwatchNames) {
        const QJsonObject swatch = findAccessible(tree, SwatchRow + QStringLiteral(" / ") + name);
        if (swatch[QLatin1String("states")].toArray().contains(QStringLiteral("checked")))
            checked << name;
    }
    return checked;
}

} // namespace e2e
