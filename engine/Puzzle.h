// The board model: one square board of up to 15 x 15 cells and everything the game keeps about
// it (selection, score, tournament level and progress, hint list, display values).
//
// Plain C++ with the standard library only. Nothing here allocates; all storage lives inside
// the object. The drawing operations at the end of the class read the board only and are
// defined in render/ (the engine library itself never draws).
#pragma once

#include <cstdint>

namespace platform {
class Surface;
class Bitmap;
}  // namespace platform

// Program-wide tile size in pixels (30 or 40). Only the game view writes it; the board copies it
// into m_nTileW / m_nTileH at construction and in every NewBoard.
extern int g_nTileSize;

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

class CPuzzle {
public:
    static constexpr int kMaxCells = 15;  // edge of the cell storage
    static constexpr int kMaxKinds = 15;  // tile kinds in a tileset strip
    static constexpr int kMaxHints = 80;  // entries of the hint list

    using Grid = std::int16_t[kMaxCells][kMaxCells];

    CPuzzle();
    virtual ~CPuzzle() = default;

    // --- New boards and settings -------------------------------------------------------------
    void NewBoard(short cols, short rows, short difficulty, short hideHints, int level);
    void Restart(short hideHints, int level);
    void SetTileset(int n);
    void SetHideHints(short value);
    void SetTournament(int value);
    int GetScore() const { return m_nScore; }
    int GetLevel() const { return m_nLevel; }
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

    // One whole turn for a click at pixel (px, py) on the board: select, deselect, refuse or make
    // a swap; clickHook() after the click (the caller redraws); the generator seeded from the
    // clock; the settle loop with settleHook(step); then in a tournament (tournament != 0) the
    // level step when the level is complete, else the end-of-game test.
    template <class ClickHook, class StepHook>
    TurnEnd PlayClick(int px, int py, int tournament, short hideHints, ClickHook&& clickHook,
                      StepHook&& settleHook);

    // --- Selection and swap --------------------------------------------------------------------
    void ClickAt(int px, int py);
    void TrySwap(int x, int y);
    int NoRunAt(int x, int y, const Grid& copy) const;

    // --- Move search and hints -----------------------------------------------------------------
    short CountMoves();
    short CheckPairAcross(short x, short y);
    short CheckPairDown(short x, short y);
    short CheckGapAcross(short x, short y);
    short CheckGapDown(short x, short y);
    short IsHinted(int x, int y) const;

    // --- Drawing (defined in render/; they only read the board, except that Draw calls
    // CountMoves to rebuild the hint list of the board it draws) -------------------------------
    void Draw(platform::Surface& dc);
    void DrawCell(short x, short y, platform::Surface& dc, const platform::Bitmap& strip);
    void DrawSelectedCell(short x, short y, platform::Surface& dc, const platform::Bitmap& strip);
    void DrawHintFrame(short x, short y, platform::Surface& dc) const;
    void ToggleHintFrames(platform::Surface& dc) const;
    void DrawSidePanels(platform::Surface& dc) const;
    void DrawBand(platform::Surface& dc) const;
    void DrawDigits(const int* digits, int count, int x, int y, platform::Surface& dc) const;
    void DrawLevel(platform::Surface& dc) const;
    void DrawProgressBar(platform::Surface& dc) const;

    // --- Fields, in this order; the drawing reads them directly --------------------------------
    std::int32_t m_nLevelTarget;
    std::int32_t m_nTilesetBitmap;
    std::int16_t m_nHideHints;
    std::int16_t m_nCols;
    std::int16_t m_nRows;
    std::int16_t m_nDifficulty;
    Grid m_grid;
    std::int16_t m_nKinds;
    std::int16_t m_nTileW;
    std::int16_t m_nTileH;
    std::int16_t m_nSelX;
    std::int16_t m_nSelY;
    std::int32_t m_nScore;
    std::int32_t m_nProgress;
    CHint m_hints[kMaxHints];
    std::int16_t m_nHints;
    std::int32_t m_nKindsAdded;
    std::int32_t m_bTournament;
    std::int32_t m_nLevel;
};

#include "engine/PuzzleTurn.inl"
