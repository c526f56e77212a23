#include "tools/autoplay/AutoPlay.h"

#include <algorithm>
#include <sstream>

namespace autoplay {
namespace {

constexpr int kBoardTop = 105;

int Cell(const CPuzzle::Grid& grid, int x, int y) {
    return grid[x][y];
}

// True when a run of three equal tiles passes through (x, y); written apart from the engine's
// own tests so that it can check them.
bool RunThrough(const CPuzzle::Grid& grid, int cols, int rows, int x, int y) {
    const int k = Cell(grid, x, y);
    if (k < 0)
        return false;
    int left = x;
    while (left > 0 && Cell(grid, left - 1, y) == k)
        --left;
    int right = x;
    while (right + 1 < cols && Cell(grid, right + 1, y) == k)
        ++right;
    if (right - left >= 2)
        return true;
    int top = y;
    while (top > 0 && Cell(grid, x, top - 1) == k)
        --top;
    int bottom = y;
    while (bottom + 1 < rows && Cell(grid, x, bottom + 1) == k)
        ++bottom;
    return bottom - top >= 2;
}

bool IsMove(const CPuzzle& board, int x1, int y1, int x2, int y2) {
    CPuzzle::Grid grid;
    std::copy(&board.m_grid[0][0], &board.m_grid[0][0] + CPuzzle::kMaxCells * CPuzzle::kMaxCells,
              &grid[0][0]);
    std::swap(grid[x1][y1], grid[x2][y2]);
    return RunThrough(grid, board.m_nCols, board.m_nRows, x1, y1) ||
           RunThrough(grid, board.m_nCols, board.m_nRows, x2, y2);
}

constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

bool OnBoard(const CPuzzle& board, int x, int y) {
    return x >= 0 && y >= 0 && x < board.m_nCols && y < board.m_nRows;
}

// Makes the two clicks of a move on a copy and returns what its first clearing scores, or -1
// when the board refused the swap.
int ScoreAtOnce(const CPuzzle& board, const Move& m) {
    CPuzzle copy = board;
    copy.m_nSelX = copy.m_nSelY = -1;
    copy.ClickAt(CellPixelX(copy, m.x1), CellPixelY(copy, m.y1));
    copy.ClickAt(CellPixelX(copy, m.x2), CellPixelY(copy, m.y2));
    if (copy.m_nSelX != -1)
        return -1;
    const int before = copy.m_nScore;
    copy.ClearRuns();
    return copy.m_nScore - before;
}

std::string Fail(const CPuzzle& board, const std::string& what) {
    return what + "\n" + DescribeBoard(board);
}

}  // namespace

int CellPixelX(const CPuzzle& board, int x) {
    return 2 * board.m_nTileW + x * board.m_nTileW + board.m_nTileW / 2;
}

int CellPixelY(const CPuzzle& board, int y) {
    return kBoardTop + y * board.m_nTileH + board.m_nTileH / 2;
}

Move ChooseMove(const CPuzzle& board, Strategy strategy) {
    if (strategy == Strategy::First) {
        CPuzzle search = board;
        if (search.CountMoves() == 0 || search.m_nHints == 0)
            return {};
        const int hx = search.m_hints[0].x;
        const int hy = search.m_hints[0].y;
        for (const auto& s : kSteps) {
            const Move m{hx, hy, hx + s[0], hy + s[1]};
            if (OnBoard(board, m.x2, m.y2) && ScoreAtOnce(board, m) >= 0)
                return m;
        }
        return {};
    }
    Move best;
    int bestScore = -1;
    for (int x = 0; x < board.m_nCols; ++x) {
        for (int y = 0; y < board.m_nRows; ++y) {
            for (int d = 0; d < 3; d += 2) {  // right and down: every pair once
                const Move m{x, y, x + kSteps[d][0], y + kSteps[d][1]};
                if (!OnBoard(board, m.x2, m.y2))
                    continue;
                const int score = ScoreAtOnce(board, m);
                if (score > bestScore) {
                    bestScore = score;
                    best = m;
                }
            }
        }
    }
    return best;
}

std::string CheckSettled(CPuzzle& board, bool expectMove) {
    const int cols = board.m_nCols;
    const int rows = board.m_nRows;
    if (cols < 7 || cols > CPuzzle::kMaxCells || rows < 7 || rows > CPuzzle::kMaxCells) {
        return Fail(board, "board size out of range");
    }
    if (board.m_nKinds < 1 || board.m_nKinds > CPuzzle::kMaxKinds) {
        return Fail(board, "kinds out of range: " + std::to_string(board.m_nKinds));
    }
    for (int x = 0; x < cols; ++x) {
        for (int y = 0; y < rows; ++y) {
            const int k = board.m_grid[x][y];
            if (k < 0) {
                return Fail(board, "empty cell at " + std::to_string(x) + "," + std::to_string(y));
            }
            if (k >= board.m_nKinds) {
                return Fail(board,
                            "unknown kind at " + std::to_string(x) + "," + std::to_string(y));
            }
            if (RunThrough(board.m_grid, cols, rows, x, y)) {
                return Fail(board, "run left at " + std::to_string(x) + "," + std::to_string(y));
            }
        }
    }
    if (board.m_nSelX != -1 || board.m_nSelY != -1) {
        return Fail(board, "a cell is still selected after the swap");
    }

    int distinct = 0;
    for (int x = 0; x < cols; ++x) {
        for (int y = 0; y < rows; ++y) {
            if (x + 1 < cols && IsMove(board, x, y, x + 1, y))
                ++distinct;
            if (y + 1 < rows && IsMove(board, x, y, x, y + 1))
                ++distinct;
        }
    }
    const int count = board.CountMoves();
    std::ostringstream why;
    if ((count == 0) != (distinct == 0) || count < distinct) {
        why << "moves counted " << count << " but " << distinct << " swaps make a run";
    } else if (board.m_nHints != std::min(count, static_cast<int>(CPuzzle::kMaxHints))) {
        why << "hint list holds " << board.m_nHints << " of " << count << " findings";
    } else if (expectMove && count == 0) {
        why << "the turn went on without a move left";
    } else if (!expectMove && count != 0) {
        why << "the game ended with " << count << " moves left";
    }
    for (int i = 0; why.str().empty() && i < board.m_nHints; ++i) {
        const int hx = board.m_hints[i].x;
        const int hy = board.m_hints[i].y;
        bool movable = false;
        for (const auto& s : kSteps) {
            if (OnBoard(board, hx + s[0], hy + s[1])) {
                movable = movable || IsMove(board, hx, hy, hx + s[0], hy + s[1]);
            }
        }
        if (!movable)
            why << "hinted tile " << hx << "," << hy << " has no move";
    }
    return why.str().empty() ? std::string() : Fail(board, why.str());
}

std::string DescribeBoard(const CPuzzle& board) {
    std::ostringstream out;
    out << board.m_nCols << " x " << board.m_nRows << ", " << board.m_nKinds << " kinds, score "
        << board.m_nScore << ", progress " << board.m_nProgress << ", level " << board.m_nLevel
        << ", selection " << board.m_nSelX << "," << board.m_nSelY << "\n";
    const int cols = std::clamp<int>(board.m_nCols, 0, CPuzzle::kMaxCells);
    const int rows = std::clamp<int>(board.m_nRows, 0, CPuzzle::kMaxCells);
    for (int y = 0; y < rows; ++y) {
        out << "  ";
        for (int x = 0; x < cols; ++x) {
            const int k = board.m_grid[x][y];
            out << (k < 0 ? '.' : k < 26 ? static_cast<char>('a' + k) : '?');
        }
        out << "\n";
    }
    return out.str();
}

GameResult PlayGame(CPuzzle& board, const GameOptions& options) {
    GameResult result;
    const auto edge = static_cast<short>(7 + options.size);
    const int tournament = options.tournament ? 1 : 0;
    board.NewBoard(edge, edge, static_cast<short>(options.difficulty), 0, 0);
    board.SetTournament(tournament);
    if (options.check)
        result.fault = CheckSettled(board, true);

    const auto noClick = [] {};
    const auto noStep = [](SettleStep) {};
    while (result.fault.empty()) {
        if (result.turns >= options.maxTurns) {
            result.stopped = true;
            break;
        }
        const Move m = ChooseMove(board, options.strategy);
        if (!m.valid()) {
            result.fault = Fail(board, "no move found on a board that has one");
            break;
        }
        const int scoreBefore = board.m_nScore;
        const int levelBefore = board.m_nLevel;
        // The selecting click: the board stays as it is and the game goes on.
        TurnEnd end = board.PlayClick(CellPixelX(board, m.x1), CellPixelY(board, m.y1), tournament,
                                      0, noClick, noStep);
        if (options.check &&
            (end != TurnEnd::Continue || board.m_nSelX != m.x1 || board.m_nSelY != m.y1)) {
            result.fault = Fail(board, "the first click of a move did not just select");
            break;
        }
        end = board.PlayClick(CellPixelX(board, m.x2), CellPixelY(board, m.y2), tournament, 0,
                              noClick, noStep);
        ++result.turns;
        if (options.check) {
            if (board.m_nScore < scoreBefore) {
                result.fault = Fail(board, "the score went down");
            } else if (end == TurnEnd::NextLevel &&
                       (board.m_nLevel != levelBefore + 1 || board.m_nProgress != 0)) {
                result.fault = Fail(board, "the next level did not start afresh");
            } else if (end != TurnEnd::NextLevel && board.m_nLevel != levelBefore) {
                result.fault = Fail(board, "the level changed without a level step");
            } else {
                result.fault = CheckSettled(board, end != TurnEnd::GameOver);
            }
        }
        if (end == TurnEnd::GameOver)
            break;
    }
    result.score = board.GetScore();
    result.level = board.GetLevel();
    result.kinds = board.m_nKinds;
    return result;
}

}  // namespace autoplay
