/*
 * Talks to a helper process that reads commands from stdin and answers each with one line.
 * exchange() does the work for send(), pixel() and query(): it writes the whole batch at once,
 * then counts answers until there is one for each command. It needs a running helper, so start()
 * has to come first; stop() asks the helper to quit and ends it by force if it lingers.
 */
#include "xtestsender.h"

#include "support.h"

#include <QDeadlineTimer>

XTestSender::~XTestSender()
{
    stop();
}

bool XTestSender::start(const QProcessEnvironment &environment, QString *error, const QString &program,
                        bool unprivileged)
{
    const QString helper = program.isEmpty() ? QStringLiteral(BRIVANTO_XTESTSEND) : program;
    if (unprivileged)
        e2e::setUnprivilegedCommand(m_process, {e2e::reachableByUnprivileged(helper)});
    else
        m_process.setProgram(helper);
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    e2e::tieToTestProcess(m_process);
    m_process.start();
    if (!m_process.waitForStarted(e2e::scaled(10000))) {
        *error = QStringLiteral("cannot start %1: %2").arg(m_process.program(), m_process.errorString());
        return false;
    }
    // A started process may still fail to reach its display; an answered sync shows that it takes
    // commands.
    return send(QStringLiteral("sync"), error);
}

void XTestSender::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.write("quit\n");
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(2000))
        e2e::stopProcess(m_process);
}

bool XTestSender::send(const QStringList &commands, QString *error)
{
    return exchange(commands, nullptr, error);
}

QColor XTestSender::pixel(QPoint at, QString *error)
{
    QByteArray answer;
    if (!exchange({QStringLiteral("pixel %1 %2").arg(at.x()).arg(at.y())}, &answer, error))
        return {};
    const QList<QByteArray> channels = answer.split(' ');
    // "ok 255 0 0" splits into four parts, the channels at 1 to 3.
    if (channels.size() != 4) {
        if (error)
            *error = QStringLiteral("odd pixel answer: %1").arg(QString::fromLatin1(answer));
        return {};
    }
    return QColor(channels[1].toInt(), channels[2].toInt(), channels[3].toInt());
}

// exchange() hands over the whole line, such as "ok 12 345"; without its first three characters
// "12 345" is left, and a bare "ok" leaves nothing. The answer pointer must not be null.
bool XTestSender::query(const QString &command, QByteArray *answer, QString *error)
{
    if (!exchange({command}, answer, error))
        return false;
    *answer = answer->mid(3);
    return true;
}

bool XTestSender::exchange(const QStringList &commands, QByteArray *lastAnswer, QString *error)
{
    QString ignored;
    QString &why = error ? *error : ignored;
    if (m_process.state() != QProcess::Running) {
        why = QStringLiteral("the input sender is not running");
        return false;
    }
    m_process.write(commands.join(u'\n').toLatin1() + '\n');
    // Every command answers one line; a long batch takes the server a while.
    const QDeadlineTimer deadline(e2e::scaled(60000) + commands.size());
    // Also the index of the command that the next line answers, which lets the error quote it.
    qsizetype answered = 0;
    while (answered < commands.size()) {
        // Lines already buffered are taken first, since the wait is for new data alone. Part of a
        // line ends the wait too; the loop then comes round again.
        if (!m_process.canReadLine() && !m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
            why = QStringLiteral("the input sender stopped answering after %1 of %2 commands")
                      .arg(answered)
                      .arg(commands.size());
            return false;
        }
        while (m_process.canReadLine()) {
            const QByteArray answer = m_process.readLine().trimmed();
            if (answer != "ok" && !answer.startsWith("ok ")) {
                why = QStringLiteral("input sender, on \"%1\": %2")
                          .arg(commands.value(answered), QString::fromLatin1(answer));
                return false;
            }
            // Each answer replaces the one before, so callers that want an answer send a single
            // command.
            if (lastAnswer)
                *lastAnswer = answer;
            ++answered;
        }
    }
    return true;
}
