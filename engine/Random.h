// The engine's pseudo-random generator and clock.
//
// The generator keeps the C library's seed/next semantics (values 0..32767, each pick taken
// modulo its range by the caller) with the classic linear congruential step
// state = state * 214013 + 2531011 (mod 2^32), value = (state >> 16) & 0x7FFF, so one seed gives
// the same board on every platform. The clock that seeds it is std::time by default and can be
// replaced, so tests never depend on the real time.
#pragma once

#include <ctime>

namespace engine {

using ClockFn = std::time_t (*)();

void SeedRandom(unsigned seed);
int NextRandom();  // 0 .. 32767

// The clock used to seed the generator (whole seconds). nullptr restores std::time.
void SetClock(ClockFn clock);
std::time_t ClockNow();

}  // namespace engine
