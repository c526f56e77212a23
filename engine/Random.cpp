// The engine's generator and clock (see Random.h).
#include "engine/Random.h"

#include <cstdint>

namespace engine {
namespace {

std::uint32_t g_state = 1;  // the C library's generator starts as if seeded with 1
ClockFn g_clock = nullptr;

}  // namespace

void SeedRandom(unsigned seed) {
    g_state = static_cast<std::uint32_t>(seed);
}

int NextRandom() {
    // Unsigned arithmetic wraps modulo 2^32, exactly the step of the classic generator.
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFFu);
}

void SetClock(ClockFn clock) {
    g_clock = clock;
}

std::time_t ClockNow() {
    return g_clock != nullptr ? g_clock() : std::time(nullptr);
}

}  // namespace engine
