// The difficulty as the stored values know it: the settings' "diff" and the saved game's byte
// keep -1, 0 and 1, the record files' tables and the best results' buttons count 0, 1 and 2.
#include <gtest/gtest.h>

#include <climits>
#include <iterator>

#include "engine/Puzzle.h"
#include "engine/Rules.h"
#include "tests/support/BoardText.h"

using engine::Difficulty;

namespace {

TEST(Difficulty, KeysIndexesAndTitlesOfTheThree) {
    const struct {
        Difficulty difficulty;
        int key, index;
        const char* title;
    } cases[] = {{Difficulty::Easy, -1, 0, "Easy"},
                 {Difficulty::Middle, 0, 1, "Middle"},
                 {Difficulty::Hard, 1, 2, "Hard"}};
    ASSERT_EQ(std::size(engine::kDifficulties), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.title);
        EXPECT_EQ(engine::kDifficulties[i], c.difficulty);  // in the order of the menu
        EXPECT_EQ(engine::Key(c.difficulty), c.key);
        EXPECT_EQ(engine::DifficultyOfKey(c.key), c.difficulty);
        EXPECT_EQ(engine::IndexOf(c.difficulty), c.index);
        EXPECT_STREQ(engine::Title(c.difficulty), c.title);
    }
}

TEST(Difficulty, OtherKeysAreNoDifficulty) {
    for (const int key : {-2, 2, 3, 255, INT_MIN, INT_MAX}) {
        EXPECT_FALSE(engine::DifficultyOfKey(key).has_value()) << key;
        EXPECT_FALSE(engine::IsDifficultyKey(key)) << key;
    }
}

// A state whose difficulty is none of the three (a value cast in) plays as the nearest one:
// scoring and the kind step never see another value.
TEST(Difficulty, AStateOutsideTheThreeTakesTheNearest) {
    const struct {
        int key;
        Difficulty becomes;
    } cases[] = {{-100, Difficulty::Easy},
                 {-2, Difficulty::Easy},
                 {2, Difficulty::Hard},
                 {100, Difficulty::Hard}};
    for (const auto& c : cases) {
        CPuzzle p = test_support::MakeBoard(
            {"AAA"}, {.difficulty = static_cast<Difficulty>(c.key), .levelTarget = 150});
        EXPECT_EQ(p.Difficulty(), c.becomes) << c.key;
        p.ClearRuns();
        EXPECT_EQ(p.Score(), 3 * engine::PointsPerTile(c.becomes)) << c.key;
    }
}

}  // namespace
