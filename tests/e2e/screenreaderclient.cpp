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

QJsonValue listenToFocus(const QProcessEnvironment &environment, const QStringList &arguments,
                         const std::function<bool(QString *)> &act, QString *error)
{
    error->clear();
    QProcess client;
    startClient(client, environment, QStringList{QStringLiteral("focus")} + arguments);
    const QDeadlineTimer deadline(scaled(30000));
    while (!client.canReadLine() && client.state() != QProcess::NotRunning && !deadline.hasExpired())
        client.waitForReadyRead(100);
    if (client.readLine().trimmed() != "listening") {
        finishClient(client, error);
        if (error->isEmpty())
            *error = QStringLiteral("the AT-SPI client never listened");
        return {};
    }
    if (!act(error)) {
        stopProcess(client, 1000);
        return {};
    }
    return finishClient(client, error);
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
