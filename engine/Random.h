// The board's pseudo-random generator, a value each board holds and seeds.
//
// It keeps the C library's seed/next semantics (values 0..32767, each pick taken modulo its range
// by the caller) with the classic linear congruential step
// state = state * 214013 + 2531011 (mod 2^32), value = (state >> 16) & 0x7FFF, so one seed gives
// the same board on every platform.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    // Unseeded, the generator starts as the C library's does: as if seeded with 1.
    constexpr explicit Random(unsigned seed = 1) : m_state(static_cast<std::uint32_t>(seed)) {}

    constexpr void Seed(unsigned seed) { m_state = static_cast<std::uint32_t>(seed); }

    // The next value, 0 .. 32767.
    constexpr int Next() {
        // Unsigned arithmetic wraps modulo 2^32, exactly the step of the classic generator.
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFFu);
    }

    constexpr bool operator==(const Random&) const = default;

private:
    std::uint32_t m_state;
};

}  // namespace engine
