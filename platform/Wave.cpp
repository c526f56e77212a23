/*
 * Walks the chunks of a RIFF file held in memory and returns a view of its samples with the format
 * needed to play them. The "fmt " chunk fills in the format, the first "data" chunk after it
 * completes the result and ends the walk, and other chunks are stepped over. The samples are not
 * copied, so the input's memory must outlive the result.
 */
#include "platform/Wave.h"

#include <cstring>

namespace platform {

namespace {

// Built byte by byte, so neither the alignment of `p` nor the machine's byte order matters.
std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

bool Is(const std::uint8_t* p, const char (&tag)[5]) {
    return std::memcmp(p, tag, 4) == 0;
}

}  // namespace

std::optional<WaveData> ParseWave(std::span<const std::uint8_t> file) {
    if (file.size() < 12 || !Is(file.data(), "RIFF") || !Is(file.data() + 8, "WAVE"))
        return std::nullopt;
    // The RIFF size may promise more than the file holds; the chunks themselves are checked.
    std::optional<WaveData> wave;
    bool haveFormat = false;
    std::size_t pos = 12;
    // `pos` never passes the end of the file, so this unsigned subtraction cannot wrap round.
    while (file.size() - pos >= 8) {
        const std::uint8_t* chunk = file.data() + pos;
        const std::uint32_t size = Le32(chunk + 4);
        const std::size_t left = file.size() - pos - 8;
        if (size > left)
            return std::nullopt;  // a chunk cut short: the file is truncated
        const std::uint8_t* body = chunk + 8;
        if (Is(chunk, "fmt ")) {
            if (size < 16)
                return std::nullopt;
            WaveData w;
            const std::uint16_t format = Le16(body);
            w.channels = Le16(body + 2);
            const std::uint32_t rate = Le32(body + 4);
            const std::uint16_t blockAlign = Le16(body + 12);
            w.bitsPerSample = Le16(body + 14);
            // The block size must agree with the other fields: 16-bit stereo gives 2 * 16 / 8 = 4.
            // These checks also keep `frame` below from being zero.
            if (format != 1 || (w.channels != 1 && w.channels != 2) ||
                (w.bitsPerSample != 8 && w.bitsPerSample != 16) || rate < 1000 || rate > 192000 ||
                blockAlign != w.channels * w.bitsPerSample / 8)
                return std::nullopt;
            w.sampleRate = static_cast<int>(rate);
            wave = w;
            haveFormat = true;
        } else if (Is(chunk, "data")) {
            if (!haveFormat)
                return std::nullopt;  // the format must come first
            const std::size_t frame =
                static_cast<std::size_t>(wave->channels) * wave->bitsPerSample / 8;
            // Drops a partial last frame: 1002 bytes of 4-byte frames give 1000.
            const std::size_t whole = size - size % frame;
            if (whole == 0)
                return std::nullopt;
            wave->samples = file.subspan(pos + 8, whole);
            return wave;
        }
        // Chunks are padded to an even length.
        const std::size_t next = 8 + static_cast<std::size_t>(size) + (size & 1);
        // An odd last chunk may lack its padding byte; stopping here keeps `pos` inside the file.
        if (next > file.size() - pos)
            break;
        pos += next;
    }
    return std::nullopt;
}

}  // namespace platform
