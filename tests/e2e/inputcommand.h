#pragma once

// The input commands the test senders (brivanto_xtestsend,
// brivanto_waylandsend, brivanto_kwinsend) read, one per line:
//   move X Y                pointer to X,Y
//   key KEYSYM [COUNT]      press and release the key COUNT times (default 1)
//   hold KEYSYM [COUNT]     press the key COUNT times, as autorepeat does, then release it
//   button N [COUNT]        press and release button N COUNT times
//   click X Y N [COUNT]     move, then button
// Each sender adds commands of its own; one with a touchscreen reads
//   touch down ID X Y       finger ID (from 0) down at X,Y
//   touch move ID X Y       finger ID moved to X,Y
//   touch up ID             finger ID lifted
// with readTouchCommand().

#include <istream>
#include <string>

namespace e2e {

struct InputCommand
{
    enum Kind { NotInput, Move, Key, Hold, Button, Click };

    Kind kind = NotInput;
    int x = 0;
    int y = 0;
    std::string key;
    int button = 0;
    long count = 1;
};

// Reads the arguments of the command `word` from `in`. Returns "" when the
// command was read whole, or when `word` names no input command (then kind
// is NotInput); else the sender's answer, "error ...". Buttons are numbered
// from 1 to maxButton.
inline std::string readInputCommand(const std::string &word, std::istream &in, InputCommand &command,
                                    int maxButton = 3)
{
    command = InputCommand();
    if (word == "move") {
        command.kind = InputCommand::Move;
        if (!(in >> command.x >> command.y))
            return "error move needs X Y";
    } else if (word == "key" || word == "hold") {
        command.kind = word == "key" ? InputCommand::Key : InputCommand::Hold;
        if (!(in >> command.key))
            return "error " + word + " needs a keysym name";
        in >> command.count;
    } else if (word == "button" || word == "click") {
        command.kind = word == "button" ? InputCommand::Button : InputCommand::Click;
        if (command.kind == InputCommand::Click && !(in >> command.x >> command.y))
            return "error click needs X Y N";
        if (!(in >> command.button) || command.button < 1 || command.button > maxButton)
            return "error needs a button number 1 to " + std::to_string(maxButton);
        in >> command.count;
    }
    return {};
}

struct TouchCommand
{
    enum Phase { Down, Move, Up };

    Phase phase = Down;
    int id = 0;
    int x = 0;
    int y = 0;
};

// Reads the arguments of a "touch" command from `in`: "" when read whole,
// else the sender's answer, "error ...".
inline std::string readTouchCommand(std::istream &in, TouchCommand &command)
{
    command = TouchCommand();
    std::string phase;
    in >> phase;
    if (phase == "down" || phase == "move")
        command.phase = phase == "down" ? TouchCommand::Down : TouchCommand::Move;
    else if (phase == "up")
        command.phase = TouchCommand::Up;
    else
        return "error touch needs down, move or up";
    if (!(in >> command.id) || command.id < 0)
        return "error touch " + phase + " needs a finger number from 0";
    if (command.phase != TouchCommand::Up && !(in >> command.x >> command.y))
        return "error touch " + phase + " needs ID X Y";
    return {};
}

// Plays a Key or Hold command as presses and releases, keyEvent(pressed),
// with pace() after each press.
template <typename KeyEvent, typename Pace>
void playKey(const InputCommand &command, KeyEvent keyEvent, Pace pace)
{
    const bool held = command.kind == InputCommand::Hold;
    for (long i = 0; i < command.count; ++i) {
        keyEvent(true);
        if (!held)
            keyEvent(false);
        pace();
    }
    if (held)
        keyEvent(false);
}

} // namespace e2e
