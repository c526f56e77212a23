// The sound player's cost to the game's own thread: starting a sound (a store and a wake-up of
// the player's thread; the server does the rest), and making and ending the player, which
// must neither hold up the game's start nor its exit. Run it with and without a sound server
// (PULSE_SERVER=unix:/nonexistent for none): the start of a sound costs the same either way.
// How soon a sound is heard is measured against a real server by the sound test, which logs
// the onset times of 500 sounds.
#include <benchmark/benchmark.h>

#include "platform/Sound.h"

namespace {

void BM_StartSound(benchmark::State& state) {
    auto sound = platform::CreateSystemSound();
    for (auto _ : state)
        sound->Play(platform::SoundId::Move);
}
BENCHMARK(BM_StartSound);

void BM_MakeAndEndPlayer(benchmark::State& state) {
    for (auto _ : state) {
        auto sound = platform::CreateSystemSound();
        benchmark::DoNotOptimize(sound.get());
    }
}
BENCHMARK(BM_MakeAndEndPlayer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
