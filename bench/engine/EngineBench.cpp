// Engine benchmarks: new boards (with their 99th percentile), the move search, one whole turn
// and whole autoplayer games.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "engine/Puzzle.h"
#include "engine/Rules.h"
#include "tools/autoplay/AutoPlay.h"

namespace {

// Seeds as a clock would give them, one second on at each board or turn, so every new board is
// dealt afresh.
autoplay::Seeds g_seeds{1000};

engine::Difficulty DifficultyArg(std::int64_t key) {
    return engine::DifficultyOfKey(static_cast<int>(key)).value_or(engine::Difficulty::Middle);
}

// Args: board edge, difficulty, level. Reports the mean as usual, plus the 99th percentile and
// the slowest single call in microseconds.
void BM_NewBoard(benchmark::State& state) {
    const auto edge = static_cast<short>(state.range(0));
    const engine::Difficulty difficulty = DifficultyArg(state.range(1));
    const auto level = static_cast<int>(state.range(2));
    CPuzzle board;
    std::vector<double> micros;
    micros.reserve(1 << 20);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        board.NewBoard(edge, edge, difficulty, 0, level, g_seeds.Take());
        const auto stop = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(board);
        if (micros.size() < micros.capacity()) {
            micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["p99_us"] = micros[micros.size() * 99 / 100];
        state.counters["max_us"] = micros.back();
        state.counters["kinds"] = board.Kinds() - board.KindsAdded();
    }
}

void NewBoardArgs(benchmark::internal::Benchmark* b) {
    for (int edge = 7; edge <= 12; ++edge) {
        for (int difficulty = -1; difficulty <= 1; ++difficulty) {
            b->Args({edge, difficulty, 0});
            b->Args({edge, difficulty, 17 - edge - difficulty});  // the first level with 15 kinds
        }
    }
}
BENCHMARK(BM_NewBoard)->Apply(NewBoardArgs)->Unit(benchmark::kMicrosecond);

// Settled boards of one size to search, made once.
std::vector<CPuzzle> MakeBoards(int edge, engine::Difficulty difficulty, int count) {
    std::vector<CPuzzle> boards(static_cast<std::size_t>(count));
    for (CPuzzle& b : boards) {
        b.NewBoard(static_cast<short>(edge), static_cast<short>(edge), difficulty, 0, 0,
                   g_seeds.Take());
    }
    return boards;
}

void BM_CountMoves(benchmark::State& state) {
    std::vector<CPuzzle> boards =
        MakeBoards(static_cast<int>(state.range(0)), engine::Difficulty::Middle, 256);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boards[i].CountMoves());
        i = (i + 1) % boards.size();
    }
}
BENCHMARK(BM_CountMoves)->Arg(7)->Arg(12)->Unit(benchmark::kNanosecond);

// One whole turn on 12 x 12: the selecting click and the swapping click with the whole cascade,
// started each time from a copy of a settled board (the copy, about 1 KB, is timed too).
void BM_Turn(benchmark::State& state) {
    std::vector<CPuzzle> boards = MakeBoards(12, DifficultyArg(state.range(0)), 256);
    std::vector<autoplay::Move> moves;
    for (const CPuzzle& b : boards)
        moves.push_back(autoplay::ChooseMove(b, autoplay::Strategy::First));
    CPuzzle board;
    std::size_t i = 0;
    const auto noClick = [] {};
    const auto noStep = [](SettleStep) {};
    for (auto _ : state) {
        board = boards[i];
        const autoplay::Move& m = moves[i];
        board.PlayClick(m.x1, m.y1, g_seeds.Take(), noClick, noStep);
        benchmark::DoNotOptimize(board.PlayClick(m.x2, m.y2, g_seeds.Take(), noClick, noStep));
        i = (i + 1) % boards.size();
    }
}
BENCHMARK(BM_Turn)->Arg(-1)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Whole games as the autoplayer plays them. Args: board size 0..5, strategy (0 first, 1
// greedy), tournament (0/1), checks after every turn (0/1). Reports games per second.
void BM_AutoplayGame(benchmark::State& state) {
    autoplay::GameOptions options;
    options.size = static_cast<int>(state.range(0));
    options.strategy = state.range(1) != 0 ? autoplay::Strategy::Greedy : autoplay::Strategy::First;
    options.tournament = state.range(2) != 0;
    options.check = state.range(3) != 0;
    CPuzzle board;
    long turns = 0;
    for (auto _ : state) {
        const autoplay::GameResult r = autoplay::PlayGame(board, options, g_seeds);
        turns += r.turns;
        benchmark::DoNotOptimize(r.score);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["turns_per_game"] =
        static_cast<double>(turns) / static_cast<double>(std::max<long>(state.iterations(), 1));
}
BENCHMARK(BM_AutoplayGame)
    ->ArgNames({"size", "greedy", "tournament", "check"})
    ->Args({0, 0, 0, 0})
    ->Args({5, 0, 0, 0})
    ->Args({5, 1, 0, 0})
    ->Args({5, 0, 1, 0})
    ->Args({5, 0, 0, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
