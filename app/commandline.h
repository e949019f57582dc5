#pragma once

#include <QString>
#include <QStringList>

// The two arguments people try in a terminal. Everything else on the command
// line is ignored, the toolkit's own options included, so an argument can
// never change what the screen shows.
class Translations;

class CommandLine
{
public:
    enum class Request { Run, Help, Version };

    // The first of --help and --version decides; nothing after "--" counts.
    // `arguments` leaves out the program's name.
    static Request requestFor(const QStringList &arguments);
    static Request requestFor(int argc, char *argv[]);

    // In the language of `catalogue`, asked directly: the help is printed
    // before the application object exists, so tr() could not translate it.
    static QString helpText(const Translations &catalogue);
    static QString versionText();

    // Prints what `request` asks for on standard output and returns the exit
    // code: 0, or 1 when the text could not be written (a closed pipe, a full
    // disk), which a script piping the help needs to know.
    static int answer(Request request, const Translations &catalogue);
};
