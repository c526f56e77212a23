// The zoom the window shows for the zoom the player chose, the board and the room the screen
// leaves, and where the zoom commands lead from the zoom shown.
#include <gtest/gtest.h>

#include "render/Layout.h"
#include "view/ZoomPolicy.h"

namespace {

// The view of a 7 x 7 board at 40-pixel tiles: 436 x 391 at 100 %.
constexpr int kViewW = render::WindowClientWidth(7, 40) - render::kViewInset;
constexpr int kViewH = render::WindowClientHeight(7, 40) - render::kViewInset;
static_assert(kViewW == 436 && kViewH == 391);

constexpr ZoomPolicy InRoom(int w, int h) {
    return {kViewW, kViewH, w, h};
}

TEST(ZoomPolicy, ShownZoomIsTheLargestStepUpToTheChosenOneThatFits) {
    struct Case {
        const char* what;
        int roomW;
        int roomH;
        int chosen;
        int shown;
    };
    const Case cases[] = {
        {"room for every step", 4000, 4000, 300, 300},
        {"a smaller step chosen", 4000, 4000, 125, 125},
        {"the width stops it at 200", 1000, 4000, 300, 200},
        {"the height stops it at 150", 4000, 700, 300, 150},
        // 436 x 391 at 150 % is 654 x 587 (rounded up): exactly that room is enough.
        {"room of exactly the zoomed view", 654, 587, 150, 150},
        {"one pixel less", 653, 587, 150, 125},
        {"no room even at 100 %", 300, 300, 250, 100},
        {"a chosen zoom between steps", 4000, 4000, 175, 150},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InRoom(c.roomW, c.roomH).Shown(c.chosen), c.shown) << c.what;
}

TEST(ZoomPolicy, ZoomingInStopsWhereTheViewWouldOutgrowTheRoom) {
    const ZoomPolicy wide = InRoom(4000, 4000);
    EXPECT_EQ(wide.StepUp(100), 125);
    EXPECT_EQ(wide.StepUp(250), 300);
    EXPECT_EQ(wide.StepUp(300), 0);  // the last step
    // 200 % fits 1000 x 900, 250 % (1090 wide) does not.
    const ZoomPolicy room = InRoom(1000, 900);
    EXPECT_EQ(room.StepUp(150), 200);
    EXPECT_EQ(room.StepUp(200), 0);
    EXPECT_EQ(InRoom(300, 300).StepUp(100), 0);
}

TEST(ZoomPolicy, ZoomingOutStepsDownToTheFirstStep) {
    EXPECT_EQ(ZoomPolicy::StepDown(300), 250);
    EXPECT_EQ(ZoomPolicy::StepDown(125), 100);
    EXPECT_EQ(ZoomPolicy::StepDown(100), 0);
}

TEST(ZoomPolicy, ActualSizeChangesSomethingUnlessBothChosenAndShownAreTheFirstStep) {
    EXPECT_EQ(ZoomPolicy::ActualSize(100, 100), 0);
    EXPECT_EQ(ZoomPolicy::ActualSize(200, 200), 100);
    // A zoom chosen but not shown (the screen is too small for it) is still forgotten.
    EXPECT_EQ(ZoomPolicy::ActualSize(200, 100), 100);
}

TEST(ZoomPolicy, ZoomedLengthCoversTheWholeDrawing) {
    EXPECT_EQ(ZoomedLength(436, 100), 436);
    EXPECT_EQ(ZoomedLength(391, 125), 489);  // 488.75 rounded up
    EXPECT_EQ(ZoomedLength(436, 150), 654);
}

}  // namespace
