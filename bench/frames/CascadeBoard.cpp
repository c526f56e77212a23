// The frame bench's only use of the game's engine.
#include "bench/frames/CascadeBoard.h"

#include "bench/turn/LongestMove.h"
#include "engine/Puzzle.h"
#include "engine/Rules.h"
#include "savedgame/SavedGame.h"

namespace frames {

// The move is chosen once; its turn is then replayed for each second, as only the refill's seed
// differs between them.
std::optional<CascadeBoard> MakeCascadeBoard(unsigned boardSeed, const BoardSettings& settings,
                                             std::time_t firstSecond, int seconds) {
    // The game seeds boards and turns with the clock's second; here the seconds are the
    // bench's own.
    const auto edge = static_cast<short>(engine::EdgeOfSize(settings.sizeIndex));
    const engine::Difficulty difficulty =
        engine::DifficultyOfKey(settings.difficulty).value_or(engine::Difficulty::Hard);
    CPuzzle board;
    board.SetTileset(settings.tileset);
    board.NewBoard(edge, edge, difficulty, 1, 0, boardSeed);
    const bench::Move move = bench::LongestMove(board, boardSeed);

    CascadeBoard out;
    engine::SavedGameBytes bytes;
    const engine::SavedGameSettings saved{0, settings.sizeIndex, difficulty, settings.tileset};
    // Encoded before the move is played, so the saved game still has it to make. A negative fromX
    // or a failed encoding leaves savedGame empty, which gives nullopt below.
    if (move.fromX >= 0 && engine::EncodeSavedGame(board, saved, bytes)) {
        out.savedGame.assign(bytes.bytes.begin(), bytes.bytes.begin() + bytes.size);
        out.from = {move.fromX, move.fromY};
        out.to = {move.toX, move.toY};
        out.firstSecond = firstSecond;
        for (int i = 0; i < seconds; ++i) {
            const auto second = static_cast<unsigned>(firstSecond + i);
            // A fresh copy each time, or one second's turn would start from the board the previous
            // one left.
            CPuzzle turn = board;
            turn.Select(move.fromX, move.fromY);
            // Starts at 1 for the click's own frame; 14 settle steps make 15.
            int frames = 1;
            const TurnEnd end = turn.PlayClick(
                move.toX, move.toY, second, [] {}, [&](SettleStep) { ++frames; });
            // The 0 is below any minimum the probe accepts, so it never clicks in that second.
            out.frames.push_back(end == TurnEnd::Continue ? frames : 0);
        }
    }
    if (out.savedGame.empty())
        return std::nullopt;
    return out;
}

}  // namespace frames
