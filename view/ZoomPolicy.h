// Which zoom the window shows, and where the zoom commands lead. The player chooses a zoom step;
// the window shows the largest step up to it at which the zoomed view still fits the room the
// screen leaves, never less than the first step (100 %). Plain values, so the choice can be
// worked out (and tested) without a window.
#pragma once

#include <iterator>

#include "settings/SettingsStore.h"

// A length of the game's drawing in the window system's logical pixels at `zoom` percent,
// rounded up so the widget covers the whole drawing.
constexpr int ZoomedLength(int length, int zoom) {
    return (length * zoom + 99) / 100;
}

struct ZoomPolicy {
    // The view's size at 100 %, in game pixels (the window's client area less the view's edge).
    int viewWidth = 0;
    int viewHeight = 0;
    // The room the screen leaves for the view, in logical pixels.
    int roomWidth = 0;
    int roomHeight = 0;

    static constexpr const auto& kSteps = settings::kZoomSteps;
    static constexpr int kStepCount = static_cast<int>(std::size(kSteps));

    // Whether the view fits the room at `zoom` percent.
    constexpr bool Fits(int zoom) const {
        return ZoomedLength(viewWidth, zoom) <= roomWidth &&
               ZoomedLength(viewHeight, zoom) <= roomHeight;
    }

    // The zoom shown for the chosen one: the largest step up to `chosen` that fits, or the first
    // step when none does.
    constexpr int Shown(int chosen) const {
        int shown = kSteps[0];
        for (const int step : kSteps)
            if (step <= chosen && Fits(step))
                shown = step;
        return shown;
    }

    // The step after the one shown, when the view fits at it; 0 when there is none.
    constexpr int StepUp(int shown) const {
        const int i = StepIndex(shown);
        return i + 1 < kStepCount && Fits(kSteps[i + 1]) ? kSteps[i + 1] : 0;
    }

    // The step before the one shown; 0 at the first step.
    static constexpr int StepDown(int shown) {
        const int i = StepIndex(shown);
        return i > 0 ? kSteps[i - 1] : 0;
    }

    // Actual size: the first step, unless it is both chosen and shown already (then 0).
    static constexpr int ActualSize(int chosen, int shown) {
        return chosen != kSteps[0] || shown != kSteps[0] ? kSteps[0] : 0;
    }

private:
    // The index of the first step not below `zoom` (the last step for a larger one).
    static constexpr int StepIndex(int zoom) {
        int i = 0;
        while (i + 1 < kStepCount && kSteps[i] < zoom)
            ++i;
        return i;
    }
};
