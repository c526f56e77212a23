// The real player against a real sound server: a private PulseAudio with a null sink, whose
// output is recorded and compared with the game's WAVE data. Every sound must start within
// 30 ms of its start call and play whole, or until the next sound cuts it; nothing else may be
// heard, and the 500th sound must sound like the first.
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "platform/PulseSound.h"
#include "platform/Sound.h"
#include "res/ResourceTable.h"
#include "tests/support/PulseRig.h"

using namespace std::chrono_literals;
using platform::SoundId;
using pulserig::Clock;

namespace {

constexpr auto kOnsetBound = 30ms;
// Whatever is louder than this outside the sounds that were asked for is a fault.
constexpr double kSilence = 1e-3;
// How far the recording's timeline may be from the start calls: the sink mixes 5 ms ahead, and
// the matching goes by blocks of 5 ms.
constexpr std::size_t kSlack = 441;

QByteArray ResourceBytes(const char* name) {
    QFile file(QString::fromLatin1(res::SoundPath(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::span<const std::uint8_t> Bytes(const QByteArray& a) {
    return {reinterpret_cast<const std::uint8_t*>(a.constData()),
            static_cast<std::size_t>(a.size())};
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Played {
    SoundId id;
    Clock::time_point at;  // just before the start call
};

// What became of one sound that was started.
struct Heard {
    bool found = false;
    std::size_t onset = 0;     // in the recording
    double latencyMs = 0;      // from the start call to the onset
    std::size_t matched = 0;   // samples that agree with the WAVE data
    std::size_t expected = 0;  // all of it, or nearly up to the start call of the next sound
    double gain = 0;           // recorded level / WAVE level over the matched part
};

struct Analysis {
    std::vector<Heard> heard;
    double strayPeak = 0;  // the loudest sample outside every heard sound
    QString problems;      // one line per fault
    int faultySounds = 0;  // sounds late, not heard, or cut before the next one was asked for
};

QString Describe(const Heard& h, std::size_t i) {
    return QStringLiteral("sound %1: onset %2 ms after its start, %3 of %4 samples as in the file")
        .arg(i)
        .arg(h.latencyMs, 0, 'f', 1)
        .arg(h.matched)
        .arg(h.expected);
}

// With QUORBIX_SOUND_DUMP set to a folder, a recording that fails is written there: the samples
// (s16le, 44100 Hz, mono) and a text file of the arrivals and the start calls, in ms.
void Dump(const pulserig::Recording& rec, const std::vector<Played>& played) {
    const QString dir = qEnvironmentVariable("QUORBIX_SOUND_DUMP");
    if (dir.isEmpty() || rec.arrivals.empty())
        return;
    const QString stem =
        dir + QStringLiteral("/") + QString::number(QDateTime::currentMSecsSinceEpoch());
    QFile raw(stem + QStringLiteral(".raw"));
    if (raw.open(QIODevice::WriteOnly))
        for (float v : rec.samples) {
            const auto s = static_cast<std::int16_t>(std::lround(v * 32768.0f));
            raw.write(reinterpret_cast<const char*>(&s), 2);
        }
    QFile text(stem + QStringLiteral(".txt"));
    if (!text.open(QIODevice::WriteOnly))
        return;
    const auto origin = rec.arrivals.front().second;
    for (const auto& [n, t] : rec.arrivals)
        text.write(
            QStringLiteral("arrival %1 %2\n").arg(n).arg(Ms(t - origin), 0, 'f', 3).toLatin1());
    for (const Played& p : played)
        text.write(QStringLiteral("call %1 %2\n")
                       .arg(static_cast<int>(p.id))
                       .arg(Ms(p.at - origin), 0, 'f', 3)
                       .toLatin1());
}

}  // namespace

class SoundServerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<pulserig::Server> m_server;
    std::unique_ptr<platform::ISound> m_sound;
    std::array<std::vector<float>, platform::kSoundCount> m_refs;

    const std::vector<float>& Ref(SoundId id) const { return m_refs[static_cast<int>(id)]; }

    // Starts the sounds from timers of the event loop, each `gap` ms after the one before, as
    // the game's frames do; or, with `sleeping`, from a thread that sleeps in between and
    // serves no events at all.
    std::vector<Played> PlaySequence(const std::vector<std::pair<int, SoundId>>& steps,
                                     bool sleeping = false) {
        std::vector<Played> played;
        if (sleeping) {
            for (const auto& [gap, id] : steps) {
                std::this_thread::sleep_for(std::chrono::milliseconds(gap));
                played.push_back({id, Clock::now()});
                m_sound->Play(id);
            }
            return played;
        }
        std::size_t next = 0;
        std::function<void()> tick = [&] {
            played.push_back({steps[next].second, Clock::now()});
            m_sound->Play(steps[next].second);
            if (++next < steps.size())
                QTimer::singleShot(steps[next].first, Qt::PreciseTimer, this, tick);
        };
        QTimer::singleShot(steps[0].first, Qt::PreciseTimer, this, tick);
        if (!QTest::qWaitFor([&] { return next == steps.size(); }, 60000))
            qWarning("the sequence did not finish");
        return played;
    }

    // Finds each started sound in the recording and checks it against its WAVE data.
    // Strict, every faulty sound is a problem; otherwise the caller judges Analysis::faultySounds
    // and only sound outside the sounds asked for is a problem.
    Analysis Analyse(const pulserig::Recording& rec, const std::vector<Played>& played,
                     bool strict = true) const {
        Analysis a;
        std::array<std::vector<pulserig::Onset>, platform::kSoundCount> onsets;
        for (const Played& p : played)
            if (onsets[static_cast<int>(p.id)].empty())
                onsets[static_cast<int>(p.id)] = pulserig::FindOnsets(rec.samples, Ref(p.id));
        // Each onset belongs to the last start call before it (the timeline is known to a few
        // milliseconds); a call keeps the first onset it gets.
        a.heard.assign(played.size(), Heard{});
        for (int id = 0; id < platform::kSoundCount; ++id) {
            for (const pulserig::Onset& o : onsets[id]) {
                const auto t = rec.TimeOf(o.index);
                std::size_t owner = played.size();
                for (std::size_t i = 0; i < played.size() && played[i].at - 10ms <= t; ++i)
                    owner = i;
                if (owner == played.size() || static_cast<int>(played[owner].id) != id ||
                    a.heard[owner].found)
                    continue;
                Heard& h = a.heard[owner];
                h.found = true;
                h.onset = o.index;
                h.latencyMs = Ms(t - played[owner].at);
            }
        }
        std::vector<bool> explained(rec.samples.size(), false);
        for (std::size_t i = 0; i < played.size(); ++i) {
            Heard& h = a.heard[i];
            if (!h.found) {
                ++a.faultySounds;
                if (strict) {
                    a.problems += QStringLiteral("sound %1 never started\n").arg(i);
                } else {
                    // Cut before it could be found, what there is of it lies between its start
                    // call and the next sound.
                    const std::size_t from = rec.IndexOf(played[i].at - 10ms);
                    std::size_t to = std::min(rec.samples.size(), from + Ref(played[i].id).size());
                    for (std::size_t j = i + 1; j < played.size(); ++j)
                        if (a.heard[j].found) {
                            to = std::min(to, a.heard[j].onset);
                            break;
                        }
                    for (std::size_t k = from; k < to; ++k)
                        explained[k] = true;
                }
                continue;
            }
            const std::vector<float>& ref = Ref(played[i].id);
            h.matched = pulserig::MatchedLength(rec.samples, h.onset, ref);
            double dot = 0, energy = 0;
            for (std::size_t k = 0; k < h.matched; ++k) {
                dot += static_cast<double>(rec.samples[h.onset + k]) * ref[k];
                energy += static_cast<double>(ref[k]) * ref[k];
            }
            h.gain = energy > 0 ? dot / energy : 0;
            // A sound plays whole, or until the next one is asked for: the server stops it at
            // its next mixing step and starts the next one at the step after, so a few
            // milliseconds of silence may lie between the two. Where it was cut is judged by
            // the time of the next start call and, as that time is known only to a few
            // milliseconds on a loaded machine, also by the next sound's onset.
            std::size_t end = h.onset + ref.size();  // where it may end at the latest
            h.expected = ref.size();
            bool cutInTime = false;
            if (i + 1 < played.size()) {
                const std::size_t asked = rec.IndexOf(played[i + 1].at);
                if (asked < end) {
                    h.expected = asked > h.onset + kSlack ? asked - h.onset - kSlack : 0;
                    cutInTime = h.matched >= h.expected;
                    if (a.heard[i + 1].found) {
                        end = std::min(end, a.heard[i + 1].onset);
                        cutInTime = cutInTime || h.matched + kSlack >= end - h.onset;
                    }
                }
            }
            const bool whole = h.expected == ref.size() ? h.matched == ref.size() : cutInTime;
            if (h.latencyMs > Ms(kOnsetBound) || !whole) {
                ++a.faultySounds;
                if (strict)
                    a.problems += Describe(h, i) + QLatin1Char('\n');
            }
            // The block in which a cut sound ends holds some of it; what follows must be quiet.
            end = std::min({end, h.onset + h.matched + pulserig::kMatchBlock, rec.samples.size()});
            std::fill(explained.begin() + static_cast<std::ptrdiff_t>(h.onset),
                      explained.begin() + static_cast<std::ptrdiff_t>(end), true);
        }
        for (std::size_t k = 0; k < rec.samples.size(); ++k)
            if (!explained[k])
                a.strayPeak = std::max(a.strayPeak, static_cast<double>(std::abs(rec.samples[k])));
        if (a.strayPeak > kSilence)
            a.problems +=
                QStringLiteral("sound outside the sounds asked for, peak %1\n").arg(a.strayPeak);
        if (!a.problems.isEmpty() || a.faultySounds > 0)
            Dump(rec, played);
        return a;
    }

    // Records while the steps are played, until `tail` after the last start (and the end of
    // every sound started).
    std::pair<pulserig::Recording, std::vector<Played>> Record(
        const std::vector<std::pair<int, SoundId>>& steps, bool sleeping = false) {
        pulserig::Recorder recorder(*m_server);
        if (!recorder.Running())
            qFatal("%s", recorder.Error().c_str());
        std::vector<Played> played = PlaySequence(steps, sleeping);
        const auto& last = Ref(played.back().id);
        const auto end = played.back().at + std::chrono::milliseconds(last.size() / 44) + 400ms;
        if (!recorder.WaitUntil(end, 10000))
            qWarning("the recording did not reach the end of the last sound");
        return {recorder.Stop(), std::move(played)};
    }

    // The probe: the player in a process of its own, on the given server (none: no server).
    void StartProbe(QProcess& probe, const pulserig::Server* server, const QString& runtimeDir) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("PULSE_SERVER"));
        if (server)
            env.insert(QStringLiteral("PULSE_SERVER"), QString::fromStdString(server->Address()));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(SOUND_PROBE), {});
        QVERIFY(probe.waitForStarted(5000));
    }

    // Hands commands to the probe now: QProcess would otherwise keep them until events are
    // processed, and the rig's waits process none.
    static bool Tell(QProcess& probe, const char* commands) {
        probe.write(commands);
        return probe.waitForBytesWritten(5000);
    }

    // Waits (at most ten seconds) until the probe has printed `word` on its own line.
    static bool WaitForOutput(QProcess& probe, const QByteArray& word) {
        QByteArray seen;
        QDeadlineTimer deadline(10000);
        while (!seen.split('\n').contains(word)) {
            if (deadline.hasExpired() || !probe.waitForReadyRead(deadline.remainingTime()))
                return false;
            seen += probe.readAllStandardOutput();
        }
        return true;
    }

private slots:
    void initTestCase() {
        for (int i = 0; i < platform::kSoundCount; ++i) {
            m_refs[i] = pulserig::Reference(
                Bytes(ResourceBytes(platform::SoundName(static_cast<platform::SoundId>(i)))));
            QVERIFY2(!m_refs[i].empty(), platform::SoundName(static_cast<platform::SoundId>(i)));
        }
        QCOMPARE(m_refs[0].size(), std::size_t{15096 / 2});  // MOVE: 44100 Hz, 16 bits
        std::string why;
        m_server = pulserig::Server::Start(&why);
        if (!m_server)
            QSKIP(why.c_str());
        m_server->UseForThisProcess();
        m_sound = platform::CreateSystemSound();
        QVERIFY(m_server->WaitForSamples({platform::PulseSampleName(SoundId::Move),
                                          platform::PulseSampleName(SoundId::Best),
                                          platform::PulseSampleName(SoundId::Win)}));
        // The player learns that its uploads are complete a moment after the server shows them.
        QTRY_VERIFY_WITH_TIMEOUT(m_sound->Ready(), 10000);
    }

    void cleanupTestCase() {
        m_sound.reset();
        m_server.reset();
    }

    // The control: the server's own player, through the same sink, is found whole.
    void rigHearsPaplay() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("move.wav"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ResourceBytes("MOVE"));
        file.close();
        pulserig::Recorder recorder(*m_server);
        QVERIFY2(recorder.Running(), recorder.Error().c_str());
        QCOMPARE(m_server->Run({"paplay", path.toStdString()}).status, 0);
        QVERIFY(recorder.WaitUntil(Clock::now() + 200ms));
        const pulserig::Recording rec = recorder.Stop();
        const auto onsets = pulserig::FindOnsets(rec.samples, Ref(SoundId::Move));
        QCOMPARE(onsets.size(), std::size_t{1});
        QCOMPARE(pulserig::MatchedLength(rec.samples, onsets[0].index, Ref(SoundId::Move)),
                 Ref(SoundId::Move).size());
    }

    void heardOnTimeAndWhole_data() {
        QTest::addColumn<QList<int>>("gaps");
        QTest::addColumn<QList<int>>("sounds");
        QTest::addColumn<bool>("sleeping");
        const int move = static_cast<int>(SoundId::Move), best = static_cast<int>(SoundId::Best),
                  win = static_cast<int>(SoundId::Win);
        QTest::newRow("MOVE at the frame pace, each cut by the next")
            << QList<int>{0, 30, 30, 30, 30, 30, 30, 30} << QList<int>(8, move) << false;
        QTest::newRow("MOVE spaced, each whole")
            << QList<int>{0, 250, 250, 250} << QList<int>(4, move) << false;
        // The player needs nothing from the thread that starts the sounds.
        QTest::newRow("MOVE while the caller sleeps and serves no events")
            << QList<int>{0, 200, 30, 200} << QList<int>(4, move) << true;
        // The cut sounds must not come back once the last one ends.
        QTest::newRow("each cuts the one before, nothing resumes")
            << QList<int>{0, 300, 300, 60} << QList<int>{win, best, move, move} << false;
        QTest::newRow("BEST and WIN whole")
            << QList<int>{0, 2450} << QList<int>{best, win} << false;
    }

    void heardOnTimeAndWhole() {
        QFETCH(QList<int>, gaps);
        QFETCH(QList<int>, sounds);
        QFETCH(bool, sleeping);
        std::vector<std::pair<int, SoundId>> steps;
        for (qsizetype i = 0; i < gaps.size(); ++i)
            steps.push_back({gaps[i], static_cast<SoundId>(sounds[i])});
        const auto [rec, played] = Record(steps, sleeping);
        const Analysis a = Analyse(rec, played);
        QVERIFY2(a.problems.isEmpty(), qPrintable(a.problems));
        // The last sound is never cut.
        QCOMPARE(a.heard.back().matched, Ref(played.back().id).size());
    }

    // 500 sounds in a row, faster than any cascade: the last ones start as soon and sound as
    // loud and as long as the first. On a loaded machine a sound may now and then start late
    // through no fault of the player (its thread, or the server's, waits for a processor), and
    // at this pace a late one may then be cut short or not heard at all; so here 99 in 100
    // must be right, while the scripted sequences above hold every sound to it.
    void fiveHundredInARow() {
        std::vector<std::pair<int, SoundId>> steps;
        for (int i = 0; i < 500; ++i)
            steps.push_back({i == 0 ? 0 : (i <= 5 || i >= 495) ? 200 : 20, SoundId::Move});
        const auto [rec, played] = Record(steps);
        const Analysis a = Analyse(rec, played, false);
        QVERIFY2(a.problems.isEmpty(), qPrintable(a.problems));
        std::vector<double> latencies;
        for (const Heard& h : a.heard)
            if (h.found)
                latencies.push_back(h.latencyMs);
        std::sort(latencies.begin(), latencies.end());
        QVERIFY(!latencies.empty());
        qInfo(
            "onset after the start call over 500 sounds: min %.1f, median %.1f, max %.1f ms; "
            "%d sounds late, cut short or not heard",
            latencies.front(), latencies[latencies.size() / 2], latencies.back(), a.faultySounds);
        QVERIFY(a.faultySounds <= 5);
        for (std::size_t i : {0u, 1u, 2u, 3u, 4u, 495u, 496u, 497u, 498u, 499u}) {
            QVERIFY2(a.heard[i].found && a.heard[i].matched == Ref(SoundId::Move).size(),
                     qPrintable(Describe(a.heard[i], i)));
            QVERIFY2(
                std::abs(a.heard[i].gain - 1.0) < 0.02,
                qPrintable(
                    QStringLiteral("sound %1 at %2 of its level").arg(i).arg(a.heard[i].gain)));
        }
    }

    void switchedOffIsSilent() {
        pulserig::Recorder recorder(*m_server);
        QVERIFY2(recorder.Running(), recorder.Error().c_str());
        m_sound->setEnabled(false);
        m_sound->Play(SoundId::Win);
        m_sound->Play(SoundId::Best);
        m_sound->Play(SoundId::Move);
        m_sound->setEnabled(true);
        QVERIFY(recorder.WaitUntil(Clock::now() + 300ms));
        const pulserig::Recording rec = recorder.Stop();
        QCOMPARE(pulserig::Peak(rec.samples, 0, rec.samples.size()), 0.0);
    }

    // Without a server the player makes no sound, prints nothing, and lets the process end.
    void withoutServerQuietAndQuick() {
        QTemporaryDir runtime;  // an empty runtime folder: no server socket in it
        QProcess probe;
        StartProbe(probe, nullptr, runtime.path());
        probe.write("move best win wait 50 move exit\n");
        probe.closeWriteChannel();
        QVERIFY2(probe.waitForFinished(10000), "the player kept its process from ending");
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(probe.readAllStandardError(), QByteArray());
    }

    // The game goes away in the middle of WIN: the sound stops with it.
    void exitCutsTheSound() {
        QTemporaryDir runtime;
        pulserig::Recorder recorder(*m_server);
        QVERIFY2(recorder.Running(), recorder.Error().c_str());
        QProcess probe;
        StartProbe(probe, m_server.get(), runtime.path());
        QVERIFY(Tell(probe, "ready win wait 500 exit\n"));
        probe.closeWriteChannel();
        QVERIFY(probe.waitForFinished(10000));
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(probe.readAllStandardError(), QByteArray());
        QVERIFY(recorder.WaitUntil(Clock::now() + 500ms));
        const pulserig::Recording rec = recorder.Stop();
        // WIN repeats its first note: the first onset is its start.
        const auto onsets = pulserig::FindOnsets(rec.samples, Ref(SoundId::Win));
        QVERIFY(!onsets.empty());
        const std::size_t played =
            pulserig::MatchedLength(rec.samples, onsets[0].index, Ref(SoundId::Win));
        // About 500 ms play before the exit cuts it; a busy machine may take longer to end the
        // process, but never the sound's whole four seconds.
        QVERIFY2(played > 400 * 44 && played < Ref(SoundId::Win).size() / 2,
                 qPrintable(QStringLiteral("%1 ms of WIN").arg(played / 44.1)));
        QVERIFY(pulserig::Peak(rec.samples, onsets[0].index + played + pulserig::kMatchBlock,
                               rec.samples.size()) < kSilence);
    }

    // The server dies while a sound plays: the player goes on silently, finds the server again
    // when it is back, uploads the sounds anew and plays them; and it ends cleanly.
    void serverLostAndBack() {
        std::string why;
        auto other = pulserig::Server::Start(&why);
        QVERIFY2(other, why.c_str());
        QTemporaryDir runtime;
        QProcess probe;
        StartProbe(probe, other.get(), runtime.path());
        QVERIFY(Tell(probe, "ready win\n"));
        // Killed once WIN plays: the server shows the sound as a stream of its sink.
        QTRY_VERIFY_WITH_TIMEOUT(
            !other->Run({"pactl", "list", "short", "sink-inputs"}).output.empty(), 10000);
        other->Kill();
        // Sounds asked for while there is no server are skipped, not played once it is back.
        QVERIFY(Tell(probe, "move best mark\n"));
        QVERIFY2(WaitForOutput(probe, "mark"), "the probe did not take its commands");
        QVERIFY2(other->Restart(&why), why.c_str());
        QVERIFY(other->Samples().empty());
        QVERIFY2(other->WaitForSamples({platform::PulseSampleName(SoundId::Move),
                                        platform::PulseSampleName(SoundId::Best),
                                        platform::PulseSampleName(SoundId::Win)},
                                       10000),
                 "the player did not come back to the server");
        pulserig::Recorder recorder(*other);
        QVERIFY2(recorder.Running(), recorder.Error().c_str());
        QVERIFY(Tell(probe, "ready move wait 400 exit\n"));
        probe.closeWriteChannel();
        QVERIFY2(probe.waitForFinished(10000), "the player kept its process from ending");
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(probe.readAllStandardError(), QByteArray());
        const pulserig::Recording rec = recorder.Stop();
        const auto onsets = pulserig::FindOnsets(rec.samples, Ref(SoundId::Move));
        QCOMPARE(onsets.size(), std::size_t{1});
        QCOMPARE(pulserig::MatchedLength(rec.samples, onsets[0].index, Ref(SoundId::Move)),
                 Ref(SoundId::Move).size());
    }
};

QTEST_GUILESS_MAIN(SoundServerTest)
#include "SoundServerTest.moc"
