// A cascade played on the game view with the real frame time and the real player on a private
// sound server: the scripted turn of the chain-reaction board (a fixed clock, so the same refill
// every run) clears three times, and each clearing's "MOVE" is heard starting within 30 ms of
// its frame, the first and the last whole, the middle one until the third cuts it.
#include <QFile>
#include <QTest>
#include <chrono>

#include "platform/PulseSound.h"
#include "platform/Sound.h"
#include "platform/Timings.h"
#include "res/ResourceTable.h"
#include "settings/SettingsStore.h"
#include "tests/support/BoardText.h"
#include "tests/support/PulseRig.h"
#include "tests/support/TestSupport.h"
#include "tests/support/doubles/MemorySettingsStore.h"
#include "view/MyQuorbixView.h"
#include "view/SessionLinks.h"

using namespace std::chrono_literals;
using platform::SoundId;
using pulserig::Clock;

namespace {

// Passes every sound on to the real player, noting when it was asked for.
class TimedSound : public platform::ISound {
public:
    explicit TimedSound(platform::ISound& real) : m_real(real) {}
    std::vector<Clock::time_point> starts;

protected:
    void Start(SoundId id) override {
        starts.push_back(Clock::now());
        m_real.Play(id);
    }

private:
    platform::ISound& m_real;
};

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

class CascadeSoundTest : public QObject {
    Q_OBJECT

private slots:
    void cascadeIsHeard() {
        QFile wave(QString::fromLatin1(res::SoundPath("MOVE")));
        QVERIFY(wave.open(QIODevice::ReadOnly));
        const QByteArray bytes = wave.readAll();
        const std::vector<float> move =
            pulserig::Reference({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                 static_cast<std::size_t>(bytes.size())});
        QVERIFY(!move.empty());

        std::string why;
        auto server = pulserig::Server::Start(&why);
        if (!server)
            QSKIP(why.c_str());
        server->UseForThisProcess();
        auto real = platform::CreateSystemSound();
        QVERIFY(server->WaitForSamples({platform::PulseSampleName(SoundId::Move)}));
        // The player hears of its finished uploads a moment later.
        QTRY_VERIFY_WITH_TIMEOUT(real->Ready(), 10000);
        TimedSound sound(*real);

        settings::MemorySettingsStore store;
        store.write(settings::kDifficulty, "1");
        ViewServices services;
        services.store = &store;
        services.sound = &sound;
        services.screenHeight = [] { return 768; };
        services.frameHoldMs = timing::kFrameHoldMs;
        services.clock = &test_support::TestClock;
        CMyQuorbixView view(services);
        ConnectSession(view.session(), view, services);
        view.OnCreate();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        CGameSession& session = view.session();
        CPuzzle board = test_support::FreshBoard(session.board(), test_support::kChainBoard, 6);
        board.Select(1, 6);
        session.LoadBoard(board);
        const QPoint target = test_support::CellCentre(0, 6, session.tileSize());
        const std::time_t clock =
            test_support::FindClock(board, 0, 6, 0, [](const test_support::TurnOutcome& o) {
                return o.clears == 3 && o.end == TurnEnd::Continue;
            });
        QVERIFY(clock != 0);
        test_support::g_clockNow = clock;

        std::vector<Clock::time_point> clearingFrames;
        connect(&session, &CGameSession::framePresented, this, [&](int index) {
            if (index == 1 || index == 8 || index == 11)
                clearingFrames.push_back(Clock::now());
        });
        pulserig::Recorder recorder(*server);
        QVERIFY2(recorder.Running(), recorder.Error().c_str());
        session.Handle(input::Press{target.x(), target.y()});
        QVERIFY(QTest::qWaitFor([&] { return !session.turns().IsBusy(); }, 10000));
        QCOMPARE(sound.starts.size(), std::size_t{3});
        QCOMPARE(clearingFrames.size(), std::size_t{3});
        QVERIFY(recorder.WaitUntil(sound.starts.back() + 400ms));
        const pulserig::Recording rec = recorder.Stop();

        const std::vector<pulserig::Onset> onsets = pulserig::FindOnsets(rec.samples, move);
        QCOMPARE(onsets.size(), std::size_t{3});
        for (std::size_t i = 0; i < 3; ++i) {
            const double late = Ms(rec.TimeOf(onsets[i].index) - clearingFrames[i]);
            qInfo("MOVE %zu: heard %.1f ms after its frame, %zu of %zu samples", i + 1, late,
                  pulserig::MatchedLength(rec.samples, onsets[i].index, move), move.size());
            QVERIFY2(late <= 30.0, qPrintable(QString::number(late)));
        }
        // 7 frames of 30 ms lie between the first two clearings, longer than the sound; only 3
        // between the last two.
        QCOMPARE(pulserig::MatchedLength(rec.samples, onsets[0].index, move), move.size());
        QVERIFY(pulserig::MatchedLength(rec.samples, onsets[1].index, move) >=
                static_cast<std::size_t>(2 * timing::kFrameHoldMs * pulserig::kRate / 1000));
        QCOMPARE(pulserig::MatchedLength(rec.samples, onsets[2].index, move), move.size());
    }
};

QTEST_MAIN(CascadeSoundTest)
#include "CascadeSoundTest.moc"
