#include "commandline.h"
#include "customcolorchooser.h"
#include "desktoptheme.h"
#include "languagechoice.h"
#include "launchfeedback.h"
#include "nativewayland.h"
#include "screenwindow.h"
#include "sessionbus.h"
#include "singleinstance.h"
#include "translations.h"
#include "undecoratedwayland.h"

#include <QApplication>
#include <QList>
#include <QPair>
#include <cstdio>
#include <cstdlib>

namespace {

// Messages printed on the terminal share this context.
const char *const terminalContext = "Terminal";
const char *const noDisplayMessage =
    //: Printed when there is no graphical session. Keep "brivanto:" and the
    //: variable names as they are.
    QT_TRANSLATE_NOOP("Terminal", "brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY");

const Translations *translations = nullptr;

// What the toolkit says while it starts is held back: if it cannot reach a
// display it explains in several lines and then aborts (and may dump core),
// where a user is better served by one plain line and a normal failure code.
QList<QPair<QtMsgType, QString>> startupMessages;

void holdStartupMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        startupMessages.append({type, message});
        return;
    }
    // Printed while the application object is being made, before a
    // translator can be installed: the catalogue is asked directly.
    const QByteArray line = translations->translate(terminalContext, noDisplayMessage).toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    std::_Exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    // Chosen first: what the terminal is told, before any display, is in
    // the user's language too.
    Translations chosenTranslations(LanguageChoice(Translations::shipped()).forSystem());
    translations = &chosenTranslations;
    // Answered in the terminal, before anything reaches for a display.
    if (const auto request = CommandLine::requestFor(argc, argv); request != CommandLine::Request::Run)
        return CommandLine::answer(request, chosenTranslations);
    CustomColorChooser::keepSettingsOffDisk();
    SessionBus::keepFromAutolaunching();
    UndecoratedWayland::skipFrameProbe();
    DesktopTheme::skipGlProbe();
    // Ties the window to its desktop entry: on Wayland the entry's name is the
    // window's app_id; on X11 the WM_CLASS class is the entry's StartupWMClass,
    // whatever name the program file was started under.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRIVANTO_APP_ID));
    QCoreApplication::setApplicationName(QStringLiteral("brivanto"));
    // Before the launch feedback and the toolkit take the launcher's token.
    SingleInstance instance;
    LaunchFeedback launchFeedback;

    QtMessageHandler previous = qInstallMessageHandler(holdStartupMessage);
    // No argument is read, not even the toolkit's own options.
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication app(toolkitArgc, argv);
    qInstallMessageHandler(previous);
    for (const auto &[type, message] : std::as_const(startupMessages))
        previous(type, QMessageLogContext(), message);
    startupMessages.clear();
    chosenTranslations.install();

    // A second start brings the first forward and ends.
    if (instance.handOverToFirst()) {
        NativeWayland::exitWithoutTeardown(nullptr, 0);
        return 0;
    }
    ScreenWindow window;
    QObject::connect(&instance, &SingleInstance::activationRequested, &window, &ScreenWindow::comeForward);
    window.showOnWholeScreen();
    instance.serve(&window);
    UndecoratedWayland::restoreEnvironment();
    DesktopTheme::restoreEnvironment();
    launchFeedback.completeOnFirstFrame(&window);
    const int status = app.exec();
    NativeWayland::exitWithoutTeardown(&window, status);
    return status;
}
