// Every timing of the game in one place. Standard library only.
#pragma once

namespace timing {

// How long each frame of a cascade (a clearing, falling or refill step) stays on the screen.
inline constexpr int kFrameHoldMs = 30;
// One phase of the blinking hint frames.
inline constexpr int kBlinkMs = 1000;
// How long the closing window lets the last write of the unfinished game finish.
inline constexpr int kSaveAtExitMs = 2000;

// The start: the icon and the sound player come a moment after the first frame, and at the
// latest this long after the start (a window that is never painted).
inline constexpr int kAfterFirstFrameMs = 100;
inline constexpr int kLateStartMs = 1000;

// How long a compositor may take to answer a maximise or full-screen request, and how often the
// window looks at the answer.
inline constexpr int kStateAnswerMs = 2000;
inline constexpr int kStateTickMs = 100;

// The sound player: without a server, a new connection is tried after a second, then after
// twice as long each time up to half a minute; at exit the sound playing is cut, and exit never
// waits longer than this for the server's answer.
inline constexpr int kSoundFirstRetryMs = 1000;
inline constexpr int kSoundLastRetryMs = 30000;
inline constexpr int kSoundExitBoundMs = 100;

}  // namespace timing
