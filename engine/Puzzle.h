// The board model: one square board of up to 15 x 15 cells and everything the game keeps about
// it (selection, score, tournament level and progress, the tileset it is shown in).
//
// Plain C++ with the standard library only, in cells: nothing here knows a pixel, a tile size or
// a picture. Nothing here allocates; all storage lives inside the object. What the drawing needs
// from the rules (the moves left, the hint cells) comes from the const queries CountMoves and
// FindMoves, so drawing a board never changes it.
#pragma once

#include <cstdint>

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
    // 1 when cell (x, y) is in the hint list, else 0.
    short IsHinted(int x, int y) const;
};

class CPuzzle {
public:
    static constexpr int kMaxCells = 15;  // edge of the cell storage
    static constexpr int kMaxKinds = 15;  // tile kinds a tileset has pictures for
    static constexpr int kMaxHints = CMoves::kMaxHints;

    using Grid = std::int16_t[kMaxCells][kMaxCells];

    // Everything a board holds, as plain values: what a kept game restores and what a test
    // builds a board from. Every cell starts empty. SetState keeps the edges inside the cell
    // storage and drops a selection off the board.
    struct State {
        State();

        int cols = 7;
        int rows = 7;
        int difficulty = 0;
        int kinds = 8;
        int kindsAdded = 0;
        std::int32_t score = 0;
        std::int32_t progress = 0;
        std::int32_t level = 0;
        std::int32_t levelTarget = 0;
        int tournament = 0;
        int hideHints = 0;
        int tileset = 0;
        int selX = -1;
        int selY = -1;
        Grid grid;  // grid[x][y]; -1 an empty cell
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
    int GetScore() const { return m_nScore; }
    int GetLevel() const { return m_nLevel; }
    int Progress() const { return m_nProgress; }
    int LevelTarget() const { return m_nLevelTarget; }
    int Kinds() const { return m_nKinds; }
    int KindsAdded() const { return m_nKindsAdded; }
    int Difficulty() const { return m_nDifficulty; }
    int HideHints() const { return m_nHideHints; }
    bool IsTournament() const { return m_bTournament != 0; }
    int Tileset() const { return m_nTileset; }
    State GetState() const;
    void SetState(const State& state);

    // --- New boards and settings -------------------------------------------------------------
    void NewBoard(short cols, short rows, short difficulty, short hideHints, int level);
    void Restart(short hideHints, int level);
    // The tileset by its number (0 .. 7, the order of the "Tilesets" menu); any other number
    // is tileset 0.
    void SetTileset(int n);
    void SetHideHints(short value);
    void SetTournament(int value);
    void ResetLevelTarget();
    int IsLevelComplete() const;
    void AdvanceLevel(int score);

    // --- Clearing, falling, refill -------------------------------------------------------------
    int ClearRuns();
    void AddRunScore(int length);
    int FallStep();
    int RefillStep();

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
    void StartNextLevel(short hideHints);

    // One whole turn for a click on cell (x, y): select, deselect, refuse or make a swap;
    // clickHook() after the click (the caller shows it); the generator seeded from the clock;
    // the settle loop with settleHook(step); then in a tournament (tournament != 0) the level
    // step when the level is complete, else the end-of-game test.
    template <class ClickHook, class StepHook>
    TurnEnd PlayClick(int x, int y, int tournament, short hideHints, ClickHook&& clickHook,
                      StepHook&& settleHook);

    // --- Selection and swap --------------------------------------------------------------------
    // A click on cell (x, y): a cell off the board does nothing.
    void ClickAt(int x, int y);
    // Selects cell (x, y) as a first click would (a cell off the board selects nothing), and
    // drops the selection.
    void Select(int x, int y);
    void Deselect();
    void TrySwap(int x, int y);
    int NoRunAt(int x, int y, const Grid& copy) const;

    // --- Move search and hints -----------------------------------------------------------------
    // The number of moves the search counts (a move may be counted from both of its cells).
    short CountMoves() const;
    // The count and the hint list.
    CMoves FindMoves() const;
    short CheckPairAcross(short x, short y, CMoves& found) const;
    short CheckPairDown(short x, short y, CMoves& found) const;
    short CheckGapAcross(short x, short y, CMoves& found) const;
    short CheckGapDown(short x, short y, CMoves& found) const;

private:
    std::int32_t m_nLevelTarget;
    std::int32_t m_nTileset;
    std::int16_t m_nHideHints;
    std::int16_t m_nCols;
    std::int16_t m_nRows;
    std::int16_t m_nDifficulty;
    Grid m_grid;
    std::int16_t m_nKinds;
    std::int16_t m_nSelX;
    std::int16_t m_nSelY;
    std::int32_t m_nScore;
    std::int32_t m_nProgress;
    std::int32_t m_nKindsAdded;
    std::int32_t m_bTournament;
    std::int32_t m_nLevel;
};

#include "engine/PuzzleTurn.inl"
