// Sends keyboard and pointer input into a wlroots compositor through its
// virtual-keyboard and virtual-pointer protocols, and reads outputs back
// through screencopy: the Wayland counterpart of brivanto_xtestsend. One
// long-lived process, so its devices exist before brivanto binds the seat
// (a device that appears later reaches a client only once it has bound the
// new capability). Every command ends in a round trip, so when "ok" comes
// back the compositor has handled all of it.
//
// Reads one command per line from stdin and answers "ok" or "error <why>":
//   extent W H              the size, in device pixels, that move maps onto the
//                           whole output layout (default: the first output's mode)
//   the input commands of inputcommand.h: X,Y in device pixels, buttons 1
//                           left, 2 middle, 3 right
//   outputs                 answers "ok NAME X Y W H ..." (logical layout positions)
//   shot NAME PATH [cursor] writes output NAME as raw 32-bit pixels to PATH;
//                           answers "ok WIDTH HEIGHT STRIDE"; with "cursor", the
//                           pointer as the compositor draws it is in the picture
//   pixels NAME X Y [X Y...] answers "ok RRGGBB..." for those pixels of output NAME
//                           (X Y in its logical pixels), all from one frame
//   sync                    round trip only
// The compositor comes from WAYLAND_DISPLAY.

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-screencopy-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"

#include "inputcommand.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <list>
#include <sstream>
#include <string>

namespace {

using e2e::InputCommand;
using e2e::readInputCommand;

// Keeps the socket buffer from filling without a round trip per event.
constexpr int FlushEvery = 64;

// Milliseconds since an arbitrary start, for the event timestamps: 12 s and 345678901 ns give
// 12345. The cast keeps the low 32 bits, so the value wraps after about 49 days; only differences
// between stamps mean anything.
std::uint32_t now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::uint32_t(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

// What one output reports about itself, filled in by outputListener and xdgOutputListener. Both
// hold its address as their data, so an Output must stay where it is once it is being listened to.
struct Output
{
    wl_output *output = nullptr;
    zxdg_output_v1 *xdgOutput = nullptr;
    std::string name;
    // Position and size in the layout's logical pixels, from xdg-output.
    int x = 0, y = 0, width = 0, height = 0;
    // The current mode in device pixels, from wl_output: 3840x2160 here with scale 2 would be
    // 1920x1080 in width and height.
    int modeWidth = 0, modeHeight = 0;
};

// Progress of one screencopy frame, written by frameListener while the caller dispatches. First
// "offered" turns true along with the buffer layout to allocate, then "done" once the copy has
// ended. A failure sets "done" as well as "failed", so a loop waiting for the copy needs to watch
// "done" alone.
struct Capture
{
    std::uint32_t format = 0, width = 0, height = 0, stride = 0;
    bool offered = false;
    bool done = false;
    bool failed = false;
};

// Owns the connection, the virtual devices and the list of outputs. connect() has to succeed
// before run() is called, because the commands use the bound globals, the keymap and the devices
// without checking them again.
class Sender
{
public:
    bool connect(std::string *why);
    std::string run(const std::string &line);
    wl_display *display() const { return m_display; }

    static void global(void *data, wl_registry *registry, std::uint32_t name, const char *interface,
                       std::uint32_t version);
    static void globalRemove(void *, wl_registry *, std::uint32_t) {}

private:
    void watchOutput(Output &output);
    bool sync();
    void pace();
    void move(int x, int y);
    void button(int button, bool pressed);
    std::string send(const InputCommand &input);
    std::uint32_t keycodeFor(const std::string &name) const;
    // Keeps the compiled keymap in m_keymap, where keycodeFor looks keys up, so the codes sent and
    // the keymap the compositor holds agree.
    bool setKeymap(std::string *why);
    std::string shot(const std::string &name, const std::string &path, bool cursor);
    std::string pixels(const std::string &name, std::istream &points);
    const Output *outputNamed(const std::string &name) const;

    wl_display *m_display = nullptr;
    wl_registry *m_registry = nullptr;
    wl_seat *m_seat = nullptr;
    wl_shm *m_shm = nullptr;
    zwlr_virtual_pointer_manager_v1 *m_pointerManager = nullptr;
    zwp_virtual_keyboard_manager_v1 *m_keyboardManager = nullptr;
    zwlr_screencopy_manager_v1 *m_screencopy = nullptr;
    zxdg_output_manager_v1 *m_outputManager = nullptr;
    zwlr_virtual_pointer_v1 *m_pointer = nullptr;
    zwp_virtual_keyboard_v1 *m_keyboard = nullptr;
    xkb_context *m_xkb = nullptr;
    xkb_keymap *m_keymap = nullptr;
    // A list, since its elements do not move when another output is added: the listeners and
    // outputNamed hand out pointers to them.
    std::list<Output> m_outputs;
    // The range that move's coordinates are a fraction of; only the ratio reaches the compositor.
    int m_extentWidth = 0, m_extentHeight = 0;
    // Calls of pace() since the last round trip.
    int m_unsynced = 0;
};

const wl_registry_listener registryListener = {&Sender::global, &Sender::globalRemove};

// Has the four events of wl_output version 2, the highest that global() binds. A later version
// would send events with no entry here, and libwayland aborts on a missing handler.
const wl_output_listener outputListener = {
    [](void *, wl_output *, int32_t, int32_t, int32_t, int32_t, int32_t, const char *, const char *, int32_t) {},
    [](void *data, wl_output *, uint32_t flags, int32_t width, int32_t height, int32_t) {
        // An output may list several modes, and the others must not overwrite the one in use.
        if (flags & WL_OUTPUT_MODE_CURRENT) {
            static_cast<Output *>(data)->modeWidth = width;
            static_cast<Output *>(data)->modeHeight = height;
        }
    },
    [](void *, wl_output *) {},
    [](void *, wl_output *, int32_t) {},
};

// The "done" event needs no handling, because callers read the values after a round trip, when the
// whole set has arrived.
const zxdg_output_v1_listener xdgOutputListener = {
    [](void *data, zxdg_output_v1 *, int32_t x, int32_t y) {
        static_cast<Output *>(data)->x = x;
        static_cast<Output *>(data)->y = y;
    },
    [](void *data, zxdg_output_v1 *, int32_t width, int32_t height) {
        static_cast<Output *>(data)->width = width;
        static_cast<Output *>(data)->height = height;
    },
    [](void *, zxdg_output_v1 *) {},
    [](void *data, zxdg_output_v1 *, const char *name) { static_cast<Output *>(data)->name = name; },
    [](void *, zxdg_output_v1 *, const char *) {},
};

// The four events of screencopy version 1: buffer, flags, ready and failed. Raising the version
// bound in global() means adding handlers for the newer events first.
const zwlr_screencopy_frame_v1_listener frameListener = {
    [](void *data, zwlr_screencopy_frame_v1 *, uint32_t format, uint32_t width, uint32_t height, uint32_t stride) {
        // Replaces the whole struct, so "done" and "failed" start out false for the copy that
        // follows.
        auto *capture = static_cast<Capture *>(data);
        *capture = {format, width, height, stride, true, false, false};
    },
    [](void *, zwlr_screencopy_frame_v1 *, uint32_t) {},
    [](void *data, zwlr_screencopy_frame_v1 *, uint32_t, uint32_t, uint32_t) {
        static_cast<Capture *>(data)->done = true;
    },
    [](void *data, zwlr_screencopy_frame_v1 *) {
        static_cast<Capture *>(data)->failed = true;
        static_cast<Capture *>(data)->done = true;
    },
};

// Runs once for each global the compositor announces, during connect() and again whenever an
// output is plugged in later. Globals come in no promised order, so nothing here may rely on
// another one being bound already.
void Sender::global(void *data, wl_registry *registry, std::uint32_t name, const char *interface,
                    std::uint32_t version)
{
    auto *self = static_cast<Sender *>(data);
    // Asks for the lower of what the compositor has and what the listeners here can handle;
    // binding above the announced version is a protocol error. With 4 announced and 2 as the
    // highest, it binds 2.
    const auto bind = [&](const wl_interface *wanted, std::uint32_t highest) {
        return wl_registry_bind(registry, name, wanted, version < highest ? version : highest);
    };
    // With several seats the first one announced is kept, and both virtual devices are created on
    // it.
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !self->m_seat) {
        self->m_seat = static_cast<wl_seat *>(bind(&wl_seat_interface, 1));
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
        self->m_shm = static_cast<wl_shm *>(bind(&wl_shm_interface, 1));
    } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        self->m_pointerManager =
            static_cast<zwlr_virtual_pointer_manager_v1 *>(bind(&zwlr_virtual_pointer_manager_v1_interface, 1));
    } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
        self->m_keyboardManager =
            static_cast<zwp_virtual_keyboard_manager_v1 *>(bind(&zwp_virtual_keyboard_manager_v1_interface, 1));
    } else if (std::strcmp(interface, zwlr_screencopy_manager_v1_interface.name) == 0) {
        self->m_screencopy =
            static_cast<zwlr_screencopy_manager_v1 *>(bind(&zwlr_screencopy_manager_v1_interface, 1));
    } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0) {
        // Version 2 brings the name event. Without it the output's name stays empty and
        // outputNamed cannot find it.
        self->m_outputManager = static_cast<zxdg_output_manager_v1 *>(bind(&zxdg_output_manager_v1_interface, 2));
        // Outputs announced before the manager were skipped by watchOutput; they are caught up
        // with here. Those announced afterwards are handled in the wl_output branch.
        for (Output &output : self->m_outputs)
            self->watchOutput(output);
    } else if (std::strcmp(interface, wl_output_interface.name) == 0) {
        Output &output = self->m_outputs.emplace_back();
        output.output = static_cast<wl_output *>(bind(&wl_output_interface, 2));
        wl_output_add_listener(output.output, &outputListener, &output);
        self->watchOutput(output);
    }
}

// Called from both sides, for a new output and for a new manager, and does its work once both
// exist. The check on xdgOutput keeps a second call from adding a second object.
void Sender::watchOutput(Output &output)
{
    if (!m_outputManager || output.xdgOutput)
        return;
    output.xdgOutput = zxdg_output_manager_v1_get_xdg_output(m_outputManager, output.output);
    zxdg_output_v1_add_listener(output.xdgOutput, &xdgOutputListener, &output);
}

bool Sender::connect(std::string *why)
{
    m_display = wl_display_connect(nullptr);
    if (!m_display) {
        *why = "cannot connect to the compositor";
        return false;
    }
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &registryListener, this);
    // Globals, then what the outputs report about themselves.
    wl_display_roundtrip(m_display);
    // The binds are sent while the first round trip is being dispatched, so the answers to them
    // are sure to be in only after a second one.
    wl_display_roundtrip(m_display);
    if (!m_seat || !m_shm || !m_pointerManager || !m_keyboardManager || !m_screencopy || !m_outputManager) {
        *why = "the compositor lacks a seat, shm, virtual input, screencopy or xdg-output";
        return false;
    }
    // Both devices are made before the first command is read, so the seat has pointer and keyboard
    // from then on.
    m_pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(m_pointerManager, m_seat);
    m_keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(m_keyboardManager, m_seat);
    if (!setKeymap(why))
        return false;
    if (!m_outputs.empty()) {
        m_extentWidth = m_outputs.front().modeWidth;
        m_extentHeight = m_outputs.front().modeHeight;
    }
    // Flushes the device and keymap requests and waits until the compositor has processed them;
    // false when the connection broke.
    return sync();
}

// Compiles the keymap, then passes its text to the compositor in a memory file. It must run before
// the first key is sent: the protocol treats a key without a keymap as an error.
bool Sender::setKeymap(std::string *why)
{
    m_xkb = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    // The default rules: a US layout, as on a fresh machine.
    m_keymap = m_xkb ? xkb_keymap_new_from_names(m_xkb, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
    char *text = m_keymap ? xkb_keymap_get_as_string(m_keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
    if (!text) {
        *why = "cannot compile a keymap";
        return false;
    }
    // The terminating zero counts, since the receiver maps the file and reads it as a C string.
    const std::size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("brivanto-keymap", MFD_CLOEXEC);
    const bool written = fd >= 0 && write(fd, text, size) == ssize_t(size);
    std::free(text);
    if (!written) {
        *why = "cannot hand over the keymap";
        return false;
    }
    zwp_virtual_keyboard_v1_keymap(m_keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, std::uint32_t(size));
    // libwayland duplicates a descriptor when the request is queued, so ours can be closed before
    // anything is flushed.
    close(fd);
    return true;
}

// Waits until the compositor has handled all requests sent so far, and dispatches the events that
// arrive meanwhile. That is also how m_outputs gets updated, since nothing reads the socket
// between commands.
bool Sender::sync()
{
    m_unsynced = 0;
    return wl_display_roundtrip(m_display) >= 0;
}

// Called after each press and release pair or key step; the 64th call since the last round trip
// makes one and starts the count again.
void Sender::pace()
{
    if (++m_unsynced >= FlushEvery)
        sync();
}

// Sends the position as a fraction of the layout, with both sides doubled to express half pixels:
// x 100 of 1920 becomes 201/3840. On a layout 960 logical pixels wide that is 50.25, well inside
// pixel 50.
void Sender::move(int x, int y)
{
    // The middle of the device pixel, so no rounding lands on its neighbour.
    zwlr_virtual_pointer_v1_motion_absolute(m_pointer, now(), std::uint32_t(2 * x + 1), std::uint32_t(2 * y + 1),
                                            std::uint32_t(2 * m_extentWidth), std::uint32_t(2 * m_extentHeight));
    // Ends the group of pointer events; clients are meant to act on them as one step when the
    // frame arrives.
    zwlr_virtual_pointer_v1_frame(m_pointer);
}

// The number must be 1 to 3, as it indexes the table directly. Press and release each get a frame
// of their own, so they stay two separate steps.
void Sender::button(int number, bool pressed)
{
    static const std::uint32_t codes[] = {BTN_LEFT, BTN_MIDDLE, BTN_RIGHT};
    zwlr_virtual_pointer_v1_button(m_pointer, now(), codes[number - 1],
                                   pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(m_pointer);
}

// "" once sent, else why not.
std::string Sender::send(const InputCommand &input)
{
    // A click is a move followed by button presses, so it passes through this branch and the next
    // one.
    if (input.kind == InputCommand::Move || input.kind == InputCommand::Click)
        move(input.x, input.y);
    if (input.kind == InputCommand::Button || input.kind == InputCommand::Click) {
        // With a count of 3 this is press, release, press, release, press, release at the place
        // the pointer is now.
        for (long i = 0; i < input.count; ++i) {
            button(input.button, true);
            button(input.button, false);
            pace();
        }
    }
    if (input.kind != InputCommand::Key && input.kind != InputCommand::Hold)
        return {};
    // Looked up before anything is sent, so an unknown key leaves no half-finished input behind.
    const std::uint32_t code = keycodeFor(input.key);
    if (code == 0)
        return "error no key for " + input.key;
    // The protocol takes evdev codes, which xkb offsets by 8.
    e2e::playKey(
        input,
        [this, code](bool pressed) {
            // On the US layout "a" has xkb keycode 38 and goes out as 30, which is KEY_A.
            zwp_virtual_keyboard_v1_key(m_keyboard, now(), code - 8,
                                        pressed ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
        },
        [this] { pace(); });
    return {};
}

// Finds the lowest keycode that gives the named keysym in the first layout with no modifier held,
// or 0 if there is none. On the US layout "a" is found, but "A" and "exclam" are not: they need
// Shift, and no modifiers are added here.
std::uint32_t Sender::keycodeFor(const std::string &name) const
{
    const xkb_keysym_t wanted = xkb_keysym_from_name(name.c_str(), XKB_KEYSYM_NO_FLAGS);
    if (wanted == XKB_KEY_NoSymbol)
        return 0;
    for (xkb_keycode_t code = xkb_keymap_min_keycode(m_keymap); code <= xkb_keymap_max_keycode(m_keymap); ++code) {
        const xkb_keysym_t *syms = nullptr;
        // Keycodes in the range that have no key or no symbol give a count of 0, and the inner
        // loop passes over them.
        const int count = xkb_keymap_key_get_syms_by_level(m_keymap, code, 0, 0, &syms);
        for (int i = 0; i < count; ++i) {
            if (syms[i] == wanted)
                return code;
        }
    }
    return 0;
}

// The pointer leads into m_outputs and stays valid when outputs are added. Null when no output has
// that name.
const Output *Sender::outputNamed(const std::string &name) const
{
    for (const Output &output : m_outputs) {
        if (output.name == name)
            return &output;
    }
    return nullptr;
}

// Goes through the screencopy exchange in order: request a frame, learn the layout it needs,
// supply shared memory of that layout, wait for the copy, write the bytes out.
std::string Sender::shot(const std::string &name, const std::string &path, bool cursor)
{
    sync();
    const Output *found = outputNamed(name);
    if (!found)
        return "error no output " + name;
    Capture capture;
    zwlr_screencopy_frame_v1 *frame =
        zwlr_screencopy_manager_v1_capture_output(m_screencopy, cursor ? 1 : 0, found->output);
    zwlr_screencopy_frame_v1_add_listener(frame, &frameListener, &capture);
    // Dispatching also flushes the request. The layout has to be known first, as the protocol
    // refuses a buffer that differs from the one offered.
    while (!capture.offered && wl_display_dispatch(m_display) >= 0) {
    }
    // Both formats are 32 bits per pixel with the colours in the same places, which is what
    // readers of the file count on.
    if (capture.format != WL_SHM_FORMAT_XRGB8888 && capture.format != WL_SHM_FORMAT_ARGB8888) {
        zwlr_screencopy_frame_v1_destroy(frame);
        return "error unexpected pixel format " + std::to_string(capture.format);
    }
    // Uses the stride, which may be more than four bytes times the width. 1920x1080 with a stride
    // of 7680 takes 8294400 bytes.
    const std::size_t size = std::size_t(capture.stride) * capture.height;
    const int fd = memfd_create("brivanto-shot", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, off_t(size)) != 0) {
        zwlr_screencopy_frame_v1_destroy(frame);
        return "error no memory for the picture";
    }
    // Shared, so that what the compositor writes through its own mapping of the file shows up
    // here.
    void *pixels = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    wl_shm_pool *pool = wl_shm_create_pool(m_shm, fd, int32_t(size));
    wl_buffer *buffer = wl_shm_pool_create_buffer(pool, 0, int32_t(capture.width), int32_t(capture.height),
                                                  int32_t(capture.stride), capture.format);
    zwlr_screencopy_frame_v1_copy(frame, buffer);
    while (!capture.done && wl_display_dispatch(m_display) >= 0) {
    }
    std::string answer;
    if (capture.failed) {
        answer = "error the compositor could not copy " + name;
    } else {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        // Rows are written with any padding they have; the reader needs the STRIDE of the answer
        // to find where each one starts.
        file.write(static_cast<const char *>(pixels), std::streamsize(size));
        answer = file ? "ok " + std::to_string(capture.width) + ' ' + std::to_string(capture.height) + ' '
                            + std::to_string(capture.stride)
                      : "error cannot write " + path;
    }
    wl_buffer_destroy(buffer);
    wl_shm_pool_destroy(pool);
    munmap(pixels, size);
    close(fd);
    zwlr_screencopy_frame_v1_destroy(frame);
    return answer;
}

// Each pixel is a capture of its own 1x1 region: all are asked for before
// any is waited on, so the compositor copies them from the same frame, and
// polling costs no full-screen copy however large the output.
std::string Sender::pixels(const std::string &name, std::istream &points)
{
    const Output *found = outputNamed(name);
    if (!found)
        return "error no output " + name;
    // One requested pixel. The frame's listener writes to "capture" through its address, hence the
    // list below, which never moves its elements.
    struct Pixel
    {
        Capture capture;
        zwlr_screencopy_frame_v1 *frame = nullptr;
        wl_buffer *buffer = nullptr;
        std::size_t offset = 0;
    };
    std::list<Pixel> pixels;
    int x = 0, y = 0;
    // Only queues requests. Numbers are taken in pairs, so a last X without a Y ends the loop and
    // is left out. The 0 in the request leaves the pointer out of the picture.
    while (points >> x >> y) {
        Pixel &pixel = pixels.emplace_back();
        pixel.frame = zwlr_screencopy_manager_v1_capture_output_region(m_screencopy, 0, found->output, x, y, 1, 1);
        zwlr_screencopy_frame_v1_add_listener(pixel.frame, &frameListener, &pixel.capture);
    }
    if (pixels.empty())
        return "error pixels needs NAME X Y...";
    const auto allOffered = [&pixels] {
        for (const Pixel &pixel : pixels) {
            if (!pixel.capture.offered)
                return false;
        }
        return true;
    };
    // Replies for different frames may arrive in any order, so the condition looks at all of them
    // after each dispatch.
    while (!allOffered() && wl_display_dispatch(m_display) >= 0) {
    }
    // One pool for all of them, one small buffer each.
    std::size_t size = 0;
    // Lays the buffers end to end. Two 1x1 captures with stride 4 get offsets 0 and 4, 8 bytes in
    // all; a capture offered as 2x2 with stride 8 would take 16, and its first pixel is the one
    // reported.
    for (Pixel &pixel : pixels) {
        pixel.offset = size;
        size += std::size_t(pixel.capture.stride) * pixel.capture.height;
    }
    const int fd = memfd_create("brivanto-pixels", MFD_CLOEXEC);
    // MAP_FAILED stands for a failure of any of the three calls, so the code below has a single
    // value to test.
    void *memory = fd >= 0 && ftruncate(fd, off_t(size)) == 0
        ? mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
        : MAP_FAILED;
    bool copied = memory != MAP_FAILED;
    wl_shm_pool *pool = copied ? wl_shm_create_pool(m_shm, fd, int32_t(size)) : nullptr;
    for (Pixel &pixel : pixels) {
        if (!pool)
            break;
        pixel.buffer = wl_shm_pool_create_buffer(pool, int32_t(pixel.offset), int32_t(pixel.capture.width),
                                                 int32_t(pixel.capture.height), int32_t(pixel.capture.stride),
                                                 pixel.capture.format);
        zwlr_screencopy_frame_v1_copy(pixel.frame, pixel.buffer);
    }
    const auto allDone = [&pixels] {
        for (const Pixel &pixel : pixels) {
            if (!pixel.capture.done)
                return false;
        }
        return true;
    };
    // Without a pool no copy was requested and "done" would never come, so the wait is skipped.
    while (pool && !allDone() && wl_display_dispatch(m_display) >= 0) {
    }
    std::string answer = "ok";
    // Visits each pixel even after a failure, because the frames and buffers are released here
    // too. Once "copied" is false it stays false.
    for (Pixel &pixel : pixels) {
        const std::uint32_t format = pixel.capture.format;
        copied = copied && !pixel.capture.failed
            && (format == WL_SHM_FORMAT_XRGB8888 || format == WL_SHM_FORMAT_ARGB8888);
        if (copied) {
            // A 32-bit word, blue in the lowest byte.
            std::uint32_t word = 0;
            std::memcpy(&word, static_cast<const char *>(memory) + pixel.offset, sizeof word);
            char text[8];
            // The mask drops the top byte, alpha or unused: 0xff336699 becomes " 336699". A space,
            // six digits and the final zero fill the 8 characters exactly.
            std::snprintf(text, sizeof text, " %06x", unsigned(word & 0xFFFFFF));
            answer += text;
        }
        if (pixel.buffer)
            wl_buffer_destroy(pixel.buffer);
        zwlr_screencopy_frame_v1_destroy(pixel.frame);
    }
    // One failed pixel discards the whole answer, so the caller never has to match a shorter list
    // to its points.
    if (!copied)
        answer = "error the compositor could not copy " + name;
    if (pool)
        wl_shm_pool_destroy(pool);
    if (memory != MAP_FAILED)
        munmap(memory, size);
    if (fd >= 0)
        close(fd);
    return answer;
}

// Carries out one line and returns the one answer to it. Commands that report something return
// from their own branch; input, extent and sync fall through to the round trip at the end.
std::string Sender::run(const std::string &line)
{
    std::istringstream in(line);
    std::string command;
    in >> command;
    InputCommand input;
    // Gets the first look at each line. A word it does not know as input leaves the kind at
    // NotInput, and the branches below read their arguments from the same stream.
    if (const std::string wrong = readInputCommand(command, in, input); !wrong.empty())
        return wrong;
    if (input.kind != InputCommand::NotInput) {
        if (const std::string wrong = send(input); !wrong.empty())
            return wrong;
    } else if (command == "extent") {
        int width = 0, height = 0;
        // Zero is refused because positions are sent as fractions of these numbers. The new size
        // counts from the next move on.
        if (!(in >> width >> height) || width <= 0 || height <= 0)
            return "error extent needs W H";
        m_extentWidth = width;
        m_extentHeight = height;
    } else if (command == "outputs") {
        // Two round trips for the reason connect() has two: the first can announce a new output,
        // the second brings its name and place.
        sync();
        sync();
        std::string answer = "ok";
        for (const Output &output : m_outputs) {
            answer += ' ' + output.name + ' ' + std::to_string(output.x) + ' ' + std::to_string(output.y) + ' '
                      + std::to_string(output.width) + ' ' + std::to_string(output.height);
        }
        return answer;
    } else if (command == "shot") {
        std::string name, path;
        if (!(in >> name >> path))
            return "error shot needs NAME PATH";
        std::string option;
        in >> option;
        return shot(name, path, option == "cursor");
    } else if (command == "pixels") {
        std::string name;
        if (!(in >> name))
            return "error pixels needs NAME X Y...";
        return pixels(name, in);
    } else if (command != "sync") {
        return "error unknown command " + command;
    }
    // The input above may still sit in the send buffer; this is what lets "ok" mean that it was
    // handled.
    return sync() ? "ok" : "error the compositor went away";
}

} // namespace

int main()
{
    Sender sender;
    std::string why;
    if (!sender.connect(&why)) {
        // Goes to stdout in the form of a normal answer, so whoever waits for the first reply
        // reads the reason.
        std::cout << "error " << why << std::endl;
        return 1;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "quit")
            break;
        // endl flushes; otherwise the answer could stay in the buffer while the other side waits
        // for it before sending more.
        std::cout << sender.run(line) << std::endl;
    }
    wl_display_disconnect(sender.display());
    return 0;
}
