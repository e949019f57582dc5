/*
 * Recognises --help and --version and prints the text each asks for. requestFor() sorts the
 * arguments into a request, and for one other than Run the caller passes it to answer(), which
 * picks versionText() or helpText() and writes the result to standard output. helpText() builds
 * both of its tables from the arrays below, translating through the catalogue it is given, and
 * hands them to columns() with one shared width.
 */
#include "commandline.h"
#include "translations.h"

#include <QList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Both members point at string literals, kept as untranslated source text; the lookup happens in
// helpText(), once a catalogue is known.
struct Binding
{
    const char *input;
    const char *action;
};

// As the README's table has them; the mouse buttons count on the background.
const Binding bindings[] = {
    {QT_TRANSLATE_NOOP("CommandLine", "Right arrow, right button"), QT_TRANSLATE_NOOP("CommandLine", "next colour")},
    {QT_TRANSLATE_NOOP("CommandLine", "Left arrow, left button"), QT_TRANSLATE_NOOP("CommandLine", "previous colour")},
    {QT_TRANSLATE_NOOP("CommandLine", "Enter, middle button"), QT_TRANSLATE_NOOP("CommandLine", "hide or show the panel")},
    {QT_TRANSLATE_NOOP("CommandLine", "F1"), QT_TRANSLATE_NOOP("CommandLine", "open the documentation page in your browser")},
    {QT_TRANSLATE_NOOP("CommandLine", "Escape, Alt+F4"), QT_TRANSLATE_NOOP("CommandLine", "quit at once")},
};

// The switches are not marked for translation, since requestFor() compares them literally.
const Binding options[] = {
    {"--help", QT_TRANSLATE_NOOP("CommandLine", "print this help and exit")},
    {"--version", QT_TRANSLATE_NOOP("CommandLine", "print the version and exit")},
};

// Columns a terminal gives `text`: two for each wide character of the East
// Asian scripts (and the full-width forms), one for any other.
qsizetype terminalWidth(const QString &text)
{
    qsizetype width = 0;
    // UCS-4 joins surrogate pairs, so a character above U+FFFF is measured once, where
    // QString::size() would count it as two.
    for (const char32_t c : text.toUcs4()) {
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F)
                          || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF)
                          || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
                          || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
        width += wide ? 2 : 1;
    }
    return width;
}

// Two columns, the second starting where the longest first entry of either
// table ends, whatever length the translations give them.
QString columns(const QList<QPair<QString, QString>> &rows, qsizetype width)
{
    QString text;
    for (const auto &[left, right] : rows) {
        // `width` must be at least the widest left entry. With the untranslated texts it is 25,
        // from "Right arrow, right button", so "--help" (6 columns) is followed by 25 - 6 + 2 = 21
        // spaces.
        text += QLatin1String("  ") + left + QString(width - terminalWidth(left) + 2, u' ') + right
                + QLatin1Char('\n');
    }
    return text;
}

// A Windows program of the graphical kind starts without the console of the
// prompt it was typed at: its standard output goes nowhere unless redirected.
void reachConsole()
{
#ifdef Q_OS_WIN
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    // A handle that is already valid, such as a redirection to a file or pipe, is left alone.
    if ((output == nullptr || output == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        // Attaching a console does not rebind the C streams, and answer() writes through those.
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
#endif
}

} // namespace

// Arguments are compared whole and with case, so "--Help" or "--help=1" counts as any other
// argument.
CommandLine::Request CommandLine::requestFor(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--help"))
            return Request::Help;
        if (argument == QLatin1String("--version"))
            return Request::Version;
        if (argument == QLatin1String("--"))
            break;
    }
    return Request::Run;
}

CommandLine::Request CommandLine::requestFor(int argc, char *argv[])
{
    QStringList arguments;
    // Starts at 1 to skip the program's name; an argc of 0 gives an empty list and so Run.
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return requestFor(arguments);
}

QString CommandLine::helpText(const Translations &catalogue)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no entry.
    const auto translated = [&catalogue](const char *text) { return catalogue.translate("CommandLine", text); };
    QList<QPair<QString, QString>> keys;
    for (const Binding &binding : bindings)
        keys.append({translated(binding.input), translated(binding.action)});
    QList<QPair<QString, QString>> switches;
    for (const Binding &option : options)
        switches.append({QString::fromLatin1(option.input), translated(option.action)});
    // Measured over both tables, after translation, so that the two separate columns() calls line
    // up.
    qsizetype width = 0;
    for (const auto &row : keys + switches)
        width = qMax(width, terminalWidth(row.first));

    //: %1 is the program's file name.
    return translated(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [--help | --version]")).arg(QLatin1String("brivanto"))
        + QLatin1Char('\n')
        + translated(QT_TRANSLATE_NOOP("CommandLine",
                               "Fills the monitor with pure test colours for finding dead and stuck pixels."))
        + QLatin1Char('\n') + translated(QT_TRANSLATE_NOOP("CommandLine", "Any other argument is ignored."))
        + QLatin1String("\n\n")
        + translated(QT_TRANSLATE_NOOP("CommandLine", "Keys work anywhere on the screen, mouse buttons on the background:"))
        + QLatin1Char('\n') + columns(keys, width) + QLatin1Char('\n')
        + translated(QT_TRANSLATE_NOOP("CommandLine", "Options:")) + QLatin1Char('\n') + columns(switches, width);
}

QString CommandLine::versionText()
{
    // The literals are joined at compile time, so BRIVANTO_VERSION has to be a string literal
    // itself.
    return QStringLiteral("brivanto " BRIVANTO_VERSION "\n");
}

int CommandLine::answer(Request request, const Translations &catalogue)
{
    // Has to come before the first write to stdout or stderr.
    reachConsole();
    const QByteArray text = (request == Request::Version ? versionText() : helpText(catalogue)).toLocal8Bit();
    // Successful calls do not reset errno; cleared here, a zero further down means that no reason
    // was reported.
    errno = 0;
    const bool written = std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size());
    // fwrite() may only fill the buffer, so a full disk can first show at the flush. The flush
    // stands first in the condition to run even after a short write.
    if (std::fflush(stdout) == 0 && written)
        return 0;
    // Saved at once, because later library calls may change errno.
    const int error = errno;
    std::fprintf(stderr, "brivanto: %s\n",
                 error ? std::strerror(error) : "standard output could not be written");
    return 1;
}
