/*
 * Starts a throwaway X server and prepares its screen size, monitors, resources and window manager
 * through command-line X tools, then lets tests query, change and photograph it. Starting runs in
 * a fixed order: the server yields the display number, environment() passes that number to each
 * tool, and the later steps go through run(). Most helpers report failure as false or an empty
 * value plus a text in *error, and start() gives up at the first one. The two temporary folders
 * hold the configuration and logs, while the member rectangles and sizes mirror what the tools
 * were last told.
 */
#include "testdesktop.h"

#include "support.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <cctype>

TestDesktop::~TestDesktop()
{
    stop();
}

// Pass a real string for error: several paths here and in the private helpers write to it without
// a null check. A false return leaves running what was already started, until stop() or the
// destructor ends it.
bool TestDesktop::start(Options options, QString *error)
{
    if (!m_home.isValid() || !m_runtime.isValid()) {
        *error = QStringLiteral("cannot create temporary folders");
        return false;
    }
    // The server gets its framebuffer at this size, and later switches must fit inside it. That is
    // why it starts at the largest size and is then reduced to the wanted one.
    QSize largest = options.largestScreen.isEmpty() ? options.screen : options.largestScreen;
    if (!options.monitors.isEmpty()) {
        // The desktop reaches from the origin to the far edges of the union. QRect's right() and
        // bottom() are the last pixels inside, hence the + 1: 1920x1080 at (0,0) beside 1280x1024
        // at (1920,0) gives right 3199 and bottom 1079, so a 3200x1080 screen.
        QRect box;
        for (const QRect &monitor : options.monitors)
            box |= monitor;
        largest = options.screen = QSize(box.right() + 1, box.bottom() + 1);
    }
    // Set before startServer(), which picks the server program by it.
    m_monitorsAsOutputs = options.monitorsAsOutputs && !options.monitors.isEmpty();
    if (!startServer(largest, options.depth, error))
        return false;
    // Recorded before any output is placed, because showOutput() passes it to xrandr as the
    // framebuffer size.
    m_screenSize = largest;
    // With monitors given, both sizes were set to the bounding box above, so no switch happens.
    if (options.screen != largest && !setScreenSize(options.screen, error))
        return false;
    if (!options.monitors.isEmpty()) {
        // An empty name can come from outputName() alone, which has then filled in *error; "none"
        // is xrandr's word for a monitor without an output.
        const QString output = options.rootMonitorListed || m_monitorsAsOutputs ? QStringLiteral("none")
                                                                                : outputName(error);
        if (output.isEmpty())
            return false;
        for (int index = 0; index < options.monitors.size(); ++index) {
            // The real output goes to the first monitor and the others get none, as one output
            // cannot back several monitors.
            const bool shown = m_monitorsAsOutputs
                ? showOutput(index, options.monitors[index], error)
                : declareMonitor(index, options.monitors[index], index == 0 ? output : QStringLiteral("none"), error);
            if (!shown)
                return false;
        }
        // Must be filled before startWindowManager(), which adds the monitor key binding when
        // m_monitors is not empty. The second list keeps the geometry for restoreMonitor() after a
        // removal has cleared the first.
        m_monitors = m_declaredMonitors = options.monitors;
        // Taken before the window manager or a program can draw on the root.
        m_rootPicture = grab(error);
        if (m_rootPicture.isNull())
            return false;
    }
    // Before any client: programs read the resources once, when they connect.
    if (options.dpi > 0 && !setDpi(options.dpi, error))
        return false;
    if (options.windowManager && !startWindowManager(error))
        return false;
    return true;
}

// The window manager goes first because it is a client of the server and would lose its connection
// otherwise.
void TestDesktop::stop()
{
    e2e::stopProcess(m_windowManager);
    e2e::stopProcess(m_server);
}

// Looks for the driver module at one fixed path and for Xorg on the search path; nothing is
// started.
bool TestDesktop::outputsAvailable()
{
    return QFileInfo::exists(QStringLiteral("/usr/lib/xorg/modules/drivers/dummy_drv.so"))
        && !QStandardPaths::findExecutable(QStringLiteral("Xorg")).isEmpty();
}

// Writes the configuration into the private home and returns the arguments that point to it; an
// empty list means failure. VideoRam is in KiB, at 4 bytes a pixel plus 1024 spare: 3200x1080
// needs 13500, so 14524 is written. The product is taken in 64 bits so that large sizes do not
// overflow an int.
QStringList TestDesktop::xorgArguments(const QSize &size, int depth, QString *error)
{
    // Room for the whole desktop; the outputs are set through RandR once it runs.
    const QByteArray config = QStringLiteral("Section \"ServerFlags\"\n"
                                             "    Option \"AutoAddDevices\" \"false\"\n"
                                             "    Option \"DontVTSwitch\" \"true\"\n"
                                             "EndSection\n"
                                             "Section \"Device\"\n"
                                             "    Identifier \"dummy\"\n"
                                             "    Driver \"dummy\"\n"
                                             "    VideoRam %1\n"
                                             "EndSection\n"
                                             "Section \"Screen\"\n"
                                             "    Identifier \"screen\"\n"
                                             "    Device \"dummy\"\n"
                                             "    DefaultDepth %2\n"
                                             "    SubSection \"Display\"\n"
                                             "        Depth %2\n"
                                             "        Virtual %3 %4\n"
                                             "    EndSubSection\n"
                                             "EndSection\n")
                                  .arg(qint64(size.width()) * size.height() * 4 / 1024 + 1024)
                                  .arg(depth)
                                  .arg(size.width())
                                  .arg(size.height())
                                  .toLatin1();
    const QDir home(m_home.path());
    const QString path = home.filePath(QStringLiteral("xorg.conf"));
    // An empty folder in place of the system's snippets, which could add input drivers.
    if (!e2e::writeFile(path, config, error) || !home.mkpath(QStringLiteral("xorg.conf.d")))
        return {};
    // It stays on the terminal it was started from, and no one else's.
    return {QStringLiteral("-config"), path, QStringLiteral("-configdir"), home.filePath(QStringLiteral("xorg.conf.d")),
            QStringLiteral("-logfile"), home.filePath(QStringLiteral("xorg.log")), QStringLiteral("-novtswitch"),
            QStringLiteral("-sharevts")};
}

// Launches the server, then waits on its standard output for the display number. Success means
// m_display is set, which environment() and so each later tool depends on.
bool TestDesktop::startServer(const QSize &size, int depth, QString *error)
{
    // -displayfd: the server takes the first free display itself and reports
    // it once it accepts clients, so parallel tests never collide.
    // -noreset: resources set before the first client must survive it.
    // -retro: the root shows a weave, never the black a test looks for.
    const QStringList common = {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                QStringLiteral("tcp"), QStringLiteral("-noreset"), QStringLiteral("-retro")};
    if (m_monitorsAsOutputs) {
        const QStringList arguments = xorgArguments(size, depth, error);
        if (arguments.isEmpty())
            return false;
        m_server.setProgram(e2e::findTool(QStringLiteral("Xorg")));
        m_server.setArguments(common + arguments);
    } else {
        m_server.setProgram(e2e::findTool(QStringLiteral("Xvfb")));
        m_server.setArguments(common + QStringList{QStringLiteral("-screen"), QStringLiteral("0"),
                                                   QStringLiteral("%1x%2x%3").arg(size.width()).arg(size.height()).arg(depth)});
    }
    // Standard error goes to a file so that standard output carries the display number alone; the
    // file is read back for the message if no number comes.
    m_server.setStandardErrorFile(QDir(m_home.path()).filePath(QStringLiteral("xvfb.log")));
    e2e::tieToTestProcess(m_server);
    m_server.start(QIODevice::ReadOnly);
    if (!m_server.waitForStarted(e2e::scaled(10000))) {
        *error = QStringLiteral("cannot start Xvfb: %1").arg(m_server.errorString());
        return false;
    }
    QByteArray reported;
    const QDeadlineTimer deadline(e2e::scaled(20000));
    // The number counts as complete at its newline: a read that ended after the first digit of
    // "12" would otherwise name display 1. Waiting in slices of 100 ms lets the loop notice a
    // server that has exited.
    while (!reported.contains('\n') && !deadline.hasExpired()) {
        if (m_server.state() == QProcess::NotRunning)
            break;
        m_server.waitForReadyRead(100);
        reported += m_server.readAllStandardOutput();
    }
    bool ok = false;
    // An early exit or a timeout with nothing read leaves an empty text, which does not convert,
    // so both end in the error below. "99" becomes ":99".
    const int number = reported.trimmed().toInt(&ok);
    if (!ok) {
        QFile log(QDir(m_home.path()).filePath(QStringLiteral("xvfb.log")));
        log.open(QIODevice::ReadOnly);
        *error = QStringLiteral("Xvfb reported no display: %1").arg(QString::fromLocal8Bit(log.readAll()));
        return false;
    }
    m_display = QStringLiteral(":%1").arg(number);
    return true;
}

// Declaring and deleting must use the same name, so both take it from here.
QString TestDesktop::monitorName(int index)
{
    return QStringLiteral("M%1").arg(index);
}

// xdotool's spelling of the W-m binding in writeWindowManagerConfig(); change the two together.
QString TestDesktop::nextMonitorKey()
{
    return QStringLiteral("super+m");
}

// A 1920x1080 monitor at (1920,0) becomes "1920/508x1080/286+1920+0": 1920 * 25.4 / 96 is 508, and
// 285.75 rounds to 286.
bool TestDesktop::declareMonitor(int index, const QRect &geometry, const QString &output, QString *error)
{
    // The size in millimetres as at 96 dots per inch; only the pixels matter.
    const QString xrandrGeometry = QStringLiteral("%1/%2x%3/%4+%5+%6")
                                       .arg(geometry.width())
                                       .arg(qRound(geometry.width() * 25.4 / 96))
                                       .arg(geometry.height())
                                       .arg(qRound(geometry.height() * 25.4 / 96))
                                       .arg(geometry.x())
                                       .arg(geometry.y());
    return run(QStringLiteral("xrandr"),
               {QStringLiteral("--setmonitor"), monitorName(index), xrandrGeometry, output}, error);
}

// The dummy driver numbers its outputs from 0, so index 0 is DUMMY0. The mode must belong to the
// output before --mode can select it, and its name is the same "WIDTHxHEIGHT" text that addMode()
// builds.
bool TestDesktop::showOutput(int index, const QRect &geometry, QString *error)
{
    const QString output = QStringLiteral("DUMMY%1").arg(index);
    if (!addMode(output, geometry.size(), error))
        return false;
    // The screen keeps the whole desktop's size, which xrandr would
    // otherwise fit to the outputs set so far. The driver reports the
    // output connected only once the server looks at it again (a query such
    // as xrandr's own), which Wine never asks for.
    return run(QStringLiteral("xrandr"),
               {QStringLiteral("--fb"), QStringLiteral("%1x%2").arg(m_screenSize.width()).arg(m_screenSize.height()),
                QStringLiteral("--output"), output, QStringLiteral("--mode"),
                QStringLiteral("%1x%2").arg(geometry.width()).arg(geometry.height()), QStringLiteral("--pos"),
                QStringLiteral("%1x%2").arg(geometry.x()).arg(geometry.y())},
               error)
        && run(QStringLiteral("xrandr"), {QStringLiteral("--query")}, error);
}

bool TestDesktop::removeMonitor(int index, QString *error)
{
    if (!run(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), monitorName(index)}, error))
        return false;
    // The entry is nulled rather than taken out, so the indexes of the later monitors still match
    // their names. The index must lie within the declared list.
    m_monitors[index] = QRect();
    return true;
}

// Takes the geometry from m_declaredMonitors, since the entry in m_monitors is null after a
// removal. The monitor comes back without an output of its own.
bool TestDesktop::restoreMonitor(int index, QString *error)
{
    if (!declareMonitor(index, m_declaredMonitors[index], QStringLiteral("none"), error))
        return false;
    m_monitors[index] = m_declaredMonitors[index];
    return true;
}

QString TestDesktop::writeWindowManagerConfig(QString *error)
{
    // The system's own configuration, plus a key for "move to the next
    // monitor" as desktops offer it.
    QFile system(QStringLiteral("/etc/xdg/openbox/rc.xml"));
    // If the system's file cannot be opened, a minimal configuration stands in; its empty keyboard
    // section gives the binding below a place to go.
    QByteArray config = system.open(QIODevice::ReadOnly)
        ? system.readAll()
        : QByteArray("<?xml version=\"1.0\"?>\n<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
                     "<keyboard>\n</keyboard>\n</openbox_config>\n");
    const QByteArray binding = "<keybind key=\"W-m\"><action name=\"MoveResizeTo\"><monitor>next</monitor>"
                               "</action></keybind>\n";
    // Inserting in front of the closing tag puts the binding inside the section, after the
    // existing ones.
    const int end = config.indexOf("</keyboard>");
    if (end < 0) {
        *error = QStringLiteral("openbox's rc.xml has no keyboard section");
        return {};
    }
    config.insert(end, binding);
    const QString path = QDir(m_home.path()).filePath(QStringLiteral("openbox-rc.xml"));
    QFile file(path);
    // A short write counts as a failure too. The file is closed, and so flushed, when this
    // function returns, before the caller starts openbox with it.
    if (!file.open(QIODevice::WriteOnly) || file.write(config) != config.size()) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return {};
    }
    return path;
}

// Without monitors openbox runs on its default configuration; with them it gets the one with the
// extra key. Needs m_display, as openbox finds the screen through environment().
bool TestDesktop::startWindowManager(QString *error)
{
    m_windowManager.setProgram(e2e::findTool(QStringLiteral("openbox")));
    QStringList arguments = {QStringLiteral("--sm-disable")};
    if (!m_monitors.isEmpty()) {
        const QString config = writeWindowManagerConfig(error);
        if (config.isEmpty())
            return false;
        arguments << QStringLiteral("--config-file") << config;
    }
    m_windowManager.setArguments(arguments);
    m_windowManager.setProcessEnvironment(environment());
    m_windowManager.setStandardOutputFile(QDir(m_home.path()).filePath(QStringLiteral("openbox.log")));
    // Both streams share one log; appending keeps standard error from truncating what the other
    // stream wrote.
    m_windowManager.setStandardErrorFile(QDir(m_home.path()).filePath(QStringLiteral("openbox.log")), QIODevice::Append);
    e2e::tieToTestProcess(m_windowManager);
    m_windowManager.start();
    if (!m_windowManager.waitForStarted(e2e::scaled(10000))) {
        *error = QStringLiteral("cannot start openbox: %1").arg(m_windowManager.errorString());
        return false;
    }
    // A window manager announces itself on the root window once it manages.
    const QDeadlineTimer deadline(e2e::scaled(20000));
    while (!deadline.hasExpired()) {
        QByteArray output;
        // The text is checked as well as the result, because xprop can succeed while saying the
        // property is not found. A failed try just means "not yet", so its error is dropped.
        if (run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                nullptr, &output)
            && output.contains("window id")) {
            return true;
        }
        // An openbox that has exited will not announce itself, so the wait ends early.
        if (m_windowManager.state() == QProcess::NotRunning)
            break;
        QThread::msleep(50);
    }
    *error = QStringLiteral("openbox did not take over the screen");
    return false;
}

bool TestDesktop::setDpi(int dpi, QString *error)
{
    const QString path = QDir(m_home.path()).filePath(QStringLiteral("xresources"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QStringLiteral("Xft.dpi:\t%1\n").arg(dpi).toLatin1()) < 0) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    // xrdb is a separate process and would miss bytes still in this object's buffer.
    file.close();
    // -nocpp: the file needs no preprocessing, and cpp may be missing.
    if (!run(QStringLiteral("xrdb"), {QStringLiteral("-nocpp"), QStringLiteral("-merge"), path}, error))
        return false;
    // Reads the server's resources back, so that a merge that reported success without effect
    // still fails here. The tab matches how xrdb prints an entry.
    QByteArray resources;
    if (!run(QStringLiteral("xrdb"), {QStringLiteral("-query")}, error, &resources))
        return false;
    if (!resources.contains(QStringLiteral("Xft.dpi:\t%1").arg(dpi).toLatin1())) {
        *error = QStringLiteral("Xft.dpi did not stick: %1").arg(QString::fromLatin1(resources));
        return false;
    }
    return true;
}

// Valid for use once startServer() has set m_display. It is built afresh on each call, so a
// changed display takes effect at once.
QProcessEnvironment TestDesktop::environment() const
{
    QProcessEnvironment environment = e2e::privateEnvironment(m_home.path(), m_runtime.path());
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    return environment;
}

bool TestDesktop::run(const QString &program, const QStringList &arguments, QString *error, QByteArray *output,
                      int timeoutMs)
{
    return e2e::runTool(environment(), program, arguments, error, output, timeoutMs);
}

// Parses the text output of xwininfo and xprop. *client may be written even when the result is
// false, so use the rectangles on success only.
bool TestDesktop::findWindow(const QString &title, QRect *client, QRect *frame, QString *error)
{
    QByteArray info;
    if (!run(QStringLiteral("xwininfo"), {QStringLiteral("-name"), title}, error, &info))
        return false;
    // A missing field reads as 0, because an empty capture converts to 0; a missing width or
    // height then makes the rectangle empty and fails the check below. The optional minus sign
    // covers windows partly off the left or top edge.
    const auto field = [&info](const char *name) {
        const QRegularExpression pattern(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        return pattern.match(QString::fromLatin1(info)).captured(1).toInt();
    };
    *client = QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
    // A window can exist with a size and yet be unmapped; xwininfo calls it IsViewable when it and
    // its ancestors are mapped.
    if (client->isEmpty() || !info.contains("IsViewable")) {
        if (error)
            *error = QStringLiteral("%1 is not shown").arg(title);
        return false;
    }
    // left, right, top, bottom; set by the window manager once it has framed the window.
    QByteArray extents;
    *frame = *client;
    // A missing property is no failure: the frame then stays equal to the client area.
    if (run(QStringLiteral("xprop"), {QStringLiteral("-name"), title, QStringLiteral("_NET_FRAME_EXTENTS")}, nullptr,
            &extents)) {
        const QRegularExpression numbers(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"));
        const QRegularExpressionMatch match = numbers.match(QString::fromLatin1(extents));
        // The property's order differs from that of adjusted(), which takes left, top, right,
        // bottom, hence captures 1, 3, 2, 4. Extents "1, 1, 20, 5" around a 640x480 client at
        // (100,100) give a 642x505 frame at (99,80).
        if (match.hasMatch()) {
            *frame = client->adjusted(-match.captured(1).toInt(), -match.captured(3).toInt(), match.captured(2).toInt(),
                                      match.captured(4).toInt());
        }
    }
    return true;
}

// Shared by grab() and grabDeep(), which ask for 8 and 16 bits; "ppm:-" sends the picture to
// standard output, from where it lands in *data.
bool TestDesktop::importRoot(int bitsPerChannel, QByteArray *data, QString *error)
{
    // Uncompressed PPM: the costly part of a PNG is the compression.
    return run(QStringLiteral("import"),
               {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-depth"),
                QString::number(bitsPerChannel), QStringLiteral("ppm:-")},
               error, data);
}

QImage TestDesktop::grab(QString *error)
{
    QByteArray data;
    if (!importRoot(8, &data, error))
        return {};
    QImage image = QImage::fromData(data, "PPM");
    if (image.isNull() && error)
        *error = QStringLiteral("import gave no readable picture (%1 bytes)").arg(data.size());
    // A null image stays null through the conversion, so callers can test for failure with
    // isNull(). The fixed format gives them the same pixel layout each time.
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage TestDesktop::grabDeep(QString *error)
{
    QByteArray data;
    if (!importRoot(16, &data, error))
        return {};
    // The toolkit's reader narrows 16-bit samples to 8 bits: read them here.
    // The header is "P6 width height 65535" and one whitespace character.
    int fields[3] = {};
    // Starts behind the two bytes of "P6". For "P6 1920 1080 65535" the loop stops at offset 18,
    // and the step over one whitespace byte puts the samples at 19. The bounds checks let
    // truncated data fall through with zero fields, which are rejected below.
    qsizetype at = 2;
    for (int &field : fields) {
        // The cast matters: the character functions are undefined for negative values, which a
        // plain char can hold.
        while (at < data.size() && std::isspace(static_cast<unsigned char>(data.at(at))))
            ++at;
        const qsizetype start = at;
        while (at < data.size() && std::isdigit(static_cast<unsigned char>(data.at(at))))
            ++at;
        field = data.mid(start, at - start).toInt();
    }
    // Exactly one byte is skipped, since the first sample may itself have the value of a
    // whitespace character.
    ++at;
    const int width = fields[0];
    const int height = fields[1];
    // A pixel takes 6 bytes, three channels of two, so 1920x1080 needs 12441600 bytes after the
    // header. This check is what keeps the unchecked reads in the loops below inside the buffer.
    if (!data.startsWith("P6") || fields[2] != 65535 || width <= 0 || height <= 0
        || data.size() - at < qsizetype(width) * height * 6) {
        if (error)
            *error = QStringLiteral("import gave no 16-bit picture (%1 bytes)").arg(data.size());
        return {};
    }
    QImage image(width, height, QImage::Format_RGBX64);
    const auto *sample = reinterpret_cast<const uchar *>(data.constData() + at);
    const auto next = [&sample] {
        // Samples are stored high byte first: 0x12 then 0x34 gives 0x1234.
        const quint16 value = quint16(sample[0] << 8 | sample[1]);
        sample += 2;
        return value;
    };
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgba64 *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Read into named values one by one, because C++ does not fix the order in which
            // function arguments are evaluated and the channels could be swapped.
            const quint16 red = next();
            const quint16 green = next();
            const quint16 blue = next();
            // The format has no transparency and expects its fourth channel to be fully opaque.
            line[x] = QRgba64::fromRgba64(red, green, blue, 0xFFFF);
        }
    }
    return image;
}

QString TestDesktop::outputName(QString *error)
{
    QByteArray listing;
    if (!run(QStringLiteral("xrandr"), {}, error, &listing))
        return {};
    // Takes the first match. The space in front of "connected" keeps lines that say "disconnected"
    // out.
    static const QRegularExpression connected(QStringLiteral("^(\\S+) connected"),
                                              QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = connected.match(QString::fromLatin1(listing));
    if (!match.hasMatch()) {
        *error = QStringLiteral("xrandr lists no connected output: %1").arg(QString::fromLatin1(listing));
        return {};
    }
    return match.captured(1);
}

// The size must fit the framebuffer the server was started with. m_screenSize changes only after
// xrandr succeeded, so it still holds the old size on failure.
bool TestDesktop::setScreenSize(const QSize &size, QString *error)
{
    const QString output = outputName(error);
    if (output.isEmpty())
        return false;
    const QString mode = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    if (!addMode(output, size, error)
        || !run(QStringLiteral("xrandr"), {QStringLiteral("--output"), output, QStringLiteral("--mode"), mode}, error))
        return false;
    m_screenSize = size;
    return true;
}

// Makes sure the output offers a mode of this size, whichever stage is missing: the output may
// have it, the server may know it without the output having it, or it may be new to both.
bool TestDesktop::addMode(const QString &output, const QSize &size, QString *error)
{
    QByteArray listing;
    if (!run(QStringLiteral("xrandr"), {}, error, &listing))
        return false;
    const QString mode = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    const QString text = QString::fromLatin1(listing);
    // The whitespace required after the size keeps 1920x108 from matching a line for 1920x1080.
    const QRegularExpression modeLine(QStringLiteral("^\\s+%1\\s").arg(QRegularExpression::escape(mode)),
                                      QRegularExpression::MultilineOption);
    // The output's own modes: the indented lines below its name.
    const QRegularExpression section(QStringLiteral("^%1 [^\\n]*\\n((?:\\s+[^\\n]*\\n)*)")
                                         .arg(QRegularExpression::escape(output)),
                                     QRegularExpression::MultilineOption);
    // An output that is not listed gives an empty capture, so the search finds nothing and the
    // steps below run.
    if (modeLine.match(section.match(text).captured(1)).hasMatch())
        return true;
    // Searches the whole listing, where xrandr also shows modes that belong to no output. A mode
    // that another output has is reused, as creating a second one of the same name would fail.
    if (!modeLine.match(text).hasMatch()) {
        // The servers here take any mode that fits the framebuffer; the timings do not matter.
        const QStringList timings = {mode, QStringLiteral("0"), QString::number(size.width()), QStringLiteral("0"),
                                     QStringLiteral("0"), QStringLiteral("0"), QString::number(size.height()),
                                     QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        if (!run(QStringLiteral("xrandr"), QStringList{QStringLiteral("--newmode")} + timings, error))
            return false;
    }
    return run(QStringLiteral("xrandr"), {QStringLiteral("--addmode"), output, mode}, error);
}
