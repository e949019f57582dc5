// Peak memory of a program on a headless GNOME Shell or KWin, where the
// driver's screen reads and input (XTest, wlroots screencopy) do not reach:
// the end-to-end tests' desktops start the compositor, the program runs as a
// native Wayland client, Right is pressed at an even pace, and VmHWM is read
// before Escape.
//
//   bench_desktopmemory gnome|kwin WxH [--presses N] PROGRAM
//
// Prints "peak_rss_kib N" and, on GNOME, whose screenshots show what the
// presses did, "last_colour_shown yes|no".

#include "brivantoprocess.h"
#include "gnomedesktop.h"
#include "kwindesktop.h"
#include "support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QTextStream>
#include <QThread>

#include <cstdio>

namespace {

constexpr int PaceMs = 100;

// Black, white, red, green, blue, custom: the programs' sequence.
QRgb sequenceColor(int position)
{
    static const QRgb colors[] = {0x000000, 0xffffff, 0xff0000, 0x00ff00, 0x0000ff, 0xcccc00};
    return colors[position % 6];
}

qint64 peakKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

int fail(const QString &what)
{
    QTextStream(stderr) << "bench_desktopmemory: " << what << '\n';
    return 1;
}

// Whether the corner of GNOME's screen shows `color`.
bool cornerShows(GnomeDesktop &gnome, QRgb color)
{
    const QImage corner = gnome.grabArea(QRect(0, 0, 4, 4));
    return !corner.isNull() && (corner.pixel(0, 0) & 0xffffff) == color;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    int presses = 40;
    const qsizetype pressesAt = arguments.indexOf(QStringLiteral("--presses"));
    if (pressesAt >= 0 && pressesAt + 1 < arguments.size()) {
        presses = arguments.at(pressesAt + 1).toInt();
        arguments.remove(pressesAt, 2);
    }
    const QStringList size = arguments.value(1).split(u'x');
    if (arguments.size() != 3 || size.size() != 2
        || (arguments.at(0) != QLatin1String("gnome") && arguments.at(0) != QLatin1String("kwin")))
        return fail(QStringLiteral("usage: bench_desktopmemory gnome|kwin WxH [--presses N] PROGRAM"));
    const bool onGnome = arguments.at(0) == QLatin1String("gnome");
    const QSize screen(size.at(0).toInt(), size.at(1).toInt());

    GnomeDesktop gnome;
    KwinDesktop kwin;
    QString error;
    if (onGnome ? !gnome.start({screen}, &error) : !kwin.start({screen}, &error))
        return fail(error);
    QProcessEnvironment environment = onGnome ? gnome.environment(false) : kwin.environment(false);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    BrivantoProcess program;
    program.setCommand(arguments.at(2), {});
    if (!program.start(environment, onGnome ? gnome.homePath() : kwin.homePath(), &error))
        return fail(error);

    // Until the window is up and has the keyboard: black on GNOME's screen,
    // active and full screen in KWin's list.
    const QDeadlineTimer deadline(e2e::scaled(60000));
    for (bool up = false; !up;) {
        if (!program.isRunning())
            return fail(QStringLiteral("the program ended: %1").arg(program.errorOutput().right(2000)));
        if (deadline.hasExpired())
            return fail(QStringLiteral("the program's window never came"));
        if (onGnome) {
            up = cornerShows(gnome, sequenceColor(0));
        } else if (const std::optional<QJsonArray> windows = kwin.windows()) {
            for (const QJsonValue &window : *windows) {
                const QJsonObject object = window.toObject();
                up = up
                     || (object.value(QLatin1String("pid")).toInteger() == program.pid()
                         && object.value(QLatin1String("fullScreen")).toBool()
                         && object.value(QLatin1String("active")).toBool());
            }
        }
        if (!up)
            QThread::msleep(100);
    }
    QThread::msleep(500);

    for (int press = 1; press <= presses; ++press) {
        if (!(onGnome ? gnome.key(QStringLiteral("Right"), &error) : kwin.key(QStringLiteral("Right"), &error)))
            return fail(error);
        QThread::msleep(PaceMs);
    }
    bool shown = false;
    if (onGnome) {
        const QDeadlineTimer shownDeadline(e2e::scaled(5000));
        while (!(shown = cornerShows(gnome, sequenceColor(presses))) && !shownDeadline.hasExpired())
            QThread::msleep(100);
    } else {
        QThread::msleep(1000);
    }
    const qint64 peak = peakKiB(program.pid());
    if (peak < 0)
        return fail(QStringLiteral("no VmHWM for the program: %1").arg(program.exitDescription()));
    std::printf("peak_rss_kib %lld\n", static_cast<long long>(peak));
    if (onGnome)
        std::printf("last_colour_shown %s\n", shown ? "yes" : "no");
    std::fflush(stdout);
    if (onGnome)
        gnome.key(QStringLiteral("Escape"));
    else
        kwin.key(QStringLiteral("Escape"));
    if (!program.waitForExit(e2e::scaled(10000)))
        program.stop();
    return 0;
}
