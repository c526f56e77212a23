// The input held while a turn plays: kept in order, a move replacing the move just before it,
// the ticks of the blink timer folded into one that comes first, and the board's input dropped
// when the board is gone while commands and toolbar presses stay.
#include <gtest/gtest.h>

#include <vector>

#include "view/Input.h"

namespace {

std::vector<Input> TakeAll(CHeldInput& held) {
    std::vector<Input> out;
    while (const std::optional<Input> in = held.Take())
        out.push_back(*in);
    return out;
}

bool SameMove(const Input& in, int x, int y) {
    const auto* move = std::get_if<input::Move>(&in);
    return move != nullptr && move->x == x && move->y == y;
}

TEST(HeldInput, KeepsOrderAndOnlyTheLastOfConsecutiveMoves) {
    CHeldInput held;
    held.Hold(input::Move{1, 1});
    held.Hold(input::Move{2, 2});
    held.Hold(input::Press{5, 6});
    held.Hold(input::Move{3, 3});
    held.Hold(cmd::Command::New);
    held.Hold(input::Move{4, 4});
    held.Hold(input::Move{7, 8});
    const std::vector<Input> got = TakeAll(held);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_TRUE(SameMove(got[0], 2, 2));
    ASSERT_TRUE(std::holds_alternative<input::Press>(got[1]));
    EXPECT_EQ(std::get<input::Press>(got[1]).x, 5);
    EXPECT_TRUE(SameMove(got[2], 3, 3));
    EXPECT_EQ(std::get<cmd::Command>(got[3]), cmd::Command::New);
    EXPECT_TRUE(SameMove(got[4], 7, 8));
}

TEST(HeldInput, TicksBecomeOneTickBeforeTheRest) {
    CHeldInput held;
    held.Hold(input::Key::Left);
    held.Hold(input::Tick{});
    held.Hold(input::Tick{});
    const std::vector<Input> got = TakeAll(held);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<input::Tick>(got[0]));
    EXPECT_EQ(std::get<input::Key>(got[1]), input::Key::Left);

    held.Hold(input::Tick{});
    held.DropTick();
    EXPECT_TRUE(TakeAll(held).empty());
}

TEST(HeldInput, DroppingTheBoardsInputKeepsCommandsAndToolbarPresses) {
    CHeldInput held;
    held.Hold(input::Press{1, 2});
    held.Hold(cmd::Command::ZoomIn);
    held.Hold(input::Release{1, 2});
    held.Hold(input::Key::Act);
    held.Hold(input::ToolbarPress{3});
    held.Hold(input::Move{9, 9});
    held.Hold(input::Tick{});
    held.DropBoardInput();
    const std::vector<Input> got = TakeAll(held);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<input::Tick>(got[0]));  // not the board's: it stays
    EXPECT_EQ(std::get<cmd::Command>(got[1]), cmd::Command::ZoomIn);
    EXPECT_EQ(std::get<input::ToolbarPress>(got[2]).button, 3);
}

}  // namespace
