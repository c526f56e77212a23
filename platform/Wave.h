// The PCM data of a RIFF WAVE file, read with the standard library alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace platform {

struct WaveData {
    int sampleRate = 0;                     // frames per second
    int bitsPerSample = 0;                  // 8 (unsigned) or 16 (signed little-endian)
    int channels = 0;                       // 1 or 2
    std::span<const std::uint8_t> samples;  // the "data" chunk: whole frames, inside the input
};

// Reads uncompressed PCM (format 1) of 8 or 16 bits, 1 or 2 channels, at 1000 to 192000 frames
// per second. Anything else, a truncated file or an empty "data" chunk gives nothing.
std::optional<WaveData> ParseWave(std::span<const std::uint8_t> file);

}  // namespace platform
