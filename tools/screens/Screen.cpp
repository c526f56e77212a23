#include "tools/screens/Screen.h"

#include "engine/Puzzle.h"
#include "render/Layout.h"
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

    g_nTileSize = T;
    CPuzzle board;
    board.m_nCols = board.m_nRows = static_cast<std::int16_t>(setup.edge);
    board.m_nTileW = board.m_nTileH = static_cast<std::int16_t>(T);
    board.m_nKinds = static_cast<std::int16_t>(setup.kinds);
    board.m_nTilesetBitmap = setup.strip;
    board.m_nHideHints = 0;
    board.m_bTournament = setup.tournament ? 1 : 0;
    board.m_nScore = 1275;
    board.m_nLevel = 3;
    board.m_nLevelTarget = 150;
    board.m_nProgress = 60;
    std::uint64_t state64 = setup.seed * 6364136223846793005ull + 1442695040888963407ull;
    for (int x = 0; x < setup.edge; ++x)
        for (int y = 0; y < setup.edge; ++y) {
            state64 = state64 * 6364136223846793005ull + 1442695040888963407ull;
            board.m_grid[x][y] = static_cast<std::int16_t>((state64 >> 33) % setup.kinds);
        }
    board.m_nSelX = 2;
    board.m_nSelY = 3;
    board.Draw(surface);
    return surface;
}

}  // namespace screens
