// The frame bench's only use of the game's engine.
#include "bench/frames/CascadeBoard.h"

#include "bench/turn/LongestMove.h"
#include "engine/Puzzle.h"
#include "engine/Random.h"
#include "engine/Ranges.h"
#include "savedgame/SavedGame.h"

namespace frames {

namespace {

std::time_t g_now = 0;
std::time_t Now() {
    return g_now;
}

}  // namespace

std::optional<CascadeBoard> MakeCascadeBoard(unsigned boardSeed, const BoardSettings& settings,
                                             std::time_t firstSecond, int seconds) {
    // The engine takes its seeds from the clock; here the clock shows what the bench asks.
    engine::SetClock(&Now);
    g_now = static_cast<std::time_t>(boardSeed);
    const auto edge = static_cast<short>(engine::EdgeOfSize(settings.sizeIndex));
    CPuzzle board;
    board.SetTileset(settings.tileset);
    board.NewBoard(edge, edge, static_cast<short>(settings.difficulty), 1, 0);
    const bench::Move move = bench::LongestMove(board);

    CascadeBoard out;
    engine::SavedGameBytes bytes;
    const engine::SavedGameSettings saved{0, settings.sizeIndex, settings.difficulty,
                                          settings.tileset};
    if (move.fromX >= 0 && engine::EncodeSavedGame(board, saved, bytes)) {
        out.savedGame.assign(bytes.bytes.begin(), bytes.bytes.begin() + bytes.size);
        out.from = {move.fromX, move.fromY};
        out.to = {move.toX, move.toY};
        out.firstSecond = firstSecond;
        for (int i = 0; i < seconds; ++i) {
            g_now = firstSecond + i;
            CPuzzle turn = board;
            turn.Select(move.fromX, move.fromY);
            int frames = 1;
            const TurnEnd end = turn.PlayClick(
                move.toX, move.toY, 0, 1, [] {}, [&](SettleStep) { ++frames; });
            out.frames.push_back(end == TurnEnd::Continue ? frames : 0);
        }
    }
    engine::SetClock(nullptr);
    if (out.savedGame.empty())
        return std::nullopt;
    return out;
}

}  // namespace frames
