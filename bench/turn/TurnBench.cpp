// One turn on a 12 x 12 board, from the click that makes a swap to the settled board: first the
// board's work alone, then the whole turn on the game view, every frame of the cascade drawn
// into the surface and presented (frame holds set to 0, so only the work is measured).
//
// Both start each iteration from the same board and the same clock second, so every iteration
// plays the same cascade; the counters give its frames and the time per frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <ctime>
#include <memory>
#include <string_view>

#include "bench/turn/LongestMove.h"
#include "engine/Puzzle.h"
#include "platform/Bitmaps.h"
#include "platform/Sound.h"
#include "render/Layout.h"
#include "settings/SettingsStore.h"
#include "tests/support/doubles/MemorySettingsStore.h"
#include "view/MyQuorbixView.h"
#include "view/SessionLinks.h"

namespace {

constexpr std::time_t kSecond = 1700000000;
std::time_t FixedClock() {
    return kSecond;
}

// The tile size of a 12 x 12 board on a screen 1080 pixels high.
constexpr int kTile = 40;

class NoSound : public platform::ISound {
public:
    void Start(platform::SoundId) override {}
};

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct Game {
    settings::MemorySettingsStore store;
    NoSound sound;
    std::unique_ptr<CMyQuorbixView> view;
    CPuzzle start;  // the board with the first cell of the move selected
    bench::Move move;
    int px = 0, py = 0;  // the middle of the move's second cell in the view

    Game() {
        store.write(settings::kSize, "5");  // 12 x 12
        store.write(settings::kDifficulty, "1");
        store.write(settings::kSoundOff, "1");
        ViewServices services;
        services.store = &store;
        services.sound = &sound;
        services.screenHeight = [] { return 1080; };
        services.frameHoldMs = 0;
        services.clock = &FixedClock;
        view = std::make_unique<CMyQuorbixView>(services);
        ConnectSession(view->session(), *view, services);
        view->OnCreate();
        view->show();
        QCoreApplication::processEvents();
        move = bench::LongestMove(view->session().board(), kSecond);
        start = view->session().board();
        start.Select(move.fromX, move.fromY);
        px = render::CellLeft(move.toX, kTile) + kTile / 2;
        py = render::CellTop(move.toY, kTile) + kTile / 2;
    }
};

Game& TheGame() {
    static Game game;
    return game;
}

void TurnComputed(benchmark::State& state) {
    Game& game = TheGame();
    int steps = 0;
    for (auto _ : state) {
        CPuzzle board = game.start;
        steps = 0;
        board.PlayClick(
            game.move.toX, game.move.toY, kSecond, [] {}, [&](SettleStep) { ++steps; });
        benchmark::DoNotOptimize(board);
    }
    state.counters["frames"] = steps + 1;
}
BENCHMARK(TurnComputed)->Unit(benchmark::kMicrosecond);

void TurnComputedAndDrawn(benchmark::State& state) {
    Game& game = TheGame();
    const bool pictures = !platform::Bitmaps::Get(166).isNull();
    state.SetLabel(pictures ? "game pictures" : "no pictures built in");
    PaintCounter counter;
    game.view->installEventFilter(&counter);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CGameSession& session = game.view->session();
        session.LoadBoard(game.start);
        counter.paints = 0;
        state.ResumeTiming();
        // With no frame hold the event loop plays the frames back to back.
        session.Handle(input::Press{game.px, game.py});
        while (session.turns().IsBusy())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        frames = counter.paints;
    }
    game.view->removeEventFilter(&counter);
    state.counters["frames"] = frames;
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(frames) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(TurnComputedAndDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
