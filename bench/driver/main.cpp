// Measures a full-screen colour program from outside, the way a user sees it:
// how long until the screen turns black after launch, how long from a Right
// key press until the whole screen shows the next colour, and what the
// program costs in memory, disk and idle CPU.
//
//   bench_driver [--starts N] [--presses N] [--idle SECONDS] [--log FILE] [--raw]
//                [--area WxH+X+Y | --wayland SENDER] PROGRAM [ARGS...]
//
// On the X display in DISPLAY, or with --wayland on the wlroots compositor in
// WAYLAND_DISPLAY, through SENDER (the end-to-end tests' brivanto_waylandsend).
// --area watches one monitor's part of an X screen instead of all of it, and
// puts the pointer there first, so that a program that opens on the monitor
// under the pointer opens on that one.
//
// Prints "name value" lines on stdout; with --raw also every single sample,
// so that bench/run can pool several short runs.

#include "programbench.h"
#include "waylanddesktop.h"
#include "xdesktop.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Options
{
    int starts = 15;
    int presses = 200;
    double idleSeconds = 5;
    std::string log;
    bool raw = false;
    ScreenProbe::Area area;
    std::string waylandSender;
    std::vector<std::string> command;
};

struct Summary
{
    double min = 0;
    double median = 0;
    double p95 = 0;
    double max = 0;
};

[[noreturn]] void usage()
{
    std::fprintf(stderr,
                 "usage: bench_driver [--starts N] [--presses N] [--idle SECONDS] [--log FILE] [--raw]"
                 " [--area WxH+X+Y | --wayland SENDER] PROGRAM [ARGS...]\n");
    std::exit(2);
}

Options parseOptions(int argc, char *argv[])
{
    Options options;
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        const std::string name = argv[i];
        if (name == "--") {
            ++i;
            break;
        }
        if (name == "--raw") {
            options.raw = true;
            continue;
        }
        if (i + 1 >= argc)
            usage();
        const char *value = argv[++i];
        if (name == "--starts")
            options.starts = std::max(0, std::atoi(value));
        else if (name == "--presses")
            options.presses = std::max(0, std::atoi(value));
        else if (name == "--idle")
            options.idleSeconds = std::max(0.0, std::atof(value));
        else if (name == "--log")
            options.log = value;
        else if (name == "--wayland")
            options.waylandSender = value;
        else if (name == "--area") {
            ScreenProbe::Area &area = options.area;
            if (std::sscanf(value, "%dx%d+%d+%d", &area.width, &area.height, &area.x, &area.y) != 4)
                usage();
        }
        else
            usage();
    }
    if (i >= argc || (options.area.width > 0 && !options.waylandSender.empty()))
        usage();
    for (; i < argc; ++i)
        options.command.emplace_back(argv[i]);
    return options;
}

Summary summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    Summary summary;
    summary.min = values.front();
    summary.max = values.back();
    summary.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    // Nearest rank: the smallest sample that at least 95 % of them do not exceed.
    summary.p95 = values[std::size_t(std::ceil(0.95 * double(n))) - 1];
    return summary;
}

// Size of the executable as it would ship, without debug information.
long long strippedSize(const std::string &program)
{
    char path[] = "/tmp/bench_driver_strip_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        throw std::runtime_error("mkstemp failed");
    close(fd);
    const char *argv[] = {"strip", "-o", path, program.c_str(), nullptr};
    pid_t pid = 0;
    int status = 0;
    const bool ran = posix_spawnp(&pid, "strip", nullptr, nullptr, const_cast<char **>(argv), environ) == 0
        && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    struct stat info{};
    const bool sized = ran && stat(path, &info) == 0;
    unlink(path);
    if (!sized)
        throw std::runtime_error("strip failed on " + program);
    return info.st_size;
}

void report(const Options &options, const std::vector<double> &startups, const std::vector<double> &switches,
            long peakKiB, double idleCpu, long long binaryBytes)
{
    if (options.raw) {
        for (double seconds : startups)
            std::printf("startup_ms %.2f\n", seconds * 1e3);
        for (double seconds : switches)
            std::printf("switch_ms %.3f\n", seconds * 1e3);
    }
    if (!startups.empty())
        std::printf("startup_median_ms %.1f\n", summarise(startups).median * 1e3);
    if (!switches.empty()) {
        const Summary summary = summarise(switches);
        std::printf("switch_min_ms %.2f\n", summary.min * 1e3);
        std::printf("switch_median_ms %.2f\n", summary.median * 1e3);
        std::printf("switch_p95_ms %.2f\n", summary.p95 * 1e3);
        std::printf("switch_max_ms %.2f\n", summary.max * 1e3);
    }
    std::printf("peak_rss_kib %ld\n", peakKiB);
    if (options.idleSeconds > 0)
        std::printf("idle_cpu_s %.2f\n", idleCpu);
    std::printf("stripped_bytes %lld\n", binaryBytes);
}

int xErrorHandler(Display *display, XErrorEvent *event)
{
    char text[256];
    XGetErrorText(display, event->error_code, text, sizeof text);
    std::fprintf(stderr, "bench_driver: X error: %s (request %d)\n", text, event->request_code);
    std::exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    Options options = parseOptions(argc, argv);
    char *resolved = realpath(options.command[0].c_str(), nullptr);
    if (!resolved) {
        std::fprintf(stderr, "bench_driver: no such program: %s\n", options.command[0].c_str());
        return 1;
    }
    options.command[0] = resolved;
    std::free(resolved);

    Display *display = nullptr;
    if (options.waylandSender.empty()) {
        display = XOpenDisplay(nullptr);
        if (!display) {
            std::fprintf(stderr, "bench_driver: cannot open display\n");
            return 1;
        }
        XSetErrorHandler(xErrorHandler);
    }

    int status = 0;
    try {
        std::unique_ptr<Desktop> desktop;
        if (display)
            desktop = std::make_unique<XDesktop>(display, options.area);
        else
            desktop = std::make_unique<WaylandDesktop>(options.waylandSender);
        ProgramBench bench(*desktop, options.command, options.log);
        const char *name = std::strrchr(options.command[0].c_str(), '/') + 1;
        std::fprintf(stderr, "%s at %dx%d: %d starts, %d presses\n", name, bench.width(), bench.height(),
                     options.starts, options.presses);

        const long long binaryBytes = strippedSize(options.command[0]);
        const std::vector<double> startups = bench.startups(options.starts);

        // One more run for everything measured on a program that is up.
        ChildProcess child = bench.newChild();
        bench.launch(child);
        const double idleCpu = options.idleSeconds > 0 ? bench.idleCpu(child, options.idleSeconds) : 0;
        const std::vector<double> switches = bench.switches(child, options.presses);
        const long peakKiB = child.peakResidentKiB();
        bench.quit(child);

        report(options, startups, switches, peakKiB, idleCpu, binaryBytes);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench_driver: %s\n", error.what());
        status = 1;
    }
    if (display)
        XCloseDisplay(display);
    return status;
}
