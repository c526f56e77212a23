// The server mixes and plays the sounds: after the upload, starting one is a single small
// message, so nothing in this process feeds audio and a busy GUI thread delays no sound.
//
// All libpulse calls run on one thread of the player's own, which waits in its main loop. The
// GUI thread only stores the sound it wants in an atomic and wakes that thread through an event
// file descriptor: it never takes a lock and never waits for the server.
#include "platform/PulseSound.h"

#include <dlfcn.h>
#include <pulse/pulseaudio.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Timings.h"
#include "res/ResourceTable.h"

namespace platform {

namespace {

// libpulse is opened by the player's thread, not linked: with the dozen libraries it brings
// (sound file codecs among them) it took several milliseconds of every start before the first
// line of the program ran, for a player that is only made once the first frame is shown.
#define QUORBIX_PULSE_FUNCTIONS(F)       \
    F(context_connect)                   \
    F(context_disconnect)                \
    F(context_get_state)                 \
    F(context_kill_sink_input)           \
    F(context_new_with_proplist)         \
    F(context_play_sample_with_proplist) \
    F(context_rttime_new)                \
    F(context_set_state_callback)        \
    F(context_set_subscribe_callback)    \
    F(context_subscribe)                 \
    F(context_unref)                     \
    F(gettimeofday)                      \
    F(mainloop_free)                     \
    F(mainloop_get_api)                  \
    F(mainloop_iterate)                  \
    F(mainloop_new)                      \
    F(operation_get_state)               \
    F(operation_unref)                   \
    F(proplist_free)                     \
    F(proplist_new)                      \
    F(proplist_sets)                     \
    F(rtclock_now)                       \
    F(sample_spec_valid)                 \
    F(stream_connect_upload)             \
    F(stream_disconnect)                 \
    F(stream_finish_upload)              \
    F(stream_get_state)                  \
    F(stream_new)                        \
    F(stream_set_state_callback)         \
    F(stream_unref)                      \
    F(stream_write)                      \
    F(timeval_add)

struct PulseLib {
#define QUORBIX_PULSE_MEMBER(name) decltype(&::pa_##name) name = nullptr;
    QUORBIX_PULSE_FUNCTIONS(QUORBIX_PULSE_MEMBER)
#undef QUORBIX_PULSE_MEMBER
};

// The library's functions, looked up once for the program's life; null when the library or one
// of its functions is missing (the game is silent then, and says why once).
// Prints a line of `lines` with its "%1" replaced by `detail`.
void SayWhy(const std::string& line, const char* detail) {
    std::string text = line;
    if (const auto at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, detail ? detail : "");
    std::fprintf(stderr, "%s\n", text.c_str());
}

// The library's functions, looked up once for the program's life; null when the library or one
// of its functions is missing (the game is silent then, and says why once, in the words of the
// first caller's `lines`).
const PulseLib* OpenPulse(const PulseLines& lines) {
    static const PulseLib* const lib = [&lines]() -> const PulseLib* {
        void* handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            SayWhy(lines.noLibrary, dlerror());
            return nullptr;
        }
        static PulseLib loaded;
        const char* missing = nullptr;
#define QUORBIX_PULSE_LOAD(name)                                                       \
    loaded.name = reinterpret_cast<decltype(loaded.name)>(dlsym(handle, "pa_" #name)); \
    if (!loaded.name && !missing)                                                      \
        missing = "pa_" #name;
        QUORBIX_PULSE_FUNCTIONS(QUORBIX_PULSE_LOAD)
#undef QUORBIX_PULSE_LOAD
        if (missing) {
            SayWhy(lines.missingFunction, missing);
            return nullptr;
        }
        return &loaded;
    }();
    return lib;
}

// Only called on the player's thread, once OpenPulse has succeeded there.
const PulseLib& Pa() {
    return *OpenPulse(PulseLines());
}

const char* SampleName(int index) {
    return PulseSampleName(static_cast<SoundId>(index));
}

// Without a server, a new connection is tried after a second, then after twice as long each
// time up to half a minute: the server may start later, or come back soon after a restart. A
// failed attempt on a missing socket costs microseconds.
constexpr pa_usec_t kFirstRetryUsec = timing::kSoundFirstRetryMs * PA_USEC_PER_MSEC;
constexpr pa_usec_t kLastRetryUsec = timing::kSoundLastRetryMs * PA_USEC_PER_MSEC;
// At exit the sound playing is cut; the server answers within a millisecond, and exit never
// waits longer than this for it.
constexpr pa_usec_t kExitBoundUsec = timing::kSoundExitBoundMs * PA_USEC_PER_MSEC;

pa_sample_format_t FormatOf(const SoundData& d) {
    return d.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
}

// A retry needs no precision: the wall clock will do.
timeval After(pa_usec_t usec) {
    timeval tv{};
    Pa().gettimeofday(&tv);
    Pa().timeval_add(&tv, usec);
    return tv;
}

class PulseSound final : public ISound {
public:
    PulseSound(std::array<SoundData, kSoundCount> sounds, std::string applicationName,
               PulseLines lines);
    ~PulseSound() override;
    PulseSound(const PulseSound&) = delete;
    PulseSound& operator=(const PulseSound&) = delete;

    bool Ready() const override { return m_allReady.load(); }

protected:
    void Start(SoundId id) override;

private:
    struct Upload {
        PulseSound* self = nullptr;
        int index = 0;
        pa_stream* stream = nullptr;
    };

    void Run();
    void Connect();
    void Drop();
    void ScheduleRetry();
    void BeginUpload(int index);
    void PlayNow(int index);
    void CutCurrent();
    void CutAtExit();
    void SetReady(int index, bool ready);
    void ForgetReady();

    static void OnWake(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* self);
    static void OnRetry(pa_mainloop_api*, pa_time_event*, const timeval*, void* self);
    static void OnContextState(pa_context* c, void* self);
    static void OnUploadState(pa_stream* s, void* upload);
    static void OnPlaying(pa_context* c, std::uint32_t index, void* self);
    static void OnSinkInputEvent(pa_context* c, pa_subscription_event_type_t t, std::uint32_t index,
                                 void* self);

    // Set up before the thread starts and read-only afterwards.
    const std::array<SoundData, kSoundCount> m_sounds;
    const std::string m_appName;
    const PulseLines m_lines;  // read by the player's thread only
    int m_wakeFd = -1;

    // Shared with the GUI thread.
    std::atomic<int> m_request{-1};  // the sound asked for and not yet started, or -1
    std::atomic<bool> m_quit{false};
    std::atomic<bool> m_allReady{false};  // every sound in m_ready

    // The player's thread alone.
    pa_mainloop* m_loop = nullptr;
    pa_mainloop_api* m_api = nullptr;
    pa_io_event* m_wakeEvent = nullptr;
    pa_time_event* m_retry = nullptr;
    pa_usec_t m_retryUsec = kFirstRetryUsec;
    bool m_retryPending = false;
    pa_context* m_context = nullptr;
    pa_proplist* m_playProps = nullptr;
    std::array<Upload, kSoundCount> m_uploads{};
    std::array<bool, kSoundCount> m_ready{};  // in the server's cache since this connection began
    std::uint32_t m_current = PA_INVALID_INDEX;  // the server's stream of the sound playing
    bool m_unanswered = false;                   // a play was sent and its stream is not yet known
    int m_next = -1;                             // the sound to start once it is known
    bool m_exiting = false;
    std::vector<pa_operation*> m_exitCuts;  // cuts sent at exit, waited for within a bound

    std::thread m_thread;
};

PulseSound::PulseSound(std::array<SoundData, kSoundCount> sounds, std::string applicationName,
                       PulseLines lines)
    : m_sounds(std::move(sounds)),
      m_appName(std::move(applicationName)),
      m_lines(std::move(lines)) {
    m_wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wakeFd < 0)
        return;  // silent
    try {
        m_thread = std::thread(&PulseSound::Run, this);
    } catch (const std::system_error&) {
        // No thread to be had: the player stays silent and the game goes on.
    }
}

PulseSound::~PulseSound() {
    if (m_thread.joinable()) {
        m_quit.store(true);
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = write(m_wakeFd, &one, sizeof one);
        m_thread.join();
    }
    if (m_wakeFd >= 0)
        close(m_wakeFd);
}

void PulseSound::Start(SoundId id) {
    if (!m_thread.joinable())
        return;
    // Only the latest request counts: one that the thread has not yet taken would be cut at
    // once by this one anyway.
    m_request.store(static_cast<int>(id));
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(m_wakeFd, &one, sizeof one);
}

void PulseSound::Run() {
    // A request made before the loop exists leaves the wake descriptor readable, so it is
    // handled (and skipped, as nothing is uploaded yet) once the loop runs.
    if (!OpenPulse(m_lines))
        return;
    m_loop = Pa().mainloop_new();
    if (!m_loop)
        return;
    m_api = Pa().mainloop_get_api(m_loop);
    m_wakeEvent = m_api->io_new(m_api, m_wakeFd, PA_IO_EVENT_INPUT, &PulseSound::OnWake, this);
    m_playProps = Pa().proplist_new();
    Pa().proplist_sets(m_playProps, PA_PROP_MEDIA_ROLE, "game");
    Connect();
    while (!m_quit.load())
        if (Pa().mainloop_iterate(m_loop, 1, nullptr) < 0)
            break;
    CutAtExit();
    Drop();
    Pa().proplist_free(m_playProps);
    Pa().mainloop_free(m_loop);  // also frees the wake and retry events
    m_loop = nullptr;
}

void PulseSound::OnWake(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* self) {
    auto* p = static_cast<PulseSound*>(self);
    std::uint64_t count = 0;
    [[maybe_unused]] const auto got = read(fd, &count, sizeof count);
    if (p->m_quit.load())
        return;  // the loop ends after this dispatch
    const int wanted = p->m_request.exchange(-1);
    if (wanted >= 0 && wanted < kSoundCount)
        p->PlayNow(wanted);
}

void PulseSound::Connect() {
    pa_proplist* props = Pa().proplist_new();
    Pa().proplist_sets(props, PA_PROP_APPLICATION_NAME, m_appName.c_str());
    m_context = Pa().context_new_with_proplist(m_api, m_appName.c_str(), props);
    Pa().proplist_free(props);
    if (!m_context) {
        ScheduleRetry();
        return;
    }
    Pa().context_set_state_callback(m_context, &PulseSound::OnContextState, this);
    // Never start a server of our own: a desktop without one stays silent.
    if (Pa().context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        ScheduleRetry();
}

// Forgets the connection and everything known through it. Never called from one of the
// connection's own callbacks: a failed connection is dropped by the retry timer.
void PulseSound::Drop() {
    for (Upload& u : m_uploads) {
        if (u.stream) {
            Pa().stream_set_state_callback(u.stream, nullptr, nullptr);
            Pa().stream_disconnect(u.stream);
            Pa().stream_unref(u.stream);
            u.stream = nullptr;
        }
    }
    if (m_context) {
        Pa().context_set_state_callback(m_context, nullptr, nullptr);
        Pa().context_set_subscribe_callback(m_context, nullptr, nullptr);
        Pa().context_disconnect(m_context);  // cancels the operations still under way
        Pa().context_unref(m_context);
        m_context = nullptr;
    }
    ForgetReady();
    m_current = PA_INVALID_INDEX;
    m_unanswered = false;
    m_next = -1;
}

void PulseSound::ScheduleRetry() {
    if (m_retryPending)
        return;  // one failure may be reported twice: by a call and by the state callback
    m_retryPending = true;
    const timeval when = After(m_retryUsec);
    m_retryUsec = std::min(2 * m_retryUsec, kLastRetryUsec);
    if (m_retry)
        m_api->time_restart(m_retry, &when);
    else
        m_retry = m_api->time_new(m_api, &when, &PulseSound::OnRetry, this);
}

void PulseSound::OnRetry(pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
    auto* p = static_cast<PulseSound*>(self);
    p->m_retryPending = false;
    p->Drop();
    p->Connect();
}

void PulseSound::OnContextState(pa_context* c, void* self) {
    auto* p = static_cast<PulseSound*>(self);
    switch (Pa().context_get_state(c)) {
        case PA_CONTEXT_READY:
            p->m_retryUsec = kFirstRetryUsec;
            // The end of a sound is learnt from the server, so that only a sound still playing
            // is ever cut: a server may give a finished stream's number to another program's.
            Pa().context_set_subscribe_callback(c, &PulseSound::OnSinkInputEvent, p);
            if (pa_operation* op =
                    Pa().context_subscribe(c, PA_SUBSCRIPTION_MASK_SINK_INPUT, nullptr, nullptr))
                Pa().operation_unref(op);
            for (int i = 0; i < kSoundCount; ++i)
                p->BeginUpload(i);
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            p->ForgetReady();
            p->ScheduleRetry();
            break;
        default:
            break;
    }
}

// Uploads one sound into the server's cache, in its own format: the server converts it to the
// device's format as it plays. A newer copy under the same name replaces an older one, so a
// second copy of the game, or a server that kept the sounds, costs nothing but the upload.
void PulseSound::BeginUpload(int index) {
    const SoundData& d = m_sounds[index];
    if (d.samples.empty())
        return;
    pa_sample_spec format{};
    format.format = FormatOf(d);
    format.rate = static_cast<std::uint32_t>(d.sampleRate);
    format.channels = static_cast<std::uint8_t>(d.channels);
    if (!Pa().sample_spec_valid(&format))
        return;
    Upload& u = m_uploads[index];
    u.self = this;
    u.index = index;
    u.stream = Pa().stream_new(m_context, SampleName(index), &format, nullptr);
    if (!u.stream)
        return;
    Pa().stream_set_state_callback(u.stream, &PulseSound::OnUploadState, &u);
    if (Pa().stream_connect_upload(u.stream, d.samples.size()) < 0) {
        Pa().stream_set_state_callback(u.stream, nullptr, nullptr);
        Pa().stream_unref(u.stream);
        u.stream = nullptr;
    }
}

void PulseSound::OnUploadState(pa_stream* s, void* upload) {
    auto* u = static_cast<Upload*>(upload);
    const SoundData& d = u->self->m_sounds[u->index];
    switch (Pa().stream_get_state(s)) {
        case PA_STREAM_READY:
            // The data is copied into the stream's queue and sent in pieces by the main loop.
            Pa().stream_write(s, d.samples.data(), d.samples.size(), nullptr, 0, PA_SEEK_RELATIVE);
            Pa().stream_finish_upload(s);
            break;
        case PA_STREAM_TERMINATED:  // the upload is complete
        case PA_STREAM_FAILED:
            u->self->SetReady(u->index, Pa().stream_get_state(s) == PA_STREAM_TERMINATED);
            Pa().stream_set_state_callback(s, nullptr, nullptr);
            Pa().stream_unref(s);  // libpulse holds its own reference while it calls us
            u->stream = nullptr;
            break;
        default:
            break;
    }
}

void PulseSound::SetReady(int index, bool ready) {
    m_ready[index] = ready;
    m_allReady.store(std::all_of(m_ready.begin(), m_ready.end(), [](bool r) { return r; }));
}

void PulseSound::ForgetReady() {
    m_ready = {};
    m_allReady.store(false);
}

void PulseSound::PlayNow(int index) {
    if (!m_context || Pa().context_get_state(m_context) != PA_CONTEXT_READY || !m_ready[index])
        return;  // no server, or not uploaded yet: skipped
    if (m_unanswered) {
        // The sound started last cannot be cut before the server has named its stream: the
        // new one waits for that answer (well under a millisecond as a rule), so that two
        // sounds never play at once. Only the newest one waits.
        m_next = index;
        return;
    }
    CutCurrent();
    pa_operation* op = Pa().context_play_sample_with_proplist(m_context, SampleName(index), nullptr,
                                                              PA_VOLUME_INVALID, m_playProps,
                                                              &PulseSound::OnPlaying, this);
    if (op) {
        m_unanswered = true;
        Pa().operation_unref(op);
    }
}

void PulseSound::OnPlaying(pa_context* c, std::uint32_t index, void* self) {
    auto* p = static_cast<PulseSound*>(self);
    p->m_unanswered = false;
    if (index != PA_INVALID_INDEX) {  // invalid: the server could not play it (no device, say)
        if (p->m_exiting) {
            if (pa_operation* op = Pa().context_kill_sink_input(c, index, nullptr, nullptr))
                p->m_exitCuts.push_back(op);
        } else {
            p->m_current = index;
        }
    }
    if (p->m_next >= 0 && !p->m_exiting) {
        const int next = std::exchange(p->m_next, -1);
        p->PlayNow(next);
    }
}

void PulseSound::OnSinkInputEvent(pa_context*, pa_subscription_event_type_t t, std::uint32_t index,
                                  void* self) {
    auto* p = static_cast<PulseSound*>(self);
    if ((t & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE &&
        index == p->m_current)
        p->m_current = PA_INVALID_INDEX;  // it ended by itself
}

void PulseSound::CutCurrent() {
    if (m_current == PA_INVALID_INDEX)
        return;
    if (pa_operation* op = Pa().context_kill_sink_input(m_context, m_current, nullptr, nullptr))
        Pa().operation_unref(op);
    m_current = PA_INVALID_INDEX;
}

// The server would play a sound to its end after the game has gone; it is cut instead. The
// cut (and the cut of a sound whose stream is not known yet) is waited for, within a bound.
void PulseSound::CutAtExit() {
    if (!m_context || Pa().context_get_state(m_context) != PA_CONTEXT_READY)
        return;
    m_exiting = true;
    if (m_current != PA_INVALID_INDEX)
        if (pa_operation* op = Pa().context_kill_sink_input(m_context, m_current, nullptr, nullptr))
            m_exitCuts.push_back(op);
    m_current = PA_INVALID_INDEX;
    bool late = false;
    pa_time_event* timer = Pa().context_rttime_new(
        m_context, Pa().rtclock_now() + kExitBoundUsec,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* flag) {
            *static_cast<bool*>(flag) = true;
        },
        &late);
    auto pending = [&] {
        for (pa_operation* op : m_exitCuts)
            if (Pa().operation_get_state(op) == PA_OPERATION_RUNNING)
                return true;
        return m_unanswered;
    };
    while (timer && !late && pending() && Pa().context_get_state(m_context) == PA_CONTEXT_READY)
        if (Pa().mainloop_iterate(m_loop, 1, nullptr) < 0)
            break;
    for (pa_operation* op : m_exitCuts)
        Pa().operation_unref(op);
    m_exitCuts.clear();
    if (timer)
        m_api->time_free(timer);
}

}  // namespace

const char* PulseSampleName(SoundId id) {
    return res::Sounds(nullptr)[static_cast<int>(id)].sample;
}

std::unique_ptr<ISound> CreatePulseSound(std::array<SoundData, kSoundCount> sounds,
                                         std::string applicationName, PulseLines lines) {
    return std::make_unique<PulseSound>(std::move(sounds), std::move(applicationName),
                                        std::move(lines));
}

}  // namespace platform
