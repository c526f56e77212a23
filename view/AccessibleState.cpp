// The one function that reads the session for the accessible board.
#include "view/AccessibleState.h"

#include <algorithm>

#include "view/GameSession.h"

BoardState ReadBoard(const CGameSession& session) {
    BoardState s;
    // The moves and the hint list of the board as it stands, counted on a copy: the session's
    // own list is the one of the board last drawn.
    CPuzzle board = session.m_puzzle;
    s.moves = board.CountMoves();
    s.cols = std::clamp<int>(board.m_nCols, 0, BoardState::kMaxEdge);
    s.rows = std::clamp<int>(board.m_nRows, 0, BoardState::kMaxEdge);
    for (int y = 0; y < s.rows; ++y)
        for (int x = 0; x < s.cols; ++x) {
            s.kind[y][x] = board.m_grid[x][y];
            s.hinted[y][x] = board.IsHinted(x, y) == 1;
        }
    s.hintsShown = board.m_nHideHints != 1;
    s.selX = board.m_nSelX;
    s.selY = board.m_nSelY;
    if (s.selX < 0 || s.selY < 0 || s.selX >= s.cols || s.selY >= s.rows)
        s.selX = s.selY = -1;
    s.cursorX = session.CursorX();
    s.cursorY = session.CursorY();
    if (s.cursorX >= 0 && s.cursorY >= 0) {
        s.cursorX = std::min(s.cursorX, s.cols - 1);
        s.cursorY = std::min(s.cursorY, s.rows - 1);
    } else {
        s.cursorX = s.cursorY = -1;
    }
    s.tile = board.m_nTileW;
    s.score = board.m_nScore;
    s.tournament = board.m_bTournament != 0;
    s.level = board.m_nLevel;
    s.levelTarget = board.m_nLevelTarget;
    s.progress = board.m_nProgress;
    s.gameType = session.m_nGameType;
    s.tileset = session.m_nTileset;
    s.soundOn = session.m_nSoundOff == 0;
    s.busy = session.IsBusy();
    return s;
}
