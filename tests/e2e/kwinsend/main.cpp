// Sends keyboard and pointer input into KWin through its fake-input protocol,
// the one KDE's own remote-input tools use: the KWin counterpart of
// brivanto_waylandsend, speaking the same commands. KWin lets a client use the
// protocol only when it runs with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 (or
// the client is an allowed desktop service). One long-lived process, so its
// device is on the seat before brivanto binds it. Every command ends in a
// round trip, so when "ok" comes back KWin has handled all of it.
//
// Reads one command per line from stdin and answers "ok" or "error <why>":
// the input commands of inputcommand.h (X,Y in KWin's logical pixels,
// buttons 1 left, 2 middle, 3 right), its touch commands (fingers on a
// touchscreen over all of KWin's outputs, X,Y likewise) and
//   sync                    round trip only
// The compositor comes from WAYLAND_DISPLAY.

#include "fake-input-client-protocol.h"

#include "inputcommand.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <linux/input-event-codes.h>

#include <cstdint>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

using e2e::InputCommand;
using e2e::readInputCommand;

struct Sender
{
    wl_display *display = nullptr;
    org_kde_kwin_fake_input *input = nullptr;
    std::uint32_t version = 0;
    xkb_context *xkb = nullptr;
    xkb_keymap *keymap = nullptr;
};

void global(void *data, wl_registry *registry, std::uint32_t name, const char *interface, std::uint32_t version)
{
    auto *sender = static_cast<Sender *>(data);
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) != 0)
        return;
    // Version 4 brought keys.
    sender->version = version < 4 ? version : 4;
    sender->input = static_cast<org_kde_kwin_fake_input *>(
        wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, sender->version));
}

void globalRemove(void *, wl_registry *, std::uint32_t) {}

const wl_registry_listener registryListener = {&global, &globalRemove};

// The evdev code of the key that gives `name` unshifted in KWin's default
// (US) layout; 0 when there is none.
std::uint32_t evdevCode(const Sender &sender, const std::string &name)
{
    const xkb_keysym_t wanted = xkb_keysym_from_name(name.c_str(), XKB_KEYSYM_NO_FLAGS);
    if (wanted == XKB_KEY_NoSymbol)
        return 0;
    for (xkb_keycode_t code = xkb_keymap_min_keycode(sender.keymap); code <= xkb_keymap_max_keycode(sender.keymap);
         ++code) {
        const xkb_keysym_t *syms = nullptr;
        const int count = xkb_keymap_key_get_syms_by_level(sender.keymap, code, 0, 0, &syms);
        for (int i = 0; i < count; ++i) {
            if (syms[i] == wanted)
                return code - 8; // xkb offsets evdev codes by 8
        }
    }
    return 0;
}

void button(const Sender &sender, int number, bool pressed)
{
    static const std::uint32_t codes[] = {BTN_LEFT, BTN_MIDDLE, BTN_RIGHT};
    org_kde_kwin_fake_input_button(sender.input, codes[number - 1],
                                   pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
}

void move(const Sender &sender, int x, int y)
{
    // KWin 6.3 ends an absolute motion with no pointer frame, and Xwayland
    // holds motion back until a frame comes; a relative motion brings one.
    // So the last pixel is a relative step, which a motion by nothing may
    // not be. KWin 5.27 does the opposite (seen: Xwayland one motion behind),
    // so a last absolute motion within the same pixel follows, a quarter
    // in, where Xwayland's rounding and flooring agree.
    const int step = x > 0 ? 1 : -1;
    org_kde_kwin_fake_input_pointer_motion_absolute(sender.input, wl_fixed_from_double(x - step + 0.5),
                                                    wl_fixed_from_double(y + 0.5));
    org_kde_kwin_fake_input_pointer_motion(sender.input, wl_fixed_from_int(step), 0);
    org_kde_kwin_fake_input_pointer_motion_absolute(sender.input, wl_fixed_from_double(x + 0.25),
                                                    wl_fixed_from_double(y + 0.25));
}

// "" once sent, else why not.
std::string send(const Sender &sender, const InputCommand &input)
{
    if (input.kind == InputCommand::Move || input.kind == InputCommand::Click)
        move(sender, input.x, input.y);
    if (input.kind == InputCommand::Button || input.kind == InputCommand::Click) {
        for (long i = 0; i < input.count; ++i) {
            button(sender, input.button, true);
            button(sender, input.button, false);
        }
    }
    if (input.kind != InputCommand::Key && input.kind != InputCommand::Hold)
        return {};
    const std::uint32_t code = evdevCode(sender, input.key);
    if (code == 0)
        return "error no key for " + input.key;
    e2e::playKey(
        input,
        [&sender, code](bool pressed) {
            org_kde_kwin_fake_input_keyboard_key(sender.input, code,
                                                 pressed ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
        },
        [] {});
    return {};
}

// Each change of a finger is a frame of its own, as a hand's fingers seldom
// change at the very same moment.
void touch(const Sender &sender, const e2e::TouchCommand &command)
{
    const auto id = static_cast<std::uint32_t>(command.id);
    const wl_fixed_t x = wl_fixed_from_double(command.x + 0.5);
    const wl_fixed_t y = wl_fixed_from_double(command.y + 0.5);
    switch (command.phase) {
    case e2e::TouchCommand::Down:
        org_kde_kwin_fake_input_touch_down(sender.input, id, x, y);
        break;
    case e2e::TouchCommand::Move:
        org_kde_kwin_fake_input_touch_motion(sender.input, id, x, y);
        break;
    case e2e::TouchCommand::Up:
        org_kde_kwin_fake_input_touch_up(sender.input, id);
        break;
    }
    org_kde_kwin_fake_input_touch_frame(sender.input);
}

std::string run(const Sender &sender, const std::string &line)
{
    std::istringstream in(line);
    std::string command;
    in >> command;
    InputCommand input;
    if (const std::string wrong = readInputCommand(command, in, input); !wrong.empty())
        return wrong;
    if (input.kind != InputCommand::NotInput) {
        if (const std::string wrong = send(sender, input); !wrong.empty())
            return wrong;
    } else if (command == "touch") {
        e2e::TouchCommand finger;
        if (const std::string wrong = e2e::readTouchCommand(in, finger); !wrong.empty())
            return wrong;
        touch(sender, finger);
    } else if (command != "sync") {
        return "error unknown command " + command;
    }
    return wl_display_roundtrip(sender.display) >= 0 ? "ok" : "error KWin went away";
}

} // namespace

int main()
{
    Sender sender;
    sender.display = wl_display_connect(nullptr);
    if (!sender.display) {
        std::cout << "error cannot connect to the compositor" << std::endl;
        return 1;
    }
    wl_registry *registry = wl_display_get_registry(sender.display);
    wl_registry_add_listener(registry, &registryListener, &sender);
    wl_display_roundtrip(sender.display);
    if (!sender.input || sender.version < 4) {
        std::cout << "error the compositor offers no fake input with keys" << std::endl;
        return 1;
    }
    sender.xkb = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    sender.keymap = sender.xkb ? xkb_keymap_new_from_names(sender.xkb, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
    if (!sender.keymap) {
        std::cout << "error cannot compile a keymap" << std::endl;
        return 1;
    }
    // KWin ignores the device's events until it has asked to be let in.
    org_kde_kwin_fake_input_authenticate(sender.input, "brivanto tests", "end-to-end input");
    wl_display_roundtrip(sender.display);

    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "quit")
            break;
        std::cout << run(sender, line) << std::endl;
    }
    wl_display_disconnect(sender.display);
    return 0;
}
