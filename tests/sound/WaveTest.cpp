// Reading the PCM data of a WAVE file: the formats the player takes, and the broken or foreign
// files that it refuses instead of playing noise.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Wave.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the value low byte first, whatever the byte order of the machine running the test: 44100
// (0xAC44) becomes 44 AC 00 00.
void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void Put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// The stated size is separate from the body so that a case can make the header lie. `tag` must
// point to at least four characters.
void Chunk(Bytes& b, const char* tag, const Bytes& body, std::uint32_t statedSize) {
    b.insert(b.end(), tag, tag + 4);
    Put32(b, statedSize);
    b.insert(b.end(), body.begin(), body.end());
    // Chunks start on even offsets, so an odd body gets a pad byte that the stated size leaves
    // out: the 5-byte "LIST" body takes 8 + 5 + 1 = 14 bytes.
    if (body.size() % 2)
        b.push_back(0);
}

// Builds the 16-byte format body. `blockAlign` is passed in, not computed from channels and bits,
// so that a case can make them disagree.
Bytes Fmt(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
          std::uint16_t blockAlign) {
    Bytes f;
    Put16(f, format);
    Put16(f, channels);
    Put32(f, rate);
    Put32(f, rate * blockAlign);
    Put16(f, blockAlign);
    Put16(f, bits);
    return f;
}

// The defaults describe a file that is accepted, so a refusal case changes just the part it is
// about.
struct Layout {
    Bytes fmt = Fmt(1, 1, 44100, 16, 2);
    Bytes data = Bytes(100, 7);
    long dataSizeDelta = 0;        // added to the stated size of "data"
    bool extraChunkFirst = false;  // an odd-sized "LIST" chunk before the format
    bool dataFirst = false;
    bool withData = true;
    const char* riff = "RIFF";
    const char* wave = "WAVE";
};

Bytes Build(const Layout& l) {
    Bytes b(l.riff, l.riff + 4);
    Put32(b, 0);  // the RIFF size is not relied on
    b.insert(b.end(), l.wave, l.wave + 4);
    if (l.extraChunkFirst)
        Chunk(b, "LIST", Bytes(5, 1), 5);
    // Called exactly once, before or after the format chunk; with `withData` off it adds nothing.
    const auto data = [&] {
        if (l.withData)
            Chunk(b, "data", l.data,
                  static_cast<std::uint32_t>(static_cast<long>(l.data.size()) + l.dataSizeDelta));
    };
    if (l.dataFirst)
        data();
    Chunk(b, "fmt ", l.fmt, static_cast<std::uint32_t>(l.fmt.size()));
    if (!l.dataFirst)
        data();
    return b;
}

// Refused cases leave the last four values at zero, since the test stops before comparing them.
struct Case {
    std::string name;
    Layout layout;
    bool accepted;
    int rate = 0, bits = 0, channels = 0;
    std::size_t bytes = 0;
};

std::vector<Case> Cases() {
    std::vector<Case> c;
    c.push_back({"16-bit mono", {}, true, 44100, 16, 1, 100});
    {
        Layout l;
        l.fmt = Fmt(1, 1, 11025, 8, 1);
        // An odd length, so a pad byte follows the samples; the expected 33 bytes must not include
        // it.
        l.data = Bytes(33, 128);
        l.extraChunkFirst = true;
        c.push_back({"8-bit after an odd chunk", l, true, 11025, 8, 1, 33});
    }
    {
        Layout l;
        l.fmt = Fmt(1, 2, 22050, 16, 4);
        // Frames are 4 bytes, so 10 bytes hold two whole frames and 8 bytes are expected.
        l.data = Bytes(10, 0);  // two and a half frames
        c.push_back({"stereo, whole frames only", l, true, 22050, 16, 2, 8});
    }
    {
        Layout l;
        // The header states 150 bytes while only 100 follow.
        l.dataSizeDelta = 50;
        c.push_back({"data cut short", l, false});
    }
    {
        Layout l;
        l.riff = "RIFX";
        c.push_back({"big-endian RIFX", l, false});
    }
    {
        Layout l;
        l.wave = "AVI ";
        c.push_back({"not WAVE", l, false});
    }
    {
        Layout l;
        l.fmt = Fmt(3, 1, 44100, 32, 4);
        c.push_back({"float samples", l, false});
    }
    {
        Layout l;
        // 24 bits in one channel do make 3-byte blocks, so the sample depth is the only reason
        // left to refuse.
        l.fmt = Fmt(1, 1, 44100, 24, 3);
        c.push_back({"24 bits", l, false});
    }
    {
        Layout l;
        l.fmt = Fmt(1, 6, 44100, 16, 12);
        c.push_back({"six channels", l, false});
    }
    {
        Layout l;
        l.fmt = Fmt(1, 1, 44100, 16, 4);
        c.push_back({"block size does not fit", l, false});
    }
    {
        Layout l;
        l.fmt = Fmt(1, 1, 0, 16, 2);
        c.push_back({"zero rate", l, false});
    }
    {
        Layout l;
        l.dataFirst = true;
        c.push_back({"data before format", l, false});
    }
    {
        Layout l;
        l.withData = false;
        c.push_back({"no data", l, false});
    }
    {
        Layout l;
        // The pad byte after this single byte must not be taken for the second half of a 16-bit
        // sample.
        l.data = Bytes(1, 0);
        c.push_back({"less than one frame", l, false});
    }
    return c;
}

TEST(Wave, ReadsPcmAndRefusesTheRest) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const Bytes file = Build(c.layout);
        const auto wave = platform::ParseWave(file);
        // A mismatch ends the whole test here, so later cases do not run.
        ASSERT_EQ(wave.has_value(), c.accepted);
        if (!wave)
            continue;
        EXPECT_EQ(wave->sampleRate, c.rate);
        EXPECT_EQ(wave->bitsPerSample, c.bits);
        EXPECT_EQ(wave->channels, c.channels);
        EXPECT_EQ(wave->samples.size(), c.bytes);
        // The samples must point into `file` itself, not a copy. Counting back from the end works
        // because accepted cases put "data" last: 33 samples and one pad byte start 34 bytes
        // before the end.
        EXPECT_EQ(wave->samples.data(),
                  file.data() + (file.size() - c.layout.data.size() - c.layout.data.size() % 2));
    }
}

TEST(Wave, EveryTruncationIsRefusedOrWhole) {
    // However the file is cut, the answer is nothing or samples inside the file.
    Layout l;
    // Makes some cuts fall inside an odd chunk and at its pad byte.
    l.extraChunkFirst = true;
    const Bytes file = Build(l);
    // The 100 data bytes need no padding, so even the longest cut loses a sample byte and must be
    // refused.
    for (std::size_t n = 0; n < file.size(); ++n) {
        const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
        const auto wave = platform::ParseWave(cut);
        EXPECT_FALSE(wave.has_value()) << n << " bytes";
    }
}

}  // namespace
