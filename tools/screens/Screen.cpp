/*
 * Composes a still picture of a game in progress without playing one. The top area and toolbar
 * buttons are painted straight onto the surface, then an invented state is loaded into a CPuzzle
 * with SetState and PuzzleDraw paints it onto the same surface. The same setup gives the same
 * board.
 */
#include "tools/screens/Screen.h"

#include "engine/Puzzle.h"
#include "render/Layout.h"
#include "render/PuzzleDraw.h"
#include "render/ToolbarDraw.h"

namespace screens {

platform::Surface DrawScreen(const ScreenSetup& setup, double ratio) {
    const int T = setup.tile;
    platform::Surface surface;
    surface.setRatio(ratio);
    surface.resize(render::WindowClientWidth(setup.edge, T) - render::kViewInset,
                   render::WindowClientHeight(setup.edge, T) - render::kViewInset, 0xF0F0F0);
    surface.fill(0, 0, surface.width(), render::kTopArea, render::kTopFill);

    const render::ToolbarState state{0, 0, setup.tournament ? 1 : 0};
    for (int i = 0; i < render::kToolbarButtons; ++i)
        render::DrawToolbarButton(surface, surface.width(), i,
                                  render::ToolbarFace(i, state, i == setup.litButton));

    CPuzzle::State board = CPuzzle().GetState();  // every stored cell empty
    board.cols = board.rows = setup.edge;
    board.kinds = setup.kinds;
    board.tileset = setup.tileset;
    board.hideHints = 0;
    board.tournament = setup.tournament ? 1 : 0;
    board.score = 1275;
    board.level = 3;
    board.levelTarget = 150;
    board.progress = 60;
    std::uint64_t state64 = setup.seed * 6364136223846793005ull + 1442695040888963407ull;
    for (int x = 0; x < setup.edge; ++x)
        for (int y = 0; y < setup.edge; ++y) {
            // The tile is taken from the upper bits, since the low bits of such a generator repeat
            // after short periods. The kinds must not be 0, and runs of equal tiles may occur.
            state64 = state64 * 6364136223846793005ull + 1442695040888963407ull;
            board.grid[x][y] = static_cast<std::int16_t>((state64 >> 33) % setup.kinds);
        }
    // The cell is fixed, so the edge must be at least 4.
    board.selX = 2;
    board.selY = 3;
    CPuzzle puzzle;
    puzzle.SetState(board);
    render::PuzzleDraw(puzzle, T, surface).Draw();
    return surface;
}

}  // namespace screens
