// One whole turn on the board; included at the end of Puzzle.h.
#pragma once

template <class ClickHook, class StepHook>
TurnEnd CPuzzle::PlayClick(int x, int y, unsigned seed, ClickHook&& clickHook,
                           StepHook&& settleHook) {
    ClickAt(x, y);
    clickHook();
    m_random.Seed(seed);
    Settle(settleHook);
    if (m_bTournament && IsLevelComplete()) {
        StartNextLevel(seed);
        return TurnEnd::NextLevel;
    }
    return CountMoves() == 0 ? TurnEnd::GameOver : TurnEnd::Continue;
}
