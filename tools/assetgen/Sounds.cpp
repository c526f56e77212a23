#include "tools/assetgen/Sounds.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace assetgen {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

double NoteHz(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Scales the peak to `peak` and shapes both ends with raised-cosine fades, so the sound starts
// and ends at exactly zero without a click.
void Finish(std::vector<double>& s, int rate, double peak, double fadeInSeconds,
            double fadeOutSeconds) {
    double top = 0;
    for (double v : s)
        top = std::max(top, std::abs(v));
    if (top > 0)
        for (double& v : s)
            v *= peak / top;
    const int n = static_cast<int>(s.size());
    const int fadeIn = std::max(2, static_cast<int>(fadeInSeconds * rate));
    const int fadeOut = std::max(2, static_cast<int>(fadeOutSeconds * rate));
    for (int i = 0; i < fadeIn && i < n; ++i)
        s[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeIn);
    for (int i = 0; i < fadeOut && i < n; ++i)
        s[n - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeOut);
}

// A soft, round pop: a sine that slides up a little, as a bubble does, with a fast decay and a
// touch of its octave; low and short enough not to tire the ear when it repeats.
std::vector<double> Move(int rate, int n) {
    std::vector<double> s(n);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double f = 420 + 260 * (1 - std::exp(-t / 0.025));
        phase += kTau * f / rate;
        const double attack = std::min(1.0, t / 0.004);
        const double env = attack * std::exp(-t / 0.038);
        s[i] = env * (std::sin(phase) + 0.18 * std::sin(2 * phase) * std::exp(-t / 0.015));
    }
    Finish(s, rate, 0.5, 0.002, 0.03);
    return s;
}

// A mallet note: a sine with the marimba's fourth partial, which dies away faster.
void AddMallet(std::vector<double>& s, int rate, double start, double f, double gain,
               double decay) {
    const int first = static_cast<int>(start * rate);
    for (int i = first; i < static_cast<int>(s.size()); ++i) {
        const double t = static_cast<double>(i - first) / rate;
        const double attack = std::min(1.0, t / 0.006);
        const double body = std::exp(-t / decay);
        double v = std::sin(kTau * f * t) + 0.25 * std::sin(kTau * 4 * f * t) * std::exp(-t / 0.08);
        if (3 * f < rate / 2.0)
            v += 0.12 * std::sin(kTau * 3 * f * t) * std::exp(-t / 0.2);
        s[i] += gain * attack * body * v;
    }
}

// A gentle falling phrase of four soft mallet notes, the last one left to ring out.
std::vector<double> Best(int rate, int n) {
    std::vector<double> s(n, 0.0);
    AddMallet(s, rate, 0.00, NoteHz(3), 0.8, 0.35);    // C5
    AddMallet(s, rate, 0.32, NoteHz(0), 0.8, 0.35);    // A4
    AddMallet(s, rate, 0.64, NoteHz(-4), 0.8, 0.40);   // F4
    AddMallet(s, rate, 1.00, NoteHz(-7), 0.9, 0.55);   // D4
    AddMallet(s, rate, 1.00, NoteHz(-16), 0.35, 0.6);  // F3 under it
    Finish(s, rate, 0.72, 0.004, 0.25);
    return s;
}

// A brass-like note: harmonics whose brightness follows the loudness, a short swell and release,
// and a little vibrato on long notes. Harmonics above half the sample rate are left out.
void AddBrass(std::vector<double>& s, int rate, double start, double length, double f,
              double gain) {
    const int first = static_cast<int>(start * rate);
    const int count = static_cast<int>((length + 0.12) * rate);
    double phase = 0;
    for (int i = 0; i < count && first + i < static_cast<int>(s.size()); ++i) {
        const double t = static_cast<double>(i) / rate;
        double env = std::min(1.0, t / 0.025) * (0.85 + 0.15 * std::exp(-t / 0.08));
        if (t > length)
            env *= std::exp(-(t - length) / 0.04);
        const double vibrato =
            length > 0.5 ? 0.004 * std::sin(kTau * 5.5 * t) * std::min(1.0, t / 0.4) : 0.0;
        phase += kTau * f * (1 + vibrato) / rate;
        double v = 0;
        const double bright = 0.3 + 0.42 * env;
        for (int h = 1; h * f * (1 + vibrato) < rate / 2.0 - 200; ++h)
            v += std::pow(bright, h - 1) / h * std::sin(h * phase);
        s[first + i] += gain * env * v;
    }
}

// A cheerful fanfare: three quick pick-up notes, a leap up the major chord and a held chord.
std::vector<double> Win(int rate, int n) {
    std::vector<double> s(n, 0.0);
    const double g4 = NoteHz(-2), c5 = NoteHz(3), e5 = NoteHz(7), g5 = NoteHz(10);
    const double c4 = NoteHz(-9), e4 = NoteHz(-5);
    AddBrass(s, rate, 0.00, 0.10, g4, 0.8);
    AddBrass(s, rate, 0.14, 0.10, g4, 0.8);
    AddBrass(s, rate, 0.28, 0.10, g4, 0.8);
    AddBrass(s, rate, 0.42, 0.40, c5, 0.9);
    AddBrass(s, rate, 0.92, 0.16, g4, 0.8);
    AddBrass(s, rate, 1.12, 0.16, c5, 0.8);
    AddBrass(s, rate, 1.32, 0.16, e5, 0.8);
    AddBrass(s, rate, 1.52, 0.30, g5, 0.85);
    AddBrass(s, rate, 1.88, 0.16, e5, 0.8);
    // The closing chord, held and then let go.
    const double chord[] = {c4, e4, g4, c5, e5};
    for (double f : chord)
        AddBrass(s, rate, 2.08, 1.45, f, f < 300 ? 0.55 : 0.45);
    Finish(s, rate, 0.8, 0.004, 0.35);
    return s;
}

void PutU16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

void PutU32(QByteArray& out, std::uint32_t v) {
    PutU16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    PutU16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

const std::vector<SoundLength>& SoundLengths() {
    static const std::vector<SoundLength> lengths = {
        {"MOVE", 7548},   // 15096 bytes at 16 bits
        {"BEST", 26020},  // 2.360 s at 11025 Hz
        {"WIN", 43550},   // 3.950 s at 11025 Hz
    };
    return lengths;
}

std::vector<double> Synthesise(std::string_view name, int sampleRate, int samples) {
    if (samples <= 0 || sampleRate <= 0)
        return {};
    if (name == "MOVE")
        return Move(sampleRate, samples);
    if (name == "BEST")
        return Best(sampleRate, samples);
    if (name == "WIN")
        return Win(sampleRate, samples);
    return {};
}

bool WriteWav(const QString& path, const std::vector<double>& samples, int sampleRate,
              int bitsPerSample, QString* error) {
    if (bitsPerSample != 8 && bitsPerSample != 16) {
        *error =
            QStringLiteral("%1: %2 bits per sample is not supported").arg(path).arg(bitsPerSample);
        return false;
    }
    const int bytesPerSample = bitsPerSample / 8;
    QByteArray data;
    data.reserve(static_cast<qsizetype>(samples.size()) * bytesPerSample);
    for (double v : samples) {
        v = std::clamp(v, -1.0, 1.0);
        if (bitsPerSample == 8)
            data.append(static_cast<char>(128 + std::lround(v * 127)));
        else
            PutU16(data,
                   static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))));
    }
    if (data.size() % 2)
        data.append('\0');  // RIFF chunks are padded to an even size

    QByteArray wav("RIFF");
    PutU32(wav, static_cast<std::uint32_t>(4 + 8 + 16 + 8 + data.size()));
    wav.append("WAVEfmt ");
    PutU32(wav, 16);
    PutU16(wav, 1);  // PCM
    PutU16(wav, 1);  // mono
    PutU32(wav, static_cast<std::uint32_t>(sampleRate));
    PutU32(wav, static_cast<std::uint32_t>(sampleRate * bytesPerSample));
    PutU16(wav, static_cast<std::uint16_t>(bytesPerSample));
    PutU16(wav, static_cast<std::uint16_t>(bitsPerSample));
    wav.append("data");
    PutU32(wav, static_cast<std::uint32_t>(samples.size() * bytesPerSample));
    wav.append(data);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(wav) != wav.size()) {
        *error = QStringLiteral("%1: cannot write: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

}  // namespace assetgen
