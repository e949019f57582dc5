#include "customcolorchooser.h"
#include "screenwindow.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// The toolkit aborts (and may dump core) when it cannot reach a display;
// a user is better served by one plain line and a normal failure code.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return;
    }
    std::fprintf(stderr, "brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY\n");
    std::_Exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    CustomColorChooser::keepSettingsOffDisk();

    QtMessageHandler previous = qInstallMessageHandler(reportMissingDisplay);
    // No argument is read, not even the toolkit's own options.
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication app(toolkitArgc, argv);
    qInstallMessageHandler(previous);

    ScreenWindow window;
    window.showOnWholeScreen();
    return app.exec();
}
