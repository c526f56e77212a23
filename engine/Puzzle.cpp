// The board model: new boards, clearing, falling, refill, selection, swaps and the move search.
#include "engine/Puzzle.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

constexpr std::int16_t kEmpty = -1;

// Board edges as the loops use them: whatever a field holds, never outside the cell storage.
int Edge(std::int16_t n) {
    return std::clamp<int>(n, 0, CPuzzle::kMaxCells);
}

// Adds points to a score or progress value, stopping at the largest value instead of wrapping.
std::int32_t AddSaturated(std::int32_t value, std::int64_t points) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + points;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace

// The construction defaults are those of an empty State: written once, there.
CPuzzle::CPuzzle() {
    SetState(State{});
}

// --- Reading the board -------------------------------------------------------------------------

int CPuzzle::Cell(int x, int y) const {
    if (x < 0 || x >= Edge(m_nCols) || y < 0 || y >= Edge(m_nRows)) {
        return kEmpty;
    }
    return m_grid[x][y];
}

CPuzzle::State CPuzzle::GetState() const {
    return {.kinds = m_nKinds,
            .kindsAdded = m_nKindsAdded,
            .difficulty = m_eDifficulty,
            .score = m_nScore,
            .progress = m_nProgress,
            .level = m_nLevel,
            .levelTarget = m_nLevelTarget,
            .tournament = m_bTournament,
            .hideHints = m_nHideHints,
            .tileset = m_nTileset,
            .selX = m_nSelX,
            .selY = m_nSelY,
            .cols = m_nCols,
            .rows = m_nRows,
            .grid = m_grid};
}

void CPuzzle::SetState(const State& s) {
    m_nCols = static_cast<std::int16_t>(std::clamp(s.cols, 0, kMaxCells));
    m_nRows = static_cast<std::int16_t>(std::clamp(s.rows, 0, kMaxCells));
    // A value that is no difficulty would break the scoring: it is taken as the nearest one.
    m_eDifficulty = static_cast<engine::Difficulty>(
        std::clamp(engine::Key(s.difficulty), engine::Key(engine::Difficulty::Easy),
                   engine::Key(engine::Difficulty::Hard)));
    m_nKinds = static_cast<std::int16_t>(std::clamp(s.kinds, 0, kMaxKinds));
    m_nKindsAdded = s.kindsAdded;
    m_nScore = s.score;
    m_nProgress = s.progress;
    m_nLevel = s.level;
    m_nLevelTarget = s.levelTarget;
    m_bTournament = s.tournament;
    m_nHideHints = static_cast<std::int16_t>(s.hideHints);
    SetTileset(s.tileset);
    m_grid = s.grid;
    m_nSelX = m_nSelY = -1;
    Select(s.selX, s.selY);
}

// --- New boards and settings -----------------------------------------------------------------

void CPuzzle::NewBoard(short cols, short rows, engine::Difficulty difficulty, short hideHints,
                       int level, unsigned seed) {
    // Keep the board inside its storage and big enough to hold a move and at least four kinds.
    // A negative level counts as the first level (fewer kinds could make a board that never
    // settles).
    const auto nCols =
        static_cast<std::int16_t>(std::clamp<int>(cols, engine::kSmallestEdge, kMaxCells));
    const auto nRows =
        static_cast<std::int16_t>(std::clamp<int>(rows, engine::kSmallestEdge, kMaxCells));
    const int nLevel = std::max(level, 0);
    const int nKinds = engine::KindsOfNewBoard(nCols, difficulty, nLevel);

    // Seed once for all attempts: an attempt without a move goes on with the next numbers, so a
    // second attempt with the same seed does not deal the very same board again.
    m_random.Seed(seed);

    do {
        m_nHideHints = hideHints;
        m_nLevel = nLevel;
        m_nKindsAdded = 0;
        m_nCols = nCols;
        m_nRows = nRows;
        m_nSelX = m_nSelY = -1;
        m_nKinds = static_cast<std::int16_t>(nKinds);
        m_eDifficulty = difficulty;
        ResetLevelTarget();
        // Settling scores from zero: what the previous board earned must not add kinds here.
        m_nScore = 0;
        m_nProgress = 0;

        // Deal the kinds in turn in reading order, then shuffle by random exchanges.
        for (int y = 0; y < nRows; ++y) {
            for (int x = 0; x < nCols; ++x) {
                m_grid[x][y] = static_cast<std::int16_t>((nCols * y + x) % nKinds);
            }
        }
        for (int i = 0; i < 3 * nCols * nRows; ++i) {
            const int a = m_random.Next() % nCols;
            const int b = m_random.Next() % nRows;
            const int c = m_random.Next() % nCols;
            const int d = m_random.Next() % nRows;
            std::swap(m_grid[a][b], m_grid[c][d]);
        }

        Settle([](SettleStep) {});
        // Kinds that settling earned stay; its points do not count for the player.
        m_nScore = 0;
        m_nProgress = 0;
    } while (CountMoves() == 0);
}

void CPuzzle::Restart(short hideHints, int level, unsigned seed) {
    NewBoard(m_nCols, m_nRows, m_eDifficulty, hideHints, level, seed);
}

void CPuzzle::SetTileset(int n) {
    m_nTileset = engine::IsTileset(n) ? n : 0;
}

void CPuzzle::SetHideHints(short value) {
    m_nHideHints = value;
}

void CPuzzle::SetTournament(bool tournament) {
    m_bTournament = tournament;
}

void CPuzzle::ResetLevelTarget() {
    m_nLevelTarget = engine::LevelTarget(m_eDifficulty);
}

bool CPuzzle::IsLevelComplete() const {
    return m_nProgress > m_nLevelTarget;
}

void CPuzzle::AdvanceLevel(int score) {
    m_nScore = score;
    if (m_nLevel < INT32_MAX) {
        ++m_nLevel;
    }
}

void CPuzzle::StartNextLevel(unsigned seed) {
    const int score = m_nScore;
    const int level = m_nLevel;
    Restart(m_nHideHints, level, seed);
    AdvanceLevel(score);
}

// --- Clearing, falling, refill -----------------------------------------------------------------

bool CPuzzle::ClearRuns() {
    if (m_nSelX != -1 && m_nSelY != -1) {
        return false;
    }
    const int cols = Edge(m_nCols);
    const int rows = Edge(m_nRows);

    // Both passes read the board as it was, so a cell shared by a row run and a column run
    // counts in both.
    const Grid snap = m_grid;
    bool cleared = false;

    for (int y = 0; y < rows; ++y) {
        std::int16_t kind = snap[0][y];
        int length = 1;
        for (int x = 1; x <= cols; ++x) {
            if (x < cols && snap[x][y] == kind && kind != kEmpty) {
                ++length;
                continue;
            }
            if (length > 2) {
                AddRunScore(length);
                for (int i = x - length; i < x; ++i) {
                    m_grid[i][y] = kEmpty;
                }
                cleared = true;
            }
            if (x < cols) {
                kind = snap[x][y];
                length = 1;
            }
        }
    }

    for (int x = 0; x < cols; ++x) {
        std::int16_t kind = snap[x][0];
        int length = 1;
        for (int y = 1; y <= rows; ++y) {
            if (y < rows && snap[x][y] == kind && kind != kEmpty) {
                ++length;
                continue;
            }
            if (length > 2) {
                AddRunScore(length);
                for (int i = y - length; i < y; ++i) {
                    m_grid[x][i] = kEmpty;
                }
                cleared = true;
            }
            if (y < rows) {
                kind = snap[x][y];
                length = 1;
            }
        }
    }
    return cleared;
}

void CPuzzle::AddRunScore(int length) {
    if (length <= 2) {
        return;
    }
    const int perTile = engine::PointsPerTile(m_eDifficulty);
    const std::int64_t points = static_cast<std::int64_t>(length) * perTile;
    m_nScore = AddSaturated(m_nScore, points);
    m_nProgress = AddSaturated(m_nProgress, points);

    // Every kind step of progress on this board brings one more kind into the refill.
    const int kindStep = engine::KindStep(m_eDifficulty);
    if (m_nProgress / kindStep > m_nKindsAdded && m_nKinds < kMaxKinds) {
        ++m_nKinds;
        ++m_nKindsAdded;
    }
}

bool CPuzzle::FallStep() {
    const int cols = Edge(m_nCols);
    const int rows = Edge(m_nRows);
    bool moved = false;
    // Walking each column upwards moves a whole stack above a gap down by exactly one cell.
    for (int x = 0; x < cols; ++x) {
        for (int y = rows - 2; y >= 0; --y) {
            if (m_grid[x][y + 1] == kEmpty && m_grid[x][y] != kEmpty) {
                m_grid[x][y + 1] = m_grid[x][y];
                m_grid[x][y] = kEmpty;
                moved = true;
            }
        }
    }
    return moved;
}

bool CPuzzle::RefillStep() {
    FallStep();
    const int cols = Edge(m_nCols);
    const int kinds = std::clamp<int>(m_nKinds, 1, kMaxKinds);
    bool filled = false;
    if (Edge(m_nRows) == 0) {
        return false;
    }
    for (int x = 0; x < cols; ++x) {
        if (m_grid[x][0] < 0) {
            m_grid[x][0] = static_cast<std::int16_t>(m_random.Next() % kinds);
            filled = true;
        }
    }
    return filled;
}

// --- Selection and swap --------------------------------------------------------------------------

void CPuzzle::ClickAt(int x, int y) {
    if (x < 0 || x >= Edge(m_nCols) || y < 0 || y >= Edge(m_nRows)) {
        return;
    }
    if (m_nSelX == -1 || m_nSelY == -1) {
        m_nSelX = static_cast<std::int16_t>(x);
        m_nSelY = static_cast<std::int16_t>(y);
    } else if (x == m_nSelX && y == m_nSelY) {
        m_nSelX = m_nSelY = -1;
    } else {
        TrySwap(x, y);
    }
}

void CPuzzle::Select(int x, int y) {
    if (x < 0 || x >= Edge(m_nCols) || y < 0 || y >= Edge(m_nRows)) {
        return;
    }
    m_nSelX = static_cast<std::int16_t>(x);
    m_nSelY = static_cast<std::int16_t>(y);
}

void CPuzzle::Deselect() {
    m_nSelX = m_nSelY = -1;
}

void CPuzzle::TrySwap(int x, int y) {
    const int cols = Edge(m_nCols);
    const int rows = Edge(m_nRows);
    const int sx = m_nSelX;
    const int sy = m_nSelY;
    // Both cells must lie on the board; anything else is not a swap and keeps the selection.
    if (x < 0 || x >= cols || y < 0 || y >= rows || sx < 0 || sx >= cols || sy < 0 || sy >= rows) {
        return;
    }
    if (std::abs(x - sx) + std::abs(y - sy) != 1) {
        return;
    }
    // Try the swap on a copy first: a swap that makes no run never shows on the board.
    Grid copy = m_grid;
    std::swap(copy[x][y], copy[sx][sy]);
    if (NoRunAt(x, y, copy) && NoRunAt(sx, sy, copy)) {
        return;
    }
    std::swap(m_grid[x][y], m_grid[sx][sy]);
    m_nSelX = m_nSelY = -1;
}

bool CPuzzle::NoRunAt(int x, int y, const Grid& copy) const {
    const int cols = Edge(m_nCols);
    const int rows = Edge(m_nRows);
    if (x < 0 || x >= cols || y < 0 || y >= rows) {
        return true;  // no run passes through a cell off the board
    }
    const std::int16_t k = copy[x][y];
    if (x > 0 && x + 1 < cols && copy[x - 1][y] == k && copy[x + 1][y] == k)
        return false;
    if (y > 0 && y + 1 < rows && copy[x][y - 1] == k && copy[x][y + 1] == k)
        return false;
    if (x > 1 && copy[x - 2][y] == k && copy[x - 1][y] == k)
        return false;
    if (x + 2 < cols && copy[x + 2][y] == k && copy[x + 1][y] == k)
        return false;
    if (y > 1 && copy[x][y - 2] == k && copy[x][y - 1] == k)
        return false;
    if (y + 2 < rows && copy[x][y + 2] == k && copy[x][y + 1] == k)
        return false;
    return true;
}

// --- Move search and hints -----------------------------------------------------------------------

void CMoves::Note(int x, int y) {
    if (count < SHRT_MAX) {
        ++count;
    }
    if (listed >= 0 && listed < kMaxHints) {
        hints[listed].x = static_cast<std::int16_t>(x);
        hints[listed].y = static_cast<std::int16_t>(y);
        ++listed;
    }
}

bool CMoves::IsHinted(int x, int y) const {
    const int n = std::clamp<int>(listed, 0, kMaxHints);
    for (int i = 0; i < n; ++i) {
        if (hints[i].x == x && hints[i].y == y) {
            return true;
        }
    }
    return false;
}

short CPuzzle::CountMoves() const {
    return FindMoves().count;
}

CMoves CPuzzle::FindMoves() const {
    const int cols = Edge(m_nCols);
    const int rows = Edge(m_nRows);
    CMoves found;
    for (int y = 0; y < rows; ++y) {
        for (int x = 1; x < cols; ++x) {
            const std::int16_t k = m_grid[x][y];
            if (m_grid[x - 1][y] == k) {
                CheckPairAcross(x, y, found);
            }
            if (x > 1 && m_grid[x - 2][y] == k) {
                CheckGapAcross(x, y, found);
            }
        }
    }
    for (int x = 0; x < cols; ++x) {
        for (int y = 1; y < rows; ++y) {
            const std::int16_t k = m_grid[x][y];
            if (m_grid[x][y - 1] == k) {
                CheckPairDown(x, y, found);
            }
            if (y > 1 && m_grid[x][y - 2] == k) {
                CheckGapDown(x, y, found);
            }
        }
    }
    return found;
}

// Each search below looks at the cells from which one tile could move into the open end (or the
// gap) of a pair that ends at (x, y), and lists every such tile of the pair's kind.

void CPuzzle::CheckPairAcross(int x, int y, CMoves& moves) const {
    const int cols = Edge(m_nCols);
    const int rows = Edge(m_nRows);
    if (x < 1 || x >= cols || y < 0 || y >= rows) {
        return;
    }
    const std::int16_t k = m_grid[x][y];
    if (y > 0 && x > 1 && m_grid[x - 2][y - 1] == k)
        moves.Note(x - 2, y - 1);
    if (y > 0 && x + 1 < cols && m_grid[x + 1][y - 1] == k)
        moves.Note(x + 1, y - 1);
    if (y < rows - 1 && x > 1 && m_grid[x - 2][y + 1] == k)
        moves.Note(x - 2, y + 1);
    if (y < rows - 1 && x + 1 < cols && m_grid[x + 1][y + 1] == k) {
        moves.Note(x + 1, y + 1);
    }
    if (x > 2 && m_grid[x - 3][y] == k)
        moves.Note(x - 3, y);
    if (x + 2 < cols && m_grid[x + 2][y] == k)
        moves.Note(x + 2, y);
}

void CPuzzle::CheckPairDown(int x, int y, CMoves& moves) const {
    const int cols = Edge(m_nCols);
    const int rows = Edge(m_nRows);
    if (x < 0 || x >= cols || y < 1 || y >= rows) {
        return;
    }
    const std::int16_t k = m_grid[x][y];
    if (x > 0 && y > 1 && m_grid[x - 1][y - 2] == k)
        moves.Note(x - 1, y - 2);
    if (x > 0 && y + 1 < rows && m_grid[x - 1][y + 1] == k)
        moves.Note(x - 1, y + 1);
    if (x < cols - 1 && y > 1 && m_grid[x + 1][y - 2] == k)
        moves.Note(x + 1, y - 2);
    if (x < cols - 1 && y + 1 < rows && m_grid[x + 1][y + 1] == k) {
        moves.Note(x + 1, y + 1);
    }
    if (y > 2 && m_grid[x][y - 3] == k)
        moves.Note(x, y - 3);
    if (y + 2 < rows && m_grid[x][y + 2] == k)
        moves.Note(x, y + 2);
}

void CPuzzle::CheckGapAcross(int x, int y, CMoves& moves) const {
    const int cols = Edge(m_nCols);
    const int rows = Edge(m_nRows);
    if (x < 2 || x >= cols || y < 0 || y >= rows) {
        return;
    }
    const std::int16_t k = m_grid[x][y];
    if (y > 0 && m_grid[x - 1][y - 1] == k)
        moves.Note(x - 1, y - 1);
    if (y < rows - 1 && m_grid[x - 1][y + 1] == k)
        moves.Note(x - 1, y + 1);
}

void CPuzzle::CheckGapDown(int x, int y, CMoves& moves) const {
    const int cols = Edge(m_nCols);
    const int rows = Edge(m_nRows);
    if (x < 0 || x >= cols || y < 2 || y >= rows) {
        return;
    }
    const std::int16_t k = m_grid[x][y];
    if (x > 0 && m_grid[x - 1][y - 1] == k)
        moves.Note(x - 1, y - 1);
    if (x < cols - 1 && m_grid[x + 1][y - 1] == k)
        moves.Note(x + 1, y - 1);
}
