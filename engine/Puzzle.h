// The board model: one square board of up to 15 x 15 cells and everything the game keeps about
// it (selection, score, tournament level and progress, the tileset it is shown in), with the
// generator that deals its tiles.
//
// Plain C++ with the standard library only, in cells: nothing here knows a pixel, a tile size or
// a picture, nor the time: whoever plays the board hands it the seed of a new board or a turn.
// Nothing here allocates; all storage lives inside the object. What the drawing needs from the
// rules (the moves left, the hint cells) comes from the const queries CountMoves and FindMoves,
// so drawing a board never changes it.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Random.h"
#include "engine/Rules.h"

// One step of the settle loop, as reported to a hook.
enum class SettleStep { Clear, Fall, Refill };

// How a turn on the board ended (see CPuzzle::PlayClick).
enum class TurnEnd {
    Continue,   // the board is settled and holds at least one move
    NextLevel,  // a tournament level was completed; the next level's board is in place
    GameOver,   // no move is left: the game has ended
};

struct CHint {
    std::int16_t x;
    std::int16_t y;
};

// The moves a board holds: how many the search counted, and the cells whose tile can be moved to
// make a run (the hint list; the first kMaxHints findings, a cell listed once per finding).
struct CMoves {
    static constexpr int kMaxHints = 80;

    short count = 0;
    short listed = 0;
    CHint hints[kMaxHints] = {};

    // Counts one finding, and lists it while the list has room.
    void Note(int x, int y);
    // Whether cell (x, y) is in the hint list.
    bool IsHinted(int x, int y) const;
};

class CPuzzle {
public:
    static constexpr int kMaxCells = engine::kMaxEdge;  // edge of the cell storage
    static constexpr int kMaxKinds = engine::kMaxKinds;
    static constexpr int kMaxHints = CMoves::kMaxHints;

    // The cell storage, grid[x][y]; -1 an empty cell.
    using Grid = std::array<std::array<std::int16_t, kMaxCells>, kMaxCells>;
    static constexpr Grid EmptyGrid() {
        Grid grid{};
        for (auto& column : grid) {
            column.fill(-1);
        }
        return grid;
    }

    // Everything a board holds, as plain values: what a kept game restores and what a test
    // builds a board from, as in
    //     CPuzzle::State{.kinds = 6, .difficulty = engine::Difficulty::Hard, .selX = 1, .selY = 6}
    // The defaults are those of a new CPuzzle: eight kinds, Middle, a simple game, nothing scored,
    // nothing selected, every cell empty. SetState keeps the edges inside the cell storage and
    // drops a selection off the board.
    struct State {
        int kinds = 8;
        int kindsAdded = 0;
        engine::Difficulty difficulty = engine::Difficulty::Middle;
        std::int32_t score = 0;
        std::int32_t progress = 0;
        std::int32_t level = 0;
        std::int32_t levelTarget = 0;
        bool tournament = false;
        int hideHints = 0;
        int tileset = 0;
        int selX = -1;  // the selected cell; -1 for none
        int selY = -1;
        int cols = engine::kSmallestEdge;
        int rows = engine::kSmallestEdge;
        Grid grid = EmptyGrid();
    };

    CPuzzle();
    virtual ~CPuzzle() = default;

    // --- Reading the board ---------------------------------------------------------------------
    int Cols() const { return m_nCols; }
    int Rows() const { return m_nRows; }
    // The tile kind at cell (x, y); -1 for an empty cell or a cell off the board.
    int Cell(int x, int y) const;
    int SelX() const { return m_nSelX; }
    int SelY() const { return m_nSelY; }
    bool HasSelection() const { return m_nSelX != -1 && m_nSelY != -1; }
    int Score() const { return m_nScore; }
    int Level() const { return m_nLevel; }
    int Progress() const { return m_nProgress; }
    int LevelTarget() const { return m_nLevelTarget; }
    int Kinds() const { return m_nKinds; }
    int KindsAdded() const { return m_nKindsAdded; }
    engine::Difficulty Difficulty() const { return m_eDifficulty; }
    int HideHints() const { return m_nHideHints; }
    bool IsTournament() const { return m_bTournament; }
    int Tileset() const { return m_nTileset; }
    // The generator as it stands: what the next refill will draw.
    const engine::Random& Generator() const { return m_random; }
    State GetState() const;
    void SetState(const State& state);

    // --- New boards and settings -------------------------------------------------------------
    // A new board of cols x rows cells (kept within 7 .. 15), its tiles dealt and shuffled by
    // the generator seeded with `seed` (the game passes the clock's second), settled, with at
    // least one move; one seed always gives the same board.
    void NewBoard(short cols, short rows, engine::Difficulty difficulty, short hideHints, int level,
                  unsigned seed);
    // A new board of this board's size and difficulty.
    void Restart(short hideHints, int level, unsigned seed);
    // The tileset by its number (0 .. 7, the order of the "Tilesets" menu); any other number
    // is tileset 0.
    void SetTileset(int n);
    void SetHideHints(short value);
    void SetTournament(bool tournament);
    // Whether this board's progress has passed its level target (equal is not yet).
    bool IsLevelComplete() const;

    // --- Clearing, falling, refill -------------------------------------------------------------
    // Empties every run and scores it; false, and nothing done, while a cell is selected.
    bool ClearRuns();

    // The settle loop: clear, fall until still, refill until full, again, until ClearRuns finds
    // nothing. hook(step) is called after each step that changed the board. Written once and
    // used by NewBoard (no hook), the window's turn flow (a frame and a sound per step) and the
    // autoplayer.
    template <class Hook>
    void Settle(Hook&& hook) {
        while (ClearRuns()) {
            hook(SettleStep::Clear);
            while (FallStep()) {
                hook(SettleStep::Fall);
            }
            while (RefillStep()) {
                hook(SettleStep::Refill);
            }
        }
    }

    // The tournament level step: keep score and level, make the next board with the finished
    // level's value, carry the score over and count the level up.
    void StartNextLevel(unsigned seed);

    // One whole turn for a click on cell (x, y): select, deselect, refuse or make a swap;
    // clickHook() after the click (the caller shows it); the generator seeded with `seed` (the
    // game passes the clock's second); the settle loop with settleHook(step); then in a
    // tournament the level step (with the same seed) when the level is complete, else the
    // end-of-game test.
    template <class ClickHook, class StepHook>
    TurnEnd PlayClick(int x, int y, unsigned seed, ClickHook&& clickHook, StepHook&& settleHook);

    // --- Selection and swap --------------------------------------------------------------------
    // A click on cell (x, y): a cell off the board does nothing.
    void ClickAt(int x, int y);
    // Selects cell (x, y) as a first click would (a cell off the board selects nothing), and
    // drops the selection.
    void Select(int x, int y);
    void Deselect();
    // With a cell selected: swaps it with its neighbour (x, y) when that makes a run, and drops
    // the selection; any other swap is refused and keeps the selection.
    void TrySwap(int x, int y);

    // --- Move search and hints -----------------------------------------------------------------
    // The number of moves the search counts (a move may be counted from both of its cells).
    short CountMoves() const;
    // The count and the hint list.
    CMoves FindMoves() const;

private:
    void ResetLevelTarget();
    void AdvanceLevel(int score);
    void AddRunScore(int length);
    bool FallStep();
    bool RefillStep();
    // Whether no run passes through cell (x, y) of `copy`, within this board's edges.
    bool NoRunAt(int x, int y, const Grid& copy) const;
    // The four searches of FindMoves, each for a pair or a gapped pair that ends at (x, y).
    void CheckPairAcross(int x, int y, CMoves& found) const;
    void CheckPairDown(int x, int y, CMoves& found) const;
    void CheckGapAcross(int x, int y, CMoves& found) const;
    void CheckGapDown(int x, int y, CMoves& found) const;

    std::int32_t m_nLevelTarget;
    std::int32_t m_nTileset;
    std::int16_t m_nHideHints;
    std::int16_t m_nCols;
    std::int16_t m_nRows;
    engine::Difficulty m_eDifficulty;
    Grid m_grid;
    std::int16_t m_nKinds;
    std::int16_t m_nSelX;
    std::int16_t m_nSelY;
    std::int32_t m_nScore;
    std::int32_t m_nProgress;
    std::int32_t m_nKindsAdded;
    bool m_bTournament;
    std::int32_t m_nLevel;
    engine::Random m_random;
};

#include "engine/PuzzleTurn.inl"
