// The move of a board whose turn has the longest cascade: what the turn benchmarks play.
#pragma once

#include "engine/Puzzle.h"

namespace bench {

struct Move {
    int fromX = -1, fromY = -1, toX = -1, toY = -1;
};

// The swap, from the top left, whose turn has the longest cascade and leaves a move.
inline Move LongestMove(const CPuzzle& board) {
    Move best;
    int bestSteps = -1;
    for (int x = 0; x < board.m_nCols; ++x) {
        for (int y = 0; y < board.m_nRows; ++y) {
            const int to[2][2] = {{x + 1, y}, {x, y + 1}};
            for (const auto& t : to) {
                if (t[0] >= board.m_nCols || t[1] >= board.m_nRows)
                    continue;
                CPuzzle probe = board;
                probe.m_nSelX = static_cast<short>(x);
                probe.m_nSelY = static_cast<short>(y);
                const int px = 2 * probe.m_nTileW + t[0] * probe.m_nTileW + 1;
                const int py = 105 + t[1] * probe.m_nTileH + 1;
                int steps = 0;
                const TurnEnd end = probe.PlayClick(
                    px, py, 0, 0, [] {}, [&](SettleStep) { ++steps; });
                if (end == TurnEnd::Continue && steps > bestSteps) {
                    bestSteps = steps;
                    best = {x, y, t[0], t[1]};
                }
            }
        }
    }
    return best;
}

}  // namespace bench
