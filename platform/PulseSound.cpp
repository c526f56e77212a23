// The server mixes and plays the sounds: after the upload, starting one is a single small
// message, so nothing in this process feeds audio and a busy GUI thread delays no sound.
//
// All libpulse calls run on one thread of the player's own, which waits in its main loop. The
// GUI thread only stores the sound it wants in an atomic and wakes that thread through an event
// file descriptor: it never takes a lock and never waits for the server.
#include "platform/PulseSound.h"

#include <pulse/pulseaudio.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

namespace {

const char* const kSampleNames[kSoundCount] = {"quorbix-move", "quorbix-best", "quorbix-win"};

// Without a server, a new connection is tried this often: the server may start later, or come
// back after a restart. A failed attempt on a missing socket costs microseconds.
constexpr pa_usec_t kRetryUsec = 5 * PA_USEC_PER_SEC;
// At exit the sound playing is cut; the server answers within a millisecond, and exit never
// waits longer than this for it.
constexpr pa_usec_t kExitBoundUsec = 100 * PA_USEC_PER_MSEC;

pa_sample_format_t FormatOf(const SoundData& d) {
    return d.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
}

// A retry needs no precision: the wall clock will do.
timeval After(pa_usec_t usec) {
    timeval tv{};
    pa_gettimeofday(&tv);
    pa_timeval_add(&tv, usec);
    return tv;
}

class PulseSound final : public ISound {
public:
    PulseSound(std::array<SoundData, kSoundCount> sounds, std::string applicationName);
    ~PulseSound() override;
    PulseSound(const PulseSound&) = delete;
    PulseSound& operator=(const PulseSound&) = delete;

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
    pa_mainloop* m_loop = nullptr;
    pa_mainloop_api* m_api = nullptr;
    int m_wakeFd = -1;

    // Shared with the GUI thread.
    std::atomic<int> m_request{-1};  // the sound asked for and not yet started, or -1
    std::atomic<bool> m_quit{false};

    // The player's thread alone.
    pa_io_event* m_wakeEvent = nullptr;
    pa_time_event* m_retry = nullptr;
    pa_context* m_context = nullptr;
    pa_proplist* m_playProps = nullptr;
    std::array<Upload, kSoundCount> m_uploads{};
    std::array<bool, kSoundCount> m_ready{};  // in the server's cache since this connection began
    std::uint32_t m_current = PA_INVALID_INDEX;  // the server's stream of the sound playing
    int m_unanswered = 0;                        // plays sent whose stream is not yet known
    bool m_exiting = false;
    std::vector<pa_operation*> m_exitCuts;  // cuts sent at exit, waited for within a bound

    std::thread m_thread;
};

PulseSound::PulseSound(std::array<SoundData, kSoundCount> sounds, std::string applicationName)
    : m_sounds(std::move(sounds)), m_appName(std::move(applicationName)) {
    m_loop = pa_mainloop_new();
    m_wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (!m_loop || m_wakeFd < 0)
        return;  // silent
    m_api = pa_mainloop_get_api(m_loop);
    m_wakeEvent = m_api->io_new(m_api, m_wakeFd, PA_IO_EVENT_INPUT, &PulseSound::OnWake, this);
    m_playProps = pa_proplist_new();
    pa_proplist_sets(m_playProps, PA_PROP_MEDIA_ROLE, "game");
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
    if (m_playProps)
        pa_proplist_free(m_playProps);
    if (m_loop)
        pa_mainloop_free(m_loop);  // also frees the wake and retry events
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
    Connect();
    while (!m_quit.load())
        if (pa_mainloop_iterate(m_loop, 1, nullptr) < 0)
            break;
    CutAtExit();
    Drop();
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
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, m_appName.c_str());
    m_context = pa_context_new_with_proplist(m_api, m_appName.c_str(), props);
    pa_proplist_free(props);
    if (!m_context) {
        ScheduleRetry();
        return;
    }
    pa_context_set_state_callback(m_context, &PulseSound::OnContextState, this);
    // Never start a server of our own: a desktop without one stays silent.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        ScheduleRetry();
}

// Forgets the connection and everything known through it. Never called from one of the
// connection's own callbacks: a failed connection is dropped by the retry timer.
void PulseSound::Drop() {
    for (Upload& u : m_uploads) {
        if (u.stream) {
            pa_stream_set_state_callback(u.stream, nullptr, nullptr);
            pa_stream_disconnect(u.stream);
            pa_stream_unref(u.stream);
            u.stream = nullptr;
        }
    }
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);  // cancels the operations still under way
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    m_ready = {};
    m_current = PA_INVALID_INDEX;
    m_unanswered = 0;
}

void PulseSound::ScheduleRetry() {
    const timeval when = After(kRetryUsec);
    if (m_retry)
        m_api->time_restart(m_retry, &when);
    else
        m_retry = m_api->time_new(m_api, &when, &PulseSound::OnRetry, this);
}

void PulseSound::OnRetry(pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
    auto* p = static_cast<PulseSound*>(self);
    p->Drop();
    p->Connect();
}

void PulseSound::OnContextState(pa_context* c, void* self) {
    auto* p = static_cast<PulseSound*>(self);
    switch (pa_context_get_state(c)) {
        case PA_CONTEXT_READY:
            // The end of a sound is learnt from the server, so that only a sound still playing
            // is ever cut: a server may give a finished stream's number to another program's.
            pa_context_set_subscribe_callback(c, &PulseSound::OnSinkInputEvent, p);
            if (pa_operation* op =
                    pa_context_subscribe(c, PA_SUBSCRIPTION_MASK_SINK_INPUT, nullptr, nullptr))
                pa_operation_unref(op);
            for (int i = 0; i < kSoundCount; ++i)
                p->BeginUpload(i);
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            p->m_ready = {};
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
    pa_sample_spec spec{};
    spec.format = FormatOf(d);
    spec.rate = static_cast<std::uint32_t>(d.sampleRate);
    spec.channels = static_cast<std::uint8_t>(d.channels);
    if (!pa_sample_spec_valid(&spec))
        return;
    Upload& u = m_uploads[index];
    u.self = this;
    u.index = index;
    u.stream = pa_stream_new(m_context, kSampleNames[index], &spec, nullptr);
    if (!u.stream)
        return;
    pa_stream_set_state_callback(u.stream, &PulseSound::OnUploadState, &u);
    if (pa_stream_connect_upload(u.stream, d.samples.size()) < 0) {
        pa_stream_set_state_callback(u.stream, nullptr, nullptr);
        pa_stream_unref(u.stream);
        u.stream = nullptr;
    }
}

void PulseSound::OnUploadState(pa_stream* s, void* upload) {
    auto* u = static_cast<Upload*>(upload);
    const SoundData& d = u->self->m_sounds[u->index];
    switch (pa_stream_get_state(s)) {
        case PA_STREAM_READY:
            // The data is copied into the stream's queue and sent in pieces by the main loop.
            pa_stream_write(s, d.samples.data(), d.samples.size(), nullptr, 0, PA_SEEK_RELATIVE);
            pa_stream_finish_upload(s);
            break;
        case PA_STREAM_TERMINATED:  // the upload is complete
        case PA_STREAM_FAILED:
            u->self->m_ready[u->index] = pa_stream_get_state(s) == PA_STREAM_TERMINATED;
            pa_stream_set_state_callback(s, nullptr, nullptr);
            pa_stream_unref(s);  // libpulse holds its own reference while it calls us
            u->stream = nullptr;
            break;
        default:
            break;
    }
}

void PulseSound::PlayNow(int index) {
    if (!m_context || pa_context_get_state(m_context) != PA_CONTEXT_READY || !m_ready[index])
        return;  // no server, or not uploaded yet: skipped
    CutCurrent();
    pa_operation* op = pa_context_play_sample_with_proplist(m_context, kSampleNames[index], nullptr,
                                                            PA_VOLUME_INVALID, m_playProps,
                                                            &PulseSound::OnPlaying, this);
    if (op) {
        ++m_unanswered;
        pa_operation_unref(op);
    }
}

void PulseSound::OnPlaying(pa_context* c, std::uint32_t index, void* self) {
    auto* p = static_cast<PulseSound*>(self);
    --p->m_unanswered;
    if (index == PA_INVALID_INDEX)
        return;  // the server could not play it (no output device, say)
    if (p->m_unanswered > 0 || p->m_exiting) {
        // A newer sound was asked for before this one's stream was known, or the game is
        // closing: this one is cut now.
        if (pa_operation* op = pa_context_kill_sink_input(c, index, nullptr, nullptr)) {
            if (p->m_exiting)
                p->m_exitCuts.push_back(op);
            else
                pa_operation_unref(op);
        }
        return;
    }
    p->m_current = index;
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
    if (pa_operation* op = pa_context_kill_sink_input(m_context, m_current, nullptr, nullptr))
        pa_operation_unref(op);
    m_current = PA_INVALID_INDEX;
}

// The server would play a sound to its end after the game has gone; it is cut instead. The
// cut (and the cut of a sound whose stream is not known yet) is waited for, within a bound.
void PulseSound::CutAtExit() {
    if (!m_context || pa_context_get_state(m_context) != PA_CONTEXT_READY)
        return;
    m_exiting = true;
    if (m_current != PA_INVALID_INDEX)
        if (pa_operation* op = pa_context_kill_sink_input(m_context, m_current, nullptr, nullptr))
            m_exitCuts.push_back(op);
    m_current = PA_INVALID_INDEX;
    bool late = false;
    pa_time_event* timer = pa_context_rttime_new(
        m_context, pa_rtclock_now() + kExitBoundUsec,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* flag) {
            *static_cast<bool*>(flag) = true;
        },
        &late);
    auto pending = [&] {
        for (pa_operation* op : m_exitCuts)
            if (pa_operation_get_state(op) == PA_OPERATION_RUNNING)
                return true;
        return m_unanswered > 0;
    };
    while (timer && !late && pending() && pa_context_get_state(m_context) == PA_CONTEXT_READY)
        if (pa_mainloop_iterate(m_loop, 1, nullptr) < 0)
            break;
    for (pa_operation* op : m_exitCuts)
        pa_operation_unref(op);
    m_exitCuts.clear();
    if (timer)
        m_api->time_free(timer);
}

}  // namespace

const char* PulseSampleName(SoundId id) {
    return kSampleNames[static_cast<int>(id)];
}

std::unique_ptr<ISound> CreatePulseSound(std::array<SoundData, kSoundCount> sounds,
                                         std::string applicationName) {
    return std::make_unique<PulseSound>(std::move(sounds), std::move(applicationName));
}

}  // namespace platform
