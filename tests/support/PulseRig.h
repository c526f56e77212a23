// A real sound server for tests, and ears for it.
//
//   std::string why;
//   auto server = pulserig::Server::Start(&why);     // nullptr: skip the test, `why` says why
//                                                     // (in CI it fails the test instead)
//   server->UseForThisProcess();                      // libpulse clients here go to it
//   ... make the player; server->WaitForSamples({...}) until it has uploaded its sounds ...
//   pulserig::Recorder rec(*server);                  // records the sink from now on
//   ... play; note Clock::now() at each start ...
//   rec.WaitUntil(lastStart + 300ms);                 // until the recording has reached then
//   pulserig::Recording r = rec.Stop();
//   auto onsets = pulserig::FindOnsets(r.samples, moveReference);
//   r.TimeOf(onsets[0].index) - start                 // how late the sound began
//   pulserig::MatchedLength(r.samples, onsets[0].index, moveReference)  // how much of it played
//
// The server is PulseAudio, started in a private folder under /tmp, with a null sink as its
// default sink and the trivial resampler, so a sound of 11025 or 22050 Hz reaches the sink with
// each sample repeated, exactly as Reference() makes it. Everything is in the standard library
// and POSIX: the rig serves GoogleTest and Qt Test alike, and it never processes Qt events.
#pragma once

#include <sys/types.h>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace pulserig {

using Clock = std::chrono::steady_clock;
inline constexpr int kRate = 44100;  // of every recording and reference: 44.1 samples per ms

struct ToolResult {
    int status = -1;  // exit code; -1 when the tool could not start, was killed or did not end
    std::string output;
};

class Server {
public:
    // Starts a server and waits until it takes clients (well under a second). Returns nullptr,
    // with the reason in *whyNot, when no server can be started here (PulseAudio missing, say);
    // with CI set, it ends the test program instead, failing with the reason on stderr.
    static std::unique_ptr<Server> Start(std::string* whyNot);
    ~Server();  // stops the server and removes its folder
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    const std::string& Sink() const { return m_sink; }        // the null sink's name
    const std::string& Address() const { return m_address; }  // "unix:/tmp/.../native"

    // Points libpulse clients of this process, and the programs it starts from now on, at this
    // server (PULSE_SERVER).
    void UseForThisProcess() const;

    // Runs a PulseAudio tool (pactl, paplay, ...) on this server; waits at most timeoutMs.
    ToolResult Run(const std::vector<std::string>& argv, int timeoutMs = 5000) const;
    // The names in the server's sample cache.
    std::vector<std::string> Samples() const;
    // Waits until every name is in the sample cache; false after timeoutMs.
    bool WaitForSamples(const std::vector<std::string>& names, int timeoutMs = 5000) const;

    // Ends the server at once, as a crash would; its clients lose their connection.
    void Kill();
    // Kills the server and starts a new one at the same address, with an empty sample cache.
    bool Restart(std::string* whyNot);

private:
    Server() = default;
    static std::unique_ptr<Server> StartServer(std::string* whyNot);
    bool Launch(std::string* whyNot);
    std::string m_dir;
    std::string m_sink;
    std::string m_address;
    pid_t m_pid = -1;
};

struct Recording {
    std::vector<float> samples;  // mono, -1 .. 1, kRate per second
    // Each piece of data as it arrived: the number of samples then, and the time.
    std::vector<std::pair<std::size_t, Clock::time_point>> arrivals;

    // When a sample was mixed, as near as the arrivals tell: at its earliest consistent with
    // the pieces that arrived within half a second of it. The sink mixes a little ahead, by an
    // amount that changes, so a sound's start is known to about 5 ms.
    Clock::time_point TimeOf(std::size_t index) const;
    std::size_t IndexOf(Clock::time_point t) const;  // 0 for times before the recording
};

// Records the server's sink (its monitor) with parec, from construction until Stop().
class Recorder {
public:
    // Starts parec and waits for its first data; Error() tells when that failed.
    explicit Recorder(const Server& server);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    bool Running() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }

    // Whether the recording has already reached time t.
    bool Covers(Clock::time_point t) const;
    // Blocks (sleeping, without processing any events) until Covers(t); false after timeoutMs.
    bool WaitUntil(Clock::time_point t, int timeoutMs = 5000) const;
    Recording Stop();

private:
    void Read(int fd);
    Clock::time_point EndLocked() const;

    pid_t m_pid = -1;
    std::string m_error;
    std::thread m_reader;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_arrived;
    Recording m_rec;
    bool m_ended = false;
};

// A WAVE file (8-bit unsigned or 16-bit PCM, mono or stereo) as it reaches a 44100 Hz sink
// through the trivial resampler: mono, -1 .. 1. Empty when the file cannot be read.
std::vector<float> Reference(std::span<const std::uint8_t> waveFile);

struct Onset {
    std::size_t index = 0;   // the sound's first sample in the recording
    double correlation = 0;  // of the reference's head with the recording there; 1 = identical
};

// The normalized cross-correlation of the reference's first `head` samples with the recording at
// every lag (samples.size() - head + 1 of them): 1 where the recording holds exactly that
// beginning, at any level; 0 where the recording is silent.
std::vector<double> Correlate(std::span<const float> samples, std::span<const float> reference,
                              std::size_t head);

// Every start of `reference` in `samples`: the peaks, at least head / 2 samples apart, of
// Correlate() where it reaches `threshold`. The default head of 5 ms also finds a sound cut
// after 5 ms; a sound that repeats its own beginning (a melody's repeated note) is found there
// too, so take the first onset after a start call.
std::vector<Onset> FindOnsets(std::span<const float> samples, std::span<const float> reference,
                              std::size_t head = 220, double threshold = 0.9);

inline constexpr std::size_t kMatchBlock = 220;  // 5 ms

// How many samples from `at` on agree with `reference`, in whole blocks of kMatchBlock (the
// reference's last block may be shorter): a block agrees when it is off by at most 10 % of the
// reference's level there plus a few steps of 16 bits. reference.size() when all of it played.
std::size_t MatchedLength(std::span<const float> samples, std::size_t at,
                          std::span<const float> reference);

// Root mean square and the largest magnitude of samples [from, to) (clamped to the data).
double Rms(std::span<const float> samples, std::size_t from, std::size_t to);
double Peak(std::span<const float> samples, std::size_t from, std::size_t to);

}  // namespace pulserig
