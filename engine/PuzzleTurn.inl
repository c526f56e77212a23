// One whole turn on the board; included at the end of Puzzle.h.
#pragma once

#include "engine/Random.h"

template <class ClickHook, class StepHook>
TurnEnd CPuzzle::PlayClick(int x, int y, int tournament, short hideHints, ClickHook&& clickHook,
                           StepHook&& settleHook) {
    ClickAt(x, y);
    clickHook();
    engine::SeedRandom(static_cast<unsigned>(engine::ClockNow()));
    Settle(settleHook);
    if (tournament > 0 && IsLevelComplete()) {
        StartNextLevel(hideHints);
        return TurnEnd::NextLevel;
    }
    return CountMoves() == 0 ? TurnEnd::GameOver : TurnEnd::Continue;
}
