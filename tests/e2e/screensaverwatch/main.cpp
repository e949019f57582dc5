// Sets the X server's screen saver to come on after SECONDS of no input, as
// a desktop's power settings would, then prints its state ("off", "on",
// "cycle", "disabled") first once and then at each change, one a line.
// Read ten times a second, so a saver that comes on only briefly still
// shows. The display comes from DISPLAY.

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

const char *stateName(uint8_t state)
{
    switch (state) {
    case XCB_SCREENSAVER_STATE_OFF:
        return "off";
    case XCB_SCREENSAVER_STATE_ON:
        return "on";
    case XCB_SCREENSAVER_STATE_CYCLE:
        return "cycle";
    default:
        return "disabled";
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 0;
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) || seconds <= 0) {
        std::fprintf(stderr, "usage: screensaverwatch SECONDS, with DISPLAY set\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    xcb_set_screen_saver(connection, int16_t(seconds), int16_t(seconds), XCB_BLANKING_PREFERRED,
                         XCB_EXPOSURES_ALLOWED);

    std::string last;
    for (;;) {
        xcb_screensaver_query_info_reply_t *info =
            xcb_screensaver_query_info_reply(connection, xcb_screensaver_query_info(connection, root), nullptr);
        if (!info) {
            std::fprintf(stderr, "screensaverwatch: the server does not answer\n");
            return 1;
        }
        const std::string state = stateName(info->state);
        std::free(info);
        if (state != last) {
            std::printf("%s\n", state.c_str());
            std::fflush(stdout);
            last = state;
        }
        ::usleep(100 * 1000);
    }
}
