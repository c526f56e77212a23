// Starts a program on an X display and measures its start: the time until its first top-level
// window is mapped, the time until that window first shows the picture it settles on, and the
// memory the program holds 2.5 s after the start.
//
// Usage: bench_startup_probe PROGRAM [ARGS...]
// DISPLAY names the X server (one without a window manager, with the DAMAGE extension, such as
// Xvfb); the program inherits the environment. Prints one line: map_ms=.. frame_ms=.. rss_kb=..
// pss_kb=.. cpu_map_ms=.. cpu_frame_ms=.. blink_pct=..
// The cpu_ figures are the processor time all the program's threads had used by the mapping and
// by the first complete frame: on a busy machine they vary far less than the times on the clock.
//
// The settled picture is the last one the window shows within 3 s of the start. Pixels that
// change from 1 s after the mapping on (the game's blinking hint frames) are left out of the
// comparison; blink_pct says how many there were.
#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kSettledMs = 3000;
constexpr double kMemoryMs = 2500;
constexpr double kMapTimeoutMs = 20000;

double NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

struct Picture {
    double ms = 0;     // since the start
    double cpuMs = 0;  // processor time the program had used by then
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // 4 bytes a pixel

    bool SameSizeAs(const Picture& other) const {
        return width == other.width && height == other.height;
    }
    bool SameAs(const Picture& other) const {
        return width == other.width && height == other.height && pixels == other.pixels;
    }
};

std::optional<Picture> Grab(xcb_connection_t* c, xcb_window_t window, double ms) {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (!geometry)
        return std::nullopt;
    Picture p;
    p.ms = ms;
    p.width = geometry->width;
    p.height = geometry->height;
    std::free(geometry);
    xcb_get_image_reply_t* image =
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          static_cast<std::uint16_t>(p.width),
                                          static_cast<std::uint16_t>(p.height), ~0u),
                            nullptr);
    if (!image)
        return std::nullopt;
    const std::uint8_t* data = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    if (length != p.width * p.height * 4) {
        std::free(image);
        return std::nullopt;
    }
    p.pixels.assign(data, data + length);
    std::free(image);
    return p;
}

// A number (in kB) from a /proc file's "Name:   123 kB" line, or -1.
long ProcKb(pid_t pid, const char* file, const std::string& name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, name.size() + 1, name + ":") == 0)
            return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
    return -1;
}

// The processor time all threads of a process have used so far. The kernel's process clock counts
// the time of threads running at that moment too (the scheduler's figures in /proc lag behind).
double CpuMs(pid_t pid) {
    clockid_t clock{};
    timespec ts{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &ts) != 0)
        return -1;
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// On a machine of two cores the probe shares a processor with the X server and the program it
// measures, so it must cost them as little as it can. Each look at the window receives and keeps
// a picture of some 700 KB, and fresh memory costs a page fault every 4 KB: about 3 ms a look,
// in which the X server waited. So the heap is grown and touched once, before the start, and
// kept: the pictures and the X replies reuse it.
void WarmHeap() {
    constexpr int kLargest = 32 << 20;  // glibc's ceiling for serving blocks from the heap
    mallopt(M_MMAP_THRESHOLD, kLargest);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargest);
    std::vector<char> warm(kLargest - 4096, 1);
    // The optimizer must not leave the writes out.
    volatile char sink = warm[warm.size() / 2];
    (void)sink;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    WarmHeap();
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "cannot open the X display (DISPLAY=%s)\n", std::getenv("DISPLAY"));
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // a round trip

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    auto elapsed = [start] { return NowMs() - start; };
    auto fail = [pid](const char* why) {
        std::fprintf(stderr, "%s\n", why);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    };

    // The first top-level window that is mapped.
    xcb_window_t window = XCB_NONE;
    double mapMs = 0;
    double cpuMapMs = 0;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (window == XCB_NONE) {
        if (elapsed() > kMapTimeoutMs || waitpid(pid, nullptr, WNOHANG) == pid)
            return fail("the program mapped no window");
        poll(&fd, 1, 5);
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && window == XCB_NONE) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (!map->override_redirect) {
                    window = map->window;
                    mapMs = elapsed();
                    cpuMapMs = CpuMs(pid);
                }
            }
            std::free(event);
        }
    }

    // Every new picture the window shows until 3 s, and the memory at 2.5 s. The X server reports
    // each change of the window's content (DAMAGE) and the probe looks at the window then, so a
    // picture's time is when it reached the screen, with no polling interval added to it.
    const xcb_query_extension_reply_t* damageExtension = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damageExtension || !damageExtension->present)
        return fail("the X server has no DAMAGE extension");
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const std::uint8_t damageNotify = damageExtension->first_event + XCB_DAMAGE_NOTIFY;
    const xcb_damage_damage_t damage = xcb_generate_id(c);
    xcb_damage_create(c, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    // A new damage object may start out damaged; emptied, it reports the next change.
    xcb_damage_subtract(c, damage, XCB_NONE, XCB_NONE);
    xcb_flush(c);

    std::vector<Picture> pictures;
    auto look = [&] {
        if (auto p = Grab(c, window, elapsed());
            p && (pictures.empty() || !p->SameAs(pictures.back()))) {
            p->cpuMs = CpuMs(pid);
            pictures.push_back(std::move(*p));
        }
    };
    // Whether a damage report has come in; the events the replies brought are queued already.
    auto damaged = [&] {
        bool any = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            any = any || (event->response_type & 0x7f) == damageNotify;
            std::free(event);
        }
        return any;
    };
    look();  // what the window shows already
    long rss = -1;
    long pss = -1;
    while (elapsed() < kSettledMs) {
        bool changed = damaged();
        if (!changed) {
            const double next = rss < 0 ? kMemoryMs : kSettledMs;
            poll(&fd, 1, std::max(0, static_cast<int>(next - elapsed()) + 1));
            changed = damaged();
        }
        if (changed) {
            // Reported again at the next change, also one made while the probe looks.
            xcb_damage_subtract(c, damage, XCB_NONE, XCB_NONE);
            look();
        }
        if (rss < 0 && elapsed() >= kMemoryMs) {
            rss = ProcKb(pid, "status", "VmRSS");
            pss = ProcKb(pid, "smaps_rollup", "Pss");
        }
    }
    if (pictures.empty())
        return fail("no picture of the window");
    const Picture& settled = pictures.back();

    // Pixels that change once the window has had a second: blinking, not drawing.
    const std::size_t count = settled.pixels.size() / 4;
    std::vector<bool> blinking(count);
    std::size_t blinks = 0;
    for (std::size_t k = 1; k < pictures.size(); ++k) {
        const Picture& a = pictures[k - 1];
        const Picture& b = pictures[k];
        if (b.ms - mapMs < 1000 || !a.SameSizeAs(settled) || !b.SameSizeAs(settled))
            continue;
        for (std::size_t i = 0; i < count; ++i)
            if (!blinking[i] && std::memcmp(&a.pixels[i * 4], &b.pixels[i * 4], 3) != 0) {
                blinking[i] = true;
                ++blinks;
            }
    }

    // The first picture that matches the settled one, blinking pixels aside.
    double frameMs = -1;
    double cpuFrameMs = 0;
    for (const Picture& p : pictures) {
        if (std::getenv("PROBE_DEBUG")) {
            std::size_t diff = 0;
            if (p.SameSizeAs(settled))
                for (std::size_t i = 0; i < count; ++i)
                    diff += !blinking[i] &&
                            std::memcmp(&p.pixels[i * 4], &settled.pixels[i * 4], 3) != 0;
            std::fprintf(stderr, "picture at %.1f ms cpu %.1f: %dx%d, %zu pixels differ\n", p.ms,
                         p.cpuMs, p.width, p.height, diff);
        }
        if (!p.SameSizeAs(settled))
            continue;
        bool same = true;
        for (std::size_t i = 0; i < count && same; ++i)
            same = blinking[i] || std::memcmp(&p.pixels[i * 4], &settled.pixels[i * 4], 3) == 0;
        if (same) {
            frameMs = p.ms;
            cpuFrameMs = p.cpuMs;
            break;
        }
    }
    if (frameMs < 0)
        return fail("the window never showed its settled picture");

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(c);
    std::printf(
        "map_ms=%.1f frame_ms=%.1f rss_kb=%ld pss_kb=%ld cpu_map_ms=%.1f cpu_frame_ms=%.1f "
        "blink_pct=%.2f\n",
        mapMs, frameMs, rss, pss, cpuMapMs, cpuFrameMs,
        100.0 * static_cast<double>(blinks) / static_cast<double>(count));
    return 0;
}
