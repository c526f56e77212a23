/*
 * Drives the board engine through whole games and checks it against a count of its own. PlayGame
 * deals a board, then repeats: ChooseMove picks a swap, two PlayClick calls make it, and
 * CheckSettled inspects the result, until the game is over, a fault turns up or the turn limit is
 * reached. CheckSettled finds runs and moves with RunThrough and IsMove, which read the grid
 * themselves, while ChooseMove tries swaps with the engine's own clicks on copies. Faults travel
 * as text, and an empty string means none.
 */
#include "tools/autoplay/AutoPlay.h"

#include <algorithm>
#include <sstream>

namespace autoplay {
namespace {

int Cell(const CPuzzle::Grid& grid, int x, int y) {
    return grid[x][y];
}

// True when a run of three equal tiles passes through (x, y); written apart from the engine's
// own tests so that it can check them.
bool RunThrough(const CPuzzle::Grid& grid, int cols, int rows, int x, int y) {
    const int k = Cell(grid, x, y);
    // Empty cells are negative and equal to each other, so without this test three of them in a
    // row would count as a run.
    if (k < 0)
        return false;
    int left = x;
    while (left > 0 && Cell(grid, left - 1, y) == k)
        --left;
    int right = x;
    while (right + 1 < cols && Cell(grid, right + 1, y) == k)
        ++right;
    // Both ends are inclusive: a run over columns 2, 3 and 4 gives 4 - 2 = 2, which is three
    // tiles.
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

// Swaps the tiles in a copy of the state, so the board itself stays as it is. Looking through the
// two swapped cells is enough on a settled board, since a new run must contain a tile that moved.
// Both cells must lie on the board, as nothing is checked here.
bool IsMove(const CPuzzle& board, int x1, int y1, int x2, int y2) {
    CPuzzle::State state = board.GetState();
    std::swap(state.grid[x1][y1], state.grid[x2][y2]);
    return RunThrough(state.grid, board.Cols(), board.Rows(), x1, y1) ||
           RunThrough(state.grid, board.Cols(), board.Rows(), x2, y2);
}

// The order matters: ChooseMove's greedy search takes entries 0 and 2 as right and down, and its
// hint search tries the neighbours in this order.
constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

bool OnBoard(const CPuzzle& board, int x, int y) {
    return x >= 0 && y >= 0 && x < board.Cols() && y < board.Rows();
}

// Makes the two clicks of a move on a copy and returns what its first clearing scores, or -1
// when the board refused the swap.
int ScoreAtOnce(const CPuzzle& board, const Move& m) {
    CPuzzle copy = board;
    // A selection carried over from the board would turn the first click below into the second
    // click of another move.
    copy.Deselect();
    copy.ClickAt(m.x1, m.y1);
    copy.ClickAt(m.x2, m.y2);
    // An accepted swap leaves nothing selected, so a selection still there after the second click
    // marks a refusal.
    if (copy.HasSelection())
        return -1;
    const int before = copy.Score();
    // One clearing only: what falling tiles might score afterwards is not part of the result. An
    // accepted swap can thus return 0, which callers must keep apart from -1.
    copy.ClearRuns();
    return copy.Score() - before;
}

std::string Fail(const CPuzzle& board, const std::string& what) {
    return what + "\n" + DescribeBoard(board);
}

}  // namespace

Move ChooseMove(const CPuzzle& board, Strategy strategy) {
    // Only the first hint is tried, against its neighbours in the order of kSteps. With no hint,
    // or none of its swaps accepted, the default Move comes back, whose x1 of -1 makes it invalid.
    if (strategy == Strategy::First) {
        const CMoves moves = board.FindMoves();
        if (moves.count == 0 || moves.listed == 0)
            return {};
        const int hx = moves.hints[0].x;
        const int hy = moves.hints[0].y;
        for (const auto& s : kSteps) {
            const Move m{hx, hy, hx + s[0], hy + s[1]};
            if (OnBoard(board, m.x2, m.y2) && ScoreAtOnce(board, m) >= 0)
                return m;
        }
        return {};
    }
    Move best;
    // Starting at -1 keeps refused swaps out but lets a swap scoring 0 win. The strict comparison
    // below keeps the first of equal swaps, going down the columns from the left, so the choice is
    // repeatable.
    int bestScore = -1;
    for (int x = 0; x < board.Cols(); ++x) {
        for (int y = 0; y < board.Rows(); ++y) {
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

std::string CheckSettled(const CPuzzle& board, bool expectMove) {
    const int cols = board.Cols();
    const int rows = board.Rows();
    // Must come before the loops, which index the grid by these sizes.
    if (cols < 7 || cols > CPuzzle::kMaxCells || rows < 7 || rows > CPuzzle::kMaxCells) {
        return Fail(board, "board size out of range");
    }
    if (board.Kinds() < 1 || board.Kinds() > CPuzzle::kMaxKinds) {
        return Fail(board, "kinds out of range: " + std::to_string(board.Kinds()));
    }
    const CPuzzle::State state = board.GetState();
    for (int x = 0; x < cols; ++x) {
        for (int y = 0; y < rows; ++y) {
            const int k = board.Cell(x, y);
            if (k < 0) {
                return Fail(board, "empty cell at " + std::to_string(x) + "," + std::to_string(y));
            }
            if (k >= board.Kinds()) {
                return Fail(board,
                            "unknown kind at " + std::to_string(x) + "," + std::to_string(y));
            }
            if (RunThrough(state.grid, cols, rows, x, y)) {
                return Fail(board, "run left at " + std::to_string(x) + "," + std::to_string(y));
            }
        }
    }
    if (board.SelX() != -1 || board.SelY() != -1) {
        return Fail(board, "a cell is still selected after the swap");
    }

    // Counts each neighbouring pair once by looking right and down only. A 7 x 7 board has 7 * 6 *
    // 2 = 84 such pairs.
    int distinct = 0;
    for (int x = 0; x < cols; ++x) {
        for (int y = 0; y < rows; ++y) {
            if (x + 1 < cols && IsMove(board, x, y, x + 1, y))
                ++distinct;
            if (y + 1 < rows && IsMove(board, x, y, x, y + 1))
                ++distinct;
        }
    }
    const CMoves moves = board.FindMoves();
    const int count = moves.count;
    std::ostringstream why;
    // The engine's count may be higher than the number of distinct swaps but not lower, and both
    // must agree on whether there is a move at all.
    if ((count == 0) != (distinct == 0) || count < distinct) {
        why << "moves counted " << count << " but " << distinct << " swaps make a run";
    } else if (moves.listed != std::min(count, static_cast<int>(CPuzzle::kMaxHints))) {
        why << "hint list holds " << moves.listed << " of " << count << " findings";
    } else if (expectMove && count == 0) {
        why << "the turn went on without a move left";
    } else if (!expectMove && count != 0) {
        why << "the game ended with " << count << " moves left";
    }
    // Skipped when a fault is already noted, and left at the first bad hint, so only one reason is
    // reported.
    for (int i = 0; why.str().empty() && i < moves.listed; ++i) {
        const int hx = moves.hints[i].x;
        const int hy = moves.hints[i].y;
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
    out << board.Cols() << " x " << board.Rows() << ", " << board.Kinds() << " kinds, score "
        << board.Score() << ", progress " << board.Progress() << ", level " << board.Level()
        << ", selection " << board.SelX() << "," << board.SelY() << "\n";
    // Rows form the outer loop so that the text shows the board upright, though the grid is
    // indexed by column first.
    for (int y = 0; y < board.Rows(); ++y) {
        out << "  ";
        for (int x = 0; x < board.Cols(); ++x) {
            const int k = board.Cell(x, y);
            // The cast keeps all branches of type char. Without it the sum would be an int and the
            // cells would print as numbers. Kind 2 shows as C, and kinds from 26 up as a question
            // mark.
            out << (k < 0 ? '.' : k < 26 ? static_cast<char>('A' + k) : '?');
        }
        out << "\n";
    }
    return out.str();
}

GameResult PlayGame(CPuzzle& board, const GameOptions& options, Seeds& seeds) {
    GameResult result;
    const auto edge = static_cast<short>(engine::EdgeOfSize(options.size));
    board.NewBoard(edge, edge, options.difficulty, 0, 0, seeds.Take());
    board.SetTournament(options.tournament);
    if (options.check)
        result.fault = CheckSettled(board, true);

    const auto noClick = [] {};
    const auto noStep = [](SettleStep) {};
    while (result.fault.empty()) {
        // Tested before a move is chosen, so a game that ends by itself on its last allowed turn
        // is not marked as stopped.
        if (result.turns >= options.maxTurns) {
            result.stopped = true;
            break;
        }
        const Move m = ChooseMove(board, options.strategy);
        // Reported even with checks turned off, because the loop could not go on without a move.
        if (!m.valid()) {
            result.fault = Fail(board, "no move found on a board that has one");
            break;
        }
        const int scoreBefore = board.Score();
        const int levelBefore = board.Level();
        // The selecting click: the board stays as it is and the game goes on.
        TurnEnd end = board.PlayClick(m.x1, m.y1, seeds.Take(), noClick, noStep);
        if (options.check &&
            (end != TurnEnd::Continue || board.SelX() != m.x1 || board.SelY() != m.y1)) {
            result.fault = Fail(board, "the first click of a move did not just select");
            break;
        }
        // Every click takes its own seed, so a game uses one for the board and two per turn: 10
        // turns from seed 1 use 1 to 21, and the next game starts at 22.
        end = board.PlayClick(m.x2, m.y2, seeds.Take(), noClick, noStep);
        ++result.turns;
        if (options.check) {
            if (board.Score() < scoreBefore) {
                result.fault = Fail(board, "the score went down");
            } else if (end == TurnEnd::NextLevel &&
                       (board.Level() != levelBefore + 1 || board.Progress() != 0)) {
                result.fault = Fail(board, "the next level did not start afresh");
            } else if (end != TurnEnd::NextLevel && board.Level() != levelBefore) {
                result.fault = Fail(board, "the level changed without a level step");
            } else {
                // Only the end of the game allows a board without moves. After a level step the
                // new board must have one too.
                result.fault = CheckSettled(board, end != TurnEnd::GameOver);
            }
        }
        if (end == TurnEnd::GameOver)
            break;
    }
    // Filled in after a fault as well, so the caller can report how far the game got.
    result.score = board.Score();
    result.level = board.Level();
    result.kinds = board.Kinds();
    return result;
}

}  // namespace autoplay
