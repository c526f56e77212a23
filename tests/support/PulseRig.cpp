/*
 * Runs a private PulseAudio daemon with a null sink, records what that sink mixes through parec,
 * and measures the recording against reference waves. Server::Start makes a folder under /tmp,
 * launches the daemon there and checks it with pactl; a Recorder then needs that server running,
 * since it connects to its address and sink. A reader thread fills the Recorder's m_rec under
 * m_mutex until Stop hands the data over as a Recording, which converts between sample indices and
 * clock times. Reference turns a WAV image into mono floats at kRate, so that Correlate,
 * FindOnsets and MatchedLength can compare it with recorded samples directly.
 */
#include "tests/support/PulseRig.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>

extern char** environ;

namespace pulserig {

namespace {

using namespace std::chrono_literals;

const char kSinkName[] = "quorbix_test";

// Searches PATH itself because Spawn uses execve, which wants a path and does no search. Empty
// when no folder has an executable of that name.
std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // An empty PATH entry stands for the current folder.
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

// This process's environment with `overrides` ("NAME=value") put in.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& overrides) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        // The '=' is part of the comparison, so an override of HOMEPAGE does not drop HOME. The
        // old entry has to go: with two entries of one name, a lookup would usually find the
        // first, which is the old value.
        const bool replaced = std::any_of(overrides.begin(), overrides.end(), [&](const auto& o) {
            return o.compare(0, name.size() + 1, name + "=") == 0;
        });
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), overrides.begin(), overrides.end());
    return env;
}

// Starts a program with its standard output and error on the given descriptors (-1: none).
// It is killed when this process ends, whatever the way.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args,
            const std::vector<std::string>& env, int out, int err) {
    // Both arrays are built before the fork, because allocating memory in the child could deadlock
    // on a lock another thread held. They only point into program, args and env, which outlive the
    // exec.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    // The death signal set in the child is tied to the thread that forks here, so a child started
    // from a short-lived thread dies with that thread.
    const pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec: this process has threads.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int null = open("/dev/null", O_RDWR);
        // dup2 clears close-on-exec on the copies, so a pipe or log opened with O_CLOEXEC reaches
        // the program as 0, 1 or 2 and under no other number.
        dup2(null, 0);
        dup2(out >= 0 ? out : null, 1);
        dup2(err >= 0 ? err : null, 2);
        execve(program.c_str(), argv.data(), envp.data());
        // Reached only when execve fails. _exit leaves out the exit handlers and stdio buffers
        // copied from the parent, which would otherwise run or be written twice.
        _exit(127);
    }
    return pid;
}

// Waits for a child's end, killing it after timeoutMs; its exit code, or -1.
int Reap(pid_t pid, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    for (;;) {
        // waitpid has no timeout of its own, hence the polling. It comes before the deadline
        // check, so a child that has already ended yields its exit code even with timeoutMs 0.
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (r < 0)
            return -1;
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be ignored, so this blocking wait ends soon, and it leaves no zombie
            // behind.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(2ms);
    }
}

// Whether someone listens on the socket: connect fails while the path is absent and also when only
// a dead server's socket file is left.
bool Accepts(const std::string& socketPath) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // Copying one byte less than the array holds keeps the zero from the initialisation as
    // terminator.
    std::strncpy(addr.sun_path, socketPath.c_str(), sizeof addr.sun_path - 1);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    close(fd);
    return ok;
}

// The last 600 bytes at most: of a 1000-byte log, bytes 400 to 999. A file that cannot be opened
// gives an empty string.
std::string Tail(const std::string& file) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.size() > 600 ? text.substr(text.size() - 600) : text;
}

// The playing time of n samples; n equal to kRate gives one second.
Clock::duration Samples(std::size_t n) {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(n) / kRate));
}

}  // namespace

// --- Server ---

namespace {

// In CI (CI set) the real server is part of what is tested: a machine where it cannot start is
// a broken rig, and the test fails with the reason here instead of skipping. Elsewhere the test
// skips, saying why.
std::unique_ptr<Server> NoServer(const std::string& why) {
    const char* ci = std::getenv("CI");
    // CI set to an empty string counts as not set.
    if (ci && *ci) {
        std::fprintf(stderr, "FAIL: CI is set and the sound tests need a real PulseAudio: %s\n",
                     why.c_str());
        // _Exit flushes nothing itself, so the message and any test output still buffered go out
        // first.
        std::fflush(nullptr);
        std::_Exit(1);
    }
    return nullptr;
}

}  // namespace

// When StartServer fails, its half-made Server is already destroyed on return, so the daemon and
// folder are gone before NoServer may end the process. whyNot must not be null, as each failure
// writes through it.
std::unique_ptr<Server> Server::Start(std::string* whyNot) {
    auto server = StartServer(whyNot);
    return server ? std::move(server) : NoServer(*whyNot);
}

std::unique_ptr<Server> Server::StartServer(std::string* whyNot) {
    // Looked for before anything is created, so a missing tool gives a plain reason and leaves
    // nothing to clean up.
    for (const char* tool : {"pulseaudio", "pactl", "parec", "paplay"}) {
        if (FindProgram(tool).empty()) {
            *whyNot = std::string("no sound server here: '") + tool +
                      "' is not installed (Debian packages pulseaudio, pulseaudio-utils)";
            return nullptr;
        }
    }
    char dirTemplate[] = "/tmp/quorbix-pulse-XXXXXX";  // short: a socket path has 107 bytes
    if (!mkdtemp(dirTemplate)) {
        *whyNot = std::string("cannot make a folder for the sound server: ") + std::strerror(errno);
        return nullptr;
    }
    // From here on the destructor removes the folder and ends the daemon, whichever return is
    // taken.
    std::unique_ptr<Server> server(new Server);
    server->m_dir = dirTemplate;
    server->m_sink = kSinkName;
    const std::string& dir = server->m_dir;
    mkdir((dir + "/runtime").c_str(), 0700);
    const std::string socketPath = dir + "/native";
    server->m_address = "unix:" + socketPath;
    {
        // The socket is made last, so the sink is there once the server takes clients. Without
        // rewinds the sink never takes back what it has mixed: the monitor's timeline is exact.
        std::ofstream config(dir + "/server.pa");
        // The stream lives in a block of its own so that the file is flushed and closed before
        // Launch lets the daemon read it.
        config << "load-module module-null-sink sink_name=" << kSinkName
               << " rate=44100 format=s16le channels=2 norewinds=1\n"
               << "set-default-sink " << kSinkName << "\n"
               << "load-module module-native-protocol-unix socket=" << socketPath
               << " auth-anonymous=1\n";
    }
    if (!server->Launch(whyNot))
        return nullptr;
    return server;
}

// Used for the first start and for Restart, with the same folder, server.pa and address each time,
// so m_address stays valid across a restart. When it fails with the daemon still alive, m_pid is
// kept and the destructor or Kill ends it.
bool Server::Launch(std::string* whyNot) {
    const std::string& dir = m_dir;
    const std::string socketPath = dir + "/native";
    unlink(socketPath.c_str());  // left by a server that was killed
    const std::string logPath = dir + "/server.log";
    // Truncated on each launch, so that Tail quotes only the server that has just failed. If it
    // cannot be opened, Spawn sends the output to /dev/null.
    const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::vector<std::string> env = EnvironmentWith({
        "XDG_RUNTIME_DIR=" + dir + "/runtime",
        "PULSE_RUNTIME_PATH=" + dir + "/runtime",
        "PULSE_STATE_PATH=" + dir + "/runtime",
    });
    // With --daemonize=no the spawned process is the server itself, so m_pid can be signalled and
    // waited for. -n with -F loads only server.pa, the idle time of -1 keeps the server up without
    // clients, and the trivial resampler is the one Reference imitates.
    m_pid = Spawn(
        FindProgram("pulseaudio"),
        {"-n", "-F", dir + "/server.pa", "--daemonize=no", "--exit-idle-time=-1", "--system=no",
         "--use-pid-file=no", "--resample-method=trivial", "--log-target=stderr"},
        env, log, log);
    if (log >= 0)
        close(log);
    if (m_pid < 0) {
        *whyNot = "cannot start pulseaudio";
        return false;
    }
    const auto deadline = Clock::now() + 10s;
    while (!Accepts(socketPath)) {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            // The child has been reaped and its number may be given to another process, so Kill
            // and the destructor must not signal it.
            m_pid = -1;
            *whyNot = "pulseaudio did not start: " + Tail(logPath);
            return false;
        }
        if (Clock::now() > deadline) {
            *whyNot = "pulseaudio took no clients within 10 s: " + Tail(logPath);
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    // An accepted connection only shows that the socket listens; pactl info shows that the
    // protocol answers and that the test sink is the default one.
    const ToolResult info = Run({"pactl", "info"});
    if (info.status != 0 ||
        info.output.find(std::string("Default Sink: ") + kSinkName) == std::string::npos) {
        *whyNot = "the sound server does not answer as expected: " + info.output;
        return false;
    }
    return true;
}

bool Server::Restart(std::string* whyNot) {
    // The old server is gone even if the new launch then fails.
    Kill();
    return Launch(whyNot);
}

Server::~Server() {
    if (m_pid > 0) {
        // SIGTERM lets the server end in order; Reap turns to SIGKILL after 3 s. The folder goes
        // only afterwards, when the daemon can no longer write into it.
        kill(m_pid, SIGTERM);
        Reap(m_pid, 3000);
    }
    std::error_code ignored;
    // The error_code form reports failure instead of throwing, which a destructor must not do.
    std::filesystem::remove_all(m_dir, ignored);
}

// Ends the server without any chance to clean up, as in a crash: its socket file may stay, and
// Launch unlinks it. The folder and address are kept for Restart, and a second call does nothing.
void Server::Kill() {
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        Reap(m_pid, 3000);
        m_pid = -1;
    }
}

// Changes the environment of the whole process, so it has to come before the client library
// connects; a connection already open stays where it is.
void Server::UseForThisProcess() const {
    setenv("PULSE_SERVER", m_address.c_str(), 1);
}

// Runs a tool against this server and collects its standard output and error in one string. If the
// tool cannot be started, the result keeps its default values.
ToolResult Server::Run(const std::vector<std::string>& argv, int timeoutMs) const {
    ToolResult result;
    if (argv.empty())
        return result;
    const std::string program = FindProgram(argv[0]);
    int fds[2];
    if (program.empty() || pipe2(fds, O_CLOEXEC) != 0)
        return result;
    const pid_t pid = Spawn(program, {argv.begin() + 1, argv.end()},
                            EnvironmentWith({"PULSE_SERVER=" + m_address}), fds[1], fds[1]);
    // The parent must give up its write end, or read would never report the end of the output.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return result;
    }
    // Its output is read until it closes, so a chatty tool never blocks on a full pipe.
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n > 0) {
            result.output.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        // 0 means that all write ends are closed; EAGAIN only means that nothing is there yet.
        if (n == 0 || (errno != EAGAIN && errno != EINTR) || Clock::now() > deadline)
            break;
        std::this_thread::sleep_for(2ms);
    }
    close(fds[0]);
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // One deadline covers reading and exit: with 5000 ms allowed and output that closes after 1200
    // ms, the tool has 3800 ms left to end. A negative rest becomes 0, for which Reap still polls
    // once before it kills.
    result.status = Reap(pid, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
    return result;
}

std::vector<std::string> Server::Samples() const {
    std::vector<std::string> names;
    std::stringstream lines(Run({"pactl", "list", "samples", "short"}).output);
    std::string line;
    while (std::getline(lines, line)) {
        std::stringstream fields(line);
        std::string index, name;
        // Fields are separated by tabs and the name is the second, so "0<tab>click<tab>..." gives
        // click. A line without a tab, such as an error message, is skipped.
        if (std::getline(fields, index, '\t') && std::getline(fields, name, '\t'))
            names.push_back(name);
    }
    return names;
}

bool Server::WaitForSamples(const std::vector<std::string>& names, int timeoutMs) const {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Asked before the deadline is checked, so even a timeout of 0 gets one look. Each round
        // starts a pactl process; an empty list of names succeeds in the first.
        const std::vector<std::string> have = Samples();
        if (std::all_of(names.begin(), names.end(), [&](const std::string& n) {
                return std::find(have.begin(), have.end(), n) != have.end();
            }))
            return true;
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(20ms);
    }
}

// --- Recording and Recorder ---

Clock::time_point Recording::TimeOf(std::size_t index) const {
    // Sample n of a piece that arrived at time w, with N samples then, was mixed no later than
    // w - (N - n) / kRate; the tightest such bound over the neighbouring pieces.
    const std::size_t window = kRate / 2;
    // arrivals is sorted by its sample counts, since the reader appends growing totals, so the
    // first piece within half a second before index is found by binary search.
    auto first =
        std::lower_bound(arrivals.begin(), arrivals.end(), index > window ? index - window : 0,
                         [](const auto& a, std::size_t n) { return a.first < n; });
    Clock::time_point best = Clock::time_point::max();
    for (auto it = first; it != arrivals.end() && it->first <= index + window; ++it) {
        // At 44100 samples per second, a piece that brought the total to 1441 at time w puts
        // sample 1000 no later than w minus 441 samples, or 10 ms. A total below index works too
        // and moves the bound forward from w.
        const auto bound = it->second - Samples(it->first) + Samples(index);
        best = std::min(best, bound);
    }
    // With no piece inside the window, the last arrival is extrapolated. Without any arrivals the
    // result stays time_point::max().
    if (best == Clock::time_point::max() && !arrivals.empty())
        best = arrivals.back().second - Samples(arrivals.back().first) + Samples(index);
    return best;
}

// The last sample whose time is not after t. Earlier times and an empty recording give 0; times
// beyond the end give the last index.
std::size_t Recording::IndexOf(Clock::time_point t) const {
    if (samples.empty() || t <= TimeOf(0))
        return 0;
    // TimeOf grows with the index: a binary search.
    std::size_t lo = 0, hi = samples.size();
    // Sample lo is never later than t, and hi is either the end or a sample later than t. With 8
    // samples and t between 5 and 6, mid goes 4, 6, 5 and the answer is 5.
    while (hi - lo > 1) {
        const std::size_t mid = lo + (hi - lo) / 2;
        (TimeOf(mid) <= t ? lo : hi) = mid;
    }
    return lo;
}

// Returns once the first samples are in, so that sounds played afterwards are recorded. Failures
// throw nothing and are left in m_error.
Recorder::Recorder(const Server& server) {
    const std::string program = FindProgram("parec");
    int fds[2];
    if (program.empty() || pipe2(fds, O_CLOEXEC) != 0) {
        m_error = "cannot start parec";
        return;
    }
    // A 5 ms fragment keeps the sink mixing in small steps, so the data arrives at once.
    m_pid = Spawn(program,
                  {"-d", server.Sink() + ".monitor", "--raw", "--format=s16le", "--rate=44100",
                   "--channels=1", "--latency-msec=5"},
                  EnvironmentWith({"PULSE_SERVER=" + server.Address()}), fds[1], -1);
    // Leaves parec with the only write end, so that the reader sees the end of the pipe when parec
    // ends.
    close(fds[1]);
    if (m_pid < 0) {
        close(fds[0]);
        m_error = "cannot start parec";
        return;
    }
    // The reader thread owns the read end from here and closes it.
    m_reader = std::thread(&Recorder::Read, this, fds[0]);
    std::unique_lock lock(m_mutex);
    // m_ended ends the wait early when parec dies at once; having no samples then still counts as
    // an error.
    if (!m_arrived.wait_for(lock, 5s, [&] { return !m_rec.samples.empty() || m_ended; }) ||
        m_rec.samples.empty())
        m_error = "parec recorded nothing within 5 s";
}

// A started Recorder must be stopped here, because destroying a thread that has not been joined
// terminates the process. After an explicit Stop, m_pid is -1 and nothing is left to do.
Recorder::~Recorder() {
    if (m_pid > 0)
        Stop();
}

void Recorder::Read(int fd) {
    std::vector<char> buffer(8192);
    std::size_t carried = 0;  // an odd byte left from the last read
    for (;;) {
        // A read may end in the middle of a 16-bit sample. After 5 bytes, two samples are stored,
        // byte 4 moves to the front, and the next read continues behind it.
        const ssize_t n = read(fd, buffer.data() + carried, buffer.size() - carried);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        // Taken before the lock, so that waiting for the mutex does not make the piece look later
        // than it was; TimeOf builds on these stamps.
        const auto now = Clock::now();
        const std::size_t bytes = carried + static_cast<std::size_t>(n);
        const std::size_t whole = bytes / 2;
        {
            std::lock_guard lock(m_mutex);
            for (std::size_t i = 0; i < whole; ++i) {
                std::int16_t v;
                std::memcpy(&v, buffer.data() + 2 * i, 2);
                // The same scale as in Reference, from -1 to just below 1, so levels can be
                // compared directly.
                m_rec.samples.push_back(static_cast<float>(v) / 32768.0f);
            }
            if (whole)
                m_rec.arrivals.emplace_back(m_rec.samples.size(), now);
        }
        carried = bytes % 2;
        if (carried)
            buffer[0] = buffer[bytes - 1];
        m_arrived.notify_all();
    }
    close(fd);
    std::lock_guard lock(m_mutex);
    // Wakes the constructor and WaitUntil, which would otherwise sit out their timeouts although
    // no more data can come.
    m_ended = true;
    m_arrived.notify_all();
}

// When the last sample arrived: the recording covers everything asked for until then.
Clock::time_point Recorder::EndLocked() const {
    // The caller holds m_mutex. With nothing recorded, min() lies before any real time, so nothing
    // counts as covered.
    return m_rec.arrivals.empty() ? Clock::time_point::min() : m_rec.arrivals.back().second;
}

bool Recorder::Covers(Clock::time_point t) const {
    std::lock_guard lock(m_mutex);
    return EndLocked() >= t;
}

bool Recorder::WaitUntil(Clock::time_point t, int timeoutMs) const {
    std::unique_lock lock(m_mutex);
    m_arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                       [&] { return EndLocked() >= t || m_ended; });
    // Checked again instead of using the result of the wait: a recording that ended early is a
    // success only if it reached t.
    return EndLocked() >= t;
}

Recording Recorder::Stop() {
    if (m_pid > 0) {
        // parec has to end before the join, because the reader leaves its blocking read only when
        // the pipe closes. After the join m_rec is complete.
        kill(m_pid, SIGTERM);
        Reap(m_pid, 3000);
        m_pid = -1;
    }
    if (m_reader.joinable())
        m_reader.join();
    std::lock_guard lock(m_mutex);
    Recording r = std::move(m_rec);
    // A moved-from Recording has no promised content; the reset makes a second Stop return an
    // empty one.
    m_rec = {};
    return r;
}

// --- Analysis ---

std::vector<float> Reference(std::span<const std::uint8_t> file) {
    // Reads a little-endian number, highest byte first: 0x44 0xAC becomes 0xAC44, or 44100. It
    // checks no bounds, so callers make sure that the bytes exist.
    auto le = [&](std::size_t at, int bytes) {
        std::uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = v << 8 | file[at + static_cast<std::size_t>(i)];
        return v;
    };
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 ||
        std::memcmp(file.data() + 8, "WAVE", 4) != 0)
        return {};
    int channels = 0, rate = 0, bits = 0;
    for (std::size_t pos = 12; pos + 8 <= file.size();) {
        const std::size_t size = le(pos + 4, 4);
        // The loop condition guarantees pos + 8 <= file.size(), so the subtraction cannot wrap,
        // and a chunk said to run past the end is refused.
        if (size > file.size() - pos - 8)
            return {};
        if (std::memcmp(file.data() + pos, "fmt ", 4) == 0 && size >= 16) {
            // Format 1 is plain PCM; other encodings give an empty result.
            if (le(pos + 8, 2) != 1)
                return {};
            channels = static_cast<int>(le(pos + 10, 2));
            rate = static_cast<int>(le(pos + 12, 4));
            bits = static_cast<int>(le(pos + 22, 2));
        } else if (std::memcmp(file.data() + pos, "data", 4) == 0) {
            // Also catches a data chunk that comes before the format chunk, since bits is then
            // still 0.
            if ((bits != 8 && bits != 16) || channels < 1 || channels > 2 || rate <= 0)
                return {};
            const std::size_t frameBytes = static_cast<std::size_t>(channels * bits / 8);
            // An incomplete frame at the end is dropped.
            const std::size_t frames = size / frameBytes;
            std::vector<float> mono(frames);
            for (std::size_t f = 0; f < frames; ++f) {
                float sum = 0;
                for (int c = 0; c < channels; ++c) {
                    const std::size_t at =
                        pos + 8 + f * frameBytes + static_cast<std::size_t>(c * bits / 8);
                    // WAV stores 8-bit samples unsigned with silence at 128, and 16-bit samples
                    // signed.
                    sum += bits == 8 ? (static_cast<float>(file[at]) - 128.0f) / 128.0f
                                     : static_cast<float>(static_cast<std::int16_t>(le(at, 2))) /
                                           32768.0f;
                }
                mono[f] = sum / static_cast<float>(channels);
            }
            // The trivial resampler: output frame j is input frame floor(j * rate / kRate).
            const std::size_t outFrames = static_cast<std::size_t>(
                (static_cast<std::uint64_t>(frames) * kRate + rate - 1) / rate);
            // The length is rounded up: 1000 frames at 22050 Hz become 2000 at 44100, and output
            // frame 3 takes input frame 1. With no frames the loop does not run, so frames - 1 is
            // never evaluated.
            std::vector<float> out(outFrames);
            for (std::size_t j = 0; j < outFrames; ++j)
                out[j] = mono[std::min<std::size_t>(frames - 1,
                                                    static_cast<std::uint64_t>(j) * rate / kRate)];
            return out;
        }
        // Chunks are padded to even length: one of 5 bytes moves pos on by 14.
        pos += 8 + size + (size & 1);
    }
    return {};
}

namespace {

// An in-place radix-2 transform whose size must be a power of two. Neither direction is scaled, so
// a forward and an inverse pass multiply the data by n, which Correlate divides out.
void Fft(std::vector<std::complex<double>>& a, bool inverse) {
    const std::size_t n = a.size();
    // Puts the elements in bit-reversed order by counting j upwards from its top bit: for n = 8,
    // index 1 trades places with 4 and 3 with 6. The test i < j keeps a pair from being swapped
    // back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = 2 * std::numbers::pi / static_cast<double>(len) * (inverse ? 1 : -1);
        std::vector<std::complex<double>> w(len / 2);
        // Each factor is computed from its angle and not by repeated multiplication, which would
        // pile up rounding errors.
        for (std::size_t k = 0; k < len / 2; ++k)
            w[k] = std::polar(1.0, angle * static_cast<double>(k));
        for (std::size_t i = 0; i < n; i += len) {
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + len / 2] * w[k];
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

}  // namespace

// For each lag, compares the first head samples of the reference with the recording from there on.
// Both levels are divided out, so 1 means the same shape at whatever volume. Input shorter than
// head gives an empty result, a silent reference all zeros.
std::vector<double> Correlate(std::span<const float> samples, std::span<const float> reference,
                              std::size_t head) {
    if (head == 0 || reference.size() < head || samples.size() < head)
        return {};
    // 10 samples and a head of 4 give 7 lags, 0 to 6.
    const std::size_t lags = samples.size() - head + 1;
    std::size_t n = 1;
    // The zeros that fill up to n keep the circular product from wrapping the end of the recording
    // into the wanted lags.
    while (n < samples.size() + head)
        n <<= 1;
    // Through the spectrum: every lag at once.
    std::vector<std::complex<double>> x(n), r(n);
    for (std::size_t i = 0; i < samples.size(); ++i)
        x[i] = samples[i];
    double refEnergy = 0;
    for (std::size_t i = 0; i < head; ++i) {
        r[i] = reference[i];
        refEnergy += static_cast<double>(reference[i]) * reference[i];
    }
    std::vector<double> c(lags, 0.0);
    if (refEnergy <= 0)
        return c;
    Fft(x, false);
    Fft(r, false);
    // The conjugate makes this a correlation; a plain product would be a convolution with the
    // reference reversed in time.
    for (std::size_t k = 0; k < n; ++k)
        x[k] *= std::conj(r[k]);
    Fft(x, true);
    std::vector<double> energy(samples.size() + 1, 0.0);  // running sum of squares
    for (std::size_t i = 0; i < samples.size(); ++i)
        energy[i + 1] = energy[i] + static_cast<double>(samples[i]) * samples[i];
    // Windows quieter than about 3 steps of 16 bits count as silence, never as a match.
    const double quiet = static_cast<double>(head) * 1e-8;
    for (std::size_t lag = 0; lag < lags; ++lag) {
        // The energy of a window is one subtraction of running sums, whatever the size of head.
        const double e = energy[lag + head] - energy[lag];
        if (e > quiet)
            c[lag] = x[lag].real() / static_cast<double>(n) / std::sqrt(e * refEnergy);
    }
    return c;
}

std::vector<Onset> FindOnsets(std::span<const float> samples, std::span<const float> reference,
                              std::size_t head, double threshold) {
    const std::vector<double> c = Correlate(samples, reference, head);
    std::vector<Onset> onsets;
    const std::size_t half = head / 2;
    for (std::size_t lag = 0; lag < c.size(); ++lag) {
        if (c[lag] < threshold)
            continue;
        // A peak must exceed the values up to half a head before it and at least equal those after
        // it, so a run of equal values is reported once, at its first lag.
        bool peak = true;
        for (std::size_t j = lag > half ? lag - half : 0; peak && j < lag; ++j)
            peak = c[j] < c[lag];
        for (std::size_t j = lag + 1; peak && j < std::min(c.size(), lag + half + 1); ++j)
            peak = c[j] <= c[lag];
        if (peak) {
            onsets.push_back({lag, c[lag]});
            // Nothing in the skipped stretch can be a peak, as this value is at least as high.
            // With head 100 and a peak at 200, the search goes on at 251.
            lag += half;
        }
    }
    return onsets;
}

// Measures how far the recording follows the reference from sample at on, block by block up to the
// first that differs. Unlike Correlate it compares levels too, so the right shape at the wrong
// volume fails.
std::size_t MatchedLength(std::span<const float> samples, std::size_t at,
                          std::span<const float> reference) {
    std::size_t matched = 0;
    while (matched < reference.size()) {
        const std::size_t len = std::min(kMatchBlock, reference.size() - matched);
        // A block that the recording does not hold in full counts as unmatched.
        if (at + matched + len > samples.size())
            break;
        // Divided by the root of len, the test below allows an RMS error of a tenth of the
        // reference's RMS plus 4e-4: for a level of 0.2, up to 0.0204. The fixed part lets silent
        // blocks pass despite rounding noise.
        double error = 0, level = 0;
        for (std::size_t i = 0; i < len; ++i) {
            const double ref = reference[matched + i];
            const double d = samples[at + matched + i] - ref;
            error += d * d;
            level += ref * ref;
        }
        // 4e-4 is about 13 steps of 16 bits.
        if (std::sqrt(error) > 0.1 * std::sqrt(level) + 4e-4 * std::sqrt(static_cast<double>(len)))
            break;
        matched += len;
    }
    return matched;
}

// The range runs from from up to but not including to and is cut at the end of the samples; an
// empty one gives 0 instead of a division by zero.
double Rms(std::span<const float> samples, std::size_t from, std::size_t to) {
    to = std::min(to, samples.size());
    if (from >= to)
        return 0;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

// The largest magnitude in the same half-open, clipped range; 0 when it is empty.
double Peak(std::span<const float> samples, std::size_t from, std::size_t to) {
    to = std::min(to, samples.size());
    double peak = 0;
    for (std::size_t i = from; i < to; ++i)
        peak = std::max(peak, static_cast<double>(std::abs(samples[i])));
    return peak;
}

}  // namespace pulserig
