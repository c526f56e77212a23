// How late the frames of a cascade reach the screen of an X server against their due times,
// with the game binary driven as a player drives it.
//
// Usage: bench_frame_probe [--turns N] [--min-frames N] [--work DIR] [-v] GAME
// GAME is the game's executable (an absolute path). DISPLAY names the X server: one without a
// window manager, with the DAMAGE, XTEST and MIT-SHM extensions, at least 700 pixels high (Xvfb
// does; bench/frames/frames.sh starts one). The game logs and homes go to DIR (by default a new
// folder in $TMPDIR, removed when every turn went well). -v adds each turn's picture times; with
// FRAMES_DUMP=FOLDER in the environment every picture fetched is written there as a PPM file.
//
// Each turn starts the game afresh in a home of its own, with settings for a 12 x 12 board and
// an unfinished game on it (game.sav) whose move cascades, waits for the window to settle,
// clicks the move's two cells through XTEST, and watches the window through DAMAGE: every report
// is timed when it arrives, and the view's pixels are fetched then (into shared memory) to tell
// a new frame from a repeat of the one before. The click's own frame on the screen is the
// reference. The game shows the cascade's first step right after it, and every later step one
// frame time after the one before, on a schedule counted from the click: step k (k >= 1) is due
// (k - 1) frame times after the click's frame. Prints one line a turn, then the median, p90, p99
// and worst lateness of all steps, and of the first, the second and the later ones apart.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/frames/CascadeBoard.h"
#include "platform/Timings.h"

namespace {

constexpr int kHoldMs = timing::kFrameHoldMs;
constexpr int kSizeIndex = 5;  // a 12 x 12 board
constexpr int kEdge = kSizeIndex + 7;
// Where the game draws, in pixels of its view: the board's top row, and the side panel, two
// tiles wide, left of the board.
constexpr int kBoardTop = 105;
constexpr int kPanelTiles = 2;
// The colour of the view's top rows (behind the toolbar), as the X server gives it: B, G, R.
constexpr std::uint8_t kTopFill[3] = {0xF4, 0xC4, 0x90};

// How long the window must show no new picture to count as settled, after the start, after the
// selecting click and after a turn.
constexpr double kStartQuietMs = 600;
constexpr double kQuietMs = 400;
constexpr double kStartTimeoutMs = 20000;
constexpr double kTurnTimeoutMs = 10000;

double NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

bool WriteFile(const std::string& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out.flush());
}

bool MakeFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
    return !error;
}

// The X server, with the three extensions the probe uses and one shared memory segment that
// receives the board's pixels.
class Server {
public:
    ~Server() {
        if (m_shmAddress)
            shmdt(m_shmAddress);
        if (m_c)
            xcb_disconnect(m_c);
    }

    bool Open() {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c))
            return Fail("cannot open the X display");
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_root = screen->root;
        m_screenHeight = screen->height_in_pixels;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_c, &xcb_damage_id);
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(m_c, &xcb_test_id);
        const xcb_query_extension_reply_t* shm = xcb_get_extension_data(m_c, &xcb_shm_id);
        if (!damage || !damage->present || !test || !test->present || !shm || !shm->present)
            return Fail("the X server lacks DAMAGE, XTEST or MIT-SHM");
        std::free(
            xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr));
        m_damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);

        // Room for a whole screen of 4-byte pixels.
        const std::size_t bytes = std::size_t{screen->width_in_pixels} * m_screenHeight * 4;
        const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (id < 0)
            return Fail("no shared memory segment");
        m_shmAddress = static_cast<std::uint8_t*>(shmat(id, nullptr, 0));
        m_seg = xcb_generate_id(m_c);
        xcb_generic_error_t* error =
            xcb_request_check(m_c, xcb_shm_attach_checked(m_c, m_seg, id, 0));
        shmctl(id, IPC_RMID, nullptr);  // freed once both sides have let go of it
        if (m_shmAddress == reinterpret_cast<std::uint8_t*>(-1) || error) {
            m_shmAddress = nullptr;
            std::free(error);
            return Fail("the X server cannot share memory with the probe");
        }
        return true;
    }

    xcb_connection_t* c() const { return m_c; }
    int ScreenHeight() const { return m_screenHeight; }
    double DamageMs() const { return m_damageMs; }

    // Waits for events until `untilMs` or until a damage report of the window watched, whichever
    // comes first. Every event is timed at the wake-up that read it. True when there was one: its
    // time is DamageMs().
    bool Wait(double untilMs) {
        for (;;) {
            if (Drain())
                return true;
            const double left = untilMs - NowMs();
            if (left <= 0)
                return false;
            pollfd fd{xcb_get_file_descriptor(m_c), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(std::ceil(left)));
            if (xcb_connection_has_error(m_c))
                return false;
        }
    }

    // The first top-level window mapped from now on, or XCB_NONE by `untilMs`.
    xcb_window_t WaitForMap(double untilMs, pid_t pid) {
        while (m_mapped == XCB_NONE && NowMs() < untilMs && waitpid(pid, nullptr, WNOHANG) == 0)
            Wait(std::min(untilMs, NowMs() + 20));
        return m_mapped;
    }
    void ForgetMap() { m_mapped = XCB_NONE; }

    // Damage reports from `window` from now on; none once it is XCB_NONE.
    void Watch(xcb_window_t window) {
        if (m_damage != XCB_NONE)
            xcb_damage_destroy(m_c, m_damage);
        m_damage = XCB_NONE;
        m_damaged = false;
        if (window == XCB_NONE)
            return;
        m_damage = xcb_generate_id(m_c);
        xcb_damage_create(m_c, m_damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(m_c);
    }

    // A rectangle of the window's pixels, 4 bytes each, into `out`, fetched through the shared
    // segment. The damage is emptied first, in the same round trip, so that a change made after
    // the fetch is reported again. Events that arrive meanwhile are timed as they are read.
    bool Fetch(xcb_window_t window, int x, int y, int w, int h, std::vector<std::uint8_t>& out) {
        xcb_damage_subtract(m_c, m_damage, XCB_NONE, XCB_NONE);
        const xcb_shm_get_image_cookie_t cookie = xcb_shm_get_image(
            m_c, window, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
            static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h), ~0u,
            XCB_IMAGE_FORMAT_Z_PIXMAP, m_seg, 0);
        xcb_flush(m_c);
        for (;;) {
            void* reply = nullptr;
            xcb_generic_error_t* error = nullptr;
            if (xcb_poll_for_reply(m_c, cookie.sequence, &reply, &error)) {
                const bool good = reply && !error;
                std::free(reply);
                std::free(error);
                if (good)
                    out.assign(m_shmAddress, m_shmAddress + std::size_t(w) * h * 4);
                return good;
            }
            Drain();
            pollfd fd{xcb_get_file_descriptor(m_c), POLLIN, 0};
            poll(&fd, 1, 100);
            if (xcb_connection_has_error(m_c))
                return false;
        }
    }

    // The whole window, through the connection (once a game: to find the view).
    bool FetchWhole(xcb_window_t window, int& w, int& h, std::vector<std::uint8_t>& out) {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, window), nullptr);
        if (!geometry)
            return false;
        w = geometry->width;
        h = geometry->height;
        std::free(geometry);
        xcb_get_image_reply_t* image = xcb_get_image_reply(
            m_c,
            xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                          static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h), ~0u),
            nullptr);
        if (!image)
            return false;
        const std::uint8_t* data = xcb_get_image_data(image);
        const bool good = xcb_get_image_data_length(image) == w * h * 4;
        if (good)
            out.assign(data, data + std::size_t(w) * h * 4);
        std::free(image);
        return good;
    }

    // Where the window's top left pixel is on the screen.
    bool Origin(xcb_window_t window, int& x, int& y) {
        xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
            m_c, xcb_translate_coordinates(m_c, window, m_root, 0, 0), nullptr);
        if (!at)
            return false;
        x = at->dst_x;
        y = at->dst_y;
        std::free(at);
        return true;
    }

    void MovePointer(int x, int y) {
        xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root,
                            static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0);
        xcb_flush(m_c);
    }
    void Click() {
        xcb_test_fake_input(m_c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_c);
    }

private:
    static bool Fail(const char* why) {
        std::fprintf(stderr, "%s (DISPLAY=%s)\n", why, std::getenv("DISPLAY"));
        return false;
    }

    // Handles every event that has come in; true when a damage report came since the last
    // fetch (its time is the wake-up at which it was read).
    bool Drain() {
        const double now = NowMs();
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
            const int type = event->response_type & 0x7f;
            if (type == m_damageNotify && m_damage != XCB_NONE &&
                reinterpret_cast<xcb_damage_notify_event_t*>(event)->damage == m_damage) {
                if (!m_damaged)
                    m_damageMs = now;
                m_damaged = true;
            } else if (type == XCB_MAP_NOTIFY && m_mapped == XCB_NONE) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (!map->override_redirect)
                    m_mapped = map->window;
            }
            std::free(event);
        }
        const bool damaged = m_damaged;
        m_damaged = false;
        return damaged;
    }

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = XCB_NONE;
    int m_screenHeight = 0;
    std::uint8_t m_damageNotify = 0;
    xcb_shm_seg_t m_seg = 0;
    std::uint8_t* m_shmAddress = nullptr;
    xcb_damage_damage_t m_damage = XCB_NONE;
    bool m_damaged = false;
    double m_damageMs = 0;
    xcb_window_t m_mapped = XCB_NONE;
};

// One start of the game, in a home of its own.
class Game {
public:
    Game(Server& server, std::string home) : m_server(server), m_home(std::move(home)) {}
    ~Game() { Stop(); }

    // The settings of a 12 x 12 board with no hint frames (they blink) and no sound, and the
    // unfinished game on it.
    bool Prepare(const frames::CascadeBoard& board, const frames::BoardSettings& settings) {
        for (const char* sub : {"/config/Velmont", "/state/quorbix", "/data", "/cache", "/runtime"})
            if (!MakeFolders(m_home + sub))
                return false;
        const std::string conf = "[General]\nNTexture=" + std::to_string(settings.tileset) +
                                 "\nsize=" + std::to_string(settings.sizeIndex) +
                                 "\ndiff=" + std::to_string(settings.difficulty) +
                                 "\nmusicon=1\nHintON=1\nTypeOfGame=0\nZoom=100\n";
        return WriteFile(m_home + "/config/Velmont/Quorbix.conf", conf.data(), conf.size()) &&
               WriteFile(m_home + "/state/quorbix/game.sav", board.savedGame.data(),
                         board.savedGame.size());
    }

    // Starts the game with nothing of the probe's in its environment but the display (and any
    // QT_ variable given, for experiments), and waits for its window to be mapped.
    bool Start(const char* program, const std::string& log) {
        std::vector<std::string> env = {"PATH=/usr/bin:/bin",
                                        "LANG=C.UTF-8",
                                        "QT_QPA_PLATFORM=xcb",
                                        "HOME=" + m_home,
                                        "XDG_CONFIG_HOME=" + m_home + "/config",
                                        "XDG_DATA_HOME=" + m_home + "/data",
                                        "XDG_STATE_HOME=" + m_home + "/state",
                                        "XDG_CACHE_HOME=" + m_home + "/cache",
                                        "XDG_RUNTIME_DIR=" + m_home + "/runtime",
                                        std::string("DISPLAY=") + std::getenv("DISPLAY")};
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "QT_", 3) == 0 && std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
                env.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        m_server.ForgetMap();
        m_pid = fork();
        if (m_pid == 0) {
            const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (out >= 0) {
                dup2(out, 1);
                dup2(out, 2);
            }
            if (chdir(m_home.c_str()) != 0)
                _exit(126);
            char* argv[] = {const_cast<char*>(program), nullptr};
            execve(program, argv, envp.data());
            std::perror(program);
            _exit(127);
        }
        m_window = m_server.WaitForMap(NowMs() + kStartTimeoutMs, m_pid);
        if (m_window == XCB_NONE)
            return false;
        m_server.Watch(m_window);
        return true;
    }

    void Stop() {
        m_server.Watch(XCB_NONE);
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        for (int i = 0; i < 500 && waitpid(m_pid, nullptr, WNOHANG) == 0; ++i)
            usleep(10000);
        if (waitpid(m_pid, nullptr, WNOHANG) == 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        m_pid = -1;
    }

    // Finds the game's view in the window: its top rows are all of one colour, and its top left
    // pixel is the first of that colour in the window, with a row of the view's width of it.
    bool FindView(int tile) {
        int w = 0;
        int h = 0;
        std::vector<std::uint8_t> pixels;
        if (!m_server.FetchWhole(m_window, w, h, pixels))
            return false;
        const int viewWidth = (kEdge + 2 * kPanelTiles) * tile - 4;  // less the sunken edge
        auto isFill = [&](int x, int y) {
            return std::memcmp(&pixels[(std::size_t(y) * w + x) * 4], kTopFill, 3) == 0;
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x + viewWidth <= w; ++x) {
                if (!isFill(x, y))
                    continue;
                int run = 0;
                while (run < viewWidth && isFill(x + run, y))
                    ++run;
                if (run < viewWidth || y + kBoardTop + kEdge * tile > h)
                    return false;
                m_viewX = x;
                m_viewY = y;
                m_viewWidth = viewWidth;
                m_tile = tile;
                return true;
            }
        return false;
    }

    // The centre of cell `cell` on the screen.
    bool CellOnScreen(frames::Cell cell, int& x, int& y) {
        if (!m_server.Origin(m_window, x, y))
            return false;
        x += m_viewX + (kPanelTiles + cell.x) * m_tile + m_tile / 2;
        y += m_viewY + kBoardTop + cell.y * m_tile + m_tile / 2;
        return true;
    }

    // Watches the view until it has shown no new picture for `quietMs` (or `timeoutMs` have
    // passed) and gives the times at which new pictures arrived.
    std::vector<double> WatchUntilQuiet(double quietMs, double timeoutMs) {
        const double start = NowMs();
        double last = start;
        std::vector<double> times;
        for (;;) {
            const double until = std::min(last + quietMs, start + timeoutMs);
            if (!m_server.Wait(until))
                return times;
            const double at = m_server.DamageMs();
            if (!FetchView(m_picture))
                return times;
            if (const char* dump = std::getenv("FRAMES_DUMP"))
                Dump(dump, at);
            if (m_picture != m_shown) {
                m_shown.swap(m_picture);
                times.push_back(at);
                last = at;
            }
        }
    }

    // Fetches the view as it stands, as the picture new ones are compared with.
    bool TakeView() { return FetchView(m_shown); }

    int ViewX() const { return m_viewX; }
    int ViewY() const { return m_viewY; }
    pid_t Pid() const { return m_pid; }

private:
    // The view down to the board's bottom row: the status above the board shows what a frame
    // that changes no cell's picture changes (an emptied cell keeps its picture until a tile
    // falls into it, so a clearing pass only shows in the score).
    bool FetchView(std::vector<std::uint8_t>& out) {
        return m_server.Fetch(m_window, m_viewX, m_viewY, m_viewWidth, ViewHeight(), out);
    }
    int ViewHeight() const { return kBoardTop + kEdge * m_tile; }

    // Writes the picture fetched last to FOLDER/NNNN-TIME.ppm.
    void Dump(const std::string& folder, double at) {
        char name[64];
        std::snprintf(name, sizeof name, "/%04d-%.2f.ppm", m_dumped++, at);
        std::string ppm =
            "P6 " + std::to_string(m_viewWidth) + " " + std::to_string(ViewHeight()) + " 255\n";
        for (std::size_t i = 0; i + 3 < m_picture.size(); i += 4) {
            ppm += static_cast<char>(m_picture[i + 2]);
            ppm += static_cast<char>(m_picture[i + 1]);
            ppm += static_cast<char>(m_picture[i]);
        }
        WriteFile(folder + name, ppm.data(), ppm.size());
    }

    Server& m_server;
    std::string m_home;
    pid_t m_pid = -1;
    xcb_window_t m_window = XCB_NONE;
    int m_viewX = 0, m_viewY = 0;
    int m_viewWidth = 0, m_tile = 0;
    std::vector<std::uint8_t> m_shown;
    std::vector<std::uint8_t> m_picture;
    int m_dumped = 0;
};

struct Options {
    int turns = 20;
    int minFrames = 15;
    std::string work;
    const char* game = nullptr;
    bool verbose = false;
};

struct TurnResult {
    std::vector<double> late;  // of every frame measured, ms
    // The same by the step of the cascade: [0] the first step, drawn right after the click's
    // frame (when it was measured); [1] the second, the first one the frame timer shows; [2] the
    // others.
    std::vector<double> byStep[3];
    double clickToFirst = 0;  // from the click to the click's frame on the screen, ms
};

// Sleeps until `at` on the wall clock, the clock the game seeds its refill from.
void SleepUntilWall(const timespec& at) {
    while (clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
}

// One turn in a fresh start of the game; false (with a line) when it could not be measured.
bool PlayTurn(Server& server, const Options& options, int number, unsigned& seed,
              TurnResult& result) {
    const frames::BoardSettings settings;
    const std::string home = options.work + "/home." + std::to_string(number);
    // A board whose turn cascades to the frames asked for in at least a third of the seconds of
    // the next minute.
    timespec wall{};
    clock_gettime(CLOCK_REALTIME, &wall);
    std::optional<frames::CascadeBoard> board;
    for (int attempt = 0; attempt < 5000; ++attempt, ++seed) {
        board = frames::MakeCascadeBoard(seed, settings, wall.tv_sec, 60);
        if (board && std::count_if(board->frames.begin(), board->frames.end(),
                                   [&](int f) { return f >= options.minFrames; }) >= 20)
            break;
        board.reset();
    }
    if (!board) {
        std::fprintf(stderr, "turn %d: no board cascades to %d frames\n", number,
                     options.minFrames);
        return false;
    }
    const unsigned boardSeed = seed++;

    struct Cleanup {
        std::string folder;
        ~Cleanup() {
            std::error_code error;
            std::filesystem::remove_all(folder, error);
        }
    } cleanup{home};
    Game game(server, home);
    const std::string log = options.work + "/game." + std::to_string(number) + ".log";
    if (!game.Prepare(*board, settings) || !game.Start(options.game, log)) {
        std::fprintf(stderr, "turn %d: the game did not start (see %s)\n", number, log.c_str());
        return false;
    }
    const int tile = server.ScreenHeight() < 700 ? 30 : 40;
    // The start's pictures; then where the view is, and the board as it stands.
    game.WatchUntilQuiet(kStartQuietMs, kStartTimeoutMs);
    if (!game.FindView(tile) || !game.TakeView()) {
        std::fprintf(stderr, "turn %d: the game's view was not found in its window\n", number);
        return false;
    }

    // The first cell: a one-frame turn that selects it.
    int x = 0;
    int y = 0;
    if (!game.CellOnScreen(board->from, x, y)) {
        std::fprintf(stderr, "turn %d: the window's place on the screen is unknown\n", number);
        return false;
    }
    server.MovePointer(x, y);
    server.Click();
    if (game.WatchUntilQuiet(kQuietMs, kTurnTimeoutMs).empty()) {
        std::fprintf(stderr, "turn %d: the click on cell (%d, %d) showed nothing\n", number,
                     board->from.x, board->from.y);
        return false;
    }

    // The second, in a second whose turn has the frames asked for, well inside it: the game reads
    // the clock when it takes the click.
    if (!game.CellOnScreen(board->to, x, y)) {
        std::fprintf(stderr, "turn %d: the window's place on the screen is unknown\n", number);
        return false;
    }
    server.MovePointer(x, y);
    clock_gettime(CLOCK_REALTIME, &wall);
    timespec at{wall.tv_sec, 200000000};
    if (wall.tv_nsec > 150000000)
        ++at.tv_sec;
    while (at.tv_sec - board->firstSecond < static_cast<std::time_t>(board->frames.size()) &&
           board->frames[static_cast<std::size_t>(at.tv_sec - board->firstSecond)] <
               options.minFrames)
        ++at.tv_sec;
    const std::time_t index = at.tv_sec - board->firstSecond;
    if (index >= static_cast<std::time_t>(board->frames.size())) {
        std::fprintf(stderr, "turn %d: the board's cascading seconds have passed\n", number);
        return false;
    }
    const int expected = board->frames[static_cast<std::size_t>(index)];
    // Only the damage reports from now on count.
    game.WatchUntilQuiet(0, 0);
    SleepUntilWall(at);
    const double click = NowMs();
    server.Click();
    const std::vector<double> shown = game.WatchUntilQuiet(kQuietMs, kTurnTimeoutMs);

    // The click's frame and the cascade's first step are drawn one right after the other. When
    // the second came before the probe fetched the first, the screen showed one picture for
    // both (at the time of the first report): the step is not measured, the rest are.
    const int seen = static_cast<int>(shown.size());
    if (seen != expected && seen != expected - 1) {
        std::fprintf(stderr, "turn %d: %d pictures for a turn of %d frames; not counted\n", number,
                     seen, expected);
        if (options.verbose) {
            std::fprintf(stderr, "    pictures at");
            for (double t : shown)
                std::fprintf(stderr, " %.2f", t - click);
            std::fprintf(stderr, " ms after the click\n");
        }
        return false;
    }
    const int skipped = expected - seen;  // 0 or 1
    result.clickToFirst = shown[0] - click;
    for (int k = 1; k < seen; ++k) {
        const int frame = k + skipped;
        const double due = std::max(0, frame - 1) * static_cast<double>(kHoldMs);
        result.late.push_back(shown[static_cast<std::size_t>(k)] - shown[0] - due);
        result.byStep[std::min(frame, 3) - 1].push_back(result.late.back());
    }
    std::printf(
        "turn %2d  board %u  frames %2d (%2zu measured)  click to first frame %5.2f ms  late: "
        "median %6.3f  worst %6.3f ms\n",
        number, boardSeed, expected, result.late.size(), result.clickToFirst,
        Percentile(result.late, 0.5),
        result.late.empty() ? 0.0 : *std::max_element(result.late.begin(), result.late.end()));
    if (options.verbose) {
        std::printf(
            "    view at (%d, %d) in the window; click at %.3f ms (CLOCK_MONOTONIC); pictures at",
            game.ViewX(), game.ViewY(), click);
        for (double t : shown)
            std::printf(" %.2f", t - shown[0]);
        std::printf(" ms\n");
    }
    std::fflush(stdout);
    return true;
}

void Report(const char* what, const std::vector<double>& late) {
    std::printf("%-34s frames %5zu  median %6.3f ms  p90 %6.3f ms  p99 %6.3f ms  worst %6.3f ms\n",
                what, late.size(), Percentile(late, 0.5), Percentile(late, 0.9),
                Percentile(late, 0.99),
                late.empty() ? 0.0 : *std::max_element(late.begin(), late.end()));
}

int Usage(const char* self) {
    std::fprintf(stderr,
                 "usage: %s [--turns N] [--min-frames N] [--work DIR] [-v] GAME\n"
                 "DISPLAY names an X server without a window manager (Xvfb)\n",
                 self);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--turns" && i + 1 < argc)
            options.turns = std::atoi(argv[++i]);
        else if (arg == "--min-frames" && i + 1 < argc)
            options.minFrames = std::atoi(argv[++i]);
        else if (arg == "--work" && i + 1 < argc)
            options.work = argv[++i];
        else if (arg == "-v")
            options.verbose = true;
        else if (!arg.empty() && arg[0] != '-' && !options.game)
            options.game = argv[i];
        else
            return Usage(argv[0]);
    }
    if (!options.game || options.turns <= 0 || options.minFrames < 3 || !std::getenv("DISPLAY"))
        return Usage(argv[0]);
    if (options.game[0] != '/') {
        std::fprintf(stderr, "GAME must be an absolute path\n");
        return 2;
    }
    std::string work = options.work;
    if (work.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quorbix-frames.XXXXXX";
        if (!mkdtemp(pattern.data()))
            return 2;
        options.work = pattern;
    } else if (!MakeFolders(work)) {
        return 2;
    }

    Server server;
    if (!server.Open())
        return 2;
    std::printf("%d turns of at least %d frames on a %d x %d board, frame time %d ms, tile %d px\n",
                options.turns, options.minFrames, kEdge, kEdge, kHoldMs,
                server.ScreenHeight() < 700 ? 30 : 40);

    std::vector<double> all;
    std::vector<double> byStep[3];
    std::vector<double> clicks;
    unsigned seed = 1;
    int failed = 0;
    for (int turn = 1; turn <= options.turns; ++turn) {
        TurnResult result;
        if (!PlayTurn(server, options, turn, seed, result)) {
            if (++failed > options.turns / 4 + 2) {
                std::fprintf(stderr, "too many turns failed; files in %s\n", options.work.c_str());
                return 1;
            }
            continue;
        }
        all.insert(all.end(), result.late.begin(), result.late.end());
        for (int i = 0; i < 3; ++i)
            byStep[i].insert(byStep[i].end(), result.byStep[i].begin(), result.byStep[i].end());
        clicks.push_back(result.clickToFirst);
    }
    std::printf("\n%d of %d turns measured", options.turns - failed, options.turns);
    if (failed > 0)
        std::printf(" (the others are left out: see the lines above)");
    std::printf("\n");
    Report("frames at the X server", all);
    Report("  step 1 (drawn after the click's)", byStep[0]);
    Report("  step 2 (the timer's first)", byStep[1]);
    Report("  steps 3 and on", byStep[2]);
    std::printf("click to the click's frame on the screen: median %.2f ms, worst %.2f ms\n",
                Percentile(clicks, 0.5),
                clicks.empty() ? 0.0 : *std::max_element(clicks.begin(), clicks.end()));
    const bool met = !all.empty() && Percentile(all, 0.5) <= 2.0 && Percentile(all, 0.99) <= 5.0;
    std::printf("goal (median <= 2 ms, p99 <= 5 ms late): %s\n", met ? "met" : "missed");
    // A folder of its own making goes when every turn went well; else its logs are kept.
    if (options.work != work && failed == 0) {
        std::error_code error;
        std::filesystem::remove_all(options.work, error);
    }
    return all.empty() ? 1 : 0;
}
