// The move of a board whose turn has the longest cascade: what the turn benchmarks play.
#pragma once

#include "engine/Puzzle.h"

namespace bench {

struct Move {
    int fromX = -1, fromY = -1, toX = -1, toY = -1;
};

// The swap, from the top left, whose turn played with `seed` has the longest cascade and leaves
// a move.
inline Move LongestMove(const CPuzzle& board, unsigned seed) {
    Move best;
    int bestSteps = -1;
    for (int x = 0; x < board.Cols(); ++x) {
        for (int y = 0; y < board.Rows(); ++y) {
            const int to[2][2] = {{x + 1, y}, {x, y + 1}};
            for (const auto& t : to) {
                if (t[0] >= board.Cols() || t[1] >= board.Rows())
                    continue;
                CPuzzle probe = board;
                probe.Select(x, y);
                int steps = 0;
                const TurnEnd end = probe.PlayClick(
                    t[0], t[1], seed, [] {}, [&](SettleStep) { ++steps; });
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
