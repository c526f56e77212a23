// How late the frames of a cascade reach the screen against their due times, with the real frame
// time: a 12 x 12 board, turns of 15 frames or more played by the event loop, once with the GUI
// thread otherwise idle and once with a stream of pointer moves arriving meanwhile. Prints the
// median and the worst lateness of each. Run by hand: build/bench/turn/bench_frame_lateness.
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "bench/turn/LongestMove.h"
#include "platform/Sound.h"
#include "platform/Timings.h"
#include "render/Layout.h"
#include "settings/SettingsStore.h"
#include "tests/support/doubles/MemorySettingsStore.h"
#include "view/Commands.h"
#include "view/MyQuorbixView.h"
#include "view/SessionLinks.h"

namespace {

std::time_t g_clock = 1700000000;
std::time_t Clock() {
    return g_clock;
}

class NoSound : public platform::ISound {
protected:
    void Start(platform::SoundId) override {}
};

struct Turn {
    CPuzzle start;  // the first cell of the move selected
    int px = 0, py = 0;
    int frames = 0;
    std::time_t clock = 0;  // what the clock shows at the click: it seeds the refill
};

// Boards of the stored size (new games, as the New command makes them) whose longest move
// makes a cascade of at least `minFrames` frames.
std::vector<Turn> FindTurns(CGameSession& session, int count, int minFrames) {
    std::vector<Turn> turns;
    for (int attempt = 0; attempt < 2000 && static_cast<int>(turns.size()) < count; ++attempt) {
        g_clock = 1700000000 + attempt;
        session.Handle(cmd::Command::New);
        const CPuzzle& board = session.board();
        const bench::Move move = bench::LongestMove(board, static_cast<unsigned>(g_clock));
        if (move.fromX < 0)
            continue;
        Turn turn;
        turn.clock = g_clock;
        turn.start = board;
        turn.start.Select(move.fromX, move.fromY);
        const int t = session.tileSize();
        turn.px = render::CellLeft(move.toX, t) + t / 2;
        turn.py = render::CellTop(move.toY, t) + t / 2;
        CPuzzle probe = turn.start;
        turn.frames = 1;
        probe.PlayClick(
            move.toX, move.toY, static_cast<unsigned>(turn.clock), [] {},
            [&](SettleStep) { ++turn.frames; });
        if (turn.frames >= minFrames)
            turns.push_back(turn);
    }
    return turns;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1));
    return v[i];
}

// Plays every turn and returns each frame's lateness in milliseconds (frame 1 is due with the
// click's frame, frame k at k - 1 frame times after it).
std::vector<double> Play(CMyQuorbixView& view, const std::vector<Turn>& turns) {
    CGameSession& session = view.session();
    std::vector<double> late;
    QElapsedTimer clock;
    QObject::connect(&session, &CGameSession::framePresented, &view, [&](int index) {
        if (index == 0) {
            clock.start();
            return;
        }
        const double due = (index - 1) * static_cast<double>(session.turns().FrameHoldMs());
        late.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6 - due);
    });
    for (const Turn& turn : turns) {
        session.LoadBoard(turn.start);
        g_clock = turn.clock;
        session.Handle(input::Press{turn.px, turn.py});
        while (session.turns().IsBusy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QObject::disconnect(&session, &CGameSession::framePresented, &view, nullptr);
    return late;
}

void Report(const char* what, const std::vector<double>& late) {
    std::printf("%-34s frames %5zu  median %6.3f ms  p99 %6.3f ms  worst %6.3f ms\n", what,
                late.size(), Percentile(late, 0.5), Percentile(late, 0.99),
                late.empty() ? 0.0 : *std::max_element(late.begin(), late.end()));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    settings::MemorySettingsStore store;
    store.write(settings::kSize, "5");  // 12 x 12
    store.write(settings::kDifficulty, "1");
    NoSound sound;
    ViewServices services;
    services.store = &store;
    services.sound = &sound;
    services.screenHeight = [] { return 1080; };
    services.frameHoldMs = timing::kFrameHoldMs;
    services.clock = &Clock;
    CMyQuorbixView view(services);
    ConnectSession(view.session(), view, services);
    view.OnCreate();
    view.show();
    QCoreApplication::processEvents();

    const std::vector<Turn> turns = FindTurns(view.session(), 12, 15);
    int frames = 0;
    for (const Turn& t : turns)
        frames += t.frames;
    std::printf("%zu turns of %d frames in all, frame time %d ms\n", turns.size(), frames,
                view.session().turns().FrameHoldMs());

    Report("idle GUI thread", Play(view, turns));

    // A pointer moving over the board the whole time: a move event every millisecond.
    QTimer mover;
    int step = 0;
    QObject::connect(&mover, &QTimer::timeout, &view, [&] {
        ++step;
        const QPointF at(20 + step % 400, 120 + step % 300);  // below the toolbar
        QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &move);
    });
    mover.start(1);
    Report("with pointer moves every 1 ms", Play(view, turns));
    mover.stop();
    return 0;
}
