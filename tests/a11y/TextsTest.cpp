// What the screen reader is told: the words for a cell, the status and a turn, from two states
// of the game. The cases the bus tests cannot reach in a few turns (a level passed, the singular
// forms, a swap toward a cell that is no neighbour) are here.
#include <gtest/gtest.h>

#include "a11y/AccessibleTexts.h"

namespace {

// Hand-built board states go through the functions that word turns, cells, status and changes, and
// the English sentences are compared whole. Board() supplies a 7 by 7 position whose kinds repeat
// from (x / 2 + y) % 4, so two calls give equal tiles and a test sets by hand just the fields it
// wants to differ. The tests share no state; within one test, later states are often copies of
// earlier ones, so a changed field carries on into the copies.
BoardState Board(std::int32_t score, int moves) {
    BoardState s;
    s.cols = s.rows = 7;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            s.kind[y][x] = static_cast<std::int16_t>((x / 2 + y) % 4);
    s.tileset = 4;
    s.score = score;
    s.moves = moves;
    return s;
}

TEST(AccessibleTexts, Turns) {
    struct Case {
        const char* what;
        BoardState before;
        BoardState after;
        const char* said;
    };
    // The points spoken are the difference of the scores: 43 - 40 gives 3. The altered corner
    // tile, 0 to 2, makes the board itself differ as after a swap.
    BoardState swapped = Board(43, 1);
    swapped.kind[0][0] = 2;
    BoardState over = swapped;
    over.moves = 0;
    // Board(40, 5) puts 0 at the centre, (3 / 2 + 3) % 4, so 9 is a real change there.
    BoardState one = Board(40, 5);
    one.kind[3][3] = 9;
    one.score = 41;
    BoardState tourBefore = Board(140, 5);
    tourBefore.tournament = true;
    tourBefore.levelTarget = 150;
    // Copied from swapped for its changed tile; score and moves are then replaced, and 160 - 140
    // gives the 20 points.
    BoardState tourAfter = swapped;
    tourAfter.tournament = true;
    tourAfter.score = 160;
    tourAfter.moves = 12;
    tourAfter.level = 1;
    tourAfter.levelTarget = 150;
    BoardState selected = Board(40, 5);
    selected.selX = 1;
    selected.selY = 0;
    // Two columns from the selection at (1, 0), so no neighbour; nearCursor at (1, 1) lies
    // directly below it.
    BoardState farCursor = selected;
    farCursor.cursorX = 3;
    farCursor.cursorY = 0;
    BoardState nearCursor = selected;
    nearCursor.cursorX = 1;
    nearCursor.cursorY = 1;
    // Where before and after are the same state, only selection and cursor can decide the words.
    const Case cases[] = {
        {"a swap", Board(40, 5), swapped, "3 points. Score 43, 1 move left."},
        {"the last swap", Board(40, 5), over, "3 points. No moves left: game over. Score 43."},
        {"one point", Board(40, 5), one, "1 point. Score 41, 5 moves left."},
        {"a level", tourBefore, tourAfter,
         "20 points. Level passed! Now level 1, target 150. Score 160, 12 moves left."},
        {"a selection", Board(40, 5), selected, "red ball selected."},
        {"a selection taken back", selected, Board(40, 5), "Selection cleared."},
        {"a refused swap", nearCursor, nearCursor, "No line: not swapped."},
        {"no neighbour", farCursor, farCursor,
         "Not swapped: choose a neighbour of the selected tile."},
        {"a click beside the board", Board(40, 5), Board(40, 5), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(a11y::TurnText(c.before, c.after).toStdString(), c.said) << c.what;
}

TEST(AccessibleTexts, CellsAndStatus) {
    BoardState s = Board(120, 12);
    // The arrays are indexed [y][x] but CellName takes x first, so this is cell (1, 0).
    s.hinted[0][1] = true;
    EXPECT_EQ(a11y::CellName(s, 1, 0).toStdString(), "red ball, movable");
    s.hintsShown = false;  // no frames: no word for them
    EXPECT_EQ(a11y::CellName(s, 1, 0).toStdString(), "red ball");
    s.kind[2][2] = -1;
    EXPECT_EQ(a11y::CellName(s, 2, 2).toStdString(), "empty");
    EXPECT_EQ(a11y::CellName(s, 7, 0).toStdString(), "");  // off the board
    EXPECT_EQ(a11y::StatusText(s).toStdString(), "Score 120, 12 moves left.");
    // Progress is set apart from the score: 50 of 150 is spoken although the score stays 120.
    s.tournament = true;
    s.level = 2;
    s.progress = 50;
    s.levelTarget = 150;
    EXPECT_EQ(a11y::StatusText(s).toStdString(),
              "Score 120, 12 moves left, level 2, 50 of 150 points.");
}

TEST(AccessibleTexts, ChangesOutsideATurn) {
    // A score falling from 90 to 0 with moves rising from 4 to 20 is worded as a new game, ahead
    // of the tileset and sound changes.
    BoardState before = Board(90, 4);
    BoardState after = Board(0, 20);
    after.kind[0][0] = 3;
    after.tileset = 5;
    after.soundOn = false;
    EXPECT_EQ(a11y::ChangeText(before, after).toStdString(),
              "New game, 7 by 7, 20 moves left. Tileset Metall. Sound off.");
    BoardState hidden = before;
    hidden.hintsShown = false;
    EXPECT_EQ(a11y::ChangeText(before, hidden).toStdString(), "Hints hidden.");
    EXPECT_EQ(a11y::ChangeText(before, before).toStdString(), "");
}

}  // namespace
