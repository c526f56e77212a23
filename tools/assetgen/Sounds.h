// The game's three sounds, synthesised, and a writer of mono PCM WAV files.
#pragma once

#include <QString>
#include <string_view>
#include <vector>

namespace assetgen {

struct SoundLength {
    std::string_view name;  // "MOVE", "BEST", "WIN"
    int samples;            // exact length in samples
};

// The lengths the game's sounds have: MOVE 15096 bytes of 16-bit samples (7548 samples, about
// 0.17 s), BEST about 2.36 s and WIN about 3.95 s (an even number of bytes, so the data chunk
// needs no pad byte).
const std::vector<SoundLength>& SoundLengths();

// Samples in -1..1 at the given rate; an unknown name gives an empty vector.
std::vector<double> Synthesise(std::string_view name, int sampleRate, int samples);

// Writes mono PCM: 8-bit (unsigned, silence 128) or 16-bit (signed). Samples are clamped.
bool WriteWav(const QString& path, const std::vector<double>& samples, int sampleRate,
              int bitsPerSample, QString* error);

}  // namespace assetgen
