// The one function that reads the session for the accessible board.
#include "a11y/AccessibleState.h"

#include <algorithm>

#include "view/GameSession.h"

// Searches for moves once and takes both the count and the hint flags from that result, so they
// agree.
BoardState ReadBoard(const CGameSession& session) {
    BoardState s;
    const CPuzzle& board = session.board();
    const CMoves moves = board.FindMoves();
    s.moves = moves.count;
    // The clamp keeps the loops inside the fixed arrays. Cells past the board's edge keep their
    // initial 0, so SameBoard can compare whole arrays.
    s.cols = std::clamp<int>(board.Cols(), 0, BoardState::kMaxEdge);
    s.rows = std::clamp<int>(board.Rows(), 0, BoardState::kMaxEdge);
    for (int y = 0; y < s.rows; ++y)
        for (int x = 0; x < s.cols; ++x) {
            s.kind[y][x] = static_cast<std::int16_t>(board.Cell(x, y));
            s.hinted[y][x] = moves.IsHinted(x, y) == 1;
        }
    s.hintsShown = board.HideHints() != 1;
    s.selX = board.SelX();
    s.selY = board.SelY();
    // A selection partly or wholly off the board becomes -1 in both coordinates, so later code
    // needn't check its upper bounds.
    if (s.selX < 0 || s.selY < 0 || s.selX >= s.cols || s.selY >= s.rows)
        s.selX = s.selY = -1;
    if (const std::optional<render::Cell> cursor = session.cursor()) {
        // A cursor past the edge is pulled in: x 11 on 9 columns becomes 8.
        s.cursorX = std::min(cursor->x, s.cols - 1);
        s.cursorY = std::min(cursor->y, s.rows - 1);
    }
    s.tile = session.tileSize();
    s.score = board.Score();
    s.tournament = board.IsTournament();
    s.level = board.Level();
    s.levelTarget = board.LevelTarget();
    s.progress = board.Progress();
    s.gameType = session.settings().GameType();
    s.tileset = session.settings().Tileset();
    s.soundOn = session.settings().SoundOff() == 0;
    s.busy = session.turns().IsBusy();
    return s;
}
