// A clock for the engine that stands still at a chosen second and counts how often it is read.
#pragma once

#include <ctime>

#include "engine/Random.h"

class FrozenClock {
public:
    explicit FrozenClock(std::time_t now) {
        s_now = now;
        s_reads = 0;
        engine::SetClock(&Read);
    }
    ~FrozenClock() { engine::SetClock(nullptr); }
    FrozenClock(const FrozenClock&) = delete;
    FrozenClock& operator=(const FrozenClock&) = delete;

    void Set(std::time_t now) { s_now = now; }
    int Reads() const { return s_reads; }

private:
    static std::time_t Read() {
        ++s_reads;
        return s_now;
    }
    static inline std::time_t s_now = 0;
    static inline int s_reads = 0;
};
