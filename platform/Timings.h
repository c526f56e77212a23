// Every timing of the game in one place. Standard library only.
#pragma once

namespace timing {

// How long each frame of a cascade (a clearing, falling or refill step) stays on the screen.
inline constexpr int kFrameHoldMs = 30;
// One phase of the blinking hint frames.
inline constexpr int kBlinkMs = 1000;

}  // namespace timing
